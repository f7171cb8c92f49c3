// The REST client's share of an engine: the HTTP client its requests go
// through, the maker of the awaitable GET's own client, and the default
// request headers. One per engine, so that tests side by side never see
// each other's headers; the client has one engine.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/http.h"

#include "model/player/player_data.h"

namespace engine {
class Engine;
}

namespace net {

class RestTransport {
 public:
  using ClientMaker = std::function<std::shared_ptr<platform::Http>()>;

  explicit RestTransport(engine::Engine& engine);
  ~RestTransport();
  RestTransport(const RestTransport&) = delete;
  RestTransport& operator=(const RestTransport&) = delete;

  // The client of every request but the awaitable GET's (a CurlHttp of the
  // engine unless a test puts another in).
  platform::Http& Client();
  void UseClient(platform::Http& client) { client_ = &client; }
  // A new client per awaitable GET; CurlHttp of the engine by default.
  std::shared_ptr<platform::Http> MakeOwnClient();
  void UseClientMaker(ClientMaker maker) { maker_ = std::move(maker); }
  // Sends on a client of this request alone. The transport keeps the client
  // until a frame after the answer (outside the client's own completion
  // pass) and lets it go with itself, which cancels what is still in flight.
  engine::AsyncResult<platform::HttpResponse> SendOnOwnClient(platform::HttpRequest request);

  std::map<std::string, std::string>& DefaultHeaders() { return headers_; }

  engine::Engine& GetEngine() const { return engine_; }

  // Where a cheat's answer goes: the backend session's SetPlayerData with
  // its "from the server" flag set; nothing until the session fills it.
  std::function<void(const Model::PlayerData&)> cheatPlayerDataSink;

 private:
  engine::Engine& engine_;
  std::unique_ptr<platform::Http> owned_;
  platform::Http* client_ = nullptr;
  ClientMaker maker_;
  std::map<std::string, std::string> headers_;
  std::vector<std::shared_ptr<platform::Http>> ownClients_;
  // Gone first when the transport goes, so late answers leave it alone.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

// The transport of the current engine; throws std::logic_error with no
// engine running.
RestTransport& CurrentRestTransport();

}  // namespace net
