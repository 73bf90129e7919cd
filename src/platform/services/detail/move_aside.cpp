#include "platform/services/detail/move_aside.h"

#include <array>
#include <filesystem>
#include <system_error>

#include <fmt/format.h>

namespace engine::detail {

namespace {

namespace fs = std::filesystem;

// SQLite keeps these beside a database; they travel with it so a stale journal never replays
// into the fresh file.
constexpr std::array<const char*, 3> kCompanions = {"-journal", "-wal", "-shm"};

bool occupied(const std::string& path) {
  std::error_code ec;
  // An unreadable entry counts as taken: never risk clobbering it.
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

}  // namespace

bool moveAside(const std::string& path, std::string& aside, std::string& error) {
  for (int n = 1; n <= 10000; ++n) {
    std::string candidate = fmt::format("{}.corrupt-{}", path, n);
    bool taken = occupied(candidate);
    for (const char* suffix : kCompanions) taken = taken || occupied(candidate + suffix);
    if (taken) continue;

    std::error_code ec;
    fs::rename(path, candidate, ec);
    for (const char* suffix : kCompanions) {
      if (!ec && occupied(path + suffix)) fs::rename(path + suffix, candidate + suffix, ec);
    }
    if (ec) {
      error = fmt::format("{}: cannot move damaged file to {}: {}", path, candidate, ec.message());
      return false;
    }
    aside = candidate;
    return true;
  }
  error = fmt::format("{}: cannot move damaged file aside: no free name", path);
  return false;
}

}  // namespace engine::detail
