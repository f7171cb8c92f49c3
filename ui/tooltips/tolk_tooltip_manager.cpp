/*
 * Shows one reused skill card and one reused power card next to whatever the pointer rests on. A
 * cast stops the running show, stores its inputs in members and starts a task that reads them,
 * waits, checks the hover flag, then fills, places and fades in the card. Both kinds share one
 * show task and one current source, so a new cast of either kind ends a show still in progress.
 * `OnUpdate` hides a card whose source has gone. `Setup` must have made the cards first, as a show
 * without its card ends early.
 */
#include "ui/tooltips/tolk_tooltip_manager.h"

#include <string>
#include <utility>

#include "content/defs/power_def.h"
#include "core/slots/engine_slot.h"
#include "core/utils/hierarchy.h"
#include "core/utils/manager_access.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "model/player/player_data.h"
#include "sim/combat/skill.h"
#include "ui/toolkit/player_data_access.h"
#include "ui/tooltips/fight_views.h"
#include "ui/tooltips/tooltip_handler.h"

namespace ui {

namespace {

constexpr const char* kChannel = "ui.tooltips";
constexpr float kReferenceWidth = 1920.0f;
constexpr float kReferenceHeight = 1080.0f;
constexpr float kMoveUpSeconds = 0.25f;

engine::Vec3 PositionOf(const engine::RectNode& rect) { return rect.GetObject().GetTransform().Position(); }
void PlaceAt(engine::RectNode& rect, engine::Vec3 at) { rect.GetObject().GetTransform().SetPosition(at); }

// Without a UI camera the point is returned unchanged, as if it were already in screen
// coordinates.
engine::Vec3 ThroughUiCamera(engine::Vec3 world) {
  const engine::Camera* camera = GameUtils::GetUICamera();
  return camera != nullptr ? camera->WorldToScreenPoint(world) : world;
}

void SetAlpha(engine::UiGroup* group, float alpha) {
  if (group != nullptr) group->SetAlpha(alpha);
}

bool IsActive(const engine::Ref<engine::Object>& object) {
  const engine::Object* o = object.Get();
  return o != nullptr && o->ActiveSelf();
}

// One frame of a fade-in: twice the frame time more, up to exactly 1.
void RaiseAlpha(engine::UiGroup* group, float delta) {
  if (group == nullptr) return;
  // At 0.02 seconds a frame each call adds 0.04, so a fade from 0 takes about 25 frames, or half a
  // second.
  const float next = group->GetAlpha() + 2.0f * delta;
  group->SetAlpha(next >= 1.0f ? 1.0f : next);
}

// A group that is null counts as finished, which ends the fade loops when the card disappears
// halfway.
bool FadingIn(const engine::UiGroup* group) { return group != nullptr && group->GetAlpha() < 1.0f; }

}  // namespace

Slot<TolkTooltipManager>& TolkTooltipManagerSlot(engine::Engine& engine) {
  return EngineSlot<TolkTooltipManager>(engine);
}

void TolkTooltipManager::OnCreate() {
  if (m_Seat != nullptr) m_Seat->Fill(*this);
}

// The handle holds a plain component, so the view is found by a cast at each call. A destroyed or
// never made card gives null, and callers must check for it.
ui::CardHandlerView* TolkTooltipManager::Card() const {
  return dynamic_cast<ui::CardHandlerView*>(m_CardHandler.Get());
}

ui::PowerCardHandlerView* TolkTooltipManager::PowerCard() const {
  return dynamic_cast<ui::PowerCardHandlerView*>(m_PowerHandler.Get());
}

engine::UiGroup* TolkTooltipManager::CardGroup() const {
  const ui::CardHandlerView* card = Card();
  return card != nullptr ? card->GetCanvasGroup() : nullptr;
}

engine::UiGroup* TolkTooltipManager::PowerCardGroup() const {
  const ui::PowerCardHandlerView* card = PowerCard();
  return card != nullptr ? card->GetCanvasGroup() : nullptr;
}

void TolkTooltipManager::WarnIfGone(const engine::Ref<engine::Object>& card, const char* which) const {
  if (card.IsSet() && card.Get() == nullptr) {
    GetEngine().GetJournal().Warning(kChannel, std::string("The ") + which + " tooltip card is gone");
  }
}

void TolkTooltipManager::Journal(std::string text) const {
  // The source is read at the time of the call, so the hide methods journal before they reset the
  // provider. Without a source the path is left empty.
  const TooltipHandler* source = m_CurrentContentProvider.Get();
  GetEngine().GetJournal().Info(
      kChannel, std::move(text),
      {{"provider", source != nullptr ? GameUtils::GetHierarchyPath(source->GetObject()) : std::string()}});
}

engine::Task TolkTooltipManager::Setup() {
  // A second call must not make a second pair of cards.
  if (m_IsLoaded) co_return;
  TrackSetup(kTrackingName, true);
  engine::Engine& e = GetEngine();
  const ui::CardTooltipTemplates& named = ui::CardTooltipTemplatesOf(e);
  // A template set on the manager wins over the registered one. Mobile has its own pair and does
  // not fall back to the desktop card.
  const engine::Ref<engine::Object>& cardTemplate =
      GameUtils::IsMobile() ? (m_CardTemplateMobile ? m_CardTemplateMobile : named.cardMobile)
                            : (m_CardTemplate ? m_CardTemplate : named.card);
  const engine::Ref<engine::Object>& powerTemplate = m_PowerCardTemplate ? m_PowerCardTemplate : named.powerCard;
  if (const engine::Object* original = cardTemplate.Get()) {
    engine::Object& card = e.Instantiate(*original, m_TooltipContainer.Get());
    m_Card = &card;
    ui::CardHandlerView* handler = card.GetInChildren<ui::CardHandlerView>(true);
    m_CardHandler = dynamic_cast<engine::Component*>(handler);
    m_CardTransform = card.Get<engine::RectNode>();
    if (handler != nullptr) {
      m_EffectColumn = handler->GetControlPivot();
      handler->SetHideTooltips(false);
    }
    // The card stays inactive until a show has filled and placed it, and `OnUpdate` takes an
    // active card as one being shown.
    card.SetActive(false);
  } else {
    // A missing template does not stop the set-up: the other card is still made, and shows of this
    // one end early because its view is null.
    e.GetJournal().Error(kChannel, "No skill tooltip card template");
  }
  if (const engine::Object* original = powerTemplate.Get()) {
    engine::Object& card = e.Instantiate(*original, m_TooltipContainer.Get());
    m_PowerCard = &card;
    m_PowerHandler = dynamic_cast<engine::Component*>(card.GetInChildren<ui::PowerCardHandlerView>(true));
    m_PowerCardTransform = card.Get<engine::RectNode>();
    card.SetActive(false);
  } else {
    e.GetJournal().Error(kChannel, "No power tooltip card template");
  }
  // Set before the wait, so that `OnUpdate` already works and a repeated call returns at once
  // during that frame.
  m_IsLoaded = true;
  co_await engine::NextFrame();
  TrackSetup(kTrackingName, false);
}

void TolkTooltipManager::OnUpdate() {
  if (!m_IsLoaded) return;
  const TooltipHandler* source = m_CurrentContentProvider.Get();
  // A source that is inactive itself or under an inactive parent counts as gone. The result is
  // taken once, before either hide resets the provider, so both cards are judged by the same
  // state.
  const bool sourceGone = source == nullptr || !source->GetObject().ActiveInTree();
  if (IsActive(m_Card) && sourceGone) DisableSkillTooltip();
  if (IsActive(m_PowerCard) && sourceGone) HidePowerTooltip();
}

void TolkTooltipManager::StopShowTask() {
  if (m_ShowTask.IsSet()) engine::StopTask(*this, m_ShowTask);
}

// Both parts are needed: a card flagged as a gameplay card but shown outside the fight scene is
// delayed and placed like any other.
bool TolkTooltipManager::IsFightHandCard() const { return m_IsGameplayCard && GameUtils::IsGameplaySceneLoaded(); }

void TolkTooltipManager::CastSkillTooltip(TooltipHandler* source, Raid::SkillPtr skill,
                                          const ui::SkillDescription& description,
                                          const Raid::CharacterStats& baseStats, const Raid::CharacterStats& skillStats,
                                          const std::vector<Raid::StatusEffectData>& effects, bool isGameplayCard,
                                          bool moveToSide, bool blockCard, bool showPlayableHighlight,
                                          bool cameraSpace) {
  // The old task goes first, since it reads the same members and could otherwise carry on with a
  // mix of old and new values.
  StopShowTask();
  m_MoveToSide = moveToSide;
  m_IsGameplayCard = isGameplayCard;
  m_PendingProvider = source;
  m_RaidSkill = std::move(skill);
  // Read now and kept as a number, so the show no longer needs the source for it; no source means
  // a cost of 0.
  m_ManaCost = source != nullptr ? source->m_ManaCost : 0;
  m_Description = description;
  m_SkillStats = skillStats;
  m_BaseStats = baseStats;
  m_AttachedStatusEffects = effects;
  m_BlockCard = blockCard;
  m_ShowPlayableHighlight = showPlayableHighlight;
  m_IsCameraSpace = cameraSpace;
  m_ShowTask = engine::StartTask(*this, ShowSkillTooltip());
}

engine::Task TolkTooltipManager::ShowSkillTooltip() {
  engine::Engine& e = GetEngine();
  // The source becomes current before the delay, so a source lost while waiting is already the one
  // being followed.
  m_CurrentContentProvider = m_PendingProvider;
  // Takes back the enlargement of an earlier show on mobile; the scale for this show is applied
  // after the card is placed.
  ApplyMobileScale(false, 1.0f, 1.0f);
  const bool handCard = IsFightHandCard();
  if (handCard) {
    const ui::GameManagerView* fight = ui::kit::Seated(m_Fight);
    // While a card is dragged no enlarged card may open, so the show ends before it touches the
    // source's alpha.
    if (fight != nullptr && fight->IsDraggingSkill()) co_return;
  } else {
    co_await engine::RealSeconds(m_Delay);
  }
  if (TooltipHandler* source = m_CurrentContentProvider.Get()) {
    if (auto* group = source->GetObject().Get<engine::UiGroup>()) {
      // Kept so that `DisableSkillTooltip` can put it back. A hand card is made invisible here
      // because the enlarged card takes its place.
      m_ProviderAlpha = group->GetAlpha();
      if (handCard) group->SetAlpha(0.0f);
    }
  }
  // Tested after the wait, so a pointer that left during the delay opens nothing.
  if (!m_MouseHovering || m_RaidSkill == nullptr) co_return;
  engine::RectNode* card = m_CardTransform.Get();
  ui::CardHandlerView* handler = Card();
  if (card == nullptr || handler == nullptr) {
    WarnIfGone(m_Card, "skill");
    co_return;
  }
  // Filled before it is placed, because `PositionSkillCard` goes by the card's size and its active
  // effect entries at that moment.
  handler->SetAndPrompt(*m_RaidSkill, m_Description, m_BaseStats, m_SkillStats, m_ManaCost, true, m_BlockCard,
                        m_ShowPlayableHighlight, false);
  PositionSkillCard();
  card->GetObject().SetActive(true);
  Journal("show skill card " + m_RaidSkill->m_SkillDefId.value_or(std::string()));
  const float sy = static_cast<float>(e.GetScreen().height) / kReferenceHeight;
  if (handCard) {
    // An earlier upward move would keep placing the same card from its old start point.
    if (m_MoveUpTask.IsSet()) engine::StopTask(*this, m_MoveUpTask);
    float lift = 0.0f;
    if (const TooltipHandler* source = m_CurrentContentProvider.Get()) {
      if (const auto* hand = source->GetObject().Get<ui::SkillHandlerView>()) lift = hand->GetCardOffsetY();
    }
    if (GameUtils::IsMobile()) lift += 100.0f;
    engine::Vec3 at = PositionOf(*card);
    // The lift is in units of the 1080 reference height. On a mobile screen 2160 high, a hand
    // offset of 50 gives (50 + 100) * 2 = 300.
    at.y += lift * sy;
    at.z = 0.0f;
    PlaceAt(*card, at);
    // The move takes its start from the card's position, so it is started after the lift has been
    // applied.
    m_MoveUpTask = engine::StartTask(*this, MoveCardUpwards());
    ApplyMobileScale(true, 1.7f, 0.75f);
    // A hand card appears at full alpha at once and skips the fade below.
    SetAlpha(handler->GetCanvasGroup(), 1.0f);
    co_return;
  }
  // On mobile a card placed to the side is enlarged to 1.25, while one placed above or below stays
  // at 1.
  ApplyMobileScale(m_MoveToSide, 1.25f, 0.9f);
  // The card is read again after each frame: a scene change may have taken it.
  while (FadingIn(CardGroup())) {
    co_await engine::NextFrame();
    RaiseAlpha(CardGroup(), e.GetTime().Delta());
  }
}

void TolkTooltipManager::PositionSkillCard() {
  const TooltipHandler* source = m_CurrentContentProvider.Get();
  engine::RectNode* card = m_CardTransform.Get();
  if (source == nullptr || card == nullptr || !source->GetObject().ActiveInTree()) return;
  const engine::ScreenInfo& screen = GetEngine().GetScreen();
  const engine::Vec3 sourcePoint = source->GetObject().GetTransform().Position();
  if (IsFightHandCard()) {
    // With the pivot at the bottom middle, the card stands on the source's point and extends
    // upwards from it.
    card->SetPivot({0.5f, 0.0f});
    PlaceAt(*card, ThroughUiCamera(sourcePoint));
  } else {
    card->SetPivot({0.5f, 0.5f});
    const engine::Vec3 p = m_IsCameraSpace ? ThroughUiCamera(sourcePoint) : sourcePoint;
    const float sx = static_cast<float>(screen.width) / kReferenceWidth;
    const float sy = static_cast<float>(screen.height) / kReferenceHeight;
    const auto* sourceRect = source->GetObject().Get<engine::RectNode>();
    const engine::Vec2 sourceSize = sourceRect != nullptr ? sourceRect->Size() : engine::Vec2{};
    const engine::Vec2 cardSize = card->Size();
    engine::Vec3 at = p;
    if (m_MoveToSide) {
      // On a 1920 x 1080 screen with the default spacing, a card 300 wide and a source 100 wide
      // give 45 + 150 + 50 = 245. A source at x = 400 puts the card's centre at 645, one at 1500
      // puts it at 1255. On mobile the gap of 45 grows to 112.5.
      float gap = sx * (m_Spacing + 25.0f);
      if (GameUtils::IsMobile()) gap *= 2.5f;
      const float distance = gap + sx * cardSize.x / 2.0f + sx * sourceSize.x / 2.0f;
      at.x += p.x < static_cast<float>(screen.width / 2) ? distance : -distance;
    } else {
      const float distance = sy * m_Spacing + sy * cardSize.y / 2.0f + sy * sourceSize.y / 2.0f;
      // The card goes towards the half with more room: up from a source in the lower half, down
      // from one in the upper half.
      at.y += p.y < static_cast<float>(screen.height / 2) ? distance : -distance;
    }
    PlaceAt(*card, at);
    // `Size` is in reference units and the position in screen pixels, so the size is scaled before
    // the edges are compared.
    KeepInsideScreen(*card, m_ScreenMargin, {sx * cardSize.x, sy * cardSize.y});
  }
  // Decided from the final position, after the screen edges may have pushed the card along.
  SetEffectPositions(PositionOf(*card).x < static_cast<float>(screen.width / 2));
}

// Takes the position as the rectangle's centre, so callers need a middle pivot and a size in
// pixels. The upper and right edges are corrected first, so the lower and left ones win if the
// rectangle is too large. With height 1080, margin 10 and size 1100, a centre at 540 moves to 520,
// then to 560: the lower edge keeps its margin and the top runs over.
void TolkTooltipManager::KeepInsideScreen(engine::RectNode& rect, float margin, engine::Vec2 size) const {
  const engine::ScreenInfo& screen = GetEngine().GetScreen();
  const auto width = static_cast<float>(screen.width);
  const auto height = static_cast<float>(screen.height);
  const float my = margin * height / kReferenceHeight;
  const float mx = margin * width / kReferenceWidth;
  const float hw = size.x / 2.0f;
  const float hh = size.y / 2.0f;
  engine::Vec3 at = PositionOf(rect);
  if (at.y + hh > height - my) at.y -= at.y + hh - (height - my);
  if (at.y - hh < my) at.y += my - (at.y - hh);
  if (at.x + hw > width - mx) at.x -= at.x + hw - (width - mx);
  if (at.x - hw < mx) at.x += mx - (at.x - hw);
  PlaceAt(rect, at);
}

void TolkTooltipManager::SetEffectPositions(bool cardOnLeft) {
  engine::RectNode* card = m_CardTransform.Get();
  engine::RectNode* column = m_EffectColumn.Get();
  if (card == nullptr) return;
  const bool handCard = IsFightHandCard();
  const ui::CardHandlerView* handler = Card();
  if (column != nullptr && handler != nullptr) {
    // Taken before the pivot changes and set again at the end, so the card itself stays where it
    // was placed.
    const engine::Vec3 cardAt = PositionOf(*card);
    card->SetPivot({0.5f, 1.0f});
    engine::Object& columnObject = column->GetObject();
    engine::RectNode* list = columnObject.ChildCount() > 0 ? columnObject.Child(0).Get<engine::RectNode>() : nullptr;
    if (list != nullptr) list->SetPivot({0.5f, 1.0f});
    engine::Vec3 at = PositionOf(*column);
    at.y = cardAt.y;
    // Mirrors the column to the card's free side. With the card at 500 and the column at 300, the
    // column moves to 700; one already on the right stays. The next line does the reverse for a
    // card on the right.
    if (cardOnLeft && cardAt.x - at.x > 0.0f) at.x += 2.0f * (cardAt.x - at.x);
    if (!cardOnLeft && at.x - cardAt.x > 0.0f) at.x -= 2.0f * (at.x - cardAt.x);
    std::size_t shown = 0;
    if (columnObject.ChildCount() > 0) {
      const engine::Object& effects = columnObject.Child(0);
      for (std::size_t i = 0; i < effects.ChildCount(); ++i) shown += effects.Child(i).ActiveSelf() ? 1u : 0u;
    }
    const float h = handler->GetEffectCardHeight();
    // Tests whether the list would run below the screen. From y = 500 with entries 120 high, four
    // end at 20 and fit, while five would reach -100. The column then drops by the card's height
    // and the list takes a bottom pivot, so it grows upwards instead.
    if (at.y - h * static_cast<float>(shown) < 0.0f) {
      at.y -= card->Size().y * static_cast<float>(GetEngine().GetScreen().height) / kReferenceHeight;
      if (list != nullptr) list->SetPivot({0.5f, 0.0f});
    }
    PlaceAt(*column, at);
    PlaceAt(*card, cardAt);
  }
  // Gives back the pivot `PositionSkillCard` chose, also when there is no column.
  // `KeepInsideScreen` relies on the middle one when `ApplyMobileScale` calls it next.
  card->SetPivot(handCard ? engine::Vec2{0.5f, 0.0f} : engine::Vec2{0.5f, 0.5f});
}

// Does nothing outside mobile. Without `enlarge` both scales go back to 1 and the two scale
// arguments are ignored.
void TolkTooltipManager::ApplyMobileScale(bool enlarge, float cardScale, float effectScale) {
  if (!GameUtils::IsMobile()) return;
  engine::RectNode* card = m_CardTransform.Get();
  engine::RectNode* column = m_EffectColumn.Get();
  if (!enlarge) {
    if (card != nullptr) card->GetObject().GetTransform().SetLocalScale({1, 1, 0});
    if (column != nullptr) column->GetObject().GetTransform().SetLocalScale({1, 1, 0});
    return;
  }
  if (card != nullptr) card->GetObject().GetTransform().SetLocalScale({cardScale, cardScale, 0});
  if (column != nullptr) column->GetObject().GetTransform().SetLocalScale({effectScale, effectScale, 0});
  // The enlarged card may now cross the margin, so it is fitted again with its scaled size: 300
  // wide at 1.25 counts as 375 on a screen 1920 wide. Gameplay cards are left out, since in the
  // fight hand they stand on a bottom pivot.
  if (card != nullptr && !m_IsGameplayCard) {
    const engine::ScreenInfo& screen = GetEngine().GetScreen();
    const engine::Vec2 size = card->Size();
    KeepInsideScreen(*card, m_ScreenMargin,
                     {static_cast<float>(screen.width) / kReferenceWidth * size.x * cardScale,
                      static_cast<float>(screen.height) / kReferenceHeight * size.y * cardScale});
  }
}

engine::Task TolkTooltipManager::MoveCardUpwards() {
  engine::RectNode* card = m_CardTransform.Get();
  if (card == nullptr) co_return;
  const engine::Engine& e = GetEngine();
  // The step is 10 pixels on a screen 1080 high. The card jumps up by one step and then glides one
  // more within a quarter of a second, from 10 to 20 above its start.
  const float o = 10.0f * static_cast<float>(e.GetScreen().height) / kReferenceHeight;
  const engine::Vec3 start = PositionOf(*card);
  PlaceAt(*card, {start.x, start.y + o, 0.0f});
  float timer = 0.0f;
  while (timer < kMoveUpSeconds) {
    co_await engine::NextFrame();
    timer += e.GetTime().Delta();
    // The handle is read again after each wait, as the card may have been destroyed meanwhile.
    if (engine::RectNode* live = m_CardTransform.Get()) PlaceAt(*live, {start.x, start.y + o + timer * 4.0f * o, 0.0f});
  }
  // The last frame can overshoot: a timer of 0.26 gives 20.4 instead of 20. This sets the exact
  // end point.
  if (engine::RectNode* live = m_CardTransform.Get()) PlaceAt(*live, {start.x, start.y + 2.0f * o, 0.0f});
}

void TolkTooltipManager::CastPowerTooltip(TooltipHandler* source, const PowerDef* power, bool cameraSpace) {
  StopShowTask();
  // Only the pointer is kept, so the definition must stay alive at least until the show has
  // finished with it.
  m_PowerDef = power;
  m_PendingProvider = source;
  m_IsCameraSpace = cameraSpace;
  m_ShowTask = engine::StartTask(*this, ShowPowerTooltip());
}

engine::Task TolkTooltipManager::ShowPowerTooltip() {
  engine::Engine& e = GetEngine();
  m_CurrentContentProvider = m_PendingProvider;
  co_await engine::RealSeconds(m_Delay);
  // As for skills, the hover flag is tested after the delay, so a short pass over a source shows
  // nothing.
  if (!m_MouseHovering || m_PowerDef == nullptr) co_return;
  ui::PowerCardHandlerView* powerCard = PowerCard();
  if (powerCard == nullptr) {
    WarnIfGone(m_PowerCard, "power");
    co_return;
  }
  // Cleared here, so that each power show fades in from nothing even if the card was still
  // visible.
  SetAlpha(powerCard->GetCanvasGroup(), 0.0f);
  // A running fight's match level comes first, then the signed-in player's level; with neither,
  // the card shows level 1.
  int level = 1;
  const ui::GameManagerView* fight = ui::kit::Seated(m_Fight);
  if (GameUtils::IsGameplaySceneLoaded() && fight != nullptr) {
    level = fight->GetMatchLevel();
  } else if (const Model::PlayerData* player = ui::kit::Seated(m_Player)) {
    level = player->m_Level;
  }
  powerCard->Setup(*m_PowerDef, false, level);
  const TooltipHandler* source = m_CurrentContentProvider.Get();
  // The gap grows in whole steps of the reference height, never fractionally.
  const float gap = m_Spacing * static_cast<float>(e.GetScreen().height / 1080);
  powerCard->Move(source != nullptr ? source->GetObject().Get<engine::RectNode>() : nullptr, gap, m_ScreenMargin,
                  m_IsCameraSpace);
  if (engine::Object* card = m_PowerCard.Get()) card->SetActive(true);
  Journal("show power card " + m_PowerDef->m_Id);
  while (FadingIn(PowerCardGroup())) {
    co_await engine::NextFrame();
    RaiseAlpha(PowerCardGroup(), e.GetTime().Delta());
  }
}

void TolkTooltipManager::DisableSkillTooltip() {
  StopShowTask();
  // Read before the card is made inactive, so that a call with nothing on screen writes no hide
  // entry.
  const bool wasShown = IsActive(m_Card);
  ui::CardHandlerView* handler = Card();
  if (handler != nullptr) SetAlpha(handler->GetCanvasGroup(), 0.0f);
  if (m_IsGameplayCard) {
    if (TooltipHandler* source = m_CurrentContentProvider.Get()) {
      // Puts back the alpha the show stored before it hid the hand card. This needs the provider,
      // so the reset comes last.
      SetAlpha(source->GetObject().Get<engine::UiGroup>(), m_ProviderAlpha);
    }
  }
  if (handler != nullptr) handler->ResetTool();
  if (engine::Object* card = m_Card.Get()) card->SetActive(false);
  if (wasShown) Journal("hide skill card");
  m_CurrentContentProvider.Reset();
}

void TolkTooltipManager::HidePowerTooltip() {
  StopShowTask();
  if (ui::PowerCardHandlerView* powerCard = PowerCard()) {
    SetAlpha(powerCard->GetCanvasGroup(), 0.0f);
    powerCard->ResetTool();
  }
  if (engine::Object* card = m_PowerCard.Get()) card->SetActive(false);
  // Written without a check, because `OnUpdate`, which calls this method, has already found the
  // card active.
  Journal("hide power card");
  m_CurrentContentProvider.Reset();
}

}  // namespace ui
