#pragma once
// The fuzz targets' bodies: each takes one input as bytes and must neither crash, hang, nor
// let a reader's last guard catch anything. The libFuzzer binaries and the replay driver both
// call them.

#include <string_view>

namespace fuzz {

/// A scene file and, after a line "@template", the template "fuzz" it may place; a scene that
/// loads is built and run for two frames.
void scene(std::string_view input);
/// A play script: split into lines and checked against the whole language.
void script(std::string_view input);
/// A settings file and, after a line "@override", the file merged over it.
void settings(std::string_view input);
/// The bytes of a preference store file, opened, read and written once.
void prefs(std::string_view input);

/// The target named `name` ("scene", "script", "settings", "prefs"), or null.
using Target = void (*)(std::string_view);
Target targetNamed(std::string_view name);

/// Aborts when a reader's last guard caught an exception during the input just run.
void requireNoGuardCatch(std::string_view target);

/// A folder of its own for this process, made on first use.
const std::string& scratchDir();

/// Writes `text` to `path`, replacing it.
void writeFile(const std::string& path, std::string_view text);

/// The part of `input` before the line `marker`, and the part after it (empty when absent).
std::pair<std::string_view, std::string_view> splitAt(std::string_view input,
                                                      std::string_view marker);

}  // namespace fuzz
