#include "platform/http/curl_http.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <curl/curl.h>

#include "platform/http/http_pacing.h"

namespace platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr long kMaxRedirects = 8;
// Connections open at once over all hosts; further requests wait in
// libcurl's queue and reuse them. A client needs no more, and a small server
// is not flooded.
constexpr long kMaxConnections = 16;

void InitialiseCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

HttpFault FaultOf(CURLcode code) {
  switch (code) {
    case CURLE_OK:
      return HttpFault::None;
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFault::TimeOut;
    case CURLE_COULDNT_CONNECT:
      return HttpFault::Refused;
    default:
      return HttpFault::Other;
  }
}

}  // namespace

struct CurlHttp::Transfer {
  HttpRequest request;
  engine::AsyncResult<HttpResponse> result;
  std::int64_t sentFrame = 0;
  SteadyClock::time_point sentAt;
  // The engine's clock at the send, for the lock-step timing.
  std::int64_t sentUs = 0;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string body;
  // Set when the answer grew past the request's maximum.
  bool tooLarge = false;
  char error[CURL_ERROR_SIZE] = {};
  // Whether the easy handle is in the multi handle.
  bool started = false;
  // Set once the exchange is over.
  std::optional<HttpResponse> response;

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (easy != nullptr) curl_easy_cleanup(easy);
    if (headers != nullptr) curl_slist_free_all(headers);
  }

  // libcurl's write callback: keeps the answer up to the maximum; beyond
  // it the transfer stops (a short count aborts it).
  static std::size_t Append(char* data, std::size_t size, std::size_t count, void* target) {
    auto& transfer = *static_cast<Transfer*>(target);
    const std::size_t bytes = size * count;
    if (bytes > transfer.request.maxAnswerBytes - std::min(transfer.body.size(), transfer.request.maxAnswerBytes)) {
      transfer.tooLarge = true;
      return 0;
    }
    transfer.body.append(data, bytes);
    return bytes;
  }

  void Finish(CURLcode code) {
    started = false;
    HttpResponse answer;
    answer.fault = FaultOf(code);
    if (tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      answer.fault = HttpFault::TooLarge;
      answer.faultText = "the answer is larger than " + std::to_string(request.maxAnswerBytes) + " bytes";
      std::string().swap(body);
    } else if (answer.fault == HttpFault::None) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      answer.status = static_cast<int>(status);
      answer.body = std::move(body);
    } else {
      answer.faultText = error[0] != '\0' ? std::string(error) : std::string(curl_easy_strerror(code));
    }
    response = std::move(answer);
  }
};

struct CurlHttp::Completed {
  engine::AsyncResult<HttpResponse> result;
  HttpResponse response;
};

struct CurlHttp::Multi {
  CURLM* handle = nullptr;
  // Stable addresses: libcurl holds a pointer to each transfer.
  std::list<Transfer> transfers;
};

CurlHttp::CurlHttp(engine::Engine& engine) : engine_(engine), multi_(std::make_unique<Multi>()) {
  InitialiseCurlOnce();
  multi_->handle = curl_multi_init();
  if (multi_->handle != nullptr) curl_multi_setopt(multi_->handle, CURLMOPT_MAX_TOTAL_CONNECTIONS, kMaxConnections);
  pass_ = engine_.AddPass(engine::FrameStep::Completions, "http", [this] { Poll(); });
}

CurlHttp::~CurlHttp() {
  engine_.RemovePass(pass_);
  std::list<Transfer> open;
  open.swap(multi_->transfers);
  for (Transfer& transfer : open) {
    if (transfer.started && multi_->handle != nullptr) curl_multi_remove_handle(multi_->handle, transfer.easy);
  }
  if (multi_->handle != nullptr) curl_multi_cleanup(multi_->handle);
  multi_->handle = nullptr;
  for (Transfer& transfer : open) transfer.result.Cancel();
}

std::size_t CurlHttp::InFlight() const { return multi_->transfers.size(); }

engine::AsyncResult<HttpResponse> CurlHttp::Send(HttpRequest request) {
  Transfer& transfer = multi_->transfers.emplace_back();
  transfer.request = std::move(request);
  transfer.sentFrame = engine_.GetTime().FrameCount();
  transfer.sentAt = SteadyClock::now();
  transfer.sentUs = engine_.GetTime().RealUs();
  return transfer.result;
}

namespace {

// Sets up the easy handle of a request; false when libcurl refuses it.
bool Configure(CURL* easy, const HttpRequest& request, curl_slist*& headers, void* writeTarget,
               curl_write_callback write, char* error) {
  bool ok = true;
  auto set = [&ok](CURLcode code) { ok = ok && code == CURLE_OK; };
  set(curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str()));
  set(curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error));
  set(curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L));
  set(curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https"));
  set(curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https"));
  set(curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L));
  set(curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects));
  set(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L));
  set(curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L));
  // The loopback services of the local tests are never reached through a
  // proxy of the environment.
  set(curl_easy_setopt(easy, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1"));
  set(curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs > 0 ? request.timeoutMs : 0)));
  set(curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, write));
  set(curl_easy_setopt(easy, CURLOPT_WRITEDATA, writeTarget));
  // An answer that announces its length is refused before it comes. The
  // transport's sizes are signed: a larger maximum is as good as none, and
  // must not turn negative on the way.
  constexpr auto kLargestOff = static_cast<std::size_t>(std::numeric_limits<curl_off_t>::max());
  set(curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                       static_cast<curl_off_t>(std::min(request.maxAnswerBytes, kLargestOff))));

  switch (request.method) {
    case HttpMethod::Get:
      set(curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L));
      break;
    case HttpMethod::Post:
    case HttpMethod::Put:
      if (request.method == HttpMethod::Put) set(curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, "PUT"));
      set(curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size())));
      set(curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.body.c_str()));
      break;
  }

  auto add = [&headers, &ok](const std::string& line) {
    curl_slist* grown = curl_slist_append(headers, line.c_str());
    if (grown == nullptr) {
      ok = false;
      return;
    }
    headers = grown;
  };
  for (const HttpHeader& header : request.headers) add(header.name + ": " + header.value);
  if (!request.contentType.empty()) add("Content-Type: " + request.contentType);
  // No "Expect: 100-continue" round trip before a larger body.
  if (request.method != HttpMethod::Get) add("Expect:");
  if (headers != nullptr) set(curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers));
  return ok;
}

}  // namespace

void CurlHttp::Poll() {
  if (multi_->transfers.empty()) return;
  const std::int64_t frame = engine_.GetTime().FrameCount();

  // Requests of earlier frames join the multi handle now.
  for (Transfer& transfer : multi_->transfers) {
    if (transfer.started || transfer.response || transfer.sentFrame >= frame) continue;
    transfer.started = true;
    transfer.easy = curl_easy_init();
    if (transfer.easy == nullptr ||
        !Configure(transfer.easy, transfer.request, transfer.headers, &transfer, &Transfer::Append, transfer.error) ||
        curl_easy_setopt(transfer.easy, CURLOPT_PRIVATE, &transfer) != CURLE_OK ||
        curl_multi_add_handle(multi_->handle, transfer.easy) != CURLM_OK) {
      transfer.started = false;
      transfer.Finish(CURLE_FAILED_INIT);
    }
  }

  int running = 0;
  curl_multi_perform(multi_->handle, &running);
  const bool lockStep = engine_.Facility<HttpPacing>().lockStep;
  // In lock step the started transfers end here; each ends by its own
  // time-out at the latest.
  while (lockStep && running > 0) {
    curl_multi_poll(multi_->handle, nullptr, 0, 100, nullptr);
    curl_multi_perform(multi_->handle, &running);
  }

  std::vector<std::pair<Transfer*, CURLcode>> finished;
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_->handle, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    char* owner = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
    finished.emplace_back(reinterpret_cast<Transfer*>(owner), message->data.result);
  }
  for (auto& [transfer, code] : finished) {
    curl_multi_remove_handle(multi_->handle, transfer->easy);
    transfer->Finish(code);
  }

  // Completed transfers leave the list before any callback runs, so that a
  // callback may send again (its request waits for the next frame).
  std::vector<Completed> completed;
  for (auto it = multi_->transfers.begin(); it != multi_->transfers.end();) {
    if (!it->response) {
      ++it;
      continue;
    }
    const auto ms =
        lockStep ? (engine_.GetTime().RealUs() - it->sentUs) / 1000
                 : std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - it->sentAt).count();
    JournalExchange(engine_.GetJournal(), it->request, *it->response, static_cast<std::int64_t>(ms));
    completed.push_back({it->result, std::move(*it->response)});
    it = multi_->transfers.erase(it);
  }
  for (Completed& item : completed) {
    try {
      item.result.Succeed(std::move(item.response));
    } catch (const std::exception& e) {
      engine_.GetJournal().Error("http", std::string("An answer's callback failed: ") + e.what());
    } catch (...) {
      engine_.GetJournal().Error("http", "An answer's callback failed");
    }
  }
}

}  // namespace platform
