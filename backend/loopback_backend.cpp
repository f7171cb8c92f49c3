#include "backend/loopback_backend.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <utility>

#include "backend/bounded_server.h"
#include "backend/envelopes.h"
#include "backend/fbt_check.h"
#include "backend/growing_pool.h"
#include "engine/core/json_depth.h"
#include "engine/core/wall_clock.h"

namespace local_backend {

namespace {

constexpr const char* kHost = "127.0.0.1";
// Workers per listener at most: far more than a client keeps connections
// open to it. Connections beyond wait in order for a worker; each holds its
// worker for at most the request deadline.
constexpr std::size_t kMaxWorkers = 512;
constexpr time_t kKeepAliveSeconds = 2;
// Connections waiting to be accepted. A client opens its connections all at
// once, and many senders may open theirs while the listener is busy; with
// the library's queue of 5 the rest would be dropped and retried by the
// client's system a second later.
constexpr int kBacklog = 1024;
// Seconds a listener waits for the next bytes of a request (and the whole
// request arrives within LoopbackBackend::kRequestDeadline).
constexpr time_t kReadTimeoutSeconds = 3;

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

std::int64_t SystemNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

std::string IsoTime(std::int64_t epochMs) {
  const engine::CivilTime t = engine::ToCivil(epochMs);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", t.year, t.month, t.day, t.hour, t.minute,
                t.second, t.millisecond);
  return text;
}

// Why the body is refused, or none. A body nested too deep is refused
// whatever its type: the routes read every body as JSON.
std::optional<std::string> BodyFault(const LoggedRequest& request) {
  if (request.body.empty()) return std::nullopt;
  const engine::JsonTextFault fault = engine::CheckJsonText(request.body);
  if (fault == engine::JsonTextFault::TooDeep) return "a body " + engine::JsonTextFaultText(fault);
  if (request.method != "POST" && request.method != "PUT") return std::nullopt;
  const std::string type = Lower(request.Header("content-type").value_or(""));
  if (type.find("json") == std::string::npos || fault == engine::JsonTextFault::None) return std::nullopt;
  return std::string("malformed JSON body");
}

ScriptedReply Refusal(BackendResponseCode code, int status, nlohmann::json why = nullptr) {
  ScriptedReply reply = ScriptedReply::Code(code, std::move(why));
  reply.status = status;
  return reply;
}

ScriptedReply TooLarge() {
  return Refusal(BackendResponseCode::BAD_REQUEST, 413,
                 "a body above " + std::to_string(LoopbackBackend::kMaxBodyBytes) + " bytes");
}

// The rest of the request's body is not read: its connection ends with the
// answer, so that the rest is never taken for the next request.
void LeaveBodyUnread(httplib::Response& response) {
  response.set_header("Connection", "close");
  BoundedServer::CloseAfterAnswer();
}

// What came in, its body not read yet.
LoggedRequest Arrived(BackendService service, const httplib::Request& request) {
  LoggedRequest logged;
  logged.method = request.method;
  logged.target = request.target;
  for (const auto& [name, value] : request.headers) logged.headers.emplace(Lower(name), value);
  logged.listener = service;
  return logged;
}

// Reads the body into `body` up to the bound; false when it is longer (the
// rest stays unread) or does not arrive whole.
bool ReadBody(const httplib::Request& request, const httplib::ContentReader& read, std::string& body, bool& tooLarge) {
  const auto take = [&body, &tooLarge](const char* data, std::size_t length) {
    if (body.size() + length > LoopbackBackend::kMaxBodyBytes) {
      tooLarge = true;
      return false;
    }
    body.append(data, length);
    return true;
  };
  // A form's parts are kept one after another.
  if (request.is_multipart_form_data()) return read([](const httplib::MultipartFormData&) { return true; }, take);
  return read(take);
}

}  // namespace

struct LoopbackBackend::Listener {
  BackendService service = BackendService::Validator;
  int port = 0;
  std::unique_ptr<BoundedServer> server;
  std::thread thread;

  void Stop() {
    if (server) server->stop();
    if (thread.joinable()) thread.join();
    server.reset();
  }
};

LoopbackBackend::LoopbackBackend(LoopbackBackendOptions options)
    : options_(std::move(options)), handlers_(std::make_shared<HandlerList>()), target_(options_.target) {
  if (!options_.nowMs) options_.nowMs = &SystemNowMs;
  try {
    for (BackendService service : kBackendServices) {
      auto& listener = listeners_[IndexOf(service)];
      listener = std::make_unique<Listener>();
      listener->service = service;
      Open(*listener, options_.ports[IndexOf(service)]);
    }
  } catch (...) {
    for (auto& listener : listeners_) {
      if (listener) listener->Stop();
    }
    throw;
  }
}

LoopbackBackend::~LoopbackBackend() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopped_.notify_all();
  for (auto& listener : listeners_) listener->Stop();
}

void LoopbackBackend::Open(Listener& listener, int port) {
  auto server = std::make_unique<BoundedServer>(kRequestDeadline);
  server->new_task_queue = [] { return new GrowingPool(kMaxWorkers); };
  server->set_tcp_nodelay(true);
  server->set_keep_alive_timeout(kKeepAliveSeconds);
  server->set_read_timeout(kReadTimeoutSeconds, 0);
  server->set_payload_max_length(kMaxBodyBytes);
  // Address reuse (a port freed a moment ago opens again) but not port
  // sharing: a second backend on a port in use is refused, not handed half
  // of the connections.
  auto listening = std::make_shared<int>(-1);
  server->set_socket_options([listening](int socket) {
    int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    *listening = socket;
  });
  const BackendService service = listener.service;
  // Bodies are read by the answer itself, within the bound, after the
  // checks that need none.
  auto handler = [this, service](const httplib::Request& request, httplib::Response& response) {
    Answer(service, request, response, nullptr);
  };
  auto reading = [this, service](const httplib::Request& request, httplib::Response& response,
                                 const httplib::ContentReader& body) { Answer(service, request, response, &body); };
  server->Get(".*", handler);
  server->Post(".*", reading);
  server->Put(".*", reading);
  server->Delete(".*", handler);
  server->Delete(".*", reading);
  server->set_expect_100_continue_handler(
      [this, service](const httplib::Request& request, httplib::Response& response) {
        return Expecting(service, request, response);
      });

  const int bound = port == 0 ? server->bind_to_any_port(kHost) : (server->bind_to_port(kHost, port) ? port : -1);
  if (bound <= 0) {
    throw std::runtime_error("cannot listen on " + std::string(kHost) + ":" + std::to_string(port) + " for the " +
                             std::string(BackendServiceName(service)));
  }
  // Listening again on a listening socket only widens its queue.
  if (*listening >= 0) ::listen(*listening, kBacklog);
  listener.port = bound;
  auto finished = std::make_shared<std::atomic<bool>>(false);
  httplib::Server* raw = server.get();
  listener.server = std::move(server);
  listener.thread = std::thread([raw, finished] {
    raw->listen_after_bind();
    finished->store(true);
  });
  // Stop() only ends a loop that runs: wait for it (or for its end).
  while (!raw->is_running() && !finished->load()) std::this_thread::yield();
}

std::string LoopbackBackend::BaseAddress(BackendService service) const {
  return "http://" + std::string(kHost) + ":" + std::to_string(Port(service)) + "/api";
}

int LoopbackBackend::Port(BackendService service) const { return listeners_[IndexOf(service)]->port; }

void LoopbackBackend::Once(std::string method, std::string path, ScriptedReply reply) {
  script_.Once(std::move(method), std::move(path), std::move(reply));
}

void LoopbackBackend::Always(std::string method, std::string path, ScriptedReply reply) {
  script_.Always(std::move(method), std::move(path), std::move(reply));
}

void LoopbackBackend::Forget(const std::string& method, const std::string& path) { script_.Forget(method, path); }

struct LoopbackBackend::HandlerList {
  // Held shared while handlers run, exclusively to change them.
  std::shared_mutex mutex;
  std::vector<std::pair<std::size_t, Handler>> entries;
  std::size_t next = 0;
};

LoopbackBackend::Registration LoopbackBackend::Handle(Handler handler) {
  std::unique_lock lock(handlers_->mutex);
  Registration registration;
  registration.list_ = handlers_;
  registration.id_ = handlers_->next++;
  handlers_->entries.emplace_back(registration.id_, std::move(handler));
  return registration;
}

LoopbackBackend::Registration::Registration(Registration&& other) noexcept
    : list_(std::move(other.list_)), id_(other.id_) {
  other.list_.reset();
}

LoopbackBackend::Registration& LoopbackBackend::Registration::operator=(Registration&& other) noexcept {
  if (this != &other) {
    Drop();
    list_ = std::move(other.list_);
    id_ = other.id_;
    other.list_.reset();
  }
  return *this;
}

LoopbackBackend::Registration::~Registration() { Drop(); }

void LoopbackBackend::Registration::Drop() {
  if (std::shared_ptr<HandlerList> list = list_.lock()) {
    std::unique_lock lock(list->mutex);
    std::erase_if(list->entries, [this](const auto& entry) { return entry.first == id_; });
  }
  list_.reset();
}

std::vector<LoggedRequest> LoopbackBackend::Requests() const {
  std::lock_guard lock(mutex_);
  return {log_.begin(), log_.end()};
}

std::size_t LoopbackBackend::DroppedRequests() const {
  std::lock_guard lock(mutex_);
  return dropped_;
}

void LoopbackBackend::RequirePlayerTokens() {
  std::lock_guard lock(mutex_);
  requirePlayerTokens_ = true;
}

std::vector<LoggedRequest> LoopbackBackend::RequestsTo(const std::string& route) const {
  std::vector<LoggedRequest> found;
  for (LoggedRequest& request : Requests()) {
    if (request.Route() == route) found.push_back(std::move(request));
  }
  return found;
}

void LoopbackBackend::ClearRequests() {
  std::lock_guard lock(mutex_);
  log_.clear();
  dropped_ = 0;
}

void LoopbackBackend::Close(BackendService service) { listeners_[IndexOf(service)]->Stop(); }

bool LoopbackBackend::Reopen(BackendService service) {
  Listener& listener = *listeners_[IndexOf(service)];
  if (listener.server) return true;
  try {
    Open(listener, listener.port);
  } catch (const std::runtime_error&) {
    return false;
  }
  return true;
}

BackendTarget LoopbackBackend::Target() const {
  std::lock_guard lock(mutex_);
  return target_;
}

void LoopbackBackend::SetTarget(BackendTarget target) {
  std::lock_guard lock(mutex_);
  target_ = target;
}

bool LoopbackBackend::Write(const CloudWrite& write) {
  if (options_.cloud == nullptr) return false;
  auto& store = options_.cloud->documents;
  const platform::Result<void> written =
      write.merge ? store.Merge(write.path, write.data) : store.Set(write.path, write.data);
  return written.Ok();
}

std::size_t LoopbackBackend::Delayed() const {
  std::lock_guard lock(mutex_);
  return delayed_;
}

void LoopbackBackend::Wait(std::int64_t milliseconds) {
  if (milliseconds <= 0) return;
  std::unique_lock lock(mutex_);
  ++delayed_;
  stopped_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return stopping_; });
  --delayed_;
}

std::optional<ScriptedReply> LoopbackBackend::BeforeBody(const LoggedRequest& request) const {
  bool tokensRequired = false;
  {
    std::lock_guard lock(mutex_);
    tokensRequired = requirePlayerTokens_;
  }
  if (tokensRequired && IsPlayerRoute(request.Route()) && !IdTokenUser(options_.cloud, request)) {
    return Refusal(BackendResponseCode::UNAUTHORIZED, 401);
  }
  const std::string length = request.Header("content-length").value_or("");
  if (!length.empty()) {
    std::uint64_t bytes = 0;
    const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bytes);
    if (error == std::errc::result_out_of_range || (error == std::errc() && bytes > kMaxBodyBytes)) return TooLarge();
  }
  return std::nullopt;
}

int LoopbackBackend::Expecting(BackendService service, const httplib::Request& request, httplib::Response& response) {
  LoggedRequest logged = Arrived(service, request);
  const std::optional<ScriptedReply> refused = BeforeBody(logged);
  if (!refused) return 100;
  LeaveBodyUnread(response);
  Respond(logged, *refused, response);
  return refused->status;
}

ScriptedReply LoopbackBackend::Decide(const LoggedRequest& request) {
  const std::string route = request.Route();
  if (const std::optional<std::string> fault = BodyFault(request)) {
    ScriptedReply reply = ScriptedReply::Code(BackendResponseCode::BAD_REQUEST, *fault);
    reply.status = 400;
    return reply;
  }
  const std::size_t question = request.target.find('?');
  const std::string query = question == std::string::npos ? std::string() : request.target.substr(question + 1);
  if (auto scripted = script_.Next(request.method, route, query)) return std::move(*scripted);
  {
    std::shared_lock lock(handlers_->mutex);
    for (const auto& [id, handler] : handlers_->entries) {
      if (auto handled = handler(request)) return std::move(*handled);
    }
  }
  if (request.method == "GET" && route == "public/environment") {
    return ScriptedReply::Success(std::string(BackendTargetName(Target())));
  }
  if (request.method == "GET" && route == "public/time") {
    const std::int64_t now = options_.nowMs();
    return ScriptedReply::Success(
        {{"strTime", IsoTime(now)}, {"epochTime", now / 1000}, {"millisecondsEpochTime", now}});
  }
  ScriptedReply reply = ScriptedReply::Code(BackendResponseCode::ENDPOINT_NOT_FOUND);
  reply.status = 404;
  return reply;
}

void LoopbackBackend::Answer(BackendService service, const httplib::Request& request, httplib::Response& response,
                             const httplib::ContentReader* body) {
  LoggedRequest logged;
  ScriptedReply reply;
  try {
    logged = Arrived(service, request);
    bool tooLarge = false;
    if (std::optional<ScriptedReply> refused = BeforeBody(logged)) {
      reply = std::move(*refused);
      if (body != nullptr) LeaveBodyUnread(response);
    } else if (body != nullptr && !ReadBody(request, *body, logged.body, tooLarge)) {
      reply = tooLarge ? TooLarge() : Refusal(BackendResponseCode::BAD_REQUEST, 400, "a body that did not arrive");
      LeaveBodyUnread(response);
    } else {
      if (body == nullptr) logged.body = request.body;
      logged.bodySize = logged.body.size();
      reply = Decide(logged);
      Wait(reply.delayMs);
      for (const CloudWrite& write : reply.cloudWrites) Write(write);
    }
  } catch (const std::exception& e) {
    reply = ScriptedReply::Code(BackendResponseCode::INTERNAL_ERROR, e.what());
    reply.status = 500;
  }
  Respond(logged, reply, response);
}

void LoopbackBackend::Respond(LoggedRequest& logged, const ScriptedReply& reply, httplib::Response& response) {
  response.status = reply.status;
  switch (reply.transport) {
    case AnswerTransport::kWhole:
      if (!reply.body.empty()) response.set_content(reply.body, reply.contentType.c_str());
      break;
    case AnswerTransport::kNothing:
      BoundedServer::EndWithoutAnswer(BoundedServer::Ending::kClose);
      break;
    case AnswerTransport::kReset:
      BoundedServer::EndWithoutAnswer(BoundedServer::Ending::kReset);
      break;
    case AnswerTransport::kCutShort:
      response.set_content_provider(
          reply.body.size(), reply.contentType.c_str(),
          [half = reply.body.substr(0, reply.body.size() / 2)](std::size_t, std::size_t, httplib::DataSink& sink) {
            if (!half.empty()) sink.write(half.data(), half.size());
            // The rest never comes: the library ends the connection.
            return false;
          });
      break;
    case AnswerTransport::kEndless:
      response.set_chunked_content_provider(reply.contentType.c_str(), [this](std::size_t, httplib::DataSink& sink) {
        constexpr std::string_view kPiece = "[0,";
        if (!sink.write(kPiece.data(), kPiece.size())) return false;
        std::unique_lock lock(mutex_);
        return !stopped_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stopping_; });
      });
      break;
  }
  // No status went out when the connection ended instead of the answer.
  const bool unanswered = reply.transport == AnswerTransport::kNothing || reply.transport == AnswerTransport::kReset;
  logged.status = unanswered ? 0 : reply.status;
  logged.code = reply.code;
  if (logged.body.size() > kLoggedBodyBytes) {
    logged.body.resize(kLoggedBodyBytes);
    logged.body.shrink_to_fit();
  }
  {
    std::lock_guard lock(mutex_);
    log_.push_back(logged);
    if (log_.size() > kLogLimit) {
      log_.pop_front();
      ++dropped_;
    }
  }
  if (options_.onRequest) {
    try {
      options_.onRequest(logged);
    } catch (...) {
      // A printer's fault never takes the answer down.
    }
  }
}

}  // namespace local_backend
