#include "common/unprivileged.h"

#include <fcntl.h>
#include <unistd.h>

#include <exception>
#include <stdexcept>

namespace permtest {

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;

bool root() {
  return ::getuid() == 0;
}

}  // namespace

Unprivileged::Unprivileged() {
  if (!root()) return;
  // Real and effective ids both, so that programs started meanwhile are plain users too (and
  // the sanitizers' leak check may trace them); the saved ids stay root's, for the way back.
  if (::setresgid(kNogroup, kNogroup, 0) != 0 || ::setresuid(kNobody, kNobody, 0) != 0)
    throw std::runtime_error("cannot step down to nobody");
  steppedDown_ = true;
}

Unprivileged::~Unprivileged() {
  if (!steppedDown_) return;
  if (::setresuid(0, 0, 0) != 0 || ::setresgid(0, 0, 0) != 0) std::terminate();
}

void giveToUnprivileged(const std::filesystem::path& path) {
  if (!root()) return;
  auto give = [](const std::filesystem::path& p) {
    if (::lchown(p.c_str(), kNobody, kNogroup) != 0)
      throw std::runtime_error("cannot hand " + p.string() + " to nobody");
  };
  give(path);
  if (std::filesystem::is_directory(path))
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
      give(entry.path());
}

bool cannotWriteInto(const std::filesystem::path& folder) {
  // The effective ids decide, as they do for the writes themselves.
  return ::faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) != 0;
}

}  // namespace permtest
