// Asynchronous HTTP GET: requests run on a worker thread, and every answer, failures included, is delivered on the
// main thread through MainQueue.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpResponse {
  // True when an answer came and its status is 2xx.
  bool succeeded = false;
  // The HTTP status, 0 when no answer came (refused, timed out, not an http or https address).
  long status = 0;
  std::string body;
  // Why the request did not succeed; empty when it did.
  std::string error;
};

class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  struct Options {
    // The whole request, connecting included, ends with a time-out error after this long.
    std::chrono::milliseconds timeout{15000};
    std::chrono::milliseconds connectTimeout{10000};
    // A longer body ends the request with an error.
    std::size_t maxBodyBytes = 16 * 1024 * 1024;
  };

  // The process's client, with the default options.
  static HttpClient& instance();

  explicit HttpClient(Options options);
  HttpClient();
  // Ends requests still under way; their callbacks get a "cancelled" error on the main thread.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Any thread: fetches an http:// or https:// address (redirects stay on those two). The callback runs exactly once,
  // on the main thread, at a MainQueue::RunPending() after the request ended.
  void Get(std::string url, Callback callback);

 private:
  class Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace engine
