#pragma once
// Web requests from components: an address that a script has answered is answered on the
// engine's clock, any other goes to the network.

#include <string>

#include "platform/core/engine.h"
#include "platform/services/web_request.h"

namespace engine {

/// Starts `request` for `url` with the running engine's scripted answers (see WebRequest::start).
inline bool startWebRequest(WebRequest& request, const std::string& url,
                            WebRequest::Timeouts timeouts) {
  return request.start(url, timeouts, &Engine::current().webAnswers());
}

}  // namespace engine
