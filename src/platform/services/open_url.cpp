/*
 * Checks an address, starts the configured program with it in launch mode, then records it. Each
 * failing step in open() warns and returns early, so the recorder at its end sees only addresses
 * that got through. A program that starts but later fails still counts as opened, since its exit
 * status is dropped.
 */
#include "platform/services/open_url.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include <fmt/format.h>

#include "platform/services/settings.h"

extern char** environ;

namespace engine {

namespace {

// `prefix` must be lower case, since only `s` is folded, and only its ASCII letters.
bool startsWithIgnoringCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = s[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

/// Starts `program address` without a shell; the child is reaped by a waiter thread.
bool launch(const std::string& program, const std::string& address, std::string& error) {
  std::string prog = program;
  std::string arg = address;
  char* argv[] = {prog.data(), arg.data(), nullptr};
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, prog.c_str(), nullptr, nullptr, argv, environ);
  // posix_spawnp returns the error number itself, so errno is not consulted.
  if (rc != 0) {
    error = std::strerror(rc);
    return false;
  }
  // Waiting happens off the game thread so the frame loop never blocks on the browser.
  std::thread([pid] {
    int status = 0;
    // A signal can interrupt the wait; without the retry the ended child would stay a zombie.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace

bool isOpenableUrl(std::string_view address) {
  std::size_t hostStart = 0;
  if (startsWithIgnoringCase(address, "https://"))
    hostStart = 8;
  else if (startsWithIgnoringCase(address, "http://"))
    hostStart = 7;
  else
    return false;
  // Unsigned, so UTF-8 bytes from 0x80 up pass instead of comparing as negative.
  for (unsigned char c : address)
    if (c <= 0x20 || c == 0x7f) return false;
  const std::size_t hostEnd = address.find_first_of("/?#", hostStart);
  const std::string_view host = address.substr(hostStart, hostEnd - hostStart);
  return !host.empty() && host.front() != ':' && host.front() != '@';
}

OpenerConfig OpenerConfig::fromSettings(const Settings& settings) {
  OpenerConfig c;
  // Any value other than exactly "launch" means record only.
  c.launch = settings.getString("openerMode", "record") == "launch";
  c.program = settings.getString("opener");
  return c;
}

void UrlOpener::warn(const std::string& text) const {
  if (warner_) warner_(text);
}

bool UrlOpener::open(const std::string& address) {
  if (!isOpenableUrl(address)) {
    warn(fmt::format("open refused: \"{}\" is not an http or https address", address));
    return false;
  }
  // "open" is said only once the link is on its way: recorded, or handed to a started opener.
  if (config_.launch) {
    if (config_.program.empty()) {
      warn("open " + address + ": no opener is configured");
      return false;
    }
    std::string error;
    if (!launch(config_.program, address, error)) {
      warn(fmt::format("open {}: cannot start {}: {}", address, config_.program, error));
      return false;
    }
  }
  if (recorder_) recorder_("open", address);
  return true;
}

}  // namespace engine
