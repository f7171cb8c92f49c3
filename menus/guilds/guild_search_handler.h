// `GuildSearchHandler`: the guild search of a player without a guild. It
// holds one result page, of the filtered listing or of a name search, pages
// through it, refreshes it at most once in five seconds, searches a name at
// most once per text, opens a guild card for a row and the create popup.
// A page that could not be loaded is said so in place of the rows, with a
// retry of the same request.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/errors/backend_response_code.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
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
class TextInput;
}  // namespace engine

namespace net {
template <class R>
class BackendReply;
}

namespace menus {

class GuildDisplayHandler;
class GuildEntrySlotHandler;
class GuildPanelHandler;

// The handles of `GuildSearchHandler` its layout binds, in one value the
// compiler copies.
struct GuildSearchRefs : ui::kit::Refs<GuildSearchRefs> {
  engine::Ref<engine::TextInput> m_SearchField;
  engine::Ref<engine::ScrollView> m_SlotsRect;
  std::vector<engine::Ref<GuildEntrySlotHandler>> m_Slots;
  engine::Ref<engine::Object> m_ContainerNoGuilds;
  engine::Ref<engine::Object> m_LoadingSpinner;
  // In place of the loading line when the page could not be loaded: the
  // line saying so and the retry.
  engine::Ref<engine::Object> m_ErrorLoading;
  engine::Ref<engine::Label> m_PageText;
  engine::Ref<engine::Button> m_PreviousPageButton;
  engine::Ref<engine::Button> m_NextPageButton;
  engine::Ref<GuildDisplayHandler> m_GuildDisplayHandler;
  engine::Ref<engine::Object> m_ContainerGuildInfo;
  // The panel the search stands in: the action of its guild card.
  engine::Ref<GuildPanelHandler> m_GuildPanel;
};

class GuildSearchHandler : public engine::Component, public GuildSearchRefs, public GuildSectionServices {
 public:
  using Page = Model::PaginatedResponse<Model::GuildData>;
  using PageReply = Model::VornResponse<Page>;

  // Seconds the refresh button rests after a refresh, and its step.
  static constexpr float kRefreshCooldown = 5.0f;
  static constexpr float kCooldownStep = 0.5f;

  explicit GuildSearchHandler(const GuildSectionServices& services = {});
  GuildSearchHandler(const GuildSearchHandler&) = default;

  std::optional<Page> m_CurrentPage;
  bool m_IsSearchResult = false;
  std::optional<Model::GuildData> m_SelectedGuild;
  bool m_CanSearch = true;
  float m_RefreshCooldown = 0.0f;
  engine::TaskHandle m_RefreshCooldownTask;
  // The step of the last page load, which the retry repeats.
  int m_LastStep = 0;

  void OnCreate() override;

  void Setup();
  void ResetCooldowns();
  // False while the guild card was open (it closes); true otherwise.
  bool OnClose();

  void OnSearchClicked();
  void OnRefreshClicked();
  void OnNextPageClicked() { LoadGuildsPage(1); }
  void OnPreviousPageClicked() { LoadGuildsPage(-1); }
  void OnCreateNewClicked();
  void OnGuildActionClicked();
  void OnBackgroundClicked() { OnClose(); }
  // The page load that failed, again.
  void OnRetryClicked() { LoadGuildsPage(m_LastStep); }
  void OnInputChange();
  void ShowGuildDetails(const Model::GuildData& guild);

  void LoadGuildsPage(int step);
  void OnSearchPageReceived(const net::BackendReply<PageReply>& reply) { OnPageReceived(reply, true); }
  void OnListPageReceived(const net::BackendReply<PageReply>& reply) { OnPageReceived(reply, false); }
  void OnServerError(BackendResponseCode code);

 private:
  engine::Task StartRefreshCooldown();
  void OnPageReceived(const net::BackendReply<PageReply>& reply, bool search);
  void HidePaging();
  void HideSlots();
  void SendSearch(int page);
  std::string SearchText() const;
};

}  // namespace menus
