#pragma once
// Opening a web address in the system browser.

#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Settings;

/// True for an absolute http or https address with a host and no blanks or control characters.
bool isOpenableUrl(std::string_view address);

/// How links are opened.
struct OpenerConfig {
  /// Hand links to `program`; otherwise they are only recorded.
  bool launch = false;
  /// The program started with the address as its one argument.
  std::string program;
  /// From the settings "openerMode" ("launch" launches) and "opener".
  static OpenerConfig fromSettings(const Settings& settings);
};

/// Opens links. Its owner hands it the configuration and where to report: every address
/// opened is recorded ("open ADDRESS"), refusals and failures are warnings and not recorded.
class UrlOpener {
 public:
  using Recorder = std::function<void(const std::string& kind, const std::string& text)>;
  using Warner = std::function<void(const std::string& text)>;

  UrlOpener() = default;
  explicit UrlOpener(OpenerConfig config) : config_(std::move(config)) {}

  /// Opens an address: in launch mode handed to the program, started directly (never through
  /// a shell), then recorded once the program has started; otherwise only recorded. Other
  /// addresses are refused. False (and nothing recorded) when refused or the program could not
  /// be started.
  bool open(const std::string& address);
  /// Receives the addresses opened.
  void setRecorder(Recorder r) { recorder_ = std::move(r); }
  /// Receives refusals and failures.
  void setWarner(Warner w) { warner_ = std::move(w); }

 private:
  void warn(const std::string& text) const;

  OpenerConfig config_;
  Recorder recorder_;
  Warner warner_;
};

}  // namespace engine
