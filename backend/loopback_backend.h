// `LoopbackBackend`: the local backend. It plays the game backend (the
// validator), the matchmaker and the identity platform over plain HTTP on
// 127.0.0.1, one listener per service, each on its own port (a free one by
// default, so tests run side by side). Every listener answers the paths of
// all three services and the request log says which one took a request.
// It answers "public/environment" (its target) and "public/time" itself,
// anything else from its script (404 with ENDPOINT_NOT_FOUND when none),
// refuses a malformed JSON body, or any body nested too deep to handle
// safely, with 400 and BAD_REQUEST, a body above kMaxBodyBytes with 413
// (sent with a length, in chunks or after "Expect: 100-continue": it stops
// reading there and closes the connection), and a request that does not
// arrive whole within kRequestDeadline (so a slow sender holds a worker at
// most that long); and writes the cloud documents a reply carries into the
// FakeCloud it was given. A scripted answer may also break on its way (none,
// a reset, a body cut short, chunks without end). Closing a listener makes
// its port refuse connections. Destroying it closes every listener and joins
// its threads; requests still waiting out a delay, and endless answers, are
// let go at once. A stand-in: no game rule lives here.
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

#include "backend/backend_service.h"
#include "backend/logged_request.h"
#include "backend/reply_script.h"
#include "core/slots/backend_target.h"
#include "platform/cloud/fake_cloud.h"

namespace httplib {
struct Request;
struct Response;
class ContentReader;
}  // namespace httplib

namespace local_backend {

struct LoopbackBackendOptions {
  // Validator, matchmaker, identity; 0 lets the system pick a free port.
  std::array<int, 3> ports{0, 0, 0};
  BackendTarget target = BackendTarget::PROD;
  // Where replies write cloud documents; none writes nothing.
  platform::FakeCloud* cloud = nullptr;
  // Epoch milliseconds for "public/time"; the system clock when empty.
  std::function<std::int64_t()> nowMs;
  // Called after each answer, on the listener's thread (the executable
  // prints a line from it).
  std::function<void(const LoggedRequest&)> onRequest;
};

class LoopbackBackend {
 public:
  static constexpr std::size_t kMaxBodyBytes = 1 << 20;
  // A request's headers and body arrive within this, counted from when its
  // connection was accepted (the first request) or from its first byte.
  static constexpr std::chrono::seconds kRequestDeadline{3};
  // The request log keeps the latest requests and the first bytes of each
  // body; older ones are counted, not kept.
  static constexpr std::size_t kLogLimit = 10000;
  static constexpr std::size_t kLoggedBodyBytes = 64 << 10;

  // Throws std::runtime_error when a listener cannot be opened.
  explicit LoopbackBackend(LoopbackBackendOptions options = {});
  ~LoopbackBackend();
  LoopbackBackend(const LoopbackBackend&) = delete;
  LoopbackBackend& operator=(const LoopbackBackend&) = delete;

  // "http://127.0.0.1:<port>/api".
  std::string BaseAddress(BackendService service) const;
  int Port(BackendService service) const;

  void Once(std::string method, std::string path, ScriptedReply reply);
  void Always(std::string method, std::string path, ScriptedReply reply);
  void Forget(const std::string& method, const std::string& path);
  // Answers requests no script answers; a handler returning none passes
  // the request on to the next one (or to the built-in answers). Handlers
  // are called on the listeners' threads; add them before requests come.
  // A handler stays while its registration lives (its owner keeps it as
  // its last member): dropping it waits for a call of the handler that a
  // listener thread is making, and is harmless once the backend is gone.
  using Handler = std::function<std::optional<ScriptedReply>(const LoggedRequest&)>;
  struct HandlerList;
  class Registration {
   public:
    Registration() = default;
    Registration(Registration&& other) noexcept;
    Registration& operator=(Registration&& other) noexcept;
    Registration(const Registration&) = delete;
    Registration& operator=(const Registration&) = delete;
    ~Registration();

   private:
    friend class LoopbackBackend;
    void Drop();
    std::weak_ptr<HandlerList> list_;
    std::size_t id_ = 0;
  };
  [[nodiscard]] Registration Handle(Handler handler);

  std::vector<LoggedRequest> Requests() const;
  // The requests of one route ("quests/claim"), in order.
  std::vector<LoggedRequest> RequestsTo(const std::string& route) const;
  void ClearRequests();
  // Requests that left the log to keep it at kLogLimit.
  std::size_t DroppedRequests() const;
  // From now on a player request (see fbt_check.h) whose "FBT" header is not
  // its user's current id token is answered 401 with UNAUTHORIZED before its
  // body is read (and its connection closed, the body left unread).
  void RequirePlayerTokens();
  // Requests waiting out a scripted delay now.
  std::size_t Delayed() const;

  // The listener stops taking connections: its port refuses them. Reopen
  // listens on the same port again (false when the port was taken).
  void Close(BackendService service);
  bool Reopen(BackendService service);

  // The backend's clock, in epoch milliseconds.
  std::int64_t NowMs() const { return options_.nowMs(); }
  BackendTarget Target() const;
  void SetTarget(BackendTarget target);

  // Writes a cloud document as the backend would; false without a cloud or
  // for a path or data the store refuses.
  bool Write(const CloudWrite& write);
  // The cloud the replies write into; null without one.
  platform::FakeCloud* Cloud() const { return options_.cloud; }

 private:
  struct Listener;

  void Open(Listener& listener, int port);
  // `body` reads the request's body; none for a request without one.
  void Answer(BackendService service, const httplib::Request& request, httplib::Response& response,
              const httplib::ContentReader* body);
  // The refusal a request gets before its body is read: no token where one
  // is needed, a length above the bound.
  std::optional<ScriptedReply> BeforeBody(const LoggedRequest& request) const;
  // The answer of a request refused before its body (after "Expect:
  // 100-continue"): 100 to go on, else the refusal's status.
  int Expecting(BackendService service, const httplib::Request& request, httplib::Response& response);
  ScriptedReply Decide(const LoggedRequest& request);
  void Respond(LoggedRequest& logged, const ScriptedReply& reply, httplib::Response& response);
  void Wait(std::int64_t milliseconds);

  LoopbackBackendOptions options_;
  ReplyScript script_;
  std::shared_ptr<HandlerList> handlers_;
  mutable std::mutex mutex_;
  std::deque<LoggedRequest> log_;
  std::size_t dropped_ = 0;
  bool requirePlayerTokens_ = false;
  BackendTarget target_;
  bool stopping_ = false;
  std::size_t delayed_ = 0;
  std::condition_variable stopped_;
  std::array<std::unique_ptr<Listener>, 3> listeners_;
};

}  // namespace local_backend
