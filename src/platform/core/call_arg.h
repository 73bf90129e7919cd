#pragma once
// The argument of a call by name as written (a scene's "arg", a script's word), and the one
// conversion of it into the argument the method takes.

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/call.h"
#include "platform/core/fwd.h"

namespace engine {

/// What a written argument reads as; a script word may read as several at once ("5").
struct WrittenArg {
  bool present = false;             // an argument was written at all
  std::optional<int> whole;         // it reads as a whole number
  std::optional<float> number;      // it reads as a number
  std::optional<std::string> text;  // it reads as a text
  bool wholeOutOfRange = false;     // a whole number that an int cannot hold
  const char* label = "argument";   // how messages name it

  /// A scene's "arg" value (null when the binding has none).
  static WrittenArg fromJson(const nlohmann::json* value);
  /// A script's argument word: a whole number within an int, a finite number that a float
  /// holds, and always a text.
  static WrittenArg fromWord(const std::string& word);
};

/// The argument `method` takes, read from `written`; false, with `err` saying what the method
/// takes, when it does not fit.
bool callArgFor(const MethodInfo& method, const WrittenArg& written, CallArg& out,
                std::string& err);

}  // namespace engine
