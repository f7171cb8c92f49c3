#include "platform/testing/fake_http.h"

#include <algorithm>
#include <exception>

namespace platform {

FakeHttp::FakeHttp(engine::Engine& engine) : engine_(engine) {
  pass_ = engine_.AddPass(engine::FrameStep::Completions, "fake http", [this] { Poll(); });
}

FakeHttp::~FakeHttp() {
  engine_.RemovePass(pass_);
  std::vector<Waiting> open;
  open.swap(pending_);
  for (Waiting& item : open) item.result.Cancel();
}

void FakeHttp::Once(HttpMethod method, std::string path, FakeHttpAnswer answer) {
  once_[{method, std::move(path)}].push_back(std::move(answer));
}

void FakeHttp::Always(HttpMethod method, std::string path, FakeHttpAnswer answer) {
  always_[{method, std::move(path)}] = std::move(answer);
}

FakeHttpAnswer FakeHttp::Next(HttpMethod method, const std::string& url) {
  const std::string withQuery = PathAndQuery(url);
  const std::string path = withQuery.substr(0, withQuery.find('?'));
  for (const std::string& key : {withQuery, path}) {
    if (auto it = once_.find({method, key}); it != once_.end() && !it->second.empty()) {
      FakeHttpAnswer answer = std::move(it->second.front());
      it->second.pop_front();
      return answer;
    }
    if (auto it = always_.find({method, key}); it != always_.end()) return it->second;
  }
  return FakeHttpAnswer::Reply(404, "");
}

engine::AsyncResult<HttpResponse> FakeHttp::Send(HttpRequest request) {
  requests_.push_back(request);
  Waiting item;
  item.answer = Next(request.method, request.url);
  item.request = std::move(request);
  item.sentFrame = engine_.GetTime().FrameCount();
  item.sentUs = engine_.GetTime().RealUs();
  pending_.push_back(std::move(item));
  return pending_.back().result;
}

void FakeHttp::Poll() {
  const std::int64_t frame = engine_.GetTime().FrameCount();
  const std::int64_t nowUs = engine_.GetTime().RealUs();
  std::vector<std::pair<engine::AsyncResult<HttpResponse>, HttpResponse>> completed;
  for (auto it = pending_.begin(); it != pending_.end();) {
    const std::int64_t elapsedUs = nowUs - it->sentUs;
    const bool timedOut = it->request.timeoutMs > 0 && elapsedUs >= it->request.timeoutMs * 1000;
    const bool due =
        it->answer.kind != FakeHttpAnswer::Kind::Silent && frame - it->sentFrame >= std::max(1, it->answer.frames);
    if (frame <= it->sentFrame || (!due && !timedOut)) {
      ++it;
      continue;
    }
    HttpResponse response;
    if (timedOut) {
      response.fault = HttpFault::TimeOut;
      response.faultText = "the request timed out";
    } else if (it->answer.kind == FakeHttpAnswer::Kind::Refuse) {
      response.fault = HttpFault::Refused;
      response.faultText = "the connection was refused";
    } else {
      response.status = it->answer.status;
      response.body = it->answer.body;
    }
    JournalExchange(engine_.GetJournal(), it->request, response, elapsedUs / 1000);
    completed.emplace_back(it->result, std::move(response));
    it = pending_.erase(it);
  }
  for (auto& [result, response] : completed) {
    try {
      result.Succeed(std::move(response));
    } catch (const std::exception& e) {
      engine_.GetJournal().Error("http", std::string("An answer's callback failed: ") + e.what());
    } catch (...) {
      engine_.GetJournal().Error("http", "An answer's callback failed");
    }
  }
}

}  // namespace platform
