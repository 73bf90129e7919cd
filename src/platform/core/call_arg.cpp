/*
 * Reads a written argument in every form it could take, before the method is known, and lets the
 * method's kind pick one form later. The readers leave a form empty when the value does not fit
 * it, and callArgFor turns that empty form into a message.
 */
#include "platform/core/call_arg.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/field_traits.h"
#include "platform/core/type_info.h"

namespace engine {

WrittenArg WrittenArg::fromJson(const nlohmann::json* value) {
  WrittenArg w;
  w.label = "\"arg\"";
  if (!value) return w;
  w.present = true;
  std::string unused;
  std::int64_t whole = 0;
  if (value->is_number_integer()) {
    // The reader's message is dropped, because callArgFor words the range error itself and names
    // the method.
    if (detail::readWhole(*value, INT_MIN, INT_MAX, whole, unused))
      w.whole = static_cast<int>(whole);
    else
      w.wholeOutOfRange = true;
  }
  float number = 0;
  if (detail::readFinite(*value, number, unused)) w.number = number;
  if (value->is_string()) w.text = value->get<std::string>();
  return w;
}

WrittenArg WrittenArg::fromWord(const std::string& word) {
  WrittenArg w;
  w.present = true;
  const char* end = word.data() + word.size();
  std::int64_t whole = 0;
  const auto [wp, wec] = std::from_chars(word.data(), end, whole);
  // The whole word must be consumed: "5" gives whole 5, number 5 and text "5", while "5.5" stops
  // at the point and leaves `whole` empty.
  if (wp == end && wec == std::errc() && whole >= INT_MIN && whole <= INT_MAX)
    w.whole = static_cast<int>(whole);
  else if (wp == end && !word.empty())
    w.wholeOutOfRange = true;  // all digits, but too many of them
  // Parsed as a double first, so that a value beyond a float's range is turned away before the
  // cast: 1e39 leaves `number` empty.
  double number = 0;
  const auto [np, nec] = std::from_chars(word.data(), end, number);
  if (np == end && nec == std::errc() && std::isfinite(number) && std::fabs(number) <= FLT_MAX)
    w.number = static_cast<float>(number);
  w.text = word;
  return w;
}

bool callArgFor(const MethodInfo& method, const WrittenArg& written, CallArg& out,
                std::string& err) {
  // Shared by the kinds that take a value: copies the form into `out`, or says what was expected
  // and leaves `out` untouched.
  const auto take = [&](const auto& value, const char* what) {
    if (!value) {
      err = method.name + " takes " + what + " " + written.label;
      return false;
    }
    out = *value;
    return true;
  };
  switch (method.kind) {
    case MethodKind::NoArg:
      if (written.present) {
        err = method.name + " takes no argument";
        return false;
      }
      out = std::monostate{};
      return true;
    case MethodKind::IntArg:
      if (written.wholeOutOfRange) {
        err = fmt::format("{} takes a whole number from {} to {} as {}", method.name, INT_MIN,
                          INT_MAX, written.label);
        return false;
      }
      return take(written.whole, "a whole number");
    case MethodKind::FloatArg:
    case MethodKind::TimedStep:
      return take(written.number, "a number");
    case MethodKind::StringArg:
      return take(written.text, "a text");
  }
  err = method.name + ": unknown kind of method";
  return false;
}

}  // namespace engine
