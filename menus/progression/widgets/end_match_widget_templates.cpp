/*
 * Registers the three widget templates under the addresses the fight code asks for. Each builder
 * receives an empty root, gives it a size, adds the handler component and binds the handler's
 * references to the children it creates. The handlers therefore look up nothing by name; a child
 * that is not bound here stays unknown to them.
 */
#include "menus/progression/widgets/end_match_widget_templates.h"

#include "engine/anim/sequencer.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "fight/modes/end_match_widgets.h"
#include "menus/progression/progression_widgets_layout.h"
#include "menus/progression/widgets/ranking_medal_handler.h"
#include "menus/progression/widgets/trophies_progress_bar_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = EndMatchWidgetControls;

// The bar and the chest counter are sibling panels under one root, and the handler swaps between
// them by showing one and hiding the other. The chest panel starts inactive, so a new widget shows
// the bar.
void BuildTrophyBar(engine::Object& root, const TrophiesProgressBarServices& services) {
  root.Add<engine::RectNode>().SetSizeDelta({560.0f, 50.0f});
  auto& h = root.Add<TrophiesProgressBarHandler>(services);
  engine::Object& bar = kit::Panel(root, C::kBarView, {0.0f, 0.0f}, {560.0f, 50.0f});
  bar.Add<engine::Image>().SetColor(kit::palette::kBarBack);
  engine::Image& fill = kit::Image(bar, C::kFill, {0.0f, 0.0f}, {560.0f, 50.0f});
  // A horizontally filled image keeps its full 560 by 50 rectangle and draws only a share of it,
  // so progress never changes the layout.
  fill.SetType(engine::ImageType::Filled);
  fill.SetFillMethod(engine::FillMethod::Horizontal);
  fill.SetColor(kit::palette::kTrophyBar);
  h.m_MainProgressImage = fill;
  h.m_Text = &kit::TextLine(bar, C::kText, {0.0f, 0.0f}, {540.0f, 44.0f}, 28.0f);
  h.m_ProgressBarContainer = bar;
  engine::Object& chest = kit::Panel(root, C::kChestView, {0.0f, 0.0f}, {560.0f, 120.0f}, false);
  h.m_QuillmarChestImage = &kit::Image(chest, C::kChestImage, {-200.0f, 0.0f}, {110.0f, 110.0f});
  engine::Label& counter = kit::TextLine(chest, C::kChestElo, {80.0f, 0.0f}, {380.0f, 60.0f}, 32.0f);
  // The handler writes this counter with colour, size and sprite tags, which would appear as plain
  // text without rich text.
  counter.SetRichText(true);
  h.m_TextCurrentChestELO = counter;
  h.m_QuillmarChestContainer = chest;
}

// The images get no sprites here; they come with the handler's SetUp, which picks them by league
// and division.
void BuildLeagueMedal(engine::Object& root) {
  root.Add<engine::RectNode>().SetSizeDelta({90.0f, 90.0f});
  auto& h = root.Add<RankingMedalHandler>();
  h.m_MedalBase = &kit::Image(root, C::kMedalBase, {0.0f, 0.0f}, {90.0f, 90.0f});
  h.m_MedalRing = &kit::Image(root, C::kMedalRing, {0.0f, 0.0f}, {90.0f, 90.0f});
  h.m_MedalRank = &kit::Image(root, C::kMedalRank, {0.0f, -30.0f}, {50.0f, 30.0f});
}

// The badge pops once as the end-of-match popup reveals it.
void BuildEndMatchWinStreak(engine::Object& root) {
  root.Add<engine::RectNode>().SetSizeDelta({340.0f, 70.0f});
  BuildWinStreakOn(root);
  // A punch of 0.15 on x and y, and none on z, over 0.4 seconds. It is added as an animation on
  // request, so building the badge does not play it; the popup does so through PlaySequence.
  engine::SequencerStep punch;
  punch.kind = engine::SequencerStep::Kind::PunchScale;
  punch.object = &root;
  punch.vector = {0.15f, 0.15f, 0.0f};
  punch.duration = 0.4f;
  ui::AddAnimationOnRequest(root, {punch});
}

}  // namespace

// The trophy bar's services are captured by value, since widgets are made from the template long
// after this call returns. Only the pointers are copied, so the objects they point to must live as
// long as widgets can be made.
void RegisterEndMatchWidgetTemplates(engine::Engine& engine, const TrophiesProgressBarServices& trophyBar) {
  engine::Assets& assets = engine.Facility<engine::Assets>();
  assets.RegisterTemplate(fight::EndMatchTemplates::kTrophyBar, {},
                          [trophyBar](engine::Object& root) { BuildTrophyBar(root, trophyBar); });
  assets.RegisterTemplate(fight::EndMatchTemplates::kLeagueMedal, {}, BuildLeagueMedal);
  assets.RegisterTemplate(fight::EndMatchTemplates::kWinStreak, {}, BuildEndMatchWinStreak);
}

}  // namespace menus
