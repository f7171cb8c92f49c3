// The show family: a show step, then the set-up of the kind's component
// when the popup has one, then the journal line with what it shows.
#include <cctype>
#include <utility>

#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "content/tables/progression_rewards.h"
#include "core/audio/sound_id.h"
#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "model/battle_pass/battle_pass_reward_ids.h"
#include "net/session/session_access.h"
#include "net/tracking/tracking_service.h"
#include "shell/root/loading_screen_control.h"
#include "sim/records/enums.h"
#include "ui/popups/popup_blocker_handler.h"
#include "ui/popups/popup_confirmation_handler.h"
#include "ui/popups/popup_info_handlers.h"
#include "ui/popups/popup_rate_us_handler.h"
#include "ui/popups/popups_manager.h"

namespace ui {

namespace {

std::string UpperCased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

engine::Object* PopupsManager::ShowPopupConfirmation(PopupConfirmationOptions options) {
  options.title = UpperCased(options.title.Shown());
  return ShowAs<PopupConfirmationHandler>(ShowForm::Plain, POPUP::CONFIRMATION, std::move(options)).popup;
}

engine::Object* PopupsManager::ShowWith(POPUP kind, ShowForm form, const std::function<void(engine::Object&)>& setUp) {
  engine::Object* popup = form == ShowForm::InPlace ? ShowWithoutStep(kind) : ShowStep(kind);
  if (popup == nullptr) return nullptr;
  if (form == ShowForm::Reactivated) popup->SetActive(false);
  setUp(*popup);
  if (form == ShowForm::Reactivated) popup->SetActive(true);
  JournalShow(kind, popup);
  return popup;
}

engine::Object* PopupsManager::ShowOnlyText(POPUP kind, const std::string& title, const std::string& text, bool dots) {
  return ShowWith(kind, ShowForm::Plain, [&](engine::Object& popup) {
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

engine::Object* PopupsManager::ShowPopupRateUs(const std::string& description) {
  return ShowAs<PopupRateUsHandler>(ShowForm::Plain, POPUP::RATE_US, description).popup;
}

engine::Object* PopupsManager::ShowPopupEnterCode(int codeLength, const std::string& message, const std::string& title,
                                                  EnterCodeSuccess onSuccess, engine::ContentType contentType,
                                                  engine::FontStyles fontStyle, EnterCodeExitCondition exitCondition,
                                                  EnterCodeResend resendFunction) {
  return ShowAs<EnterCodeSetup>(ShowForm::Plain, POPUP::ASK_CODE, codeLength, message, title, std::move(onSuccess),
                                contentType, fontStyle, std::move(exitCondition), std::move(resendFunction))
      .popup;
}

void PopupsManager::ShowInfoPopup(int infoKind) {
  ShowWith(POPUP::INFO, ShowForm::Plain, [infoKind](engine::Object& popup) {
    if (auto* handler = popup.Get<PopupInfoHandler>()) handler->SetUp(infoKind);
  });
}

engine::Object* PopupsManager::ShowPopupGenericInfo(const std::string& title, const std::string& text) {
  // Shown without hiding the persistent canvas or touching the camera.
  return ShowAs<PopupGenericInfoHandler>(ShowForm::InPlace, POPUP::GENERIC_INFO, title, text).popup;
}

engine::Object* PopupsManager::ShowTolkIdRewardPopup() {
  const PlayerView* player = GameUtils::GetPlayerView();
  if (player != nullptr && player->HasTolkAccount()) return nullptr;
  return ShowPopup(POPUP::TOLKID_REWARD);
}

engine::Object* PopupsManager::ShowPopupDailyRewards() {
  return ShowWith(POPUP::DAILY_REWARDS, ShowForm::Plain, [](engine::Object& popup) {
    // The sound plays between the show step and the set-up.
    GameUtils::PlaySound(SoundId::DAILY_REWARD_POPUP);
    if (auto* handler = popup.Get<PlainPopupSetup>()) handler->Setup();
  });
}

engine::Object* PopupsManager::ShowEndOfSeasonPopup(const std::string& trophies) {
  return ShowAs<EndOfSeasonSetup>(ShowForm::Plain, POPUP::END_SEASON, trophies).popup;
}

int PopupsManager::ArenaCount() {
  const ProgressionRewardsDataSDef* road = GameUtils::GameData().GetProgressionRewardsData();
  return road != nullptr ? static_cast<int>(road->m_Arenas.size()) : 0;
}

void PopupsManager::ShowPopupArenaUnlocked(int arenaIndex) {
  Show<ArenaUnlockedSetup>(POPUP::ARENA_UNLOCKED, arenaIndex, arenaIndex >= ArenaCount() - 1);
}

engine::Object* PopupsManager::ShowQuillmarRoadPopup() {
  return ShowAs<PlainPopupSetup>(ShowForm::Plain, POPUP::QUILLMAR_ROAD).popup;
}

void PopupsManager::ShowPopupBattlepass() { engine::StartTask(*this, BattlepassTask()); }

// Input stays blocked and the loading screen up from the request until the
// screen has its pictures, its set-up and its background.
engine::Task PopupsManager::BattlepassTask() {
  engine::Engine& engine = GetEngine();
  if (net::TrackingService* tracking = GameUtils::GetTrackingService()) {
    tracking->SendTrackingEvent(net::TrackingService::TrackingEvent::SCREEN_BATTLEPASS);
  }
  GameUtils::BlockInput(true);
  if (shell::LoadingScreenControl* loading = shell::CurrentLoadingScreen(engine)) loading->ShowScreen(false);
  co_await LoadOnDemandPopup(POPUP::BATTLEPASS);
  const Model::QXBattlePassData* pass = GameUtils::GetBattlePassData();
  MemoryManager* memory = engine.FindFirst<MemoryManager>();
  if (pass != nullptr && memory != nullptr) co_await memory->OnBattlepassLoad(Model::RewardIdsOf(*pass));
  engine::Ref<engine::Object> shown(ShowWith(POPUP::BATTLEPASS, ShowForm::Plain, [this](engine::Object& popup) {
    if (auto* screen = popup.Get<BattlepassSetup>()) {
      screen->Setup();
      screen->SetBackground();
    }
    if (MenusUiSlot* menus = m_Menus.Get()) menus->AfterBattlepassShown();
  }));
  co_await engine::Until([&shown] {
    const engine::Object* popup = shown.Get();
    const BattlepassSetup* screen = popup != nullptr ? popup->Get<BattlepassSetup>() : nullptr;
    return screen == nullptr || screen->IsBackgroundLoaded();
  });
  if (shell::LoadingScreenControl* loading = shell::CurrentLoadingScreen(engine)) loading->HideScreen();
  GameUtils::BlockInput(false);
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

engine::Object* PopupsManager::ShowPopupSkillDetails(const Raid::Skill* skill, const Raid::CharacterStats* caster,
                                                     const Raid::CharacterStats* target, const SkillInstance* instance,
                                                     bool first, bool second, bool third) {
  if (skill == nullptr || caster == nullptr || target == nullptr) return nullptr;
  return ShowAs<SkillDetailsSetup>(ShowForm::Reactivated, POPUP::SKILL_DETAILS, *skill, *caster, *target, instance,
                                   first, second, third)
      .popup;
}

engine::Object* PopupsManager::ShowPopupItemDetails(const PowerDef* power, bool showRequiredElo) {
  return ShowAs<ItemDetailsSetup>(ShowForm::Plain, POPUP::ITEM_DETAILS, power, showRequiredElo).popup;
}

engine::Object* PopupsManager::ShowPopupPerkDetails(const PerkDef* perk, const void* perkUnlock,
                                                    Raid::RarityType rarity) {
  if (perk == nullptr) return nullptr;
  return ShowAs<PerkDetailsSetup>(ShowForm::Reactivated, POPUP::PERK_DETAILS, *perk, perkUnlock, rarity).popup;
}

engine::Object* PopupsManager::ShowPopupEmoteDetails(const Raid::EmoteInstanceData* owned, const EmoteDef* emote) {
  return ShowAs<EmoteDetailsSetup>(ShowForm::Plain, POPUP::EMOTE_DETAILS, owned, emote).popup;
}

engine::Object* PopupsManager::ShowPopupSkillbook(const std::string& heroId, const HeroDef* hero, bool flag) {
  SkillbookSlot* skillbook = m_Skillbook.Get();
  return skillbook != nullptr ? skillbook->ShowSkillbook(heroId, hero, flag) : nullptr;
}

engine::Object* PopupsManager::ShowPopupRanking(bool showHeaderButtons) {
  return ShowAs<RankingSetup>(ShowForm::InPlace, POPUP::RANKING, showHeaderButtons).popup;
}

engine::Object* PopupsManager::ShowUpgradeBattlePass(const Model::QXBattlePassData* battlePass,
                                                     bool hidePurchaseButtons) {
  return ShowAs<UpgradeBattlePassSetup>(ShowForm::Plain, POPUP::PURCHASE_BATTLEPASS, battlePass, hidePurchaseButtons)
      .popup;
}

engine::Object* PopupsManager::ShowPopupInputUser(const std::string& message, const std::string& title,
                                                  const std::vector<std::string>& placeholders,
                                                  InputTextsCallback onSuccess, const InputContentTypes& types,
                                                  InputExitCondition exitCondition,
                                                  const InputLengthRestrictions& lengthRestrictions,
                                                  const InputFontStyles& fontStyles) {
  return ShowAs<InputUserSetup>(ShowForm::Plain, POPUP::INPUT_ASKER, message, title, placeholders, std::move(onSuccess),
                                types, std::move(exitCondition), lengthRestrictions, fontStyles)
      .popup;
}

engine::Object* PopupsManager::ShowPopupChangeNickname() {
  return ShowAs<PlainPopupSetup>(ShowForm::Plain, POPUP::CHANGE_NICKNAME).popup;
}

// The quests popup's object is activated once more before its set-up.
void PopupsManager::ShowPopupQuests(bool achievements) {
  ShowWith(POPUP::QUESTS, ShowForm::Plain, [achievements](engine::Object& popup) {
    popup.SetActive(true);
    if (auto* handler = popup.Get<QuestsSetup>()) handler->Setup(achievements);
  });
}

// --- Core's popup slot -------------------------------------------------------

void PopupsManager::ShowPopupGameplayServerError(const std::string& text, std::function<void()> retry) {
  engine::Object* popup = ShowStep(POPUP::GAMEPLAY_SERVER_ERROR);
  if (popup == nullptr) return;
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
  engine::Object* popup = it != m_PersistentPopupReferencesList.end() ? it->second.Get() : nullptr;
  if (auto* handler = popup != nullptr ? popup->Get<GameplayServerErrorSetup>() : nullptr) {
    handler->ForceClose();
    return;
  }
  ClosePopup(POPUP::GAMEPLAY_SERVER_ERROR);
}

void PopupsManager::ClosePopupConfirmation() { ClosePopup(POPUP::CONFIRMATION); }

void PopupsManager::CloseReconnecting() { ClosePopup(POPUP::RECONNECTING); }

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
