/*
 * A small HTTP server on the loopback address for tests. One thread accepts connections and starts
 * a further thread for each, which reads one request, sends one answer and closes. The routes, the
 * recorded targets and the stop flag are shared between these threads and the test under one lock.
 * The destructor sets the flag, wakes the waiting threads and joins them all.
 */
#include "loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string_view>

namespace engine_test {
namespace {

// Much longer than the tests' time limits, so that a client gives up first. The destructor cuts it
// short.
constexpr auto kSlowDelay = std::chrono::seconds(10);

sockaddr_in Loopback(uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// Binds to port 0, which lets the system choose a free port, so servers running side by side do
// not collide. The chosen port is handed back through the parameter.
int BoundSocket(uint16_t& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address = Loopback(0);
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    return -1;
  }
  // The port is known only after bind, so the address is read back from the socket.
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

// Content-Length is counted from the body and the connection is announced as closing, so a client
// knows where the answer ends. Each extra header must bring its own line end, as the blank line
// follows directly.
std::string Answer(const std::string& status, const std::string& extraHeaders, std::string_view body) {
  std::string answer = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                       "\r\nConnection: close\r\n" + extraHeaders + "\r\n";
  answer.append(body);
  return answer;
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer() {
  listener_ = BoundSocket(port_);
  if (listener_ >= 0) {
    ::listen(listener_, 16);
    acceptor_ = std::thread([this] { Accept(); });
  }
}

LoopbackHttpServer::~LoopbackHttpServer() {
  {
    // The flag changes under the lock so that a /slow thread cannot miss it between testing it and
    // starting to wait.
    const std::lock_guard guard(lock_);
    stopping_ = true;
  }
  stopped_.notify_all();
  if (listener_ >= 0) {
    ::shutdown(listener_, SHUT_RDWR);
    // On Linux the shutdown makes the blocked accept4 return with an error, which ends Accept. It
    // is joined before the loop below because it is what adds to connections_.
    acceptor_.join();
    ::close(listener_);
  }
  for (auto& connection : connections_) {
    connection.join();
  }
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Takes a free port and releases it at once, so a connection to it is refused unless something
// else binds it in the meantime.
uint16_t LoopbackHttpServer::ClosedPort() {
  uint16_t port = 0;
  const int fd = BoundSocket(port);
  ::close(fd);
  return port;
}

// A route set here comes before the built-in paths, and setting it again replaces the body.
void LoopbackHttpServer::Route(const std::string& path, std::string body) {
  const std::lock_guard guard(lock_);
  routes_[path] = std::move(body);
}

// Returns a copy made under the lock, as connection threads may still be adding targets.
std::vector<std::string> LoopbackHttpServer::targets() const {
  const std::lock_guard guard(lock_);
  return targets_;
}

void LoopbackHttpServer::Accept() {
  for (;;) {
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) {
      return;
    }
    const std::lock_guard guard(lock_);
    // Tested under the lock that guards the flag, so no connection thread is started once stopping
    // has begun.
    if (stopping_) {
      ::close(connection);
      return;
    }
    connections_.emplace_back([this, connection] { Serve(connection); });
  }
}

void LoopbackHttpServer::Serve(int connection) {
  std::string request;
  char buffer[1024];
  // A request may arrive in several pieces, so reading goes on until the blank line that ends the
  // headers. A body is not waited for.
  while (request.find("\r\n\r\n") == std::string::npos) {
    const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
    if (got <= 0) {
      ::close(connection);
      return;
    }
    request.append(buffer, static_cast<size_t>(got));
  }
  // For GET /ok?a=1 HTTP/1.1 the target is /ok?a=1, the text between the first two spaces, and the
  // path is /ok. Without a question mark the two are equal.
  const auto pathStart = request.find(' ') + 1;
  const std::string target = request.substr(pathStart, request.find(' ', pathStart) - pathStart);
  const std::string path = target.substr(0, target.find('?'));
  std::optional<std::string> routed;
  {
    const std::lock_guard guard(lock_);
    targets_.push_back(target);
    if (const auto route = routes_.find(path); route != routes_.end()) {
      // The body is copied so that the lock is not held while sending.
      routed = route->second;
    }
  }
  std::string answer;
  if (routed) {
    answer = Answer("200 OK", "", *routed);
  } else if (path == "/ok") {
    answer = Answer("200 OK", "", kOkBody);
  } else if (path == "/slow") {
    std::unique_lock guard(lock_);
    // The wait gives up the lock, so other connections are served meanwhile. It ends after the
    // delay or as soon as stopping_ is set.
    stopped_.wait_for(guard, kSlowDelay, [this] { return stopping_; });
    answer = Answer("200 OK", "", "late");
  } else if (path == "/to-file") {
    answer = Answer("302 Found", "Location: file:///etc/hostname\r\n", "");
  } else {
    answer = Answer("404 Not Found", "", "not here");
  }
  std::string_view rest = answer;
  while (!rest.empty()) {
    // send may take only part of the data, so the rest is tried again. MSG_NOSIGNAL turns a client
    // that has gone into an error return instead of a SIGPIPE that would end the process.
    const ssize_t sent = ::send(connection, rest.data(), rest.size(), MSG_NOSIGNAL);
    if (sent <= 0) {
      break;
    }
    rest.remove_prefix(static_cast<size_t>(sent));
  }
  ::close(connection);
  // Counts an answer only when all of it was handed to the system, so a client that left early
  // does not count.
  if (rest.empty()) {
    ++answered_;
  }
}

}  // namespace engine_test
