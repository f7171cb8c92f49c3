// `VisualizationManager`: the fight's playback. The simulator runs ahead of
// the screen and hands it every state it enters; the manager wraps each
// snapshot with the routine of its state into a `VisualizationRequest`,
// queues it, and one draining task plays the requests strictly one after
// another, at most one starting per frame. Each routine reads the state it
// shows from the current snapshot, never from the simulator, and frees the
// queue once when it is done (`VisualizationCompleteCallback`). When the
// match's last request has played, the draining task tells the fight
// controller that the raid has ended.
//
// It also keeps the play speed everything animated follows, the no-visuals
// switch (which the sound wrappers read through the fight-playback slot),
// the forced skip of a stage, the fight's dialogue panel and the raid's
// speech bubbles. Journals on "fight.playback" one line per request as it
// starts and what the player sees (banners, bubbles, dialogue steps,
// messages, actions, deaths, skulls, powers, input phases, the result and
// the raid's end).
//
// The manager is the face of its parts (`PlaybackPart`: the queue, the
// speed, dialogue and messages, the start, input phases, rounds, skills,
// aim marks, the end of a round and of the match, and the views): each
// operation hands over to the part that does it, and the state several
// parts read stays here.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/defs/raid_def.h"
#include "content/tables/tips_system.h"
#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/hud/card_played_handler.h"
#include "fight/links/fight_playback_links.h"
#include "fight/playback/playback_dialogue.h"
#include "fight/playback/playback_end.h"
#include "fight/playback/playback_end_of_round.h"
#include "fight/playback/playback_input.h"
#include "fight/playback/playback_queue.h"
#include "fight/playback/playback_round.h"
#include "fight/playback/playback_skills.h"
#include "fight/playback/playback_speed.h"
#include "fight/playback/playback_start.h"
#include "fight/playback/playback_targets.h"
#include "fight/playback/playback_views.h"
#include "fight/playback/visualization_request.h"
#include "fight/scene/anim_state.h"
#include "fight/scene/timeline_controller.h"
#include "model/player/account_flags.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class ActiveFightSnapshot;
class AudioPlayback;
class FightPlayback;
class MemoryManager;
class Settings;

namespace engine {
class Engine;
}

namespace shell {
class AchievementsManager;
class AudioManager;
class UiNotifications;
}  // namespace shell

namespace ui {
class HomeValues;
class LoadingScreenManager;
class PopupsManager;
}  // namespace ui

namespace fight {

class AnimationController;
class CharacterHandler;
class GameManager;
class MatchVersusHandler;
class UltimateVisualizationHandler;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct VisualizationManagerRefs : ui::kit::Refs<VisualizationManagerRefs> {
  // The looping sound of a dragged card; the card sets its volume.
  engine::Ref<engine::AudioPlayer> m_CardDraggingAudioSource;
  // The fight's dialogue panel.
  engine::Ref<engine::Object> m_ContainerDialogue;
  engine::Ref<engine::Image> m_DialogueLeftImage;
  engine::Ref<engine::Image> m_DialogueRightImage;
  engine::Ref<engine::Object> m_DialogueLeftContainer;
  engine::Ref<engine::Object> m_DialogueRightContainer;
  engine::Ref<engine::Label> m_DialogueLeftText;
  engine::Ref<engine::Label> m_DialogueRightText;
  engine::Ref<engine::Label> m_DialogueNameLeftText;
  engine::Ref<engine::Label> m_DialogueNameRightText;
  engine::Ref<GameManager> m_GameManager;
  engine::Ref<MatchVersusHandler> m_VersusAnimationContainer;
  engine::Ref<UltimateVisualizationHandler> m_UltimateVisualizationHandler;

  static constexpr std::array kOptional{// Else the controller handed in (m_Game), when first asked for.
                                        std::string_view("m_GameManager")};
};

// What the playback uses of the rest of the game, handed in where the fight
// scene is built (`FindVisualizationServices`).
struct VisualizationManagerServices : ui::kit::Services<VisualizationManagerServices> {
  // The seats it takes while it lives: the fight's links, core's playback
  // face and the shown snapshot (from each fight's set-up on).
  Slot<FightPlaybackLinks>* m_LinksSeat = nullptr;
  Slot<FightPlayback>* m_PlaybackSeat = nullptr;
  Slot<ActiveFightSnapshot>* m_SnapshotSeat = nullptr;
  // The fight's controller, when the layout bound none.
  ui::kit::Source<GameManager> m_Game;
  // The persistent root's audio, achievements and memory managers.
  ui::kit::Source<shell::AudioManager> m_Audio;
  ui::kit::Source<shell::AchievementsManager> m_Achievements;
  ui::kit::Source<MemoryManager> m_Memory;
  // The popups (their background), the loading screen a start waits for,
  // and the home's values the match's end leaves for the menus.
  ui::kit::Source<ui::PopupsManager> m_Popups;
  ui::kit::Source<ui::LoadingScreenManager> m_LoadingScreen;
  ui::kit::Source<ui::HomeValues> m_HomeValues;
  // The mixer the card-dragging sound is routed through (its effects group).
  Slot<AudioPlayback>* m_Mixer = nullptr;
  // The local notifications: the reminders an online match schedules.
  ui::kit::Source<shell::UiNotifications> m_Notifications;
  // The player's settings: quick combat skips the cards' showing.
  Slot<Settings>* m_Settings = nullptr;
};

class VisualizationManager : public engine::Component,
                             public fight::FightPlaybackLinks,
                             public VisualizationManagerRefs,
                             public VisualizationManagerServices {
 public:
  static constexpr const char* kChannel = "fight.playback";
  static constexpr const char* kSceneChannel = "fight.scene";
  static constexpr float BASE_SPEED = 1.25f;
  // Attempts of the tutorial-start flag, and the least gap between two.
  static constexpr int kTutorialFlagRetries = 50;
  static constexpr float kAccountFlagRetrySeconds = 1.0f;
  // The longest wait for a death animation to report its end.
  static constexpr float kDeathWaitLimit = 5.0f;
  // A dialogue step stays this long without a tap.
  static constexpr float kDialogueStepSeconds = 5.0f;

  using TimelineKind = TimelineController::TimelineType;

  // The fight screen's stage-skip control calls the skip by name.
  explicit VisualizationManager(const VisualizationManagerServices& services = {})
      : VisualizationManagerServices(services) {
    RegisterCall("OnForceNextStage", &VisualizationManager::OnForceNextStage);
  }
  VisualizationManager(const VisualizationManager&) = default;

  float m_PlaySpeed = BASE_SPEED;
  // Debug switch: states are played through without animations or sounds.
  bool m_DebugNoVisuals = false;
  // A forced skip to the next stage runs.
  bool m_SkippingStage = false;
  std::deque<VisualizationRequest> m_GraphicsStateQueue;
  bool m_EndOfGameQueued = false;
  bool m_VisualizationRunning = false;
  // The snapshot of the request being played; none outside a fight and
  // while an input phase waits.
  std::shared_ptr<const Raid::SimulatorStateSnapshot> m_CurrentSnapshot;
  // Rounds begun in the current stage.
  int m_CurrentTurnInThisStage = 0;

  // The raid's speech bubbles still to show, in stage and turn order.
  std::optional<std::deque<BubbleTextData>> m_BubbleTextQueue;
  bool m_AccountFlagRequestPending = false;

  void OnCreate() override;
  void OnDestroyed() override;

  // ---- play speed, stage skipping and no visuals ----
  // -1 steps the speed button's cycle; any other value becomes the speed.
  // Then every view follows.
  void OnPlaySpeedModified(float speed) override { return speed_.OnPlaySpeedModified(speed); }
  // Every view of the player's side, then of the current enemies, gets the
  // play speed on its animation controller.
  void RefreshPlaySpeed() { return speed_.RefreshPlaySpeed(); }
  // The rest of the stage at speed 10, without visuals and with the fight
  // screen's interface hidden (`RaidUIManager::ShowUI`); its end returns to
  // speed 1 with visuals and the interface.
  void OnForceNextStage() { return speed_.OnForceNextStage(); }
  void OnForceNextStageEnded() override { return speed_.OnForceNextStageEnded(); }
  void OnDebugNoVisuals() override { return speed_.OnDebugNoVisuals(); }
  bool IsNoVisuals() const override { return m_DebugNoVisuals; }

  // ---- the queue ----
  // A new fight: an empty queue, no snapshot shown, nothing running.
  void Setup() override { return queue_.Setup(); }
  // The simulator's callback: one or two requests by the snapshot's state.
  void VisualizationRequestOnStateChangeCallback(const Raid::SimulatorStateSnapshot& snapshot) override {
    return queue_.VisualizationRequestOnStateChangeCallback(snapshot);
  }
  void EnqueueVisualization(VisualizationRoutine routine, std::string name,
                            std::shared_ptr<const Raid::SimulatorStateSnapshot> snapshot) {
    return queue_.EnqueueVisualization(std::move(routine), std::move(name), std::move(snapshot));
  }
  // Starts draining the queue, once per fight.
  void StartProcessingVisualizationQueueCoroutine() override {
    return queue_.StartProcessingVisualizationQueueCoroutine();
  }
  bool IsProcessing() const { return queue_.IsProcessing(); }
  void VisualizationCompleteCallback() { return queue_.VisualizationCompleteCallback(); }
  // Drops every pending request; the running one goes on.
  void ClearVisualizationQueue() override { return queue_.ClearVisualizationQueue(); }
  GameManager* GetGameManager();
  // The stage number shown for a 0-based stage index: within the floor in
  // an endless raid.
  static int GetVisualizationStage(int stage, const Raid::SimConfig* config);
  int GetVisualizationStage(int stage) const;

  const Raid::SimulatorStateSnapshot* CurrentSnapshot() const override { return m_CurrentSnapshot.get(); }
  std::shared_ptr<const Raid::SimulatorStateSnapshot> SharedSnapshot() const override { return m_CurrentSnapshot; }
  float PlaySpeed() const override { return m_PlaySpeed; }
  engine::AudioPlayer* CardDraggingSound() const override { return m_CardDraggingAudioSource.Get(); }

  // ---- the account flags ----
  // Posts the flag, one attempt at a time, at least a second apart, until a
  // success (which calls `onSuccess`) or `retries` attempts have failed.
  void SendAccountFlag(Model::AccountFlag flag, int retries, std::function<void()> onSuccess);

  // ---- the routines of the states ----
  engine::Task StartRaid() { return start_.StartRaid(); }
  engine::Task StartRaidTutorial() { return start_.StartRaidTutorial(); }
  engine::Task NextStage() { return start_.NextStage(); }
  engine::Task RaidShop() { return input_.RaidShop(); }
  engine::Task Mulligan() { return input_.Mulligan(); }
  engine::Task NextRound() { return round_.NextRound(); }
  engine::Task NextRoundTutorial() { return round_.NextRoundTutorial(); }
  engine::Task PlayerGetPowerInput() { return input_.PlayerGetPowerInput(); }
  engine::Task PlayerGetInputs() { return input_.PlayerGetInputs(); }
  engine::Task PlayerGetInputsTutorial() { return input_.PlayerGetInputsTutorial(); }
  engine::Task ProcessCharacterActions() { return skills_.ProcessCharacterActions(); }
  engine::Task StartRound() { return round_.StartRound(); }
  engine::Task StartCharacterTurn() { return round_.StartCharacterTurn(); }
  engine::Task PlaySkill() { return skills_.PlaySkill(); }
  engine::Task EndCharacterTurn() { return round_.EndCharacterTurn(); }
  engine::Task NextCharacterTurn() { return round_.NextCharacterTurn(); }
  engine::Task TriggerEndOfRoundPassives() { return endOfRound_.TriggerEndOfRoundPassives(); }
  engine::Task ExpireEndOfRoundStatusEffects() { return endOfRound_.ExpireEndOfRoundStatusEffects(); }
  engine::Task ExpireShields() { return endOfRound_.ExpireShields(); }
  engine::Task EndOfRound() { return endOfRound_.EndOfRound(); }
  engine::Task Resting() { return endOfRound_.Resting(); }
  engine::Task PlayPassive() { return skills_.PlayPassive(); }
  engine::Task PlayerWins() { return end_.PlayerWins(); }
  engine::Task PlayerLoses() { return end_.PlayerLoses(); }
  engine::Task PlayerOutOfRounds() { return end_.PlayerOutOfRounds(); }
  engine::Task PlayerDraw() { return end_.PlayerDraw(); }
  engine::Task EndOfGame() { return end_.EndOfGame(); }

  // ---- tasks the routines share ----
  // Waits `seconds` of game time; not at all with visuals off or for 0.
  engine::Task Pause(float seconds) { return views_.Pause(seconds); }
  engine::Task SetVersusAnimation(bool value) { return start_.SetVersusAnimation(value); }
  engine::Task ActivateCharactersOneByOne(bool activateHeroes, bool activateEnemies, float time, bool instantHeroes,
                                          bool instantEnemies) {
    return start_.ActivateCharactersOneByOne(activateHeroes, activateEnemies, time, instantHeroes, instantEnemies);
  }
  engine::Task ActivateCharactersAtOnce(bool activateHeroes, bool activateEnemies) {
    return start_.ActivateCharactersAtOnce(activateHeroes, activateEnemies);
  }
  engine::Task DeactivateStageCharacters(int stage, bool deactivateHeroes, bool deactivateEnemies) {
    return end_.DeactivateStageCharacters(stage, deactivateHeroes, deactivateEnemies);
  }
  engine::Task WatchDialogue(std::shared_ptr<const DialogueData> dialogueData) {
    return dialogue_.WatchDialogue(std::move(dialogueData));
  }
  engine::Task ShowGenericMessage(std::string text, bool paintRed, bool extraWait) {
    return dialogue_.ShowGenericMessage(std::move(text), paintRed, extraWait);
  }
  engine::Task HandleRoundMessage() { return round_.HandleRoundMessage(); }
  engine::Task EquipNewItems() { return input_.EquipNewItems(); }
  engine::Task PlayMatchEnd(Raid::MatchResult matchResult, TimelineKind timeline, AnimState anim, AnimState animEnemies,
                            std::string displayedText) {
    return end_.PlayMatchEnd(matchResult, timeline, anim, animEnemies, std::move(displayedText));
  }
  engine::Task PlayCombatSnapshotsWithPauses(float pauseDuration, float waitDuration) {
    return round_.PlayCombatSnapshotsWithPauses(pauseDuration, waitDuration);
  }
  engine::Task PlayCombatSnapshotsUltimatesLast(float pauseDuration) {
    return endOfRound_.PlayCombatSnapshotsUltimatesLast(pauseDuration);
  }

  // ---- operations the routines share ----
  void UpdateCharactersHUD(bool animateRedBar) { return views_.UpdateCharactersHUD(animateRedBar); }
  void UpdateCharactersHUDUltimate() { return views_.UpdateCharactersHUDUltimate(); }
  void ApplyRemainingCombatSnapshots() { return views_.ApplyRemainingCombatSnapshots(); }
  void RefreshSkillDiscardStatus() { return views_.RefreshSkillDiscardStatus(); }
  void RefreshSpeedToken() { return views_.RefreshSpeedToken(); }
  void RefreshSkillButtons() { return views_.RefreshSkillButtons(); }
  bool IsUltimateAnimating() const { return views_.IsUltimateAnimating(); }
  bool IsVersusAnimationPlaying() const { return views_.IsVersusAnimationPlaying(); }
  bool IsPriorityTokenIntroPlaying() const { return views_.IsPriorityTokenIntroPlaying(); }
  void SetupTimelineCallbacks(TimelineKind kind) { return views_.SetupTimelineCallbacks(kind); }
  void PlaySound(Raid::MatchResult result) { return views_.PlaySound(result); }
  void SetupBubbleTextData() { return dialogue_.SetupBubbleTextData(); }
  void HandleBubbleText() { return dialogue_.HandleBubbleText(); }
  // The dialogue of a stage (0-based) and turn; none when not configured.
  std::optional<std::string> GetStageDialogue(int stage, int turnInStage) const {
    return dialogue_.GetStageDialogue(stage, turnInStage);
  }
  void ShowDialogueStep(const DialogueData::DialogueStep* step) { return dialogue_.ShowDialogueStep(step); }
  void ShowMulligan(bool show) { return views_.ShowMulligan(show); }
  void OnShowMulliganButtonClicked(bool show) { return views_.OnShowMulliganButtonClicked(show); }

  // ---- the marks of a skill being aimed ----
  // Called as the player starts aiming a skill that needs a chosen target:
  // every shown stage character's view marks whether the skill may target
  // it, with its selector's icon, the vulnerable label where the skill hits
  // it harder, and the random icon where the prediction sends the skill to
  // a random target instead. Journalled as "aim skill=ID caster=ID
  // targetable=ID[:ICON][!],…" ("!": vulnerable; "none" when none).
  void UpdateCharacterModelsValidTargetIndicators(const Raid::SkillPtr& skill) override {
    return targets_.UpdateCharacterModelsValidTargetIndicators(skill);
  }
  // On the prediction board before the end of the round, a dizzy caster or
  // a stealthy target would send a single-target skill elsewhere at random.
  bool IsPredictedRandomTarget(const Raid::Skill& skill, const Raid::Character& caster, const Raid::Character& target) {
    return targets_.IsPredictedRandomTarget(skill, caster, target);
  }

  // The direct child of that name; none, with an error line, without a
  // parent or such a child.
  static engine::Object* GetChildWithName(engine::Object* parent, const std::string& name) {
    return PlaybackTargets::GetChildWithName(parent, name);
  }

 public:
  // ---- what the parts share ----
  // The characters already journalled dead in this fight.
  std::set<std::string> m_ShownDead;
  engine::Task WatchStageDialogue(std::optional<std::string> address) {
    return dialogue_.WatchStageDialogue(std::move(address));
  }
  engine::Task ShowMessage(std::string text, bool paintRed, bool extraWait, std::string bannerKind) {
    return dialogue_.ShowMessage(std::move(text), paintRed, extraWait, std::move(bannerKind));
  }
  engine::Task PlayLoggedEffects(CustomLogKind kind) { return round_.PlayLoggedEffects(kind); }
  void ShowSmallCombatLog() { return round_.ShowSmallCombatLog(); }
  void JournalDeaths() { return round_.JournalDeaths(); }
  bool QuickCombat() const { return views_.QuickCombat(); }
  bool ShowTimelinesOfMap() const { return start_.ShowTimelinesOfMap(); }
  bool PlaysTimelines() const { return start_.PlaysTimelines(); }
  bool ShowCard() const { return views_.ShowCard(); }
  std::vector<CharacterHandler*> HeroViews() const { return views_.HeroViews(); }
  std::vector<CharacterHandler*> EnemyViews() const { return views_.EnemyViews(); }
  void CopyHealthToHeroViews() { return views_.CopyHealthToHeroViews(); }
  // The shown snapshot; an empty one before any.
  const Raid::SimulatorStateSnapshot& Shown() const;
  const Raid::SimConfig* Config() const;
  bool IsTraining() const;
  std::string RaidId() const;
  void Journal(const char* text, std::vector<engine::JournalField> fields = {}) const;

 private:
  engine::Task PostAccountFlag(Model::AccountFlag flag, int retries, std::function<void()> onSuccess, bool delay);
  // A copy (an instantiated template) binds the parts it copied to itself.
  void BindParts();

  // The playback's parts, each bound to it and handed its services.
  PlaybackSpeed speed_{*this, *this};
  PlaybackQueue queue_{*this, *this};
  PlaybackDialogue dialogue_{*this, *this};
  PlaybackStart start_{*this, *this};
  PlaybackInput input_{*this, *this};
  PlaybackRound round_{*this, *this};
  PlaybackSkills skills_{*this, *this};
  PlaybackTargets targets_{*this, *this};
  PlaybackEndOfRound endOfRound_{*this, *this};
  PlaybackEnd end_{*this, *this};
  PlaybackViews views_{*this, *this};
};

// The playback's services as the engine holds them.
VisualizationManagerServices FindVisualizationServices(engine::Engine& engine);

}  // namespace fight
