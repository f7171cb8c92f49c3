// Test stand-ins for the menus controller, the home screen and its skull bar
// as the toolkit sees them: the real ones live in the menus layer above. The
// stand-in home screen's ELO animation does nothing (as the real one) and is
// only counted; the skull bar records each SetupBase. The class-wide home
// values record what a fight's start sets.
#pragma once

#include <map>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "ui/toolkit/toolkit_slots.h"

namespace ui_testing {

class StandInSkullBar : public ui::SkullBar {
 public:
  std::vector<bool> setupBaseCalls;
  int playerSkulls = 0;
  void SetupBase(bool reload) override { setupBaseCalls.push_back(reload); }
  void SetPlayerSkulls(int skulls) override { playerSkulls = skulls; }
};

class StandInHomeScreen : public ui::HomeScreen {
 public:
  engine::Ref<engine::Object> homeObject;
  engine::Ref<engine::Image> diorama;
  engine::Ref<engine::Object> trophiesIcon;
  engine::Ref<engine::Object> skullIcon;
  mutable StandInSkullBar skullBar;
  int eloAnimations = 0;
  // The ELO snapshot is taken.
  bool hasPlayerELO = false;

  bool IsShown() const override {
    const engine::Object* o = homeObject.Get();
    return o != nullptr && o->ActiveInTree();
  }
  engine::Image* DioramaImage() const override { return diorama.Get(); }
  engine::Object* TrophiesIcon() const override { return trophiesIcon.Get(); }
  engine::Object* SkullIcon() const override { return skullIcon.Get(); }
  ui::SkullBar* SkullBarHandler() const override { return &skullBar; }
  void StartELOProgressionAnimation() override { ++eloAnimations; }
  void SetPlayerELO(bool take) override { hasPlayerELO = take; }
  ui::HomeSnapshot snapshot;
  // The requested flights' amounts, by kind.
  std::map<ui::HomeFlight, int> flights;
  ui::HomeSnapshot Snapshot() const override { return snapshot; }
  void RequestFlight(ui::HomeFlight flight, int amount, bool add) override {
    flights[flight] = add ? flights[flight] + amount : amount;
  }
};

// The home screen's class-wide values as a fight's start sets them.
class StandInHomeValues : public ui::HomeValues {
 public:
  int playerSkulls = -1;
  std::vector<bool> playerELOCalls;
  void SetPlayerSkulls(int skulls) override { playerSkulls = skulls; }
  void SetPlayerELO(bool take) override { playerELOCalls.push_back(take); }
};

class StandInMenus : public ui::MenusController {
 public:
  StandInHomeScreen* home = nullptr;
  ui::UIAnimationManager* animations = nullptr;
  ui::HomeScreen* HomeManager() const override { return home; }
  ui::UIAnimationManager* AnimationManager() const override { return animations; }
};

}  // namespace ui_testing
