// `ToolkitSlots`: the managers of later layers the toolkit's components ask
// for, one set per engine: the popup stack, the input manager's timed block
// the menus controller with its home screen, and the home screen's
// class-wide values. Each stays empty until its owner fills it; an empty
// slot answers "none".
#pragma once

#include <functional>

#include "core/slots/slot.h"

namespace engine {
class Engine;
class Image;
class Object;
}  // namespace engine

namespace ui {

class UIAnimationManager;

// The popups manager's stack of shown popups.
class PopupStack {
 public:
  virtual ~PopupStack() = default;
  virtual bool IsAnyPopupShown() const = 0;
  // Closes the popup shown last; true with none shown.
  virtual bool CloseLastShownPopup() = 0;
};

// The input manager's timed block: on at once, lifted once `seconds` of
// frame time have passed (at the earliest on the next frame).
class TimedInputBlock {
 public:
  virtual ~TimedInputBlock() = default;
  virtual void BlockInputDuringSeconds(float seconds) = 0;
};

// The skull bar of the home screen.
class SkullBar {
 public:
  virtual ~SkullBar() = default;
  // Reloads the cached skull count when `reload` (or when none is cached),
  // then redraws the bar.
  virtual void SetupBase(bool reload) = 0;
  // The class-wide `SkullBarHandler::m_PlayerSkulls` (-1: not known).
  virtual void SetPlayerSkulls(int skulls) = 0;
};

// The home screen's class-wide values that outlive the menus scene: the
// player's standing taken at the start of the last fight (-1: not taken)
// and the last arena reached.
struct HomeSnapshot {
  int indexOfLastArena = -1;
  int playerELO = -1;
  int playerSeasonalMaxELO = -1;
  int tournamentELO = -1;
  int playerRaidScore = -1;
  // The skull bar's count remembered before the fight.
  int playerSkulls = -1;
};

// The reward flights the home screen plays when it next shows.
enum class HomeFlight { RUNESTONES, CRYSTALS, EXPERIENCE, HERO_FRAGMENTS, BATTLE_PASS_EXPERIENCE };

// The home screen as the animation queue sees it.
class HomeScreen {
 public:
  virtual ~HomeScreen() = default;
  // Its own scene object is active.
  virtual bool IsShown() const = 0;
  // The default origin of trophy and skull icons.
  virtual engine::Image* DioramaImage() const = 0;
  // The default destinations.
  virtual engine::Object* TrophiesIcon() const = 0;
  virtual engine::Object* SkullIcon() const = 0;
  virtual SkullBar* SkullBarHandler() const = 0;
  virtual void StartELOProgressionAnimation() = 0;
  // The class-wide `HomeHandler::SetPlayerELO`: takes the ELO snapshot, or
  // forgets it when `take` is false.
  virtual void SetPlayerELO(bool take) = 0;
  virtual HomeSnapshot Snapshot() const = 0;
  // Asks for a flight of `amount`, added to one asked for before when
  // `add`, else replacing it.
  virtual void RequestFlight(HomeFlight flight, int amount, bool add) = 0;
};

// The menus controller while the menus scene is loaded.
class MenusController {
 public:
  virtual ~MenusController() = default;
  virtual HomeScreen* HomeManager() const = 0;
  virtual UIAnimationManager* AnimationManager() const = 0;
};

// The home screen's class-wide values, kept for the engine's whole life
// (a fight runs after the menus scene is unloaded): what a fight's start
// remembers for the animations the home screen plays after it.
class HomeValues {
 public:
  virtual ~HomeValues() = default;
  // The skull bar's class-wide skull count (`m_PlayerSkulls`).
  virtual void SetPlayerSkulls(int skulls) = 0;
  // The home screen's class-wide ELO snapshot: taken, or forgotten when
  // `take` is false.
  virtual void SetPlayerELO(bool take) = 0;
};

class ToolkitSlots {
 public:
  explicit ToolkitSlots(engine::Engine& /*engine*/) {}

  Slot<PopupStack> popups;
  Slot<TimedInputBlock> inputBlock;
  Slot<MenusController> menus;
  Slot<HomeValues> homeValues;
};

// The toolkit slots of the current engine; null when no engine runs.
ToolkitSlots* CurrentToolkitSlots();

}  // namespace ui
