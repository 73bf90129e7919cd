#include "platform/core/call_arg.h"

#include <nlohmann/json.hpp>

#include "platform/core/type_info.h"

namespace engine {

WrittenArg WrittenArg::fromJson(const nlohmann::json* value) {
  WrittenArg w;
  w.label = "\"arg\"";
  if (!value) return w;
  w.present = true;
  if (value->is_number_integer()) w.whole = value->get<int>();
  if (value->is_number()) w.number = value->get<float>();
  if (value->is_string()) w.text = value->get<std::string>();
  return w;
}

bool callArgFor(const MethodInfo& method, const WrittenArg& written, CallArg& out,
                std::string& err) {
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
