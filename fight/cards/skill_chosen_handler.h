// `SkillChosenHandler`: a played card on the round's timeline. It shows
// what the skill costs in its place (after the discount of the card before
// it) and whether its combo condition is met by the cards before it; the
// player points at it to see its targets, clicks it for the details, drags
// it onto another played card of its kind to swap them or off the timeline
// to take it back. The fight screen keeps a pool of them, instant slots
// first, in timeline order.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/utils/main_drag.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "engine/input/pointer_event.h"
#include "fight/cards/skill_visuals_handler.h"
#include "sim/combat/character_fwd.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace engine {
class Canvas;
class RectNode;
class UiGroup;
}  // namespace engine

namespace ui {
class UIAnimationHandler;
}

namespace fight {

class ChosenCardsLinks;
class FightControllerLinks;
class HandPlayLinks;
class InputPhaseLinks;
class SkillChosenHandler;
class TargetPreviewLinks;
class TimelineScreenLinks;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct SkillChosenRefs : ui::kit::Refs<SkillChosenRefs> {
  engine::Ref<engine::Object> m_ContainerCancelSkill;
  engine::Ref<engine::Object> m_ContainerSwapSkill;
  engine::Ref<SkillChosenHandler> m_GhostCard;
  engine::Ref<engine::Object> m_ComboActive;
  engine::Ref<engine::Object> m_ComboMissing;
  engine::Ref<ui::UIAnimationHandler> m_AnimationShake1;
  engine::Ref<ui::UIAnimationHandler> m_AnimationShake2;
  engine::Ref<engine::RectNode> m_CardRect;
  engine::Ref<engine::UiGroup> m_CanvasGroup;
  engine::Ref<engine::UiGroup> m_CanvasGroupMana;
  engine::Ref<engine::Canvas> m_Canvas;
  engine::Ref<engine::Canvas> m_CanvasMana;
  engine::Ref<ui::UIAnimationHandler> m_AnimationHandler;

  // The ghost belongs to the timeline's first card; the rest are found on
  // the card's own object or are optional parts of some layouts.
  static constexpr std::array kOptional{std::string_view("m_AnimationHandler"), std::string_view("m_CardRect"),
                                        std::string_view("m_GhostCard")};
};

// What the played card uses of the fight beside its face's services (the
// tutorial's rules, the fight screen and the popups, which it shares),
// handed in by its template's registration.
struct SkillChosenServices : ui::kit::Services<SkillChosenServices> {
  // The timeline of chosen cards: the swaps and the removals.
  Slot<ChosenCardsLinks>* m_ChosenCards = nullptr;
  // The stage's characters and their target previews.
  Slot<TargetPreviewLinks>* m_TargetPreview = nullptr;
  // The fight controller: its tutorial and the refusal banner.
  Slot<FightControllerLinks>* m_Controller = nullptr;
  // The fight screen's timeline: the pool of played cards, its areas and
  // the tutorial hand over it.
  Slot<TimelineScreenLinks>* m_TimelineScreen = nullptr;
  // The hand's play: whether a hand card is dragged.
  Slot<HandPlayLinks>* m_HandPlay = nullptr;
  // Whether the fight waits for the player.
  Slot<InputPhaseLinks>* m_InputPhase = nullptr;
};

class SkillChosenHandler : public SkillVisualsHandler,
                           public IMainDraggable,
                           public engine::PointerEnterHandler,
                           public engine::PointerExitHandler,
                           public engine::PointerClickHandler,
                           public engine::BeginDragHandler,
                           public engine::DragHandler,
                           public engine::EndDragHandler,
                           public SkillChosenRefs,
                           public SkillChosenServices {
 public:
  static constexpr const char* kChannel = "fight.cards";
  // The objects of this layer make up the timeline's background.
  static constexpr int kBackgroundSkillsLayer = 11;
  static constexpr int kRestOrder = 4;
  static constexpr int kOverGhostOrder = 5;
  static constexpr int kDraggedOrder = 10;
  // How much an arriving card adds to the height of its area.
  static constexpr float kInstantSlotHeight = 170.5f;
  static constexpr float kNormalSlotHeight = 147.5f;

  explicit SkillChosenHandler(const SkillChosenServices& services = {}, const SkillVisualsServices& face = {})
      : SkillVisualsHandler(face), SkillChosenServices(services) {}
  SkillChosenHandler(const SkillChosenHandler&) = default;

  bool m_IsInstantSlot = false;
  const SkillDef* m_SkillDef = nullptr;
  // The played skill (the face's own reads what SetupGameplay was given).
  Raid::SkillPtr m_PlayedSkill;
  std::string m_CasterId;
  bool m_InUse = false;
  float m_ScaleFactor = 1.0f;
  engine::Vec3 m_DragStartPosition{};
  bool m_IsGhost = false;
  Raid::Element m_ComboElement = Raid::Element::UNDEFINED;
  int m_BaseManaCost = 0;
  int m_ManaDiscount = 0;
  bool m_IsInteractable = false;
  bool m_TimelineInteractionDisabled = false;
  bool m_IsDragging = false;

  int m_FinalManaPaid() const { return finalManaPaid_; }

  void OnCreate() override;
  void OnFocus(bool focused) override;

  void Setup(const std::string& casterId, const Raid::SkillPtr& skill, float scaleFactor);
  // The arrival on the timeline, run by the fight screen: set up at once but
  // invisible, then after the screen's delay the card's area grows by one
  // slot while the card shows. `from` (where it was played from) is unused.
  engine::Task AnimatedSetup(std::string casterId, Raid::SkillPtr skill, float scaleFactor, engine::Vec3 from);
  // Grow or shrink the card's area by one slot over the screen's animation
  // time; a shrink hides the card when it ends.
  void ChangeInstantSlotSize(bool grow);
  void ChangeNonInstantSlotSize(bool grow);
  // The height of `rect` eased towards the slots its in-use cards need
  // (`increase` each), the timeline re-laid every frame.
  engine::Task ChangeTimelineSize(engine::Ref<engine::RectNode> rect, bool grow, float increase);
  void UpdateManaCost(int discount);
  void RefreshComboStatus(Raid::Element previous, bool triforce);
  void OffsetCanvasSortingOrder(int order);
  void Delete();

  bool SwapWithSkill(SkillChosenHandler& other);
  // The other played card under the pointer; null when none.
  SkillChosenHandler* GetHoveredSkill(const engine::PointerEvent& event) const;
  void SetupGhostCard(bool show);
  void Cancelable(bool show);
  void Swapeable(bool show);
  void ShowTargets(bool show);
  void ShowSkillDetails();
  void ShakeOtherCards();

  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
  void OnPointerClick(engine::PointerEvent& event) override;
  void OnBeginDrag(engine::PointerEvent& event) override;
  void OnDrag(engine::PointerEvent& event) override;
  void OnEndDrag(engine::PointerEvent& event) override;

  int CardOrder() const;
  int ManaOrder() const;

 private:
  void SetOrders(int card, int mana);
  void SetGroups(float alpha, bool hits, bool interactable);
  void SetSlotShown(bool shown);
  bool IsPointerOverTimeline(const engine::PointerEvent& event) const;
  // The timeline's background takes the pointer only while a played card
  // is dragged over it: at rest it would cover the ready button beneath.
  void SetTimelineCatchesPointer(bool catches) const;
  bool SwapAllowed() const;
  bool RemovalAllowed() const;
  bool Blocked() const;
  void Drop(const engine::PointerEvent& event);
  void ChangeSlotSize(bool grow);
  std::string SkillId() const;

  int finalManaPaid_ = 0;
};

}  // namespace fight
