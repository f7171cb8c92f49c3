// `FakeHttp`: the HTTP client of unit tests, without sockets. It answers by
// method and path from a script (a status and body, after some frames; a
// refused connection; silence until the request's time-out passes on the
// engine's clock) and logs every request. An unscripted request is answered
// 404 with an empty body a frame later. Answers complete in a pass at frame
// step 4, as the real client's do, and are journalled the same way.
// Made for one engine and must go before it; unanswered requests are then
// cancelled.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "platform/http/http.h"

namespace platform {

struct FakeHttpAnswer {
  enum class Kind { Reply, Refuse, Silent };

  Kind kind = Kind::Reply;
  int status = 200;
  std::string body;
  // Frames from the request to the answer; at least one.
  int frames = 1;

  static FakeHttpAnswer Reply(int status, std::string body, int frames = 1) {
    return {Kind::Reply, status, std::move(body), frames};
  }
  static FakeHttpAnswer Refused(int frames = 1) { return {Kind::Refuse, 0, {}, frames}; }
  // No answer: the request ends with the time-out fault once its time-out
  // has passed.
  static FakeHttpAnswer Silent() { return {Kind::Silent, 0, {}, 1}; }
};

class FakeHttp : public Http {
 public:
  explicit FakeHttp(engine::Engine& engine);
  ~FakeHttp() override;
  FakeHttp(const FakeHttp&) = delete;
  FakeHttp& operator=(const FakeHttp&) = delete;

  engine::AsyncResult<HttpResponse> Send(HttpRequest request) override;

  // `path` is the address's path ("/api/users/self"), or the path with its
  // query to answer only that query. One-shot answers are used in order,
  // then the standing one.
  void Once(HttpMethod method, std::string path, FakeHttpAnswer answer);
  void Always(HttpMethod method, std::string path, FakeHttpAnswer answer);

  // Every request sent, in order.
  const std::vector<HttpRequest>& Requests() const { return requests_; }
  std::size_t Pending() const { return pending_.size(); }

 private:
  using Key = std::pair<HttpMethod, std::string>;
  struct Waiting {
    HttpRequest request;
    FakeHttpAnswer answer;
    engine::AsyncResult<HttpResponse> result;
    std::int64_t sentFrame = 0;
    std::int64_t sentUs = 0;
  };

  FakeHttpAnswer Next(HttpMethod method, const std::string& url);
  void Poll();

  engine::Engine& engine_;
  engine::Engine::PassId pass_ = 0;
  std::map<Key, std::deque<FakeHttpAnswer>> once_;
  std::map<Key, FakeHttpAnswer> always_;
  std::vector<HttpRequest> requests_;
  std::vector<Waiting> pending_;
};

}  // namespace platform
