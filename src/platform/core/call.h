#pragma once
// Arguments and results of calls by name.

#include <string>
#include <variant>

namespace engine {

/// The optional argument of a call by name: none, int, float or string.
using CallArg = std::variant<std::monostate, int, float, std::string>;

/// What a call by name did; calls by name never throw.
enum class CallStatus { Ok, NoSuchMethod, WrongArgument, NoTarget, Failed };

/// Short text for a status, for log lines.
const char* callStatusText(CallStatus s);

}  // namespace engine
