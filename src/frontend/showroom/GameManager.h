#pragma once
// The process-wide record: created on first use, kept for the life of the process. The
// showrooms write the chosen car's index to `carsno`; nothing reads it.

#include <memory>

#include "platform/core/type_info.h"

namespace frontend {

class GameManager {
 public:
  int setingchose = 2;
  int levelpass = 0;
  int levelnois = 1;
  int levelopenis = 1;
  int carsno = 0;  // the chosen car's index

  /// The record; the first call creates it with the defaults.
  static GameManager& instance();

  /// The record if some code has created it, else null (scripts read it without creating it).
  static GameManager* existing();
  static void describe(engine::RecordBuilder<GameManager>& t);

 private:
  GameManager() = default;
  // The class-wide field: the one record, from its first use on.
  struct Statics {
    std::unique_ptr<GameManager> GM;
  };
};

}  // namespace frontend
