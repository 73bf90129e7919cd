#include "platform/services/settings.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/services/json_text.h"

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

enum class Kind { Text, Number, Flag };

// A setting the game reads, what it must hold and, for a number, its range.
struct Rule {
  std::string_view path;
  Kind kind;
  double min = -1e9;
  double max = 1e9;
  bool aboveMin = false;  // min itself is not allowed
};

// Every setting the game reads. A value of another type would be passed over by the reader,
// which then runs on its default without a word, so such a file is refused instead.
constexpr Rule kRules[] = {
    {"links.rate", Kind::Text},
    {"links.moreGames", Kind::Text},
    {"links.privacy", Kind::Text},
    {"links.social", Kind::Text},
    {"opener", Kind::Text},
    {"openerMode", Kind::Text},
    {"probe.url", Kind::Text},
    {"probe.connectTimeout", Kind::Number, 0, 3600, true},
    {"probe.timeout", Kind::Number, 0, 3600, true},
    {"ads.gameId", Kind::Text},
    {"ads.appId", Kind::Text},
    {"ads.testMode", Kind::Flag},
    {"ads.fill", Kind::Flag},
    {"ads.videoSeconds", Kind::Number, 0, 3600},
    {"ads.rewardType", Kind::Text},
    {"ads.rewardAmount", Kind::Number},
};

std::string kindText(const Rule& r) {
  switch (r.kind) {
    case Kind::Text:
      return "text";
    case Kind::Flag:
      return "true or false";
    case Kind::Number:
      break;
  }
  return fmt::format("a number {} {:g} and at most {:g}", r.aboveMin ? "above" : "from", r.min,
                     r.max);
}

bool fits(const Rule& r, const Json& v) {
  switch (r.kind) {
    case Kind::Text:
      return v.is_string();
    case Kind::Flag:
      return v.is_boolean();
    case Kind::Number:
      break;
  }
  if (!v.is_number()) return false;
  const double d = v.get<double>();
  return std::isfinite(d) && (r.aboveMin ? d > r.min : d >= r.min) && d <= r.max;
}

// Checks one file's own values against the rules; the first problem names the setting.
bool checkRules(const Json& root, const std::string& path, std::string& error) {
  for (const Rule& r : kRules) {
    const Json* node = &root;
    std::string_view rest = r.path;
    std::string walked;
    while (node) {
      const auto dot = rest.find('.');
      const std::string key(rest.substr(0, dot));
      walked += (walked.empty() ? "" : ".") + key;
      const auto it = node->find(key);
      if (it == node->end()) {
        node = nullptr;
        break;
      }
      node = &*it;
      if (dot == std::string_view::npos) break;
      rest.remove_prefix(dot + 1);
      if (!node->is_object()) {
        error = fmt::format("{}: {}: expected an object of settings, got {}", path, walked,
                            jsonForMessage(*node));
        return false;
      }
    }
    if (node && !fits(r, *node)) {
      error = fmt::format("{}: {}: expected {}, got {}", path, r.path, kindText(r),
                          jsonForMessage(*node));
      return false;
    }
  }
  return true;
}

// The dotted path of the first number that is not finite (one too large to hold reads as
// infinite), or nullopt.
std::optional<std::string> nonFinite(const Json& j, const std::string& at) {
  if (j.is_number_float() && !std::isfinite(j.get<double>())) return at;
  if (j.is_object()) {
    for (const auto& [key, value] : j.items())
      if (auto p = nonFinite(value, at.empty() ? key : at + "." + key)) return p;
  } else if (j.is_array()) {
    for (std::size_t i = 0; i < j.size(); ++i)
      if (auto p = nonFinite(j[i], at + "[" + std::to_string(i) + "]")) return p;
  }
  return std::nullopt;
}

std::optional<Json> readObject(const std::string& path, std::string& error) {
  JsonText text;
  if (!readJsonText(path, text, error)) return std::nullopt;
  if (!text.value.is_object()) {
    error = fmt::format("{}:1: top-level value must be an object, not {}", path,
                        text.value.type_name());
    return std::nullopt;
  }
  if (!text.duplicates.empty()) {
    const JsonDuplicate& d = text.duplicates.begin()->second.front();
    error = fmt::format("{}: {}{}: the key is written twice", path,
                        d.path.empty() ? "" : d.path + ".", d.key);
    return std::nullopt;
  }
  if (!checkRules(text.value, path, error)) return std::nullopt;
  if (const auto at = nonFinite(text.value, "")) {
    error = fmt::format("{}: {}: expected a finite number", path, *at);
    return std::nullopt;
  }
  return std::move(text.value);
}

}  // namespace

std::optional<Settings> Settings::load(const std::string& path, const std::string& overridePath,
                                       std::string& error) {
  try {
    auto root = readObject(path, error);
    if (!root) return std::nullopt;
    if (!overridePath.empty()) {
      // An override that is asked for and missing is a mistake, not an empty override.
      auto over = readObject(overridePath, error);
      if (!over) return std::nullopt;
      mergeInto(*root, *over);
    }
    return Settings(std::move(*root));
  } catch (const Json::exception& e) {
    error = fmt::format("{}: {}", overridePath.empty() ? path : overridePath, caughtAtGuard(e));
    return std::nullopt;
  }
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
