/*
 * Checks the player's actions against the current scripted action of a training match, and numbers
 * and reports the tutorial's steps. The rule checks restrict nothing when there is no training
 * match, tutorial or current action; TutorialActionDone moves the script on once the matching
 * action has happened. The step and interruption counters and the last step's name live on the
 * game manager, so the numbers depend on the tracking calls arriving in the order of play.
 * GetTutorialId supplies the number that begins the step, start, end and ready events and decides
 * whether they are tracked.
 */
#include "fight/controller/tutorial_hooks.h"

#include <cstdio>
#include <string>

#include "content/defs/raid_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/tutorial/tutorial_data.h"
#include "core/paths/tracking_events.h"
#include "engine/core/engine.h"
#include "engine/core/prefs.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/tutorial_number.h"
#include "fight/links/fight_tutorial_links.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "net/tracking/analytics_events.h"
#include "net/tracking/tracking_service.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator.h"
#include "sim/records/match_data.h"
#include "sim/records/sim_config.h"

namespace fight {

namespace {

constexpr const char* kTutorialChannel = "fight.tutorial";
constexpr int kUntracked = fight::kUntrackedTutorial;

bool IsTrainingMatch(const Raid::Simulator* simulator) {
  // A missing simulator or config counts as no training match, so callers can ask before the match
  // is set up.
  return simulator != nullptr && simulator->HasConfig() && simulator->Config().IsAnyTraining();
}

std::string TwoDigits(int value) {
  char text[16];
  // Two digits are the minimum, not a limit: 7 becomes "07" and 123 stays "123". The buffer holds
  // any 32-bit int.
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

bool TutorialHooks::IsTutorialActionLegal(ActionType kind, const std::string& skillDefId,
                                          const std::string& secondId) const {
  if (!IsTrainingMatch(game_->m_Simulator.get())) return true;
  const fight::FightTutorialLinks* tutorial = game_->FightTutorial();
  if (tutorial == nullptr || !tutorial->CurrentAction().has_value()) return true;
  const TutorialData::RoundActions& action = *tutorial->CurrentAction();
  // An optional step lets every kind of action through, not only the scripted one.
  if (fight::RoundActionIsOptional(action)) return true;
  if (kind != action.m_ActionType) return false;
  switch (kind) {
    case ActionType::REMOVE_SKILL:
    case ActionType::CLICK_SKILL:
      // An empty id is refused here, even if the script names no skill either.
      return !skillDefId.empty() && skillDefId == action.m_SkillDefId;
    case ActionType::SWAP_SKILLS: {
      auto isEither = [&action](const std::string& id) {
        return id == action.m_SkillDefId || id == action.m_SwapSkillDefId;
      };
      // The two cards may come in either order, and an empty id passes. With A and B scripted, B
      // alone is legal and so is B with A, but A with C is not.
      if (!skillDefId.empty() && !isEither(skillDefId)) return false;
      return secondId.empty() || isEither(secondId);
    }
    case ActionType::PLAY_SKILL:
      if (skillDefId.empty() || skillDefId != action.m_SkillDefId) return false;
      // The target matters only when the script forces one. An empty second id passes even then,
      // so asking before a target is known is not refused.
      return !action.m_ForceTarget || secondId.empty() || secondId == action.m_TargetDefId;
    default:
      // For the remaining kinds the match of kind above is enough.
      return true;
  }
}

void TutorialHooks::TutorialActionDone(ActionType kind, const std::string& skillDefId) {
  if (!IsTrainingMatch(game_->m_Simulator.get()) || skillDefId.empty()) return;
  fight::FightTutorialLinks* tutorial = game_->FightTutorial();
  if (tutorial == nullptr || !tutorial->IsWaitingForAction() || !tutorial->CurrentAction().has_value()) return;
  const TutorialData::RoundActions& action = *tutorial->CurrentAction();
  // Only the scripted kind on the scripted card advances the script. Another action that was legal
  // because the step is optional leaves it where it is.
  if (action.m_ActionType == kind && action.m_SkillDefId == skillDefId) tutorial->NextAction();
}

void TutorialHooks::TutorialInstantPrepared(const Raid::Skill& skill) {
  if (!skill.m_Instant || !IsTrainingMatch(game_->m_Simulator.get())) return;
  // No earlier call is remembered here: each instant card prepared in a training match reaches
  // AddInterruption.
  if (fight::FightTutorialLinks* tutorial = game_->FightTutorial())
    tutorial->AddInterruption(fight::FightTutorialLinks::Interruption::FIRST_INSTANT_PREPARED);
}

// This is not the opposite of CheckTutorialOptionalAction: with no current action, or outside
// training, both are false.
bool TutorialHooks::CheckTutorialForcedAction() const {
  const fight::FightTutorialLinks* tutorial = game_->FightTutorial();
  return IsTrainingMatch(game_->m_Simulator.get()) && tutorial != nullptr && tutorial->CurrentAction().has_value() &&
         !fight::RoundActionIsOptional(*tutorial->CurrentAction());
}

bool TutorialHooks::CheckTutorialOptionalAction() const {
  const fight::FightTutorialLinks* tutorial = game_->FightTutorial();
  return IsTrainingMatch(game_->m_Simulator.get()) && tutorial != nullptr && tutorial->CurrentAction().has_value() &&
         fight::RoundActionIsOptional(*tutorial->CurrentAction());
}

int TutorialHooks::GetTutorialId() const {
  // Zero is also the answer when there is no simulator, config or tutorial data, not just for a
  // raid that is not listed.
  if (game_->m_Simulator == nullptr || !game_->m_Simulator->HasConfig()) return 0;
  const std::string raid = game_->m_Simulator->Config().m_RaidDefId.value_or(std::string());
  const TutorialData* data = GameUtils::GameData().GetTutorialData();
  if (data == nullptr) return 0;
  return fight::TutorialNumber(data->m_OrderedRaidDefIds, raid);
}

int TutorialHooks::TrackTutorialStep(const std::string& stepName, int round, bool paired, bool pre, bool repeatable) {
  const int tutorial = GetTutorialId();
  // An untracked tutorial leaves before the counter and the last step's name are touched.
  if (tutorial == kUntracked) return kUntracked;
  // The counter holds the next free number, so the last one given is one less. If a step took
  // number 2 and left the counter at 3, repeating it gives 2 again and the counter stays at 3.
  const bool reused = repeatable && stepName == game_->m_LastTrackedTutorialStep && game_->m_TutorialStepCounter > 0;
  const int number = reused ? game_->m_TutorialStepCounter - 1 : game_->m_TutorialStepCounter;
  // Both halves of a pair share a number because the opening half does not move the counter. With
  // the counter at 5, the opening half gets 5, and the closing half gets 5 and moves it to 6.
  if (!reused && !(paired && pre)) ++game_->m_TutorialStepCounter;
  game_->m_LastTrackedTutorialStep = stepName;
  // The round is not padded here, unlike in TrackReadyStep: tutorial 2, round 1, number 4 and the
  // name "Draw" give "2_1_04_Draw".
  const std::string event =
      std::to_string(tutorial) + "_" + std::to_string(round) + "_" + TwoDigits(number) + "_" + stepName;
  game_->GetEngine().GetJournal().Info(kTutorialChannel, "step", {{"event", event}});
  // Only the sending depends on the service. The numbering above and the journal entry happen
  // without it.
  if (net::TrackingService* tracking = GameUtils::GetTrackingService()) {
    // The tutorial's first step starts it; a pair's closing half does not
    // start it again.
    if (number == 0 && !(paired && !pre)) {
      tracking->SendTrackingEvent(net::TrackingService::TrackingEvent::TUTORIAL_START_GAMEPLAY,
                                  "TUTO_0" + std::to_string(tutorial));
    }
    tracking->IncrementTutorialEvent(event, tutorial, false, paired, pre, false, false,
                                     net::TrackingService::TutorialKind::GAMEPLAY);
  }
  return number;
}

int TutorialHooks::TrackTutorialInterruption(const std::string& name, bool pre) {
  const int number = game_->m_TutorialInterruptionCounter;
  // The opening call leaves the counter alone, so the closing call for the same interruption gets
  // the same number and then moves it on. Interruptions are counted apart from steps.
  if (!pre) ++game_->m_TutorialInterruptionCounter;
  game_->GetEngine().GetJournal().Info(kTutorialChannel, "interruption",
                                       {{"event", "Z_Interruption_" + TwoDigits(number) + "_" + name}});
  return number;
}

void TutorialHooks::TrackTutorialStartOrEnd(const std::string& name, bool start, bool skipEnd) {
  const int tutorial = GetTutorialId();
  // Tutorial number 0 is refused here as well, while TrackTutorialStep turns away only the
  // untracked one.
  if (!IsTrainingMatch(game_->m_Simulator.get()) || tutorial == kUntracked || tutorial == 0) return;
  if (!start && skipEnd) return;
  // The name is used for a start only. Tutorial 2 started with the name "Intro" gives
  // "2_00_00_Intro", and its end gives "2_99_99_TutorialEnded" whatever the name.
  const std::string content =
      std::to_string(tutorial) + (start ? "_00_00_" + name : std::string("_99_99_TutorialEnded"));
  game_->GetEngine().GetJournal().Info(kTutorialChannel, "event", {{"content", content}});
  net::AnalyticsEvents::LogTutorialEvent(content, net::TrackingService::TutorialKind::GAMEPLAY);
}

void TutorialHooks::TrackReadyStep() {
  const int tutorial = GetTutorialId();
  fight::FightTutorialLinks* manager = game_->FightTutorial();
  if (tutorial == kUntracked || tutorial == 0 || manager == nullptr) return;
  // The press is counted before the count is read, so the event includes it. In tutorial 1, round
  // 2, a count going from 3 to 4 gives "1_02_04_Ready". This count is the tutorial manager's, not
  // m_TutorialStepCounter.
  manager->CountStep();
  const int round = game_->ShownRound();
  const std::string content =
      std::to_string(tutorial) + "_" + TwoDigits(round) + "_" + TwoDigits(manager->StepCount()) + "_Ready";
  // From the third round on the event goes without the fight's letter.
  const auto kind =
      round <= 2 ? net::TrackingService::TutorialKind::GAMEPLAY : net::TrackingService::TutorialKind::READY;
  game_->GetEngine().GetJournal().Info(kTutorialChannel, "event",
                                       {{"content", content}, {"category", round <= 2 ? "G" : ""}});
  net::AnalyticsEvents::LogTutorialEvent(content, kind);
}

bool TutorialHooks::IsAnyTraining() const { return IsTrainingMatch(game_->m_Simulator.get()); }

bool TutorialHooks::IsTutorialHoldingTaps() const {
  if (!IsAnyTraining()) return false;
  const fight::FightTutorialLinks* tutorial = game_->FightTutorial();
  if (tutorial == nullptr) return false;
  // An interruption holds the taps even when the current action is optional or there is none.
  if (tutorial->IsInterrupting()) return true;
  return tutorial->CurrentAction().has_value() && !fight::RoundActionIsOptional(*tutorial->CurrentAction());
}

void TutorialHooks::NoteNewTutorialDate() {
  if (game_->FightTutorial() == nullptr || game_->m_RaidDef == nullptr) return;
  const TutorialData* tutorials = GameUtils::GameData().GetTutorialData();
  if (tutorials == nullptr || tutorials->GetTutorialConfig(game_->m_RaidDef->m_Id) == nullptr) return;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Either flag is enough to stop. Neither is set here, so until one is, a further call replaces
  // the stored time.
  if (player == nullptr || player->GetAccountFlag(Model::AccountFlag::TUTORIAL_STARTED) ||
      player->GetAccountFlag(Model::AccountFlag::TUTO_01)) {
    return;
  }
  // The first tutorial starts now: when, for the tutorial tracking.
  engine::Engine& engine = game_->GetEngine();
  engine::Prefs& prefs = engine.GetPrefs();
  // The player's id is part of the key, so several accounts using the same preferences each keep
  // their own date.
  prefs.SetString(std::string(GameUtils::TrackingEvents::NewTutoDate) + player->GetPlayerId(),
                  std::to_string(ServerTimeMs(*services_, engine)) + " 0");
  prefs.Save();
  GameUtils::IncrementTrackingEvent(std::string("0") + std::string(GameUtils::TrackingEvents::SessionsStarted),
                                    GameUtils::TrackingEvents::Category::None);
}

// An empty result means that no tutorial script applies to this raid, which differs from false,
// where a script exists and leaves the timeline usable.
std::optional<bool> TutorialHooks::TutorialDisablesTimelineInteraction() const {
  if (game_->m_Simulator == nullptr || !game_->m_Simulator->HasConfig()) return std::nullopt;
  const TutorialData* data = GameUtils::GameData().GetTutorialData();
  const TutorialData::TutorialConfig* script =
      data != nullptr ? data->GetTutorialConfig(game_->m_Simulator->Config().m_RaidDefId.value_or(std::string()))
                      : nullptr;
  if (script == nullptr) return std::nullopt;
  return script->m_DisableTimelineInteraction;
}

}  // namespace fight
