// The fight controller's tutorial hooks: whether the scripted tutorial lets
// the player act, the match's tutorial number, and the numbering of the
// tutorial's tracked steps with the events sent to the backend's log.
#include <cstdio>
#include <string>

#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine.h"
#include "fight/controller/game_manager.h"
#include "fight/controller/tutorial_number.h"
#include "fight/links/fight_tutorial_links.h"
#include "net/session/session_access.h"
#include "net/tracking/analytics_events.h"
#include "net/tracking/tracking_service.h"
#include "sim/combat/skill.h"
#include "sim/match/simulator.h"
#include "sim/records/sim_config.h"

namespace fight {

namespace {

constexpr const char* kTutorialChannel = "fight.tutorial";
// Marks a tutorial whose steps are not recorded. It differs from 0, which GetTutorialId gives when
// the match has no tutorial number at all.
constexpr int kUntracked = fight::kUntrackedTutorial;

bool IsTrainingMatch(const Raid::Simulator* simulator) {
  // The config is read only after HasConfig has confirmed it, so this may be asked before a match
  // is set up.
  return simulator != nullptr && simulator->HasConfig() && simulator->Config().IsAnyTraining();
}

// Only a play or ready step can be left out by the player.
bool IsOptionalStep(const TutorialData::RoundActions& action) {
  using Kind = TutorialData::RoundActions::ActionType;
  return action.m_Optional && (action.m_ActionType == Kind::PLAY_SKILL || action.m_ActionType == Kind::READY);
}

std::string TwoDigits(int value) {
  char text[16];
  // Two is the least width, not a limit: 3 becomes "03" and 100 stays "100". The buffer has room
  // for any 32-bit int with its sign.
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

}  // namespace

// Decides without changing anything, so it can be asked at each stage of a gesture. The second id
// is the swap partner or the play's target, and an empty one means not chosen yet.
bool GameManager::IsTutorialActionLegal(ActionType kind, const std::string& skillDefId,
                                        const std::string& secondId) const {
  if (!IsTrainingMatch(m_Simulator.get())) return true;
  const fight::FightTutorialLinks* tutorial = FightTutorial();
  if (tutorial == nullptr || !tutorial->CurrentAction().has_value()) return true;
  const TutorialData::RoundActions& action = *tutorial->CurrentAction();
  // Must stand before the comparison of kinds: while an optional step waits, the player may do
  // something else entirely.
  if (IsOptionalStep(action)) return true;
  if (kind != action.m_ActionType) return false;
  switch (kind) {
    case ActionType::REMOVE_SKILL:
    case ActionType::CLICK_SKILL:
      // Without the check for emptiness, a step that names no skill would match an action that
      // names none.
      return !skillDefId.empty() && skillDefId == action.m_SkillDefId;
    case ActionType::SWAP_SKILLS: {
      auto isEither = [&action](const std::string& id) {
        return id == action.m_SkillDefId || id == action.m_SwapSkillDefId;
      };
      // Each id is looked up in the pair on its own, so the order does not matter. For the step a
      // and b, asking b then a is legal, while a then c is not.
      if (!skillDefId.empty() && !isEither(skillDefId)) return false;
      return secondId.empty() || isEither(secondId);
    }
    case ActionType::PLAY_SKILL:
      if (skillDefId.empty() || skillDefId != action.m_SkillDefId) return false;
      // The target counts only if the step forces one. With "hero" forced, "foe" is refused, and
      // an empty id passes because the target is picked later.
      return !action.m_ForceTarget || secondId.empty() || secondId == action.m_TargetDefId;
    // Reached with the step's own kind, as a different one was refused above; a ready step ends
    // here and needs no skill.
    default:
      return true;
  }
}

// Moves the script on when the finished action is the very one awaited. An action that was legal
// but different, as during an optional step, leaves the step in place. An empty skill id ends it
// at once, so a ready action does not advance the tutorial from here.
void GameManager::TutorialActionDone(ActionType kind, const std::string& skillDefId) {
  if (!IsTrainingMatch(m_Simulator.get()) || skillDefId.empty()) return;
  fight::FightTutorialLinks* tutorial = FightTutorial();
  if (tutorial == nullptr || !tutorial->IsWaitingForAction() || !tutorial->CurrentAction().has_value()) return;
  const TutorialData::RoundActions& action = *tutorial->CurrentAction();
  // Stricter than the legality check for swaps: the id must be the step's first skill, and the
  // partner's id does not complete it.
  if (action.m_ActionType == kind && action.m_SkillDefId == skillDefId) tutorial->NextAction();
}

// Reports each instant skill prepared in a training match; nothing here remembers whether one was
// reported before.
void GameManager::TutorialInstantPrepared(const Raid::Skill& skill) {
  if (!skill.m_Instant || !IsTrainingMatch(m_Simulator.get())) return;
  if (fight::FightTutorialLinks* tutorial = FightTutorial())
    tutorial->AddInterruption(fight::FightTutorialLinks::Interruption::FIRST_INSTANT_PREPARED);
}

// With a current step in a training match, exactly one of this and CheckTutorialOptionalAction is
// true. With no step both are false, so neither can stand for the negation of the other.
bool GameManager::CheckTutorialForcedAction() const {
  const fight::FightTutorialLinks* tutorial = FightTutorial();
  return IsTrainingMatch(m_Simulator.get()) && tutorial != nullptr && tutorial->CurrentAction().has_value() &&
         !IsOptionalStep(*tutorial->CurrentAction());
}

bool GameManager::CheckTutorialOptionalAction() const {
  const fight::FightTutorialLinks* tutorial = FightTutorial();
  return IsTrainingMatch(m_Simulator.get()) && tutorial != nullptr && tutorial->CurrentAction().has_value() &&
         IsOptionalStep(*tutorial->CurrentAction());
}

// Gives 0 when the config or the tutorial data is absent. It does not look at the match type, so
// callers that need a training match check that themselves.
int GameManager::GetTutorialId() const {
  if (m_Simulator == nullptr || !m_Simulator->HasConfig()) return 0;
  const std::string raid = m_Simulator->Config().m_RaidDefId.value_or(std::string());
  const TutorialData* data = GameUtils::GameData().GetTutorialData();
  if (data == nullptr) return 0;
  return fight::TutorialNumber(data->m_OrderedRaidDefIds, raid);
}

// Numbers a step, writes it to the journal and sends it to the tracking service if there is one.
// The result is the number used, or kUntracked. Both halves of a pair share one number: with the
// counter at 2 the opening half gets 2 and leaves the counter alone, then the closing half gets 2
// and moves it to 3.
int GameManager::TrackTutorialStep(const std::string& stepName, int round, bool paired, bool pre, bool repeatable) {
  const int tutorial = GetTutorialId();
  // Only the untracked value stops here. A match with tutorial number 0 still has its steps
  // counted.
  if (tutorial == kUntracked) return kUntracked;
  // Compares with the last step alone, so the same name after another step gets a new number. The
  // test of the counter keeps the subtraction below from reaching -1.
  const bool reused = repeatable && stepName == m_LastTrackedTutorialStep && m_TutorialStepCounter > 0;
  const int number = reused ? m_TutorialStepCounter - 1 : m_TutorialStepCounter;
  if (!reused && !(paired && pre)) ++m_TutorialStepCounter;
  m_LastTrackedTutorialStep = stepName;
  // The round is written as it is and the step number with two digits: tutorial 1, round 2, number
  // 3 gives "1_2_03_Skill_0001".
  const std::string event =
      std::to_string(tutorial) + "_" + std::to_string(round) + "_" + TwoDigits(number) + "_" + stepName;
  GetEngine().GetJournal().Info(kTutorialChannel, "step", {{"event", event}});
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

// Interruptions have their own counter, so they leave no gaps in the step numbers. The opening
// call keeps the counter and the closing one advances it, which gives both the same number. They
// go to the journal only.
int GameManager::TrackTutorialInterruption(const std::string& name, bool pre) {
  const int number = m_TutorialInterruptionCounter;
  if (!pre) ++m_TutorialInterruptionCounter;
  GetEngine().GetJournal().Info(kTutorialChannel, "interruption",
                                {{"event", "Z_Interruption_" + TwoDigits(number) + "_" + name}});
  return number;
}

void GameManager::TrackTutorialStartOrEnd(const std::string& name, bool start, bool skipEnd) {
  const int tutorial = GetTutorialId();
  if (!IsTrainingMatch(m_Simulator.get()) || tutorial == kUntracked || tutorial == 0) return;
  // The flag concerns the end event; a start is sent whatever its value.
  if (!start && skipEnd) return;
  // The name is used for a start only. An end reads the same however the match went, for example
  // "1_99_99_TutorialEnded".
  const std::string content =
      std::to_string(tutorial) + (start ? "_00_00_" + name : std::string("_99_99_TutorialEnded"));
  GetEngine().GetJournal().Info(kTutorialChannel, "event", {{"content", content}});
  net::AnalyticsEvents::LogTutorialEvent(content, net::TrackingService::TutorialKind::GAMEPLAY);
}

void GameManager::TrackReadyStep() {
  const int tutorial = GetTutorialId();
  fight::FightTutorialLinks* manager = FightTutorial();
  if (tutorial == kUntracked || tutorial == 0 || manager == nullptr) return;
  // Counted before the text is built, so with two steps so far the event says 03. The early return
  // above must stay ahead of it, or untracked matches would be counted too.
  manager->CountStep();
  const int round = ShownRound();
  const std::string content =
      std::to_string(tutorial) + "_" + TwoDigits(round) + "_" + TwoDigits(manager->StepCount()) + "_Ready";
  // From the third round on the event goes without the fight's letter.
  const auto kind =
      round <= 2 ? net::TrackingService::TutorialKind::GAMEPLAY : net::TrackingService::TutorialKind::READY;
  GetEngine().GetJournal().Info(kTutorialChannel, "event", {{"content", content}, {"category", round <= 2 ? "G" : ""}});
  net::AnalyticsEvents::LogTutorialEvent(content, kind);
}

}  // namespace fight
