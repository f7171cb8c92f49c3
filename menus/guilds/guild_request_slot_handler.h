// `GuildRequestSlotHandler`: one join request: the player's avatar, name,
// trophies and PvE league, with accept and reject buttons that resolve it
// at the backend.
#pragma once

#include <optional>
#include <string>

#include "core/errors/backend_response_code.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "menus/guilds/guild_services.h"
#include "model/guild/guild_data.h"
#include "model/replies/vorn_response.h"
#include "ui/kit/refs.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace net {
template <class R>
class BackendReply;
}

namespace menus {

class GuildHomeHandler;

// The handles of `GuildRequestSlotHandler` its layout binds, in one value the
// compiler copies.
struct GuildRequestSlotRefs : ui::kit::Refs<GuildRequestSlotRefs> {
  engine::Ref<engine::Image> m_IconArt;
  engine::Ref<engine::Label> m_PlayerName;
  engine::Ref<engine::Label> m_TextTrophies;
  engine::Ref<engine::Label> m_TextRaid;
  engine::Ref<engine::Button> m_AcceptButton;
  engine::Ref<engine::Button> m_RejectButton;
  // The own guild's home the request stands in: the guild it answers for.
  engine::Ref<GuildHomeHandler> m_GuildHome;
};

class GuildRequestSlotHandler : public engine::Component, public GuildRequestSlotRefs, public GuildSectionServices {
 public:
  explicit GuildRequestSlotHandler(const GuildSectionServices& services = {});
  GuildRequestSlotHandler(const GuildRequestSlotHandler&) = default;

  std::optional<Model::GuildRequestResponse> m_Request;

  void Setup(const Model::GuildRequestResponse& request);
  // The requesting player's user id; "" without a request.
  std::string GetMemberId() const;
  void OnAcceptClicked() { Resolve(true); }
  void OnRejectClicked() { Resolve(false); }
  void OnRequestResolved(const net::BackendReply<Model::VornResponse<Model::GuildData>>& reply);
  void OnActionFailed(BackendResponseCode code);

 private:
  void Resolve(bool accept);
  void SetButtonsInteractable(bool interactable);
};

}  // namespace menus
