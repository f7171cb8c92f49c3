// `GuildSettingsHandler`: the leader's SETTINGS section: the guild's join
// requests a page at a time, held between visits, each row with accept and
// reject, and the button that opens the guild edit popup.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/errors/backend_response_code.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "menus/guilds/guild_services.h"
#include "model/guild/guild_data.h"
#include "model/replies/paginated_response.h"
#include "model/replies/vorn_response.h"
#include "ui/kit/refs.h"

namespace engine {
class Button;
class Label;
class Object;
class ScrollView;
}  // namespace engine

namespace net {
template <class R>
class BackendReply;
}

namespace menus {

class GuildHomeHandler;
class GuildRequestSlotHandler;

// The handles of `GuildSettingsHandler` its layout binds, in one value the
// compiler copies.
struct GuildSettingsRefs : ui::kit::Refs<GuildSettingsRefs> {
  engine::Ref<engine::ScrollView> m_SlotsRect;
  std::vector<engine::Ref<GuildRequestSlotHandler>> m_Slots;
  engine::Ref<engine::Object> m_ContainerNoRequests;
  engine::Ref<engine::Label> m_PageText;
  engine::Ref<engine::Button> m_PreviousPageButton;
  engine::Ref<engine::Button> m_NextPageButton;
  engine::Ref<engine::Object> m_LoadingSpinner;
  // The own guild's home the settings stand in: the guild they edit.
  engine::Ref<GuildHomeHandler> m_GuildHome;
};

class GuildSettingsHandler : public engine::Component, public GuildSettingsRefs, public GuildSectionServices {
 public:
  using Page = Model::PaginatedResponse<Model::GuildRequestResponse>;
  using PageReply = Model::VornResponse<Page>;

  explicit GuildSettingsHandler(const GuildSectionServices& services = {});
  GuildSettingsHandler(const GuildSettingsHandler&) = default;

  std::optional<Page> m_RequestsPage;

  void Setup();
  void OnUpdateClicked();
  void OnPreviousPageClicked() { LoadRequestsPage(-1); }
  void OnNextPageClicked() { LoadRequestsPage(1); }
  void LoadRequestsPage(int step);
  void OnRequestsPageReceived(const net::BackendReply<PageReply>& reply);
  void OnServerError(BackendResponseCode code);
  void DeleteRequestById(const std::string& userId);
  void InvalidateData() { m_RequestsPage.reset(); }

 private:
  void HideSlots();
  void HidePaging();
  bool HeldPageIsEmpty() const;
};

}  // namespace menus
