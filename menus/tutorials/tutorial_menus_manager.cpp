/*
 * Starts at most one menus stage per launch, chosen from the player's flags, and provides the
 * parts stages are built from: dialogue sequences, waits at a control, step tracking and switches
 * for the menus' buttons. `m_TutorialStage` is the running stage's progress, with 0 meaning that
 * nothing can be advanced or force-ended, while `m_TrackedStepCount` separately numbers the
 * tracked events. `EndTutorial` gives the menus back to the player and resets the progress. The
 * display helpers do nothing while the dialogue manager or the menus shell is absent.
 */
#include "menus/tutorials/tutorial_menus_manager.h"

#include <string>
#include <utility>

#include "core/log/game_log.h"
#include "core/log/tutorial_journal.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/pointer_input.h"
#include "core/utils/scene_checks.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "fight/tutorials/tutorial_names.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/home/home_handler.h"
#include "menus/links/menus_shell_links.h"
#include "menus/tutorials/waiting_point_wait.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "net/tracking/tracking_service.h"
#include "ui/kit/controls.h"

namespace {

constexpr const char* kEndStep = "TutorialEnded";

}  // namespace

// Makes this manager reachable through the slots it was given; a null seat is skipped.
void TutorialMenusManager::OnCreate() {
  if (m_HeroPickerSeat != nullptr) m_HeroPickerSeat->Fill(*this);
  if (m_StepsSeat != nullptr) m_StepsSeat->Fill(*this);
}

// The shell bound at launch takes precedence; the service's slot answers until then.
menus::MenusShellLinks* TutorialMenusManager::Menus() const {
  if (menus::MenusShellLinks* bound = m_MenusShell.Get()) return bound;
  return ui::kit::Seated(m_Shell);
}

engine::Task TutorialMenusManager::LoadDialogues() {
  // Each name is both the end of an asset address and the key to its field: "EnterArena" loads
  // "MenusTutorial/EnterArena" into `m_DialogueEnterArena`.
  const std::pair<const char*, DialogueData*> dialogues[] = {
      {"BeforeFrenzy", &m_DialogueBeforeFrenzy},       {"EnterArena", &m_DialogueEnterArena},
      {"SelectHeroPre", &m_DialogueSelectHeroPre},     {"SelectHeroPost", &m_DialogueSelectHeroPost},
      {"EndOfTutorial", &m_DialogueEndOfTutorial},     {"HeroTutorial", &m_DialogueHeroTutorial},
      {"HeroTutorialEnd", &m_DialogueHeroTutorialEnd},
  };
  engine::Assets& assets = GetEngine().Facility<engine::Assets>();
  for (const auto& [name, field] : dialogues) {
    const std::string address = std::string("MenusTutorial/") + name;
    // The validity check in the loop below keeps a handle that can never finish from holding up
    // the remaining dialogues.
    engine::Handle<DialogueData> load = assets.Load<DialogueData>(address);
    while (!load.IsDone() && load.IsValid()) co_await engine::NextFrame();
    if (const DialogueData* loaded = load.Result()) {
      *field = *loaded;
    } else {
      // The field keeps the value it had, and loading goes on with the next name.
      GetEngine().GetJournal().Warning("tutorial", "menus dialogue missing", {{"address", address}});
    }
  }
}

// The first matching branch wins, so the order is the priority. With both the upgrade and the
// arena flag set, this launch plays the upgrade stage and clears its flag, and a later launch gets
// to the arena. The boss flag is not cleared here, so it holds back the branches below it for as
// long as it is set.
void TutorialMenusManager::LaunchTutorial() {
  if (menus::MenusShellLinks* shell = ui::kit::Seated(m_Shell)) m_MenusShell.Fill(*shell);
  if (fight::DialogueManager* dialogue = ui::kit::Seated(m_Dialogue)) m_DialogueManager = dialogue;
  m_TutorialStage = 0;
  if (fight::DialogueManager* dialogue = Dialogue()) dialogue->Setup();
  // Cleared before the early return, so the name stays empty whenever a launch starts no stage.
  startedStage_.clear();
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  if (player->m_ShowMenusUpgradeTutorial) {
    player->m_ShowMenusUpgradeTutorial = false;
    // Set before the stage is started, so that its first lines already see it.
    m_WaitForClickingPlay = true;
    StartStage("PlayNextMatchStage", PlayNextMatchStage());
  } else if (player->m_ShowMenusDialogueBeforeFrenzy) {
    player->m_ShowMenusDialogueBeforeFrenzy = false;
    StartStage("BeforeFrenzyStage", BeforeFrenzyStage());
  } else if (player->m_ShowMenusDialogueBeforeBoss) {
    // The flag stays: the stage comes back at every launch until the fight
    // controller clears it with the fourth tutorial match.
    m_WaitForClickingPlay = true;
    StartStage("BeforeBossStage", BeforeBossStage());
  } else if (player->m_ShowMenusArenaTutorial) {
    player->m_ShowMenusArenaTutorial = false;
    StartStage("EnterArenaStage", EnterArenaStage());
  } else if (player->m_ShowMenusSelectHeroTutorial) {
    player->m_ShowMenusSelectHeroTutorial = false;
    StartStage("SelectHeroStage", SelectHeroStage());
  } else if (player->m_ShowMenusRememberChestsTutorial) {
    // Only uses up the flag: no stage starts, and the hero details tour is left to a later launch.
    player->m_ShowMenusRememberChestsTutorial = false;
  } else if (GetEngine().GetPrefs().GetInt(kHeroesTutorialMadePref, 0) == 0) {
    // Recorded before the tour starts, so a tour broken off halfway does not begin again at the
    // next launch.
    GetEngine().GetPrefs().SetInt(kHeroesTutorialMadePref, 1);
    StartStage("CharacterDetailsScreenTutorial", CharacterDetailsScreenTutorial());
  }
}

// Two names are kept: `startedStage_` lasts until the next launch, `runningStage_` until
// `EndTutorial`. Both are set before the task starts, since a stage that ended at once would need
// its name for the journal's end entry.
void TutorialMenusManager::StartStage(const char* name, engine::Task stage) {
  startedStage_ = name;
  runningStage_ = name;
  tutorial_journal::Step(GetEngine(), std::string("stage ") + name + " start");
  m_StageRoutine = engine::StartTask(*this, std::move(stage));
}

// At 0 this does nothing, so the stage itself has to raise the value to 1 before outside calls can
// advance it.
void TutorialMenusManager::ProgressTutorial() {
  if (m_TutorialStage > 0) ++m_TutorialStage;
}

void TutorialMenusManager::StopWaitingForPlay() {
  m_WaitForClickingPlay = false;
  ShowHighlightArrow(false, nullptr);
}

// Does nothing at stage 0, even if a task is running. `EndTutorial` sets the stage to 0, so a
// second call returns at once.
void TutorialMenusManager::ForceEndTutorial() {
  if (m_TutorialStage < 1) return;
  EndTutorial(true);
  if (m_StageRoutine.IsSet()) engine::StopTask(*this, m_StageRoutine);
}

void TutorialMenusManager::TrackTutorialStep(std::string_view name, bool isDialogue, bool isPre) {
  // Only the pre half raises the count, so both halves of a step share a number: from 3, the pre
  // event becomes 04 and the post event is 04 again. This happens before the check for the
  // tracking service, so the numbering does not depend on it.
  if (isPre) ++m_TrackedStepCount;
  const std::string number = name == kEndStep ? std::string("99") : tutorial_names::StepNumber(m_TrackedStepCount);
  const std::string event = std::to_string(m_TutorialIndex) + "_" + number + "_" + number + "_" + std::string(name);
  net::TrackingService* tracking = GameUtils::GetTrackingService();
  if (tracking == nullptr) return;
  tracking->IncrementTutorialEvent(event, m_TutorialIndex, false, isDialogue, isPre, false, true,
                                   net::TrackingService::TutorialKind::MENUS);
}

void TutorialMenusManager::SendMenusTrackingEvent(bool start) {
  net::TrackingService* tracking = GameUtils::GetTrackingService();
  if (tracking == nullptr) return;
  const std::string detail = "TUTO_0" + std::to_string(m_TutorialIndex);
  tracking->SendTrackingEvent(start ? net::TrackingService::TrackingEvent::TUTORIAL_START_MENUS
                                    : net::TrackingService::TrackingEvent::TUTORIAL_END_MENUS,
                              detail);
}

// The button is not used; the call only counts as one step of progress.
void TutorialMenusManager::SetReferenceToUpgradeSkillPopupButton(const engine::RectNode* /*button*/) {
  ProgressTutorial();
}

// Without `resetTracking` the step count carries on, so the next stage's events continue the
// numbering.
void TutorialMenusManager::EndTutorial(bool resetTracking) {
  SendMenusTrackingEvent(false);
  if (resetTracking) m_TrackedStepCount = 0;
  ShowDialogueStep(nullptr, BackgroundType::MENUS, false);
  ShowClickText(true);
  ShowHighlightArrow(false, nullptr);
  // The header and home buttons are touched only while the menus scene is loaded.
  if (GameUtils::IsMenusSceneLoaded()) {
    SetHeaderButtonsInteractable(true);
    BlockHomeButtons(false);
  }
  m_TutorialStage = 0;
  ShowDialogueBackgrounds(false);
  // The name is written before it is cleared, and the check keeps a repeated call from logging a
  // second end.
  if (!runningStage_.empty()) tutorial_journal::Step(GetEngine(), "stage " + runningStage_ + " end");
  runningStage_.clear();
}

// The arrow is looked up through the dialogue manager whenever it is asked for, so a manager
// replaced during the wait is followed.
engine::Task TutorialMenusManager::WaitAtWaitingPoint(std::function<bool()> condition, WaitingPointKey key,
                                                      std::function<const engine::RectNode*()> target, float duration) {
  tutorials::WaitingPointWait wait;
  wait.condition = std::move(condition);
  wait.key = key;
  wait.target = std::move(target);
  wait.arrow = [this]() -> fight::HighlightArrowHandler* {
    fight::DialogueManager* dialogue = Dialogue();
    return dialogue != nullptr ? dialogue->m_HighlightArrow.Get() : nullptr;
  };
  wait.duration = duration;
  co_await tutorials::WaitAtWaitingPoint(GetEngine(), std::move(wait));
}

// Shows the entries from `first` on, one tap each; a negative `first` means 0, and one past the
// end shows nothing. `numberOffset` changes only the tracked name: entry 1 with offset 1 is
// "Dialogue_2", while the journal still says step 1. `dialogue` is a reference held by a
// coroutine, so it must stay alive until the body has made its copy.
engine::Task TutorialMenusManager::DialogueSequence(const DialogueData& dialogue, int first, bool report,
                                                    bool hideDefault, int numberOffset) {
  // A copy: the stage's data stays as it was while the player reads.
  const std::vector<DialogueData::DialogueStep> steps = dialogue.m_Dialogue;
  for (std::size_t i = first < 0 ? 0 : static_cast<std::size_t>(first); i < steps.size(); ++i) {
    const std::string name = "Dialogue_" + std::to_string(static_cast<int>(i) + numberOffset);
    if (report) TrackTutorialStep(name, true, true);
    const DialogueData::DialogueStep& step = steps[i];
    ShowDialogueStep(&step, BackgroundType::FULLSCREEN, hideDefault);
    // Left wins when both sides have text; the speaker's name is taken from the same side.
    const bool left = !step.m_TextLeft.empty();
    std::string text(1, '"');
    text += GameUtils::GetTranslationOrTerm(left ? step.m_TextLeft : step.m_TextRight);
    text += '"';
    tutorial_journal::Step(
        GetEngine(), "dialogue",
        {{"step", std::to_string(i)},
         {"name", GameUtils::GetTranslationOrTerm(left ? step.m_TextLeftName : step.m_TextRightName)},
         {"text", std::move(text)}});
    // The tap that shows an entry does not also pass it.
    co_await engine::NextFrame();
    while (!(GameUtils::CanProcessInput() && GameUtils::WasPointerPressedThisFrame(0))) co_await engine::NextFrame();
    if (report) TrackTutorialStep(name, true, false);
    // Runs after the last entry too, so whatever follows the sequence does not see the same press.
    co_await engine::NextFrame();
  }
}

// A null `step` is passed on, as `EndTutorial` does when it puts the menus background back.
void TutorialMenusManager::ShowDialogueStep(const DialogueData::DialogueStep* step, BackgroundType background,
                                            bool hideDefault) {
  fight::DialogueManager* dialogue = Dialogue();
  if (dialogue == nullptr) return;
  dialogue->SetupBackground(background, hideDefault);
  dialogue->SetupDialogueStep(step);
}

void TutorialMenusManager::SetDialogueBackground(BackgroundType background, bool hideDefault) {
  if (fight::DialogueManager* dialogue = Dialogue()) dialogue->SetupBackground(background, hideDefault);
}

void TutorialMenusManager::ShowClickText(bool show) {
  if (fight::DialogueManager* dialogue = Dialogue()) dialogue->ShowClickText(show);
}

void TutorialMenusManager::ShowDialogueBackgrounds(bool show) {
  if (fight::DialogueManager* dialogue = Dialogue()) ui::kit::SetShown(dialogue->m_ContainerDialogueBackgrounds, show);
}

void TutorialMenusManager::ShowHighlightArrow(bool show, const engine::RectNode* target) {
  if (fight::DialogueManager* dialogue = Dialogue()) dialogue->ShowHighlightArrow(show, target);
}

// For spots known only as a point rather than as a control; `flip` is handed on with it.
void TutorialMenusManager::ShowArrowAt(engine::Vec3 point, bool flip) {
  if (fight::DialogueManager* dialogue = Dialogue()) dialogue->ShowHighlightArrow(true, point, flip);
}

void TutorialMenusManager::SetHeaderButtonsInteractable(bool interactable) {
  if (menus::MenusShellLinks* shell = Menus()) shell->SetHeaderButtonsInteractable(interactable);
}

void TutorialMenusManager::BlockHomeButtons(bool block) {
  menus::MenusShellLinks* shell = Menus();
  // A missing shell and a missing home screen are treated alike: the call has no effect and is not
  // repeated later.
  if (menus::HomeHandler* home = shell != nullptr ? shell->HomeScreen() : nullptr) home->BlockButtons(block);
}

void TutorialMenusManager::ShowHomeButtons(bool show) {
  menus::MenusShellLinks* shell = Menus();
  if (menus::HomeHandler* home = shell != nullptr ? shell->HomeScreen() : nullptr) home->ShowButtons(show);
}
