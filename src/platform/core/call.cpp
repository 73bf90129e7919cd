/*
 * Maps each call status to fixed text; the switch has no default, and a value outside the enum
 * gives "?".
 */
#include "platform/core/call.h"

namespace engine {

const char* callStatusText(CallStatus s) {
  switch (s) {
    case CallStatus::Ok:
      return "ok";
    case CallStatus::NoSuchMethod:
      return "no such method";
    case CallStatus::WrongArgument:
      return "wrong argument";
    case CallStatus::NoTarget:
      return "no target";
    case CallStatus::Failed:
      return "failed";
  }
  return "?";
}

}  // namespace engine
