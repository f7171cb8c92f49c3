/*
 * Lists open guilds or those matching the typed text, one page at a time, and opens the card of a
 * chosen one. A request's answer ends in OnPageReceived(), which stores the page and calls Setup()
 * to draw it, so the held page is what a later opening shows without asking again. Whether that
 * page came from a search is kept beside it, because a step to another page makes sense only
 * within the same kind. Refreshing is limited by a countdown and searching by a flag; a change of
 * the text lifts both.
 */
#include "menus/guilds/guild_search_handler.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "menus/guilds/guild_display_handler.h"
#include "menus/guilds/guild_entry_slot_handler.h"
#include "menus/guilds/guild_panel_handler.h"
#include "menus/guilds/guild_reply.h"
#include "menus/guilds/guild_texts.h"
#include "menus/guilds/popup_create_guild_handler.h"
#include "model/player/player_data.h"
#include "net/endpoints/guild_api.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"

namespace menus {

GuildSearchHandler::GuildSearchHandler(const GuildSectionServices& services) : GuildSectionServices(services) {
  RegisterCall("OnSearchClicked", &GuildSearchHandler::OnSearchClicked);
  RegisterCall("OnRefreshClicked", &GuildSearchHandler::OnRefreshClicked);
  RegisterCall("OnNextPageClicked", &GuildSearchHandler::OnNextPageClicked);
  RegisterCall("OnPreviousPageClicked", &GuildSearchHandler::OnPreviousPageClicked);
  RegisterCall("OnCreateNewClicked", &GuildSearchHandler::OnCreateNewClicked);
  RegisterCall("OnGuildActionClicked", &GuildSearchHandler::OnGuildActionClicked);
  RegisterCall("OnBackgroundClicked", &GuildSearchHandler::OnBackgroundClicked);
  RegisterCall("OnRetryClicked", &GuildSearchHandler::OnRetryClicked);
}

void GuildSearchHandler::OnCreate() {
  if (engine::TextInput* field = m_SearchField.Get()) {
    // The listener is tied to this component's life, so a field that outlives it does not call
    // into a search that is gone.
    field->OnValueChanged().AddListener(
        engine::WhileAlive(*this, [](GuildSearchHandler& search, const std::string&) { search.OnInputChange(); }));
  }
}

void GuildSearchHandler::Setup() {
  GetObject().SetActive(true);
  // Nothing is held on the first opening, so a page is requested and drawing waits: the answer
  // sets the page and calls Setup() again.
  if (!m_CurrentPage) {
    HidePaging();
    HideSlots();
    LoadGuildsPage(0);
    return;
  }
  ui::kit::SetShown(m_LoadingSpinner, false);
  ui::kit::SetShown(m_ErrorLoading, false);
  // `total` counts pages, not guilds. Below 1 there is nothing to list, and the empty box takes
  // the place of the rows.
  if (m_CurrentPage->total < 1) {
    ui::kit::SetShown(m_ContainerNoGuilds, true);
    ui::kit::SetShown(m_SlotsRect, false);
    HidePaging();
    return;
  }
  ui::kit::SetShown(m_ContainerNoGuilds, false);
  ui::kit::SetShown(m_SlotsRect, true);
  // Held pages count from 0 and shown ones from 1: page 0 of 3 reads 1/3 with only the next arrow,
  // page 2 reads 3/3 with only the previous one. The value is widened before adding 1, so the
  // largest int cannot overflow.
  const long long shownPage = static_cast<long long>(m_CurrentPage->page) + 1;
  ui::kit::SetText(m_PageText, guilds::Fraction(shownPage, m_CurrentPage->total));
  ui::kit::SetShown(m_PageText, true);
  ui::kit::SetShown(m_PreviousPageButton, shownPage > 1);
  ui::kit::SetShown(m_NextPageButton, m_CurrentPage->total > shownPage);
  // Stands in for a page without records, so the loop below runs as usual and switches off all
  // rows.
  const std::vector<Model::GuildData> none;
  const std::vector<Model::GuildData>& records = m_CurrentPage->records ? *m_CurrentPage->records : none;
  // A page with more guilds than rows shows the rows there are.
  for (std::size_t i = 0; i < m_Slots.size(); ++i) {
    GuildEntrySlotHandler* row = m_Slots[i].Get();
    if (row == nullptr) continue;
    if (i < records.size()) row->Setup(records[i], i % 2 == 0);
    row->GetObject().SetActive(i < records.size());
  }
  if (engine::ScrollView* list = m_SlotsRect.Get()) list->SetVerticalNormalizedPosition(1.0f);
}

std::string GuildSearchHandler::SearchText() const {
  const engine::TextInput* field = m_SearchField.Get();
  return field != nullptr ? field->Text() : std::string();
}

void GuildSearchHandler::HidePaging() {
  ui::kit::SetShown(m_PageText, false);
  ui::kit::SetShown(m_PreviousPageButton, false);
  ui::kit::SetShown(m_NextPageButton, false);
}

void GuildSearchHandler::HideSlots() {
  for (const engine::Ref<GuildEntrySlotHandler>& row : m_Slots) ui::kit::SetShown(row, false);
}

void GuildSearchHandler::LoadGuildsPage(int step) {
  m_LastStep = step;
  ui::kit::SetShown(m_LoadingSpinner, true);
  ui::kit::SetShown(m_ErrorLoading, false);
  ui::kit::SetShown(m_ContainerNoGuilds, false);
  ui::kit::SetShown(m_SlotsRect, true);
  HideSlots();
  const std::string text = SearchText();
  const bool search = !text.empty();
  // The step counts from the held page only if list and search have not changed places since. With
  // page 2 of the listing held, step 1 asks for 3 and step 0 for 2 again; once text is typed, the
  // search starts at page 0.
  const int page = m_CurrentPage && m_IsSearchResult == search ? m_CurrentPage->page + step : 0;
  if (search) {
    SendSearch(page);
    return;
  }
  // Without player data the listing is asked for with a rating of 0.
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  engine::StartTask(*this, guilds::Answer(this,
                                          net::GuildApi::ListGuilds(
                                              player != nullptr ? player->m_ELO : 0, Model::GuildData::JoinMethod::OPEN,
                                              std::string(Model::GuildData::DEFAULT_LOCATION), page),
                                          &GuildSearchHandler::OnListPageReceived));
}

// Does not touch the loading line or the rows. A search from its button therefore leaves the old
// page in view until the answer, while one from LoadGuildsPage() has hidden it already.
void GuildSearchHandler::SendSearch(int page) {
  engine::StartTask(*this, guilds::Answer(this, net::GuildApi::SearchGuilds(SearchText(), page),
                                          &GuildSearchHandler::OnSearchPageReceived));
}

void GuildSearchHandler::OnPageReceived(const net::BackendReply<PageReply>& reply, bool search) {
  const BackendResponseCode code = guilds::CodeOf(reply);
  const auto* payload = reply.Success();
  if (code != BackendResponseCode::SUCCESS || payload == nullptr) {
    OnServerError(code);
    // A page load left the rows hidden under its loading line: the player
    // is told it failed and may try again, instead of waiting for good.
    // A search over the rows shown leaves them as they are.
    const engine::Object* loading = m_LoadingSpinner.Get();
    // The loading line tells the two kinds of request apart: only LoadGuildsPage() shows it, so if
    // it is still up, the rows are hidden and the error box must replace it.
    if (loading != nullptr && loading->ActiveSelf()) {
      ui::kit::SetShown(m_LoadingSpinner, false);
      ui::kit::SetShown(m_ErrorLoading, true);
    }
    return;
  }
  // Both values are set before Setup(), which draws from the held page and would otherwise show
  // the previous one.
  m_CurrentPage = *payload;
  m_IsSearchResult = search;
  Setup();
}

void GuildSearchHandler::OnServerError(BackendResponseCode code) { guilds::ShowError(m_Banner, code); }

void GuildSearchHandler::OnSearchClicked() {
  if (SearchText().empty() || !m_CanSearch) return;
  // The same text is not sent twice: the flag returns when the field changes or the cooldowns are
  // reset.
  m_CanSearch = false;
  SendSearch(0);
}

void GuildSearchHandler::OnInputChange() {
  m_CanSearch = true;
  // The running countdown is stopped before its handle is dropped; otherwise it would go on
  // lowering the value of the next one.
  if (m_RefreshCooldownTask.IsSet()) engine::StopTask(*this, m_RefreshCooldownTask);
  m_RefreshCooldownTask = {};
  m_RefreshCooldown = 0.0f;
}

void GuildSearchHandler::ResetCooldowns() {
  if (m_RefreshCooldownTask.IsSet()) engine::StopTask(*this, m_RefreshCooldownTask);
  m_RefreshCooldownTask = {};
  m_RefreshCooldown = 0.0f;
  m_CanSearch = true;
}

void GuildSearchHandler::OnRefreshClicked() {
  if (m_RefreshCooldown > 0.0f) return;
  LoadGuildsPage(0);
  // At most one countdown runs, since two would lower the same value and end the wait too early.
  if (!m_RefreshCooldownTask.IsSet()) m_RefreshCooldownTask = engine::StartTask(*this, StartRefreshCooldown());
}

engine::Task GuildSearchHandler::StartRefreshCooldown() {
  m_RefreshCooldown = kRefreshCooldown;
  while (m_RefreshCooldown > 0.0f) {
    co_await engine::Seconds(kCooldownStep);
    m_RefreshCooldown -= kCooldownStep;
  }
  // Clearing the handle at the end lets the next refresh start a new countdown.
  m_RefreshCooldownTask = {};
}

void GuildSearchHandler::OnCreateNewClicked() { ShowPopupCreateGuild(m_Popups, std::nullopt); }

void GuildSearchHandler::OnGuildActionClicked() {
  if (!m_SelectedGuild) return;
  if (GuildDisplayHandler* card = m_GuildDisplayHandler.Get()) {
    // Locked before the panel acts, so an unlock made during GuildAction() is not undone here. A
    // join refused for trophies leaves it locked until the card is set up again.
    ui::kit::SetInteractable(card->m_GuildActionButton, false);
  }
  if (GuildPanelHandler* panel = m_GuildPanel.Get()) panel->GuildAction(*m_SelectedGuild);
}

void GuildSearchHandler::ShowGuildDetails(const Model::GuildData& guild) {
  ui::kit::SetShown(m_ContainerGuildInfo, true);
  m_SelectedGuild = guild;
  // The card gets the address of the copy held here, not of the caller's guild, so it does not
  // depend on how long that one lives. The action button works on the same copy.
  if (GuildDisplayHandler* card = m_GuildDisplayHandler.Get()) card->Setup(&*m_SelectedGuild);
}

// An open card uses up the close: it is hidden and false is returned. Only with no card showing
// does true tell the caller that the search itself may close.
bool GuildSearchHandler::OnClose() {
  engine::Object* card = m_ContainerGuildInfo.Get();
  if (card != nullptr && card->ActiveSelf()) {
    card->SetActive(false);
    return false;
  }
  return true;
}

}  // namespace menus
