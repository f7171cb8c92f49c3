// The hero-unlocked and skin-preview popups as they close, each handed a
// fake shell: a skin's popup brings the menus back once, a hero's does not,
// one not yet closable refuses, and without a shell or a shop nothing
// breaks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "menus/hero_scene/popup_character_unlocked_handler.h"
#include "menus/hero_scene/popup_preview_skin_handler.h"
#include "menus/testing/fake_hero_shell.h"

namespace menus {
namespace {

using Calls = std::vector<std::string>;

TEST(HeroPopupsClose, ASkinsUnlockedPopupBringsTheMenusBackOnceItMayClose) {
  struct Case {
    const char* name;
    bool skin;
    bool closable;
    bool closed;
    Calls calls;
  };
  const Case cases[] = {
      {"skin, closable", true, true, true, {"AfterClosingSkinPreviewer"}},
      {"hero, closable", false, true, true, {}},
      {"skin, not yet closable", true, false, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Harness h;
    menus_testing::FakeHeroShell shell;
    PopupCharacterUnlockedServices services;
    services.m_Heroes = shell.Seat();
    auto& popup = h->CreateObject("Unlocked").Add<PopupCharacterUnlockedHandler>(services);
    popup.m_IsSkin = c.skin;
    popup.MakeClosable(c.closable);
    EXPECT_EQ(popup.ClosePopup(false, true), c.closed);
    EXPECT_EQ(shell.calls, c.calls);
  }
}

TEST(HeroPopupsClose, ThePreviewBringsTheMenusBackAndClosesWithoutAShellOrAShop) {
  engine::Harness h;
  menus_testing::FakeHeroShell shell;
  PopupPreviewSkinServices services;
  services.m_Heroes = shell.Seat();
  services.m_Shop = [] { return nullptr; };
  auto& preview = h->CreateObject("Preview").Add<PopupPreviewSkinHandler>(services);
  EXPECT_TRUE(preview.ClosePopup(false, true));
  EXPECT_EQ(shell.calls, Calls{"AfterClosingSkinPreviewer"});

  auto& bare = h->CreateObject("Bare").Add<PopupPreviewSkinHandler>();
  EXPECT_TRUE(bare.ClosePopup(false, true));
  EXPECT_FALSE(bare.GetObject().ActiveSelf());
  EXPECT_EQ(shell.calls, Calls{"AfterClosingSkinPreviewer"});
}

}  // namespace
}  // namespace menus
