#pragma once
// The outbound links: their addresses are settings (content/settings.json).

#include "platform/core/engine.h"
#include "platform/services/open_url.h"

namespace weblinks {

inline constexpr const char* kRate = "links.rate";            // the game's page in the app store
inline constexpr const char* kMoreGames = "links.moreGames";  // the developer's page in the store
inline constexpr const char* kPrivacy = "links.privacy";      // the privacy-policy page
inline constexpr const char* kSocial = "links.social";        // the game's social-network page

/// Opens the address a link setting holds in the system browser; a missing one is logged.
inline void open(const char* setting) {
  engine::openUrl(engine::Engine::current().settings().getString(setting));
}

}  // namespace weblinks
