/*
 * Runs a GET on a worker thread, or plays a scripted answer without one, and hands both back
 * through one shared State. start() replaces the state, checks address and timeouts, then either
 * fills in the answer or launches run(). The getters go through finished(), which exposes results
 * once `done` is set; for a scripted answer that polling is also what sets it. release() is the
 * common way out for destruction, assignment, cancel and restart, and abandons a slow worker
 * rather than wait.
 */
#include "platform/services/web_request.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <utility>

#include <fmt/format.h>

#include "platform/services/open_url.h"
#include "platform/services/settings.h"
#include "platform/services/web_answers.h"

namespace engine {

// Shared by the request and its worker, so it outlives whichever lets go first. `url` and
// `timeouts` are set before the thread starts and need no lock.
struct WebRequest::State {
  std::string url;
  Timeouts timeouts;
  std::atomic<bool> done{false};
  std::atomic<bool> cancelled{false};
  std::atomic<std::size_t> bytes{0};
  bool truncated = false;  // worker only until `done`
  std::mutex wakeMutex;    // guards `multi` for wake-ups from the game thread
  CURLM* multi = nullptr;
  // Written by the worker before `done` is set; read by the game thread after.
  std::string error;
  std::string body;
  long status = 0;
  // A scripted answer: it is there once the clock reaches `due`; null for the network.
  std::shared_ptr<const double> clock;
  double due = 0;
  std::size_t answerBytes = 0;  // the whole answer's size, as a transfer would count it
};

namespace {

constexpr std::size_t kBodyCap = 1 << 20;

// Keeps the first kBodyCap bytes; at the cap, answering with fewer bytes than given makes
// libcurl end the transfer, so an endless body costs no more than the cap.
std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
  auto* s = static_cast<WebRequest::State*>(user);
  const std::size_t n = size * count;
  // Counts the whole chunk, even the part cut off below, so bytes() can exceed the size of text().
  s->bytes.fetch_add(n, std::memory_order_relaxed);
  // With 1,048,000 bytes held and 16,384 arriving, room is 576: those are kept and 0 is returned.
  // A body of exactly 1,048,576 bytes still fits and is not marked truncated.
  const std::size_t room = kBodyCap - s->body.size();
  s->body.append(data, std::min(n, room));
  if (n <= room) return n;
  s->truncated = true;
  return 0;
}

// Only for timeouts that passed Timeouts::problem(), so the product fits a long.
long millis(double seconds) {
  // Adding 0.5 rounds to the nearest millisecond: 2.5 s gives 2500, and the longest timeout, 3600
  // s, gives 3,600,000.
  return static_cast<long>(seconds * 1000.0 + 0.5);
}

// The worker's body. It drives a multi handle instead of a blocking easy transfer, because a multi
// handle can be woken from another thread when the request is cancelled.
void run(const std::shared_ptr<WebRequest::State>& s) {
  CURL* easy = curl_easy_init();
  CURLM* multi = curl_multi_init();
  if (!easy || !multi) {
    s->error = "cannot set up the request";
  } else {
    curl_easy_setopt(easy, CURLOPT_URL, s->url.c_str());
    // Keeps libcurl from using signals for timeouts, which is unsuitable off the main thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects get the same limit as the first address, so a server cannot lead the request to
    // another scheme such as file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, millis(s->timeouts.connect));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, millis(s->timeouts.total));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, s.get());
    curl_multi_add_handle(multi, easy);
    {
      // Published before the loop first tests `cancelled`. A release() that came earlier found
      // null here but had already set the flag, so the loop sees it.
      std::lock_guard<std::mutex> lock(s->wakeMutex);
      s->multi = multi;
    }
    int running = 1;
    CURLcode result = CURLE_OK;
    bool finished = false;
    while (!finished && !s->cancelled.load()) {
      if (curl_multi_perform(multi, &running) != CURLM_OK) {
        s->error = "the transfer failed";
        break;
      }
      int left = 0;
      while (CURLMsg* m = curl_multi_info_read(multi, &left)) {
        if (m->msg == CURLMSG_DONE) {
          result = m->data.result;
          finished = true;
        }
      }
      // Sleeps until there is socket activity, a wake-up from release() or 100 ms have passed.
      if (!finished && running) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
      if (!running && !finished) finished = true;  // ended without a message: treat as done
    }
    {
      // Withdrawn before the cleanup below, under the lock release() holds while waking, so no
      // wake-up can reach a freed handle.
      std::lock_guard<std::mutex> lock(s->wakeMutex);
      s->multi = nullptr;
    }
    if (s->cancelled.load()) {
      s->error = "cancelled";
    } else if (finished && s->error.empty()) {
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &s->status);
      // onData's refusal at the cap surfaces as a write error; `truncated` tells that deliberate
      // stop apart, and the status check still follows.
      if (result == CURLE_WRITE_ERROR && s->truncated) result = CURLE_OK;  // stopped at the cap
      if (result != CURLE_OK)
        s->error = curl_easy_strerror(result);
      else if (s->status >= 400)
        s->error = fmt::format("HTTP {}", s->status);
    }
    curl_multi_remove_handle(multi, easy);
  }
  if (multi) curl_multi_cleanup(multi);
  if (easy) curl_easy_cleanup(easy);
  // Must stay the last write: the release store publishes the plain fields to the game thread,
  // which reads them after an acquire load.
  s->done.store(true, std::memory_order_release);
}

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Gives error() and text() something lasting to refer to while no result exists.
const std::string kEmpty;

}  // namespace

WebRequest::~WebRequest() {
  release();
}

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
  if (this != &other) {
    // Must come before the moves: assigning to a std::thread that is still joinable terminates the
    // program.
    release();
    state_ = std::move(other.state_);
    worker_ = std::move(other.worker_);
  }
  return *this;
}

void WebRequest::release() {
  if (!state_) return;
  // Set before the lock is taken, so a worker that is woken, or that publishes its handle later,
  // finds the flag already up.
  state_->cancelled.store(true);
  {
    std::lock_guard<std::mutex> lock(state_->wakeMutex);
    if (state_->multi) curl_multi_wakeup(state_->multi);
  }
  // A finished worker is joined; one still inside libcurl (a slow name lookup, say) is let go:
  // it owns its share of the state and ends by itself.
  if (worker_.joinable()) {
    if (state_->done.load(std::memory_order_acquire))
      worker_.join();
    else
      worker_.detach();
  }
  state_.reset();
}

// A finished request keeps its result. Otherwise a fresh state takes over, since the detached
// worker may go on writing to the old one.
void WebRequest::cancel() {
  if (!state_ || state_->done.load(std::memory_order_acquire)) return;
  const std::string url = state_->url;
  release();
  state_ = std::make_shared<State>();
  state_->url = url;
  state_->error = "cancelled";
  state_->done.store(true, std::memory_order_release);
}

WebRequest::Timeouts WebRequest::Timeouts::probe(const Settings& settings) {
  Timeouts t;
  t.connectName = "probe.connectTimeout";
  t.totalName = "probe.timeout";
  // A setting that is there but no number must not pass as the default.
  auto read = [&](std::string_view name, double fallback) {
    if (!settings.has(name)) return fallback;
    // NaN stands for "present but not a number"; start() then refuses the request through
    // problem().
    return settings.getNumber(name, std::numeric_limits<double>::quiet_NaN());
  };
  t.connect = read(t.connectName, t.connect);
  t.total = read(t.totalName, t.total);
  return t;
}

std::string WebRequest::Timeouts::problem() const {
  for (auto [name, seconds] : {std::pair{connectName, connect}, std::pair{totalName, total}}) {
    if (std::isfinite(seconds) && seconds > 0 && seconds <= kMaxSeconds) continue;
    return fmt::format("{} is {}: a timeout must be a number of seconds above 0 and at most {:g}",
                       name, std::isnan(seconds) ? "not a number" : fmt::format("{:g}", seconds),
                       kMaxSeconds);
  }
  return "";
}

// Needs a fresh state and an address the table holds. The result is copied in now but stays hidden
// until `due`, so later changes to the table don't affect it.
void WebRequest::answerFrom(const WebAnswers& answers, const std::string& url) {
  const WebAnswers::Answer& a = *answers.find(url);
  State& s = *state_;
  s.clock = answers.clock();
  const double limit =
      s.timeouts.total > 0 ? s.timeouts.total : std::numeric_limits<double>::infinity();
  if (a.kind == WebAnswers::Kind::Silent || a.after > limit) {
    // With a total of 10 s, an answer set for 12 s becomes a timeout at 10 s, while one set for
    // exactly 10 s still arrives.
    s.due = *s.clock + limit;
    s.error = curl_easy_strerror(CURLE_OPERATION_TIMEDOUT);
    return;
  }
  s.due = *s.clock + std::max(0.0, a.after);
  switch (a.kind) {
    case WebAnswers::Kind::Body:
      s.body = a.body.substr(0, kBodyCap);
      s.answerBytes = a.body.size();
      s.truncated = a.body.size() > kBodyCap;
      s.status = 200;
      break;
    case WebAnswers::Kind::Empty:
      s.status = 200;
      break;
    case WebAnswers::Kind::Refused:
    case WebAnswers::Kind::Silent:
      s.error = curl_easy_strerror(CURLE_COULDNT_CONNECT);
      break;
  }
}

bool WebRequest::start(const std::string& url, Timeouts timeouts, const WebAnswers* answers) {
  release();
  state_ = std::make_shared<State>();
  state_->url = url;
  state_->timeouts = timeouts;
  if (!isOpenableUrl(url)) {
    state_->error = "not an http or https address";
    state_->done.store(true, std::memory_order_release);
    return false;
  }
  if (std::string problem = timeouts.problem(); !problem.empty()) {
    state_->error = std::move(problem);
    state_->done.store(true, std::memory_order_release);
    return false;
  }
  if (answers && answers->find(url)) {
    answerFrom(*answers, url);
    return true;
  }
  initCurlOnce();
  try {
    // The thread gets its own copy of the shared pointer, which keeps the state alive after a
    // detach.
    worker_ = std::thread(run, state_);
  } catch (const std::system_error& e) {
    state_->error = std::string("cannot start the request: ") + e.what();
    state_->done.store(true, std::memory_order_release);
    return false;
  }
  return true;
}

// Null until the request is done. The tolerance grows with the clock: at 10 s an answer may count
// as due about 0.000011 s early.
const WebRequest::State* WebRequest::finished() const {
  if (!state_) return nullptr;
  State& s = *state_;
  // A scripted answer arrives once its clock has reached it (within float rounding of frames).
  if (s.clock && !s.done.load(std::memory_order_relaxed) &&
      s.due - *s.clock <= 1e-6 * (1 + *s.clock)) {
    s.bytes.store(s.answerBytes, std::memory_order_relaxed);
    s.done.store(true, std::memory_order_release);
  }
  return s.done.load(std::memory_order_acquire) ? &s : nullptr;
}

bool WebRequest::isDone() const {
  return finished() != nullptr;
}

std::size_t WebRequest::bytes() const {
  // Polls first so that an answer now due shows its size; network counts are updated live by the
  // worker.
  if (state_ && state_->clock) finished();
  return state_ ? state_->bytes.load(std::memory_order_relaxed) : 0;
}

const std::string& WebRequest::error() const {
  const State* s = finished();
  return s ? s->error : kEmpty;
}

long WebRequest::status() const {
  const State* s = finished();
  return s ? s->status : 0;
}

const std::string& WebRequest::text() const {
  const State* s = finished();
  return s ? s->body : kEmpty;
}

bool WebRequest::truncated() const {
  const State* s = finished();
  return s && s->truncated;
}

}  // namespace engine
