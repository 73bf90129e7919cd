// Checks the includes of one area against the layer rules that the build declares.
//
//   layer_check MANIFEST AREA
//
// The manifest (written by GameAreas.cmake) lists the source root, the include roots, and per
// area the areas it may use (its own and those below it) and its files. An include that names
// a file of an area this one may not use, or a detail/ header of another area, is an error
// naming the file, the line and the rule; the exit status is 1 when there is any.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Area {
  std::set<std::string> allowed;
  std::vector<fs::path> files;
};

struct Manifest {
  fs::path sourceRoot;
  std::vector<fs::path> includeRoots;
  std::map<std::string, Area> areas;
  std::map<fs::path, std::string> areaOfFile;
};

bool readManifest(const fs::path& path, Manifest& m) {
  std::ifstream in(path);
  if (!in) return false;
  std::string line;
  Area* current = nullptr;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string key;
    words >> key;
    std::string rest;
    std::getline(words >> std::ws, rest);
    if (key == "source") {
      m.sourceRoot = rest;
    } else if (key == "root") {
      m.includeRoots.emplace_back(rest);
    } else if (key == "area") {
      current = &m.areas[rest];
    } else if (current && key == "allows") {
      std::istringstream names(rest);
      for (std::string n; names >> n;) current->allowed.insert(n);
    } else if (current && key == "file") {
      current->files.emplace_back(rest);
    }
  }
  for (auto& [name, area] : m.areas)
    for (const fs::path& f : area.files) m.areaOfFile[f.lexically_normal()] = name;
  return true;
}

/// What an include line names, and whether in quotes (searched beside the file first).
struct Include {
  std::string name;
  bool quoted = false;
};

/// The file named by `#include "..."` or `#include <...>`; an empty name for other lines.
Include includeOf(const std::string& line) {
  std::size_t i = line.find_first_not_of(" \t");
  if (i == std::string::npos || line[i] != '#') return {};
  i = line.find_first_not_of(" \t", i + 1);
  if (i == std::string::npos || line.compare(i, 7, "include") != 0) return {};
  i = line.find_first_not_of(" \t", i + 7);
  if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) return {};
  const bool quoted = line[i] == '"';
  const std::size_t end = line.find(quoted ? '"' : '>', i + 1);
  if (end == std::string::npos) return {};
  return {line.substr(i + 1, end - i - 1), quoted};
}

/// The file an include names: for quotes next to the including file first, then in the
/// include roots; empty when it is none of ours (a system or library header).
fs::path resolve(const Manifest& m, const fs::path& from, const Include& inc) {
  if (inc.quoted) {
    const fs::path beside = (from.parent_path() / inc.name).lexically_normal();
    if (m.areaOfFile.count(beside) || fs::exists(beside)) return beside;
  }
  for (const fs::path& root : m.includeRoots) {
    const fs::path p = (root / inc.name).lexically_normal();
    if (m.areaOfFile.count(p)) return p;
  }
  return {};
}

bool isDetail(const fs::path& p) {
  for (const fs::path& part : p)
    if (part == "detail") return true;
  return false;
}

std::string join(const std::set<std::string>& names, const std::string& self) {
  std::string s;
  for (const std::string& n : names) {
    if (n == self) continue;
    s += (s.empty() ? "" : ", ") + n;
  }
  return s.empty() ? "no other area" : s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: layer_check MANIFEST AREA\n";
    return 2;
  }
  Manifest m;
  if (!readManifest(argv[1], m)) {
    std::cerr << argv[1] << ": cannot read the layer manifest\n";
    return 2;
  }
  const std::string self = argv[2];
  const auto found = m.areas.find(self);
  if (found == m.areas.end()) {
    std::cerr << argv[1] << ": no area " << self << "\n";
    return 2;
  }
  const Area& area = found->second;
  int broken = 0;
  for (const fs::path& file : area.files) {
    std::ifstream in(file);
    if (!in) {
      std::cerr << file.string() << ": cannot read\n";
      return 2;
    }
    const std::string shown = file.lexically_relative(m.sourceRoot).string();
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
      ++lineNo;
      const Include inc = includeOf(line);
      if (inc.name.empty()) continue;
      const std::string& name = inc.name;
      const fs::path target = resolve(m, file, inc);
      const auto owner = m.areaOfFile.find(target);
      if (owner == m.areaOfFile.end() || owner->second == self) continue;
      const std::string& other = owner->second;
      std::string rule;
      if (!area.allowed.count(other)) {
        rule = self + " may not include \"" + name + "\" of " + other + "; " + self + " may use " +
               join(area.allowed, self);
      } else if (isDetail(target.lexically_relative(m.sourceRoot))) {
        rule = "\"" + name + "\" is internal to " + other + ": only " + other +
               " may include its detail/ headers";
      } else {
        continue;
      }
      std::cerr << shown << ":" << lineNo << ": error: layer rule broken: " << rule << "\n";
      ++broken;
    }
  }
  if (broken) {
    std::cerr << self << ": " << broken << " include" << (broken == 1 ? "" : "s")
              << " across the layers (declared in the game_area() calls)\n";
    return 1;
  }
  return 0;
}
