#pragma once
// Read-only settings from a JSON file, with an optional second file merged over it.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Settings {
 public:
  /// Loads `path` and merges `overridePath` over it (empty: none); nullopt with `error` when a
  /// file is missing, malformed, repeats a key or gives a setting the game reads the wrong type
  /// or a number out of its range (the message names the file and the setting).
  [[nodiscard]] static std::optional<Settings> load(const std::string& path,
                                                    const std::string& overridePath,
                                                    std::string& error);
  /// Wraps an already-built JSON value.
  [[nodiscard]] static Settings fromJson(nlohmann::json root);

  /// The string at a dotted path such as "audio.device", or `fallback` if absent or not a string.
  [[nodiscard]] std::string getString(std::string_view path, std::string_view fallback = "") const;
  /// The number at a dotted path, or `fallback` if absent or not a number.
  [[nodiscard]] double getNumber(std::string_view path, double fallback) const;
  /// The boolean at a dotted path, or `fallback` if absent or not a boolean.
  [[nodiscard]] bool getBool(std::string_view path, bool fallback) const;
  /// True when some value exists at the dotted path.
  [[nodiscard]] bool has(std::string_view path) const;
  /// The merged document.
  const nlohmann::json& json() const { return root_; }

 private:
  explicit Settings(nlohmann::json root) : root_(std::move(root)) {}
  [[nodiscard]] const nlohmann::json* find(std::string_view path) const;

  nlohmann::json root_;
};

}  // namespace engine
