/*
 * Runs a libcurl transfer on its own thread while a coroutine watches it from the frame loop. Send
 * lends a Transfer to the worker, then polls the future once a frame and reports the bytes
 * received so far. The body crosses over only inside the finished response. Failed transfers and
 * statuses outside 2xx are told through `error`.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <atomic>
#include <future>
#include <thread>

#include "engine/core/runtime.h"
#include "engine/core/wait.h"

namespace Engine {
namespace {

constexpr long kConnectSeconds = 10;
constexpr long kMostRedirects = 5;

// One request as the worker thread runs it.
class Transfer {
 public:
  explicit Transfer(const HttpRequest& request) : request_(request) {}

  HttpResponse Perform(std::stop_token stop) {
    stop_ = std::move(stop);
    if (!curl_) return {.error = "The HTTP library could not start"};
    if (!AddHeaders()) return {.error = "A header holds a line break"};
    SetOptions();
    if (const CURLcode code = curl_easy_perform(curl_.get()); code != CURLE_OK) {
      return {.error = code == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(code)};
    }
    long status = 0;
    curl_easy_getinfo(curl_.get(), CURLINFO_RESPONSE_CODE, &status);
    // A 404 keeps its body and gets an error text as well; 200 to 299 leave the error empty.
    return {static_cast<int>(status), std::move(body_), status / 100 == 2 ? "" : fmt::format("HTTP status {}", status)};
  }

  int64_t ReceivedBytes() const { return received_; }

 private:
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(curl_.get(), option, value);
  }

  bool AddHeaders() {
    for (const auto& [name, value] : request_.headers) {
      const std::string line = fmt::format("{}: {}", name, value);
      // A line break would start another header line, so the request is refused before anything is
      // sent.
      if (line.find_first_of("\r\n") != std::string::npos) return false;
      // Appending returns the head of the list, so ownership is released first; resetting to a
      // pointer still owned would free the list in use.
      headers_.reset(curl_slist_append(headers_.release(), line.c_str()));
    }
    return true;
  }

  void SetOptions() {
    Set(CURLOPT_URL, request_.url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_REDIR_PROTOCOLS_STR, request_.url.starts_with("https:") ? "https" : "http,https");
    // Only a GET without extra headers follows redirects, so headers and bodies are not passed on
    // to another address. Other requests end with the 3xx status.
    Set(CURLOPT_FOLLOWLOCATION, request_.method == "GET" && !headers_ ? 1L : 0L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    // At least 1, because curl takes 0 as no limit: 0.0002 seconds would round to 0.
    Set(CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request_.timeoutSeconds * std::milli::den)));
    Set(CURLOPT_HTTPHEADER, headers_.get());
    if (request_.method != "GET") {
      Set(CURLOPT_CUSTOMREQUEST, request_.method.c_str());
      // An explicit size lets the body hold zero bytes. Curl does not copy the body, so `request_`
      // must stay unchanged until the transfer ends.
      Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
      Set(CURLOPT_POSTFIELDS, request_.body.c_str());
    }
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, this);
    // Curl calls IsAbandoned only with progress switched on, and a nonzero answer from it aborts
    // the transfer.
    Set(CURLOPT_NOPROGRESS, 0L);
    Set(CURLOPT_XFERINFOFUNCTION, &IsAbandoned);
    Set(CURLOPT_XFERINFODATA, this);
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    const int64_t received = transfer.received_ += static_cast<int64_t>(count);
    // Taking fewer bytes than offered makes curl fail with CURLE_WRITE_ERROR, which Perform words
    // as too long. Exactly maxResponseBytes still passes.
    if (received > transfer.request_.maxResponseBytes) return 0;
    transfer.body_.append(bytes, count);
    return count;
  }

  static int IsAbandoned(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(self)->stop_.stop_requested() ? 1 : 0;
  }

  const HttpRequest& request_;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_{curl_easy_init(), curl_easy_cleanup};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
  std::stop_token stop_;
  std::string body_;
  std::atomic<int64_t> received_ = 0;
};

}  // namespace

// Has a thread of its own, rather than RunOnWorker, so that quitting aborts the request instead of waiting it out.
Task<HttpResponse> Http::Send(HttpRequest request) {
  Transfer transfer(request);
  std::packaged_task<HttpResponse(std::stop_token)> perform(std::bind_front(&Transfer::Perform, &transfer));
  std::future<HttpResponse> response = perform.get_future();
  // Declared last, so it is destroyed first: it requests a stop and joins while `transfer` and
  // `request` still exist. The jthread hands its stop token to Perform.
  const std::jthread worker(std::move(perform));
  for (bool done = false; !done;) {
    co_await NextFrame();
    if (Application::IsStepped()) response.wait();
    done = response.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    // Read after the check, so the last call reports the final count.
    request.onProgress(transfer.ReceivedBytes());
  }
  co_return response.get();
}

Task<HttpResponse> Http::Get(std::string url) {
  return Send({.url = std::move(url)});
}

}  // namespace Engine
