// `RaidUIManager`: the fight screen drawn over the battle, one per fight.
// It is the registry through which the fight controller, the combat log and
// the playback reach the screen's widgets, and it sets the screen up once
// the fight's assets are loaded. Its operations are its face: each concern
// is a part it owns (`ScreenLayers`, `ScreenBanners`, `ScreenHands`,
// `ScreenTimeline`, `ScreenHuds`, `ScreenControls`,
// `ScreenTutorialPointers`), which reaches the screen's handles and
// services through it; the screen hands each call on.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/render/particle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "fight/hud/button_ready_handler.h"
#include "fight/hud/card_played_handler.h"
#include "fight/hud/hero_overview_all_perks_panel.h"
#include "fight/hud/mana_bar_handler.h"
#include "fight/hud/priority_token_handler.h"
#include "fight/hud/raid_modifier_icon_handler.h"
#include "fight/hud/raid_shop_handler.h"
#include "fight/hud/raid_widget_registry.h"
#include "fight/hud/score_viewer_handler.h"
#include "fight/hud/soul_drop_target.h"
#include "fight/hud/tab_summary_handler.h"
#include "fight/links/board_screen_links.h"
#include "fight/links/card_screen_links.h"
#include "fight/links/hud_screen_links.h"
#include "fight/links/timeline_screen_links.h"
#include "fight/screen/raid_screen_links.h"
#include "fight/screen/screen_banners.h"
#include "fight/screen/screen_controls.h"
#include "fight/screen/screen_hands.h"
#include "fight/screen/screen_huds.h"
#include "fight/screen/screen_layers.h"
#include "fight/screen/screen_timeline.h"
#include "fight/screen/screen_tutorial_pointers.h"
#include "fight/widgets/combat_log_manager.h"
#include "fight/widgets/gameplay_emotes_manager.h"
#include "fight/widgets/gameplay_hud_manager.h"
#include "fight/widgets/layout_instantiator.h"
#include "fight/widgets/mana_ball_handler.h"
#include "fight/widgets/round_tracker.h"
#include "sim/combat/character_fwd.h"
#include "ui/kit/services.h"

namespace Raid {
class Character;
class SimConfig;
class Simulator;
class SimulatorStateSnapshot;
class Skill;
}  // namespace Raid

namespace ui {
class InvalidActionMessageHandler;
class PersistentUIManager;
class PopupsManager;
}  // namespace ui

class AddressableManager;

namespace fight {
class CharacterHandler;
class CombatBubbleTextHandler;
class CombatResultsManager;
class DeathAnimUIHandler;
class HandHandler;
class HighlightArrowHandler;
class ItemVisualizationManager;
class MulliganCardHandler;
class SkillHandler;
class TutorialHandHandler;
class PowerCard3DHandler;
class SkillChosenHandler;
class TargetingVFXManager;
}  // namespace fight

namespace fight {

class ChosenCardsLinks;
class FightControllerLinks;
class FightPlaybackLinks;
class InputPhaseLinks;
class PowerOfferLinks;
class PredictionModeManager;
class RaidWidgetLinks;
class ScreenControllerLinks;
struct FightOptions;

// What the screen and its parts use of the fight and the game, handed in
// by the screen's build (`FindRaidScreenServices`).
struct RaidUIManagerServices : ui::kit::Services<RaidUIManagerServices> {
  // The fight controller while a fight runs: the simulator with its board
  // and configuration, and the character views.
  Slot<FightControllerLinks>* m_Controller = nullptr;
  // What the screen's own buttons ask of the controller: the speed
  // button's press and the playback's handle the linked HUDs take.
  Slot<ScreenControllerLinks>* m_ScreenController = nullptr;
  // The playback while it lives: the shown snapshot, the speed and the
  // debug buttons.
  Slot<FightPlaybackLinks>* m_Playback = nullptr;
  // The round input: the ready button's press and the power choice.
  Slot<InputPhaseLinks>* m_InputPhase = nullptr;
  // The controller's timeline of chosen cards: its free slots and combos.
  Slot<ChosenCardsLinks>* m_Timeline = nullptr;
  // The power offer's display while it lives.
  Slot<PowerOfferLinks>* m_PowerOffer = nullptr;
  // The seat of the screen's links, which the set-up fills for the
  // widgets placed from their registrations (the ready button, the mana
  // bar).
  Slot<RaidWidgetLinks>* m_WidgetSeat = nullptr;
  // The engine's fight options: the frame of the last screen dump.
  FightOptions* m_Options = nullptr;
  // The popups manager, answered on each use: the settings popup.
  ui::kit::Source<ui::PopupsManager> m_Popups;
  // The persistent UI, answered on each use: the invalid-action banner.
  ui::kit::Source<ui::PersistentUIManager> m_PersistentUi;
  // The persistent root's asset manager, answered on each use (the
  // engine's own assets without one): the dropped chests' souls.
  ui::kit::Source<AddressableManager> m_Addressables;
  // Handed on to the links the set-up adds where the build added none.
  RaidScreenLinksServices m_Links;
};

class RaidUIManager : public engine::Component,
                      public RaidUIManagerServices,
                      public SoulDropTarget,
                      public fight::TimelineScreenLinks,
                      public fight::CardScreenLinks,
                      public fight::BoardScreenLinks,
                      public fight::HudScreenLinks {
 public:
  // The fight's journal channel, the controller's too.
  static constexpr const char* kChannel = "fight";
  // The dimming background's fade-in.
  static constexpr float kBackgroundFadeSeconds = 0.5f;
  // How long the alteration banner stays unless a key skips it.
  static constexpr float kAlterationSeconds = 4.0f;
  // How far the hands' canvases drop behind the background and back.
  static constexpr int kHandsBehindOffset = 10;

  explicit RaidUIManager(const RaidUIManagerServices& services = {});
  RaidUIManager(const RaidUIManager&) = default;

  // A widget the screen placed from its registration
  // (`fight::RegisterRaidWidget`), as its handler; null when not placed. A
  // widget registered since needs no handle here.
  template <class H>
  H* Widget(std::string_view address) const {
    return fight::FindRaidWidget<H>(GetObject(), address);
  }

  // The placed widgets the screen's code drives, found through their
  // registrations; null when not placed. The cards and the playback ask for
  // the mana bar and the priority token every frame: each is kept once
  // found.
  fight::PriorityTokenHandler* PriorityToken() const;
  fight::ScoreViewerHandler* ScoreViewer() const;
  // The raid modifiers' icon of the player's side, or the enemy's.
  fight::RaidModifierIconHandler* RaidModifier(bool player) const;
  // The perk shop between the stages of a raid against the game.
  fight::RaidShopHandler* RaidShop() const;
  // All of a hero's perks in a raid, opened from its overview.
  fight::HeroOverviewAllPerksPanel* AllPerksPanel() const;

  // ---- the registry ----
  engine::Ref<fight::CombatLogManager> m_CombatLogManager;
  engine::Ref<fight::GameplayHUDManager> m_GameplayHUDManager;
  // Paces the kill counters when a character dies between two players.
  engine::Ref<fight::DeathAnimUIHandler> m_DeathAnimUIHandler;
  engine::Ref<fight::GameplayEmotesManager> m_EmotesManager;
  engine::Ref<fight::ManaBallHandler> m_ManaBallHandler;
  // Makes the desktop or the phone mana ball; the set-up takes its handler.
  engine::Ref<fight::LayoutInstantiator> m_ManaBallLayout;
  engine::Ref<fight::RoundTracker> m_RoundTracker;
  engine::Ref<fight::TabSummaryHandler> m_TabSummaryHandler;
  // The panel between a match's end and its end-of-match popup.
  engine::Ref<fight::CombatResultsManager> m_CombatResults;
  engine::Ref<fight::ButtonReadyHandler> m_ButtonReadyHandler;
  // A raid's modifiers, one icon a side, in their holder.
  engine::Ref<engine::Object> m_ContainerModifiers;
  // The prediction mode's button; the prediction mode reads it.
  engine::Ref<engine::Object> m_PredictionButton;
  // Template of the trail a fight card shows when its element has none.
  engine::Ref<engine::Object> m_DefaultTrail;
  // Played at a card when it is released.
  engine::Ref<engine::ParticleSystem> m_ReleaseSpellVFX;
  // The hands of the local side's three heroes.
  engine::Ref<fight::HandHandler> m_HandCharacter1;
  engine::Ref<fight::HandHandler> m_HandCharacter2;
  engine::Ref<fight::HandHandler> m_HandCharacter3;
  engine::Ref<PredictionModeManager> m_PredictionModeManager;
  // The pool of played cards, in timeline order (instant slots first).
  std::vector<engine::Ref<fight::SkillChosenHandler>> m_ChosenCards;

  // ---- layers ----
  engine::Ref<engine::Canvas> m_Canvas;
  engine::Ref<engine::UiGroup> m_UICanvas;
  engine::Ref<engine::UiGroup> m_CanvasInGame;
  engine::Ref<engine::UiGroup> m_CanvasGroupHands;
  engine::Ref<engine::Object> m_CanvasGameplayMain;
  engine::Ref<engine::Object> m_Container3DUI;
  engine::Ref<engine::UiGroup> m_ImageBackground;

  // ---- areas, buttons and texts ----
  engine::Ref<engine::Object> m_BackgroundPowers;
  // The target selectors under the characters and the map's areas.
  engine::Ref<fight::TargetingVFXManager> m_TargetingVFXManager;
  engine::Ref<engine::Object> m_MulliganContainer;
  engine::Ref<engine::Object> m_ShowMulliganButton;
  std::vector<engine::Ref<fight::MulliganCardHandler>> m_MulliganCards;
  engine::Ref<engine::Object> m_ContainerPVE;
  engine::Ref<engine::Object> m_Stage_Markers;
  engine::Ref<engine::Object> m_TabButton;
  engine::Ref<engine::Object> m_ContainerDebugButtons;
  engine::Ref<engine::Image> m_DebugNoVisualsImage;
  engine::Color m_AutoButtonColor{0.45f, 0.85f, 0.45f, 1.0f};
  engine::Ref<engine::Label> m_SpeedButtonTextfield;
  engine::Ref<engine::Label> m_RaidTitle;
  engine::Ref<engine::Label> m_BossTitle;
  engine::Ref<engine::Object> m_PressAnyKeyToSkipText;
  engine::Ref<engine::Object> m_GenericMessage;
  engine::Ref<engine::Image> m_GenericMessageBackground;
  engine::Ref<engine::Label> m_GenericMessageText;
  engine::Color m_GenericMessageBaseColor{0.1f, 0.14f, 0.22f, 0.9f};
  engine::Color m_GenericMessageAlertColor{0.55f, 0.12f, 0.1f, 0.9f};
  engine::Ref<engine::Object> m_ContainerAlteration;
  engine::Ref<engine::Label> m_TextAlteration;
  engine::Ref<engine::Object> m_DropTarget;
  // The speech bubble over a character.
  engine::Ref<fight::CombatBubbleTextHandler> m_BubbleText;
  engine::Ref<engine::Object> m_CenterAnchor;
  engine::Ref<engine::Button> m_SettingButton;
  // Card-played views used in rotation.
  std::vector<engine::Ref<fight::CardPlayedHandler>> m_LastCardPlayed;

  // ---- the timeline (slides by these steps: a card, and the gap that
  // opens once both kinds of card are on it) ----
  static constexpr float kCardStep = 147.5f;
  static constexpr float kBothKindsStep = 170.0f;
  static constexpr float kBackgroundAlpha = 0.66f;
  static constexpr engine::Vec2 kEmptyGroupSize{140.0f, 0.0f};
  static constexpr float kFloatingManaSeconds = 5.0f;
  engine::Ref<engine::RectNode> m_ContainerUIChosenCards;
  // The column holding the two groups; re-laid at once while a group's
  // height changes.
  engine::Ref<engine::LayoutGroup> m_ContainerChosenCardsLayout;
  engine::Ref<engine::RectNode> m_ContainerInstantCardsChosen;
  engine::Ref<engine::RectNode> m_ContainerNormalCardsChosen;
  engine::Ref<engine::Image> m_ChosenCardsPanelBackground;
  engine::Curve m_TimelineGrowCurve = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  engine::Curve m_TimelineUngrowCurve = engine::Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  float m_AnimationTime = 0.5f;
  float m_TimelineDelay = 0.5f;
  engine::Ref<engine::Object> m_AnimatedFloatingTextPrefab;

  // ---- run-time state ----
  bool m_MemoryLoaded = false;
  int m_CardPlayedIndex = 0;
  bool m_PriorityTokenIsFirst = false;
  bool m_IgnoreTab = true;

  // The screen binds its parts, and fills the slots of the faces it
  // answers (the timeline's, the cards', the board's and the HUD's) while
  // it lives.
  void OnCreate() override;
  void OnDestroyed() override;
  void OnUpdate() override;

  // ---- what the cards, the HUD and the scene take of the screen ----
  ManaBarHandler* ManaBar() const override;
  TabSummaryHandler* SummaryTab() const override;
  CombatLogManager* CombatLog() const override;
  GameplayHUDManager* CharacterHuds() const override;
  engine::Object* DefaultTrail() const override;
  engine::ParticleSystem* ReleaseSpellEffect() const override;
  const std::vector<engine::Ref<fight::SkillChosenHandler>>& ChosenCards() const override;
  engine::Image* ChosenCardsBackground() const override;
  engine::LayoutGroup* ChosenCardsLayout() const override;
  engine::Ref<engine::RectNode> ChosenCardsArea(bool instant) const override;
  const engine::Curve& ChosenCardsCurve(bool grow) const override;
  float ChosenCardsAnimationSeconds() const override;
  float ChosenCardsDelaySeconds() const override;
  void AddDeathEffect(bool playerSide, const std::string& heroDefId) override;
  void LowerShownSummaryTab() override;
  float CanvasScaleFactor() const override;

  // ---- set-up and layers ----
  void Setup();
  void SetupAfterLoadingMemory();
  void ShowUI(bool show) { layers_.ShowUI(show); }
  bool IsUIActive() const { return layers_.IsUIActive(); }
  void HideInGameUI(bool hide) { layers_.HideInGameUI(hide); }
  void HideHandUI(bool hide) { layers_.HideHandUI(hide); }
  void HideMainGameplayCanvas(bool hide) { layers_.HideMainGameplayCanvas(hide); }
  void ShowBackground(bool show) { layers_.ShowBackground(show); }
  void HideHandsBehindBackground(bool behind) { layers_.HideHandsBehindBackground(behind); }
  void SetButtonsInteractable(bool interactable) { layers_.SetButtonsInteractable(interactable); }
  bool IsBackgroundFading() const { return layers_.IsBackgroundFading(); }

  // ---- panels ----
  void ShowCombatLog(bool show) { layers_.ShowCombatLog(show); }
  void ToggleCombatLog() { layers_.ToggleCombatLog(); }
  void ShowCombatLogCard(bool show) override { layers_.ShowCombatLogCard(show); }

  // ---- the power choice ----
  void HidePowerCards() { controls_.HidePowerCards(); }
  void SetPowerCardsInteractability(bool interactable) { controls_.SetPowerCardsInteractability(interactable); }
  // The fight's 3D power cards: every one but `except` stops hovering;
  // every one is deselected.
  void Stop3DPowersHovering(const fight::PowerCard3DHandler* except) { controls_.Stop3DPowersHovering(except); }
  void Stop3DPowersSelecting() { controls_.Stop3DPowersSelecting(); }
  void AddRoundToLog(int round) { layers_.AddRoundToLog(round); }
  engine::Object* GetSkillsLogContainer() const { return layers_.GetSkillsLogContainer(); }
  void ShowTabSummary(bool show) { layers_.ShowTabSummary(show); }
  // Nothing without the panel.
  void ShowPanelRaidAllPerks(const Raid::Character& character) override { layers_.ShowPanelRaidAllPerks(character); }
  void ToggleTabSummary() { layers_.ToggleTabSummary(); }
  void SetupTab() { layers_.SetupTab(); }
  void IgnoreTab(bool ignore) override { m_IgnoreTab = ignore; }
  void ShowSettings() { layers_.ShowSettings(); }
  // The ready button was pressed: the fight controller decides.
  void OnReadyClicked() { controls_.OnReadyClicked(); }

  // ---- card-played views ----
  fight::CardPlayedHandler* GetCurrentLastCardPlayed() const { return banners_.GetCurrentLastCardPlayed(); }
  void SetupLastCardPlayedSkill(const std::shared_ptr<const Raid::Skill>& skill,
                                const Raid::SimulatorStateSnapshot& snapshot, bool flag, bool playerSide) {
    banners_.SetupLastCardPlayedSkill(skill, snapshot, flag, playerSide);
  }
  void SetupLastCardPlayedCustom(fight::CustomLogKind kind, const Raid::SimulatorStateSnapshot& snapshot) {
    banners_.SetupLastCardPlayedCustom(kind, snapshot);
  }
  void IncreaseLastCardPlayed() { banners_.IncreaseLastCardPlayed(); }
  void CancelPreviousLastCardPlayed() { banners_.CancelPreviousLastCardPlayed(); }

  // ---- messages, titles and banners ----
  void ShowGenericMessage(bool show, const std::string* text, bool alert) {
    banners_.ShowGenericMessage(show, text, alert);
  }
  void ShowInvalidActionMessage(bool show, const std::string& text, float seconds) {
    banners_.ShowInvalidActionMessage(show, text, seconds);
  }
  void ShowPressAnyKeyToSkipText(bool show) override { banners_.ShowPressAnyKeyToSkipText(show); }
  // Whether the settings popup the screen's button opens is showing.
  bool IsSettingsPopupShown() const override { return layers_.IsSettingsPopupShown(); }
  // The speech bubble at the interface point above the view's head.
  void ShowBubbleTextOverCharacter(const fight::CharacterHandler& view, const std::string& text) {
    banners_.ShowBubbleTextOverCharacter(view, text);
  }
  void HideBubbleText() { banners_.HideBubbleText(); }
  engine::Task ShowAlteration() { return banners_.ShowAlteration(); }
  engine::Task VisualizeTitle(std::string title, float seconds) {
    return banners_.ShowTitle(m_RaidTitle, std::move(title), seconds);
  }
  engine::Task VisualizeBossTitle(std::string title, float seconds) {
    return banners_.ShowTitle(m_BossTitle, std::move(title), seconds);
  }

  // ---- buttons and playback speed ----
  // Bound to the speed button: the playback's next speed, shown as "x1.25".
  void OnSpeedClicked() { controls_.OnSpeedClicked(); }
  // The playback's forced stage change ended.
  void OnNextStageFinished() { controls_.OnNextStageFinished(); }
  // Bound to a debug button: the playback's no-visuals switch, shown on
  // the button's image.
  void OnDebugNoVisualsClicked() { controls_.OnDebugNoVisualsClicked(); }
  // Bound to the debug buttons Auto and Next stage; they do nothing here
  // (the stage-skip control also calls the playback's skip itself).
  void OnAutoClicked() {}
  void OnNextStageClicked() {}
  void SetReadyButtonClickable(bool clickable) { controls_.SetReadyButtonClickable(clickable); }
  void SetReadyButtonDone(bool done) { controls_.SetReadyButtonDone(done); }

  // ---- match information and forwarding ----
  void UpdateSpeedToken(bool isFirst, bool force) { huds_.UpdateSpeedToken(isFirst, force); }
  void ShowPredictionButton(bool show) { huds_.ShowPredictionButton(show); }
  void UpdateScore(int score) { huds_.UpdateScore(score); }
  // The raid gold on the score viewer, when there is one.
  void UpdateGold(int gold) { huds_.UpdateGold(gold); }
  // A chest's soul flies from the world point to the drop target; a chest
  // id without a definition makes none.
  void SpawnDrop(const std::string& chestId, engine::Vec3 worldPosition) override {
    huds_.SpawnDrop(chestId, worldPosition);
  }
  // A chest's soul reached the drop target.
  void DropReachTarget(Raid::RarityType rarity) override { huds_.DropReachTarget(rarity); }
  void SetupCharacterHUDs(const std::vector<fight::HudCharacterView*>& players,
                          const std::vector<fight::HudCharacterView*>& enemies) {
    huds_.SetupCharacterHUDs(players, enemies);
  }
  // Binds the HUDs to the battle's views of the stage's characters, in the
  // stage's order: the first player's to the player HUDs, the others' (whose
  // views take their health) to the enemy HUDs. A view whose character is
  // not on the stage takes none.
  void LinkCharacterHUDs(const Raid::CharacterList& stage) { huds_.LinkCharacterHUDs(stage); }
  void UpdatePlayerLivesCounters(const Raid::SimulatorStateSnapshot& snapshot) {
    huds_.UpdatePlayerLivesCounters(snapshot);
  }
  void RecalculateHUDsPositions() { huds_.RecalculateHUDsPositions(); }
  void UpdatePowers(bool localSide) { huds_.UpdatePowers(localSide); }

  // ---- the headless run ----
  // At the end of this frame, once it is drawn: "screen round=N frame=F"
  // on channel "fight", then one line per draw item of the fight screen's
  // canvases, in the engine's dump form.
  engine::Task DumpScreen(int round);

  // ---- the skill buttons ----
  // Hero slot 1, 2 or 3: that hero's buttons; any other value: all of them,
  // hero 1's first.
  std::vector<fight::SkillHandler*> GetSkillButtons(int heroSlot) const override {
    return hands_.GetSkillButtons(heroSlot);
  }
  fight::SkillHandler* GetSkillButton(const std::string& skillDefId) const { return hands_.GetSkillButton(skillDefId); }
  void ShowCharacterSkillButtons(bool show, int heroSlot) override { hands_.ShowCharacterSkillButtons(show, heroSlot); }
  void ShowSkillButtons(bool show) override { hands_.ShowSkillButtons(show); }
  void HideAllSkillButtons() { ShowSkillButtons(false); }
  void MakeSkillButtonsInteractable(bool interactable) { hands_.MakeSkillButtonsInteractable(interactable); }
  void RefreshCardsVisualIndicators() { hands_.RefreshCardsVisualIndicators(); }
  engine::Task MoveHands(bool down) { return hands_.MoveHands(down); }
  void UnselectMulligan() { hands_.UnselectMulligan(); }

  // ---- the timeline of chosen cards ----
  void AddCardChosen(const std::string& casterId, const Raid::SkillPtr& skill, engine::Vec3 worldPosition) {
    timeline_.AddCardChosen(casterId, skill, worldPosition);
  }
  void DeleteCardChosen(const std::string& skillDefId) { timeline_.DeleteCardChosen(skillDefId); }
  void ResetCardsChosen() { timeline_.ResetCardsChosen(); }
  void ResetChosenContainers() { timeline_.ResetChosenContainers(); }
  void HideChosenCard(bool hide) { timeline_.HideChosenCard(hide); }
  // The combo marks and costs of the played cards, in timeline order.
  void RefreshCardChosenComboIndicators() { timeline_.RefreshCardChosenComboIndicators(); }
  int NormalCardsCount() const { return timeline_.NormalCardsCount(); }
  int InstantCardsCount() const { return timeline_.InstantCardsCount(); }
  // Where the container slides to, or rests at.
  float TimelineTargetHeight() const { return timeline_.TimelineTargetHeight(); }
  bool IsTimelineSliding() const { return timeline_.IsTimelineSliding(); }

  // ---- the mana displays ----
  void SetManaBar() { hands_.SetManaBar(); }
  void RefillManaBar() { hands_.RefillManaBar(); }
  void SetMana(int current, int maximum) { hands_.SetMana(current, maximum); }
  void ShowManaEffect(int amount, int max, int cost) { hands_.ShowManaEffect(amount, max, cost); }
  // "-3<sprite name=mana_icon>" (or "+3…") at the pointer, for 5 s.
  void ShowFloatingManaGained(int amount, bool spent) { hands_.ShowFloatingManaGained(amount, spent); }

  // ---- the round tracker and timer ----
  void UpdateRounds() { controls_.UpdateRounds(); }
  void UpdateTimer(float secondsLeft, bool updateRing) { controls_.UpdateTimer(secondsLeft, updateRing); }
  void ShowTimer(bool show) { controls_.ShowTimer(show); }
  void StartBlinkText() { controls_.StartBlinkText(); }
  void StopBlinkText() { controls_.StopBlinkText(); }

  // ---- the tutorial pointers (the hand, the arrow, the message banners) ----
  // Defined with the tutorials (`ScreenTutorialPointers`), whose hand and
  // arrow they drive.
  // The hand's drag demonstrations appear this long after they are asked for.
  static constexpr float kTutorialHandDelaySeconds = 0.5f;
  // How long the timed remove demonstration stays unless the player acts.
  static constexpr float kTutorialRemoveHandSeconds = 6.0f;
  engine::Ref<fight::TutorialHandHandler> m_TutorialHandHandler;
  engine::Ref<engine::Object> m_ContainerHandTutorial;
  engine::Ref<fight::HighlightArrowHandler> m_HighlightArrow;
  // One banner per message position: left, centre, right, beside the mana,
  // small centre, top right corner.
  std::vector<engine::Ref<ui::InvalidActionMessageHandler>> m_TutorialMessages;
  bool m_HideRemoveSpellHand = false;

  void SetTutorialHandOrigin(const fight::SkillHandler& card) { pointers_.SetTutorialHandOrigin(card); }
  void SetTutorialHandOrigin(const fight::SkillChosenHandler& card) { pointers_.SetTutorialHandOrigin(card); }
  // An empty target id drags towards the screen centre.
  void ShowTutorialHandTargeting(bool show, const fight::SkillHandler* card, const std::string& targetDefId) {
    pointers_.ShowTutorialHandTargeting(show, card, targetDefId);
  }
  void ShowTutorialHandRemove(bool show, const std::string& skillDefId) {
    pointers_.ShowTutorialHandRemove(show, skillDefId);
  }
  void ShowTutorialHandSwap(bool show, const std::string& skillDefId, const std::string& otherSkillDefId) {
    pointers_.ShowTutorialHandSwap(show, skillDefId, otherSkillDefId);
  }
  // Waits for the chosen card, shows the remove demonstration for a while.
  engine::Task ShowTutorialHandRemoveCoroutine(std::string skillDefId) {
    return pointers_.ShowTutorialHandRemoveCoroutine(std::move(skillDefId));
  }
  void ShowTutorialHandRemoveCoroutineHelper(const std::string& skillDefId) {
    pointers_.ShowTutorialHandRemoveCoroutineHelper(skillDefId);
  }
  // Only while the timed remove demonstration shows: hides it and every
  // tutorial message.
  void HideTutorialHandRemove() override { pointers_.HideTutorialHandRemove(); }
  void ShowHandClickingSkill(bool show, const std::string& skillDefId) {
    pointers_.ShowHandClickingSkill(show, skillDefId);
  }
  // Points the tutorial hand at a world position with its click look, or
  // hides it.
  void ShowHandClickingTarget(bool show, engine::Vec3 position) override {
    pointers_.ShowHandClickingTarget(show, position);
  }
  bool DraggingIndicatedSkill(const std::string& skillDefId) const {
    return pointers_.DraggingIndicatedSkill(skillDefId);
  }
  void ShowTutorialMessage(bool show, const std::string& text, int position) {
    pointers_.ShowTutorialMessage(show, text, position);
  }
  void ShowHighlightArrow(bool show, const engine::RectNode* element) { pointers_.ShowHighlightArrow(show, element); }
  // The arrow at a screen point (a highlighted character's head).
  void ShowHighlightArrow(bool show, engine::Vec3 position, bool flip) override {
    pointers_.ShowHighlightArrow(show, position, flip);
  }
  // The chosen card of that skill on the timeline; null when none.
  fight::SkillChosenHandler* GetChosenCard(const std::string& skillDefId) const {
    return timeline_.GetChosenCard(skillDefId);
  }
  bool IsTutorialHandTaskRunning() const { return pointers_.IsTutorialHandTaskRunning(); }

  // ---- what the screen's parts share ----
  // The running fight's simulator, and its configuration; null without.
  const Raid::Simulator* FightSimulator() const;
  const Raid::SimConfig* FightConfig() const;
  // The running fight's playback: none without a fight.
  fight::FightPlaybackLinks* FightPlayback() const;

 private:
  // A copy (an instantiated template) binds the parts it copied to itself.
  void BindParts();

  // A widget found once through the registry; a copy of the screen finds
  // its own.
  template <class H>
  struct FoundWidget {
    engine::Ref<H> found;
    FoundWidget() = default;
    FoundWidget(const FoundWidget& /*other*/) {}
    FoundWidget& operator=(const FoundWidget& /*other*/) {
      found.Reset();
      return *this;
    }
    // The widget at `address` on `screen`, looked up until it is found.
    H* Get(const RaidUIManager& screen, std::string_view address) {
      if (found.Get() == nullptr) found = screen.Widget<H>(address);
      return found.Get();
    }
  };
  mutable FoundWidget<fight::ManaBarHandler> manaBar_;
  mutable FoundWidget<fight::PriorityTokenHandler> priorityToken_;

  // The screen's parts, each bound to it.
  ScreenLayers layers_{*this};
  ScreenBanners banners_{*this};
  ScreenHands hands_{*this};
  ScreenTimeline timeline_{*this};
  ScreenHuds huds_{*this};
  ScreenControls controls_{*this};
  ScreenTutorialPointers pointers_{*this};
};

}  // namespace fight
