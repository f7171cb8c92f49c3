/*
 * Turns queued commands into icons that fly across the home screen, or applies them at once when
 * that screen is not free. ProcessCommands starts a task that takes commands off the queue in
 * order, fills in missing end points and spawns icons. OnUpdate moves the icons through a spawn
 * phase and a travel phase, and applies a command when the icon carrying it lands. While
 * m_IsProcessing is set, ProcessCommands starts no further task and applies the queue directly.
 */
#include "ui/toolkit/animation/ui_animation_manager.h"

#include <algorithm>
#include <cmath>

#include "core/utils/manager_access.h"
#include "core/utils/scene_checks.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "ui/toolkit/toolkit_slots.h"

namespace ui {

namespace {

// A vector no longer than 1e-5 becomes zero rather than being divided by almost nothing; {3, 4}
// becomes {0.6, 0.8}.
engine::Vec2 Normalised(engine::Vec2 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y);
  return length > 1e-5f ? engine::Vec2{v.x / length, v.y / length} : engine::Vec2{};
}

}  // namespace

HomeScreen* UIAnimationManager::Home() const {
  MenusController* menus = ui::kit::Seated(m_Menus);
  return menus != nullptr ? menus->HomeManager() : nullptr;
}

bool UIAnimationManager::IsAnyPopupShown() const {
  const PopupStack* popups = ui::kit::Seated(m_Popups);
  return popups != nullptr && popups->IsAnyPopupShown();
}

int UIAnimationManager::IconCount(CommandType type, int amount) {
  if (type == CommandType::SKULLS) return amount;
  if (type == CommandType::TROPHIES) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(amount) / 5.0f)));
  }
  return 0;
}

bool UIAnimationManager::IsHomeFree() const {
  const HomeScreen* home = Home();
  return GameUtils::IsMenusSceneLoaded() && !IsAnyPopupShown() && home != nullptr && home->IsShown();
}

void UIAnimationManager::ProcessCommands() {
  if (!m_IsProcessing && IsHomeFree() && IsActiveAndEnabled()) {
    // OnUpdate hides the container when a flight is interrupted, so it has to be shown again
    // before new icons appear.
    if (engine::Object* container = m_ItemsContainer.Get()) container->SetActive(true);
    GetEngine().StartTask(*this, ProcessCommandsTask());
    return;
  }
  ApplyQueuedCommands();
}

void UIAnimationManager::ApplyQueuedCommands() {
  std::deque<Command>* commands = Commands();
  if (commands == nullptr) return;
  while (!commands->empty()) {
    // Copied because pop_front destroys the front element, and removed before it is applied so
    // that a nested call does not find it again.
    const Command command = commands->front();
    commands->pop_front();
    ApplyCommand(command);
  }
}

void UIAnimationManager::ApplyCommand(const std::optional<Command>& command) {
  // Icons after the first of a command carry none, so their landing changes nothing here.
  if (!command) return;
  HomeScreen* home = Home();
  if (home == nullptr) return;
  if (command->m_Type == CommandType::TROPHIES) {
    home->StartELOProgressionAnimation();
  } else if (command->m_Type == CommandType::SKULLS) {
    if (SkullBar* bar = home->SkullBarHandler()) bar->SetupBase(true);
  }
}

void UIAnimationManager::FillDefaults(Command& command) const {
  const HomeScreen* home = Home();
  if (home == nullptr) return;
  // End points the command already has are kept; one that is still empty after this becomes {0, 0}
  // in GetScreenPosition.
  if (command.m_Origin.Get() == nullptr) {
    if (engine::Image* diorama = home->DioramaImage()) command.m_Origin = &diorama->GetObject();
  }
  if (command.m_Destination.Get() == nullptr) {
    command.m_Destination = command.m_Type == CommandType::TROPHIES ? home->TrophiesIcon() : home->SkullIcon();
  }
}

engine::Vec2 UIAnimationManager::GetScreenPosition(engine::Object* object) const {
  if (object == nullptr) return {};
  const engine::Vec3 world = object->GetTransform().Position();
  // A UI element's position is used as screen coordinates directly, while another object is
  // projected through the main camera.
  if (object->Get<engine::RectNode>() != nullptr) return {world.x, world.y};
  const engine::Camera* camera = GameUtils::GetMainCamera();
  if (camera == nullptr) return {world.x, world.y};
  const engine::Vec3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y};
}

void UIAnimationManager::PlayClip(const engine::AudioClipRef& clip) const {
  if (clip != nullptr) GameUtils::PlaySound(clip);
}

engine::Task UIAnimationManager::ProcessCommandsTask() {
  if (m_IsProcessing || !IsHomeFree()) {
    ApplyQueuedCommands();
    co_return;
  }
  // Set before the first wait, so a ProcessCommands call made during the delay can tell that a
  // task is under way.
  m_IsProcessing = true;
  co_await engine::Seconds(COMMAND_START_DELAY);
  for (;;) {
    // Fetched and checked again on each pass, because a ProcessCommands call during one of the
    // waits may have emptied the queue.
    std::deque<Command>* commands = Commands();
    if (commands == nullptr || commands->empty()) {
      m_IsProcessing = false;
      co_return;
    }
    Command command = commands->front();
    commands->pop_front();
    if (command.m_Type == CommandType::SKULLS || command.m_Type == CommandType::TROPHIES) {
      FillDefaults(command);
      const engine::SpritePtr sprite = command.m_Type == CommandType::SKULLS ? m_SkullSprite : m_TrophySprite;
      // Resumes once the icons are spawned, not once they have landed.
      co_await SpawnCommandItemsTask(IconCount(command.m_Type, command.m_Amount), command, sprite);
    }
    co_await engine::Seconds(COMMAND_DELAY);
  }
}

// The parameters are copies held by the coroutine, so they stay valid across the waits in the
// loop.
engine::Task UIAnimationManager::SpawnCommandItemsTask(int count, Command command, engine::SpritePtr sprite) {
  // Both ends are worked out once, so the icons do not follow an object that moves later.
  const engine::Vec2 origin = GetScreenPosition(command.m_Origin.Get());
  const engine::Vec2 destination = GetScreenPosition(command.m_Destination.Get());
  for (int i = 0; i < count; ++i) {
    const engine::Object* prefab = m_FlyingItemPrefab.Get();
    if (prefab != nullptr) {
      engine::Object& icon = GetEngine().Instantiate(*prefab, m_ItemsContainer.Get());
      icon.GetTransform().SetPosition({origin.x, origin.y, 0.0f});
      if (engine::Image* image = icon.Get<engine::Image>()) image->SetSprite(sprite);
      PlayClip(m_SpawnAudioClip);
      FlyingIcon flying;
      flying.m_Icon = &icon;
      flying.m_Origin = origin;
      flying.m_Destination = destination;
      // One carrier per command makes the home screen react once, when this icon lands, however
      // many others fly with it.
      if (i == 0) flying.m_Command = command;
      engine::EngineRandom& random = GetEngine().GetRandom();
      const float dx = random.Float(-1.0f, 1.0f);
      const float dy = random.Float(-1.0f, 1.0f);
      flying.m_SpawnDirection = Normalised({dx, dy});
      m_ActiveIcons.push_back(std::move(flying));
    }
    co_await engine::Seconds(GetEngine().GetRandom().Float(0.0f, SPAWN_MAX_DELAY));
  }
}

void UIAnimationManager::OnUpdate() {
  if (m_ActiveIcons.empty()) return;
  const HomeScreen* home = Home();
  if (GameUtils::IsMenusSceneLoaded() && (IsAnyPopupShown() || home == nullptr || !home->IsShown())) {
    m_IsProcessing = false;
    if (engine::Object* container = m_ItemsContainer.Get()) container->SetActive(false);
    for (FlyingIcon& icon : m_ActiveIcons) {
      if (engine::Object* o = icon.m_Icon.Get()) GetEngine().Destroy(*o);
    }
    m_ActiveIcons.clear();
    return;
  }
  const float dt = GetEngine().GetTime().Delta();
  const float width = static_cast<float>(GetEngine().GetScreen().width);
  // The index advances only past icons that stay; after an erase the next icon moves into slot i
  // and is handled in the same pass.
  for (std::size_t i = 0; i < m_ActiveIcons.size();) {
    FlyingIcon& icon = m_ActiveIcons[i];
    icon.m_Timer += dt;
    engine::Object* object = icon.m_Icon.Get();
    if (icon.m_State == FlyingIcon::State::SPAWN) {
      if (icon.m_Timer >= SPAWN_DURATION) {
        if (object != nullptr) {
          const engine::Vec3 p = object->GetTransform().Position();
          // Travel starts where the spawn phase left the icon, so it does not jump back to its
          // first origin.
          icon.m_Origin = {p.x, p.y};
        }
        icon.m_Timer = 0.0f;
        icon.m_State = FlyingIcon::State::TRAVEL;
      } else if (object != nullptr) {
        // u runs from -1 to 0, so the icon starts fast and slows down: at half the duration u is
        // -0.5 and a is 1 - 0.25 = 0.75.
        const float u = icon.m_Timer / SPAWN_DURATION - 1.0f;
        const float a = std::clamp(1.0f - u * u, 0.0f, 1.0f);
        const float travel = width * SPAWN_TRAVEL;
        const engine::Vec2 end{icon.m_Origin.x + icon.m_SpawnDirection.x * travel,
                               icon.m_Origin.y + icon.m_SpawnDirection.y * travel};
        object->GetTransform().SetPosition(
            {icon.m_Origin.x + (end.x - icon.m_Origin.x) * a, icon.m_Origin.y + (end.y - icon.m_Origin.y) * a, 0.0f});
      }
      ++i;
      continue;
    }
    if (icon.m_Timer >= MOVEMENT_DURATION) {
      if (object != nullptr) object->GetTransform().SetPosition({icon.m_Destination.x, icon.m_Destination.y, 0.0f});
      // Copied because the erase below ends the entry that icon refers to; the command is applied
      // after the list is consistent again.
      const std::optional<Command> command = icon.m_Command;
      if (object != nullptr) GetEngine().Destroy(*object);
      m_ActiveIcons.erase(m_ActiveIcons.begin() + static_cast<std::ptrdiff_t>(i));
      ApplyCommand(command);
      PlayClip(m_DestroyAudioClip);
      continue;
    }
    if (object != nullptr) {
      // Squared progress starts slowly and speeds up: halfway through the time the icon has
      // covered 0.5 * 0.5 = 0.25 of the way.
      const float a = std::min(1.0f, (icon.m_Timer / MOVEMENT_DURATION) * (icon.m_Timer / MOVEMENT_DURATION));
      object->GetTransform().SetPosition({icon.m_Origin.x + (icon.m_Destination.x - icon.m_Origin.x) * a,
                                          icon.m_Origin.y + (icon.m_Destination.y - icon.m_Origin.y) * a, 0.0f});
    }
    ++i;
  }
}

}  // namespace ui
