/*
 * Holds the HTTP clients REST requests travel on. Ordinary requests share one client, created at
 * first use unless one was put in before, while SendOnOwnClient gives a request its own and drops
 * it after the answer. Continuations hold a weak pointer to alive_ and check it before touching
 * the transport.
 */
#include "net/rest/rest_transport.h"

#include <stdexcept>
#include <utility>

#include "engine/core/engine.h"
#include "platform/http/curl_http.h"

namespace net {

RestTransport::RestTransport(engine::Engine& engine) : engine_(engine) {}

platform::Http& RestTransport::Client() {
  if (client_ == nullptr) {
    owned_ = std::make_unique<platform::CurlHttp>(engine_);
    client_ = owned_.get();
  }
  return *client_;
}

RestTransport::~RestTransport() {
  // Must come before the clients go, since cancelling their requests may run continuations that
  // check it.
  alive_.reset();
  ownClients_.clear();
}

engine::AsyncResult<platform::HttpResponse> RestTransport::SendOnOwnClient(platform::HttpRequest request) {
  std::shared_ptr<platform::Http> client = MakeOwnClient();
  ownClients_.push_back(client);
  engine::AsyncResult<platform::HttpResponse> answer = client->Send(std::move(request));
  const platform::Http* raw = client.get();
  answer.Then([this, raw, alive = std::weak_ptr<int>(alive_)](const engine::AsyncResult<platform::HttpResponse>&) {
    if (alive.expired()) return;
    engine_.ScheduleCompletion(1, [this, raw, alive] {
      // Checked again because the transport may go during the frame in between.
      if (alive.expired()) return;
      std::erase_if(ownClients_, [raw](const std::shared_ptr<platform::Http>& kept) { return kept.get() == raw; });
    });
  });
  return answer;
}

std::shared_ptr<platform::Http> RestTransport::MakeOwnClient() {
  if (maker_) return maker_();
  return std::make_shared<platform::CurlHttp>(engine_);
}

RestTransport& CurrentRestTransport() {
  engine::Engine* engine = engine::Engine::Current();
  if (engine == nullptr) throw std::logic_error("the REST client needs a running engine");
  return engine->Facility<RestTransport>();
}

}  // namespace net
