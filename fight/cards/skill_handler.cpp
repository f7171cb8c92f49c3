// The hand card's state: binding, cost and discount, indicators, colours,
// drawing order, visibility and the draw and discard animations.
#include "fight/cards/skill_handler.h"

#include <algorithm>
#include <string>

#include "content/defs/skill_def.h"
#include "core/audio/sound_id.h"
#include "core/slots/cameras.h"
#include "core/utils/manager_access.h"
#include "core/utils/scene_checks.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/mana_cost_text.h"
#include "fight/cards/skill_visuals_combat_value.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/cards/skill_visuals_level.h"
#include "fight/links/chosen_cards_links.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/fight_tutorial_links.h"
#include "fight/links/hand_play_links.h"
#include "fight/links/input_phase_links.h"
#include "fight/links/target_preview_links.h"
#include "fight/links/tutorial_rules_links.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/records/skill_condition.h"
#include "ui/kit/controls.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

// Keeps a hand card in step with the fight: the skill it shows, its cost, whether it can be
// played, and how it is drawn and animated. Binding a skill works out the cost, the cost leads to
// the discount and its text, and the indicators then compare the result with the mana and slots
// left. The skill and the links to the fight can be null, so steps are skipped when they are. A
// second card, m_AnimatedCard, receives the same skill and cost because it flies in the card's
// stead when drawn. The last selected card is shared by all hand cards.
engine::Ref<SkillHandler> SkillHandler::s_LastSelectedCard;

namespace {

constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};

}  // namespace

SkillHandler::SkillHandler(const SkillHandler& other) = default;

void SkillHandler::OnCreate() {
  m_CardRect = GetObject().Get<engine::RectNode>();
  // Visuals that are already set are kept; the lookup on the card's own object is only a fallback.
  if (m_Visuals.Get() == nullptr) m_Visuals = GetObject().Get<SkillVisualsHandler>();
  m_RestEulerAngles = GetObject().GetTransform().LocalEulerAngles();
  // The assignment replaces the whole tilt state, so the reset with a current sample has to come
  // after it.
  tilt_ = fight::DragTilt({m_RotationDegrees, m_RotationRestSeconds, m_RotationForceMultiplier});
  tilt_.Reset(TiltSample());
}

void SkillHandler::OnDisabled() { StopDragTilt(); }

// Gaining and losing the focus both interrupt a drag, as the argument is ignored.
void SkillHandler::OnFocus(bool /*focused*/) { InterruptDrag(); }

// ---- binding ----

void SkillHandler::SetSkill(Raid::SkillPtr skill) {
  // The parameter is emptied by the move; from here on only m_Skill may be read.
  m_Skill = std::move(skill);
  m_RequiresTargeting = m_Skill != nullptr && m_Skill->GetSelectableTargetType() != Raid::TargetType::UNDEFINED;
  // A newly bound card counts as unplayable until RefreshVisualIndicators or the tutorial says
  // otherwise.
  m_InPlay = false;
  m_Playable = false;
  UpdateManaCost();
  SetTooltipData();
}

// The flying copy gets skill and caster before the definition, because its own SetSkillDef redraws
// at once from them. The test against this stops a card that names itself as its copy from
// recursing without end.
void SkillHandler::SetSkillDef(const SkillDef* definition) {
  m_SkillDef = definition;
  RedrawFace();
  if (SkillHandler* copy = m_AnimatedCard.Get(); copy != nullptr && copy != this) {
    copy->m_Skill = m_Skill;
    copy->m_Caster = m_Caster;
    copy->SetSkillDef(definition);
  }
}

void SkillHandler::SetCaster(const Raid::Character& character) { m_Caster = character.m_Id; }

// Looks up the owner only while no caster is known and then keeps it. Binding a skill does not
// clear it, so a change of owner has to go through SetCaster.
const std::string& SkillHandler::GetCaster() {
  if (m_Caster.empty() && m_Skill != nullptr && m_Skill->m_OwnerId) m_Caster = *m_Skill->m_OwnerId;
  return m_Caster;
}

Raid::CharacterPtr SkillHandler::GetRaidCharacter() {
  const fight::TargetPreviewLinks* targets = ui::kit::Seated(m_TargetPreview);
  // GetCaster fills m_Caster as a side effect, which is why the next line can use the field
  // directly.
  if (targets == nullptr || GetCaster().empty()) return nullptr;
  return targets->StageCharacter(m_Caster);
}

// Redraws only inside a fight scene and only when the skill's owner stands on the stage; otherwise
// the face stays as last drawn.
void SkillHandler::SetTooltipData() {
  if (m_Skill == nullptr || m_SkillDef == nullptr || !GameUtils::IsGameplaySceneLoaded()) return;
  const fight::TargetPreviewLinks* targets = ui::kit::Seated(m_TargetPreview);
  if (!m_Skill->m_OwnerId || targets == nullptr || targets->StageCharacter(*m_Skill->m_OwnerId) == nullptr) return;
  RedrawFace();
}

// Has three outcomes. With the owner on stage the face shows live stats and the discounted cost.
// With a known caster who is not on stage it is set up from the skill's own data and the combat
// values are hidden. With no skill or no caster the combat values are hidden and nothing else
// changes.
void SkillHandler::RedrawFace() {
  if (m_Visuals.Get() == nullptr) m_Visuals = GetObject().Get<SkillVisualsHandler>();
  SkillVisualsHandler* face = m_Visuals.Get();
  if (face == nullptr) return;
  if (m_Skill != nullptr && !m_Caster.empty()) {
    if (const Raid::CharacterPtr owner = GetRaidCharacter()) {
      face->DrawHandCard(m_SkillDef, m_Skill, owner->GetBaseStats(), owner->GetTotalStatChanges(),
                         m_BaseManaCost - m_ManaDiscount);
      return;
    }
    face->SetupVisuals(m_SkillDef, m_Skill->m_CollectibleData.get(), false, m_Skill->m_CosmeticLevel,
                       m_Skill->m_RuneId.value_or(std::string()), false);
  }
  face->HideCombatValues();
}

// ---- mana ----

void SkillHandler::UpdateManaCost() { TakeManaCost(true); }

// Takes the skill's own cost, or the owner's figure for it when the owner is on stage, and keeps
// the current discount. With redraw false only this card's face is left for the caller to redraw;
// the flying copy is still brought up to date.
void SkillHandler::TakeManaCost(bool redraw) {
  if (m_Skill == nullptr) return;
  int cost = m_Skill->m_ManaCost;
  if (const Raid::CharacterPtr owner = GetRaidCharacter()) cost = owner->GetSkillManaCost(*m_Skill);
  // Must be stored before the discount is shown, which is subtracted from it.
  m_BaseManaCost = cost;
  ShowManaDiscount(m_ManaDiscount);
  if (redraw) SetTooltipData();
  if (SkillHandler* copy = m_AnimatedCard.Get(); copy != nullptr && copy != this) {
    // The copy is handed the finished cost, so both cards show the same number.
    copy->m_BaseManaCost = cost;
    copy->ApplyManaDiscount(m_ManaDiscount);
  }
}

void SkillHandler::ApplyManaDiscount(int discount) {
  if (m_Skill == nullptr) return;
  ShowManaDiscount(discount);
  SetTooltipData();
}

// Needs a bound skill: m_Skill is read without a check, so callers test it first.
void SkillHandler::ShowManaDiscount(int discount) {
  m_ManaDiscount = discount;
  // Stops at zero: a base of 2 with a discount of 5 gives 0, not -3.
  finalManaCost_ = std::max(0, m_BaseManaCost - discount);
  SkillVisualsHandler* face = m_Visuals.Get();
  if (engine::Label* text = face != nullptr ? face->m_TextManaCost.Get() : nullptr) {
    text->SetText(std::to_string(finalManaCost_));
    // The colour compares with the skill's own cost, not with m_BaseManaCost. If the skill costs
    // 2, the owner pays 3 and the discount is 1, the result is 2 and the text keeps its base
    // colour.
    const int base = m_Skill->m_ManaCost;
    text->SetColor(finalManaCost_ < base ? kCheaperCostColor
                                         : (finalManaCost_ > base ? kDearerCostColor : m_BaseColor));
  }
}

void SkillHandler::SetManaDiscount(int discount) {
  if (m_Skill == nullptr) return;
  // An instant takes no discount; passing 0 also clears one it had before.
  ApplyManaDiscount(m_Skill->m_Instant ? 0 : discount);
}

void SkillHandler::ResetManaDiscount() {
  if (m_Skill != nullptr) {
    ApplyManaDiscount(0);
    return;
  }
  // Without a skill there is no cost to work out again, so only the discount and the colour are
  // reset and the number stays.
  m_ManaDiscount = 0;
  SkillVisualsHandler* face = m_Visuals.Get();
  if (engine::Label* text = face != nullptr ? face->m_TextManaCost.Get() : nullptr) text->SetColor(m_BaseColor);
}

// ---- indicators and colours ----

bool SkillHandler::TutorialRefusesPlay() const {
  const fight::TutorialRulesLinks* rules = ui::kit::Seated(m_TutorialRules);
  // With no rules, no skill or no forced action the tutorial has no say and the card is not
  // refused.
  if (rules == nullptr || m_Skill == nullptr || !rules->CheckTutorialForcedAction()) return false;
  return !rules->IsTutorialActionLegal(TutorialData::RoundActions::ActionType::PLAY_SKILL,
                                       m_Skill->m_SkillDefId.value_or(""), {});
}

// The tutorial decides first, then the input phase, then mana and slots. The combo effect is
// worked out last and separately, so a card can show it without being affordable.
void SkillHandler::RefreshVisualIndicators(bool instantSlotFree, bool nonInstantSlotFree) {
  if (m_Skill == nullptr) return;
  const fight::InputPhaseLinks* phase = ui::kit::Seated(m_InputPhase);
  const fight::ChosenCardsLinks* chosen = ui::kit::Seated(m_ChosenCards);
  // Both answer while a fight runs: the controller fills them together.
  const bool inInput = phase != nullptr && chosen != nullptr && phase->IsWaitingForPlayerInput();
  SkillVisualsHandler* face = m_Visuals.Get();
  if (TutorialRefusesPlay()) {
    m_Playable = false;
    if (face != nullptr) face->Desaturate(false);
    ui::kit::SetShown(m_PlayableGlow, false);
    return;
  }
  // Outside the input phase the card cannot be played but is not greyed either.
  if (!inInput) {
    m_Playable = false;
    if (face != nullptr) face->Desaturate(false);
    ui::kit::SetShown(m_PlayableGlow, false);
  } else {
    // A base of 3 with a discount of 2 needs 1 mana. A discount above the base gives a negative
    // need, which even 0 mana meets.
    const bool affordable = chosen->GetCurrentManaAvailable() >= m_BaseManaCost - m_ManaDiscount;
    const bool slotFree = m_Skill->m_Instant ? instantSlotFree : nonInstantSlotFree;
    m_Playable = affordable && slotFree;
    ui::kit::SetShown(m_PlayableGlow, m_Playable);
    // The last selected card is spared the greying even when it can no longer be played.
    if (face != nullptr) face->Desaturate(!m_Playable && s_LastSelectedCard.Get() != this);
  }
  SetTooltipData();
  // The combo effect: a condition met by the cards already chosen.
  if (m_SkillDef == nullptr) return;
  bool combo = false;
  if (inInput) {
    // The answer depends on the kind of card, so an instant and a normal card may be given
    // different last elements.
    const Raid::Element last = chosen->ElementOfLastChosenSkill(m_Skill->m_Instant);
    const bool any = last != Raid::Element::UNDEFINED;
    if (any && m_Skill->HasCondition(Raid::ConditionType::COMBO)) {
      // Read without a check of its own; the HasCondition test above vouches for it. The inner
      // data is optional and is tested before its element is compared.
      const auto& condition = m_Skill->m_SkillCondition;
      combo = condition->m_ConditionData && condition->m_ConditionData->m_ConditionalElement == last;
    }
    if (any && m_Skill->HasCondition(Raid::ConditionType::TRIFORCE)) {
      // Asks with this card's element, and adds to a combo already found without cancelling it.
      combo = combo || chosen->IsTriforceEnabled(m_SkillDef->m_Element);
    }
  }
  ui::kit::SetShown(m_ComboVFX, combo);
}

void SkillHandler::RefreshCostAndIndicators(bool instantSlotFree, bool nonInstantSlotFree) {
  // A card the tutorial holds back keeps its face as the cost drew it, and
  // its greying comes after that drawing.
  if (m_Skill == nullptr || TutorialRefusesPlay()) {
    // This path needs the cost's own redraw, because a refused card leaves RefreshVisualIndicators
    // before its redraw is reached.
    UpdateManaCost();
    RefreshVisualIndicators(instantSlotFree, nonInstantSlotFree);
    return;
  }
  // The indicators draw the face over whatever the cost's drawing made of
  // it, from the same inputs: one drawing does for both.
  TakeManaCost(false);
  // Has to follow the cost: it compares the base just stored with the mana and draws the face that
  // was skipped above.
  RefreshVisualIndicators(instantSlotFree, nonInstantSlotFree);
}

void SkillHandler::HideVisualIndicators() {
  if (SkillVisualsHandler* face = m_Visuals.Get()) face->Desaturate(false);
  ui::kit::SetShown(m_PlayableGlow, false);
  m_Playable = false;
  ui::kit::SetShown(m_ComboVFX, false);
  SetTooltipData();
}

// Works from the last known m_Playable and does not change it: the glow can only show on a
// playable card, the greying only on one that is not.
void SkillHandler::PlayableGlowVisibility(bool glow, bool desaturate) {
  if (SkillVisualsHandler* face = m_Visuals.Get()) face->Desaturate(desaturate && !m_Playable);
  ui::kit::SetShown(m_PlayableGlow, glow && m_Playable);
}

void SkillHandler::SetTutorialHighlighted(bool highlighted) {
  m_BaseColor = highlighted ? kWhite : kTutorialDimmed;
  // Set without looking at mana or slots, and holds until the indicators are next refreshed.
  m_Playable = highlighted;
  if (SkillVisualsHandler* face = m_Visuals.Get()) face->Desaturate(!highlighted);
  ui::kit::SetShown(m_PlayableGlow, highlighted);
}

void SkillHandler::ResetSkillColor() {
  // Both steps are needed: the base colour serves later cost drawings, the filter recolours what
  // is on screen now.
  m_BaseColor = kWhite;
  ApplyColorFilter(kWhite);
}

void SkillHandler::ApplyColorFilter(engine::Color color) {
  SkillVisualsHandler* face = m_Visuals.Get();
  if (face == nullptr) return;
  // The tint reaches the combat value, which a kept drawing would not
  // write over.
  face->ForgetDrawnGameplay();
  if (engine::Image* picture = face->m_SkillImage.Get()) picture->SetColor(color);
  if (SkillVisualsLevel* level = face->m_ContainerLevel.Get()) level->ApplyColorFilter(color);
  if (engine::Image* mana = face->m_ManaImage.Get()) mana->SetColor(color);
  // Covers the cheaper or dearer colour until the cost is next shown.
  if (engine::Label* cost = face->m_TextManaCost.Get()) cost->SetColor(color);
  if (engine::Image* instant = face->m_InstantImage.Get()) instant->SetColor(color);
  if (SkillVisualsCombatValue* value = face->m_CombatValue.Get()) {
    if (engine::Image* back = value->m_BackgroundImage.Get()) back->SetColor(color);
    if (engine::Label* text = value->m_Text.Get()) text->SetColor(color);
  }
}

// ---- drawing order and visibility ----

void SkillHandler::SetBaseCanvasSortingOrder(int order) {
  // Remembered even without a drawing layer, so CanvasSortingOrder still has an answer.
  m_BaseCanvasOrder = order;
  if (engine::Canvas* layer = m_DrawingLayer.Get()) layer->SetSortingOrder(order);
}

// Counts from the base, so repeated calls do not add up: with base 4, an offset of 2 given twice
// is still 6.
void SkillHandler::OffsetCanvasSortingOrder(int offset) {
  if (engine::Canvas* layer = m_DrawingLayer.Get()) layer->SetSortingOrder(m_BaseCanvasOrder + offset);
}

// Counts from the present order, so calls do add up: from 4, a delta of 2 given twice ends at 8.
void SkillHandler::UpdateCanvasSortingOrder(int delta) {
  if (engine::Canvas* layer = m_DrawingLayer.Get()) layer->SetSortingOrder(layer->OwnSortingOrder() + delta);
}

int SkillHandler::CanvasSortingOrder() const {
  const engine::Canvas* layer = m_DrawingLayer.Get();
  return layer != nullptr ? layer->OwnSortingOrder() : m_BaseCanvasOrder;
}

void SkillHandler::SetBlocked(bool blocked) {
  // Hidden before the cards are rotated, so the rotation meets the card already inactive. Showing
  // it again triggers no rotation.
  GetObject().SetActive(!blocked);
  if (blocked) {
    if (fight::HandPlayLinks* game = ui::kit::Seated(m_HandPlay)) game->RotateCards();
  }
}

void SkillHandler::SetEnabled(bool enabled) {
  if (engine::UiGroup* group = m_Group.Get()) {
    group->SetInteractable(enabled);
    // Full opacity is restored for false as well, so a disabled card does not stay faded.
    group->SetAlpha(1.0f);
  }
}

void SkillHandler::SetInteractable(bool value) {
  if (engine::UiGroup* group = m_Group.Get()) {
    group->SetInteractable(value);
    group->SetBlocksHits(value);
  }
}

// Leaves the interactable state alone, unlike SetInteractable, which changes both.
void SkillHandler::SetCatchesHits(bool value) {
  if (engine::UiGroup* group = m_Group.Get()) group->SetBlocksHits(value);
}

// ---- animations ----

engine::Task SkillHandler::DrawAnimation() {
  engine::UiGroup* group = m_Group.Get();
  // The real card stays invisible and out of the pointer's reach while its copy flies; the end of
  // the task undoes all three settings.
  if (group != nullptr) {
    group->SetInteractable(false);
    group->SetBlocksHits(false);
    group->SetAlpha(0.0f);
  }
  SkillHandler* copy = m_AnimatedCard.Get();
  // Used as the starting point when the owner, the camera or the links are missing; otherwise the
  // flight starts at the owner's centre on screen.
  engine::Vec3 start = GetObject().GetTransform().Position();
  const Raid::CharacterPtr owner = GetRaidCharacter();
  const fight::TargetPreviewLinks* targets = ui::kit::Seated(m_TargetPreview);
  engine::Camera* camera = GameUtils::GetMainCamera();
  if (owner != nullptr && targets != nullptr && camera != nullptr) {
    if (const std::optional<engine::Vec3> centre = targets->CharacterWorldCentre(owner->m_Id)) {
      const engine::Vec3 screen = camera->WorldToScreenPoint(*centre);
      start = {screen.x, screen.y, 0.0f};
    }
  }
  if (copy != nullptr) {
    copy->GetObject().SetActive(true);
    copy->GetObject().GetTransform().SetPosition(start);
    copy->GetObject().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
  }
  GameUtils::PlaySound(SoundId::CARD_DRAW);
  // The task belongs to the card's character, and the card can go while it
  // flies in (the fight's screen closes): from then on nothing of the card
  // is touched.
  const engine::Ref<SkillHandler> self(this);
  float timer = 0.0f;
  // The frame in which the draw begins is not counted into the flight time.
  co_await engine::NextFrame();
  while (true) {
    if (self.Get() == nullptr) co_return;
    // Fetched again on every frame, as the copy may have gone during the wait.
    copy = m_AnimatedCard.Get();
    timer += GetEngine().GetTime().Delta();
    const float t = std::clamp(timer / kDrawSeconds, 0.0f, 1.0f);
    if (copy != nullptr) {
      // Read on every frame, so the copy still arrives if the card itself moves meanwhile.
      const engine::Vec3 end = GetObject().GetTransform().Position();
      copy->GetObject().GetTransform().SetPosition(
          {start.x + (end.x - start.x) * t, start.y + (end.y - start.y) * t, start.z + (end.z - start.z) * t});
      // The scale follows the same fraction as the path: half the time gives half the way and half
      // the size.
      copy->GetObject().GetTransform().SetLocalScale({t, t, t});
    }
    // Tested after the copy is placed, so the last frame has t = 1 and lies on the card before the
    // copy is hidden.
    if (timer >= kDrawSeconds) break;
    co_await engine::NextFrame();
  }
  group = m_Group.Get();
  // The copy is hidden and shrunk to nothing again before the real card appears in its place,
  // leaving it ready for the next draw.
  if (copy != nullptr) {
    copy->GetObject().SetActive(false);
    copy->GetObject().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
    copy->GetObject().GetTransform().SetPosition(start);
  }
  if (group != nullptr) {
    group->SetAlpha(1.0f);
    group->SetInteractable(true);
    group->SetBlocksHits(true);
  }
}

engine::Task SkillHandler::DrawUltimateAnimation() {
  // As with the draw of any card, the card can go during the waits.
  const engine::Ref<SkillHandler> self(this);
  // The local reference outlives the waits and the condition below captures it, so a vanished
  // animation is noticed. Without an animation the hiding and waiting are skipped and the tutorial
  // step runs at once.
  if (const engine::Ref<ui::UIAnimationHandler> animation = m_UltimateDrawAnimation; animation.Get() != nullptr) {
    if (engine::UiGroup* group = m_Group.Get()) {
      group->SetAlpha(0.0f);
      group->SetInteractable(false);
      group->SetBlocksHits(false);
    }
    // Lasts as long as the flight in DrawAnimation.
    co_await engine::Seconds(kDrawSeconds);
    if (self.Get() == nullptr || animation.Get() == nullptr) co_return;
    // The card becomes visible for the sequence, but the pointer is given back only when the
    // sequence has ended.
    if (engine::UiGroup* group = m_Group.Get()) group->SetAlpha(1.0f);
    animation.Get()->PlaySequence();
    co_await engine::Until([&animation] {
      const ui::UIAnimationHandler* playing = animation.Get();
      return playing == nullptr || !playing->IsPlayingSequence();
    });
    if (self.Get() == nullptr) co_return;
    if (engine::UiGroup* group = m_Group.Get()) {
      group->SetInteractable(true);
      group->SetBlocksHits(true);
    }
  }
  fight::FightControllerLinks* game = ui::kit::Seated(m_Controller);
  if (fight::FightTutorialLinks* tutorial = game != nullptr ? game->FightTutorial() : nullptr) {
    // Added before the handling is awaited, so the task ends only once the tutorial has dealt with
    // it.
    tutorial->AddInterruption(fight::FightTutorialLinks::Interruption::FIRST_ULTIMATE_DRAWN);
    co_await tutorial->HandleInterruptions();
  }
}

engine::Task SkillHandler::PlayDiscardAnimation() {
  ui::UIAnimationHandler* animation = m_DiscardAnimation.Get();
  // With no animation wired the task ends at once, so a caller waiting for it is not held up.
  if (animation == nullptr) co_return;
  animation->PlaySequence();
  co_await engine::Until([&animation] { return !animation->IsPlayingSequence(); });
}

void SkillHandler::InterruptOngoingDiscardAnimation() {
  ui::UIAnimationHandler* animation = m_DiscardAnimation.Get();
  // Does nothing unless a sequence is playing, so the flag below records only a real interruption.
  // It is set before the stop, and nothing here clears it.
  if (animation == nullptr || !animation->IsPlayingSequence()) return;
  m_DiscardAnimationInterrupted = true;
  animation->StopSequence();
}

}  // namespace fight
