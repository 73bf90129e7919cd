#pragma once
// JSON text as content and settings files hold it: parsed without throwing, nesting bounded,
// repeated keys noted rather than silently dropped.

#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

/// Arrays and objects nested deeper than this are refused: deeper input would only exhaust the
/// stack of whatever walks the value.
inline constexpr int kMaxJsonNesting = 128;

/// A key written twice in one object (JSON keeps the last; we refuse the file).
struct JsonDuplicate {
  std::string key;
  std::string path;  ///< where the object sits: "probe", "objects[2].components[0]", "" at the top
};

/// A parsed JSON text with the keys that its objects repeat.
struct JsonText {
  nlohmann::json value;
  /// Repeated keys by the object that repeats them (its storage, which copies do not share).
  std::map<const nlohmann::json::object_t*, std::vector<JsonDuplicate>> duplicates;

  /// The keys object `j` repeats; null when none (or when `j` is not an object of this text).
  [[nodiscard]] const std::vector<JsonDuplicate>* duplicatesOf(const nlohmann::json& j) const;
};

/// Parses `text`, named `name` in errors. Malformed text and nesting deeper than kMaxJsonNesting
/// give false with "NAME:LINE: what"; nothing is thrown. A number too large for a double reads
/// as an infinity, so that the reader of its field refuses it by name.
bool parseJsonText(std::string_view text, const std::string& name, JsonText& out,
                   std::string& error);

/// Reads and parses a file; one that is missing, unreadable or a folder gives "FILE: why".
bool readJsonText(const std::string& file, JsonText& out, std::string& error);

/// The message for a JSON exception that a reader's last guard caught: a reader's own checks
/// should have refused the input first, so each catch is counted for tests and fuzzers.
std::string caughtAtGuard(const std::exception& e);
/// How many exceptions the last guards have caught in this process.
[[nodiscard]] std::uint64_t guardCatches();

/// The value as JSON text for messages; never throws (bytes that are not UTF-8 are replaced).
std::string jsonForMessage(const nlohmann::json& j);

}  // namespace engine
