// What the toolkit reaches of the menus for the engine's whole life (also
// during a fight): the menus controller, the home screen and its skull bar,
// and the values a fight's start remembers for the home's animations.
// The engine-wide state (trophy snapshot, remembered skull count) is
// written here at any time; the rest goes to the loaded home screen, and
// does nothing while the menus are not loaded.
#pragma once

#include "ui/toolkit/toolkit_slots.h"

namespace engine {
class Engine;
}

namespace menus {

class HomeHandler;

class HomeLink : public ui::MenusController, public ui::HomeScreen, public ui::SkullBar, public ui::HomeValues {
 public:
  explicit HomeLink(engine::Engine& engine) : engine_(engine) {}

  // MenusController
  ui::HomeScreen* HomeManager() const override { return const_cast<HomeLink*>(this); }
  ui::UIAnimationManager* AnimationManager() const override;

  // HomeScreen
  bool IsShown() const override;
  engine::Image* DioramaImage() const override;
  engine::Object* TrophiesIcon() const override;
  engine::Object* SkullIcon() const override;
  ui::SkullBar* SkullBarHandler() const override { return const_cast<HomeLink*>(this); }
  // Trophies arriving change nothing on the bar: it is set when the home
  // screen opens.
  void StartELOProgressionAnimation() override {}
  void SetPlayerELO(bool take) override;
  ui::HomeSnapshot Snapshot() const override;
  void RequestFlight(ui::HomeFlight flight, int amount, bool add) override;

  // SkullBar
  void SetupBase(bool reload) override;
  // Also HomeValues' (the same class-wide values).
  void SetPlayerSkulls(int skulls) override;

 private:
  HomeHandler* Home() const;
  engine::Engine& engine_;
};

}  // namespace menus
