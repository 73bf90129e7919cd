#pragma once
// Moving a damaged preference file out of the way without ever overwriting anything.

#include <string>

namespace engine::detail {

/// Renames `path` and its SQLite companions (journal, WAL, shared memory), whichever exist, to
/// the first "<path>.corrupt-N" whose names are all free, never replacing a file that exists;
/// `aside` gets the new name, `error` says why when it returns false (then nothing moved).
bool moveAside(const std::string& path, std::string& aside, std::string& error);

}  // namespace engine::detail
