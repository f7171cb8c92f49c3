// The marketplace slot: its badge, its hover colours and its click.
#include "menus/shop/slot_shop_marketplace_handler.h"

#include "content/shop/device_clock.h"
#include "core/errors/error_texts.h"
#include "core/text/text_id.h"
#include "engine/core/engine.h"
#include "engine/core/task.h"
#include "engine/ui/image.h"
#include "menus/badges/todo_handler.h"
#include "menus/shop/shop_manager.h"
#include "model/player/player_data.h"
#include "net/endpoints/player_self_api.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "platform/web/browser.h"
#include "ui/kit/image_controls.h"
#include "ui/popups/popups_manager.h"

namespace menus {

SlotShopMarketplaceHandler::SlotShopMarketplaceHandler(const SlotShopMarketplaceServices& services)
    : SlotShopMarketplaceServices(services) {
  // Makes the click reachable under the name "OnClick", a plain string that has to stay in step
  // with the method by hand.
  RegisterCall("OnClick", &SlotShopMarketplaceHandler::OnClick);
}

void SlotShopMarketplaceHandler::SetToDo(const std::string& text) {
  if (ToDoHandler* badge = m_ToDoHandler.Get()) badge->SetUp(text);
}

void SlotShopMarketplaceHandler::OnPointerEnter() { ui::kit::SetColour(m_Frame, m_HoveredColor); }

void SlotShopMarketplaceHandler::OnPointerExit() { ui::kit::SetColour(m_Frame, m_BaseColor); }

void SlotShopMarketplaceHandler::OnClick() {
  const Model::DateTimeOffset now = Model::DateTimeOffset::FromUnixMs(Model::DeviceUtcNowMs());
  // One time value serves both the player's mark and the backend call, so the two carry the same
  // moment. The player's mark is set first and does not depend on the reply.
  if (Model::PlayerData* player = GameUtils::GetPlayerData()) player->m_LastTolkShopUpdateSeen = now;
  // The click does not wait for the reply: the badge updates and the page below go ahead while the
  // request is under way.
  engine::StartTask(*this, MarkSeen(net::PlayerSelfApi::MarkTolkShopUpdateSeen(now)));
  ToDoHandler::Refresh(ToDoType::SHOP);
  ToDoHandler::Refresh(ToDoType::SHOP_FREE_OFFER);
  ToDoHandler::Refresh(ToDoType::SHOP_MARKETPLACE);
  SetToDo("");
  if (ShopManager* shop = m_Shop.Get()) shop->SetToDoBubbles();
  const net::ServerDataManager* serverData = m_ServerData;
  platform::Browser* browser = ui::kit::Seated(m_Browser);
  // Tested only after the marking, so the change counts as seen even when no page can be opened.
  if (serverData == nullptr || browser == nullptr) return;
  if (const std::optional<std::string> url = serverData->GetURL(net::ServerDataManager::UrlKey::TOLK_SHOP)) {
    browser->OpenUrl(*url);
  }
}

// The call is taken by value so that it lives in the coroutine's own frame while it waits; a
// reference to the caller's temporary would dangle.
engine::Task SlotShopMarketplaceHandler::MarkSeen(net::BackendCall<Model::VornResponse<Model::DateTimeOffset>> call) {
  const auto done = co_await engine::Await(std::move(call));
  // Only a call that got no answer is shown: whatever the backend answers,
  // the mark is already kept on the device.
  const net::RestOutcome<Model::VornResponse<Model::DateTimeOffset>>* outcome = done.Value();
  // A null outcome shows nothing, as there is no code to build a text from.
  if (outcome != nullptr && !outcome->succeeded) OnRequestError(outcome->code);
}

void SlotShopMarketplaceHandler::OnRequestError(BackendResponseCode code) {
  ui::PopupsManager* popups = m_Popups;
  // Without a popups manager the error is dropped silently.
  if (popups == nullptr) return;
  ui::PopupConfirmationOptions options;
  options.title = GameUtils::TextId{"POPUPS/TID_TEXT_ERROR"};
  options.text = GameUtils::GetErrorText(code);
  options.confirmText = GameUtils::TextId{"POPUPS/TID_BUTTON_ACCEPT"};
  popups->ShowPopupConfirmation(std::move(options));
}

}  // namespace menus
