/*
 * Runs each phase as a coroutine that prepares an offer, waits frame by frame on flags in the
 * shared game manager and then writes the outcome to the simulator. ConfirmMulligan, SelectPower
 * and ChoosePowerTarget only set those flags and pending values; the waiting loop sees the change
 * at its next check. The mulligan and power phases resume the simulator themselves unless the
 * player surrendered, while the starter powers and the raid shop return without doing so. Screen
 * objects are looked up again after a wait, since they may be gone by then.
 */
#include "fight/controller/choice_phases.h"

#include <string>

#include "content/defs/hero_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "core/log/game_log.h"
#include "core/utils/pointer_input.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/skills_manager.h"
#include "fight/hud/raid_shop_layout.h"
#include "fight/links/fight_playback_links.h"
#include "fight/links/power_offer_links.h"
#include "fight/screen/power_assignation_manager.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/round_inputs.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/sim_config.h"
#include "sim/values/ordered_dictionary.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace fight {

namespace {

constexpr const char* kScreenChannel = "fight.screen";

}  // namespace

engine::Task ChoicePhases::RequestPlayerMulliganInput() {
  if (game_->m_Simulator == nullptr) co_return;
  const bool timerUsed = !game_->CheckIgnoreTimer();
  if (timerUsed) game_->m_ShowingTimer = true;
  // With no options on either side there is nothing to wait for, so the simulator is resumed at
  // once.
  if (!game_->m_Simulator->m_MulliganOptionsPlayer1 && !game_->m_Simulator->m_MulliganOptionsPlayer2) {
    game_->SimulatorContinueWithSameSeed();
    co_return;
  }
  bool outOfTime = false;
  game_->m_InputPhaseActive = true;
  game_->m_WaitingForMulligan = true;
  // The condition is tested before the first frame is awaited, so a surrender or autoplay that is
  // already set skips the wait entirely.
  while (game_->m_WaitingForMulligan && !outOfTime && !game_->m_Surrender && !game_->m_Autoplay) {
    co_await engine::NextFrame();
    outOfTime = game_->Timer().TimerRanOut(timerUsed);
  }
  // ConfirmMulligan lowers the flag itself, but a timeout, surrender or autoplay leaves it up, so
  // it is lowered here for every exit.
  game_->m_WaitingForMulligan = false;
  // The last confirmed choice; the simulator keeps its own when none.
  const std::optional<std::vector<Raid::SkillPtr>>& options = game_->LocalIsPlayer1()
                                                                  ? game_->m_Simulator->m_MulliganOptionsPlayer1
                                                                  : game_->m_Simulator->m_MulliganOptionsPlayer2;
  // The id is empty when the last confirmation was refused and the time then ran out; it must not
  // be matched against the options.
  if (game_->m_MulliganChoiceId && !game_->m_MulliganChoiceId->empty() && options) {
    for (const Raid::SkillPtr& option : *options) {
      // Matching goes by definition id among the local side's own options. An id that matches none
      // leaves the simulator's choice as it was.
      if (option != nullptr && option->m_SkillDefId == game_->m_MulliganChoiceId)
        game_->m_Simulator->m_MulliganChoice = option;
    }
  }
  // The first reason that holds is logged, so a choice confirmed in the very frame the timer ends
  // is still applied but recorded as "timeout".
  game_->GetEngine().GetJournal().Info(GameManager::kChannel, "mulligan",
                                       {{"choice", game_->m_Simulator->m_MulliganChoice != nullptr
                                                       ? game_->m_Simulator->m_MulliganChoice->m_SkillDefId.value_or("")
                                                       : std::string()},
                                        {"by", game_->m_Surrender  ? "surrender"
                                               : game_->m_Autoplay ? "autoplay"
                                               : outOfTime         ? "timeout"
                                                                   : "choice"}});
  if (!game_->m_Surrender) game_->SimulatorContinueWithSameSeed();
}

void ChoicePhases::ConfirmMulligan(const std::string& skillId) {
  // Stored before the check, so an empty confirmation also replaces an id given earlier.
  game_->m_MulliganChoiceId = skillId;
  if (skillId.empty()) {
    game_->ShowRefusal("MAIN_MENU/TID_TEXT_CHOOSE_SKILL");
    return;
  }
  game_->m_WaitingForMulligan = false;
}

const std::optional<Raid::Power>& ChoicePhases::ChosenPower() const { return game_->m_PowerChosen; }

void ChoicePhases::SelectPower(std::optional<Raid::Power> power) {
  // Ignored once the offer is closed. That lets the phase clear a half-made choice with an empty
  // power without touching one that was completed with a target.
  if (game_->m_PlayerIsChoosingPower) game_->m_PowerChosen = std::move(power);
}

void ChoicePhases::ChoosePowerTarget(const Raid::CharacterPtr& hero) {
  game_->m_ChosenTargetForPower = hero;
  // Choosing the target is what ends the wait. SelectPower alone keeps the offer open, so the
  // power can still be changed before a target is picked.
  game_->m_PlayerIsChoosingPower = false;
}

void ChoicePhases::SendPowerChoice(const std::optional<Raid::Power>& power, const Raid::CharacterPtr& hero) {
  // Written directly rather than through SelectPower, so it does not depend on an offer being
  // open.
  game_->m_PowerChosen = power;
  ChoosePowerTarget(hero);
}

engine::Task ChoicePhases::RequestPlayerPowerInput() {
  if (game_->m_Simulator == nullptr) co_return;
  GameUtils::PlaySound(SoundId::ITEMS_OFFER);
  const bool timerUsed = !game_->CheckIgnoreTimer();
  if (timerUsed) game_->m_ShowingTimer = true;
  RaidUIManager* screen = game_->m_RaidUIManager.Get();
  if (screen != nullptr) screen->SetReadyButtonClickable(false);
  const fight::FightPlaybackLinks* playback = game_->FightPlayback();
  // Kept while the offer's assets load.
  const std::shared_ptr<const Raid::SimulatorStateSnapshot> snapshot =
      playback != nullptr ? playback->SharedSnapshot() : nullptr;
  // Without powers to offer the phase logs an error and still resumes the simulator, since
  // returning alone would leave the fight waiting.
  if (snapshot == nullptr || !snapshot->m_RandomPowerSelection || snapshot->m_RandomPowerSelection->empty()) {
    GameUtils::GameLog::LogError("Requesting to select a power, but there's no selection of powers to choose from",
                                 true);
    game_->SimulatorContinueWithSameSeed();
    co_return;
  }
  // Emptied before the offer opens, so a power left from earlier cannot pass for this offer's
  // choice. The flag then goes up before the assets load, which is when SelectPower starts to take
  // effect.
  game_->m_PowerChosen.reset();
  game_->m_PlayerIsChoosingPower = true;
  const int round = game_->BoardRound();
  bool smallFirstOffer = false;
  // The small offer needs all three: a training match, board round 2 and a tutorial script for
  // this raid that asks for it.
  if (game_->m_Simulator->Config().IsAnyTraining() && round == 2) {
    const TutorialData* data = GameUtils::GameData().GetTutorialData();
    const TutorialData::TutorialConfig* script =
        data != nullptr ? data->GetTutorialConfig(game_->m_Simulator->Config().m_RaidDefId.value_or(std::string()))
                        : nullptr;
    smallFirstOffer = script != nullptr && script->m_SmallFirstOffer;
  }
  if (smallFirstOffer) game_->TrackTutorialStep("FirstItemOffer", round, true, true, false);
  if (MemoryManager* memory = ui::kit::Seated(services_->m_PowerArt)) {
    co_await memory->LoadRoundPowers(*snapshot->m_RandomPowerSelection);
  }
  game_->GetEngine().GetJournal().Info(kScreenChannel, "power offer",
                                       {{"powers", std::to_string(snapshot->m_RandomPowerSelection->size())}});
  // Fetched anew because loading the art may have taken several frames; `screen` from above is not
  // used past that wait.
  if (RaidUIManager* shown = game_->m_RaidUIManager.Get()) {
    ui::kit::SetShown(shown->m_BackgroundPowers, true);
    if (fight::PowerOfferLinks* items = ui::kit::Seated(services_->m_PowerOffer)) {
      co_await items->SetupAndShowItemCards(*snapshot->m_RandomPowerSelection, smallFirstOffer);
    }
  }
  // The timer is shown only after the cards have been set up.
  if (RaidUIManager* shown = game_->m_RaidUIManager.Get(); timerUsed && shown != nullptr) shown->ShowTimer(true);
  bool outOfTime = false;
  game_->m_InputPhaseActive = true;
  while (game_->m_PlayerIsChoosingPower && !outOfTime && !game_->m_Surrender && !game_->m_Autoplay) {
    co_await engine::NextFrame();
    if (game_->Timer().TimerRanOut(timerUsed)) {
      outOfTime = true;
      // Drops a power that was picked but still lacks a target. If the target came in this same
      // frame the offer is already closed, the call does nothing and the full choice stands.
      SelectPower(std::nullopt);
      continue;
    }
    // The 3D power cards under the pointer, while nothing covers them.
    const ui::PopupsManager* popups = ui::kit::Seated(services_->m_Popups);
    SkillsManager* pointer = game_->m_SkillsManager.Get();
    // The offer may have closed during the awaited frame, so the flag is tested again before the
    // pointer can act on the cards.
    if (pointer == nullptr || !game_->m_PlayerIsChoosingPower || (popups != nullptr && popups->IsAnyPopupShown()))
      continue;
    // A press and a hover exclude each other within a frame.
    if (GameUtils::WasPointerPressedThisFrame(0)) {
      pointer->ChoosePower();
    } else {
      pointer->HandlePowerHovering();
    }
  }
  // Reports the step opened before the offer a second time, so the two calls bracket it.
  if (smallFirstOffer) game_->TrackTutorialStep("FirstItemOffer", round, true, false, false);
  if (RaidUIManager* shown = game_->m_RaidUIManager.Get()) {
    if (smallFirstOffer) shown->ShowHandClickingTarget(false, {});
  }
  // As with the timeout, only a power still waiting for its target is dropped; a choice completed
  // before autoplay was switched on is kept.
  if (game_->m_Autoplay) SelectPower(std::nullopt);
  // Moving out of an optional leaves it holding a moved-from value, hence the explicit reset
  // below.
  game_->m_Simulator->m_PowerChosen = std::move(game_->m_PowerChosen);
  game_->m_Simulator->m_PowerTargetChosen = std::move(game_->m_ChosenTargetForPower);
  game_->m_PowerChosen.reset();
  game_->m_ChosenTargetForPower = nullptr;
  // Lowered for the exits that did not go through ChoosePowerTarget, so later calls to SelectPower
  // are ignored.
  game_->m_PlayerIsChoosingPower = false;
  if (RaidUIManager* shown = game_->m_RaidUIManager.Get()) {
    shown->HidePowerCards();
    ui::kit::SetShown(shown->m_BackgroundPowers, false);
  }
  game_->GetEngine().GetJournal().Info(
      GameManager::kChannel, "power",
      {{"chosen", game_->m_Simulator->m_PowerChosen ? game_->m_Simulator->m_PowerChosen->m_PowerDefId.value_or("")
                                                    : std::string()},
       {"target", game_->m_Simulator->m_PowerTargetChosen != nullptr ? game_->m_Simulator->m_PowerTargetChosen->m_Id
                                                                     : std::string()},
       {"by", game_->m_Surrender  ? "surrender"
              : game_->m_Autoplay ? "autoplay"
              : outOfTime         ? "timeout"
                                  : "choice"}});
  if (!game_->m_Surrender) game_->SimulatorContinueWithSameSeed();
}

engine::Task ChoicePhases::RequestPlayerInitialRaidPowerInput() {
  if (game_->m_Simulator == nullptr || game_->m_Simulator->m_SimBoard == nullptr) co_return;
  // Copied, because the ids are used across two waits during which the simulator's board is not
  // held.
  const std::vector<std::string> powerIds = game_->m_Simulator->m_SimBoard->m_StarterPowerIds;
  if (powerIds.empty()) co_return;
  if (MemoryManager* memory = ui::kit::Seated(services_->m_PowerArt)) co_await memory->LoadStarterRoundPowers(powerIds);
  fight::PowerAssignationManager* powers = game_->m_PowerAssignationManager.Get();
  if (powers == nullptr) co_return;
  // Suspends until the hand-out is over. `powers` is a plain pointer, so the reference it came
  // from has to be tested again before the slots are read.
  co_await powers->SetPowersAtBeginningOfRaid(powerIds);
  // A surrender during the hand-out leaves the simulator's grid alone.
  if (game_->m_Surrender || game_->m_PowerAssignationManager.Get() == nullptr) co_return;
  Raid::RaidPowerGrid grid;
  for (int hero = 0; hero < 3; ++hero) {
    const fight::PowerAssignationManager::Slots slots = powers->SlotsOfHero(hero);
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
      const std::optional<std::string>& id = slots[slot];
      // An unset slot and one with an empty id both become an empty cell, so the simulator sees a
      // single form of "no power".
      grid[static_cast<std::size_t>(hero)][slot] = id && !id->empty() ? id : std::nullopt;
    }
  }
  game_->m_Simulator->m_RaidPowersAssignation = grid;
  std::string cells;
  for (std::size_t hero = 0; hero < grid.size(); ++hero) {
    for (std::size_t slot = 0; slot < grid[hero].size(); ++slot) {
      // Slots are parted by commas and heroes by semicolons, with nothing before the very first
      // cell. With two slots per hero, a hero holding only "a", one holding only "b" in the second
      // slot and one without powers give "a,-;-,b;-,-".
      if (hero + slot > 0) cells += slot == 0 ? ";" : ",";
      cells += grid[hero][slot].value_or("-");
    }
  }
  game_->GetEngine().GetJournal().Info("fight.powers", "starter grid sent cells=" + cells);
}

engine::Task ChoicePhases::RequestPlayerRaidShopInput() {
  if (game_->m_Simulator == nullptr || game_->m_Simulator->m_SimBoard == nullptr) co_return;
  // A reference into the simulator, read only before the wait below.
  const Raid::SimBoard& board = *game_->m_Simulator->m_SimBoard;
  if (!board.m_RandomPerkShop) co_return;
  RaidUIManager* screen = game_->m_RaidUIManager.Get();
  // Held as a reference that can turn null, since the shop may disappear while the phase waits;
  // each use asks for it again.
  engine::Ref<fight::RaidShopHandler> shop(screen != nullptr ? screen->RaidShop() : nullptr);
  if (shop.Get() == nullptr) {
    GameUtils::GameLog::LogError("Requesting the raid shop, but the fight screen has none", true);
    co_return;
  }
  std::vector<std::string> offered;
  for (const Raid::Perk& perk : *board.m_RandomPerkShop) {
    // Perks without an id cannot be offered and are left out.
    if (perk.m_Id) offered.push_back(*perk.m_Id);
  }
  std::vector<const HeroDef*> heroes;
  for (const Raid::CharacterPtr& hero : board.m_AllyCharacters) {
    // Only heroes with a definition take up a place, so one that fails the lookup is skipped and
    // the following heroes move up, until the shop's number of targets is reached.
    if (hero == nullptr || heroes.size() == static_cast<std::size_t>(fight::kRaidShopTargets)) continue;
    if (const HeroDef* def = GameUtils::GameData().FindHeroById(hero->m_DefId.value_or(""))) {
      heroes.push_back(def);
    } else {
      GameUtils::GameLog::LogError("Raid shop: no hero definition for '" + hero->m_DefId.value_or("") + "'", true);
    }
  }
  shop.Get()->Setup(board.m_Gold, board.m_RaidPerksInventory, offered, heroes);
  // Autoplay buys nothing: the shop closes at once and hands nothing over,
  // as after a surrender.
  const auto waiting = [&shop] {
    // A shop that no longer exists counts as not waiting, otherwise the loop would never end by
    // itself.
    const fight::RaidShopHandler* open = shop.Get();
    return open != nullptr && open->Waiting();
  };
  while (waiting() && !game_->m_Surrender && !game_->m_Autoplay) co_await engine::NextFrame();
  // True only when the shop still exists and stopped waiting by itself. A vanished shop also ends
  // the loop but has handed nothing over.
  const bool handedOver = shop.Get() != nullptr && !waiting();
  if (fight::RaidShopHandler* open = shop.Get(); open != nullptr && !handedOver) open->Hide();
  game_->GetEngine().GetJournal().Info(GameManager::kChannel, "raid shop",
                                       {{"by", game_->m_Surrender  ? "surrender"
                                               : game_->m_Autoplay ? "autoplay"
                                                                   : "choice"},
                                        {"handed", handedOver ? "true" : "false"}});
}

}  // namespace fight
