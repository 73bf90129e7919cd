/*
 * Sends each rename, renameat2 and link through one gate, fire, which runs the hook and then
 * decides by the target's name whether the call fails. Calls that pass go on as raw system calls.
 * The settings are globals that last until changed or reset, so one test's faults reach the next
 * unless it resets them.
 */
#include "services/support/rename_faults.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

namespace renamefaults {

namespace {

std::function<void(const std::string&)> gHook;
bool gRefuseFlags = false;
std::string gFailing;
int gFailure = 0;

// False (with errno set) when the call must fail before it reaches the kernel.
bool fire(const char* target) {
  // The hook runs even when the call is about to fail. The callers are noexcept, so a hook that
  // throws ends the process.
  if (gHook) gHook(target);
  // Names are compared as text, so the target must be spelled exactly as the caller passes it.
  if (gFailure == 0 || gFailing != target) return true;
  errno = gFailure;
  return false;
}

}  // namespace

void beforeCreatingName(std::function<void(const std::string& target)> hook) {
  gHook = std::move(hook);
}

void failCreatingName(std::string target, int error) {
  gFailing = std::move(target);
  gFailure = error;
}

void refuseRenameFlags(bool refuse) {
  gRefuseFlags = refuse;
}

void reset() {
  gHook = nullptr;
  gRefuseFlags = false;
  gFailing.clear();
  gFailure = 0;
}

}  // namespace renamefaults

// The kernel calls themselves, so these stand-ins never reach back into themselves.
extern "C" int renameat2(int olddirfd, const char* oldpath, int newdirfd, const char* newpath,
                         unsigned int flags) noexcept {
  // Refused before fire, so the hook does not see this attempt.
  if (flags != 0 && renamefaults::gRefuseFlags) {
    errno = EINVAL;
    return -1;
  }
  if (!renamefaults::fire(newpath)) return -1;
  return static_cast<int>(::syscall(SYS_renameat2, olddirfd, oldpath, newdirfd, newpath, flags));
}

extern "C" int rename(const char* oldpath, const char* newpath) noexcept {
  if (!renamefaults::fire(newpath)) return -1;
  return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, oldpath, AT_FDCWD, newpath, 0));
}

extern "C" int link(const char* oldpath, const char* newpath) noexcept {
  if (!renamefaults::fire(newpath)) return -1;
  return static_cast<int>(::syscall(SYS_linkat, AT_FDCWD, oldpath, AT_FDCWD, newpath, 0));
}
