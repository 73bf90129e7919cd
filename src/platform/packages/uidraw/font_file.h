#pragma once
// Where the UI's font is on this machine: a Debian fonts package's file, found at run time.

#include <span>
#include <string>

namespace engine::uidraw {

/// The files tried first, in order: DejaVu Sans where Debian's fonts-dejavu-core puts it (and
/// where other systems do).
std::span<const char* const> knownFontFiles();

/// The first of `candidates` that exists, else what fontconfig's `fc-match` names for
/// "DejaVu Sans" (when it is installed and finds a TrueType or OpenType file); false, with
/// `error` naming what was looked for and what to install, when there is none.
bool findFontFile(std::span<const char* const> candidates, std::string& path, std::string& error);

}  // namespace engine::uidraw
