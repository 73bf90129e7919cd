#include "services/support/unprivileged.h"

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
  // The real ids stay root's, so that the destructor may step back up.
  if (::setegid(kNogroup) != 0 || ::seteuid(kNobody) != 0)
    throw std::runtime_error("cannot step down to nobody");
}

Unprivileged::~Unprivileged() {
  if (!root()) return;
  if (::seteuid(0) != 0 || ::setegid(0) != 0) std::terminate();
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
