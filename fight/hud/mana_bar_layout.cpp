/*
 * Builds the object tree of the mana bar and points the handlers' references at the parts it
 * makes. BuildManaBar creates the root panel and passes it to FillManaBar, which also accepts a
 * root made elsewhere. FillManaBubble serves both the authored bubbles and the registered
 * template, so bubbles made later have the same parts as the first ones.
 */
#include "fight/hud/mana_bar_layout.h"

#include <string>

#include "engine/assets/asset_sprite.h"
#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/render/particle.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "fight/hud/mana_bar_handler.h"
#include "fight/hud/mana_bubble_handler.h"
#include "ui/kit/animation_kit.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

using C = ManaBarControls;

constexpr engine::Vec2 kBubbleSize{ManaBubbleHandler::kResetWidth, ManaBubbleHandler::kResetHeight};
constexpr engine::Vec2 kEndSize{14.0f, kBubbleSize.y};
constexpr float kSpacing = 6.0f;
// Two ends, the bubbles and one gap between neighbours: twelve bubbles and two ends are 14
// children with 13 gaps, so the width is 2 * 14 + 12 * 80 + 13 * 6 = 1066.
constexpr float kRowWidth = 2.0f * kEndSize.x + ManaBarHandler::kAuthoredBubbles * kBubbleSize.x +
                            (ManaBarHandler::kAuthoredBubbles + 1) * kSpacing;
constexpr engine::Vec2 kBarSize{kRowWidth, 80.0f};
constexpr engine::Color kEndColour{0.55f, 0.6f, 0.75f, 1.0f};
constexpr engine::Color kHighlightColour{1.0f, 0.95f, 0.55f, 0.8f};
constexpr engine::Color kEmpowerColour{0.85f, 0.35f, 1.0f, 0.9f};
// A bubble's blink: the punch of its scale, as the mana ball's.
constexpr engine::Vec3 kBlinkPunch{0.25f, 0.25f, 0.0f};
constexpr float kBlinkSeconds = 0.3f;

void End(engine::Object& content, const char* id) {
  ui::kit::Image(content, id, {0.0f, 0.0f}, kEndSize).SetColor(kEndColour);
}

}  // namespace

void FillManaBubble(engine::Object& root) {
  ManaBubbleHandler& bubble = root.Add<ManaBubbleHandler>();
  engine::Image& image = ui::kit::Image(root, "Image", {0.0f, 0.0f}, kBubbleSize);
  image.SetSprite(engine::Sprite::Make("mana_bubble", kBubbleSize.x, kBubbleSize.y));
  // Starts transparent to match the handler's initial `m_Active` of false; SetActive raises the
  // alpha later.
  image.SetColor(engine::Color::White().WithAlpha(0.0f));
  bubble.m_Image = &image;
  engine::Object& highlight = ui::kit::Panel(root, "Highlight", {0.0f, 0.0f}, kBubbleSize, false);
  ui::kit::Image(highlight, "Image", {0.0f, 0.0f}, kBubbleSize).SetColor(kHighlightColour);
  bubble.m_HighlightContainer = &highlight;
  engine::Object& empower =
      ui::kit::Panel(root, "Empowered", {0.0f, -kBubbleSize.y * 0.5f}, {kBubbleSize.x, 6.0f}, false);
  ui::kit::Image(empower, "Image", {0.0f, 0.0f}, {kBubbleSize.x, 6.0f}).SetColor(kEmpowerColour);
  bubble.m_EmpowerHighlightContainer = &empower;
  engine::Object& dissolve = root.GetEngine().CreateObject("Dissolve", &root);
  engine::ParticleSystem& particles = dissolve.Add<engine::ParticleSystem>();
  // With looping and play-on-enable off, the effect waits for the handler's PlayParticles and runs
  // once per call.
  particles.loop = false;
  particles.playOnEnable = false;
  particles.duration = 0.4f;
  bubble.m_DisolveParticleSystem = &particles;
  bubble.m_BlinkAnimation = &ui::kit::PunchAnimation(root, root, kBlinkPunch, kBlinkSeconds);
}

ManaBarHandler& BuildManaBar(engine::Object& parent, engine::Vec2 at, const ManaBarServices& services) {
  return FillManaBar(ui::kit::Panel(parent, C::kRoot, at, kBarSize), services);
}

ManaBarHandler& FillManaBar(engine::Object& root, const ManaBarServices& services) {
  engine::Engine& engine = root.GetEngine();
  engine::Templates& templates = engine.GetTemplates();
  // Templates are held by the engine, not by the bar, so a second bar finds the name registered
  // and reuses it.
  if (!templates.IsRegistered(C::kBubbleTemplate)) {
    templates.Register(C::kBubbleTemplate, [](engine::Object& bubble) {
      // ResetSize looks for this node on the bubble and does nothing without it.
      bubble.Add<engine::RectNode>().SetSizeDelta(kBubbleSize);
      FillManaBubble(bubble);
    });
  }
  ui::kit::SizeNode(root, kBarSize);
  ManaBarHandler& bar = root.Add<ManaBarHandler>(services);
  engine::Object& content = ui::kit::Panel(root, C::kContent, {0.0f, -20.0f}, {kRowWidth, kBubbleSize.y});
  engine::HorizontalLayout& row = content.Add<engine::HorizontalLayout>();
  row.SetSpacing(kSpacing);
  // Size control and expansion are all off, so the layout only places the children: the ends stay
  // 14 wide and the bubbles 80, as kRowWidth counts on.
  row.SetChildControlWidth(false);
  row.SetChildControlHeight(false);
  row.SetChildForceExpandWidth(false);
  row.SetChildForceExpandHeight(false);
  row.SetChildAlignment(engine::Alignment::MiddleCenter);
  // The row follows the order in which children are added, so the leading end has to come before
  // the bubbles and the trailing end after them.
  End(content, C::kLeading);
  for (int p = 1; p <= ManaBarHandler::kAuthoredBubbles; ++p)
    FillManaBubble(ui::kit::Panel(content, C::kBubble + std::to_string(p), {0.0f, 0.0f}, kBubbleSize));
  End(content, C::kTrailing);
  bar.m_Content = &content;
  // Relies on the registration at the top of this function having run.
  bar.m_ManaBubblePrefab = templates.Get(C::kBubbleTemplate);
  engine::Label& max = ui::kit::Label(root, C::kMaxText, "", {0.0f, 22.0f}, {300.0f, 40.0f});
  max.SetAlignment(engine::TextAlign::Center);
  max.SetFontSize(26.0f);
  bar.m_MaxManaText = &max;
  return bar;
}

}  // namespace fight
