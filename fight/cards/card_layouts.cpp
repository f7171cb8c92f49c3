/*
 * Builds the object trees of the card templates in code and registers one builder per address.
 * RegisterCardTemplates prepares a FaceLayout for the card kinds that need one and the services
 * for their handlers, then binds both into builder functions that work on the root object they are
 * handed. A builder adds a handler component, creates the child controls and stores pointers to
 * them in the handler's fields, which is how the handler reaches its controls. Order matters
 * inside a builder: the face comes before code that fetches its components, and a group comes
 * before the animation that fades it. Most overlays, glows and marks start inactive, so a fresh
 * card shows just its plain state.
 */
#include "fight/cards/card_layouts.h"

#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/sequencer.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/card_handler.h"
#include "fight/cards/card_seats.h"
#include "fight/cards/card_sprites.h"
#include "fight/cards/effect_card_handler.h"
#include "fight/cards/face_layout.h"
#include "fight/cards/mulligan_card_handler.h"
#include "fight/cards/power_card_layouts.h"
#include "fight/cards/skill_card_reward_handler.h"
#include "fight/cards/skill_chosen_handler.h"
#include "fight/cards/skill_handler.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/cards/skill_visuals_level.h"
#include "fight/cards/spell_next_level_description_handler.h"
#include "fight/cards/spell_progression_handler.h"
#include "fight/cards/spell_tracking_slot_handler.h"
#include "fight/cards/spell_upgrade_info.h"
#include "fight/cards/upgrade_info_handler.h"
#include "fight/cards/vanity_orbs_reward_handler.h"
#include "ui/kit/animation_kit.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/toolkit/animation/ui_animation_handler.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace fight {

namespace {

using C = CardControls;
namespace kit = ui::kit;

constexpr engine::Color kPanelColor{0.12f, 0.12f, 0.16f, 0.92f};
constexpr engine::Color kBarBackColor{0.05f, 0.05f, 0.07f, 1.0f};
constexpr engine::Color kButtonColor{0.22f, 0.42f, 0.78f, 1.0f};
constexpr engine::Color kSwapColor{0.25f, 0.6f, 1.0f, 0.55f};
constexpr engine::Color kComboMetColor{1.0f, 0.62f, 0.1f, 1.0f};
constexpr engine::Color kComboMissingColor{0.35f, 0.35f, 0.35f, 1.0f};
constexpr engine::Color kComboVfxColor{1.0f, 0.62f, 0.1f, 0.9f};
constexpr engine::Color kPlayableGlowColor{0.45f, 1.0f, 0.45f, 0.8f};
constexpr engine::Color kBarEffectColor{1.0f, 1.0f, 1.0f, 0.35f};
constexpr const char* kGreyMaterial = "Materials/UIGreyscale";
// Entrance writes this over the duration of whatever step it is given, so the mulligan sequences,
// the timeline shakes, the upgrade lines and the condition text all share it. The hand card's
// animations bypass Entrance and use the three durations below.
constexpr float kEntranceSeconds = 0.25f;
constexpr float kReleaseSeconds = 0.3f;
constexpr float kUltimateDrawSeconds = 0.5f;
constexpr float kDiscardSeconds = 0.3f;

// For the widgets that set their own outer size. The kinds that go through Face do not call it and
// take their size from the layout instead.
engine::RectNode& Root(engine::Object& root, engine::Vec2 size) {
  engine::RectNode& node = root.Add<engine::RectNode>();
  node.SetSizeDelta(size);
  return node;
}

// What each card kind is handed, taken once from the engine's seats.
struct CardKindServices {
  // Copied by value into the builders that need more than one member, so it must stay cheap to
  // copy and must not point at locals of RegisterCardTemplates.
  SkillVisualsServices face;
  SkillServices hand;
  SkillChosenServices timeline;
  MulliganCardServices mulligan;
  SpellNextLevelDescriptionServices nextLevel;
  VanityOrbsRewardServices vanityOrbs;
};

// The handler is added to the same object as the face, so callers fetch it afterwards with
// root.Get<SkillVisualsHandler>() rather than through a return value.
void Face(engine::Object& root, const FaceLayout& layout, const SkillVisualsServices& services) {
  BuildFace(root, root.Add<SkillVisualsHandler>(services), layout);
}

// Declared here because MulliganCard and TimelineCard use these helpers ahead of their definitions
// further down.
ui::UIAnimationHandler& Entrance(engine::Object& object, engine::SequencerStep step);
void ColourButton(engine::Button& button);

// A card of the opening choice: the face with a highlight behind it, its
// confirm button below, a punch when chosen and a fade when discarded.
void MulliganCard(engine::Object& root, const FaceLayout& layout, const CardKindServices& services) {
  // Must come first: the handler fetched two lines below exists only once Face has added it.
  Face(root, layout, services.face);
  auto& card = root.Add<MulliganCardHandler>(services.mulligan);
  card.m_SkillVisuals = root.Get<SkillVisualsHandler>();
  auto& group = root.Add<engine::UiGroup>();
  const float w = layout.size.x;
  const float h = layout.size.y;
  // Twenty-four units larger than the card in both directions, so a rim of 12 shows on each side:
  // a 280 by 385 card gets a 304 by 409 highlight. Sibling index 0 then moves it in front of the
  // face's children in the list, which puts it behind them on screen.
  engine::Image& highlight = kit::Image(root, C::kHighlight, {0.0f, 0.0f}, {w + 24.0f, h + 24.0f});
  highlight.SetColor(kit::palette::kHighlight.WithAlpha(0.9f));
  highlight.GetObject().SetSiblingIndex(0);
  highlight.GetObject().SetActive(false);
  card.m_HighlightContainer = &highlight.GetObject();
  // Centred 45 units under the card's lower edge. With a height of 385 that edge is at -192.5 and
  // the button at -237.5, so its 60 unit height leaves a gap of 15.
  engine::Button& confirm =
      kit::Button(root, C::kConfirmButton, "MISC/TID_BUTTON_CONFIRM", {0.0f, -h * 0.5f - 45.0f}, {200.0f, 60.0f});
  ColourButton(confirm);
  // The method is bound by its name as text, so renaming it in MulliganCardHandler means changing
  // this string too.
  kit::OnClick(confirm, card, "OnConfirmMulliganClicked");
  confirm.GetObject().SetActive(false);
  card.m_ConfirmButton = &confirm.GetObject();
  // The punch acts on the whole card object, while the fade below acts on its UiGroup and ends at
  // 0.35, leaving a discarded card dimmed but still visible. Neither sets a duration here because
  // Entrance does.
  engine::SequencerStep punch;
  punch.kind = engine::SequencerStep::Kind::PunchScale;
  punch.object = &root;
  punch.vector = {0.15f, 0.15f, 0.0f};
  engine::SequencerStep fade;
  fade.kind = engine::SequencerStep::Kind::Fade;
  fade.component = &group;
  fade.value = 0.35f;
  // Each sequence gets a child object of its own, since Entrance adds a Sequencer and an animation
  // handler to the object it is given and the two must be playable separately.
  card.m_Anims[MulliganCardHandler::MulliganAnimType::SELECTED] =
      &Entrance(root.GetEngine().CreateObject(C::kSelectedSequence, &root), punch);
  card.m_Anims[MulliganCardHandler::MulliganAnimType::DISCARDED] =
      &Entrance(root.GetEngine().CreateObject(C::kDiscardedSequence, &root), fade);
}

// A played card of the timeline: the square face as its own drawing layer
// with the cost on a layer above it, the cancel and swap marks, the two
// combo marks and two shakes.
void TimelineCard(engine::Object& root, const FaceLayout& layout, const CardKindServices& services) {
  // This handler is itself what BuildFace fills, so the timeline card has no separate
  // SkillVisualsHandler added by Face. That is why it takes the face services next to its own.
  auto& card = root.Add<SkillChosenHandler>(services.timeline, services.face);
  BuildFace(root, card, layout);
  card.m_CanvasGroup = &root.Add<engine::UiGroup>();
  auto& layer = root.Add<engine::Canvas>();
  layer.SetOverrideSorting(true);
  card.m_Canvas = &layer;
  // The label is set while the face is built, so this has to follow BuildFace. When there is no
  // cost label, m_CanvasMana and m_CanvasGroupMana are not assigned here, and code using them has
  // to allow for that.
  if (engine::Label* cost = card.m_TextManaCost.Get()) {
    auto& manaLayer = cost->GetObject().Add<engine::Canvas>();
    manaLayer.SetOverrideSorting(true);
    card.m_CanvasMana = &manaLayer;
    card.m_CanvasGroupMana = &cost->GetObject().Add<engine::UiGroup>();
  }
  const float w = layout.size.x;
  const float h = layout.size.y;
  // The cancel and swap marks both cover the whole card and are created after the face, so they
  // lie over it. Both start hidden.
  engine::Image& cancel = kit::Image(root, C::kCancelSkill, {0.0f, 0.0f}, {w, h});
  cancel.SetColor(kit::palette::kCancel.WithAlpha(0.55f));
  cancel.GetObject().SetActive(false);
  card.m_ContainerCancelSkill = &cancel.GetObject();
  engine::Image& swap = kit::Image(root, C::kSwapSkill, {0.0f, 0.0f}, {w, h});
  swap.SetColor(kSwapColor);
  swap.GetObject().SetActive(false);
  card.m_ContainerSwapSkill = &swap.GetObject();
  // Builds both marks at the same spot in the lower right corner, so only one should be active at
  // a time. On a 130 unit card the centre is (51, -51) and the 22 unit square ends at 62, 3 units
  // inside the edge at 65.
  for (const bool met : {true, false}) {
    engine::Image& mark = kit::Image(root, met ? C::kComboActive : C::kComboMissing,
                                     {w * 0.5f - 14.0f, -h * 0.5f + 14.0f}, {22.0f, 22.0f});
    mark.SetColor(met ? kComboMetColor : kComboMissingColor);
    mark.GetObject().SetActive(false);
    (met ? card.m_ComboActive : card.m_ComboMissing) = &mark.GetObject();
  }
  // The two shakes are opposites: the first widens the card by 0.12 and flattens it by 0.08, the
  // second narrows it by 0.08 and stretches it by 0.12.
  for (const int i : {1, 2}) {
    engine::SequencerStep shake;
    shake.kind = engine::SequencerStep::Kind::PunchScale;
    shake.object = &root;
    shake.vector = i == 1 ? engine::Vec3{0.12f, -0.08f, 0.0f} : engine::Vec3{-0.08f, 0.12f, 0.0f};
    ui::UIAnimationHandler& animation =
        Entrance(root.GetEngine().CreateObject(i == 1 ? C::kShake1 : C::kShake2, &root), shake);
    (i == 1 ? card.m_AnimationShake1 : card.m_AnimationShake2) = &animation;
  }
}

// The copy of a hand card that flies in from its hero as the card is
// drawn: the same face, without tooltips, on a group of its own that shows
// while the card's own group is see-through and catches no presses.
SkillHandler& FlyingCopy(engine::Object& card, const FaceLayout& layout, const CardKindServices& services) {
  engine::Object& root = card.GetEngine().CreateObject(C::kAnimatedCard, &card);
  // The layout is shared with the real card and constant, so the change is made on a copy.
  FaceLayout face = layout;
  face.effectCards = 0;
  Face(root, face, services.face);
  // The copy gets just its visuals, rect and group. HandCardAnimations and FlyingCopy are not run
  // for it, so it has no flying copy of its own and the nesting stops at one level.
  auto& copy = root.Add<SkillHandler>(services.hand);
  copy.m_Visuals = root.Get<SkillVisualsHandler>();
  copy.m_CardRect = root.Get<engine::RectNode>();
  auto& group = root.Add<engine::UiGroup>();
  // The copy is a child of the card, so without this it would take on the transparency of the
  // card's group and vanish together with it.
  group.SetIgnoreParentGroups(true);
  group.SetInteractable(false);
  group.SetBlocksHits(false);
  copy.m_Group = &group;
  // Stays inactive in the template, so a card at rest does not show its face twice.
  root.SetActive(false);
  return copy;
}

// The hand card's three animations: a pop where it is dropped, a larger
// one as an ultimate card comes in, and a fade as it leaves the hand.
// Each leaves the card as it found it, or (the fade) as the hand sets it
// after a discard.
void HandCardAnimations(engine::Object& root, SkillHandler& card) {
  // Expects card.m_Group to be set already, because the discard fade below reads it. Each
  // animation sits on a child object of its own and can be started independently.
  engine::Engine& engine = root.GetEngine();
  card.m_ReleaseAnimation =
      &kit::PunchAnimation(engine.CreateObject(C::kReleaseAnimation, &root), root, {0.2f, 0.2f, 0.0f}, kReleaseSeconds);
  card.m_UltimateDrawAnimation = &kit::PunchAnimation(engine.CreateObject(C::kUltimateDrawAnimation, &root), root,
                                                      {0.35f, 0.35f, 0.0f}, kUltimateDrawSeconds);
  // Built without Entrance, which would replace the 0.3 second duration with its own. The fade
  // ends at 0 and nothing here brings the group back, so a card that is reused needs its alpha set
  // again.
  engine::SequencerStep discard;
  discard.kind = engine::SequencerStep::Kind::Fade;
  discard.component = card.m_Group.Get();
  discard.value = 0.0f;
  discard.duration = kDiscardSeconds;
  card.m_DiscardAnimation = &ui::AddAnimationOnRequest(engine.CreateObject(C::kDiscardAnimation, &root), {discard});
}

// The fight hand's card: the face with its own drawing layer, the group
// its drag switches, the playable glow behind it, the combo effect, its
// animations and the copy its draw flies in.
void HandCard(engine::Object& root, const FaceLayout& layout, const CardKindServices& services) {
  // The handler and the RectNode fetched just below are available only after the face has been
  // built.
  Face(root, layout, services.face);
  auto& card = root.Add<SkillHandler>(services.hand);
  card.m_Visuals = root.Get<SkillVisualsHandler>();
  card.m_CardRect = root.Get<engine::RectNode>();
  card.m_Group = &root.Add<engine::UiGroup>();
  auto& layer = root.Add<engine::Canvas>();
  layer.SetOverrideSorting(true);
  card.m_DrawingLayer = &layer;
  const float w = layout.size.x;
  const float h = layout.size.y;
  // Leaves a rim of 12 units around the card. It is created after the face, so it has to be moved
  // to sibling index 0 to lie behind it.
  engine::Image& glow = kit::Image(root, C::kPlayableGlow, {0.0f, 0.0f}, {w + 24.0f, h + 24.0f});
  glow.SetColor(kPlayableGlowColor);
  glow.GetObject().SetSiblingIndex(0);
  glow.GetObject().SetActive(false);
  card.m_PlayableGlow = &glow.GetObject();
  // A strip across 60 percent of the card's width, centred 18 units below the top edge. Being 20
  // high, it covers the band from 8 to 28 units below that edge.
  engine::Image& combo = kit::Image(root, C::kComboVfx, {0.0f, h * 0.5f - 18.0f}, {w * 0.6f, 20.0f});
  combo.SetColor(kComboVfxColor);
  combo.GetObject().SetActive(false);
  card.m_ComboVFX = &combo.GetObject();
  // Must follow the assignment of m_Group above, which the discard fade targets.
  HandCardAnimations(root, card);
  card.m_AnimatedCard = &FlyingCopy(root, layout, services);
}

// An entrance played on request: a fade of the group to opaque, or a
// scale of the object to its full size.
ui::UIAnimationHandler& Entrance(engine::Object& object, engine::SequencerStep step) {
  // The sequencer and the handler that plays it live on the same object. The step is taken by
  // value, so callers can pass a local and the duration set here does not reach their copy.
  auto& sequencer = object.Add<engine::Sequencer>();
  step.duration = kEntranceSeconds;
  sequencer.steps.push_back(std::move(step));
  auto& entrance = object.Add<ui::UIAnimationHandler>();
  // Nothing plays by itself: the animation waits for a request, which matters for templates whose
  // objects are activated long before the effect is wanted.
  entrance.m_PlayMode = ui::UIAnimationHandler::PlayMode::NOTHING;
  entrance.m_AmimatorSequencerController = &sequencer;
  return entrance;
}

// A bar filled from the left: its back, the fill and the fill's effect.
// A button in the cards' accent colour, its caption centred.
void ColourButton(engine::Button& button) {
  // Both lookups may find nothing, in which case that part of the styling is skipped. The caption
  // is searched among the children, so it has to exist before this is called.
  if (auto* image = button.GetObject().Get<engine::Image>()) image->SetColor(kButtonColor);
  if (auto* caption = button.GetObject().GetInChildren<engine::Label>()) {
    caption->SetFontSize(22.0f);
    caption->SetAlignment(engine::TextAlign::Center);
    caption->SetVerticalAlign(engine::VerticalAlign::Middle);
  }
}

// Plain pointers into the object tree, used to pass the parts from FilledBar to the caller, which
// stores the ones its handler needs.
struct Bar {
  engine::Object* back = nullptr;
  engine::Image* fill = nullptr;
  engine::Image* effect = nullptr;
};

Bar FilledBar(engine::Object& parent, engine::Vec2 at, engine::Vec2 size) {
  Bar bar;
  engine::Image& back = kit::Image(parent, C::kBarBackground, at, size);
  back.SetColor(kBarBackColor);
  bar.back = &back.GetObject();
  // Walks over the addresses of the two members, so one body creates both images and writes each
  // into its own field. The address also tells which name to use: the first pass makes the fill,
  // the second the effect, which therefore lies on top of it.
  for (engine::Image** image : {&bar.fill, &bar.effect}) {
    engine::Image& filled = kit::Image(parent, image == &bar.fill ? C::kBarFill : C::kBarFx, at, size);
    filled.SetType(engine::ImageType::Filled);
    filled.SetFillMethod(engine::FillMethod::Horizontal);
    filled.SetFillOrigin(0);
    *image = &filled;
  }
  // White at 35 percent opacity, so the fill shows through when the effect is switched on.
  bar.effect->SetColor(kBarEffectColor);
  bar.effect->GetObject().SetActive(false);
  return bar;
}

void LargeCard(engine::Object& root, float scale, const SkillVisualsServices& services) {
  // Scale 1 gives 420 by 600 and the phone's 1.25 gives 525 by 750. Most measures below derive
  // from w and h and grow along, but the glow's 14 unit rim and the effect column's width of 240
  // do not.
  const engine::Vec2 size{420.0f * scale, 600.0f * scale};
  const float w = size.x;
  const float h = size.y;
  Root(root, size);
  auto& card = root.Add<CardHandler>(services);
  card.m_CanvasGroup = &root.Add<engine::UiGroup>();
  // Created before the face, so it already lies behind it without a change of sibling index.
  // Moving it below BuildFace would need SetSiblingIndex(0), as in HandCard.
  engine::Image& glow = kit::Image(root, C::kPlayableGlow, {0.0f, 0.0f}, {w + 28.0f, h + 28.0f});
  glow.SetColor(kPlayableGlowColor);
  glow.GetObject().SetActive(false);
  card.m_PlayableGlow = &glow.GetObject();
  FaceLayout face;
  face.size = size;
  // The face's own level text and description are turned off because this card adds larger ones
  // below and points m_Level and m_Description at them.
  face.levelText = false;
  face.description = false;
  BuildFace(root, card, face);
  // Straddles the top edge: at scale 1 the 67.2 unit square is centred at 282 and reaches from
  // 248.4 to 315.6, with the edge at 300. The level number uses the same rectangle and is created
  // later, so it lies over the banner.
  engine::Image& banner = kit::Image(root, C::kLevelBanner, {0.0f, h * 0.47f}, {w * 0.16f, w * 0.16f});
  card.m_LevelBanner = &banner;
  card.m_Level = &CardLabel(root, C::kLevelNumber, {0.0f, h * 0.47f}, {w * 0.16f, w * 0.16f}, w * 0.07f);
  card.m_Description = &CardLabel(root, C::kDescription, {0.0f, -h * 0.33f}, {w * 0.88f, h * 0.26f}, h * 0.036f);

  engine::Engine& engine = root.GetEngine();
  // The horizontal offset is 210 + 130 = 340 at scale 1 and 262.5 + 162.5 = 425 at scale 1.25.
  const EffectColumn column =
      BuildEffectColumn(root, C::kEffectColumn, {w * 0.5f + 130.0f * scale, 0.0f}, {240.0f, h}, true);
  card.m_ControlPivot = column.pivot;
  card.m_EffectCardsParent = column.list;
  card.m_EffectCardPrefab = column.prefab;
  engine::Object& list = column.list->GetObject();
  // Prepares a small pool of inactive effect cards under the list, kept in m_EffectCards in
  // creation order. The handler also holds the prefab, from which further cards can be made.
  for (int i = 0; i < kLargeCardPooledEffectCards; ++i) {
    engine::Object& effect = engine.CreateObject("EffectCard" + std::to_string(i), &list);
    card.m_EffectCards.emplace_back(&BuildEffectCard(effect));
    effect.SetActive(false);
  }
  // The column is hidden as a whole, so showing an effect card takes both the column and that card
  // being active.
  column.column->SetActive(false);
}

void RewardCard(engine::Object& root, const SkillVisualsServices& services) {
  Root(root, {260.0f, 420.0f});
  auto& reward = root.Add<SkillCardRewardHandler>();
  // The face goes on a child panel, not on the root, so the badge and the upgrade panel are its
  // siblings. The card reaches down to 40 - 165 = -125 and the upgrade panel starts at -146, which
  // leaves 21 units between them.
  engine::Object& card = kit::Panel(root, C::kCard, {0.0f, 40.0f}, {240.0f, 330.0f});
  auto& face = card.Add<SkillVisualsHandler>(services);
  BuildFace(card, face, FaceLayout{});
  reward.m_SkillVisualsHandler = &face;
  engine::Object& badge = kit::Panel(root, C::kNew, {95.0f, 200.0f}, {70.0f, 30.0f}, false);
  badge.Add<engine::Image>().SetColor(kit::palette::kNewBadge);
  kit::Label(badge, "Caption", "MISC/TID_NEW", {0.0f, 0.0f}, {70.0f, 30.0f}).SetFontSize(18.0f);
  reward.m_ContainerNew = &badge;
  engine::Object& panel = kit::Panel(root, C::kUpgradeable, {0.0f, -168.0f}, {240.0f, 44.0f}, false);
  reward.m_ContainerUpgradeable = &panel;
  // Nested in the upgradeable panel: hiding the outer one hides the bar too, while hiding the bar
  // alone keeps the outer panel.
  engine::Object& progress = kit::Panel(panel, C::kProgressBar, {0.0f, 0.0f}, {240.0f, 44.0f});
  reward.m_ProgressBar = &progress;
  const Bar bar = FilledBar(progress, {0.0f, 0.0f}, {200.0f, 26.0f});
  reward.m_ImageProgressBar = bar.fill;
  reward.m_BarUpgradeableFX = &bar.effect->GetObject();
  reward.m_TextProgressBar = &CardLabel(progress, C::kBarText, {0.0f, 0.0f}, {200.0f, 26.0f}, 18.0f);
  engine::Image& arrow = kit::Image(progress, C::kUpgradeArrow, {112.0f, 0.0f}, {26.0f, 26.0f});
  arrow.SetSprite(LayoutSprite("card_upgrade_arrow", 26.0f, 26.0f));
  arrow.GetObject().SetActive(false);
  reward.m_UpgradeArrow = &arrow;
}

void SpellProgression(engine::Object& root) {
  Root(root, {260.0f, 60.0f});
  auto& progression = root.Add<SpellProgressionHandler>();
  // Fills the same rectangle as the progress container below, so the two are alternatives and
  // would overlap if both were shown. The template starts with the bar visible and this text
  // hidden.
  engine::Label& unlocking = CardLabel(root, C::kUnlocking, {0.0f, 0.0f}, {260.0f, 60.0f}, 16.0f);
  unlocking.GetObject().SetActive(false);
  progression.m_TextUnlocking = &unlocking;
  engine::Object& container = kit::Panel(root, C::kProgressBar, {0.0f, 0.0f}, {260.0f, 60.0f});
  progression.m_ContainerProgressBar = &container;
  const Bar bar = FilledBar(container, {0.0f, 0.0f}, {210.0f, 28.0f});
  progression.m_ImageProgressBar = bar.fill;
  progression.m_ImageProgressBarFx = bar.effect;
  // Only the background and the fill are in this group. The effect, the progress text and the
  // arrow are separate fields and are not covered when these visuals are toggled.
  progression.m_ProgressBarVisuals = {bar.back, &bar.fill->GetObject()};
  progression.m_TextProgress = &CardLabel(container, C::kBarText, {0.0f, 0.0f}, {210.0f, 28.0f}, 18.0f);
  engine::Image& arrow = kit::Image(container, C::kUpgradeArrow, {118.0f, 0.0f}, {26.0f, 26.0f});
  arrow.SetSprite(LayoutSprite("card_upgrade_arrow", 26.0f, 26.0f));
  // The animator is disabled as well as the object being inactive, so activating the arrow shows
  // it still; the animator has to be enabled separately to move it.
  arrow.GetObject().Add<engine::Animator>().SetEnabled(false);
  arrow.GetObject().SetActive(false);
  progression.m_UpgradeArrow = &arrow;
}

void NextLevelDescription(engine::Object& root, const SpellNextLevelDescriptionServices& services) {
  Root(root, {420.0f, 280.0f});
  root.Add<engine::Image>().SetColor(kPanelColor);
  auto& panel = root.Add<SpellNextLevelDescriptionHandler>(services);
  SkillVisualsLevel& badge = BuildLevelBadge(root, {0.0f, 115.0f}, {300.0f, 30.0f}, true, 22.0f);
  // Replaces the name given by BuildLevelBadge, so that the badge is found under the name listed
  // in CardControls for this panel.
  badge.GetObject().SetName(C::kNextLevel);
  panel.m_NextLevel = &badge;
  panel.m_TextNextLevelDescription = &CardLabel(root, C::kDescription, {0.0f, 25.0f}, {390.0f, 140.0f}, 18.0f);
  // Spans -195 to 5, and the other button spans 20 to 200, which leaves 15 units between them
  // inside the 420 wide panel.
  engine::Button& upgrade = kit::Button(root, C::kUpgradeButton, "", {-95.0f, -95.0f}, {200.0f, 60.0f});
  // Called before the label below is added, so that label is not restyled by it and keeps what
  // CardLabel gives it.
  ColourButton(upgrade);
  panel.m_UpgradeButton = &upgrade;
  panel.m_UpgradeButtonText =
      &CardLabel(upgrade.GetObject(), C::kUpgradeButtonText, {0.0f, 0.0f}, {200.0f, 60.0f}, 22.0f);
  kit::OnClick(upgrade, panel, "OnUpgradeButtonClicked");
  // No pointer to this button is stored in the panel; it is tied to the handler just through its
  // click.
  engine::Button& max =
      kit::Button(root, C::kMaxUpgradeButton, "SKILLS/TID_BUTTON_MAX_UPGRADE", {110.0f, -95.0f}, {180.0f, 60.0f});
  ColourButton(max);
  kit::OnClick(max, panel, "OnMaxUpgradeButtonClicked");
}

void UpgradeLine(engine::Object& slot) {
  auto& line = slot.Add<UpgradeInfoHandler>();
  auto& fade = slot.Add<engine::UiGroup>();
  // The slot starts transparent, so even an active line stays invisible until its entrance has
  // faded it to 1.
  fade.SetAlpha(0.0f);
  engine::SequencerStep step;
  step.kind = engine::SequencerStep::Kind::Fade;
  step.component = &fade;
  step.value = 1.0f;
  line.m_AnimationHandler = &Entrance(slot, step);
  line.m_Icon = &kit::Image(slot, C::kLineIcon, {-165.0f, 0.0f}, {36.0f, 36.0f});
  engine::Label& amount = CardLabel(slot, C::kLineAmount, {10.0f, 0.0f}, {290.0f, 40.0f}, 20.0f);
  amount.SetAlignment(engine::TextAlign::Left);
  line.m_UpgradeAmount = &amount;
  engine::Object& marker = kit::Panel(slot, C::kLineNew, {165.0f, 0.0f}, {60.0f, 28.0f}, false);
  marker.Add<engine::Image>().SetColor(kit::palette::kNewBadge);
  kit::Label(marker, "Caption", "MISC/TID_NEW", {0.0f, 0.0f}, {60.0f, 28.0f}).SetFontSize(16.0f);
  line.m_NewText = &marker;
  // All three pictures are handed over and none is put on m_Icon here, so the choice per line is
  // left to the handler.
  line.m_DamageSprite = LayoutSprite("upgrade_damage", 36.0f, 36.0f);
  line.m_HealSprite = LayoutSprite("upgrade_heal", 36.0f, 36.0f);
  line.m_ShiledSprite = LayoutSprite("upgrade_shield", 36.0f, 36.0f);
}

void UpgradeInfo(engine::Object& root) {
  constexpr float kLineHeight = 46.0f;
  Root(root, {400.0f, 360.0f});
  root.Add<engine::Image>().SetColor(kPanelColor);
  auto& info = root.Add<SpellUpgradeInfo>();
  engine::Object& lines = kit::Panel(root, C::kLines, {0.0f, 20.0f}, {400.0f, 320.0f});
  // The handler gets the parent of the lines, not the slots themselves. The title is created first
  // and is therefore a child ahead of them, which matters to code that walks the children.
  info.m_UpgradesInfoContainers = &lines;
  engine::Label& title =
      kit::Label(lines, C::kLinesTitle, "SKILLS/TID_UPGRADE_INFO_TITLE", {0.0f, 135.0f}, {380.0f, 40.0f});
  title.SetFontSize(24.0f);
  title.SetAlignment(engine::TextAlign::Center);
  for (int i = 0; i < kUpgradeInfoLineSlots; ++i) {
    engine::Object& slot = kit::Panel(lines, C::kLine + std::to_string(i + 1),
                                      {0.0f, 90.0f - static_cast<float>(i) * kLineHeight}, {380.0f, 40.0f}, false);
    UpgradeLine(slot);
  }
  engine::Label& condition = CardLabel(root, C::kCondition, {0.0f, -150.0f}, {380.0f, 50.0f}, 18.0f);
  engine::SequencerStep grow;
  grow.kind = engine::SequencerStep::Kind::Scale;
  grow.object = &condition.GetObject();
  grow.vector = {1.0f, 1.0f, 1.0f};
  // The returned handler is not stored in a field, so it can be reached just through the
  // condition's object.
  Entrance(condition.GetObject(), grow);
  condition.GetObject().SetActive(false);
  info.m_ConditionText = &condition;
}

void TrackingSlot(engine::Object& root) {
  Root(root, {300.0f, 70.0f});
  auto& slot = root.Add<SpellTrackingSlotHandler>();
  // Covers -143 to -93, and the text box begins at 30 - 115 = -85, so the two do not touch.
  slot.m_Icon = &kit::Image(root, C::kIcon, {-118.0f, 0.0f}, {50.0f, 50.0f});
  engine::Label& text = CardLabel(root, C::kTrackingText, {30.0f, 0.0f}, {230.0f, 70.0f}, 20.0f);
  text.SetAlignment(engine::TextAlign::Left);
  slot.m_TrackingText = &text;
}

void VanityOrbsReward(engine::Object& root, const VanityOrbsRewardServices& services) {
  Root(root, {200.0f, 250.0f});
  root.Add<engine::Image>().SetColor(kPanelColor);
  auto& reward = root.Add<VanityOrbsRewardHandler>(services);
  reward.m_SkillImage = &kit::Image(root, C::kPicture, {0.0f, 35.0f}, {150.0f, 150.0f});
  engine::Image& orb = kit::Image(root, C::kOrb, {-45.0f, -70.0f}, {44.0f, 44.0f});
  orb.SetSprite(LayoutSprite("vanity_orb", 44.0f, 44.0f));
  reward.m_Orb = &orb;
  engine::Label& amount = CardLabel(root, C::kAmount, {25.0f, -70.0f}, {90.0f, 44.0f}, 28.0f);
  amount.SetStyles(engine::FontStyles::Bold);
  reward.m_Amount = &amount;
  reward.m_SkillName = &CardLabel(root, C::kSkillName, {0.0f, -108.0f}, {190.0f, 30.0f}, 18.0f);
  // Only handed to the handler; the picture keeps its normal material until something applies this
  // one.
  reward.m_GrayMaterial = CardMaterial(root.GetEngine(), kGreyMaterial);
  auto& tooltip = root.Add<ui::InfoTooltipProvider>();
  tooltip.m_TidTag = VanityOrbsRewardHandler::kTooltipTextId;
  reward.m_Tooltip = &tooltip;
}

// The address is a bare pointer, which works because the CardTemplates constants live as long as
// the program. std::function lets plain functions such as UpgradeInfo and capturing lambdas share
// one table.
struct Entry {
  const char* address;
  std::function<void(engine::Object&)> build;
};

}  // namespace

void RegisterCardTemplates(engine::Engine& engine) {
  engine::Templates& templates = engine.GetTemplates();
  // The hand card stands for the whole set: once it is registered, a second call returns before
  // looking up seats or registering anything. If its entry leaves the table, this check needs
  // another address.
  if (templates.IsRegistered(CardTemplates::kHandCard)) return;
  FaceLayout hand;
  hand.gameplayTrail = true;
  hand.effectCards = 3;
  hand.desaturate = true;
  FaceLayout timeline;
  timeline.size = {130.0f, 130.0f};
  timeline.square = true;
  timeline.gameplayTrail = true;
  FaceLayout mulligan;
  mulligan.size = {280.0f, 385.0f};
  FaceLayout combatLog;
  combatLog.size = {200.0f, 275.0f};
  FaceLayout menu;
  menu.clickToOpenDetails = true;
  menu.keywords = true;
  menu.desaturate = true;
  // Copied after the timeline layout is complete, so it inherits the 130 by 130 square face and
  // differs only in the trail. Later changes to the timeline layout above this line carry over.
  FaceLayout summary = timeline;
  summary.gameplayTrail = false;
  FaceLayout exporter;
  exporter.size = {480.0f, 660.0f};
  FaceLayout slot;
  slot.size = {180.0f, 248.0f};
  slot.clickToOpenDetails = true;
  slot.desaturate = true;
  // The lookup happens at registration, not when a card is created, so the engine's seats have to
  // be ready before this function is called.
  const CardSeats seats = FindCardSeats(engine);
  CardKindServices services;
  services.face = SkillVisualsServicesOf(seats);
  services.hand = SkillServicesOf(seats);
  services.timeline = SkillChosenServicesOf(seats);
  services.mulligan = MulliganCardServicesOf(seats);
  services.nextLevel = SpellNextLevelDescriptionServicesOf(seats);
  services.vanityOrbs = VanityOrbsRewardServicesOf(seats);
  // Although this is a reference, a lambda that captures it by value stores a copy of the object.
  // The builders therefore stay valid after the local services are gone; capturing by reference
  // would leave them dangling.
  const SkillVisualsServices& face = services.face;
  const Entry entries[] = {
      {CardTemplates::kEffectCard, [](engine::Object& root) { BuildEffectCard(root); }},
      {CardTemplates::kHandCard, [hand, services](engine::Object& root) { HandCard(root, hand, services); }},
      {CardTemplates::kTimelineCard,
       [timeline, services](engine::Object& root) { TimelineCard(root, timeline, services); }},
      {CardTemplates::kMulliganCard,
       [mulligan, services](engine::Object& root) { MulliganCard(root, mulligan, services); }},
      {CardTemplates::kCombatLogCard, [combatLog, face](engine::Object& root) { Face(root, combatLog, face); }},
      {CardTemplates::kMenuCard, [menu, face](engine::Object& root) { Face(root, menu, face); }},
      {CardTemplates::kSummaryCard, [summary, face](engine::Object& root) { Face(root, summary, face); }},
      {CardTemplates::kExportCard, [exporter, face](engine::Object& root) { Face(root, exporter, face); }},
      {CardTemplates::kSkillSlotCard, [slot, face](engine::Object& root) { Face(root, slot, face); }},
      {CardTemplates::kRewardCard, [face](engine::Object& root) { RewardCard(root, face); }},
      {CardTemplates::kLargeCard, [face](engine::Object& root) { LargeCard(root, 1.0f, face); }},
      {CardTemplates::kLargeCardMobile, [face](engine::Object& root) { LargeCard(root, 1.25f, face); }},
      {CardTemplates::kSpellProgression, SpellProgression},
      {CardTemplates::kNextLevelDescription,
       [nextLevel = services.nextLevel](engine::Object& root) { NextLevelDescription(root, nextLevel); }},
      {CardTemplates::kUpgradeInfo, UpgradeInfo},
      {CardTemplates::kTrackingSlot, TrackingSlot},
      {CardTemplates::kVanityOrbsReward,
       [vanityOrbs = services.vanityOrbs](engine::Object& root) { VanityOrbsReward(root, vanityOrbs); }},
  };
  for (const Entry& entry : entries) templates.Register(entry.address, entry.build);
  // Sits behind the same check as the rest, so the power cards are registered along with this set.
  RegisterPowerCardTemplates(engine);
}

}  // namespace fight
