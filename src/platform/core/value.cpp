/*
 * Compares a typed value with a text literal and formats values as text. compareValues chooses a
 * branch by the type the value holds, parses the literal to suit it and applies the operator. A
 * literal or operator that does not fit sets error and returns false; a comparison that is merely
 * untrue also returns false but leaves error untouched, so a caller needs error to tell them
 * apart.
 */
#include "platform/core/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace engine {

// The match is exact, so "< " with a trailing blank fails; op keeps its old value on failure.
bool parseCompareOp(const std::string& text, CompareOp& op) {
  if (text == "==")
    op = CompareOp::Eq;
  else if (text == "!=")
    op = CompareOp::Ne;
  else if (text == "<")
    op = CompareOp::Lt;
  else if (text == "<=")
    op = CompareOp::Le;
  else if (text == ">")
    op = CompareOp::Gt;
  else if (text == ">=")
    op = CompareOp::Ge;
  else
    return false;
  return true;
}

namespace {

// Exact comparison, used for bools and strings: false orders before true, and strings order
// character by character, so "10" is less than "9".
template <class T>
bool applyOp(const T& a, CompareOp op, const T& b) {
  switch (op) {
    case CompareOp::Eq:
      return a == b;
    case CompareOp::Ne:
      return !(a == b);
    case CompareOp::Lt:
      return a < b;
    case CompareOp::Le:
      return a <= b;
    case CompareOp::Gt:
      return a > b;
    case CompareOp::Ge:
      return a >= b;
  }
  return false;
}

// Values within tol count as equal, and the strict operators exclude that band. With tol 0.1, a =
// 1.05 and b = 1.0 satisfy ==, <= and >= but neither < nor >. A NaN satisfies only !=.
bool applyNumeric(double a, CompareOp op, double b, double tol) {
  const bool eq = std::fabs(a - b) <= tol;
  switch (op) {
    case CompareOp::Eq:
      return eq;
    case CompareOp::Ne:
      return !eq;
    case CompareOp::Lt:
      return a < b && !eq;
    case CompareOp::Le:
      return a < b || eq;
    case CompareOp::Gt:
      return a > b && !eq;
    case CompareOp::Ge:
      return a > b || eq;
  }
  return false;
}

// The whole string must be consumed, so "1.5x" and an empty string fail, though out may already
// have been written for the former.
bool parseDouble(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  auto [ptr, ec] = std::from_chars(s.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Up to four numbers separated by blanks.
bool parseNumbers(const std::string& text, Numbers& out) {
  out = {};
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    // After the last number find returns npos, which min clamps to the end of the text.
    const std::size_t end = std::min(text.find(' ', i), text.size());
    // The count is tested first, so a fifth number fails before it could index past the fourth
    // slot.
    if (out.count == 4 || !parseDouble(text.substr(i, end - i), out.v[out.count])) return false;
    ++out.count;
    i = end;
  }
  return out.count > 0;
}

}  // namespace

bool compareValues(const Value& actual, CompareOp op, const std::string& literal, double tolerance,
                   std::string& error) {
  if (const bool* b = std::get_if<bool>(&actual)) {
    if (literal != "true" && literal != "false") {
      error = fmt::format("expected true or false, got \"{}\"", literal);
      return false;
    }
    return applyOp(*b, op, literal == "true");
  }
  if (std::holds_alternative<std::int64_t>(actual) || std::holds_alternative<double>(actual)) {
    double expected = 0;
    if (!parseDouble(literal, expected)) {
      error = fmt::format("expected a number, got \"{}\"", literal);
      return false;
    }
    // Integers are widened to double so both kinds share one tolerance rule: an integer 3 equals
    // the literal "3.0".
    const double a = std::holds_alternative<double>(actual)
                         ? std::get<double>(actual)
                         : static_cast<double>(std::get<std::int64_t>(actual));
    return applyNumeric(a, op, expected, tolerance);
  }
  if (const std::string* s = std::get_if<std::string>(&actual)) return applyOp(*s, op, literal);
  if (const Numbers* n = std::get_if<Numbers>(&actual)) {
    if (op != CompareOp::Eq && op != CompareOp::Ne) {
      error = "vectors and colours compare only with == or !=";
      return false;
    }
    Numbers want;
    if (!parseNumbers(literal, want) || want.count != n->count) {
      error = fmt::format("expected {} numbers, got \"{}\"", n->count, literal);
      return false;
    }
    // Each component must lie within tolerance: with 0.01, (1, 2) equals "1 2.005" but not "1
    // 2.5".
    bool same = true;
    for (int i = 0; i < n->count; ++i) same = same && std::fabs(n->v[i] - want.v[i]) <= tolerance;
    return op == CompareOp::Eq ? same : !same;
  }
  error = "the field has no scalar value";
  return false;
}

std::string valueToString(const Value& v) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "<none>"; }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(std::int64_t i) const { return std::to_string(i); }
    // The g format keeps six significant digits, so 0.1234567 prints as 0.123457.
    std::string operator()(double d) const { return fmt::format("{:g}", d); }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(const Numbers& n) const {
      std::string s = "(";
      for (int i = 0; i < n.count; ++i) s += fmt::format("{}{:g}", i ? ", " : "", n.v[i]);
      return s + ")";
    }
  };
  return std::visit(Visitor{}, v);
}

}  // namespace engine
