#include "net/rest/rest_transport.h"

#include <stdexcept>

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
