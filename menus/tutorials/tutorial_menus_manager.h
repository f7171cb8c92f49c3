// `TutorialMenusManager`: the guided stages of the menus between the first
// tutorial matches, up to the choice of the first line-up, and the one-time
// tour of the hero details. At each menus launch it picks the stage the
// player's pending tutorial flags call for; the stage speaks through the
// tutorial dialogue panel, points at the control to use with the panel's
// arrow and waits on the step counter, which the menus' screens move on
// when the player does what it asks. Every step goes to the backend's
// event log.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "content/tables/tips_system.h"
#include "content/tutorial/tutorial_data.h"
#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/rect_node.h"
#include "fight/matchmaking/hero_picker_tutorial.h"
#include "fight/modes/menus_links.h"
#include "fight/tutorials/dialogue_manager.h"
#include "menus/links/home_play_tutorial_links.h"
#include "menus/tutorials/menus_tutorial_screens.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace fight {
class HeroPicker;
class TutorialHandHandler;
}  // namespace fight

namespace menus {
class MenusShellLinks;
}

namespace net {
class BackendManager;
}

namespace shell {
class TreasureRoomHelperManager;
}

namespace ui {
class PopupsManager;
}

// What the menus tutorial uses of the rest of the game, handed in by the
// menus scene's builder (`MenusTutorialServices`).
struct TutorialMenusServices : ui::kit::Services<TutorialMenusServices> {
  // The menus shell while the menus are loaded; a launch holds on to it.
  Slot<menus::MenusShellLinks>* m_Shell = nullptr;
  // The engine's seats of the hero picker's and the fight's faces of the
  // tutorial, which it fills while it lives.
  Slot<fight::HeroPickerTutorial>* m_HeroPickerSeat = nullptr;
  Slot<fight::MenusTutorialSteps>* m_StepsSeat = nullptr;
  // The hero picker the last stage leads through, while it is shown.
  Slot<fight::HeroPicker>* m_HeroPicker = nullptr;
  // The root's tutorial dialogue panel, taken at each launch.
  ui::kit::Source<fight::DialogueManager> m_Dialogue;
  // The chest room's queue, told that its first visit is the tutorial's.
  ui::kit::Source<shell::TreasureRoomHelperManager> m_TreasureRoom;
  // The blocker the line-up's save shows.
  ui::PopupsManager* m_Popups = nullptr;
  // The backend session whose player the rewards go to.
  ui::kit::Source<net::BackendManager> m_Backend;
};

// The handles of `TutorialMenusManager` its layout binds, in one value the
// compiler copies.
struct TutorialMenusManagerRefs : ui::kit::Refs<TutorialMenusManagerRefs> {
  engine::Ref<engine::Object> m_ContainerTutorialCompleted;
  engine::Ref<fight::TutorialHandHandler> m_TutorialHandHandler;
};

class TutorialMenusManager : public engine::Component,
                             public fight::HeroPickerTutorial,
                             public fight::MenusTutorialSteps,
                             public menus::HomePlayTutorialLinks,
                             public TutorialMenusManagerRefs,
                             public TutorialMenusServices {
 public:
  using BackgroundType = fight::DialogueManager::BackgroundType;
  using WaitingPointKey = TutorialData::WaitingPointKey;

  // The stage numbers.
  static constexpr int kPlayNextMatch = 1;
  static constexpr int kBeforeFrenzy = 2;
  static constexpr int kBeforeBoss = 3;
  static constexpr int kEnterArena = 4;
  static constexpr int kSelectHero = 4;
  // The hero the last stage leads to, and the device preference that marks
  // the hero details tour as made.
  static constexpr const char* kNewHeroId = "hero_0003";
  static constexpr const char* kHeroesTutorialMadePref = "HeroesTutorialMade";
  // The before-boss arrow's time per visit, in seconds.
  static constexpr float kBeforeBossArrowSeconds = 3.0f;
  static constexpr float kCompletedBannerSeconds = 2.5f;

  explicit TutorialMenusManager(const TutorialMenusServices& services = {}) : TutorialMenusServices(services) {}
  TutorialMenusManager(const TutorialMenusManager&) = default;

  // ---- the scene's content ----
  DialogueData m_DialogueBeforeFrenzy;
  DialogueData m_DialogueEnterArena;
  DialogueData m_DialogueSelectHeroPre;
  DialogueData m_DialogueSelectHeroPost;
  DialogueData m_DialogueEndOfTutorial;
  DialogueData m_DialogueHeroTutorial;
  DialogueData m_DialogueHeroTutorialEnd;

  // ---- state ----
  // The stage that runs or ran last (its number above); 0 before any.
  int m_TutorialIndex = 0;
  // The step counter: 0 while no stage runs.
  int m_TutorialStage = 0;
  int m_TrackedStepCount = 0;
  // The menus shell the tutorial was launched in; empty once it is gone.
  Slot<menus::MenusShellLinks> m_MenusShell;
  engine::Ref<fight::DialogueManager> m_DialogueManager;
  // The stage waits for the home screen's Play.
  bool m_WaitForClickingPlay = false;
  // The stage waits for a click on the pedestal of its hero.
  bool m_WaitingForClickOnZazu = false;
  // The hero picker's slot of the new hero, set by that slot.
  engine::Ref<engine::RectNode> m_DodevadoSelectHeroButton;
  // The collection's tile of the hero the tour leads to, set by the
  // collection when it builds its grid.
  engine::Ref<engine::RectNode> m_RanCollectionButton;
  engine::TaskHandle m_StageRoutine;
  // Screens the stages lead through, filled while they are loaded.
  Slot<tutorials::ProgressionTutorialView> m_Progression;
  Slot<tutorials::CharacterDetailsTutorialView> m_CharacterDetails;

  // Loads the stages' dialogues from their assets ("MenusTutorial/<name>");
  // a missing one stays empty (its stage shows no dialogue).
  engine::Task LoadDialogues();
  // Picks and starts the stage the player's flags call for.
  void LaunchTutorial();
  bool TutorialInProgress() const override { return m_TutorialStage > 0; }
  int GetTutorialStage() const override { return m_TutorialStage; }
  int StepCounter() const override { return m_TutorialStage; }
  // One step further while a stage runs; nothing otherwise.
  void ProgressTutorial() override;
  // The hero picker's slot of the new hero, which the last stage points at.
  void SetNewHeroSlot(engine::RectNode* slot) override { m_DodevadoSelectHeroButton = slot; }
  // Fills the hero picker's and the training grounds' tutorial slots while
  // the component lives.
  void OnCreate() override;
  // Ends the running stage at once (Play pressed in a stage that waits for
  // it); nothing while none runs.
  void ForceEndTutorial() override;
  bool LeadsToHeroSelection() const override { return m_TutorialIndex == kSelectHero; }
  bool WaitsForPlay() const override { return m_WaitForClickingPlay; }
  void StopWaitingForPlay() override;
  void ShowHighlightArrow(bool show, const engine::RectNode* target);
  // Posts "I_NN_NN_NAME" (the stage number, the step count twice, "99" for
  // the end) to the event log; a dialogue entry is posted when shown
  // (`isPre`, which counts) and when tapped (which does not).
  void TrackTutorialStep(std::string_view name, bool isDialogue, bool isPre);
  void SetReferenceToUpgradeSkillPopupButton(const engine::RectNode* button);

  // ---- the stages ----
  engine::Task PlayNextMatchStage();
  engine::Task BeforeFrenzyStage();
  engine::Task BeforeBossStage();
  engine::Task EnterArenaStage();
  engine::Task SelectHeroStage();
  engine::Task CharacterDetailsScreenTutorial();

  // The name of the stage the last launch started; empty for none.
  const std::string& StartedStage() const { return startedStage_; }

 private:
  // The stage's common parts.
  void EndTutorial(bool resetTracking);
  engine::Task WaitAtWaitingPoint(std::function<bool()> condition, WaitingPointKey key,
                                  std::function<const engine::RectNode*()> target, float duration);
  void ShowDialogueStep(const DialogueData::DialogueStep* step, BackgroundType background, bool hideDefault);
  void SetDialogueBackground(BackgroundType background, bool hideDefault);
  void ShowClickText(bool show);
  void ShowDialogueBackgrounds(bool show);
  void ShowArrowAt(engine::Vec3 point, bool flip);
  // Shows the entries from `first` on, each until a press anywhere; with
  // `report`, each is posted as "Dialogue_N" shown and tapped, N the
  // entry's index plus `numberOffset`.
  engine::Task DialogueSequence(const DialogueData& dialogue, int first, bool report, bool hideDefault,
                                int numberOffset = 0);
  void StartStage(const char* name, engine::Task stage);
  void StageStarted(const char* name);
  void SendMenusTrackingEvent(bool start);
  void SetHeaderButtonsInteractable(bool interactable);
  // The home screen's parts; each does nothing without the home screen.
  void BlockHomeButtons(bool block);
  void ShowHomeButtons(bool show);
  void SetHomeButtonInteractable(const char* which, bool interactable);
  void ShowHomeForeground(int which, bool show);
  const engine::RectNode* HomePlayButton() const;
  menus::MenusShellLinks* Menus() const;
  fight::DialogueManager* Dialogue() const { return m_DialogueManager.Get(); }
  engine::Task TourStage();

  std::string startedStage_;
  std::string runningStage_;
};
