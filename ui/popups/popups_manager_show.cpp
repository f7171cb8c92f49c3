// The show family: a show step, then the set-up of the kind's component
// when the popup has one, then the journal line with what it shows.
#include <cctype>
#include <utility>

#include "content/lookup/game_data_lookup.h"
#include "content/tables/progression_rewards.h"
#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "net/session/session_access.h"
#include "ui/popups/popup_blocker_handler.h"
#include "ui/popups/popup_confirmation_handler.h"
#include "ui/popups/popups_manager.h"

namespace ui {

namespace {

// Works byte by byte. The cast to unsigned char is needed because std::toupper is undefined for
// negative values other than EOF, which a plain char can hold for non-ASCII bytes.
std::string UpperCased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// A kind without a configuration falls back to the plain form, so callers need no check of their
// own.
PopupsManager::ShowForm PopupsManager::FormOf(PopupKind kind) const {
  const PopupConfig* config = FindConfig(kind);
  return config != nullptr ? config->m_Form : ShowForm::Plain;
}

engine::Object* PopupsManager::ShowPopupConfirmation(PopupConfirmationOptions options) {
  // Confirmations built from options get their upper-case title here. The options came by value,
  // so the caller's own copy keeps its spelling. The text-only variants go through ShowOnlyText
  // and keep the title as given.
  options.title = UpperCased(options.title.Shown());
  return ShowAs<PopupConfirmationHandler>(ShowForm::Plain, POPUP::CONFIRMATION, std::move(options)).popup;
}

engine::Object* PopupsManager::ShowWith(POPUP kind, ShowForm form, const std::function<void(engine::Object&)>& setUp) {
  // Common path for the three forms. InPlace replaces ShowStep with ShowWithoutStep, Plain runs
  // the set-up on the popup as shown, and Reactivated switches the object off around the set-up. A
  // null popup ends the call before setUp, so setUp can take a reference.
  engine::Object* popup = form == ShowForm::InPlace ? ShowWithoutStep(kind) : ShowStep(kind);
  if (popup == nullptr) return nullptr;
  if (form == ShowForm::Reactivated) popup->SetActive(false);
  setUp(*popup);
  // Switched on only after the set-up, so whatever reacts to the activation finds the new contents
  // in place.
  if (form == ShowForm::Reactivated) popup->SetActive(true);
  // Comes last because the journal line tells what the popup shows, which setUp has only just
  // filled in.
  JournalShow(kind, popup);
  return popup;
}

engine::Object* PopupsManager::ShowOnlyText(POPUP kind, const std::string& title, const std::string& text, bool dots) {
  return ShowWith(kind, ShowForm::Plain, [&](engine::Object& popup) {
    // A popup without this handler is still shown, journalled and returned; only its texts stay
    // untouched.
    if (auto* handler = popup.Get<PopupConfirmationHandler>()) handler->SetupOnlyText(title, text, dots);
  });
}

engine::Object* PopupsManager::ShowPopupConfirmationOnlyText(const std::string& title, const std::string& text,
                                                             bool dots) {
  return ShowOnlyText(POPUP::CONFIRMATION, title, text, dots);
}

void PopupsManager::ShowPopupReconnecting(const std::string& titleId, const std::string& textId) {
  ShowOnlyText(POPUP::RECONNECTING, GameUtils::GetTranslationOrTerm(titleId), GameUtils::GetTranslationOrTerm(textId),
               true);
}

void PopupsManager::ShowErrorPopupAndClose(const std::string& text) {
  engine::Engine& engine = GetEngine();
  // The action captures a copy of the slot and looks into it at the click, not now. If the scene
  // state has gone by then, the engine is told to quit directly. The manager itself is not
  // captured.
  Slot<SceneStateSlot> scenes = m_SceneState;
  ShowPopupConfirmation({.title = GameUtils::GetTranslationOrTerm("POPUPS/TID_TEXT_ERROR"),
                         .text = text,
                         .confirmText = GameUtils::GetTranslationOrTerm("MISC/TID_OK"),
                         .onConfirm = [&engine, scenes] {
                           if (SceneStateSlot* s = scenes.Get())
                             s->QuitApplication();
                           else
                             engine.Quit(0);
                         }});
}

engine::Object* PopupsManager::ShowPopupBlocker(const std::string& message,
                                                std::function<void(std::function<void(BackendResponseCode)>)> action,
                                                std::function<void()> secondaryAction, PopupHandler* parentPopup) {
  // Does not use ShowWith, which would journal after the set-up. Here the message, the journal
  // line and the full set-up have to run in that order.
  engine::Object* popup = ShowStep(POPUP::BLOCKER);
  if (popup == nullptr) return nullptr;
  auto* handler = popup->Get<PopupBlockerHandler>();
  // Journalled before the action runs: an action that answers at once
  // closes the blocker inside its set-up.
  if (handler != nullptr) handler->ShowMessage(message);
  JournalShow(POPUP::BLOCKER, popup);
  if (handler != nullptr) handler->Setup(message, std::move(action), std::move(secondaryAction), parentPopup);
  return popup;
}

engine::Object* PopupsManager::ShowTolkIdRewardPopup() {
  // Only a known player who already has the account is turned away. With no player view the popup
  // is shown.
  const PlayerView* player = GameUtils::GetPlayerView();
  if (player != nullptr && player->HasTolkAccount()) return nullptr;
  return ShowPopup(POPUP::TOLKID_REWARD);
}

// Zero without a progression table. AttemptShowNewArenaPopup then compares with -1, so an index of
// 0 or more counts as the last arena.
int PopupsManager::ArenaCount() {
  const ProgressionRewardsDataSDef* road = GameUtils::GameData().GetProgressionRewardsData();
  return road != nullptr ? static_cast<int>(road->m_Arenas.size()) : 0;
}

// The index is a reference that is used again after the co_await, so the caller's variable must
// outlive the task. With 10 arenas, index 9 passes true for the road and index 8 passes false.
engine::Task PopupsManager::AttemptShowNewArenaPopup(int& arenaUnlockedIndex) {
  if (arenaUnlockedIndex == -1) co_return;
  co_await LoadOnDemandPopup(POPUP::ARENA_UNLOCKED);
  // The last arena's popup opens the road.
  Show<ArenaUnlockedSetup>(POPUP::ARENA_UNLOCKED, arenaUnlockedIndex, arenaUnlockedIndex >= ArenaCount() - 1);
  // Marks the unlock as shown, so a second call with the same variable returns at once.
  arenaUnlockedIndex = -1;
}

engine::Task PopupsManager::AttemptToShowQuillmarRoadInfo() {
  // The load has to finish before the show, since an on-demand popup is not there until it has
  // been loaded.
  co_await LoadOnDemandPopup(POPUP::QUILLMAR_ROAD);
  Show<PlainPopupSetup>(POPUP::QUILLMAR_ROAD);
}

// --- Core's popup slot -------------------------------------------------------

void PopupsManager::ShowPopupGameplayServerError(const std::string& text, std::function<void()> retry) {
  engine::Object* popup = ShowStep(POPUP::GAMEPLAY_SERVER_ERROR);
  if (popup == nullptr) return;
  // The set-up is found by its interface. With it the popup journals its own contents; without it
  // the function goes on to the hand-written line below, whose button depends on whether a retry
  // was given.
  if (auto* handler = popup->Get<GameplayServerErrorSetup>()) {
    handler->Setup(text, std::move(retry));
    JournalShow(POPUP::GAMEPLAY_SERVER_ERROR, popup);
    return;
  }
  // Until the server-error popup exists, the line tells what it would show.
  GetEngine().GetJournal().Info(
      "ui.popups", "show GAMEPLAY_SERVER_ERROR",
      {{"title", ""},
       {"text", text},
       {"buttons", GameUtils::GetTranslationOrTerm(retry ? "POPUPS/TID_TEXT_RETRY" : "MISC/TID_OK")}});
}

void PopupsManager::ForceCloseGameplayServerError() {
  if (!IsPopupShown(POPUP::GAMEPLAY_SERVER_ERROR)) return;
  auto it = m_PersistentPopupReferencesList.find(POPUP::GAMEPLAY_SERVER_ERROR);
  // Both the list entry and the object behind its reference may be absent, so each is checked. A
  // popup with the set-up interface closes itself through ForceClose; otherwise the ordinary
  // ClosePopup does it.
  engine::Object* popup = it != m_PersistentPopupReferencesList.end() ? it->second.Get() : nullptr;
  if (auto* handler = popup != nullptr ? popup->Get<GameplayServerErrorSetup>() : nullptr) {
    handler->ForceClose();
    return;
  }
  ClosePopup(POPUP::GAMEPLAY_SERVER_ERROR);
}

void PopupsManager::ClosePopupConfirmation() { ClosePopup(POPUP::CONFIRMATION); }

void PopupsManager::CloseReconnecting() { ClosePopup(POPUP::RECONNECTING); }

// Takes text ids, unlike the overload with PopupConfirmationOptions, which takes finished texts.
// ShowConfirmation translates them, and false keeps background clicks active.
void PopupsManager::ShowPopupConfirmation(ConfirmationPopup popup) { ShowConfirmation(std::move(popup), false); }

void PopupsManager::ShowPopupInformation(const std::string& titleId, const std::string& textId,
                                         const std::string& buttonId) {
  ShowPopupConfirmation(PopupConfirmationOptions{.title = GameUtils::GetTranslationOrTerm(titleId),
                                                 .text = GameUtils::GetTranslationOrTerm(textId),
                                                 .confirmText = GameUtils::GetTranslationOrTerm(buttonId)});
}

void PopupsManager::OpenAccountPopup() { ShowPopup(POPUP::ACCOUNT); }

void PopupsManager::CloseLastPopup() { CloseLastShownPopup(); }

}  // namespace ui
