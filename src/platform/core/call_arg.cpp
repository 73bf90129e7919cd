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
  const std::string& name = method.name;
  switch (method.kind) {
    case MethodKind::NoArg:
      if (written.present) {
        err = name + " takes no argument";
        return false;
      }
      out = std::monostate{};
      return true;
    case MethodKind::IntArg:
      if (!written.whole) {
        err = name + " takes a whole number " + written.label;
        return false;
      }
      out = *written.whole;
      return true;
    case MethodKind::FloatArg:
    case MethodKind::TimedStep:
      if (!written.number) {
        err = name + " takes a number " + written.label;
        return false;
      }
      out = *written.number;
      return true;
    case MethodKind::StringArg:
      if (!written.text) {
        err = name + " takes a text " + written.label;
        return false;
      }
      out = *written.text;
      return true;
  }
  err = name + ": unknown kind of method";
  return false;
}

}  // namespace engine
