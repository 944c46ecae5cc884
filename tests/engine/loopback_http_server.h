// A tiny HTTP server on 127.0.0.1 for the HTTP client's tests: a few fixed paths, one thread a connection.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine_test {

// Paths: "/ok" answers 200 with kOkBody, "/slow" answers 200 only after kSlowDelay (or when the server stops),
// "/to-file" redirects to a file:// address, a path given to Route answers 200 with its body, anything else answers
// 404.
class LoopbackHttpServer {
 public:
  static constexpr const char* kOkBody = "你好, teahouse";

  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  uint16_t port() const { return port_; }
  std::string Url(const std::string& path) const;
  // From now on, `path` (a request's query is left out to match it) answers 200 with `body`.
  void Route(const std::string& path, std::string body);
  // What each request asked for, query included, in the order they came.
  std::vector<std::string> targets() const;
  // Requests whose answer has been sent in full.
  int answered() const { return answered_.load(); }

  // A loopback port that nothing listens on.
  static uint16_t ClosedPort();

 private:
  void Accept();
  void Serve(int connection);

  int listener_ = -1;
  uint16_t port_ = 0;
  std::atomic<int> answered_{0};
  mutable std::mutex lock_;
  std::condition_variable stopped_;
  bool stopping_ = false;
  std::map<std::string, std::string> routes_;
  std::vector<std::string> targets_;
  std::vector<std::thread> connections_;
  std::thread acceptor_;
};

}  // namespace engine_test
