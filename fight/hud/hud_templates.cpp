/*
 * Builds the fight HUD's object trees in code and registers the builders, so that an instance can
 * later be made from an address alone. A builder sizes the root, adds the handler component,
 * creates the children and stores pointers to them in the handler's fields. RegisterHudTemplates
 * ties the builders to their addresses and binds what they need from the raid's widget seats into
 * the registered functions. A status icon can also be built straight under a parent, through the
 * same filling code as its template.
 */
#include "fight/hud/hud_templates.h"

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/render/material.h"
#include "engine/ui/rect_node.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/hud/character_hud_layout.h"
#include "fight/hud/combat_bubble_text_handler.h"
#include "fight/hud/combat_floating_text.h"
#include "fight/hud/drop_soul_controller.h"
#include "fight/hud/floating_text_motion.h"
#include "fight/hud/raid_widget_seats.h"
#include "fight/hud/status_effect_handler.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

constexpr engine::Vec2 kFloatingTextSize{360.0f, 60.0f};
constexpr engine::Vec2 kSplashSize{120.0f, 64.0f};
constexpr engine::Color kGuaranteedFrame{1.0f, 0.84f, 0.3f, 1.0f};
constexpr const char* kPredictionMaterial = "HudPrediction";
constexpr engine::Vec2 kBubbleSize{320.0f, 90.0f};
constexpr engine::Color kBubbleColour{0.95f, 0.93f, 0.86f, 0.95f};
constexpr engine::Color kBubbleText{0.12f, 0.1f, 0.08f, 1.0f};
constexpr engine::Vec2 kSoulSize{48.0f, 48.0f};
constexpr engine::Color kNeutralSide{0.6f, 0.6f, 0.6f, 1.0f};

// The sprite gets the size of the splash image it is shown in, so changing from one splash to
// another does not change its dimensions.
engine::SpritePtr Splash(const char* name) { return engine::Sprite::Make(name, kSplashSize.x, kSplashSize.y); }

}  // namespace

// The pointers stored in `text` are what links the handler to this tree: a child that is replaced
// here has to be stored again in its field.
void BuildFloatingText(engine::Object& root) {
  root.Add<engine::RectNode>().SetSizeDelta(kFloatingTextSize);
  CombatFloatingText& text = root.Add<CombatFloatingText>();
  text.m_CanvasGroup = &root.Add<engine::UiGroup>();
  engine::Object& animated = ui::kit::Panel(root, "AnimatedRoot", {0.0f, 0.0f}, kFloatingTextSize);
  text.m_AnimatedRoot = &animated;
  engine::Image& splash = ui::kit::Image(animated, "Splash", {0.0f, 0.0f}, kSplashSize);
  splash.SetColor(engine::Color::White().WithAlpha(0.6f));
  // The image has no sprite yet, so it starts disabled. The eight candidates are stored in the
  // handler further down.
  splash.SetEnabled(false);
  text.m_SplashImage = &splash;
  engine::Label& label = ui::kit::Label(animated, "Text", "", {0.0f, 0.0f}, kFloatingTextSize);
  label.SetFontSize(34.0f);
  label.SetAlignment(engine::TextAlign::Center);
  label.SetVerticalAlign(engine::VerticalAlign::Middle);
  label.SetWrapping(false);
  label.SetStyles(engine::FontStyles::Bold);
  label.SetOutline(engine::Color::Black(), 0.2f);
  text.m_FloatingText = &label;
  text.m_BaseDamage = Splash("splash_damage");
  text.m_BaseHeal = Splash("splash_heal");
  text.m_BaseShield = Splash("splash_shield");
  text.m_CriticalDamage = Splash("splash_critical_damage");
  text.m_VulnerableDamage = Splash("splash_vulnerable_damage");
  text.m_VulnerableCriticalDamage = Splash("splash_vulnerable_critical_damage");
  text.m_CriticalHeal = Splash("splash_critical_heal");
  text.m_CriticalShield = Splash("splash_critical_shield");
  // The motion gets the inner object, not the root. Splash and label are children of that object
  // and follow it, while the root's own rect stays as set.
  root.Add<FloatingTextMotion>().m_AnimatedRoot = &animated;
}

// Adds no rect of its own: both callers hand in an object already sized to the icon's side, the
// template through a RectNode and BuildStatusIcon through a panel.
StatusEffectHandler& FillStatusIcon(engine::Object& object) {
  StatusEffectHandler& icon = object.Add<StatusEffectHandler>();
  icon.m_Image = &ui::kit::Image(object, "Icon", {0.0f, 0.0f}, {kStatusIconSide, kStatusIconSide});
  engine::Image& frame = ui::kit::Image(object, "GuaranteedFrame", {0.0f, 0.0f}, {kStatusIconSide, kStatusIconSide});
  frame.SetSprite(engine::Sprite::Make("status_guaranteed_frame", kStatusIconSide, kStatusIconSide));
  frame.SetColor(kGuaranteedFrame);
  frame.SetEnabled(false);
  icon.m_GuaranteedFrameImage = &frame;
  engine::Label& amount =
      ui::kit::Label(object, "Amount", "", {kStatusIconSide * 0.3f, -kStatusIconSide * 0.3f}, {30.0f, 22.0f});
  // The label sits off centre by 0.3 of the side, so with a side of 44 it is moved by 13.2 along x
  // and -13.2 along y. It scales with the side, but its 30 by 22 box does not.
  amount.SetFontSize(20.0f);
  amount.SetAlignment(engine::TextAlign::Right);
  amount.SetWrapping(false);
  amount.SetOutline(engine::Color::Black(), 0.2f);
  amount.SetEnabled(false);
  icon.m_CooldownTextfield = &amount;
  // Each call makes a new material from the default UI shader, so icons filled separately do not
  // share one. The engine must already offer its ShaderLibrary here.
  icon.m_PredictionMaterial = std::make_shared<engine::Material>(
      object.GetEngine().Facility<engine::ShaderLibrary>().Find(engine::kUiDefaultShader), kPredictionMaterial);
  return icon;
}

StatusEffectHandler& BuildStatusIcon(engine::Object& parent, const std::string& id, engine::Vec2 at) {
  return FillStatusIcon(ui::kit::Panel(parent, id, at, {kStatusIconSide, kStatusIconSide}));
}

void BuildSpeechBubble(engine::Object& root) {
  root.Add<engine::RectNode>().SetSizeDelta(kBubbleSize);
  CombatBubbleTextHandler& bubble = root.Add<CombatBubbleTextHandler>();
  engine::Object& frame = ui::kit::Panel(root, "Frame", {0.0f, 0.0f}, kBubbleSize);
  ui::kit::Image(frame, "Background", {0.0f, 0.0f}, kBubbleSize).SetColor(kBubbleColour);
  // The text box is smaller than the bubble by 24 and 16, giving 296 by 74. Centred, that leaves a
  // margin of 12 at the sides and 8 above and below.
  engine::Label& text = ui::kit::Label(frame, "Text", "", {0.0f, 0.0f}, kBubbleSize - engine::Vec2{24.0f, 16.0f});
  text.SetFontSize(24.0f);
  text.SetAlignment(engine::TextAlign::Center);
  text.SetVerticalAlign(engine::VerticalAlign::Middle);
  text.SetColor(kBubbleText);
  bubble.m_Text = &text;
  // The handler is given the rect of the inner frame, not that of the root.
  bubble.m_RectTransform = frame.Get<engine::RectNode>();
  root.SetActive(false);
}

// Serves ten addresses: the drop soul's own and those of nine chests.
void BuildDropSoul(engine::Object& root, const DropSoulServices& services) {
  root.Add<engine::RectNode>().SetSizeDelta(kSoulSize);
  ui::kit::Image(root, "Soul", {0.0f, 0.0f}, kSoulSize).SetSprite(engine::Sprite::Make("drop_soul", 48.0f, 48.0f));
  DropSoulController& soul = root.Add<DropSoulController>(services);
  soul.m_Duration = 1.2f;
  // Rises over the straight path and comes back down on the target.
  soul.m_MovementCurve =
      engine::Curve({{0.0f, 0.0f, 600.0f, 600.0f}, {0.5f, 150.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -600.0f, -600.0f}});
}

void RegisterHudTemplates(engine::Engine& engine) {
  // The floating text is the first template registered below, so its presence stands for the whole
  // set. Keep it first if templates are added.
  if (engine.GetTemplates().IsRegistered(HudTemplates::kFloatingText)) return;
  engine::Assets& assets = engine.Facility<engine::Assets>();
  assets.RegisterTemplate(HudTemplates::kFloatingText, {}, BuildFloatingText);
  assets.RegisterTemplate(HudTemplates::kStatusIcon, {}, [](engine::Object& root) {
    root.Add<engine::RectNode>().SetSizeDelta({kStatusIconSide, kStatusIconSide});
    FillStatusIcon(root);
  });
  assets.RegisterTemplate(HudTemplates::kSpeechBubble, {}, BuildSpeechBubble);
  // The seats are looked up once, at registration, and the templates keep what was found then.
  const RaidWidgetSeats seats = FindRaidWidgetSeats(engine);
  DropSoulServices soul;
  soul.m_Target = seats.m_DropTarget;
  // `soul` is captured by value because the registered function outlives this call; a reference
  // would point to a dead local.
  const auto dropSoul = [soul](engine::Object& root) { BuildDropSoul(root, soul); };
  assets.RegisterTemplate(HudTemplates::kDropSoul, {}, dropSoul);
  // A dying character's chest flies to the kill counter as its chest's own
  // object; the sample chests all fly as the drop soul.
  for (const char* chest : {"0001", "0002", "0003", "0004", "0005", "0029", "0036", "0040", "0041"}) {
    // The address has to equal the chest's m_PrefabReference. A chest new to the content needs its
    // number in this list, or its drop finds no template.
    assets.RegisterTemplate(std::string("model/chest_") + chest, {}, dropSoul);
  }
  assets.RegisterTemplate(HudTemplates::kCharacterHud, {},
                          [services = CharacterHudServicesOf(seats)](engine::Object& root) {
                            root.Add<engine::RectNode>().SetSizeDelta(kCharacterHudSize);
                            BuildCharacterHud(root, kCharacterHudSize, kNeutralSide, services);
                          });
}

}  // namespace fight
