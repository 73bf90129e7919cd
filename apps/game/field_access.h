#pragma once
// Fields that scripts reach beyond PATH TYPE.FIELD: class-wide fields ("TYPE::FIELD") and list
// elements ("TYPE.FIELD[3]", "TYPE::FIELD[0][2]").

#include <string>

#include "game/session.h"

namespace play {

/// One value a script reads or sets: its codec and where it lives.
struct FieldSlot {
  const engine::FieldCodec* codec = nullptr;
  void* address = nullptr;
};

/// True when a word names a class-wide field ("TYPE::FIELD").
bool isClassFieldWord(const std::string& word);
/// True when a word ends in a list index ("FIELD[3]").
bool hasElementIndex(const std::string& word);

/// The class-wide field "TYPE::FIELD[i]..."; false with an error when there is none. A record's
/// field has a null address while the record does not exist yet.
bool resolveClassField(Session& s, const std::string& word, FieldSlot& out, std::string& error);
/// The field "TYPE.FIELD[i]..." of the component TYPE on PATH; false with an error.
bool resolveField(Session& s, const std::string& path, const std::string& word, FieldSlot& out,
                  std::string& error);

}  // namespace play
