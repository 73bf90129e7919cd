// Moving a damaged store aside against another process that creates a file at the chosen name
// between the look and the move: that file survives and the store takes the next number, with
// the kernel's rename that refuses an existing name and with the link fallback alike.

#include <cerrno>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/prefs_store.h"
#include "services/support/prefs_files.h"
#include "services/support/rename_faults.h"

namespace engine {
namespace {

using prefstest::Folder;
using prefstest::readBytes;
using prefstest::writeBytes;
namespace fs = std::filesystem;

struct RaceCase {
  const char* name;
  bool withLog;        // a WAL-mode file, damaged, with its -wal and -shm beside it
  const char* raced;   // the name the racer takes, after "prefs.sqlite"
  bool noRenameFlags;  // a file system without RENAME_NOREPLACE: the link fallback
};

void PrintTo(const RaceCase& c, std::ostream* os) {
  *os << c.name;
}

class MoveAsideRace : public ::testing::TestWithParam<RaceCase> {
 protected:
  void TearDown() override { renamefaults::reset(); }
};

TEST_P(MoveAsideRace, AFileCreatedAtTheNameSurvivesAndTheNextNumberIsTaken) {
  const RaceCase& c = GetParam();
  Folder dir;
  const fs::path path = dir / "prefs.sqlite";
  if (c.withLog) {
    prefstest::leaveWalMode(path);
    prefstest::garbleHeader(path);
  } else {
    writeBytes(path, std::string(3000, '\x17'));
  }
  std::map<std::string, std::string> before;  // suffix -> bytes
  for (const char* suffix : {"", "-wal"})
    if (fs::exists(path.string() + suffix)) before[suffix] = readBytes(path.string() + suffix);

  const std::string racedName = path.string() + c.raced;
  renamefaults::refuseRenameFlags(c.noRenameFlags);
  bool raced = false;
  renamefaults::beforeCreatingName([&](const std::string& target) {
    if (raced || target != racedName) return;
    raced = true;
    writeBytes(racedName, "the other process's file");
  });

  std::vector<std::string> notices;
  std::string error;
  auto store = prefstest::openNoting(path, notices, error);
  ASSERT_TRUE(store) << error;
  ASSERT_TRUE(raced) << "the move never created " << racedName;
  renamefaults::reset();

  EXPECT_EQ(readBytes(racedName), "the other process's file");
  const std::string second = path.string() + ".corrupt-2";
  for (const auto& [suffix, bytes] : before) EXPECT_EQ(readBytes(second + suffix), bytes) << suffix;
  if (c.withLog) {
    EXPECT_TRUE(fs::exists(second + "-shm"));
  }
  // Of the first number only the racer's file is left: a half-made move was taken back.
  for (const char* suffix : {"", "-journal", "-wal", "-shm"}) {
    const std::string name = path.string() + ".corrupt-1" + suffix;
    if (name != racedName) {
      EXPECT_FALSE(fs::exists(name)) << name;
    }
  }
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_NE(notices[0].find(second), std::string::npos) << notices[0];
  EXPECT_FALSE(store->hasKey("level"));
  EXPECT_TRUE(store->setInt("level", 2));
}

INSTANTIATE_TEST_SUITE_P(
    Race, MoveAsideRace,
    ::testing::Values(RaceCase{"OnTheFileName", false, ".corrupt-1", false},
                      RaceCase{"OnTheFileNameWithLinkFallback", false, ".corrupt-1", true},
                      RaceCase{"OnTheLogName", true, ".corrupt-1-wal", false},
                      RaceCase{"OnTheLogNameWithLinkFallback", true, ".corrupt-1-wal", true},
                      RaceCase{"OnTheFileNameBesideALog", true, ".corrupt-1", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MoveAsideTest, AMoveThatCannotBeMadeIsTakenBackAndTheStoreRefused) {
  Folder dir;
  const fs::path path = dir / "prefs.sqlite";
  prefstest::leaveWalMode(path);
  prefstest::garbleHeader(path);
  const std::string bytes = readBytes(path);
  const std::string wal = readBytes(path.string() + "-wal");
  renamefaults::failCreatingName(path.string() + ".corrupt-1-wal", EACCES);
  std::string error;
  auto store = PrefsStore::open(path.string(), {}, error);
  renamefaults::reset();
  // A fresh file beside the old log would take the log for its own: better not to start.
  EXPECT_FALSE(store);
  EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
  EXPECT_NE(error.find(path.string() + "-wal"), std::string::npos) << error;
  EXPECT_EQ(readBytes(path), bytes);
  EXPECT_EQ(readBytes(path.string() + "-wal"), wal);
  for (const char* suffix : {"", "-wal", "-shm"})
    EXPECT_FALSE(fs::exists(path.string() + ".corrupt-1" + suffix)) << suffix;
}

}  // namespace
}  // namespace engine
