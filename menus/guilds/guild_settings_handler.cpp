/*
 * Pages through the join requests of the guild shown on the home and keeps the last good page in
 * `m_RequestsPage`. With no page held, `Setup` starts a load; the reply stores the page and calls
 * `Setup` again, which then draws the rows, counter and arrows. While a page is held, `Setup`
 * sends no request. A failed reply leaves the held page as it was.
 */
#include "menus/guilds/guild_settings_handler.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "menus/badges/todo_handler.h"
#include "menus/badges/todo_type.h"
#include "menus/guilds/guild_home_handler.h"
#include "menus/guilds/guild_reply.h"
#include "menus/guilds/guild_request_slot_handler.h"
#include "menus/guilds/guild_texts.h"
#include "menus/guilds/popup_create_guild_handler.h"
#include "net/endpoints/guild_api.h"
#include "ui/kit/controls.h"

namespace menus {

// The names given to `RegisterCall` are texts, so renaming a method does not change the name it is
// called by.
GuildSettingsHandler::GuildSettingsHandler(const GuildSectionServices& services) : GuildSectionServices(services) {
  RegisterCall("OnUpdateClicked", &GuildSettingsHandler::OnUpdateClicked);
  RegisterCall("OnPreviousPageClicked", &GuildSettingsHandler::OnPreviousPageClicked);
  RegisterCall("OnNextPageClicked", &GuildSettingsHandler::OnNextPageClicked);
}

void GuildSettingsHandler::Setup() {
  if (!m_RequestsPage) {
    // Shown before the page loads: the load is a task of this screen.
    GetObject().SetActive(true);
    HidePaging();
    LoadRequestsPage(0);
    return;
  }
  if (m_RequestsPage->total < 1) {
    HidePaging();
  } else {
    // Pages count from 0 but are shown from 1: page 0 of 3 reads "1/3" with only the next arrow.
    // Widening before the addition keeps the largest page number from overflowing.
    const long long shownPage = static_cast<long long>(m_RequestsPage->page) + 1;
    ui::kit::SetText(m_PageText, guilds::Fraction(shownPage, m_RequestsPage->total));
    ui::kit::SetShown(m_PageText, true);
    ui::kit::SetShown(m_PreviousPageButton, shownPage > 1);
    ui::kit::SetShown(m_NextPageButton, shownPage < m_RequestsPage->total);
  }
  // Stands in for a page without records. It must outlive `records`, which refers to it without
  // copying.
  const std::vector<Model::GuildRequestResponse> none;
  const auto& records = m_RequestsPage->records ? *m_RequestsPage->records : none;
  // Records beyond the rows are not shown.
  for (std::size_t i = 0; i < m_Slots.size(); ++i) {
    GuildRequestSlotHandler* row = m_Slots[i].Get();
    if (row == nullptr) continue;
    if (i < records.size()) row->Setup(records[i]);
    row->GetObject().SetActive(i < records.size());
  }
  if (engine::ScrollView* list = m_SlotsRect.Get()) list->SetVerticalNormalizedPosition(1.0f);
  GetObject().SetActive(true);
}

void GuildSettingsHandler::LoadRequestsPage(int step) {
  ui::kit::SetShown(m_LoadingSpinner, true);
  HideSlots();
  HidePaging();
  // The step is relative to the held page, so page 1 with step -1 asks for page 0; with none held,
  // page 0 is loaded whatever the step. There is no range check here: `Setup` shows an arrow only
  // where a page lies in that direction.
  const int page = m_RequestsPage ? m_RequestsPage->page + step : 0;
  const GuildHomeHandler* home = m_GuildHome.Get();
  const std::string guildId =
      home != nullptr && home->m_DisplayUserGuild ? home->m_DisplayUserGuild->m_Id.value_or("") : std::string();
  engine::StartTask(*this, guilds::Answer(this, net::GuildApi::GetJoinRequests(guildId, page),
                                          &GuildSettingsHandler::OnRequestsPageReceived));
}

void GuildSettingsHandler::OnRequestsPageReceived(const net::BackendReply<PageReply>& reply) {
  const BackendResponseCode code = guilds::CodeOf(reply);
  const auto* payload = reply.Success();
  if (code != BackendResponseCode::SUCCESS || payload == nullptr) {
    OnServerError(code);
    return;
  }
  // Stored before `Setup`, which would otherwise find no page and start another load, and before
  // `HeldPageIsEmpty` reads it.
  m_RequestsPage = *payload;
  Setup();
  ui::kit::SetShown(m_ContainerNoRequests, HeldPageIsEmpty());
  ToDoHandler::Refresh(ToDoType::GUILD);
  ui::kit::SetShown(m_LoadingSpinner, false);
}

void GuildSettingsHandler::OnServerError(BackendResponseCode code) {
  ui::kit::SetShown(m_ContainerNoRequests, HeldPageIsEmpty());
  ToDoHandler::Refresh(ToDoType::GUILD);
  guilds::ShowError(m_Banner, code);
  ui::kit::SetShown(m_LoadingSpinner, false);
}

void GuildSettingsHandler::OnUpdateClicked() {
  const GuildHomeHandler* home = m_GuildHome.Get();
  if (home != nullptr && home->m_DisplayUserGuild) ShowPopupCreateGuild(m_Popups, *home->m_DisplayUserGuild);
}

// Removes the first held record of that player; records without a player are passed over, and an
// unknown id changes nothing. The page's `total` stays as it was.
void GuildSettingsHandler::DeleteRequestById(const std::string& userId) {
  if (m_RequestsPage && m_RequestsPage->records) {
    auto& records = *m_RequestsPage->records;
    const auto found = std::find_if(records.begin(), records.end(), [&](const Model::GuildRequestResponse& r) {
      return r.m_Player && r.m_Player->m_UserId == userId;
    });
    if (found != records.end()) records.erase(found);
  }
  ui::kit::SetShown(m_ContainerNoRequests, HeldPageIsEmpty());
}

void GuildSettingsHandler::HideSlots() {
  for (const engine::Ref<GuildRequestSlotHandler>& row : m_Slots) ui::kit::SetShown(row, false);
}

void GuildSettingsHandler::HidePaging() {
  ui::kit::SetShown(m_PageText, false);
  ui::kit::SetShown(m_PreviousPageButton, false);
  ui::kit::SetShown(m_NextPageButton, false);
}

// A page not loaded, one without records and one with an empty list all count as empty.
bool GuildSettingsHandler::HeldPageIsEmpty() const {
  return !m_RequestsPage || !m_RequestsPage->records || m_RequestsPage->records->empty();
}

}  // namespace menus
