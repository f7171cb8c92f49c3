// The home's link as the toolkit reaches it: what it answers with the
// services it is handed, and before them.
#include "menus/home/home_link.h"

#include <gtest/gtest.h>

#include "core/slots/slot.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "menus/links/menus_shell_links.h"
#include "ui/toolkit/animation/ui_animation_manager.h"

namespace menus {
namespace {

TEST(HomeLinkServices, ReachesOnlyWhatItIsHandedAndNoHomeWhileTheShellSeatIsEmpty) {
  engine::Harness h;
  HomeLink link(h.GetEngine());
  auto& animations = h->CreateObject("Animations").Add<ui::UIAnimationManager>();
  Slot<MenusShellLinks> emptySeat;
  struct Case {
    const char* name;
    bool handed;
    ui::UIAnimationManager* expectedAnimations;
  };
  const Case cases[] = {{"before its services", false, nullptr}, {"handed its services", true, &animations}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.handed) {
      HomeLinkServices services;
      services.m_Shell = &emptySeat;
      services.m_Animations = [&animations] { return &animations; };
      link.Hand(services);
    }
    EXPECT_EQ(link.AnimationManager(), c.expectedAnimations);
    EXPECT_FALSE(link.IsShown());
    EXPECT_EQ(link.DioramaImage(), nullptr);
    EXPECT_EQ(link.TrophiesIcon(), nullptr);
    EXPECT_EQ(link.SkullIcon(), nullptr);
    // The skull bar's set-up reaches no home and does nothing.
    link.SetupBase(true);
  }
}

}  // namespace
}  // namespace menus
