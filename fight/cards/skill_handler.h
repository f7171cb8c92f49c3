// `SkillHandler`: one card slot of a hero's hand in a fight, empty or
// showing one of the hero's cards. It keeps the card's binding (skill,
// definition, caster), its cost after the next-card discount, its playable
// glow, greying and combo effect, its drawing order and its animations,
// and it plays the card by a drag: picked up when the fight allows it,
// tilted as it moves, showing who it would reach, and dropped on a
// character or an area (the fight puts it on the timeline) or returned.
// A click opens the skill's details. The face is the `SkillVisualsHandler`
// on the same object.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/slots/slot.h"
#include "core/utils/main_drag.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "engine/input/pointer_event.h"
#include "fight/cards/drag_tilt.h"
#include "sim/combat/character_fwd.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/tooltips/card_views.h"

class Settings;
class SkillDef;

namespace engine {
class Canvas;
class RectNode;
class UiGroup;
}  // namespace engine

namespace ui {
class PopupsManager;
class UIAnimationHandler;
}  // namespace ui

namespace fight {

class CardScreenLinks;
class ChosenCardsLinks;
class FightControllerLinks;
class FightPlaybackLinks;
class HandPlayLinks;
class InputPhaseLinks;
class PredictionLinks;
class SkillVisualsHandler;
class SkillHandler;
class TargetPreviewLinks;
class TutorialRulesLinks;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct SkillRefs : ui::kit::Refs<SkillRefs> {
  engine::Ref<engine::UiGroup> m_Group;
  engine::Ref<engine::Object> m_ComboVFX;
  engine::Ref<SkillHandler> m_AnimatedCard;
  engine::Ref<SkillVisualsHandler> m_Visuals;
  engine::Ref<engine::Object> m_PlayableGlow;
  engine::Ref<engine::RectNode> m_CardRect;
  engine::Ref<engine::Canvas> m_DrawingLayer;
  engine::Ref<ui::UIAnimationHandler> m_ReleaseAnimation;
  engine::Ref<ui::UIAnimationHandler> m_UltimateDrawAnimation;
  engine::Ref<ui::UIAnimationHandler> m_DiscardAnimation;

  // The flying copy of a card's draw is a card of its own: its face and
  // group, nothing of the hand's.
  static constexpr std::array kFlyingCopy{std::string_view("m_Group"), std::string_view("m_Visuals"),
                                          std::string_view("m_CardRect")};
  static constexpr std::array kForms{std::span<const std::string_view>(kFlyingCopy)};
};

// What the hand card uses of the fight, handed in by its template's
// registration. The controller fills its parts' seats together with the
// hand's play: where one answers, every one does.
struct SkillServices : ui::kit::Services<SkillServices> {
  // The hand's play: the drag's state, the other hand cards, the play
  // itself and the targets under the pointer.
  Slot<HandPlayLinks>* m_HandPlay = nullptr;
  // The timeline of chosen cards: the mana left, whether a play fits.
  Slot<ChosenCardsLinks>* m_ChosenCards = nullptr;
  // The fight controller: its tutorial and the refusal banner.
  Slot<FightControllerLinks>* m_Controller = nullptr;
  // Whether the fight waits for the player, chooses a power, or plays the
  // second player here.
  Slot<InputPhaseLinks>* m_InputPhase = nullptr;
  // The characters on the stage, their hover marks and target previews.
  Slot<TargetPreviewLinks>* m_TargetPreview = nullptr;
  // What the tutorial lets the player do.
  Slot<TutorialRulesLinks>* m_TutorialRules = nullptr;
  // The prediction mode, which previews a dragged card.
  Slot<PredictionLinks>* m_Prediction = nullptr;
  // The fight screen: its mana bar.
  Slot<CardScreenLinks>* m_CardScreen = nullptr;
  // The fight's playback: the drag's sound.
  Slot<FightPlaybackLinks>* m_Playback = nullptr;
  // The player's settings: the master volume the drag sound follows.
  Slot<Settings>* m_Settings = nullptr;
  // The popups: the skill's details a click opens.
  ui::kit::Source<ui::PopupsManager> m_Popups;
};

class SkillHandler : public engine::Component,
                     public IMainDraggable,
                     public ui::SkillHandlerView,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler,
                     public engine::PointerClickHandler,
                     public SkillRefs,
                     public SkillServices {
 public:
  static constexpr const char* kChannel = "fight.cards";

  enum class DragState { NONE = 0, DRAGGING = 1, OVER_TARGET = 2 };
  // How a release ended.
  enum class DropOutcome { Play, Return, Refused };

  // The colour of a card the tutorial does not point at.
  static constexpr engine::Color kTutorialDimmed{0.5882353f, 0.5882353f, 0.5882353f, 1.0f};
  // Seconds of the flight of a drawn card.
  static constexpr float kDrawSeconds = 0.5f;
  // Drawing order of a dragged card above its resting order.
  static constexpr int kDragOrderRaise = 3;

  explicit SkillHandler(const SkillServices& services = {}) : SkillServices(services) {}
  SkillHandler(const SkillHandler& other);

  const SkillDef* m_SkillDef = nullptr;
  Raid::SkillPtr m_Skill;
  // The hero that owns the card, by its simulator id: the card finds the
  // hero's view and simulator character through it.
  std::string m_Caster;
  bool m_InPlay = false;
  bool m_Playable = false;
  int m_ManaDiscount = 0;
  engine::Color m_BaseColor = engine::Color::White();
  bool m_TargetLocked = false;
  engine::Vec3 m_DragStartPosition{};
  bool m_DiscardAnimationInterrupted = false;
  bool m_RequiresTargeting = false;
  int m_BaseCanvasOrder = 0;
  bool m_DragInterrupted = false;
  // The card's details are open: no drag starts until the hand clears it.
  bool m_Clicked = false;
  DragState m_DragState = DragState::NONE;
  float m_RotationDegrees = 12.0f;
  float m_RotationRestSeconds = 1.0f;
  float m_RotationForceMultiplier = 0.5f;
  int m_BaseManaCost = 0;
  engine::Vec3 m_RestEulerAngles{};
  bool m_Tilting = false;
  // The hover lift the fight tooltips place a card's tooltip by; the hand
  // lifts no card, so it stays 0.
  float m_CardOffsetY = 0.0f;

  // The card whose drag start was last accepted; never cleared.
  static engine::Ref<SkillHandler> s_LastSelectedCard;

  int m_FinalManaCost() const { return finalManaCost_; }
  const fight::DragTilt& Tilt() const { return tilt_; }

  void OnCreate() override;
  void OnDisabled() override;
  void OnFocus(bool focused) override;

  // ---- binding ----
  void SetSkill(Raid::SkillPtr skill);
  void SetSkillDef(const SkillDef* definition);
  void SetCaster(const Raid::Character& character);
  // The caster's id, taken from the skill's owner when none was set.
  const std::string& GetCaster();
  // The caster's simulator character in the fight; null when gone.
  Raid::CharacterPtr GetRaidCharacter();
  void SetTooltipData();

  // ---- mana ----
  void UpdateManaCost();
  // Instant cards take no discount.
  void SetManaDiscount(int discount);
  void ResetManaDiscount();

  // ---- indicators and colours ----
  void RefreshVisualIndicators(bool instantSlotFree, bool nonInstantSlotFree);
  // UpdateManaCost then RefreshVisualIndicators, with the face drawn once.
  void RefreshCostAndIndicators(bool instantSlotFree, bool nonInstantSlotFree);
  void HideVisualIndicators();
  void PlayableGlowVisibility(bool glow, bool desaturate);
  void SetTutorialHighlighted(bool highlighted);
  void ResetSkillColor();
  void ApplyColorFilter(engine::Color color);

  // ---- drawing order and visibility ----
  void SetBaseCanvasSortingOrder(int order);
  void OffsetCanvasSortingOrder(int offset);
  void UpdateCanvasSortingOrder(int delta);
  int CanvasSortingOrder() const;
  void SetBlocked(bool blocked);
  void SetEnabled(bool enabled);
  void SetInteractable(bool value);

  // ---- animations ----
  engine::Task DrawAnimation();
  engine::Task DrawUltimateAnimation();
  engine::Task PlayDiscardAnimation();
  void InterruptOngoingDiscardAnimation();

  // ---- the drag ----
  // True when the drag was accepted.
  bool OnSpellSelected(const engine::PointerEvent& event);
  void OnSpellTargeting(const engine::PointerEvent& event);
  void OnSpellReleased(const engine::PointerEvent& event);
  // Ends a drag that has had an accepted update as a failed drop.
  void InterruptDrag();
  void ResetToInitialPosition();
  void StopDragTilt();
  // Opens the skill's details.
  void OpenDetails(const engine::PointerEvent& event);

  void OnBeginDrag(engine::PointerEvent& event) override { OnSpellSelected(event); }
  void OnDrag(engine::PointerEvent& event) override { OnSpellTargeting(event); }
  void OnEndDrag(engine::PointerEvent& event) override { OnSpellReleased(event); }
  void OnPointerClick(engine::PointerEvent& event) override { OpenDetails(event); }

  float GetCardOffsetY() const override { return m_CardOffsetY; }

 private:
  // The cost from the caster, with the discount; `redraw` false leaves
  // this face's drawing to the caller (the animated copy is drawn anyway).
  void TakeManaCost(bool redraw);
  void ApplyManaDiscount(int discount);
  // The discounted cost on the face's mana label, without drawing the face.
  void ShowManaDiscount(int discount);
  void RedrawFace();
  bool TutorialRefusesPlay() const;
  void SetCatchesHits(bool value);
  // (anchored x, anchored y, world z) of the card.
  engine::Vec3 TiltSample() const;
  engine::Task TiltTask();
  void ApplyTilt();
  void SetDragVolume(float volume);
  void JournalRefusal(const char* reason) const;
  // The target feedback of a drag update.
  void TargetFeedback(const engine::PointerEvent& event);
  void LockOn(bool found);
  DropOutcome JudgeDrop(const engine::PointerEvent& event, bool wasSelecting, std::string& where);
  void ClearTargeting();
  // A played card leaves the hand once its release has run: back in its
  // slot and hidden, so that taking it off the timeline shows it there.
  engine::Task HideWhenReleased();

  int finalManaCost_ = 0;
  fight::DragTilt tilt_;
  engine::TaskHandle tiltTask_;
  std::string hovered_;
};

}  // namespace fight
