#pragma once
// One web request, run by libcurl on a worker thread and polled from the game thread; or, for
// an address that scripted answers hold, answered from there on their clock.

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace engine {

class Settings;
class WebAnswers;

class WebRequest {
 public:
  /// Seconds allowed to connect and for the whole request.
  struct Timeouts {
    /// The longest timeout a request takes, in seconds; a timeout must lie above 0 and at most
    /// this (0 would mean none at all to libcurl).
    static constexpr double kMaxSeconds = 3600;
    double connect = 5;
    double total = 10;
    /// What the two are called in messages: the settings they came from, if any.
    std::string_view connectName = "connect timeout";
    std::string_view totalName = "total timeout";
    /// The connectivity probe's: the settings "probe.connectTimeout" and "probe.timeout".
    static Timeouts probe(const Settings& settings);
    /// Why these cannot be used, naming the timeout; "" when both can.
    [[nodiscard]] std::string problem() const;
  };

  WebRequest() = default;
  /// Cancels a request still running; never waits for the network.
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;
  WebRequest(WebRequest&& other) noexcept = default;
  /// Cancels this request, if running, and takes over the other.
  WebRequest& operator=(WebRequest&& other) noexcept;

  /// Starts a GET of an http or https address; cancels a request still running. False when
  /// the request is refused at once (then it is done, with an error): another scheme, or a
  /// timeout that is not a number of seconds above 0 and at most Timeouts::kMaxSeconds. An
  /// address that `answers` holds is answered from there instead of the network.
  bool start(const std::string& url, Timeouts timeouts, const WebAnswers* answers = nullptr);
  /// Cancels a running request; it is done at once, with the error "cancelled".
  void cancel();

  /// True once started.
  bool started() const { return state_ != nullptr; }
  /// True once the request has ended, in success or failure.
  bool isDone() const;
  /// Body bytes received so far; the transfer stops soon after the first 1 MiB.
  std::size_t bytes() const;
  /// Why the request failed ("" while running or after success).
  const std::string& error() const;
  /// The HTTP status (0 when no response arrived).
  long status() const;
  /// The body received, once done (at most the first 1 MiB).
  const std::string& text() const;
  /// True once done when the body was longer than 1 MiB: the transfer was stopped there, and
  /// the request still counts as answered.
  bool truncated() const;

  struct State;

 private:
  void release();
  void answerFrom(const WebAnswers& answers, const std::string& url);
  const State* finished() const;

  std::shared_ptr<State> state_;
  std::thread worker_;
};

}  // namespace engine
