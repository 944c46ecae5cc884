/*
 * Runs all GET requests on one worker thread through a curl multi handle. Get passes to Submit,
 * which queues a Transfer under the lock, starts the thread for the first request and wakes it for
 * later ones; Run takes the queue, Begin sets up each transfer, curl drives them, and Finish turns
 * each result into an HttpResponse. Outcomes go through Deliver to MainQueue, so callbacks do not
 * run on the worker. On destruction the thread cancels the active transfers, and once it is joined
 * the destructor cancels those still queued.
 */
#include "engine/system/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/system/log.h"
#include "engine/system/main_queue.h"

namespace engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMaxRedirects = 5;
// How long the worker sleeps at most when nothing happens; new requests and shutdown wake it at once.
constexpr int kIdleWaitMilliseconds = 1000;

bool IsWebAddress(std::string_view url) {
  const auto starts = [url](std::string_view scheme) {
    return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
             return a == std::tolower(static_cast<unsigned char>(b));
           });
  };
  return starts("http://") || starts("https://");
}

// The address without its query, which is the caller's business, for the log.
std::string_view WithoutQuery(std::string_view url) {
  return url.substr(0, url.find('?'));
}

void Deliver(HttpClient::Callback callback, HttpResponse response) {
  if (!callback) {
    return;
  }
  MainQueue::instance().Post([callback = std::move(callback), response = std::move(response)] { callback(response); });
}

HttpResponse Failure(std::string error) {
  HttpResponse response;
  response.error = std::move(error);
  return response;
}

}  // namespace

class HttpClient::Worker {
 public:
  explicit Worker(Options options) : options_(options) {
    static std::once_flag once;
    // curl needs its global set-up once, before any handle is made, however many clients there
    // are.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Built now, so that it outlives a process-wide client that still delivers "cancelled" answers at exit.
    MainQueue::instance();
    multi_ = curl_multi_init();
  }

  ~Worker() {
    {
      const std::lock_guard guard(lock_);
      stopping_ = true;
    }
    if (thread_.joinable()) {
      curl_multi_wakeup(multi_);
      thread_.join();
    }
    // Run checks stopping_ before taking the queue, so requests may still be waiting here; each
    // gets its answer.
    for (auto& transfer : queued_) {
      Deliver(std::move(transfer->callback), Failure("cancelled"));
    }
    curl_multi_cleanup(multi_);
  }

  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void Submit(std::string url, Callback callback) {
    if (!IsWebAddress(url)) {
      Deliver(std::move(callback), Failure("only http and https addresses are fetched"));
      return;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->url = std::move(url);
    transfer->callback = std::move(callback);
    transfer->maxBodyBytes = options_.maxBodyBytes;
    {
      const std::lock_guard guard(lock_);
      if (stopping_) {
        Deliver(std::move(transfer->callback), Failure("cancelled"));
        return;
      }
      queued_.push_back(std::move(transfer));
      if (!thread_.joinable()) {
        thread_ = std::thread([this] { Run(); });
        return;
      }
    }
    // A wake-up sent while the worker is not polling makes its next poll return at once, so it is
    // not lost.
    curl_multi_wakeup(multi_);
  }

 private:
  struct Transfer {
    std::string url;
    Callback callback;
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};
    CURL* easy = nullptr;
  };

  static size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 10 and 8
    // bytes held, a piece of 3 is refused; returning fewer bytes than given makes curl end the
    // transfer.
    if (bytes > transfer->maxBodyBytes - transfer->body.size()) {
      transfer->tooLarge = true;
      return 0;
    }
    transfer->body.append(data, bytes);
    return bytes;
  }

  void Run() {
    for (;;) {
      std::vector<std::unique_ptr<Transfer>> incoming;
      {
        const std::lock_guard guard(lock_);
        if (stopping_) {
          break;
        }
        incoming.swap(queued_);
      }
      for (auto& transfer : incoming) {
        Begin(std::move(transfer));
      }
      int running = 0;
      curl_multi_perform(multi_, &running);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
        if (message->msg == CURLMSG_DONE) {
          // Handle and result are passed by value, since the message is no longer valid once
          // Finish removes the handle.
          Finish(message->easy_handle, message->data.result);
        }
      }
      curl_multi_poll(multi_, nullptr, 0, kIdleWaitMilliseconds, nullptr);
    }
    for (auto& [easy, transfer] : active_) {
      // Transfers stay in the map until their handles are gone, because curl holds pointers into
      // them.
      curl_multi_remove_handle(multi_, easy);
      curl_easy_cleanup(easy);
      Deliver(std::move(transfer->callback), Failure("cancelled"));
    }
    active_.clear();
  }

  void Begin(std::unique_ptr<Transfer> transfer) {
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
      Deliver(std::move(transfer->callback), Failure("cannot start a request"));
      return;
    }
    transfer->easy = easy;
    curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // curl must not use signals for time-outs outside the main thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::OnData);
    // curl keeps this raw pointer and the one to the error buffer; moving the unique_ptr into
    // active_ leaves the Transfer at the same address.
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
      curl_easy_cleanup(easy);
      Deliver(std::move(transfer->callback), Failure("cannot start a request"));
      return;
    }
    active_.emplace(easy, std::move(transfer));
  }

  void Finish(CURL* easy, CURLcode result) {
    const auto found = active_.find(easy);
    if (found == active_.end()) {
      return;
    }
    // Kept until the end of the method: curl needs the error buffer until the handle is cleaned
    // up, and the messages below read it.
    std::unique_ptr<Transfer> transfer = std::move(found->second);
    active_.erase(found);
    curl_multi_remove_handle(multi_, easy);

    HttpResponse response;
    long status = 0;
    // Must be read before the handle is freed. A body refused for size can still leave status 200,
    // with succeeded false.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(easy);
    response.status = status;
    if (result == CURLE_OK) {
      // An answer such as 404 is a completed transfer: it keeps its body but counts as failed.
      response.succeeded = status >= 200 && status < 300;
      response.body = std::move(transfer->body);
      if (!response.succeeded) {
        response.error = "HTTP status " + std::to_string(status);
      }
    } else if (transfer->tooLarge) {
      response.error = "answer too large";
    } else {
      response.error = transfer->error[0] != '\0' ? transfer->error : curl_easy_strerror(result);
    }
    if (!response.succeeded) {
      const auto address = WithoutQuery(transfer->url);
      LogWrite(LogPriority::kWarning, "engine", "GET %.*s: %s", static_cast<int>(address.size()), address.data(),
               response.error.c_str());
    }
    Deliver(std::move(transfer->callback), std::move(response));
  }

  const Options options_;
  CURLM* multi_ = nullptr;
  // Guards queued_, stopping_ and the starting of thread_.
  std::mutex lock_;
  std::vector<std::unique_ptr<Transfer>> queued_;
  bool stopping_ = false;
  std::thread thread_;
  // Worker thread only.
  std::map<CURL*, std::unique_ptr<Transfer>> active_;
};

HttpClient& HttpClient::instance() {
  static HttpClient client;
  return client;
}

HttpClient::HttpClient(Options options) : worker_(std::make_unique<Worker>(options)) {}

HttpClient::HttpClient() : HttpClient(Options{}) {}

// Defined here, where Worker is complete, as unique_ptr needs for deletion.
HttpClient::~HttpClient() = default;

void HttpClient::Get(std::string url, Callback callback) {
  worker_->Submit(std::move(url), std::move(callback));
}

}  // namespace engine
