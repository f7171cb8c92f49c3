// The skill details popup's actions that change the player's holdings:
// the level-up by one level or as far as affordable, the craft of a base
// card from a spare copy and the mint of a base card, each one request
// whose success is applied to the player data here, with its animation.
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "content/defs/hero_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/describe/description_text_builder.h"
#include "core/audio/sound_id.h"
#include "core/errors/error_texts.h"
#include "core/log/game_log.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/navigation.h"
#include "core/utils/scene_checks.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/cards/spell_next_level_description_handler.h"
#include "fight/cards/spell_upgrade_info.h"
#include "menus/details/popup_skill_details_handler.h"
#include "menus/details/skill_info_containers_handler.h"
#include "menus/details/upgrade_skill_handler.h"
#include "menus/links/hero_details_links.h"
#include "menus/links/hero_shell_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/skill_book/popup_skillbook_handler.h"
#include "menus/tutorials/treasure_room_tutorial_manager.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/player/player_data.h"
#include "model/server/server_config_data.h"
#include "net/endpoints/inventory_api.h"
#include "net/rest/backend_reply.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/tracking/analytics_events.h"
#include "shell/achievements/achievement_ids.h"
#include "shell/achievements/achievements_manager.h"
#include "ui/kit/controls.h"
#include "ui/kit/input_block.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/buttons/button_visuals.h"
#include "ui/toolkit/currency/currency_balance_handler.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"

namespace menus {

namespace {

// Replaces each occurrence and resumes the search behind the inserted text, so a replacement that
// contains the searched text is not matched again. With "0" and "10", "Missing 0 copies" becomes
// "Missing 10 copies": the next search starts two characters on, past the new zero. The searched
// text must not be empty, as an empty one matches at every position. The callers use the digit 0
// as the placeholder, so a translation must carry no other zero.
std::string ReplacedEverywhere(std::string text, const std::string& what, const std::string& with) {
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size())) {
    text.replace(at, what.size(), with);
  }
  return text;
}

}  // namespace

void PopupSkillDetailsHandler::ShowRefusalIfMenus(const std::string& text) const {
  // Outside the menus scene the refusal is dropped without a trace, so callers can't count on the
  // player having read it.
  if (!GameUtils::IsMenusSceneLoaded()) return;
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->ShowRefusalText(text, kRefusalSeconds);
}

// The title and the confirm caption are translation ids and are looked up here, while the text is
// shown as it comes. Callers therefore pass a text that is already translated or one built by
// GetErrorText.
void PopupSkillDetailsHandler::ShowWarning(const char* titleId, const std::string& text, const char* confirmId) const {
  ui::PopupsManager* popups = m_Popups;
  if (popups == nullptr) return;
  ui::PopupConfirmationOptions options;
  options.title = GameUtils::GetTranslation(titleId);
  options.text = text;
  options.confirmText = GameUtils::GetTranslation(confirmId);
  popups->ShowPopupConfirmation(std::move(options));
}

// Brings the menus behind the popup in line with changed holdings. The hero's skill slots are set
// up again whenever the details screen exists, but the book is recreated only while its own object
// is active; a hidden book is left as it is.
void PopupSkillDetailsHandler::RebuildSkillbook() const {
  if (!GameUtils::IsMenusSceneLoaded()) return;
  const HeroShellLinks* heroes = ui::kit::Seated(m_Heroes);
  HeroDetailsLinks* details = heroes != nullptr ? heroes->HeroDetails() : nullptr;
  if (details == nullptr) return;
  details->SetupSkillSlots();
  PopupSkillbookHandler* book = details->Screen().GetObject().GetInChildren<PopupSkillbookHandler>(true);
  if (book != nullptr && book->GetObject().ActiveSelf()) book->CreateSkillbook();
}

// The button belongs to the next-level description, not to this popup. Upgrade locks it before the
// request, and each way out has to unlock it again: a refused answer, a failed connection, or
// AfterUpgrade once the animation is over.
void PopupSkillDetailsHandler::SetUpgradeButtonInteractable(bool interactable) {
  const fight::SpellNextLevelDescriptionHandler* next = m_NextLevelDescription.Get();
  if (next != nullptr) ui::kit::SetInteractable(next->m_UpgradeButton, interactable);
}

// ---- the level-up ----

void PopupSkillDetailsHandler::OnUpgradeButtonClicked() {
  if (GameUtils::CanProcessInput()) GameUtils::PlaySound(SoundId::BUTTON_1);
  // Called before any check, so it also runs for a click that is refused below.
  ProgressChestRoomTutorial(TreasureRoomTutorialManager::kUpgradeSkill);
  // The waiting flag keeps a second click from sending another request while the first one is
  // still unanswered.
  if (!m_SkillToUpgrade || m_UpgradeWaiting) return;
  const UpgradeSkillHandler* panel = m_UpgradeSkillHandler.Get();
  if (panel != nullptr && panel->CanUpgrade(m_SkillToUpgrade->m_Level)) {
    m_Running = engine::StartTask(*this, Upgrade(1));
    return;
  }
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  const SkillDef* def = m_SkillToUpgrade->m_SkillDef;
  // A card without a definition counts as needing no copies and owning none, so the copies test
  // can't refuse it and the currency test decides. With 10 copies needed and 7 owned, the refusal
  // names the missing 3, not the 10. If neither is short, the click ends without a message.
  const int neededCopies = def != nullptr ? def->GetCopiesForLevel(m_SkillToUpgrade->m_Level) : 0;
  const int neededSoft = player->GetSkillUpgradeSoftCost(&*m_SkillToUpgrade);
  const int copies = def != nullptr ? player->GetSkillCopies(def->m_Id) : 0;
  // The copies are reported first: they are what the player must find.
  if (copies < neededCopies) {
    ShowRefusalIfMenus(ReplacedEverywhere(GameUtils::GetTranslation("POPUPS/TID_MISSING_COPIES_UPGRADE"), "0",
                                          std::to_string(neededCopies - copies)));
  } else if (player->m_SoftCurrency < neededSoft) {
    ShowRefusalIfMenus(ReplacedEverywhere(GameUtils::GetTranslation("POPUPS/TID_MISSING_RS_UPGRADE"), "0",
                                          std::to_string(neededSoft - player->m_SoftCurrency)));
  }
}

void PopupSkillDetailsHandler::OnMaxUpgradeButtonClicked() {
  if (GameUtils::CanProcessInput()) GameUtils::PlaySound(SoundId::BUTTON_1);
  const UpgradeSkillHandler* panel = m_UpgradeSkillHandler.Get();
  if (!m_SkillToUpgrade || panel == nullptr || m_UpgradeWaiting) return;
  // The panel's cost carries the highest level the player can pay for, not a number of steps. From
  // level 4 with level 7 in reach this gives 3, and Upgrade(3) then asks the server for level 7.
  const int levels = panel->GetCostToMaxUpgrade().m_Level - m_SkillToUpgrade->m_Level;
  // Nothing affordable: nothing is sent and the button stays as it is.
  if (levels < 1) return;
  m_Running = engine::StartTask(*this, Upgrade(levels));
}

// The one path for both level-up buttons: check, lock, send, hand the reply to a handler, unlock.
// The player data stays untouched until a successful answer arrives, so a failed request has
// nothing to roll back.
engine::Task PopupSkillDetailsHandler::Upgrade(int levelsUp) {
  if (!m_SkillToUpgrade) co_return;
  const UpgradeSkillHandler* panel = m_UpgradeSkillHandler.Get();
  // CanUpgrade is asked about the level that is left, not the one that is reached. For three
  // levels from 4 the last step goes from 6 to 7, so the question is 4 + 3 - 1 = 6.
  if (panel == nullptr || !panel->CanUpgrade(m_SkillToUpgrade->m_Level + levelsUp - 1)) co_return;
  // The count and the card id are taken before the wait, so the answer is applied with the same
  // values that were sent.
  LevelUpState state{levelsUp, m_SkillToUpgrade->GetId()};
  // Must be set before the first co_await, because from there on other clicks can come in.
  m_UpgradeWaiting = true;
  SetUpgradeButtonInteractable(false);
  net::LevelUpSkillRequest request;
  // The request carries the level to reach, not the number of levels to add.
  request.upgradeLevel = m_SkillToUpgrade->m_Level + levelsUp;
  // Only a collectible card sends a token id; for a base card the field keeps its default.
  if (m_SkillToUpgrade->m_IsCollectible()) request.tokenId = m_SkillToUpgrade->m_CollectibleData->m_Id;
  ui::kit::InputBlock block;
  const auto reply =
      co_await net::Reply(net::InventoryApi::LevelUpSkill(state.cardId, request), net::PayloadRule::Optional);
  // Released before the reply is handled, so a warning opened by the handlers below doesn't appear
  // while the input is still blocked.
  block.Release();
  // An empty answer still counts as an answer. Its code is not SUCCESS, so OnLevelUpAnswer shows
  // the text that the skill can't be levelled; the connection text of OnLevelUpFailed is kept for
  // a reply with neither an envelope nor an empty answer.
  if (reply.envelope != nullptr || reply.emptyAnswer) {
    // An answer without a body reads as CONNECTION_ERROR here.
    OnLevelUpAnswer(state, reply.emptyAnswer ? BackendResponseCode::CONNECTION_ERROR : reply.code);
  } else {
    OnLevelUpFailed();
  }
  // After a success the animation is still to be played out at this point. From here it is the
  // locked button, not this flag, that holds back the next single level-up until AfterUpgrade
  // unlocks it.
  m_UpgradeWaiting = false;
  if (reply.Ok()) GameUtils::PlaySound(SoundId::UPGRADE_SKILL);
}

void PopupSkillDetailsHandler::OnLevelUpAnswer(const LevelUpState& state, BackendResponseCode code) {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  // Nothing is applied unless the server agreed and both the player data and the popup's card are
  // still there. Every refusal has to unlock the button here, since AfterUpgrade won't run.
  if (code != BackendResponseCode::SUCCESS || player == nullptr || !m_SkillToUpgrade) {
    SetUpgradeButtonInteractable(true);
    ShowWarning("POPUPS/TID_TEXT_WARNING", GameUtils::GetTranslation("POPUPS/TID_CANT_LEVEL_SKILL"),
                "POPUPS/TID_BUTTON_ACCEPT");
    return;
  }
  // A reference to the popup's own card, so the levels gained in the loop are also what the
  // animation reads from m_SkillToUpgrade afterwards.
  SkillInstance& card = *m_SkillToUpgrade;
  int experience = 0;
  for (int i = 0; i < state.levelsUp; ++i) {
    // Applied level by level rather than in one jump, so the experience of each step is summed and
    // each step is tracked with the level it reached. Going from 4 to 7 sends 5, 6 and 7; steps
    // worth 20, 30 and 40 would add up to 90.
    experience += player->UpgradeSkill(state.cardId, card);
    net::AnalyticsEvents::SendSkillUpgradeWithinFirstHours(player->GetPlayerId(), state.cardId, card.m_Level);
  }
  const SkillDef* def = card.m_SkillDef;
  const RarityDef* rarity = def != nullptr ? def->GetRarityDef() : nullptr;
  if (shell::AchievementsManager* achievements = ui::kit::Seated(m_Achievements)) {
    achievements->ProgressStat(shell::AchievementStat::UPGRADED_SKILLS, state.levelsUp, false);
    // Compared after the loop, so a jump over several levels counts when it ends on the rarity's
    // top level. A legendary card earns both achievements. The definition needs no null check
    // here, because the rarity is only set when the definition is.
    if (rarity != nullptr && card.m_Level == rarity->m_MaxLevel) {
      achievements->EarnAchievement(shell::AchievementId::LEVEL_SKILL_10);
      if (def->m_Rarity == Raid::RarityType::LEGENDARY) {
        achievements->EarnAchievement(shell::AchievementId::LEVEL_LEGENDARY_SKILL_10);
      }
    }
  }
  ui::AnimatedFlyingItemsManager* flights = ui::kit::Seated(m_Flights);
  // Without the balance panel the experience has nowhere to fly to.
  if (flights != nullptr && flights->m_BalanceContainer.Get() != nullptr) {
    const fight::SpellNextLevelDescriptionHandler* next = m_NextLevelDescription.Get();
    const engine::Button* button = next != nullptr ? next->m_UpgradeButton.Get() : nullptr;
    // The experience starts its flight at the upgrade button, or at the zero position when there
    // is no such button.
    const engine::Vec3 origin = button != nullptr ? button->GetObject().GetTransform().Position() : engine::Vec3{};
    flights->UpdateTrackerAmount(ui::FlyingItemType::RUNESTONES);
    flights->UpdateTrackerAmount(ui::FlyingItemType::HERO_ORBS);
    flights->EnqueueItem(ui::FlyingItemType::EXPERIENCE, experience, origin);
    flights->ShowBalance();
  }
  engine::StartTask(*this, AfterUpgrade(card, state.levelsUp));
}

void PopupSkillDetailsHandler::OnLevelUpFailed() {
  SetUpgradeButtonInteractable(true);
  ShowWarning("POPUPS/TID_TEXT_WARNING", GameUtils::GetTranslation("ERROR/TID_CONNECTION_ERROR"),
              "POPUPS/TID_BUTTON_ACCEPT");
}

// Takes the card by value: the copy lives as long as this task, so the address given to Setup
// stays valid through that call even if the popup's own card is replaced. Everything below waits
// for the animation, which itself waits for the player's tap.
engine::Task PopupSkillDetailsHandler::AfterUpgrade(SkillInstance card, int levelsUp) {
  co_await PlayUpgradeAnim(levelsUp);
  SetUpgradeButtonInteractable(true);
  const HeroDef* hero = card.m_SkillDef != nullptr ? card.m_SkillDef->m_ParentHero.Get() : nullptr;
  // The caster's stats come from the skill's parent hero at the card's new level; a skill without
  // a hero is shown with default stats.
  const Raid::CharacterStats caster = hero != nullptr ? hero->GetStatsAtLevel(card.m_Level) : Raid::CharacterStats();
  const Raid::SkillPtr skill = card.ToSimSkill();
  if (skill != nullptr) {
    Setup(*skill, caster, Raid::CharacterStats(), &card, !GameUtils::IsMenusSceneLoaded(), false, false);
  }
  // The rest refreshes menus that exist only in that scene, so elsewhere the work ends with the
  // popup itself.
  if (!GameUtils::IsMenusSceneLoaded()) co_return;
  MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  HeroShellLinks* heroes = ui::kit::Seated(m_Heroes);
  if (shell == nullptr) co_return;
  if (HeroDetailsLinks* details = heroes != nullptr ? heroes->HeroDetails() : nullptr) {
    details->SetupSkillSlots();
  }
  RebuildSkillbook();
  if (heroes != nullptr) heroes->UpdateCurrencies();
  // The tutorial moves on last, when the slots, the book and the currencies already show the new
  // level.
  const TutorialMenusManager* tutorial = shell->MenusTutorial();
  if (tutorial != nullptr && tutorial->TutorialInProgress()) shell->ProgressTutorial();
}

engine::Task PopupSkillDetailsHandler::PlayUpgradeAnim(int levelsUp) {
  // Taken before the card is redrawn: m_Skill still describes the skill as it was before the
  // level-up, and FillUpgradeInfo needs that state to list what changed. AfterUpgrade sets the
  // popup up with the new skill only when this animation has ended.
  const Raid::SkillPtr before = m_Skill;
  m_IsPlayingAnim = true;
  // Cleared on every start, as a tap left over from an earlier animation would end the wait below
  // at once.
  m_SkipAnimRequested = false;
  UpgradeSkillHandler* panel = m_UpgradeSkillHandler.Get();
  // The card has already been raised when the animation starts, so the old level is found by
  // subtraction: at level 7 after three steps the bar runs from 4 to 7.
  const int level = m_SkillToUpgrade ? m_SkillToUpgrade->m_Level : 0;
  if (panel != nullptr) {
    panel->SetUpgradeBar(level - levelsUp, level);
    ui::kit::SetShown(panel->m_ProgressBarHandler, true);
  }
  ui::kit::SetShown(m_ContainerProgressBar, false);
  // The tap area is there from the beginning, so a tap during the entry pause is remembered and
  // the later wait ends immediately.
  ui::kit::SetShown(m_SkipAnimContainer, true);
  co_await engine::Seconds(kEnterSeconds);
  if (m_SkillToUpgrade) {
    const HeroDef* hero =
        m_SkillToUpgrade->m_SkillDef != nullptr ? m_SkillToUpgrade->m_SkillDef->m_ParentHero.Get() : nullptr;
    const Raid::CharacterStats caster = hero != nullptr ? hero->GetStatsAtLevel(level) : Raid::CharacterStats();
    const Raid::CharacterStats zero;
    if (fight::SkillVisualsHandler* card = m_SkillCard.Get())
      card->SetupGameplay(m_SkillToUpgrade->ToSimSkill(), caster, zero, -1);
  }
  SetUpgradeInfo(true);
  // Run by the popup: the panel's own object may be hidden while its bar
  // fills (the chest room shows the details over its rewards).
  if (panel != nullptr) engine::StartTask(*this, panel->UpdateUpgradeBar(level - levelsUp, level));
  if (before != nullptr) FillUpgradeInfo(*before, levelsUp);
  // There is no time limit: the result stays on screen until SkipUpgradeAnim sets the flag. The
  // bar task started above runs alongside and doesn't delay this.
  co_await engine::Until([this] { return m_SkipAnimRequested; });
  co_await engine::Seconds(kCloseSeconds);
  SetUpgradeInfo(false);
  m_IsPlayingAnim = false;
  ui::kit::SetShown(m_SkipAnimContainer, false);
}

// Swaps two views in one call: the upgrade summary, its effect and the animated bar on one side,
// the usual progress container on the other, which gets the opposite state.
void PopupSkillDetailsHandler::SetUpgradeInfo(bool shown) {
  ui::kit::SetShown(m_ContainerUpgradeInfo, shown);
  ui::kit::SetShown(m_OnUpgradeVFX, shown);
  if (UpgradeSkillHandler* panel = m_UpgradeSkillHandler.Get()) ui::kit::SetShown(panel->m_ProgressBarHandler, shown);
  ui::kit::SetShown(m_ContainerProgressBar, !shown);
}

// Expects the skill from before the level-up together with the number of levels gained. Passing
// the already upgraded skill would describe the wrong step.
void PopupSkillDetailsHandler::FillUpgradeInfo(const Raid::Skill& before, int levels) {
  fight::SpellUpgradeInfo* info = m_ContainerUpgradeInfo.Get();
  if (info == nullptr) return;
  info->Setup(DescriptionTextBuilder::GetChangedValueEntries(before, levels),
              DescriptionTextBuilder::GetNewKeywordEntries(before, levels),
              DescriptionTextBuilder::GetNewConditionText(before, levels));
}

// Only leaves a flag, which the waiting animation picks up. The level-up, craft and mint
// animations share it, and each clears it when it starts.
void PopupSkillDetailsHandler::SkipUpgradeAnim() { m_SkipAnimRequested = true; }

// ---- crafting ----

void PopupSkillDetailsHandler::OnCraftButtonClicked() {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr || m_Skill == nullptr) return;
  const Model::SkillData* held = player->m_SkillData.Find(m_Skill->m_SkillDefId.value_or(""));
  // A base card may be held only once, so this case is logged as an error and not shown to the
  // player.
  if (held != nullptr && held->m_Base != nullptr) {
    GameUtils::GameLog::LogError("User can't craft a skill when having a base non-collectible skill.", true);
    return;
  }
  // No entry for the skill and an entry with zero copies are treated alike.
  if (held == nullptr || held->m_Copies < 1) {
    ShowRefusalIfMenus(GameUtils::GetTranslation("WEB3/TID_INSUFFICIENT_COPIES"));
    return;
  }
  engine::StartTask(*this, CraftSkill());
}

engine::Task PopupSkillDetailsHandler::CraftSkill() {
  const auto reply = co_await net::Reply(net::InventoryApi::CraftSkill(m_Skill->m_SkillDefId.value_or("")),
                                         net::PayloadRule::Optional);
  // Any reply with an envelope goes to OnCraftAnswer, even if it holds no card. Only a reply
  // without one goes to OnCraftFailed, which shows the error but keeps the popup open.
  if (reply.envelope != nullptr) {
    OnCraftAnswer(reply.Success(), reply.code);
  } else {
    // An answer without a body reads as CONNECTION_ERROR here.
    OnCraftFailed(reply.emptyAnswer ? BackendResponseCode::CONNECTION_ERROR : reply.code);
  }
}

void PopupSkillDetailsHandler::OnCraftAnswer(const Raid::SkillInstanceData* payload, BackendResponseCode code) {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  // A missing card means the craft was refused: the error of the code is shown, the popup closes
  // and the holdings stay as they were.
  if (payload == nullptr || player == nullptr) {
    ShowWarning("POPUPS/TID_TEXT_ERROR", GameUtils::GetErrorText(code), "POPUPS/TID_TEXT_ACCEPT");
    ClosePopup(false, true);
    return;
  }
  // Repeats the exchange in the local player data: one base card gained, one copy spent. With 4
  // copies before, 3 remain.
  player->AddSkillInstance(*payload, false);
  player->AddSkillCopies(payload->m_DefId, -1);
  m_Running = engine::StartTask(*this, PlayCraftAnim());
}

void PopupSkillDetailsHandler::OnCraftFailed(BackendResponseCode code) {
  ShowWarning("POPUPS/TID_TEXT_ERROR", GameUtils::GetErrorText(code), "POPUPS/TID_TEXT_ACCEPT");
}

engine::Task PopupSkillDetailsHandler::PlayCraftAnim() {
  GameUtils::PlaySound(SoundId::SPELL_CRAFT);
  m_IsPlayingAnim = true;
  m_SkipAnimRequested = false;
  ui::kit::SetShown(m_CopiesText, false);
  ui::kit::SetShown(m_ButtonBuySpell, false);
  ui::kit::SetShown(m_SkipAnimContainer, true);
  co_await engine::Seconds(kEnterSeconds);
  ui::kit::SetShown(m_OnCraftVFX, true);
  co_await engine::Until([this] { return m_SkipAnimRequested; });
  co_await engine::Seconds(kCloseSeconds);
  ui::kit::SetShown(m_OnCraftVFX, false);
  // Fetched anew after the waits, as the player data may have changed since the animation began.
  // If no card is found, Reload gets null and shows the skill without one.
  Model::PlayerData* player = GameUtils::GetPlayerData();
  const std::optional<SkillInstance> crafted = player != nullptr && m_Skill != nullptr
                                                   ? player->GetSkillInstance(m_Skill->m_SkillDefId.value_or(""))
                                                   : std::nullopt;
  const Raid::SkillPtr shown = m_Skill;
  if (shown != nullptr) Reload(*shown, crafted ? &*crafted : nullptr);
  RebuildSkillbook();
  m_IsPlayingAnim = false;
  ui::kit::SetShown(m_SkipAnimContainer, false);
}

// ---- minting ----

void PopupSkillDetailsHandler::OnMintButtonClicked() {
  if (!IsMintable()) {
    GameUtils::GameLog::LogWarning("It's not possible to mint Spells");
    GetEngine().GetJournal().Warning("menus", "It's not possible to mint Spells");
    return;
  }
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr || m_Skill == nullptr) return;
  // Minting needs this id on the account, so the player is told about it before any request goes
  // out.
  if (!player->m_TolkId || player->m_TolkId->empty()) {
    ShowWarning("POPUPS/TID_INFORMATION", GameUtils::GetTranslation("WEB3/TID_NEED_TOLK_ID"), "MISC/TID_OK");
    return;
  }
  const std::string defId = m_Skill->m_SkillDefId.value_or("");
  std::optional<std::string> pending;
  // A mint that was started but not finished is continued on its own page instead of requesting a
  // second one. An entry without an id can't be opened and falls through to a new request.
  if (player->m_PendingMints.TryGetMint(Raid::CollectibleKind::SKILLS, defId, pending) && pending) {
    GameUtils::OpenMintUrl(UrlOf(Model::ServerConfigData::UrlKey::TOLK_MINT, *pending).value_or(""));
    return;
  }
  // Three changes mark the request as running: caption hidden, loading sign shown, button locked.
  // OnMintAnswer and OnMintFailed each have to undo all three.
  ui::kit::SetShown(m_ButtonMintText, false);
  ui::kit::SetShown(m_ButtonMintLoading, true);
  ui::kit::SetInteractable(m_ButtonMint, false);
  engine::StartTask(*this, MintSkill(defId));
}

// The id is taken by value so that it outlives the click handler while the task waits for the
// reply.
engine::Task PopupSkillDetailsHandler::MintSkill(std::string defId) {
  const auto reply = co_await net::Reply(net::InventoryApi::MintSkill(defId), net::PayloadRule::Optional);
  const Model::MintResponse* mint = reply.Success();
  if (mint != nullptr && mint->mintId) {
    OnMintAnswer(*mint->mintId);
  } else {
    // An answer without a body reads as CONNECTION_ERROR here, and a
    // success without a mint id keeps its own code.
    OnMintFailed(reply.emptyAnswer ? BackendResponseCode::CONNECTION_ERROR : reply.code);
  }
}

void PopupSkillDetailsHandler::OnMintAnswer(const std::string& mintId) {
  GameUtils::OpenMintUrl(UrlOf(Model::ServerConfigData::UrlKey::TOLK_MINT, mintId).value_or(""));
  if (Model::PlayerData* player = GameUtils::GetPlayerData(); player != nullptr && m_Skill != nullptr) {
    // Stored under the same kind and definition id by which OnMintButtonClicked looks it up, so
    // the next click reopens this mint.
    player->m_PendingMints.AddMint(Raid::CollectibleKind::SKILLS, m_Skill->m_SkillDefId.value_or(""), mintId);
  }
  ui::kit::SetText(m_ButtonMintText, GameUtils::GetTranslation("WEB3/TID_PENDING"));
  ui::kit::SetShown(m_ButtonMintText, true);
  ui::kit::SetShown(m_ButtonMintLoading, false);
  // The button works again although the mint is pending, because a click now leads back to the
  // mint's page.
  ui::kit::SetInteractable(m_ButtonMint, true);
}

void PopupSkillDetailsHandler::OnMintFailed(BackendResponseCode code) {
  if (SkillInfoContainersHandler* containers = m_SkillInfoContainersHandler.Get()) {
    // This is the tab button that opens the mint container, not the mint button inside it, which
    // is unlocked separately below.
    if (ui::ButtonVisuals* mint = containers->m_MintButton.Get()) mint->ForceNonInteractableVisuals(false);
  }
  ui::kit::SetShown(m_ButtonMintText, true);
  ui::kit::SetShown(m_ButtonMintLoading, false);
  ui::kit::SetInteractable(m_ButtonMint, true);
  ShowWarning("POPUPS/TID_TEXT_ERROR", GameUtils::GetErrorText(code), "MISC/TID_OK");
}

engine::Task PopupSkillDetailsHandler::PlayMintAnim(SkillInstance collectible) {
  GameUtils::PlaySound(SoundId::SPELL_MINT);
  m_IsPlayingAnim = true;
  m_SkipAnimRequested = false;
  ui::kit::SetShown(m_CopiesText, false);
  ui::kit::SetShown(m_ButtonBuySpell, false);
  ui::kit::SetShown(m_ContainerProgressBar, false);
  ui::kit::SetShown(m_SkipAnimContainer, true);
  co_await engine::Seconds(kEnterSeconds);
  ui::kit::SetShown(m_OnMintVFX, true);
  // Runs beside this animation, so the card changes to the collectible while the effect is showing
  // and the wait for the tap isn't held up.
  engine::StartTask(*this, ShowCollectibleBadgeOnAnim(collectible));
  co_await engine::Until([this] { return m_SkipAnimRequested; });
  if (SkillInfoContainersHandler* containers = m_SkillInfoContainersHandler.Get()) {
    // Clicks the upgrade tab on the player's behalf, so the popup has left the mint container by
    // the time the animation closes.
    if (ui::ButtonVisuals* upgrade = containers->m_UpgradeButton.Get()) upgrade->ClickBehaviour();
  }
  co_await engine::Seconds(kCloseSeconds);
  ui::kit::SetShown(m_OnMintVFX, false);
  RebuildSkillbook();
  ui::kit::SetShown(m_ContainerProgressBar, true);
  m_IsPlayingAnim = false;
  ui::kit::SetShown(m_SkipAnimContainer, false);
}

// Owns its copy of the card, since it waits first and then passes the copy's address to Reload.
engine::Task PopupSkillDetailsHandler::ShowCollectibleBadgeOnAnim(SkillInstance collectible) {
  co_await engine::Seconds(kBadgeDelaySeconds);
  const Raid::SkillPtr skill = collectible.ToSimSkill();
  if (skill != nullptr) Reload(*skill, &collectible);
}

}  // namespace menus
