#pragma once
// Faults in renaming and linking for the move-aside tests: this test binary's own rename,
// renameat2 and link stand in front of the C library's, so a test can create a file at the
// target just before the kernel sees the call (another process winning the race), or make
// renameat2 answer as a file system without RENAME_NOREPLACE does.

#include <functional>
#include <string>

namespace renamefaults {

/// Runs just before each rename, renameat2 or link, with the name it is about to create.
void beforeCreatingName(std::function<void(const std::string& target)> hook);
/// Makes every rename, renameat2 or link onto `target` fail with `error` (an errno value).
void failCreatingName(std::string target, int error);
/// Makes renameat2 with flags fail with EINVAL, as where they are not supported.
void refuseRenameFlags(bool refuse);
/// Back to plain pass-through.
void reset();

}  // namespace renamefaults
