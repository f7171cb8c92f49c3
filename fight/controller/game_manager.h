// `GameManager`: the fight controller, the one instance of the gameplay
// scene. It waits for the persistent services, builds the match's
// simulator from the match manager, starts it with the first seeds and the
// playback, runs the local player's input phases the playback asks for,
// hands each round to the local match server or the backend, applies the
// answers and settles the match at its end.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/tutorial/tutorial_data.h"
#include "core/audio/sound_id.h"
#include "core/base/singleton.h"
#include "core/slots/hero_voice_lines.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "fight/controller/choice_phases.h"
#include "fight/controller/chosen_skills.h"
#include "fight/controller/controller_services.h"
#include "fight/controller/fight_presentation.h"
#include "fight/controller/hand_play.h"
#include "fight/controller/match_end.h"
#include "fight/controller/match_run.h"
#include "fight/controller/round_input.h"
#include "fight/controller/round_timer.h"
#include "fight/controller/skill_timeline.h"
#include "fight/controller/stage_enemies.h"
#include "fight/controller/target_lookups.h"
#include "fight/controller/target_preview.h"
#include "fight/controller/tutorial_hooks.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/screen_controller_links.h"
#include "fight/screen/raid_ui_manager.h"
#include "model/fight/match_models.h"
#include "model/replies/vorn_response.h"
#include "net/session/session_slots.h"
#include "net/slots/fight_client_state.h"
#include "shell/scenes/gameplay_logic.h"
#include "sim/combat/character_fwd.h"
#include "sim/records/power.h"
#include "ui/popups/popup_slots.h"
#include "ui/tooltips/fight_views.h"

namespace Raid {
class Simulator;
class SimulatorStateSnapshot;
}  // namespace Raid

class AvatarDef;
class ChestDef;
class HeroDef;
class RaidDef;
class SkillDef;

namespace fight {

class CharacterHandler;
class CharacterManager;
class FightPlaybackLinks;
class FightTutorialLinks;
class GameplayTutorialManager;
class MapSetupHandler;
class MatchManager;
class MatchSideLinks;
class PowerAssignationManager;
class SkillHandler;
class SkillsManager;
class SkillVisualizerManager;
class VisualizationManager;

class GameManager : public Singleton<GameManager>,
                    public net::FightLink,
                    public FightClientState,
                    public ui::FightUiSlot,
                    public ui::GameManagerView,
                    public fight::FightControllerLinks,
                    public fight::ScreenControllerLinks,
                    public ActiveHeroVoiceLines,
                    public shell::GameplayLogic {
 public:
  using ActionType = TutorialData::RoundActions::ActionType;
  static constexpr const char* kChannel = "fight";

  GameManager() = default;
  GameManager(const GameManager&) = default;

  // The fight's simulator; its match configuration tells a training match.
  std::shared_ptr<Raid::Simulator> m_Simulator;
  engine::Ref<fight::GameplayTutorialManager> m_TutorialManager;
  engine::Ref<RaidUIManager> m_RaidUIManager;
  engine::Ref<fight::VisualizationManager> m_VisualizationManager;
  // Plays each skill's snapshots in step with the caster's animation.
  engine::Ref<SkillVisualizerManager> m_SkillVisualizerManager;
  engine::Ref<CharacterManager> m_CharacterManager;
  engine::Ref<MapSetupHandler> m_MapSetupHandler;
  engine::Ref<fight::PowerAssignationManager> m_PowerAssignationManager;
  engine::Ref<SkillsManager> m_SkillsManager;
  // The match's holder; the persistent root's when the scene sets none.
  engine::Ref<fight::MatchManager> m_MatchManager;
  const RaidDef* m_RaidDef = nullptr;

  // ---- the start-up and the input phases ----
  bool m_GameplayLogicReady = false;
  // The set-up gave up (the match could not be played).
  bool m_SetUpFailed = false;
  bool m_Autoplay = false;
  bool m_WaitingForMulligan = false;
  bool m_PlayerIsReady = false;
  bool m_WaitingForPlayerInput = false;
  bool m_InputPhaseActive = false;
  bool m_ControllingPlayer2 = false;
  bool m_Surrender = false;
  bool m_SelectingTarget = false;
  bool m_DraggingSkill = false;
  // The definition id of the hand card being dragged; empty when none.
  std::string m_DraggingSkillId;
  bool m_HighlightingSkill = false;
  bool m_PlayerIsChoosingPower = false;
  // The playback waits for any press (the versus screen, an end scene
  // played to its end): autoplay taps once.
  bool m_WaitingForAnyPress = false;
  bool m_ShowingTimer = false;
  // Ready without a card chosen asked whether to end the round so; not
  // answered yet.
  bool m_AskingToEndWithoutSkill = false;
  std::vector<std::string> m_HeroesWithChosenSkill;
  std::optional<std::string> m_MulliganChoiceId;
  std::vector<std::int32_t> m_LastRandomSeeds;
  // The power offer's choice so far.
  std::optional<Raid::Power> m_PowerChosen;
  Raid::CharacterPtr m_ChosenTargetForPower;

  // ---- the round timer ----
  // End of the round's input time, Unix ms: 5 s before the backend's
  // deadline. 0 while no timer was started.
  std::int64_t m_RoundTimerEndMs = 0;
  engine::TaskHandle m_RoundTimerTask;

  // ---- tutorial tracking ----
  int m_TutorialStepCounter = 0;
  int m_TutorialInterruptionCounter = 0;
  std::string m_LastTrackedTutorialStep;

  // ---- presentation ----
  bool m_PlayingBossMusic = false;

  // ---- the round exchange ----
  bool m_RoundActionsReceived = false;
  bool m_AskingServerForRoundActions = false;
  bool m_SendingActions = false;

  // ---- the end ----
  bool m_TutorialFlagDone = false;
  std::string m_TutorialRewardChestId;
  bool m_RaidEnded = false;
  // The way back to the menus or the chest room has started.
  bool m_LeavingMatch = false;
  // A step of the simulator threw: it is never run again, and the fight is
  // left with an error.
  bool m_SimulationFailed = false;

  void OnCreate() override;
  void OnStart() override;
  void OnDestroyed() override;

  // Whether the scripted tutorial lets the player do `kind` on the skill
  // `skillDefId` (with `secondId`: the target, or the other card of a swap;
  // both may be empty). Always true outside training matches, without a
  // current scripted action, and for an optional play or ready step.
  bool IsTutorialActionLegal(ActionType kind, const std::string& skillDefId, const std::string& secondId = {}) const {
    return tutorial_.IsTutorialActionLegal(kind, skillDefId, secondId);
  }
  // The player has played or taken back the card of `skillDefId`: the
  // scripted action of that kind on that card is met.
  void TutorialActionDone(ActionType kind, const std::string& skillDefId) {
    tutorial_.TutorialActionDone(kind, skillDefId);
  }
  // An instant card went onto the timeline with its targets: the tutorial's
  // first-instant interruption is queued (once per fight, in a tutorial).
  void TutorialInstantPrepared(const Raid::Skill& skill) { tutorial_.TutorialInstantPrepared(skill); }

  // ---- entries of the playback ----
  void ShowReadyButton() { round_.ShowReadyButton(); }
  // A new stage is shown: its enemies come on (loaded now when the waiting
  // views are not theirs), and those of the stage after it load and wait,
  // as the simulator built them when it entered the shown stage (it may be
  // stages further by now).
  void SpawnStageEnemies() { stages_.SpawnStageEnemies(); }
  // Every snapshot the simulator hands over, in its order: notes, for each
  // stage transition, the next stage's enemies once the simulator has
  // entered the new stage.
  void NoteStageEnemies(const Raid::SimulatorStateSnapshot& snapshot) { stages_.NoteStageEnemies(snapshot); }
  engine::Task RequestPlayerRaidShopInput() { return choices_.RequestPlayerRaidShopInput(); }
  engine::Task RequestPlayerMulliganInput() { return choices_.RequestPlayerMulliganInput(); }
  engine::Task RequestPlayerPowerInput() { return choices_.RequestPlayerPowerInput(); }
  // The raid's starter powers given to the heroes: the simulator's grid of
  // power ids by hero and slot, empty cells for empty slots.
  engine::Task RequestPlayerInitialRaidPowerInput() { return choices_.RequestPlayerInitialRaidPowerInput(); }
  // The round input phase; ends once the round is handed over.
  engine::Task RequestPlayerInputs() { return round_.RequestPlayerInputs(); }
  void SimulatorContinueWithSameSeed() { run_.SimulatorContinueWithSameSeed(); }
  void OnRaidEnded() { end_.OnRaidEnded(); }

  // ---- the timeline of chosen cards ----
  // The local player's mana this round (player 2's while the second team
  // of a sandbox is controlled or when this client is player 2).
  int GetMaxManaAvailable() const { return timeline_.GetMaxManaAvailable(); }
  // That mana less what the chosen cards cost.
  int GetCurrentManaAvailable() const { return timeline_.GetCurrentManaAvailable(); }
  // Whether the card may join the timeline now; a refusal shows its banner
  // for 2.5 s when `showMessages`.
  bool ValidateSkillPlay(const Raid::Skill* skill, bool showMessages) {
    return timeline_.ValidateSkillPlay(skill, showMessages);
  }
  // The press of a hand card: refused while input is refused or the round
  // waits for no input; a card the scripted tutorial's forced action does
  // not play is refused with its hero's "cannot do that" line, one it does
  // play is a tracked tutorial step; then `ValidateSkillPlay`, its refusal
  // told only when no forced action is pending.
  bool SkillButtonIsValid(const Raid::Skill* skill) { return timeline_.SkillButtonIsValid(skill); }

  // The local player's attempted actions (in a sandbox, those of the team
  // now controlled).
  int GetAmountOfAttemptedActions() const { return timeline_.GetAmountOfAttemptedActions(); }
  // Whether some card of the local side's hands may join the timeline now.
  bool HasPlayableSkillsInHand() { return timeline_.HasPlayableSkillsInHand(); }

  void SetAutoPlay(bool autoplay) { m_Autoplay = autoplay; }

  // ---- the ready button and the round timer ----
  // The ready button's press: ignored in the first round until a mulligan
  // choice exists (training aside), asks for a confirmation when nothing is
  // chosen though a card is affordable (never in a sandbox).
  void OnReadyButtonClicked() { round_.OnReadyButtonClicked(); }
  // Ends the local side's input: in a sandbox the first call hands control
  // to the second team.
  void OnReadyCommonBehaviour() { round_.OnReadyCommonBehaviour(); }
  void SetReadyButtonGlow(bool glow) { round_.SetReadyButtonGlow(glow); }
  // The button's title (ready or combat) and its look for the shown round.
  void SetReadyButtonStatus(bool ready) { round_.SetReadyButtonStatus(ready); }
  // The last regular round: the board's in two-player matches, else the
  // configuration's number of rounds.
  int GetLastRound() const { return round_.GetLastRound(); }
  bool IsSuddenDeath() const { return round_.IsSuddenDeath(); }
  // True (no timer) outside the server-timed matches.
  bool CheckIgnoreTimer() const { return timer_.CheckIgnoreTimer(); }
  // Seconds left to the end of the round's input time; negative after it.
  float GetTimer() const { return timer_.GetTimer(); }
  // Restarts the round timer from the backend's deadline (Unix ms). A
  // deadline 5 s away or less is logged as an error and starts no watch.
  void StartRoundTimer(std::int64_t deadlineMs) { timer_.StartRoundTimer(deadlineMs); }
  // Stops the time-out watch and the timer's blinking.
  void StopTimerCoroutine() { timer_.StopTimerCoroutine(); }

  // ---- the other input phases ----
  // The mulligan card view's confirmation; an empty id keeps the phase
  // waiting with a banner.
  void ConfirmMulligan(const std::string& skillId) { choices_.ConfirmMulligan(skillId); }
  // The power offer's choice while an offer is open (none: no power).
  void SelectPower(std::optional<Raid::Power> power) { choices_.SelectPower(power); }
  const std::optional<Raid::Power>& ChosenPower() const { return m_PowerChosen; }
  void ChoosePowerTarget(const Raid::CharacterPtr& hero) { choices_.ChoosePowerTarget(hero); }
  void SendPowerChoice(const std::optional<Raid::Power>& power, const Raid::CharacterPtr& hero) {
    choices_.SendPowerChoice(power, hero);
  }

  // ---- tutorial hooks ----
  bool CheckTutorialForcedAction() const { return tutorial_.CheckTutorialForcedAction(); }
  bool CheckTutorialOptionalAction() const { return tutorial_.CheckTutorialOptionalAction(); }
  // The match's tutorial number from its raid's place in the tutorials'
  // order: 1-3 for the first three, -1 (not tracked) for the fourth, then
  // the place plus one; 0 for a raid not listed.
  int GetTutorialId() const { return tutorial_.GetTutorialId(); }
  // Numbers a tutorial step; a repeatable step named as the last one keeps
  // its number. Returns the number given (-1 for an untracked tutorial).
  int TrackTutorialStep(const std::string& stepName, int round, bool paired, bool pre, bool repeatable) {
    return tutorial_.TrackTutorialStep(stepName, round, paired, pre, repeatable);
  }
  // The tutorial's start ("N_00_00_name") or end ("N_99_99_TutorialEnded")
  // to the backend's event log.
  void TrackTutorialStartOrEnd(const std::string& name, bool start, bool skipEnd) {
    tutorial_.TrackTutorialStartOrEnd(name, start, skipEnd);
  }
  int TrackTutorialInterruption(const std::string& name, bool pre) {
    return tutorial_.TrackTutorialInterruption(name, pre);
  }

  // ---- tutorial pointers: highlights, arrow and hand on the cards ----
  // The hand card of that skill is highlighted; every other loses it.
  void TutorialHighlightSkillToPlay(const std::string& skillDefId) {
    tutorial_.TutorialHighlightSkillToPlay(skillDefId);
  }
  // The arrow at the element's top edge (the fight screen keeps the arrow
  // at a point hidden).
  void TutorialHighlightUIElement(const engine::RectNode& element) { tutorial_.TutorialHighlightUIElement(element); }
  // With a forced action pending: every hand card the script allows to
  // play or click is highlighted and becomes the hand's origin.
  void RefreshHighlightedSkill() { tutorial_.RefreshHighlightedSkill(); }
  void RefreshAllTutorialSkillsHighlight() { tutorial_.RefreshAllTutorialSkillsHighlight(); }
  void SetHandOriginForHighlightedSkill() { tutorial_.SetHandOriginForHighlightedSkill(); }
  void TutorialHighlightCharacterToTarget(const std::string& characterDefId) {
    tutorial_.TutorialHighlightCharacterToTarget(characterDefId);
  }
  void TutorialHighlightReadyButton(bool show) { tutorial_.TutorialHighlightReadyButton(show); }
  // The drag demonstration from the hand card of that skill towards the
  // target its definition asks for.
  void TutorialHandTargeting(const std::string& skillDefId, const std::string& targetDefId) {
    tutorial_.TutorialHandTargeting(skillDefId, targetDefId);
  }

  // ---- presentation ----
  // A hero chosen this round says a line of `kind`.
  void PlayRandomSkillSelectedCharacterVoiceline(VoiceLineType kind) {
    presentation_.PlayRandomSkillSelectedCharacterVoiceline(kind);
  }
  // A living hero of the local side says a line of `kind`.
  void PlayRandomAliveCharacterVoiceline(VoiceLineType kind) { presentation_.PlayRandomAliveCharacterVoiceline(kind); }
  // The map's boss or regular songs, unless that list plays already.
  void SetupRaidMusic(bool boss, bool force = false) { presentation_.SetupRaidMusic(boss, force); }
  // The speed button: the playback steps its speed cycle.
  void OnSpeedIncreased() override { presentation_.OnSpeedIncreased(); }
  // What the scene loader preloads for the match.
  std::vector<const HeroDef*> GetAllHeroesInMatch() const { return presentation_.GetAllHeroesInMatch(); }
  std::vector<const ChestDef*> GetAllChestsInMatch() const { return presentation_.GetAllChestsInMatch(); }
  std::vector<const SkillDef*> GetAllSkillsInMatch() const { return presentation_.GetAllSkillsInMatch(); }
  std::vector<const AvatarDef*> GetAllAvatarsInMatch() const { return presentation_.GetAllAvatarsInMatch(); }
  // ---- the scene loader's view ----
  bool IsGameplayLogicSettled() const override { return m_GameplayLogicReady || m_SetUpFailed; }
  shell::MatchContent GetMatchContent() const override { return presentation_.GetMatchContent(); }
  // The hero whose turn the shown snapshot is at: its loaded clips.
  const ClipsByKind* GetActiveHeroVoiceLines() const override { return presentation_.GetActiveHeroVoiceLines(); }

  // A scripted tutorial raid that a player who has not started the
  // tutorials yet plays: the "NewTutoDate " preference of the player's id
  // takes the server time in ms followed by " 0". Part of the set-up.
  void NoteNewTutorialDate() { tutorial_.NoteNewTutorialDate(); }

  // The local player gives up the match.
  void Surrender() { end_.Surrender(); }
  // Ends the match and goes back to the menus once the scene's load has
  // ended (a set-up still running gives up); called once, later calls do
  // nothing.
  void ProcessBackToMenuCoroutine() override { end_.ProcessBackToMenuCoroutine(); }

  // ---- the session's fight slot ----
  void SetSendingActions(bool sending) override { m_SendingActions = sending; }
  void SetAskingServerForRoundActions(bool asking) override { m_AskingServerForRoundActions = asking; }
  // Applies a round answer: its seeds and both sides' actions run the
  // round. An answer without three seeds is refused as unsuccessful.
  void OnServerMatchResponseReceived(const Model::RoundActionResponse& response) override {
    run_.OnServerMatchResponseReceived(response);
  }
  void SurrenderTookPlace(std::uint8_t surrenderIdx, bool local) override {
    end_.SurrenderTookPlace(surrenderIdx, local);
  }
  void OnEnemyEmoteReceived(const Raid::AssetId& emote) override;

  // ---- the network's view of the fight ----
  bool IsSendingActions() const override { return m_SendingActions; }
  // While the actions are being sent, the match check waits 5 s and asks
  // again, until an answer, a surrender or the send's end.
  void RepeatCheckMatchSilent(int retriesLeft) override { timer_.RepeatCheckMatchSilent(retriesLeft); }

  // ---- the popups' and the tooltips' view ----
  bool IsSummaryTabShown() const override;
  void HideSummaryTab() override;
  bool IsDraggingSkill() const override { return m_DraggingSkill; }
  bool IsSelectingTarget() const override { return m_SelectingTarget; }
  bool IsAnyTraining() const override { return tutorial_.IsAnyTraining(); }
  bool IsTutorialHoldingTaps() const override { return tutorial_.IsTutorialHoldingTaps(); }
  int GetMatchLevel() const override;

  // ---- the cards' and the HUD's view ----
  Raid::Simulator* MatchSimulator() const override;
  fight::CharacterViewsLinks* FightCharacters() const override;
  // The playback in the engine's slot (see fight/links/fight_playback_links.h).
  fight::FightPlaybackLinks* FightPlayback() const;
  const engine::Ref<VisualizationManager>& FightVisualization() const override { return m_VisualizationManager; }
  RaidUIManager* RaidScreen() const { return m_RaidUIManager.Get(); }
  bool IsInputPhaseActive() const { return m_InputPhaseActive; }
  bool IsSurrendering() const { return m_Surrender; }
  void ClearShowingTimer() { m_ShowingTimer = false; }
  const RaidDef* FightRaid() const override { return m_RaidDef; }
  fight::MatchSideLinks* FightMatchManager() const override;
  fight::StageSpawnLinks* FightMap() const override;
  fight::HudScreenLinks* FightScreen() const override;
  void EndMatchSpawn(Raid::MatchResult outcome) override;
  fight::FightTutorialLinks* FightTutorial() const override;
  bool IsWaitingForPlayerInput() const { return m_WaitingForPlayerInput; }
  bool IsPlayerChoosingPower() const { return m_PlayerIsChoosingPower; }
  bool IsControllingPlayer2() const { return m_ControllingPlayer2; }
  void SetDraggingSkill(bool dragging, const std::string& skillId) { hands_.SetDraggingSkill(dragging, skillId); }
  bool IsHighlightingSkill() const { return m_HighlightingSkill; }
  void SetHighlightingSkill(bool highlighting) { m_HighlightingSkill = highlighting; }
  void SetSelectingTarget(bool selecting) { m_SelectingTarget = selecting; }
  void SetWaitingForAnyPress(bool waiting) override;

  // ---- the hand's cards and their targets ----
  // The invalid-action banner for 2.5 s with the text of `textId`.
  void ShowRefusal(std::string_view textId) override;
  // The cards of the three hands, hand 1 first.
  std::vector<fight::SkillHandler*> AllHandCards() const { return hands_.AllHandCards(); }
  // The rows of hand cards of the side being chosen for: a living hero's
  // shown and filled from its hand, a dead one's hidden; then every card
  // refreshed.
  void ShowControllableSkillButtons() { hands_.ShowControllableSkillButtons(); }
  // Every hand card's cost, playable marks and drawing order; a card in
  // play stays hidden.
  void ReloadSkillButtons() { hands_.ReloadSkillButtons(); }
  // The input phase closes: a drag still running returns its card, the
  // main drag is free, a waiting target and the predictions go.
  void OnHandInputClosing() { hands_.OnHandInputClosing(); }
  // ---- the played cards of the timeline ----
  // The cost of the skills in this order, each after the discount of the
  // one before it.
  int GetManaCostOfOrderedSkills(const std::vector<Raid::SkillPtr>& ordered) const {
    return timeline_.GetManaCostOfOrderedSkills(ordered);
  }
  // Takes a chosen skill back from the round; false when refused.
  bool CancelChosenSkill(const Raid::SkillPtr& skill) { return timeline_.CancelChosenSkill(skill); }
  // Swaps the planned actions of two chosen skills.
  void SwapChosenSkills(const Raid::SkillPtr& a, const Raid::SkillPtr& b) { timeline_.SwapChosenSkills(a, b); }
  // The cards' costs and combo indicators, in timeline order.
  void RefreshCardChosenComboIndicators() { timeline_.RefreshCardChosenComboIndicators(); }
  // The mana the chosen cards leave, on the mana display, then the cards'
  // costs and combos.
  void RecalculateManaBarDuringInput() { timeline_.RecalculateManaBarDuringInput(); }
  // The mana display at (mana - cost) of the mana of player 2 (with
  // `secondTeam` or when this client is player 2), else of player 1.
  void UpdateManaBarDuringInput(int cost, bool secondTeam) { timeline_.UpdateManaBarDuringInput(cost, secondTeam); }
  // Whether a mana-melt skill has the mana its condition asks, after the
  // mana the chosen cards take.
  bool IsEmpowerEnabled(const Raid::Skill& skill) const { return timeline_.IsEmpowerEnabled(skill); }
  // The tutorial script's timeline lock in a training match; none without
  // a script.
  std::optional<bool> TutorialDisablesTimelineInteraction() const {
    return tutorial_.TutorialDisablesTimelineInteraction();
  }
  // The skills of the local player's chosen cards, in timeline order.
  std::vector<Raid::SkillPtr> GetOrderedChosenSkills() const { return timeline_.GetOrderedChosenSkills(); }
  Raid::SkillPtr GetLastChosenSkill() const { return timeline_.GetLastChosenSkill(); }
  bool IsInstantSlotFree() const { return timeline_.IsInstantSlotFree(); }
  bool IsNonInstantSlotFree() const { return timeline_.IsNonInstantSlotFree(); }
  // The element of the last chosen card (of instant cards only when
  // `instant`); UNDEFINED when none.
  Raid::Element ElementOfLastChosenSkill(bool instant) const { return timeline_.ElementOfLastChosenSkill(instant); }
  // Whether the chosen cards with `element` cover fire, nature and water.
  bool IsTriforceEnabled(Raid::Element element) const { return timeline_.IsTriforceEnabled(element); }
  // Pressing a hand card: its skill waits for a target or is chosen.
  bool OnSkillButtonPressed(fight::SkillHandler* card) { return hands_.OnSkillButtonPressed(card); }
  // Puts the skill on the timeline (target may be null).
  bool OnSkillTargetsFound(const Raid::CharacterPtr& target, const Raid::SkillPtr& skill) {
    return timeline_.OnSkillTargetsFound(target, skill);
  }
  void CancelSkillAskingForTarget() { targets_.CancelSkillAskingForTarget(); }
  void RefreshCardsVisualIndicators() { hands_.RefreshCardsVisualIndicators(); }
  void RotateCards() { hands_.RotateCards(); }
  // The views whose hands the player now plays: the enemy side's while a
  // sandbox's second team is controlled, else the player side's.
  std::vector<fight::CharacterHandler*> GetListOfControllableCharacterHandlers() const {
    return hands_.GetListOfControllableCharacterHandlers();
  }
  // After ready: the player side's rows without the cards now in play (a
  // sandbox's second team's rows handed back first).
  void ShowSkillButtonsAfterReady() { hands_.ShowSkillButtonsAfterReady(); }
  // After a card's details close, the hands' drawing orders go back.
  void UpdateCardSorting() { hands_.UpdateCardSorting(); }
  // A short burst of the object's particle system.
  void ShowBriefly(engine::Object& object) { presentation_.ShowBriefly(object); }
  // A summary tab, a popup or the combat log covers the board.
  bool IsAnythingOverTheBoard() const { return hands_.IsAnythingOverTheBoard(); }
  bool IsCharacterTargetable(const std::string& id) const { return targets_.IsCharacterTargetable(id); }
  std::optional<engine::Vec3> CharacterWorldCentre(const std::string& id) const {
    return targets_.CharacterWorldCentre(id);
  }
  // The preview of a card's targets and the look-ups about characters.
  fight::TargetPreview& Preview() { return targets_.Preview(); }
  void PreviewSkillTargets(const Raid::SkillPtr& skill, bool onTimeline, bool areaFlag) {
    targets_.PreviewSkillTargets(skill, onTimeline, areaFlag);
  }
  // Every target mark off; the map's area selectors too unless a target
  // has just been chosen.
  void HideAllTargetSelectors(bool areaSelectors = true) { targets_.HideAllTargetSelectors(areaSelectors); }
  void SetCharacterHovered(const std::string& id, bool hovered) { targets_.SetCharacterHovered(id, hovered); }
  void HideAllHoveredIndicators() { targets_.HideAllHoveredIndicators(); }
  std::vector<std::string> SideCharacterIds(bool playerSide) { return targets_.SideCharacterIds(playerSide); }
  bool CharactersAreAdjacent(const std::string& a, const std::string& b) {
    return targets_.CharactersAreAdjacent(a, b);
  }
  Raid::CharacterPtr StageCharacter(const std::string& id) const { return targets_.StageCharacter(id); }
  std::uint8_t GetByteIndexOfCharacter(const Raid::Character* character) {
    return targets_.GetByteIndexOfCharacter(character);
  }
  // The heroes still waiting for a card this round, and the first of them
  // on the stage.
  int PendingCharacters() { return targets_.PendingCharacters(); }
  Raid::CharacterPtr NextPendingCharacter() { return targets_.NextPendingCharacter(); }

  // ---- the controller's parts, for one another ----
  MatchRun& Run() { return run_; }
  StageEnemies& Stages() { return stages_; }
  TutorialHooks& Hooks() { return tutorial_; }
  ChosenSkills& Timeline() { return timeline_; }
  HandPlay& Hands() { return hands_; }
  TargetLookups& Targets() { return targets_; }
  RoundInput& Round() { return round_; }
  RoundTimer& Timer() { return timer_; }
  ChoicePhases& Choices() { return choices_; }
  MatchEnd& End() { return end_; }
  FightPresentation& Presentation() { return presentation_; }

  // What the controller's parts use of the rest of the game.
  const ControllerServices& Services() const { return services_; }

  // The local player's index (1 or 2) for a surrender: 2 while the second
  // team of a sandbox is controlled or when this client is player 2.
  std::uint8_t LocalSurrenderIndex() const { return end_.LocalSurrenderIndex(); }

 public:
  // ---- what the controller's parts share ----
  fight::MatchManager* Match() const;
  // The round of the snapshot the playback shows, else the board's.
  int ShownRound() const;
  // The round the simulator's board is in; 0 before a board.
  int BoardRound() const;
  // The backend's deadline of the current round, Unix ms (0 before any).
  std::int64_t RoundDeadlineMs() const;
  // The side this client plays: the board's player 1 flag.
  bool LocalIsPlayer1() const;
  // Whether a character belongs to the side now controlled.
  bool IsLocalSide(const Raid::Character& character) const;
  // Runs one step of the simulator; false when it did not run to its end
  // (see MatchRun::RunSimulator).
  bool RunSimulator(const std::function<void(Raid::Simulator&)>& step) { return run_.RunSimulator(step); }

 private:
  // A copy (an instantiated template) binds the parts it copied to itself.
  void BindParts();
  // The engine's seats the controller and its parts answer, filled on
  // creation and emptied (those still theirs) on destruction.
  void FillSlots();
  void ClearSlots();

  // What the parts use of the rest of the game, found once on creation.
  ControllerServices services_;
  // The controller's parts, each bound to it and handed its services.
  MatchRun run_{*this, services_};
  StageEnemies stages_{*this, services_};
  ChosenSkills timeline_{*this, services_};
  HandPlay hands_{*this, services_};
  TargetLookups targets_{*this, services_};
  RoundInput round_{*this, services_};
  RoundTimer timer_{*this, services_};
  ChoicePhases choices_{*this, services_};
  MatchEnd end_{*this, services_};
  TutorialHooks tutorial_{*this, services_};
  FightPresentation presentation_{*this, services_};
};

}  // namespace fight
