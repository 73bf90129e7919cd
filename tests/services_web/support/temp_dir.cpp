/*
 * Makes a uniquely named directory under the system's temporary path and removes it again,
 * ignoring errors so that the destructor does not throw.
 */
#include "services_web/support/temp_dir.h"

#include <unistd.h>

#include <fstream>
#include <random>

namespace webtest {

namespace fs = std::filesystem;

TempDir::TempDir()
    : path_(fs::temp_directory_path() / ("web_test_" + std::to_string(::getpid()) + "_" +
                                         std::to_string(std::random_device{}()))) {
  fs::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

fs::path TempDir::write(const std::string& name, const std::string& text) const {
  const fs::path p = path_ / name;
  // The unnamed stream is closed within this statement, so the file is complete on return.
  std::ofstream(p) << text;
  return p;
}

}  // namespace webtest
