/*
 * Builds the object tree of the played-card panel and connects its parts to the CardPlayedHandler
 * fields that the set-up methods read. RegisterCardPlayedTemplate puts BuildCardPlayedPanel behind
 * a template name; the builder adds the face, texts, effects, target rows and animator to the root
 * it is given. The animation states are made once, and their triggers use the handler's own
 * constants, so the names agree on both sides. The finished root is left inactive until a set-up
 * switches it on.
 */
#include "fight/hud/card_played_layout.h"

#include <memory>
#include <string>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/render/particle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/hud/card_played_handler.h"
#include "fight/hud/combat_log_target_block.h"
#include "fight/hud/hud_templates.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

using C = CardPlayedControls;
using Kind = CardPlayedHandler::CustomCardKind;

// Positions count from the parent's centre. In the 620 wide panel the face at x -190 covers -290
// to -90, and the 360 wide rows at x 110 cover -70 to 290, so the two columns do not touch.
constexpr engine::Vec2 kPanelSize{620.0f, 380.0f};
constexpr engine::Vec2 kFaceSize{200.0f, 275.0f};
constexpr engine::Vec2 kFaceAt{-190.0f, 30.0f};
constexpr engine::Vec2 kRowSize{360.0f, 54.0f};
constexpr float kPortraitSide = 48.0f;
constexpr float kVanishSeconds = 0.3f;
constexpr engine::Color kBackground{0.05f, 0.06f, 0.1f, 0.85f};
constexpr engine::Color kCancelBackground{0.45f, 0.08f, 0.08f, 0.9f};
// The border of the played card, by side.
constexpr engine::Color kPlayerBorder{0.33f, 0.62f, 1.0f, 1.0f};
constexpr engine::Color kEnemyBorder{1.0f, 0.32f, 0.3f, 1.0f};
// The particles and the trail of the played card, by side.
constexpr engine::Color kFriendlyEffect{0.4f, 0.7f, 1.0f, 1.0f};
constexpr engine::Color kEnemyEffect{1.0f, 0.45f, 0.35f, 1.0f};

// The panel's animations: a spawn for each side and a vanish whose end
// hides the panel. The controller is shared by every panel.
std::shared_ptr<const engine::AnimatorController> PanelController() {
  // The lambda runs on the first call only; later calls return the same controller.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto made = std::make_shared<engine::AnimatorController>();
    made->name = "CardPlayedPanel";
    for (const char* trigger :
         {CardPlayedHandler::kSpawnPlayer, CardPlayedHandler::kSpawnEnemy, CardPlayedHandler::kVanish}) {
      engine::AnimatorParameter parameter;
      parameter.name = trigger;
      parameter.type = engine::ParameterType::Trigger;
      made->parameters.push_back(parameter);
    }
    auto vanish = std::make_shared<engine::AnimationClip>("CardPlayedVanish", kVanishSeconds);
    // Fires at 0.3 * 0.95 = 0.285 s, just before the clip ends. The name must match the call
    // registered in the CardPlayedHandler constructor, or the panel would stay active after
    // vanishing.
    vanish->AddEvent(kVanishSeconds * 0.95f, "Hide");
    const auto state = [&made](const char* name, engine::ClipRef clip) {
      engine::AnimatorState added;
      added.name = name;
      added.clip = std::move(clip);
      made->states.push_back(added);
    };
    state("Idle", std::make_shared<engine::AnimationClip>("CardPlayedIdle", 1.0f, true));
    state("SpawnPlayer", std::make_shared<engine::AnimationClip>("CardPlayedSpawnPlayer", 0.3f));
    state("SpawnEnemy", std::make_shared<engine::AnimationClip>("CardPlayedSpawnEnemy", 0.3f));
    state("Vanish", vanish);
    const auto fromAny = [&made](const char* trigger, const char* target) {
      engine::AnimatorTransition transition;
      transition.to = target;
      engine::AnimatorCondition condition;
      condition.parameter = trigger;
      transition.conditions = {condition};
      // Lets a trigger restart the state it is already in; without it a second player card in a
      // row would not replay SpawnPlayer on the same panel.
      transition.canTransitionToSelf = true;
      made->transitions.push_back(transition);
    };
    fromAny(CardPlayedHandler::kSpawnPlayer, "SpawnPlayer");
    fromAny(CardPlayedHandler::kSpawnEnemy, "SpawnEnemy");
    fromAny(CardPlayedHandler::kVanish, "Vanish");
    // No transition leads back to Idle, so it is the state of a panel only until its first
    // trigger.
    made->defaultState = "Idle";
    return made;
  }();
  return controller;
}

CombatLogTargetBlock& Row(engine::Object& parent, const std::string& id, engine::Vec2 at,
                          engine::Object* textTemplate) {
  engine::Object& row = ui::kit::Panel(parent, id, at, kRowSize);
  CombatLogTargetBlock& block = row.Add<CombatLogTargetBlock>();
  engine::Object& content = ui::kit::Panel(row, C::kRowContent, {0.0f, 0.0f}, kRowSize, false);
  block.m_Container = &content;
  // -180 + 24 + 4 = -152, which leaves 4 between the row's left edge and the portrait. The frame
  // is 3 larger on each side and still fits.
  const engine::Vec2 portraitAt{-kRowSize.x / 2.0f + kPortraitSide / 2.0f + 4.0f, 0.0f};
  engine::Image& frame =
      ui::kit::Image(content, C::kPortraitFrame, portraitAt, {kPortraitSide + 6.0f, kPortraitSide + 6.0f});
  block.m_ImageFrame = &frame;
  block.m_ImageCharacter = &ui::kit::Image(content, C::kPortrait, portraitAt, {kPortraitSide, kPortraitSide});
  // 360 - 48 - 16 = 296. Centred at 180 - 148 = 32, the texts run from -116 to the row's right
  // edge, clear of the portrait frame, which ends at -125.
  const float textsWidth = kRowSize.x - kPortraitSide - 16.0f;
  engine::Object& texts =
      ui::kit::Panel(content, C::kTexts, {kRowSize.x / 2.0f - textsWidth / 2.0f, 0.0f}, {textsWidth, kRowSize.y});
  engine::HorizontalLayout& layout = texts.Add<engine::HorizontalLayout>();
  // With expanding and width control off, the texts keep their own widths and stand side by side
  // from the left instead of spreading over the row.
  layout.SetChildForceExpandWidth(false);
  layout.SetChildControlWidth(false);
  layout.SetSpacing(2.0f);
  layout.SetChildAlignment(engine::Alignment::MiddleLeft);
  block.m_ContainerFloatingTexts = &texts;
  block.m_PrefabFloatingText = textTemplate;
  return block;
}

}  // namespace

CardPlayedHandler& BuildCardPlayedPanel(engine::Object& root) {
  engine::Engine& engine = root.GetEngine();
  // Both sets have to be registered before the lookups below ask for the card face and the
  // floating text.
  RegisterCardTemplates(engine);
  RegisterHudTemplates(engine);
  // A root that already has a rect keeps its own size.
  if (root.Get<engine::RectNode>() == nullptr) root.Add<engine::RectNode>().SetSizeDelta(kPanelSize);
  CardPlayedHandler& panel = root.Add<CardPlayedHandler>();
  ui::kit::Image(root, "Background", {0.0f, 0.0f}, kPanelSize).SetColor(kBackground);

  // Shares the face's centre and is 16 larger each way, so 8 of it shows on every side.
  engine::Image& border = ui::kit::Image(root, C::kBorder, kFaceAt, kFaceSize + engine::Vec2{16.0f, 16.0f});
  border.SetSprite(engine::Sprite::Make("card_played_border", kFaceSize.x + 16.0f, kFaceSize.y + 16.0f));
  panel.m_BorderVFX = &border;
  panel.m_PlayerColor = kPlayerBorder;
  panel.m_EnemyColor = kEnemyBorder;

  engine::Object* faceTemplate = engine.GetTemplates().Get(CardTemplates::kCombatLogCard);
  // Without this template the panel has no face; the handler tests the reference and fills the
  // rest.
  if (faceTemplate != nullptr) {
    engine::Object& face = engine::Instantiate(*faceTemplate, &root);
    face.SetName(C::kFace);
    if (engine::RectNode* rect = face.Get<engine::RectNode>()) rect->SetAnchoredPosition(kFaceAt);
    panel.m_SkillVisualsHandler = face.Get<SkillVisualsHandler>();
  }

  engine::Object& cancelled = ui::kit::Panel(root, C::kCancelled, {-190.0f, -150.0f}, {220.0f, 44.0f}, false);
  ui::kit::Image(cancelled, "Background", {0.0f, 0.0f}, {220.0f, 44.0f}).SetColor(kCancelBackground);
  panel.m_ContainerCancelled = &cancelled;
  panel.m_TextCancelled =
      &ui::kit::CentredLabel(cancelled, C::kCancelledText, "", {0.0f, 0.0f}, {210.0f, 40.0f}, 24.0f);
  // Placed on the same spot as the cancelled box. The two do not overlap on screen because Setup
  // shows a retarget reason only for a valid cast, which hides that box.
  panel.m_TextRetarget = &ui::kit::CentredLabel(root, C::kRetargetText, "", {-190.0f, -150.0f}, {240.0f, 44.0f}, 22.0f);

  engine::Object& particle = engine.CreateObject("Particle", &root);
  engine::ParticleSystem& system = particle.Add<engine::ParticleSystem>();
  // The root is switched on for each card; this keeps the particles from starting by themselves
  // when that happens.
  system.playOnEnable = false;
  panel.m_Particle = &system;
  panel.m_ColorFriendlyParticle = kFriendlyEffect;
  panel.m_ColorEnemyParticle = kEnemyEffect;
  panel.m_Trail = &engine.CreateObject("Trail", &root).Add<engine::TrailRenderer>();
  // One colour for the whole trail, with alpha going from 1 at the start to 0 at the end. The
  // enemy trail differs only in colour.
  panel.m_ColorFriendlyTrail = engine::Gradient({{kFriendlyEffect, 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
  panel.m_ColorEnemyTrail = engine::Gradient({{kEnemyEffect, 0.0f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});

  // Every CustomCardKind needs an entry here; for a kind without one SetupCustomCard logs an error
  // and shows no picture. The sprites are square, as the face's width is used for both sides.
  for (const auto& [kind, name] :
       {std::pair{Kind::BOMB, "custom_card_bomb"}, std::pair{Kind::STEELSKIN, "custom_card_steelskin"},
        std::pair{Kind::REST, "custom_card_rest"}, std::pair{Kind::START_OF_ROUND, "custom_card_start_of_round"},
        std::pair{Kind::END_OF_ROUND, "custom_card_end_of_round"}}) {
    panel.m_CustomCardSprites[kind] = engine::Sprite::Make(name, kFaceSize.x, kFaceSize.x);
  }

  engine::Object& rows = ui::kit::Panel(root, C::kExtendedLog, {110.0f, 0.0f}, {kRowSize.x, kPanelSize.y}, false);
  panel.m_ContainerExtendedLog = &rows;
  engine::Object* textTemplate = engine.GetTemplates().Get(HudTemplates::kFloatingText);
  for (int k = 0; k < kTargetRowsPerSide; ++k) {
    // The step is 54 + 4 = 58, which puts ally rows at 160, 102 and 44 and enemy rows at -20, -78
    // and -136. A fourth ally row would be at -14, on top of the first enemy row, so more rows
    // need other positions or sizes.
    const float step = kRowSize.y + 4.0f;
    panel.m_AllyBlocks.emplace_back(
        &Row(rows, C::kAllyRow + std::to_string(k), {0.0f, 160.0f - step * static_cast<float>(k)}, textTemplate));
    panel.m_EnemyBlocks.emplace_back(
        &Row(rows, C::kEnemyRow + std::to_string(k), {0.0f, -20.0f - step * static_cast<float>(k)}, textTemplate));
  }

  root.Add<engine::Animator>().SetController(PanelController());
  // Done last, once the tree is complete; Setup or SetupCustomCard switches the panel on.
  root.SetActive(false);
  return panel;
}

void RegisterCardPlayedTemplate(engine::Engine& engine) {
  // Repeated calls end here, so callers need not check whether the template is already there.
  if (engine.GetTemplates().IsRegistered(C::kTemplate)) return;
  RegisterCardTemplates(engine);
  RegisterHudTemplates(engine);
  engine.Facility<engine::Assets>().RegisterTemplate(C::kTemplate, {},
                                                     [](engine::Object& root) { BuildCardPlayedPanel(root); });
}

}  // namespace fight
