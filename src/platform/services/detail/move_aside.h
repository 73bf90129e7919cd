#pragma once
// Moving a damaged preference file out of the way without ever overwriting anything.

#include <string>

namespace engine::detail {

/// Renames `path` and its SQLite companions (journal, WAL, shared memory) to the first unused
/// "<path>.corrupt-N"; `aside` gets the new name, `error` says why when it returns false.
bool moveAside(const std::string& path, std::string& aside, std::string& error);

}  // namespace engine::detail
