// `HomeScreenLinks`: what the to-do badges ask of the home screen: the
// buttons they light while something waits behind them (the progression
// road, the treasure room, the battle pass) and the loot button, on while
// chests wait. The shell hands the home behind it, so the badges reach the
// home screen without naming its class.
// Answered by `HomeHandler` (`menus/home/`), which `MenusManager::HomeButtons` hands out.
#pragma once

namespace engine {
class Object;
}

namespace menus {

class HomeScreenLinks {
 public:
  virtual ~HomeScreenLinks() = default;

  // The buttons' objects; null while a button is missing.
  virtual engine::Object* ProgressionButton() const = 0;
  virtual engine::Object* TreasureRoomButton() const = 0;
  virtual engine::Object* BattlePassButton() const = 0;
  // The loot button on or off.
  virtual void SetLootButtonActive(bool active) = 0;

 protected:
  HomeScreenLinks() = default;
  HomeScreenLinks(const HomeScreenLinks&) = default;
  HomeScreenLinks& operator=(const HomeScreenLinks&) = default;
};

}  // namespace menus
