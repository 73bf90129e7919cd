#include "platform/services/detail/move_aside.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace engine::detail {

namespace {

namespace fs = std::filesystem;

// The file itself, then what SQLite keeps beside it; they travel together so a stale journal
// never replays into the fresh file.
constexpr std::array<const char*, 4> kNames = {"", "-journal", "-wal", "-shm"};

bool occupied(const std::string& path) {
  std::error_code ec;
  // An unreadable entry counts as taken: never risk clobbering it.
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

enum class Move { Done, Taken, Failed };

// Renames `from` to `to` only while `to` does not exist, decided by the kernel in one step, so
// a file that appears at `to` after any look beforehand is never replaced. Where the file
// system cannot rename that way, a hard link (which refuses an existing name too) and the
// removal of the old name do the same.
Move moveWithoutReplacing(const std::string& from, const std::string& to, int& error) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
    return Move::Done;
  if (errno == EEXIST) return Move::Taken;
  if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) {
    error = errno;
    return Move::Failed;
  }
  if (::link(from.c_str(), to.c_str()) != 0) {
    if (errno == EEXIST) return Move::Taken;
    error = errno;
    return Move::Failed;
  }
  if (::unlink(from.c_str()) != 0) {
    error = errno;
    ::unlink(to.c_str());  // our own second name of the same file
    return Move::Failed;
  }
  return Move::Done;
}

// Puts back what one attempt moved, newest first; false with `error` when one cannot go back.
bool undo(const std::vector<std::pair<std::string, std::string>>& moved, std::string& error) {
  for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
    int code = 0;
    if (moveWithoutReplacing(it->second, it->first, code) != Move::Done) {
      error = fmt::format("cannot move {} back to {}: {}", it->second, it->first,
                          code ? std::strerror(code) : "the name is taken");
      return false;
    }
  }
  return true;
}

}  // namespace

bool moveAside(const std::string& path, std::string& aside, std::string& error) {
  for (int n = 1; n <= 10000; ++n) {
    const std::string candidate = fmt::format("{}.corrupt-{}", path, n);
    // A number with any of its names in use is passed over at once; the moves below never
    // replace anything either way.
    bool taken = false;
    for (const char* suffix : kNames) taken = taken || occupied(candidate + suffix);
    if (taken) continue;

    std::vector<std::pair<std::string, std::string>> moved;
    for (const char* suffix : kNames) {
      const std::string from = path + suffix;
      // The file itself may be missing when only its logs were left.
      if (!occupied(from)) continue;
      int code = 0;
      const Move m = moveWithoutReplacing(from, candidate + suffix, code);
      if (m == Move::Done) {
        moved.emplace_back(from, candidate + suffix);
        continue;
      }
      if (m == Move::Failed) {
        error = fmt::format("{}: cannot move {} to {}: {}", path, from, candidate + suffix,
                            std::strerror(code));
        if (std::string stuck; !undo(moved, stuck)) error += "; " + stuck;
        return false;
      }
      taken = true;  // someone took the name since the look above: try the next number
      break;
    }
    if (taken) {
      if (std::string stuck; !undo(moved, stuck)) {
        error = fmt::format("{}: {}", path, stuck);
        return false;
      }
      continue;
    }
    aside = candidate;
    return true;
  }
  error = fmt::format("{}: cannot move damaged file aside: no free name", path);
  return false;
}

}  // namespace engine::detail
