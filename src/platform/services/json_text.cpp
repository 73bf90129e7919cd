#include "platform/services/json_text.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

namespace engine {

using Json = nlohmann::json;

namespace {

long lineAt(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  return 1 + std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n');
}

// Calls `at(i)` for each position outside strings until it returns true; that position, or npos.
template <class F>
std::size_t findOutsideStrings(std::string_view text, F at) {
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (at(i)) {
      return i;
    }
  }
  return std::string_view::npos;
}

// Finds the first place nesting goes past the limit; npos when it never does.
std::size_t tooDeepAt(std::string_view text) {
  int depth = 0;
  return findOutsideStrings(text, [&](std::size_t i) {
    const char c = text[i];
    if (c == '{' || c == '[') return ++depth > kMaxJsonNesting;
    if (c == '}' || c == ']') --depth;
    return false;
  });
}

// The library's message without its "[json.exception.x.n] " tag and position prefix.
std::string describe(const Json::exception& e) {
  std::string_view message = e.what();
  if (auto tag = message.find("] "); tag != std::string_view::npos) message.remove_prefix(tag + 2);
  if (message.starts_with("parse error")) {
    if (auto colon = message.find(": "); colon != std::string_view::npos)
      message.remove_prefix(colon + 2);
  }
  return std::string(message);
}

// Follows the parse, one frame per open array or object, to name where repeated keys sit.
// Frames are reused from one object to the next, so a large file costs no allocation per key.
struct KeyTracker {
  struct Frame {
    bool array = false;
    std::size_t count = 0;          // elements begun (arrays)
    std::vector<std::string> keys;  // the members read so far (objects)
  };
  std::vector<Frame> frames;
  std::size_t depth = 0;  // frames in use
  JsonText* out = nullptr;

  // Where the innermost open object sits, as its parents name it.
  std::string path() const {
    std::string p;
    for (std::size_t i = 0; i + 1 < depth; ++i) {
      const Frame& f = frames[i];
      if (f.array)
        p += fmt::format("[{}]", f.count - 1);
      else
        p += (p.empty() ? "" : ".") + f.keys.back();
    }
    return p;
  }
  void element() {
    if (depth > 0 && frames[depth - 1].array) ++frames[depth - 1].count;
  }
  void open(bool array) {
    element();
    if (depth == frames.size()) frames.emplace_back();
    Frame& f = frames[depth++];
    f.array = array;
    f.count = 0;
    f.keys.clear();
  }
  // An object that kept fewer members than it read repeats some: each repeat in reading order.
  void closeObject(Json& parsed) {
    const Frame& f = frames[depth - 1];
    const auto* object = parsed.get_ptr<Json::object_t*>();
    if (object != nullptr && object->size() != f.keys.size()) {
      std::set<std::string_view> seen;
      std::vector<JsonDuplicate> repeated;
      const std::string where = path();
      for (const std::string& k : f.keys)
        if (!seen.insert(k).second) repeated.push_back({k, where});
      out->duplicates[object] = std::move(repeated);
    }
    --depth;
  }
  bool operator()(int, Json::parse_event_t event, Json& parsed) {
    switch (event) {
      case Json::parse_event_t::object_start:
      case Json::parse_event_t::array_start:
        open(event == Json::parse_event_t::array_start);
        break;
      case Json::parse_event_t::key:
        frames[depth - 1].keys.push_back(parsed.get<std::string>());
        break;
      case Json::parse_event_t::object_end:
        closeObject(parsed);
        break;
      case Json::parse_event_t::array_end:
        --depth;
        break;
      case Json::parse_event_t::value:
        element();
        break;
    }
    return true;
  }
};

// Stand-ins for numbers beyond a double, as texts no file holds.
constexpr std::string_view kHuge = "\"\\u0001number too large\"";
constexpr std::string_view kHugeNegative = "\"\\u0001negative number too large\"";

// Writes a marker in place of the number the library refused (its message quotes it); false
// when it cannot be found outside a string.
bool markHugeNumber(const Json::exception& e, std::string_view source, std::string& patched) {
  const std::string what = e.what();
  const auto open = what.find('\'');
  const auto close = what.rfind('\'');
  if (open == std::string::npos || close <= open + 1) return false;
  const std::string token = what.substr(open + 1, close - open - 1);
  const auto numeric = [](char ch) {
    return std::isdigit(static_cast<unsigned char>(ch)) || ch == '.' || ch == 'e' || ch == 'E' ||
           ch == '+' || ch == '-';
  };
  // The token on its own, not the tail or head of a longer number.
  const std::size_t i = findOutsideStrings(source, [&](std::size_t at) {
    return source.compare(at, token.size(), token) == 0 && (at == 0 || !numeric(source[at - 1])) &&
           (at + token.size() >= source.size() || !numeric(source[at + token.size()]));
  });
  if (i == std::string_view::npos) return false;
  std::string next(source.substr(0, i));
  next += token.front() == '-' ? kHugeNegative : kHuge;
  next += source.substr(i + token.size());
  patched = std::move(next);
  return true;
}

void unmarkHugeNumbers(Json& j) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "\u0001number too large")
      j = HUGE_VAL;
    else if (s == "\u0001negative number too large")
      j = -HUGE_VAL;
    return;
  }
  if (!j.is_structured()) return;
  // Nesting is bounded before parsing, so this recursion is too.
  for (auto& v : j) unmarkHugeNumbers(v);
}

}  // namespace

const std::vector<JsonDuplicate>* JsonText::duplicatesOf(const nlohmann::json& j) const {
  if (!j.is_object() || duplicates.empty()) return nullptr;
  const auto it = duplicates.find(j.get_ptr<const Json::object_t*>());
  return it == duplicates.end() ? nullptr : &it->second;
}

bool parseJsonText(std::string_view text, const std::string& name, JsonText& out,
                   std::string& error) {
  out.duplicates.clear();
  out.value = nullptr;
  if (const std::size_t at = tooDeepAt(text); at != std::string_view::npos) {
    error = fmt::format("{}:{}: nested deeper than {} arrays and objects", name, lineAt(text, at),
                        kMaxJsonNesting);
    return false;
  }
  std::string patched;  // the text with its numbers too large to hold written as markers
  std::string_view source = text;
  // Each marker costs a parse of the whole text; a file with more such numbers is refused.
  constexpr int kMaxMarks = 16;
  for (int marks = 0;; ++marks) {
    KeyTracker tracker;
    tracker.out = &out;
    out.duplicates.clear();
    try {
      out.value = Json::parse(source, std::ref(tracker));
      break;
    } catch (const Json::out_of_range& e) {
      // The library refuses such a number outright; a marker in its place reads as infinite.
      if (e.id != 406 || marks == kMaxMarks || !markHugeNumber(e, source, patched)) {
        error = fmt::format("{}: {}", name, describe(e));
        out.duplicates.clear();
        return false;
      }
      source = patched;
    } catch (const Json::parse_error& e) {
      error = fmt::format("{}:{}: malformed JSON: {}", name,
                          lineAt(source, e.byte > 0 ? e.byte - 1 : 0), describe(e));
      out.duplicates.clear();
      return false;
    } catch (const Json::exception& e) {
      error = fmt::format("{}: {}", name, describe(e));
      out.duplicates.clear();
      return false;
    }
  }
  if (source.data() != text.data()) unmarkHugeNumbers(out.value);
  return true;
}

bool readJsonText(const std::string& file, JsonText& out, std::string& error) {
  struct stat st {};
  if (::stat(file.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
    error = fmt::format("{}: cannot open file: is a folder", file);
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = fmt::format("{}: cannot open file: {}", file, std::strerror(errno));
    return false;
  }
  std::ostringstream whole;
  whole << in.rdbuf();  // one block copy, also where the size is unknown (a pipe)
  const std::string text = std::move(whole).str();
  if (in.bad()) {
    error = fmt::format("{}: cannot read file", file);
    return false;
  }
  return parseJsonText(text, file, out, error);
}

namespace {
std::atomic<std::uint64_t> gGuardCatches{0};
}  // namespace

std::string caughtAtGuard(const std::exception& e) {
  gGuardCatches.fetch_add(1, std::memory_order_relaxed);
  return std::string("unexpected JSON error: ") + e.what();
}

std::uint64_t guardCatches() {
  return gGuardCatches.load(std::memory_order_relaxed);
}

std::string jsonForMessage(const nlohmann::json& j) {
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace engine
