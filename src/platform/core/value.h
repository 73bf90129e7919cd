#pragma once
// A field's value as seen by scripts and expectations.

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

/// Scalar view of a registered field: bool, integer, float or text; monostate when not scalar.
using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

enum class CompareOp { Eq, Ne, Lt, Le, Gt, Ge };

/// Parses "==", "!=", "<", "<=", ">", ">="; false when the text is none of them.
bool parseCompareOp(const std::string& text, CompareOp& op);

/// Compares a field value with a scripted literal; numbers compare within tolerance.
bool compareValues(const Value& actual, CompareOp op, const std::string& literal, double tolerance,
                   std::string& error);

/// Renders a value the way `print` and failure messages show it.
std::string valueToString(const Value& v);

}  // namespace engine
