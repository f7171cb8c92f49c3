/*
 * Builds the selector's object tree in code and hands its parts to the `SelectorVFXAnimators` on
 * the root, which later only sets the animators' bools and lets the controllers choose the state.
 * Both layers get the same states and transitions and differ in the event on the icon layer's hide
 * clip. The registered template fills its root through the same function that direct callers use,
 * so both give the same tree.
 */
#include "fight/scene/selector_template.h"

#include <memory>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/particle.h"
#include "fight/scene/selector_vfx_animators.h"

namespace fight {

namespace {

using C = SelectorControls;

constexpr engine::Color kBaseColour{0.95f, 0.85f, 0.35f, 1.0f};
constexpr engine::Color kXColour{0.95f, 0.25f, 0.2f, 1.0f};

// A selector layer's animator: "selected" wins, then "hover", then "show";
// the icon layer's hide clip ends by calling `HideIcon`.
std::shared_ptr<const engine::AnimatorController> LayerController(const char* name, bool callsHideIcon) {
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->name = name;
  for (const char* parameter : {"show", "hover", "selected"})
    controller->parameters.push_back({parameter, engine::ParameterType::Bool});
  auto hide = std::make_shared<engine::AnimationClip>(std::string(name) + "_hide", kSelectorHideSeconds);
  // The event sits at the clip's full length, so it is due when the 0.25 seconds have played and
  // not at their start.
  if (callsHideIcon) hide->AddEvent(kSelectorHideSeconds, "HideIcon");
  const auto add = [&](const char* state, engine::ClipRef clip) {
    engine::AnimatorState entry;
    entry.name = state;
    entry.clip = std::move(clip);
    controller->states.push_back(std::move(entry));
  };
  add("hidden", hide);
  for (const char* state : {"shown", "hover", "selected"})
    add(state, std::make_shared<engine::AnimationClip>(std::string(name) + "_" + state, 0.5f, true));
  using Mode = engine::ConditionMode;
  const auto to = [&](const char* state, std::vector<engine::AnimatorCondition> conditions) {
    engine::AnimatorTransition transition;
    transition.to = state;
    transition.conditions = std::move(conditions);
    controller->transitions.push_back(std::move(transition));
  };
  const auto is = [](const char* parameter, bool value) {
    engine::AnimatorCondition condition;
    condition.parameter = parameter;
    condition.mode = value ? Mode::If : Mode::IfNot;
    return condition;
  };
  // Exactly one of these four condition sets holds for each mix of the bools, so their order does
  // not matter. With show false, hover true and selected false only "hidden" matches; with all
  // three true only "selected" does. A new state has to keep the sets exclusive.
  to("selected", {is("selected", true)});
  to("hover", {is("selected", false), is("show", true), is("hover", true)});
  to("shown", {is("selected", false), is("show", true), is("hover", false)});
  to("hidden", {is("selected", false), is("show", false)});
  // Starting here means the hide clip may play before any set-up; `HideIcon` ignores its event
  // then, because `m_HideIconPending` starts false.
  controller->defaultState = "hidden";
  return controller;
}

}  // namespace

SelectorVFXAnimators& FillTargetSelector(engine::Object& root) {
  engine::Engine& engine = root.GetEngine();
  SelectorVFXAnimators& selector = root.Add<SelectorVFXAnimators>();
  // The icon layer sits on the selector's own object, so that its clip's
  // event reaches `HideIcon`.
  engine::Animator& icons = root.Add<engine::Animator>();
  icons.SetController(LayerController("SelectorIcons", true));
  selector.m_AnimatorIcons = &icons;
  engine::Object& base = engine.CreateObject(C::kBase, &root);
  engine::Animator& ring = base.Add<engine::Animator>();
  ring.SetController(LayerController("SelectorBase", false));
  selector.m_AnimatorBase = &ring;
  engine::Object& particleObject = engine.CreateObject(C::kParticle, &root);
  engine::ParticleSystem& particle = particleObject.Add<engine::ParticleSystem>();
  // The particle and the column start inactive; `Setup` is what switches them on.
  particleObject.SetActive(false);
  selector.m_IconParticle = &particle;
  engine::Object& column = engine.CreateObject(C::kHoverColumn, &root);
  column.SetActive(false);
  selector.m_HoverColumn = &column;
  selector.m_RandomSprite = engine::Sprite::Make("selector_icon_random", 64.0f, 64.0f);
  selector.m_XSprite = engine::Sprite::Make("selector_icon_x", 64.0f, 64.0f);
  selector.m_BaseColor = kBaseColour;
  selector.m_XColor = kXColour;
  return selector;
}

void RegisterSelectorTemplate(engine::Engine& engine) {
  // A repeated call returns here and keeps the template that is already registered.
  if (engine.GetTemplates().IsRegistered(C::kTemplate)) return;
  engine.Facility<engine::Assets>().RegisterTemplate(C::kTemplate, {},
                                                     [](engine::Object& root) { FillTargetSelector(root); });
}

}  // namespace fight
