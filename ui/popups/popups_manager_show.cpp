// The show family: a show step, then the set-up of the kind's component
// when the popup has one, then the journal line with what it shows.
#include <cctype>
#include <utility>

#include "core/audio/sound_id.h"
#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "sim/records/enums.h"
#include "ui/popups/popup_blocker_handler.h"
#include "ui/popups/popup_confirmation_handler.h"
#include "ui/popups/popup_info_handlers.h"
#include "ui/popups/popup_rate_us_handler.h"
#include "ui/popups/popups_manager.h"

namespace {

std::string UpperCased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

template <class T>
T* PopupsManager::ComponentOf(engine::Object* popup) const {
  return popup != nullptr ? popup->Get<T>() : nullptr;
}

engine::Object* PopupsManager::ShowPopupConfirmation(const std::string& title, const std::string& text,
                                                     const std::string& confirmText, std::function<void()> confirm,
                                                     const std::string& cancelText, std::function<void()> cancel,
                                                     float countdown, bool countdownSaysClosing,
                                                     const std::string& subtext, bool ignoreBackgroundClick,
                                                     bool showInvalid, bool /*unused*/, bool hideConfirm) {
  engine::Object* popup = ShowStep(POPUP::CONFIRMATION);
  if (auto* handler = ComponentOf<PopupConfirmationHandler>(popup))
    handler->Setup(UpperCased(title), text, confirmText, std::move(confirm), cancelText, std::move(cancel), countdown,
                   countdownSaysClosing, subtext, ignoreBackgroundClick, showInvalid, hideConfirm);
  if (popup != nullptr) JournalShow(POPUP::CONFIRMATION, popup);
  return popup;
}

engine::Object* PopupsManager::ShowPopupConfirmationOnlyText(const std::string& title, const std::string& text,
                                                             bool dots) {
  engine::Object* popup = ShowStep(POPUP::CONFIRMATION);
  if (auto* handler = ComponentOf<PopupConfirmationHandler>(popup)) handler->SetupOnlyText(title, text, dots);
  if (popup != nullptr) JournalShow(POPUP::CONFIRMATION, popup);
  return popup;
}

void PopupsManager::ShowPopupReconnecting(const std::string& titleId, const std::string& textId) {
  engine::Object* popup = ShowStep(POPUP::RECONNECTING);
  if (auto* handler = ComponentOf<PopupConfirmationHandler>(popup))
    handler->SetupOnlyText(GameUtils::GetTranslationOrTerm(titleId), GameUtils::GetTranslationOrTerm(textId), true);
  if (popup != nullptr) JournalShow(POPUP::RECONNECTING, popup);
}

void PopupsManager::ShowErrorPopupAndClose(const std::string& text) {
  engine::Engine& engine = GetEngine();
  Slot<SceneStateSlot> scenes = m_SceneState;
  ShowPopupConfirmation(GameUtils::GetTranslationOrTerm("POPUPS/TID_TEXT_ERROR"), text,
                        GameUtils::GetTranslationOrTerm("MISC/TID_OK"), [&engine, scenes] {
                          if (SceneStateSlot* s = scenes.Get())
                            s->QuitApplication();
                          else
                            engine.Quit(0);
                        });
}

engine::Object* PopupsManager::ShowPopupBlocker(const std::string& message,
                                                std::function<void(std::function<void(BackendResponseCode)>)> action,
                                                std::function<void()> secondaryAction, PopupHandler* parentPopup) {
  engine::Object* popup = ShowStep(POPUP::BLOCKER);
  auto* handler = ComponentOf<PopupBlockerHandler>(popup);
  // Journalled before the action runs: an action that answers at once
  // closes the blocker inside its set-up.
  if (handler != nullptr) handler->ShowMessage(message);
  if (popup != nullptr) JournalShow(POPUP::BLOCKER, popup);
  if (handler != nullptr) handler->Setup(message, std::move(action), std::move(secondaryAction), parentPopup);
  return popup;
}

engine::Object* PopupsManager::ShowPopupRateUs(const std::string& description) {
  engine::Object* popup = ShowStep(POPUP::RATE_US);
  if (auto* handler = ComponentOf<PopupRateUsHandler>(popup)) handler->Setup(description);
  if (popup != nullptr) JournalShow(POPUP::RATE_US, popup);
  return popup;
}

engine::Object* PopupsManager::ShowPopupEnterCode(int codeLength, const std::string& message, const std::string& title,
                                                  EnterCodeSuccess onSuccess, engine::ContentType contentType,
                                                  engine::FontStyles fontStyle, EnterCodeExitCondition exitCondition,
                                                  EnterCodeResend resendFunction) {
  engine::Object* popup = ShowStep(POPUP::ASK_CODE);
  if (popup == nullptr) return nullptr;
  if (m_LaterSetups.enterCode)
    m_LaterSetups.enterCode(*popup, codeLength, message, title, std::move(onSuccess), contentType, fontStyle,
                            std::move(exitCondition), std::move(resendFunction));
  JournalShow(POPUP::ASK_CODE, popup);
  return popup;
}

void PopupsManager::ShowInfoPopup(int infoKind) {
  engine::Object* popup = ShowStep(POPUP::INFO);
  if (auto* handler = ComponentOf<PopupInfoHandler>(popup)) handler->SetUp(infoKind);
  if (popup != nullptr) JournalShow(POPUP::INFO, popup);
}

engine::Object* PopupsManager::ShowPopupGenericInfo(const std::string& title, const std::string& text) {
  // Shown without hiding the persistent canvas or touching the camera.
  engine::Object* popup = ShowWithoutStep(POPUP::GENERIC_INFO);
  if (auto* handler = ComponentOf<PopupGenericInfoHandler>(popup)) handler->Setup(title, text);
  if (popup != nullptr) JournalShow(POPUP::GENERIC_INFO, popup);
  return popup;
}

engine::Object* PopupsManager::ShowTolkIdRewardPopup() {
  const PlayerView* player = GameUtils::GetPlayerView();
  if (player != nullptr && player->HasTolkAccount()) return nullptr;
  return ShowPopup(POPUP::TOLKID_REWARD);
}

engine::Object* PopupsManager::ShowPopupDailyRewards() {
  engine::Object* popup = ShowStep(POPUP::DAILY_REWARDS);
  GameUtils::PlaySound(SoundId::DAILY_REWARD_POPUP);
  if (popup != nullptr && m_LaterSetups.dailyRewards) m_LaterSetups.dailyRewards(*popup);
  if (popup != nullptr) JournalShow(POPUP::DAILY_REWARDS, popup);
  return popup;
}

engine::Object* PopupsManager::ShowEndOfSeasonPopup(const std::string& trophies) {
  engine::Object* popup = ShowStep(POPUP::END_SEASON);
  if (popup != nullptr && m_LaterSetups.endOfSeason) m_LaterSetups.endOfSeason(*popup, trophies);
  if (popup != nullptr) JournalShow(POPUP::END_SEASON, popup);
  return popup;
}

void PopupsManager::ShowPopupArenaUnlocked(int arenaIndex) {
  engine::Object* popup = ShowStep(POPUP::ARENA_UNLOCKED);
  if (popup == nullptr) return;
  const int arenas = m_LaterSetups.arenaCount ? m_LaterSetups.arenaCount() : 0;
  const bool quillmarRoad = arenaIndex >= arenas - 1;
  if (m_LaterSetups.arenaUnlocked) m_LaterSetups.arenaUnlocked(*popup, arenaIndex, quillmarRoad);
  JournalShow(POPUP::ARENA_UNLOCKED, popup);
}

engine::Object* PopupsManager::ShowQuillmarRoadPopup() {
  engine::Object* popup = ShowStep(POPUP::QUILLMAR_ROAD);
  if (popup != nullptr && m_LaterSetups.quillmarRoad) m_LaterSetups.quillmarRoad(*popup);
  if (popup != nullptr) JournalShow(POPUP::QUILLMAR_ROAD, popup);
  return popup;
}

void PopupsManager::ShowPopupBattlepass() { engine::StartTask(*this, BattlepassTask()); }

engine::Task PopupsManager::BattlepassTask() {
  co_await LoadOnDemandPopup(POPUP::BATTLEPASS);
  engine::Object* popup = ShowStep(POPUP::BATTLEPASS);
  if (popup == nullptr) co_return;
  if (m_LaterSetups.battlepass) m_LaterSetups.battlepass(*popup);
  if (MenusUiSlot* menus = m_Menus.Get()) menus->AfterBattlepassShown();
  JournalShow(POPUP::BATTLEPASS, popup);
}

engine::Task PopupsManager::AttemptShowNewArenaPopup(int& arenaUnlockedIndex) {
  if (arenaUnlockedIndex == -1) co_return;
  co_await LoadOnDemandPopup(POPUP::ARENA_UNLOCKED);
  ShowPopupArenaUnlocked(arenaUnlockedIndex);
  arenaUnlockedIndex = -1;
}

engine::Task PopupsManager::AttemptToShowQuillmarRoadInfo() {
  co_await LoadOnDemandPopup(POPUP::QUILLMAR_ROAD);
  ShowQuillmarRoadPopup();
}

// Form C: the popup's activation callbacks run once more after the set-up.
engine::Object* PopupsManager::ShowPopupSkillDetails(const Raid::Skill* skill, const Raid::CharacterStats* caster,
                                                     const Raid::CharacterStats* target, const SkillInstance* instance,
                                                     bool first, bool second, bool third) {
  if (skill == nullptr || caster == nullptr || target == nullptr) return nullptr;
  engine::Object* popup = ShowStep(POPUP::SKILL_DETAILS);
  if (popup == nullptr) return nullptr;
  popup->SetActive(false);
  if (m_LaterSetups.skillDetails)
    m_LaterSetups.skillDetails(*popup, *skill, *caster, *target, instance, first, second, third);
  popup->SetActive(true);
  JournalShow(POPUP::SKILL_DETAILS, popup);
  return popup;
}

engine::Object* PopupsManager::ShowPopupItemDetails(const PowerDef* power, bool showRequiredElo) {
  engine::Object* popup = ShowStep(POPUP::ITEM_DETAILS);
  if (popup == nullptr) return nullptr;
  if (m_LaterSetups.itemDetails) m_LaterSetups.itemDetails(*popup, power, showRequiredElo);
  JournalShow(POPUP::ITEM_DETAILS, popup);
  return popup;
}

engine::Object* PopupsManager::ShowPopupPerkDetails(const PerkDef* perk, const void* perkUnlock,
                                                    Raid::RarityType rarity) {
  if (perk == nullptr) return nullptr;
  engine::Object* popup = ShowStep(POPUP::PERK_DETAILS);
  if (popup == nullptr) return nullptr;
  popup->SetActive(false);
  if (m_LaterSetups.perkDetails) m_LaterSetups.perkDetails(*popup, *perk, perkUnlock, rarity);
  popup->SetActive(true);
  JournalShow(POPUP::PERK_DETAILS, popup);
  return popup;
}

engine::Object* PopupsManager::ShowPopupEmoteDetails(const Raid::EmoteInstanceData* owned, const EmoteDef* emote) {
  engine::Object* popup = ShowStep(POPUP::EMOTE_DETAILS);
  if (popup == nullptr) return nullptr;
  if (m_LaterSetups.emoteDetails) m_LaterSetups.emoteDetails(*popup, owned, emote);
  JournalShow(POPUP::EMOTE_DETAILS, popup);
  return popup;
}

engine::Object* PopupsManager::ShowPopupSkillbook(const std::string& heroId, const HeroDef* hero, bool flag) {
  return m_LaterSetups.skillbook ? m_LaterSetups.skillbook(heroId, hero, flag) : nullptr;
}

engine::Object* PopupsManager::ShowPopupRanking(bool showHeaderButtons) {
  engine::Object* popup = ShowWithoutStep(POPUP::RANKING);
  if (popup == nullptr) return nullptr;
  if (m_LaterSetups.ranking) m_LaterSetups.ranking(*popup, showHeaderButtons);
  JournalShow(POPUP::RANKING, popup);
  return popup;
}

engine::Object* PopupsManager::ShowUpgradeBattlePass(const BattlepassInstanceData* battlePass,
                                                     bool hidePurchaseButtons) {
  engine::Object* popup = ShowStep(POPUP::PURCHASE_BATTLEPASS);
  if (popup == nullptr) return nullptr;
  if (m_LaterSetups.upgradeBattlePass) m_LaterSetups.upgradeBattlePass(*popup, battlePass, hidePurchaseButtons);
  JournalShow(POPUP::PURCHASE_BATTLEPASS, popup);
  return popup;
}

// --- Core's popup slot -------------------------------------------------------

void PopupsManager::ShowPopupGameplayServerError(const std::string& text, std::function<void()> retry) {
  engine::Object* popup = ShowStep(POPUP::GAMEPLAY_SERVER_ERROR);
  if (popup == nullptr) return;
  if (m_LaterSetups.gameplayServerError) {
    m_LaterSetups.gameplayServerError(*popup, text, std::move(retry));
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

void PopupsManager::ForceCloseGameplayServerError() { ClosePopup(POPUP::GAMEPLAY_SERVER_ERROR); }

void PopupsManager::ClosePopupConfirmation() { ClosePopup(POPUP::CONFIRMATION); }

void PopupsManager::CloseReconnecting() { ClosePopup(POPUP::RECONNECTING); }

void PopupsManager::ShowPopupConfirmation(ConfirmationPopup popup) {
  ShowPopupConfirmation(GameUtils::GetTranslationOrTerm(popup.titleId), GameUtils::GetTranslationOrTerm(popup.textId),
                        GameUtils::GetTranslationOrTerm(popup.acceptId), std::move(popup.onAccept),
                        popup.cancelId.empty() ? std::string() : GameUtils::GetTranslationOrTerm(popup.cancelId),
                        std::move(popup.onCancel));
}

void PopupsManager::ShowPopupInformation(const std::string& titleId, const std::string& textId,
                                         const std::string& buttonId) {
  ShowPopupConfirmation(GameUtils::GetTranslationOrTerm(titleId), GameUtils::GetTranslationOrTerm(textId),
                        GameUtils::GetTranslationOrTerm(buttonId), nullptr);
}

void PopupsManager::OpenAccountPopup() { ShowPopup(POPUP::ACCOUNT); }

void PopupsManager::CloseLastPopup() { CloseLastShownPopup(); }
