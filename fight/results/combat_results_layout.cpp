/*
 * Builds the end-of-fight results panel in code and binds every handle its manager works through.
 * BuildCombatResultsPanel makes the panel and its CombatResultsManager first, then adds the
 * children in back-to-front order: background, opponent's band, both summaries, perks panel,
 * continue button. Summary builds one side and is called once per half of the screen, with Region
 * for the anchors and Total for each counted row. Fade attaches the sequences that the manager
 * plays later on request. Names come from the controls structs, because clicks, lookups and tests
 * find the objects by them.
 */
#include "fight/results/combat_results_layout.h"

#include <memory>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/sequencer.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/card_seats.h"
#include "fight/cards/face_layout.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/results/combat_results_manager.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"

namespace fight {

namespace {

using C = CombatResultsControls;
using S = CombatResultSummaryControls;
namespace kit = ui::kit;

constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
constexpr engine::Color kHighlightColor{1.0f, 0.78f, 0.25f, 0.45f};
constexpr engine::Color kSkullColor{0.25f, 0.25f, 0.3f, 1.0f};
constexpr engine::Color kSkullFillColor = ui::kit::palette::kSkull;
constexpr engine::Color kBackgroundColor{0.05f, 0.06f, 0.1f, 1.0f};
constexpr engine::Color kEnemyBandColor{0.35f, 0.08f, 0.1f, 0.45f};
constexpr float kFadeSeconds = 0.3f;

// The skulls' animator: "skip" jumps to the filled look.
std::shared_ptr<const engine::AnimatorController> SkullController() {
  // Built on the first call and then shared by every skull on both sides, so the controller must
  // stay the same for all of them; it is held as const for that reason. Each skull still has its
  // own Animator and with it its own value of the skip parameter.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = "ResultSkull";
    engine::AnimatorParameter skip;
    skip.name = S::kSkipParameter;
    skip.type = engine::ParameterType::Bool;
    made->parameters.push_back(skip);
    for (const char* name : {"Empty", "Filled"}) {
      engine::AnimatorState state;
      state.name = name;
      state.clip = std::make_shared<engine::AnimationClip>(std::string("ResultSkull") + name, 0.5f);
      made->states.push_back(state);
    }
    // The one transition goes from Empty to Filled and is taken when the skip parameter is true.
    // This controller has no way back to Empty.
    engine::AnimatorTransition fill;
    fill.from = "Empty";
    fill.to = "Filled";
    fill.conditions.push_back({S::kSkipParameter, engine::ConditionMode::If, 0.0f});
    made->transitions.push_back(fill);
    return made;
  }();
  return controller;
}

// A fade of `object`'s group to `alpha`, played on request.
ui::UIAnimationHandler& Fade(engine::Object& object, const char* name, float alpha) {
  // The sequencer and its handler live on a child of their own, so one object can carry several
  // fades. The perks panel has two, ShowSequence to alpha 1 and CloseSequence to alpha 0.
  engine::Object& holder = object.GetEngine().CreateObject(name, &object);
  engine::UiGroup* group = object.Get<engine::UiGroup>();
  // The group is reused when the object already has one. The second fade on the perks panel
  // therefore drives the same group as the first instead of adding a rival.
  if (group == nullptr) group = &object.Add<engine::UiGroup>();
  auto& sequencer = holder.Add<engine::Sequencer>();
  engine::SequencerStep step;
  step.kind = engine::SequencerStep::Kind::Fade;
  step.component = group;
  step.value = alpha;
  step.duration = kFadeSeconds;
  sequencer.steps.push_back(step);
  auto& handler = holder.Add<ui::UIAnimationHandler>();
  handler.m_PlayMode = ui::UIAnimationHandler::PlayMode::NOTHING;
  handler.m_AmimatorSequencerController = &sequencer;
  return handler;
}

// A region of the panel by anchors, its edges on them.
engine::Object& Region(engine::Object& parent, const char* id, engine::Vec2 min, engine::Vec2 max) {
  engine::Object& region = kit::Panel(parent, id, {0.0f, 0.0f}, {0.0f, 0.0f});
  engine::RectNode& rect = *region.Get<engine::RectNode>();
  // The panel is created with no size; anchors and zero offsets then define it entirely. Anchors
  // {0.5, 0} to {1, 1} give the right half of the parent, 960 by 1080 on the full screen, and the
  // region follows the parent if that is resized.
  rect.SetAnchors(min, max);
  rect.SetOffsetMin({0.0f, 0.0f});
  rect.SetOffsetMax({0.0f, 0.0f});
  return region;
}

engine::Label& Text(engine::Object& parent, const char* id, const char* textId, engine::Vec2 at, engine::Vec2 size,
                    float fontSize) {
  engine::Label& label = kit::Label(parent, id, textId, at, size);
  label.SetFontSize(fontSize);
  label.SetAlignment(engine::TextAlign::Center);
  return label;
}

// One total: its caption, its number and the mark behind it.
void Total(engine::Object& side, const char* id, const char* captionId, float y, engine::Ref<engine::Label>& value,
           engine::Ref<engine::Object>& highlight) {
  engine::Object& row = kit::Panel(side, id, {0.0f, y}, {520.0f, 70.0f});
  engine::Image& mark = kit::Image(row, std::string(id) + "Highlight", {0.0f, 0.0f}, {520.0f, 70.0f});
  mark.SetColor(kHighlightColor);
  // The mark starts hidden and is shown only for a total that wins its comparison. It is created
  // before the two labels so that they are drawn over it.
  mark.GetObject().SetActive(false);
  highlight = &mark.GetObject();
  Text(row, "Name", captionId, {-120.0f, 0.0f}, {260.0f, 60.0f}, 30.0f);
  value = &Text(row, "Value", "", {150.0f, 0.0f}, {220.0f, 60.0f}, 40.0f);
}

// Builds one side inside the given anchors and fills the handles of its
// CombatResultSummaryHandler. The texts are left empty here; the manager's Setup has the handler
// fill them for each match.
CombatResultSummaryHandler& Summary(engine::Object& panel, const char* id, engine::Vec2 min, engine::Vec2 max) {
  engine::Object& side = Region(panel, id, min, max);
  auto& summary = side.Add<CombatResultSummaryHandler>();
  summary.m_TextName = &Text(side, S::kName, "", {0.0f, 400.0f}, {800.0f, 80.0f}, 48.0f);
  engine::Label& raidResult = Text(side, S::kRaidResult, "GAMEPLAY/TID_DRAW", {0.0f, 300.0f}, {800.0f, 100.0f}, 72.0f);
  // The raid result and the skull row share the same place, y 300, so just one of them may show.
  // The skulls are the default; a match against the environment swaps the two.
  raidResult.GetObject().SetActive(false);
  summary.m_RaidResult = &raidResult;
  engine::Object& skulls = kit::Panel(side, S::kSkulls, {0.0f, 300.0f}, {450.0f, 80.0f});
  for (int i = 0; i < CombatResultSummaryHandler::kSkullCount; ++i) {
    engine::Image& skull = kit::Image(skulls, "Skull" + std::to_string(i),
                                      {-180.0f + 90.0f * static_cast<float>(i), 0.0f}, {70.0f, 70.0f});
    skull.SetColor(kSkullColor);
    skull.GetObject().Add<engine::Animator>().SetController(SkullController());
    engine::Image& fill = kit::Image(skull.GetObject(), S::kSkullFill, {0.0f, 0.0f}, {56.0f, 56.0f});
    fill.SetColor(kSkullFillColor);
    // The fill is a child of the skull and starts hidden, so a skull looks unearned until its
    // handler says otherwise.
    fill.GetObject().SetActive(false);
  }
  summary.m_SkullContainer = &skulls;
  Total(side, S::kDamage, "STATS/TID_DAMAGE", 180.0f, summary.m_TextDamage, summary.m_DamageHighlight);
  Total(side, S::kHeal, "STATS/TID_HEAL", 100.0f, summary.m_TextHeal, summary.m_HealHighlight);
  Total(side, S::kShield, "STATS/TID_SHIELD", 20.0f, summary.m_TextShield, summary.m_ShieldHighlight);
  engine::Object& best = kit::Panel(side, S::kBestSkill, {0.0f, -190.0f}, {520.0f, 260.0f});
  summary.m_HighlightSpellContainer = &best;
  engine::Object& card = kit::Panel(best, S::kBestSkillCard, {-110.0f, 0.0f}, {200.0f, 200.0f});
  auto& face = card.Add<SkillVisualsHandler>(SkillVisualsServicesOf(FindCardSeats(panel.GetEngine())));
  // The card shows a bare square face: level, description and combat values are switched off,
  // since the damage is written in a label of its own beside it.
  fight::FaceLayout look;
  look.size = {200.0f, 200.0f};
  look.square = true;
  look.level = false;
  look.description = false;
  look.combatValues = false;
  fight::BuildFace(card, face, look);
  summary.m_HighDamageSpell = &face;
  summary.m_TextHighestSpellDamage = &Text(best, S::kBestSkillDamage, "", {130.0f, 0.0f}, {220.0f, 80.0f}, 52.0f);
  return summary;
}

}  // namespace

CombatResultsManager& BuildCombatResultsPanel(engine::Object& parent, const CombatResultsServices& services) {
  engine::Object& panel = kit::Panel(parent, C::kPanel, {0.0f, 0.0f}, kScreen, false);
  auto& results = panel.Add<CombatResultsManager>(services);
  engine::Image& background = kit::Image(panel, C::kBackground, {0.0f, 0.0f}, kScreen);
  background.SetColor(kBackgroundColor);
  results.m_ImageBackground = &background;
  // The band and the opponent's summary use the same anchors but are separate objects. The manager
  // can therefore move or mirror the band without touching the summary's texts.
  engine::Object& band = Region(panel, C::kEnemyBackground, {0.5f, 0.0f}, {1.0f, 1.0f});
  engine::Image& bandImage = band.Add<engine::Image>();
  bandImage.SetColor(kEnemyBandColor);
  results.m_EnemyBackground = &bandImage;
  results.m_PlayerSummary = &Summary(panel, C::kPlayerSide, {0.0f, 0.0f}, {0.5f, 1.0f});
  CombatResultSummaryHandler& enemy = Summary(panel, C::kEnemySide, {0.5f, 0.0f}, {1.0f, 1.0f});
  results.m_EnemySummary = &enemy;
  results.m_ShowEnemyAnimatorHandler = &Fade(enemy.GetObject(), "ShowSequence", 1.0f);

  engine::Object& perks = Region(panel, C::kPerks, {0.5f, 0.0f}, {1.0f, 1.0f});
  // The perks panel covers the same right half as the opponent's summary. It stays inactive until
  // SetupUnlockedQuests finds something to list, and the manager then keeps the opponent hidden.
  perks.SetActive(false);
  Text(perks, "Title", "RAIDS/TID_PERKS_UNLOCKED", {0.0f, 380.0f}, {800.0f, 80.0f}, 44.0f);
  results.m_QuestsContainer = &perks;
  results.m_QuestsContent = &kit::Panel(perks, C::kPerksContent, {0.0f, 0.0f}, {600.0f, 600.0f});
  results.m_ShowQuestAnimatorHandler = &Fade(perks, "ShowSequence", 1.0f);
  results.m_CloseQuestAnimatorHandler = &Fade(perks, "CloseSequence", 0.0f);

  // The last argument is the name the manager's constructor registered for ClickToContinue, so
  // both must use the same constant. The object's name is the same constant too, and ContinuePath
  // relies on that.
  kit::Button(panel, C::kContinue, "MISC/TID_BUTTON_CONTINUE", {0.0f, -450.0f}, {320.0f, 90.0f}, results, C::kContinue);
  return results;
}

}  // namespace fight
