/*
 * Finds a font by trying fixed paths in order and, only when none of them is a file, by running
 * fontconfig's command.
 */
#include "platform/packages/uidraw/font_file.h"

#include <cstdio>
#include <filesystem>

namespace engine::uidraw {

namespace {

constexpr const char* kKnown[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",  // Debian, Ubuntu
    "/usr/share/fonts/TTF/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/dejavu-sans-fonts/DejaVuSans.ttf",
};

bool isFile(const std::string& path) {
  // With an error code, a path that cannot be examined counts as no file instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

bool isOutlineFont(const std::string& path) {
  const auto dot = path.rfind('.');
  if (dot == std::string::npos) return false;
  std::string ext = path.substr(dot);
  // Lowers ASCII letters by hand, whatever the locale, so ".TTF" passes too.
  for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  return ext == ".ttf" || ext == ".otf";
}

// What fc-match names, or empty when it is not installed or finds nothing usable.
std::string askFontconfig() {
  // The shell drops the command's error output, so a missing fc-match simply yields no text.
  FILE* pipe =
      ::popen("fc-match --format=%{file} 'DejaVu Sans:fontformat=TrueType' 2>/dev/null", "r");
  if (!pipe) return {};
  std::string out;
  char buf[512];
  while (std::fgets(buf, sizeof buf, pipe)) out += buf;
  ::pclose(pipe);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  // fontconfig answers with its nearest match, which may be another format, so both the extension
  // and the file are checked. Empty output has no dot and fails as well.
  return isOutlineFont(out) && isFile(out) ? out : std::string();
}

}  // namespace

std::span<const char* const> knownFontFiles() {
  return kKnown;
}

bool findFontFile(std::span<const char* const> candidates, std::string& path, std::string& error) {
  for (const char* c : candidates)
    if (isFile(c)) {
      path = c;
      return true;
    }
  if (std::string found = askFontconfig(); !found.empty()) {
    path = std::move(found);
    return true;
  }
  error = "no font: ";
  // With no candidates the message goes straight to the fc-match part.
  if (!candidates.empty()) {
    error += "none of";
    for (std::size_t i = 0; i < candidates.size(); ++i)
      error += std::string(i ? ", " : " ") + candidates[i];
    error += " exists, and ";
  }
  error += "fc-match found no TrueType font (install fonts-dejavu-core)";
  return false;
}

}  // namespace engine::uidraw
