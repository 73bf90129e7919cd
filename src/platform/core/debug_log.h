#pragma once
// The debug log: lines for the runner's timeline and a buffer that tests read.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class DebugLog {
 public:
  using Listener = std::function<void(const LogLine&)>;

  /// Writes a line at info level.
  void info(std::string text) { write(LogLevel::Info, std::move(text)); }
  /// Writes a line at warning level.
  void warning(std::string text) { write(LogLevel::Warning, std::move(text)); }
  /// Writes a line at error level.
  void error(std::string text) { write(LogLevel::Error, std::move(text)); }
  /// Writes a line at the given level.
  void write(LogLevel level, std::string text);

  /// Every line written so far (bounded: the oldest are dropped past the cap).
  const std::vector<LogLine>& lines() const { return lines_; }
  /// Total lines ever written, including dropped ones.
  std::size_t written() const { return written_; }
  /// True when some buffered line contains `needle`.
  [[nodiscard]] bool contains(std::string_view needle) const;
  /// Forgets the buffered lines.
  void clear() { lines_.clear(); }
  /// Receives every line as it is written.
  void setListener(Listener l) { listener_ = std::move(l); }

 private:
  static constexpr std::size_t kCap = 100000;
  std::vector<LogLine> lines_;
  std::size_t written_ = 0;
  Listener listener_;
};

}  // namespace engine
