#pragma once
// Scripted answers to web requests: for an address, a body, an empty body, a refused
// connection or no answer, after a delay on a clock that its owner moves on once a frame.
// A request for an address with no answer here goes to the network.

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class WebAnswers {
 public:
  enum class Kind {
    Body,     // HTTP 200 with the body
    Empty,    // HTTP 200 with no body
    Refused,  // the connection is refused
    Silent,   // nothing arrives: the request ends at its total timeout
  };
  struct Answer {
    Kind kind = Kind::Body;
    std::string body;
    double after = 0;  // seconds on the clock from the start of the request
  };

  /// Answers the requests for `url` (the exact address) started from now on.
  void set(const std::string& url, Answer answer);
  /// Requests for `url` started from now on go to the network again.
  void clear(const std::string& url);
  /// The answer for `url`, or null.
  const Answer* find(const std::string& url) const;

  /// Sets the clock the delays count on, in seconds.
  void setClock(double seconds) { *clock_ = seconds; }
  /// The clock, shared with the requests waiting on it so that they may outlive the table.
  std::shared_ptr<const double> clock() const { return clock_; }

 private:
  std::unordered_map<std::string, Answer> answers_;
  std::shared_ptr<double> clock_ = std::make_shared<double>(0);
};

}  // namespace engine
