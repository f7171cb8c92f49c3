// The menus tutorial's stages on the home screen, between the first
// tutorial matches.
#include <string>

#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "menus/home/home_handler.h"
#include "menus/links/menus_shell_links.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "menus/tutorials/waiting_point_wait.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "ui/kit/controls.h"

namespace {

// The arrow above the progression button, in screen units.
constexpr float kProgressionArrowLift = 25.0f;

// A null shell and a shell without a home screen both come out as null, so callers need a single
// test.
menus::HomeHandler* HomeOf(const menus::MenusShellLinks* shell) {
  return shell != nullptr ? shell->HomeScreen() : nullptr;
}

// Returns the address of the handler's own reference, so the result is good only while the home
// screen lives. A name outside the three listed gives null; "chest" stands for
// m_TreasureRoomButton.
const engine::Ref<engine::Object>* HomeButton(const menus::HomeHandler& home, const char* which) {
  const std::string name(which);
  if (name == "play") return &home.m_PlayButton;
  if (name == "progression") return &home.m_ProgressionButton;
  if (name == "chest") return &home.m_TreasureRoomButton;
  return nullptr;
}

}  // namespace

// Any link may be absent: the home screen, a known name, the object behind the reference or its
// Button component. The call then changes nothing and reports nothing.
void TutorialMenusManager::SetHomeButtonInteractable(const char* which, bool interactable) {
  const menus::HomeHandler* home = HomeOf(Menus());
  const engine::Ref<engine::Object>* ref = home != nullptr ? HomeButton(*home, which) : nullptr;
  engine::Object* object = ref != nullptr ? ref->Get() : nullptr;
  if (engine::Button* button = object != nullptr ? object->Get<engine::Button>() : nullptr)
    button->SetInteractable(interactable);
}

// 2 picks the second foreground; every other number picks the first.
void TutorialMenusManager::ShowHomeForeground(int which, bool show) {
  menus::HomeHandler* home = HomeOf(Menus());
  if (home == nullptr) return;
  ui::kit::SetShown(which == 2 ? home->m_TutorialForeground2 : home->m_TutorialForeground, show);
}

// Looks the button up afresh at each call, since the waits ask for their target every frame. A
// null result hides the arrow for that frame but does not end the wait.
const engine::RectNode* TutorialMenusManager::HomePlayButton() const {
  const menus::HomeHandler* home = HomeOf(Menus());
  const engine::Object* play = home != nullptr ? home->m_PlayButton.Get() : nullptr;
  return play != nullptr ? play->Get<engine::RectNode>() : nullptr;
}

// m_WaitForClickingPlay has to be true before the wait begins: the wait tests it first and would
// return at once on false. Play is made interactable after the block on the home buttons, so that
// the later call decides for it.
engine::Task TutorialMenusManager::PlayNextMatchStage() {
  m_TutorialIndex = kPlayNextMatch;
  m_TutorialStage = 1;
  SetHeaderButtonsInteractable(false);
  ShowHomeForeground(1, true);
  BlockHomeButtons(true);
  SetHomeButtonInteractable("play", true);
  // Play ends the stage: the home screen clears the wait and starts the
  // next tutorial match.
  co_await WaitAtWaitingPoint([this] { return m_WaitForClickingPlay; }, WaitingPointKey::PLAY_SECOND_MATCH,
                              [this] { return HomePlayButton(); }, tutorials::kShowArrowAlways);
}

// Runs on m_TutorialStage: 1 covers the dialogue and the way to the progression screen, 2 the
// claim of the first reward. The counter is moved from outside this method. A jump from 1 past 2
// would end the second wait on its first test.
engine::Task TutorialMenusManager::BeforeFrenzyStage() {
  m_TutorialIndex = kBeforeFrenzy;
  m_TutorialStage = 1;
  SetHeaderButtonsInteractable(false);
  BlockHomeButtons(true);
  SendMenusTrackingEvent(true);
  ShowClickText(true);
  ShowHomeButtons(false);
  co_await DialogueSequence(m_DialogueBeforeFrenzy, 0, true, false);

  ShowHomeButtons(true);
  ShowClickText(false);
  ShowDialogueStep(nullptr, BackgroundType::MENUS, false);
  ShowDialogueBackgrounds(false);
  ShowHomeForeground(2, true);
  const menus::HomeHandler* home = HomeOf(Menus());
  if (const engine::Object* progression = home != nullptr ? home->m_ProgressionButton.Get() : nullptr) {
    // The position is read once, so this arrow does not follow the button if it moves later. A
    // button at y 100 gets its arrow at y 125.
    engine::Vec3 point = progression->GetTransform().Position();
    point.y += kProgressionArrowLift;
    ShowArrowAt(point, false);
  }
  SetHomeButtonInteractable("progression", true);
  // The progression screen moves the counter on once it has loaded.
  while (m_TutorialStage == 1) co_await engine::NextFrame();

  TrackTutorialStep("OpenProgression", false, true);
  // This arrow was placed directly, not by WaitAtWaitingPoint, so it has to be hidden here before
  // the next wait places its own.
  ShowHighlightArrow(false, nullptr);
  ShowHomeForeground(2, false);
  BlockHomeButtons(false);
  if (tutorials::ProgressionTutorialView* progression = m_Progression.Get())
    progression->EnableProgressionButtons(false);
  if (shell::TreasureRoomHelperManager* room = ui::kit::Seated(m_TreasureRoom)) room->m_FirstTutorial = true;
  // The claim of the first reward moves it on again.
  co_await WaitAtWaitingPoint([this] { return m_TutorialStage == 2; }, WaitingPointKey::OPEN_CHEST_PROGRESSION,
                              [this]() -> const engine::RectNode* {
                                // Read again each frame, because the view may appear or go while
                                // the wait runs; until there is a reward to point at, the arrow
                                // stays hidden.
                                const tutorials::ProgressionTutorialView* progression = m_Progression.Get();
                                return progression != nullptr ? progression->FirstRewardRect() : nullptr;
                              },
                              tutorials::kShowArrowAlways);

  TrackTutorialStep("OpenChest", false, true);
  TrackTutorialStep("TutorialEnded", false, true);
  EndTutorial(true);
}

// Ends without EndTutorial, whichever part of the condition fails first. The time limit counts
// only frames in which the arrow is shown; once it is used up the arrow hides, but the wait goes
// on.
engine::Task TutorialMenusManager::BeforeBossStage() {
  m_TutorialIndex = kBeforeBoss;
  m_TutorialStage = 1;
  for (const char* which : {"chest", "progression", "play"}) SetHomeButtonInteractable(which, true);
  // Leaving the home screen stops the pointing; the stage stays in
  // progress until Play is pressed.
  co_await WaitAtWaitingPoint(
      [this] {
        const menus::HomeHandler* home = HomeOf(Menus());
        return m_WaitForClickingPlay && Menus() != nullptr && home != nullptr && home->GetObject().ActiveInTree();
      },
      WaitingPointKey::PLAY_THIRD_MATCH, [this] { return HomePlayButton(); }, kBeforeBossArrowSeconds);
}

engine::Task TutorialMenusManager::EnterArenaStage() {
  m_TutorialIndex = kEnterArena;
  m_TutorialStage = 1;
  // Sent while the counter is still 1. Nothing is awaited before the counter goes to 2 below, so
  // no frame passes with it at 1.
  SendMenusTrackingEvent(true);
  SetHeaderButtonsInteractable(false);
  // Above 1, so that Play (which acts in this stage at 1 only) waits.
  m_TutorialStage = 2;
  ShowClickText(true);
  ShowHomeButtons(false);
  // The dialogue's first entry is never shown.
  co_await DialogueSequence(m_DialogueEnterArena, 1, true, false);
  ShowHomeButtons(true);
  TrackTutorialStep("TutorialEnded", false, true);
  EndTutorial(true);
}
