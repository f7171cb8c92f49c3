/*
 * Runs the change-nickname popup: the first change is free, and later ones cost soft currency.
 * Setup works out from the player and the price whether a change is possible and fills the
 * controls. A click on the change button checks the name locally, sends it to the backend and
 * waits in the ChangeName task. Only a good reply updates the local player data, refreshes the
 * menus and closes the popup; a bad one shows an error and leaves the popup open. Controls and
 * services may be absent, and each use checks for that.
 */
#include "account/nickname/popup_change_nickname.h"

#include <cctype>
#include <utility>

#include "account/login/login_manager.h"
#include "account/nickname/change_nickname_controls.h"
#include "account/nickname/nickname_generator.h"
#include "core/errors/error_texts.h"
#include "core/slots/menus_navigation.h"
#include "core/text/translation.h"
#include "core/utils/navigation.h"
#include "core/utils/rich_text_constants.h"
#include "engine/core/engine.h"
#include "engine/core/prefs.h"
#include "engine/core/while_alive.h"
#include "engine/text/culture.h"
#include "model/account/user_models.h"
#include "model/player/player_data.h"
#include "model/replies/vorn_response.h"
#include "net/rest/backend_reply.h"
#include "net/rest/rest_client_helper.h"
#include "net/session/server_data_manager.h"
#include "ui/kit/input_block.h"
#include "ui/popups/popups_manager.h"

namespace account {

namespace {

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values, which bytes above 127 can be.
std::string UpperCased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool AlreadyChanged(const Model::PlayerData& player) {
  return player.GetAccountFlag(Model::AccountFlag::USERNAME_CHANGED);
}

}  // namespace

// The buttons reach these methods by call name, so each name used by the layout needs its
// registration here.
PopupChangeNickname::PopupChangeNickname(const PopupChangeNicknameServices& services)
    : PopupChangeNicknameServices(services) {
  using C = ChangeNicknameControls;
  RegisterCall(C::kChangeNickname, &PopupChangeNickname::OnChangeNameClicked);
  RegisterCall(C::kRerollName, &PopupChangeNickname::OnRerollClicked);
  RegisterCall(C::kOpenRunes, &PopupChangeNickname::OnRunesButtonClicked);
  RegisterCall(C::kClosePopup, &PopupChangeNickname::Close);
}

// Gives 0 while no server data is available.
int PopupChangeNickname::ChangePrice() const {
  const net::ServerDataManager* serverData = ui::kit::Seated(m_ServerData);
  return serverData != nullptr ? serverData->GetChangeUsernameCost() : 0;
}

std::string PopupChangeNickname::PriceText(int price) {
  return engine::FormatNumber(static_cast<std::int64_t>(price), "n0") + std::string(GameUtils::kSoftCurrencyIcon);
}

// Brings the popup to its starting state and empties the input. Without a player it shows the
// change as free and a balance of 0.
void PopupChangeNickname::Setup() {
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  const bool alreadyChanged = player != nullptr && AlreadyChanged(*player);
  const int soft = player != nullptr ? player->m_SoftCurrency : 0;
  const int price = ChangePrice();

  if (ui::CurrencyController* counter = m_CurrencyController.Get()) counter->UpdateAmount(static_cast<float>(soft));
  // With a price of 500, a player holding 499 can still make the first change but not a second.
  // The result is stored and not worked out again on a click, so a changed balance counts only
  // after another Setup.
  m_CanChange = !alreadyChanged || soft >= price;
  if (ui::ButtonVisuals* button = m_ChangeNameButton.Get()) button->ForceNonInteractableVisuals(!m_CanChange);
  if (engine::Label* cost = m_TextCost.Get())
    cost->SetText(alreadyChanged ? PriceText(price) : UpperCased(GameUtils::GetTranslation("MISC/TID_FREE")));
  if (engine::Object* freeInfo = m_ContainerFreeInfo.Get()) freeInfo->SetActive(!alreadyChanged);
  if (engine::TextInput* input = m_InputField.Get()) input->SetText("");
  GetEngine().GetPrefs().SetInt(kHighlightSeenKey, 1);
}

void PopupChangeNickname::OnChangeNameClicked() {
  ui::PopupsManager* popups = m_Popups;
  // False only for a repeat change the player cannot pay for, so the click offers the rune store
  // and sends no request.
  if (!m_CanChange) {
    if (popups == nullptr) return;
    popups->ShowPopupConfirmation({.title = GameUtils::GetTranslation("ERROR/TID_NOT_ENOUGH_CURRENCY"),
                                   .text = GameUtils::GetTranslation("POPUPS/TID_GO_VISIT_SHOP"),
                                   .confirmText = GameUtils::GetTranslation("GAMEPLAY/TID_BUTTON_SHOP"),
                                   .onConfirm =
                                       [seat = m_Menus] {
                                         // Captures a copy of the seat and not the popup itself,
                                         // so confirming does not need the popup to exist still.
                                         if (MenusNavigation* menus = ui::kit::Seated(seat)) menus->SetRuneStore();
                                       },
                                   .cancelText = GameUtils::GetTranslation("MISC/TID_BUTTON_CANCEL")});
    return;
  }

  const engine::TextInput* input = m_InputField.Get();
  const std::string name = input != nullptr ? input->Text() : std::string();
  // The sign-up rules: the same name is refused here as at sign-up.
  const std::optional<std::string> refusal = LoginManager::CheckUsername(name);
  if (refusal) {
    ShowError(*refusal);
    return;
  }

  Model::UsernameRequest request;
  request.username = name;
  engine::StartTask(
      *this, ChangeName(net::RestClientHelper::Put<Model::VornResponse<>>(kUsernamePath, request, nullptr, nullptr)));
}

engine::Task PopupChangeNickname::ChangeName(net::BackendCall<Model::VornResponse<>> call) {
  // A local of the coroutine, so it lasts across the wait for the reply and until that reply has
  // been handled.
  ui::kit::InputBlock block;
  const auto reply = co_await net::Reply(std::move(call), net::PayloadRule::Optional);
  if (reply.Ok()) {
    OnNameChanged();
  } else {
    ShowError(GameUtils::GetErrorText(reply.code));
  }
}

// Repeats on the local player data what the backend has accepted, so the menus show the new name
// and balance without fetching the player again.
void PopupChangeNickname::OnNameChanged() {
  Model::PlayerData* player = ui::kit::Seated(m_Player);
  if (player != nullptr) {
    // Read before the flag is set below; read afterwards, it would charge for the free first
    // change.
    const bool alreadyChanged = AlreadyChanged(*player);
    const int price = ChangePrice();
    const engine::TextInput* input = m_InputField.Get();
    // Must be read before ClosePopup, which empties the field.
    const std::string name = input != nullptr ? input->Text() : std::string();
    player->SetAccountFlag(Model::AccountFlag::USERNAME_CHANGED, true);
    player->m_Name = name;
    player->m_NameLower = Lower(name);
    // Only a repeat change is paid for: with a price of 500, a balance of 700 becomes 200.
    if (alreadyChanged) player->m_SoftCurrency -= price;
    // Comes after the player data is updated, so that the refreshed menus can pick up the new
    // name. The currency display is refreshed only when something was paid.
    if (MenusNavigation* menus = ui::kit::Seated(m_Menus)) {
      if (MenusHeader* header = menus->HeaderManager()) header->UpdateUsername();
      if (const ProfileSection* profile = menus->ProfileManager())
        if (ProfileOverview* overview = profile->GetProfileOverview()) overview->Setup();
      if (alreadyChanged) menus->UpdateCurrencies();
    }
  }
  ClosePopup(false, true);
  if (ui::PopupsManager* popups = m_Popups)
    popups->ShowPopupConfirmation({.title = GameUtils::GetTranslation("POPUPS/TID_USERNAME_CHANGED"),
                                   .text = GameUtils::GetTranslation("POPUPS/TID_USERNAME_CHANGE_SUCCESS") + "\n" +
                                           (player != nullptr ? player->GetDisplayName(false) : std::string()),
                                   .confirmText = GameUtils::GetTranslation("MISC/TID_OK")});
}

// Only fills the input field. The player can still edit the suggestion, and it passes the same
// username check as a typed name when the change button is clicked.
void PopupChangeNickname::OnRerollClicked() {
  const std::string nickname = NicknameGenerator::GenerateNickname();
  // A failed draw (its error is logged) keeps what the player typed.
  if (nickname.empty()) return;
  if (engine::TextInput* input = m_InputField.Get()) input->SetText(nickname);
}

void PopupChangeNickname::OnRunesButtonClicked() { GameUtils::OpenRuneStore(); }

// Empties the field on every close that passes through here, so an abandoned name does not linger,
// and leaves the closing itself to the base class.
bool PopupChangeNickname::ClosePopup(bool byManager, bool runDefault) {
  if (engine::TextInput* input = m_InputField.Get()) input->SetText("");
  return ui::PopupHandler::ClosePopup(byManager, runDefault);
}

// Reports the cost line as the main text and the typed name as the subtext; a control that is not
// set leaves its text empty.
ui::PopupTexts PopupChangeNickname::ShownTexts() const {
  ui::PopupTexts texts;
  if (const engine::Label* cost = m_TextCost.Get()) texts.text = cost->Text();
  if (const engine::TextInput* input = m_InputField.Get()) texts.subtext = input->Text();
  return texts;
}

// Serves both the local name check and a failed backend reply. Without a popup manager nothing is
// shown.
void PopupChangeNickname::ShowError(const std::string& text) {
  if (ui::PopupsManager* popups = m_Popups)
    popups->ShowPopupConfirmation({.title = GameUtils::GetTranslation("POPUPS/TID_TEXT_ERROR"),
                                   .text = text,
                                   .confirmText = GameUtils::GetTranslation("MISC/TID_OK")});
}

}  // namespace account
