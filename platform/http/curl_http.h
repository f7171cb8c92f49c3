// `CurlHttp`: the real HTTP client, on libcurl's multi interface. `Send`
// only queues the request; a pass at frame step 4 starts the queued
// transfers, lets libcurl move every transfer on without blocking, and
// completes the finished ones there, so an answer is never delivered inside
// `Send` nor in the frame that sent it. TLS peer and host verification stay
// on; redirects are followed over HTTP and HTTPS only.
// Made for one engine and must go before it; what is still in flight when it
// goes is cancelled.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/engine.h"
#include "platform/http/http.h"

namespace platform {

class CurlHttp : public Http {
 public:
  explicit CurlHttp(engine::Engine& engine);
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  engine::AsyncResult<HttpResponse> Send(HttpRequest request) override;

  // Requests sent and not yet completed.
  std::size_t InFlight() const;

 private:
  struct Transfer;
  struct Multi;
  struct Completed;

  void Poll();

  engine::Engine& engine_;
  std::unique_ptr<Multi> multi_;
  engine::Engine::PassId pass_ = 0;
};

}  // namespace platform
