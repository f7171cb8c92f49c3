/*
 * Builds one canvas under the persistent root and writes its parts into the manager's fields. The
 * canvas holds the folded balance panel, whose child counters fold and unfold with it, and beside
 * the panel the spawners with their amount labels. One loop over the look table makes a spawner
 * for each kind and a counter for each kind but the battle pass, with the kind's enum value
 * choosing the manager field to fill. Presses are switched off last, once all these graphics
 * exist.
 */
#include "ui/toolkit/flying/flying_items_layout.h"

#include <string>

#include "engine/anim/sequencer.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_graphic.h"
#include "ui/kit/layout_kit.h"
#include "ui/toolkit/animation/ui_animation_handler.h"
#include "ui/toolkit/currency/currency_balance_handler.h"
#include "ui/toolkit/flying/animated_flying_item.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"
#include "ui/toolkit/flying/flying_item_spawner.h"
#include "ui/toolkit/flying/flying_item_tracker.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"

namespace ui {

namespace {

// Above the menus and their header, below the popups: a reward won in a
// popup flies once the popup has closed.
constexpr int kFlyingItemsSortingOrder = 5;
// Room for four counters 220 wide with centres 250 apart: the outer ones, at -375 and 375, reach
// 485 to either side, within the half width of 500.
constexpr engine::Vec2 kPanelSize{1000.0f, 120.0f};
// The panel hangs below the header, centred.
constexpr engine::Vec2 kPanelAt{0.0f, 330.0f};
constexpr engine::Vec2 kCounterSize{220.0f, 80.0f};
constexpr engine::Vec2 kIconSize{64.0f, 64.0f};
constexpr float kSlideSeconds = 0.25f;
constexpr engine::Color kPanelColour{0.05f, 0.05f, 0.1f, 0.85f};
constexpr engine::Color kBarBackColour{0.2f, 0.2f, 0.2f, 1.0f};
constexpr engine::Color kBarFillColour{0.3f, 0.8f, 1.0f, 1.0f};

// The order of the rows is free, because the manager field is chosen by `kind`; a kind without a
// row would leave its fields untouched.
struct KindLook {
  FlyingItemType kind;
  const char* sprite;
  float counterX;  // within the panel; unused for the battle pass
};

constexpr KindLook kLooks[] = {
    {FlyingItemType::RUNESTONES, "currency_soft", -375.0f},
    {FlyingItemType::CRYSTALS, "currency_hard", -125.0f},
    {FlyingItemType::EXPERIENCE, "experience", 375.0f},
    {FlyingItemType::HERO_ORBS, "hero_orbs", 125.0f},
    {FlyingItemType::BP_EXPERIENCE, "battle_pass_experience", 0.0f},
};

// `scale` is the value to end on, the same for all three axes: 1 unfolds the target and 0 folds it
// to nothing.
engine::SequencerStep ScaleStep(engine::Object& target, float scale, float seconds) {
  engine::SequencerStep step;
  step.kind = engine::SequencerStep::Kind::Scale;
  step.object = &target;
  step.vector = {scale, scale, scale};
  step.duration = seconds;
  return step;
}

// A handler played only when code asks, running `steps` on `holder`.
UIAnimationHandler& Animation(engine::Object& holder, const std::string& id,
                              std::initializer_list<engine::SequencerStep> steps) {
  // The sequencer gets a child object of its own, so one holder can carry several animations, as
  // the panel does with Show and Close.
  engine::Object& object = holder.GetEngine().CreateObject(id, &holder);
  auto& sequencer = object.Add<engine::Sequencer>();
  // Copies the steps, since the caller's initializer list is gone once the call is over.
  sequencer.steps.assign(steps);
  auto& handler = object.Add<UIAnimationHandler>();
  handler.m_PlayMode = UIAnimationHandler::PlayMode::NOTHING;
  handler.m_AmimatorSequencerController = &sequencer;
  return handler;
}

engine::Image& Icon(engine::Object& parent, const std::string& id, const char* sprite, engine::Vec2 at) {
  engine::Image& icon = kit::Image(parent, id, at, kIconSize);
  icon.SetSprite(engine::Sprite::Make(sprite, kIconSize.x, kIconSize.y));
  return icon;
}

// The panel closed: folded to nothing until its show animation unfolds it.
CurrencyBalanceHandler& BuildPanel(engine::Object& canvas) {
  engine::Object& panel = kit::Panel(canvas, "BalancePanel", kPanelAt, kPanelSize);
  kit::Image(panel, "Background", {0.0f, 0.0f}, kPanelSize).SetColor(kPanelColour);
  panel.GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
  auto& balance = panel.Add<CurrencyBalanceHandler>();
  // The step scales the panel and not the child that runs it, so the background and the counters
  // unfold along with the panel.
  balance.m_ShowAnimation = &Animation(panel, "Show", {ScaleStep(panel, 1.0f, kSlideSeconds)});
  balance.m_CloseAnimation = &Animation(panel, "Close", {ScaleStep(panel, 0.0f, kSlideSeconds)});
  return balance;
}

// The counter is a child of the panel, so it needs no show or close animation of its own.
FlyingItemTracker& BuildCounter(CurrencyBalanceHandler& balance, const KindLook& look) {
  const std::string name(ui::flying::NameOf(look.kind));
  engine::Object& counter = kit::Panel(balance.GetObject(), name + "Counter", {look.counterX, 0.0f}, kCounterSize);
  auto& tracker = counter.Add<FlyingItemTracker>();
  tracker.m_FlyingItemType = look.kind;
  // The icon covers -102 to -38 and the amount beside it, 140 wide around 40, covers -30 to 110:
  // they do not overlap, and the text ends at the counter's edge.
  engine::Image& icon = Icon(counter, "Icon", look.sprite, {-70.0f, 0.0f});
  tracker.m_CurrencyIconTransform = &icon.GetObject();
  tracker.m_ShakeObject = &icon.GetObject();
  tracker.m_ShakeAmplitude = 1.2f;
  tracker.m_ShakeDuration = 0.15f;
  tracker.m_Label =
      &kit::TextLine(counter, "Amount", {40.0f, 0.0f}, {140.0f, kCounterSize.y}, 36.0f, engine::TextAlign::Left);
  // Progress inside a level needs a bar as well as a number; the other kinds leave `m_ProgressBar`
  // unset.
  if (look.kind == FlyingItemType::EXPERIENCE) {
    engine::Object& bar = kit::Panel(counter, "Bar", {40.0f, -30.0f}, {140.0f, 12.0f});
    kit::Image(bar, "Back", {0.0f, 0.0f}, {140.0f, 12.0f}).SetColor(kBarBackColour);
    engine::Image& fill = kit::Image(bar, "Fill", {0.0f, 0.0f}, {140.0f, 12.0f});
    fill.SetColor(kBarFillColour);
    // A filled image draws a share of its width: 300 points in a level that runs from 250 to 500
    // fill 0.2 of it.
    fill.SetType(engine::ImageType::Filled);
    fill.SetFillMethod(engine::FillMethod::Horizontal);
    auto& progress = bar.Add<ImageProgressBarHandler>();
    progress.m_MainProgressImage = &fill;
    // The counter's label shows the level; the bar's own text stays empty.
    progress.m_Text = &kit::TextLine(bar, "Text", {0.0f, 0.0f}, {140.0f, 12.0f}, 10.0f);
    progress.m_TextType = ImageProgressBarHandler::ProgressTextType::NONE;
    tracker.m_ProgressBar = &progress;
  }
  return tracker;
}

FlyingItemSpawner& BuildSpawner(engine::Object& canvas, const KindLook& look) {
  const std::string name(ui::flying::NameOf(look.kind));
  engine::Object& origin = kit::Panel(canvas, name + "Spawner", {0.0f, 0.0f}, kIconSize);
  auto& spawner = origin.Add<FlyingItemSpawner>();
  engine::Image& coin = Icon(origin, "FlyingIcon", look.sprite, {0.0f, 0.0f});
  coin.GetObject().Add<AnimatedFlyingItem>();
  // A template for the flying icons, kept inactive so that it does not show at the origin itself.
  coin.GetObject().SetActive(false);
  spawner.m_CurrencyToSpawn = &coin.GetObject();
  spawner.m_OriginRadius = 60.0f;
  spawner.m_LateralOffsetAmplitude = 40.0f;
  // The label is a sibling: it sits below the spawner wherever it moves.
  engine::Label& amount = kit::TextLine(canvas, name + "Amount", {0.0f, 0.0f}, {200.0f, 50.0f}, 40.0f);
  // Starts folded, as the intro also leaves it, so the amount is hidden before and after it plays.
  amount.GetObject().GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
  engine::Object& label = amount.GetObject();
  spawner.m_AmountLabel = &amount;
  // Pops up, stays while the icons rise, and folds away.
  engine::SequencerStep hold;
  // A pause needs no target object, just a duration.
  hold.kind = engine::SequencerStep::Kind::Interval;
  hold.duration = 1.0f;
  // Takes 1.35 s in all: 0.15 up, 1.0 held, 0.2 down.
  spawner.m_AmountLabelIntro =
      &Animation(label, "Intro", {ScaleStep(label, 1.0f, 0.15f), hold, ScaleStep(label, 0.0f, 0.2f)});
  return spawner;
}

// The panel and the icons are a show over the screen: a press goes through
// them to the control below, as it does while they are hidden.
void PassPresses(engine::Object& object) {
  // Reaches the graphics that exist at the time of the call; one added to the canvas later must
  // have its flag cleared separately.
  for (engine::Graphic* graphic : object.GetAllInChildren<engine::Graphic>(true)) graphic->SetRaycastTarget(false);
}

}  // namespace

// Meant for one call per manager: a second call would build another canvas and point the manager's
// fields at the new parts.
void BuildFlyingItemsLayout(engine::Object& persistentRoot, AnimatedFlyingItemsManager& manager) {
  engine::Object& object = persistentRoot.GetEngine().CreateObject("FlyingItemsCanvas", &persistentRoot);
  object.Add<engine::Canvas>().SetSortingOrder(kFlyingItemsSortingOrder);
  object.Add<engine::UiScaler>().SetReferenceResolution({1920.0f, 1080.0f});

  CurrencyBalanceHandler& balance = BuildPanel(object);
  manager.m_BalanceContainer = &balance;
  // Both arrays follow the enum's values, runestones 0 to battle pass 4, so a reordered enum needs
  // them reordered too.
  engine::Ref<FlyingItemSpawner>* spawners[] = {&manager.m_SoftCurrencySpawner, &manager.m_HardCurrencySpawner,
                                                &manager.m_ExperienceSpawner, &manager.m_HeroOrbCurrencySpawner,
                                                &manager.m_BattlePassExperienceSpawner};
  engine::Ref<FlyingItemTracker>* trackers[] = {&manager.m_SoftCurrencyTracker, &manager.m_HardCurrencyTracker,
                                                &manager.m_ExperienceTracker, &manager.m_HeroOrbCurrencyTracker};
  for (const KindLook& look : kLooks) {
    const auto index = static_cast<std::size_t>(look.kind);
    *spawners[index] = &BuildSpawner(object, look);
    // `trackers` has four entries, and the battle pass's value, 4, would index past its end.
    if (look.kind != FlyingItemType::BP_EXPERIENCE) *trackers[index] = &BuildCounter(balance, look);
  }
  PassPresses(object);
}

}  // namespace ui
