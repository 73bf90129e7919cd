/*
 * Serves HTTP on the loopback address from one background thread. The constructor opens the socket
 * and a wake pipe before it starts the thread; serve then polls both and deals with one connection
 * at a time, so an answer or a flood ends before the next accept. The destructor writes to the
 * pipe, joins the thread and closes the descriptors after that. The counters are atomic because
 * tests read them while the thread runs.
 */
#include "services_web/support/local_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

namespace webtest {

namespace {

int listenOnFreePort(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("socket");
  int one = 1;
  ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port; getsockname below then tells which one it chose.
  addr.sin_port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0)
    throw std::runtime_error("bind");
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  port = ntohs(addr.sin_port);
  return fd;
}

}  // namespace

LocalServer::LocalServer(Mode mode, std::string body) : mode_(mode), body_(std::move(body)) {
  listenFd_ = listenOnFreePort(port_);
  if (::pipe(wakeFd_) != 0) throw std::runtime_error("pipe");
  // Started last, since serve uses the sockets and the pipe at once.
  thread_ = std::thread([this] { serve(); });
}

LocalServer::~LocalServer() {
  const char x = 'x';
  // The byte is not read by anyone, so the pipe stays readable: flood returns on it, and the next
  // poll in serve sees it too.
  [[maybe_unused]] const auto n = ::write(wakeFd_[1], &x, 1);
  thread_.join();
  ::close(listenFd_);
  ::close(wakeFd_[0]);
  ::close(wakeFd_[1]);
}

std::string LocalServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalServer::serve() {
  std::vector<int> open;
  for (;;) {
    pollfd fds[2] = {{wakeFd_[0], POLLIN, 0}, {listenFd_, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) continue;
    // Checked before the listener, so stopping wins over a waiting connection.
    if (fds[0].revents) break;
    if (!(fds[1].revents & POLLIN)) continue;
    const int c = ::accept(listenFd_, nullptr, nullptr);
    if (c < 0) continue;
    ++accepted_;
    if (mode_ == Mode::Silent) {
      open.push_back(c);  // held open, never answered, until the server stops
      continue;
    }
    // Read the request head, then answer and close.
    std::string head;
    char buf[1024];
    // The blank line that ends the head may arrive split over two reads, so the search covers
    // everything gathered so far.
    while (head.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = ::read(c, buf, sizeof buf);
      if (n <= 0) break;
      head.append(buf, static_cast<std::size_t>(n));
    }
    if (mode_ == Mode::Flood) {
      flood(c);
      ::close(c);
      continue;
    }
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                              std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" +
                              body_;
    std::size_t sent = 0;
    // send may take just part of the reply. MSG_NOSIGNAL turns a client's hang-up into an error
    // result instead of a SIGPIPE that would end the test program.
    while (sent < reply.size()) {
      const ssize_t n = ::send(c, reply.data() + sent, reply.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) break;
      sent += static_cast<std::size_t>(n);
      // Counts the reply's head as well as its body, whereas flood counts body chunks alone.
      sent_ += n;
    }
    ::close(c);
  }
  for (int c : open) ::close(c);
}

void LocalServer::flood(int c) {
  const std::string head =
      "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 1000000000000\r\n\r\n";
  if (::send(c, head.data(), head.size(), MSG_NOSIGNAL) <= 0) return;
  const std::string chunk(64 * 1024, 'x');
  // Until the client hangs up or the server is told to stop.
  for (;;) {
    // Waiting for room to write, instead of blocking in send, lets a stop request be noticed while
    // the client reads nothing.
    pollfd fds[2] = {{wakeFd_[0], POLLIN, 0}, {c, POLLOUT, 0}};
    if (::poll(fds, 2, 100) < 0) continue;
    if (fds[0].revents) return;
    if (fds[1].revents & (POLLERR | POLLHUP)) return;
    if (!(fds[1].revents & POLLOUT)) continue;
    const ssize_t n = ::send(c, chunk.data(), chunk.size(), MSG_NOSIGNAL);
    if (n <= 0) return;
    sent_ += n;
  }
}

int closedPort() {
  int port = 0;
  // Binding first proves the port was free; once closed, connections to it should be refused.
  const int fd = listenOnFreePort(port);
  ::close(fd);
  return port;
}

}  // namespace webtest
