// `CharacterHUDHandler`: the panel over one character of the fight: its
// name, the health bar with the red bar that drains after a hit, the shield
// bar, the health number (shield included), the ultimate charge row with its
// segment marks, ready glow and feedback, the status icons, the PvP item
// row, the vulnerable marker and invincibility overlay, the death skull, the
// floating combat texts (spaced 0.5 s apart, from a pool) and the previews
// of a planned round. The fight HUD manager sets it up per stage; the
// playback updates it. Journalled on "fight.hud".
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/tutorial/tutorial_data.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "fight/hud/status_effect_handler.h"
#include "sim/records/character_stats.h"
#include "sim/records/enums.h"
#include "sim/records/sim_config.h"
#include "sim/records/status_effect_view.h"
#include "ui/kit/refs.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

class EnemyDef;
class HeroVariantDef;

namespace Raid {
class Character;
}

namespace fight {

class AnimationController;
class CombatFloatingText;
class HeroOverviewHandler;
class TabItemHandler;
class TabSummaryHandler;
class VisualizationManager;
class UltimateFeedbackHandler;
class UltimateProgressBarHandler;

// What the HUD reads of a character's view: the values the view shows,
// which a dead hero's view takes back from its simulator character.
struct HudCharacterValues {
  std::shared_ptr<Raid::Character> m_Character;
  int m_CurrentHp = 0;
  int m_MaxHealth = 0;
  int m_CurrentShield = 0;
  int m_UltimateCharges = 0;
  bool m_IsDead = false;
  bool m_IsHero = false;
};

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct CharacterHUDRefs : ui::kit::Refs<CharacterHUDRefs> {
  engine::Ref<engine::Object> m_ImageVulnerable;
  engine::Ref<engine::Object> m_StatusEffectsContainerTransform;
  std::vector<engine::Ref<StatusEffectHandler>> m_DisplayedStatusEffects;
  engine::Ref<engine::GridLayout> m_StatusLayout;
  std::vector<engine::Ref<engine::Object>> m_FloatingTextPool;
  engine::Ref<engine::Object> m_ContainerItemPVP;
  // The PvP item slot; an empty one shows the board's blank frame.
  engine::Ref<TabItemHandler> m_ItemSlot;
  engine::Ref<engine::Object> m_ContainerUltimate;
  engine::Ref<engine::Image> m_ImageUltimateReadyGlow;
  engine::Ref<engine::Object> m_ContainerUltimateReadyPrediction;
  engine::Ref<UltimateFeedbackHandler> m_UltimateFeedbackHandler;
  // The radial charge ring of the ultimate row: the charges shown out of the
  // ultimate's cost with a mark every segment's charges, the planned charges
  // while a prediction shows, and the feedback's flash.
  engine::Ref<UltimateProgressBarHandler> m_UltimateProgressBar;
  // Bars are filled images: their fill is the bar's value, 0..1.
  engine::Ref<engine::Image> m_UltimateSlider;
  engine::Ref<engine::Image> m_UltimatePredictionSlider;
  engine::Ref<engine::Object> m_ContainerSegments;
  std::vector<engine::Ref<engine::Object>> m_UltimateSegments;
  engine::Ref<engine::Object> m_ContainerUltiReady_Glow;
  engine::Ref<engine::Object> m_ContainerUltiReady_Message;
  engine::Ref<engine::Object> m_FloatingCombatPrefab;
  engine::Ref<engine::Object> m_FloatingCombatTextsContainer;
  engine::Ref<engine::Label> m_Name;
  engine::Ref<engine::Label> m_HealthValue;
  engine::Ref<engine::Image> m_HealthBarImage;
  engine::Ref<engine::Image> m_PredictionHealthBarImage;
  engine::Ref<engine::Image> m_HealthBar;
  engine::Ref<engine::Image> m_HealthBarRed;
  engine::Ref<engine::Object> m_ContainerHealthBarShield;
  engine::Ref<engine::Image> m_HealthBarShield;
  engine::Ref<engine::Object> m_HealthBarImmune;
  engine::Ref<engine::RectNode> m_Panel;
  engine::Ref<ui::UIAnimationHandler> m_DeathSkull;
  // The fight's hero overview and summary tab, which take the status
  // records; either may be missing.
  engine::Ref<HeroOverviewHandler> m_HeroOverview;
  engine::Ref<TabSummaryHandler> m_TabSummaryHandler;
  // Where the hero overview opens; the HUD itself when unset.
  engine::Ref<engine::Object> m_HeroOverviewSpawnPoint;
  // Holder of the legendary perk slot, made from the perk slot template on
  // first use.
  engine::Ref<engine::Object> m_LegendaryPerk;
  engine::Ref<engine::Object> m_PredictionVisuals;
  engine::Ref<engine::Object> m_PredictionSkull;
  engine::Ref<engine::Image> m_PredictionHealthBar;
  engine::Ref<engine::Image> m_PredictionHealthBarRed;
  engine::Ref<engine::Image> m_PredictionHealthBarShield;
  // Where floating texts start; its screen point places the HUD.
  engine::Ref<engine::Object> m_FloatingTextAnchor;
  // The fight's playback, whose play speed the red bar's fall follows (1
  // without one).
  engine::Ref<VisualizationManager> m_VisualizationManager;

  // Set by the raid HUD and the fight when they link the bar, or made
  // as it plays (the floating texts' pool and anchor); the overview opens
  // at the HUD itself without a spawn point.
  static constexpr std::array kOptional{
      std::string_view("m_FloatingTextAnchor"), std::string_view("m_FloatingTextPool"),
      std::string_view("m_HeroOverview"),       std::string_view("m_HeroOverviewSpawnPoint"),
      std::string_view("m_TabSummaryHandler"),  std::string_view("m_VisualizationManager")};
};

class CharacterHUDHandler : public engine::Component, public engine::PointerClickHandler, public CharacterHUDRefs {
 public:
  static constexpr const char* kChannel = "fight.hud";
  static constexpr const char* kShieldColourTag = "<color=#63CCF3>";
  static constexpr float kFloatingTextLifetime = 5.0f;
  static constexpr int kTabStatusSlots = 4;
  // The charges of one segment of the ultimate's cost.
  static constexpr float kUltimateSegmentCharges = 200.0f;

  enum class HealthDrainState { IDLE = 0, WAITING_TO_PROCESS = 1, PROCESSING = 2 };

  // One floating text waiting for its turn.
  struct FloatingTextRequest {
    enum class Kind { COMBAT = 0, STATUS_EFFECT = 1, STAT_CHANGES = 2 };

    Kind m_Kind = Kind::COMBAT;
    std::string m_Text;
    bool m_IsCritical = false;
    bool m_IsEffective = false;
    bool m_IsUnkillable = false;
    bool m_IsInstakill = false;
    bool m_IsKill = false;
    Raid::TypeOfSkill m_SkillType = Raid::TypeOfSkill::ANY;
    std::string m_TextStatusId;
    std::string m_StatusId;
    std::string m_BlockerStatusId;
    int m_Amount = 0;
    bool m_Gained = false;
    int m_StatAmount = 0;
    std::string m_StatLabel;
    // When it was asked for, in game seconds.
    float m_AskedAt = 0.0f;
  };

  CharacterHUDHandler();
  CharacterHUDHandler(const CharacterHUDHandler&) = default;

  std::shared_ptr<Raid::Character> m_Character;
  bool m_PositionIsFixed = false;
  float m_PanelSizeBase = 70.0f;
  float m_PanelSizeExtraShield = 0.0f;
  float m_PanelSizeExtraUlti = 0.0f;
  engine::SpritePtr m_ExtraStatusSprite;
  std::vector<StatusEffectHandler::StatusDisplayData> m_StatusRecords;
  int m_ShownUltimateCharges = 0;
  int m_UltimateCost = 0;
  engine::SpritePtr m_UltimateImage;
  engine::SpritePtr m_HealthBarGreenSprite;
  engine::SpritePtr m_HealthBarYellowSprite;
  engine::SpritePtr m_HealthBarRedSprite;
  HealthDrainState m_HealthDrainState = HealthDrainState::IDLE;
  float m_TargetHealthRatio = 0.0f;
  float m_RedBarDelay = 0.5f;
  float m_RedBarSpeed = 0.4f;
  // The match's configuration, given before the set-up: two-team matches
  // show the item row, raids against the environment no legendary perk.
  Raid::SimConfig m_SimConfig;
  std::deque<FloatingTextRequest> m_FloatingTextQueue;
  bool m_ProcessingFloatingTexts = false;
  bool m_FloatingTextCooldown = false;
  float m_FloatingTextInterval = 0.5f;
  engine::TaskHandle m_HealthDrainTask;
  bool m_ClickDisabled = false;
  bool m_EnableUltimates = false;
  bool m_IsEnemy = false;

  // --- Set-up, health, shield and ultimate -----------------------------------
  void Setup(const HeroVariantDef& def, engine::Object* anchor, std::shared_ptr<Raid::Character> character,
             bool isEnemy);
  void Setup(const EnemyDef& def, engine::Object* anchor, std::shared_ptr<Raid::Character> character);
  // True when the ultimate just became ready.
  bool UpdateHUD(HudCharacterValues& view, bool animateRedBar, bool delayedRedBar);
  void UpdateHealth(int hp, int maxHealth, bool animateRedBar, bool delayedRedBar);
  void UpdateShield(int shield, int hp, int maxHealth);
  // True when the ultimate just became ready.
  bool SetUltimateCharges(int charges);
  void ShowUltimateReadyVisuals(bool show);
  void ShowUltimatePredictionVisuals(bool show);
  // Played when the character casts its ultimate.
  engine::Task AnimateEmptyUltimateBar();
  void ShowHUD(bool show);
  // With a view and `show`, the view's values first.
  void ShowHUD(HudCharacterValues* view, bool show);
  // Moves the bar sideways over its character: the x of the anchor's point
  // seen through the main camera, on the interface; the bar keeps its row's
  // height. Only while the bar is shown; nothing without an anchor or with
  // a fixed position.
  void RecalculatePosition();
  // The id of the definition the HUD was set up from (a hero's variant).
  const std::string& GetDefId() const { return m_DefId; }
  // The definition id of the simulator's character (a hero's own, not its
  // variant's), by which the board names the heroes its powers went to;
  // empty without a character.
  std::string CharacterDefId() const;
  // Puts the power in the item slot (and its card) only when `show`.
  void AddItem(const std::string& powerId, bool show);
  void ShowVulnerableLabel(bool show);
  // A click on the HUD opens the overview of its character: the raid's hero
  // or enemy panel against the environment, the fight's panel otherwise.
  // Nothing while clicks are off, a tutorial forces an action, or there is
  // no character or shown snapshot.
  void OpenStatusPanel();
  void OnPointerClick(engine::PointerEvent& event) override;

  // --- Status icons ------------------------------------------------------------
  void AddOrDeleteStatusEffect(const Raid::StatusEffectView& entry, bool add);
  void RefreshStatusEffectVisuals(const Raid::Character& character);
  // Hands the icons of the first records, at most four, to the summary tab
  // and returns them.
  std::vector<StatusEffectHandler*> UpdateTABStatus() const;

  // --- Floating texts ----------------------------------------------------------
  void ShowFloatingCombatText(const std::string& text, bool critical, bool effective, bool unkillable, bool instakill,
                              bool kill, Raid::TypeOfSkill kind, const std::string& statusId);
  void ShowFloatingStatusEffectText(const std::string& statusId, int amount, bool gained);
  void ShowBlockedStatusText(const std::string& statusId, const std::string& blockerStatusId);
  void ShowFloatingStatChangesText(const Raid::CharacterStats& changes, const Raid::CharacterStats& ignored);
  void ShowFloatingIndividualStatText(int amount, const std::string& statLabel);
  // Puts a floating text object back into the pool.
  void OnFloatingTextReachedPos(engine::Object* text);

  // --- Previews of a planned round --------------------------------------------
  void SetPredictionUltimateCharges(int charges);
  void SetPredictionHealth(int hp, int maxHealth, float currentRatio);
  void SetPredictionShield(int shield, int hp, int maxHealth, int currentShield);
  void SetPredictionStatusEffectVisuals(const Raid::Character& current, const Raid::Character& predicted);
  void ShowPredictionVisuals(bool show);
  // The last of a prediction's calls: journals the preview as shown
  // ("prediction id=… health=… shown=… skull=…") when it differs from the
  // one journalled before.
  void ShowPredictionSkull(bool show);

  void OnDisabled() override;

 private:
  void SetupLegendaryPerk(const HeroVariantDef& variant);
  void SetupCommon(const std::string& name, const std::string& healthText, int shield, engine::Object* anchor,
                   std::shared_ptr<Raid::Character> character);
  void ResizePanel(bool shieldShown, bool ultimateShown);
  // The sideways move of `RecalculatePosition`, also before the bar is shown.
  void FollowAnchor();
  void SetHealthBarSprite(engine::Image* image, float ratio) const;
  std::string HealthText(int value, int maxHealth, int shield) const;
  engine::Task DrainRedHealthBar();
  void PlayUltimateFeedback(int charges);
  // The ultimate ring's charges and planned charges; nothing without one.
  void SetRingCharges(float charges);
  void SetRingPrediction(float charges);
  bool HasUltimate() const;
  // The tutorial configuration of the match's raid, or null.
  const TutorialData::TutorialConfig* TutorialConfig() const;
  std::string CharacterId() const;

  void ApplyStatusRecordsToIcons();
  void ShowExtraStatusIndicator();
  void UpdateStatusLayout();
  void ClearStatusRecords();
  // The records of exactly these statuses, the invisible ones left out.
  void RebuildStatusRecords(const std::vector<Raid::StatusEffectView>& entries);
  // The icons, the hero overview and, unless for a prediction, the summary
  // tab, the extra-status slot and the layout.
  void RefreshStatusDisplay(bool withSummaryTab = true);

  bool ShowsNumbers() const;
  bool ShowsGained() const;
  bool ShowsLost() const;
  // Queues the request when a text went out less than the interval ago;
  // true when it was queued.
  bool Queue(FloatingTextRequest request);
  CombatFloatingText* SpawnFloatingText(const char* kind, const std::string& text, float askedAt);
  engine::Task ProcessFloatingTexts();
  engine::Task EndFloatingTextCooldown();
  void Replay(const FloatingTextRequest& request);
  void JournalText(const char* kind, const std::string& text, float askedAt) const;
  // The animation controller of the HUD's character view; null without one.
  AnimationController* Model() const;

  std::string m_DefId;
  // The preview last journalled, so that an unchanged one is not repeated.
  std::string journalledPrediction_;
  // While a queued text replays: when it was asked for.
  float replayAskedAt_ = -1.0f;
  // When the running cooldown ends, in game seconds.
  float cooldownEndsAt_ = 0.0f;
};

}  // namespace fight
