#include "platform/services/settings.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

namespace engine {

using Json = nlohmann::json;

namespace {

// Objects merge key by key; anything else in `over` replaces what `base` had.
void mergeInto(Json& base, const Json& over) {
  if (!base.is_object() || !over.is_object()) {
    base = over;
    return;
  }
  for (const auto& [key, value] : over.items()) mergeInto(base[key], value);
}

// The library's message without its "[json.exception.x.n] " tag and "at line L, column C: ".
std::string_view describe(const Json::exception& e) {
  std::string_view message = e.what();
  if (auto tag = message.find("] "); tag != std::string_view::npos) message.remove_prefix(tag + 2);
  if (message.starts_with("parse error")) {
    if (auto colon = message.find(": "); colon != std::string_view::npos) {
      message.remove_prefix(colon + 2);
    }
  }
  return message;
}

std::optional<Json> readObject(const std::string& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = fmt::format("{}: cannot open: {}", path, std::strerror(errno));
    return std::nullopt;
  }
  std::string text;
  try {
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::exception& e) {  // A directory opens but throws on the first read.
    error = fmt::format("{}: cannot read: {}", path, e.what());
    return std::nullopt;
  }
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::parse_error& e) {
    // e.byte is 1-based and may point one past the end for truncated input.
    std::size_t offset = std::min<std::size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
    auto line = 1 + std::count(text.begin(), text.begin() + offset, '\n');
    error = fmt::format("{}:{}: {}", path, line, describe(e));
    return std::nullopt;
  } catch (const Json::exception& e) {  // Valid syntax the library cannot hold, e.g. 1e400.
    error = fmt::format("{}: {}", path, describe(e));
    return std::nullopt;
  }
  if (!root.is_object()) {
    error = fmt::format("{}:1: top-level value must be an object, not {}", path, root.type_name());
    return std::nullopt;
  }
  return root;
}

}  // namespace

std::optional<Settings> Settings::load(const std::string& path, const std::string& overridePath,
                                       std::string& error) {
  auto root = readObject(path, error);
  if (!root) return std::nullopt;
  std::error_code ec;
  if (!overridePath.empty() && std::filesystem::exists(overridePath, ec)) {
    auto over = readObject(overridePath, error);
    if (!over) return std::nullopt;
    mergeInto(*root, *over);
  }
  return Settings(std::move(*root));
}

Settings Settings::fromJson(nlohmann::json root) {
  return Settings(std::move(root));
}

const nlohmann::json* Settings::find(std::string_view path) const {
  const Json* node = &root_;
  while (true) {
    auto dot = path.find('.');
    std::string_view key = path.substr(0, dot);
    if (!node->is_object()) return nullptr;
    auto it = node->find(key);
    if (it == node->end()) return nullptr;
    node = &*it;
    if (dot == std::string_view::npos) return node;
    path.remove_prefix(dot + 1);
  }
}

std::string Settings::getString(std::string_view path, std::string_view fallback) const {
  const Json* v = find(path);
  return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

double Settings::getNumber(std::string_view path, double fallback) const {
  const Json* v = find(path);
  return v && v->is_number() ? v->get<double>() : fallback;
}

bool Settings::getBool(std::string_view path, bool fallback) const {
  const Json* v = find(path);
  return v && v->is_boolean() ? v->get<bool>() : fallback;
}

bool Settings::has(std::string_view path) const {
  return find(path) != nullptr;
}

}  // namespace engine
