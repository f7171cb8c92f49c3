// The REST client's share of an engine: the HTTP client its requests go
// through, the maker of the awaitable GET's own client, and the default
// request headers. One per engine, so that tests side by side never see
// each other's headers; the client has one engine.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/http/http.h"

#ifdef SKARNHOLD_DEVELOPER_BUILD
#include "model/player/player_data.h"
#endif

namespace engine {
class Engine;
}

namespace net {

class RestTransport {
 public:
  using ClientMaker = std::function<std::shared_ptr<platform::Http>()>;

  explicit RestTransport(engine::Engine& engine);

  // The client of every request but the awaitable GET's (a CurlHttp of the
  // engine unless a test puts another in).
  platform::Http& Client();
  void UseClient(platform::Http& client) { client_ = &client; }
  // A new client per awaitable GET; CurlHttp of the engine by default.
  std::shared_ptr<platform::Http> MakeOwnClient();
  void UseClientMaker(ClientMaker maker) { maker_ = std::move(maker); }

  std::map<std::string, std::string>& DefaultHeaders() { return headers_; }

  engine::Engine& GetEngine() const { return engine_; }

#ifdef SKARNHOLD_DEVELOPER_BUILD
  // Where a cheat's answer goes: the backend session's SetPlayerData with
  // its "from the server" flag set; nothing until the session fills it.
  std::function<void(const Model::PlayerData&)> cheatPlayerDataSink;
#endif

 private:
  engine::Engine& engine_;
  std::unique_ptr<platform::Http> owned_;
  platform::Http* client_ = nullptr;
  ClientMaker maker_;
  std::map<std::string, std::string> headers_;
};

// The transport of the current engine; throws std::logic_error with no
// engine running.
RestTransport& CurrentRestTransport();

}  // namespace net
