#pragma once
// A field's value as seen by scripts and expectations.

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace engine {

/// The numbers of a vector or colour field, in order (x y z, or r g b a).
struct Numbers {
  std::array<double, 4> v{};
  int count = 0;
};

/// A registered field as scripts see it: bool, integer, float, text or the numbers of a vector
/// or colour; monostate when it has no such view.
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, Numbers>;

enum class CompareOp { Eq, Ne, Lt, Le, Gt, Ge };

/// Parses "==", "!=", "<", "<=", ">", ">="; false when the text is none of them.
bool parseCompareOp(const std::string& text, CompareOp& op);

/// Compares a field value with a scripted literal; numbers compare within tolerance. Vectors
/// and colours take their numbers separated by blanks ("1 0 0 1"), compared one by one, and
/// only with == or !=.
bool compareValues(const Value& actual, CompareOp op, const std::string& literal, double tolerance,
                   std::string& error);

/// Renders a value the way `print` and failure messages show it.
std::string valueToString(const Value& v);

}  // namespace engine
