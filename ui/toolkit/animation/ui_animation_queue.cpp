// The static side of `UIAnimationManager`: the engine's queue of reward
// animations, which any scene fills (a fight's end, the account popup's
// reset) and the menus' animation manager works off. The queue belongs to
// the running engine, so it is reached through it.
#include <algorithm>

#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "ui/toolkit/animation/ui_animation_manager.h"
#include "ui/toolkit/toolkit_slots.h"

namespace ui {

std::deque<UIAnimationManager::Command>* UIAnimationManager::Commands() {
  engine::Engine* engine = engine::Engine::Current();
  return engine != nullptr ? &engine->Facility<Queue>().commands : nullptr;
}

void UIAnimationManager::AddCommand(CommandType type, int amount, engine::Object* origin, engine::Object* destination) {
  std::deque<Command>* commands = Commands();
  if (commands == nullptr) return;
  commands->push_back(Command{type, amount, origin, destination});
  if (!GameUtils::IsMenusSceneLoaded()) return;
  ToolkitSlots* slots = CurrentToolkitSlots();
  if (MenusController* menus = slots != nullptr ? slots->menus.Get() : nullptr) {
    if (UIAnimationManager* manager = menus->AnimationManager()) manager->ProcessCommands();
  }
}

bool UIAnimationManager::HasCommand(CommandType type) {
  const std::deque<Command>* commands = Commands();
  return commands != nullptr &&
         std::any_of(commands->begin(), commands->end(), [type](const Command& c) { return c.m_Type == type; });
}

void UIAnimationManager::ClearCommands() {
  if (std::deque<Command>* commands = Commands()) commands->clear();
}

}  // namespace ui
