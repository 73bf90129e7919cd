#pragma once
// Permission tests as a user whose file permissions hold: root ignores a read-only folder, so
// under root the test steps down to "nobody" for a while (and the programs it starts with it).

#include <filesystem>

namespace permtest {

/// While it lives, file permissions apply to this process and to what it starts.
class Unprivileged {
 public:
  Unprivileged();
  ~Unprivileged();
  Unprivileged(const Unprivileged&) = delete;
  Unprivileged& operator=(const Unprivileged&) = delete;

 private:
  bool steppedDown_ = false;
};

/// Hands `path` and everything below it to the user Unprivileged steps down to (no-op when not
/// root), so that it may write there until the permissions say otherwise.
void giveToUnprivileged(const std::filesystem::path& path);

/// True when the current user cannot write into `folder`.
bool cannotWriteInto(const std::filesystem::path& folder);

}  // namespace permtest
