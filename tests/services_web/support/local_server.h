#pragma once
// A tiny HTTP server on 127.0.0.1 for the web-request tests: it answers every request with a
// fixed body, accepts connections and never answers, or sends a body that never ends.

#include <atomic>
#include <string>
#include <thread>

namespace webtest {

class LocalServer {
 public:
  enum class Mode {
    Answer,  // HTTP 200 with the body
    Silent,  // holds the connection open and sends nothing
    Flood,   // HTTP 200 announcing a huge body, sent as fast as the client takes it, unending
  };
  /// Listens on a free port of 127.0.0.1.
  LocalServer(Mode mode, std::string body = {});
  /// Stops listening and closes every connection.
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  /// The port it listens on.
  int port() const { return port_; }
  /// "http://127.0.0.1:PORT/path".
  std::string url(const std::string& path = "/") const;
  /// Requests accepted so far.
  int accepted() const { return accepted_.load(); }
  /// Bytes sent so far.
  long long sent() const { return sent_.load(); }

 private:
  void serve();
  void flood(int c);
  Mode mode_;
  std::string body_;
  int listenFd_ = -1;
  int wakeFd_[2] = {-1, -1};
  int port_ = 0;
  std::atomic<int> accepted_{0};
  std::atomic<long long> sent_{0};
  std::thread thread_;
};

/// A port of 127.0.0.1 that nothing listens on (bound, then closed).
int closedPort();

}  // namespace webtest
