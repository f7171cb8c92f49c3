// `UIAnimationManager`: plays queued reward animations on the home screen:
// trophy or skull icons spring out of the diorama picture, drift apart, then
// fly to their counter, and the first icon of a command to land updates the
// matching display. The queue belongs to the engine, not to a scene, so
// commands queued elsewhere wait for the menus to process them; it ends with
// the engine (a restart or a test's harness); its static side lives in
// ui_animation_queue.cpp. The manager itself is handed the menus and the
// popup stack it waits for.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "core/slots/slot.h"
#include "engine/assets/asset_sprite.h"
#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/vector_math.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

namespace ui {

class HomeScreen;
class MenusController;
class PopupStack;

// What the manager uses of the rest of the game, handed in by the layout
// that places it.
struct UIAnimationManagerServices : ui::kit::Services<UIAnimationManagerServices> {
  // The menus controller while the menus are loaded: the home screen the
  // icons fly over, from and to.
  Slot<MenusController>* m_Menus = nullptr;
  // The popup stack: no icon flies while a popup shows.
  Slot<PopupStack>* m_Popups = nullptr;
};

// The handles of `UIAnimationManager` its layout binds, in one value the
// compiler copies.
struct UIAnimationManagerRefs : ui::kit::Refs<UIAnimationManagerRefs> {
  engine::Ref<engine::Object> m_FlyingItemPrefab;
  engine::Ref<engine::Object> m_ItemsContainer;
};

class UIAnimationManager : public engine::Component, public UIAnimationManagerRefs, public UIAnimationManagerServices {
 public:
  explicit UIAnimationManager(const UIAnimationManagerServices& services = {}) : UIAnimationManagerServices(services) {}

  enum class CommandType { UNDEFINED = 0, TROPHIES = 1, SKULLS = 2 };

  struct Command {
    CommandType m_Type = CommandType::UNDEFINED;
    int32_t m_Amount = 0;
    // Empty ends take the home screen's defaults when processed.
    engine::Ref<engine::Object> m_Origin;
    engine::Ref<engine::Object> m_Destination;
  };

  struct FlyingIcon {
    enum class State { SPAWN = 0, TRAVEL = 1, DEATH = 2 };
    State m_State = State::SPAWN;
    float m_Timer = 0.0f;
    engine::Ref<engine::Object> m_Icon;
    engine::Vec2 m_Origin{};
    engine::Vec2 m_Destination{};
    // On the first icon of a command only.
    std::optional<Command> m_Command;
    engine::Vec2 m_SpawnDirection{};
  };

  // The engine's queue; see the header comment.
  class Queue {
   public:
    explicit Queue(engine::Engine& /*engine*/) {}
    std::deque<Command> commands;
  };

  float SPAWN_MAX_DELAY = 0.2f;
  float SPAWN_DURATION = 0.25f;
  // A fraction of the screen width.
  float SPAWN_TRAVEL = 0.02f;
  float MOVEMENT_DURATION = 0.5f;
  float COMMAND_START_DELAY = 1.0f;
  float COMMAND_DELAY = 0.5f;
  engine::SpritePtr m_TrophySprite;
  engine::SpritePtr m_SkullSprite;
  engine::AudioClipRef m_SpawnAudioClip;
  engine::AudioClipRef m_DestroyAudioClip;

  // Queues a command; in the menus scene the menus controller's manager
  // processes at once.
  static void AddCommand(CommandType type, int amount, engine::Object* origin, engine::Object* destination);
  static bool HasCommand(CommandType type);
  // Empties the queue; icons in flight go on.
  static void ClearCommands();
  // Trophies fly one icon per five (rounded), at least one; skulls one each.
  static int IconCount(CommandType type, int amount);

  void ProcessCommands();

  const std::vector<FlyingIcon>& ActiveIcons() const { return m_ActiveIcons; }
  bool IsProcessing() const { return m_IsProcessing; }

  void OnUpdate() override;

 private:
  static std::deque<Command>* Commands();
  HomeScreen* Home() const;
  bool IsAnyPopupShown() const;
  bool IsHomeFree() const;
  void ApplyQueuedCommands();
  void ApplyCommand(const std::optional<Command>& command);
  void FillDefaults(Command& command) const;
  engine::Vec2 GetScreenPosition(engine::Object* object) const;
  void PlayClip(const engine::AudioClipRef& clip) const;
  engine::Task ProcessCommandsTask();
  engine::Task SpawnCommandItemsTask(int count, Command command, engine::SpritePtr sprite);

  std::vector<FlyingIcon> m_ActiveIcons;
  bool m_IsProcessing = false;
};

}  // namespace ui
