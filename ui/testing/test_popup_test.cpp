// A popup of a layer above the popups plugs in through its registration
// and its handler's type alone.
#include "ui/testing/test_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "ui/popups/popup_info_handlers.h"
#include "ui/popups/popup_registry.h"
#include "ui/popups/popups_manager.h"
#include "ui/testing/popups_fixture.h"

namespace popups_testing {
namespace {

// Registration, configuration and Show must all name the same kind; the journal line expected
// below also spells it out.
constexpr ui::PopupKind kKind = ui::PopupKind::NEWS;

TEST(TestPopupTest, ARegisteredPopupIsShownWithItsHandlersType) {
  PopupsFixture f;
  // Registered before ConfigureShipped, which registers the layers' own layouts on its first call,
  // so this covers a registration that comes first.
  ui::RegisterPopup(*f.managerObject, kKind, [](engine::Object& root) { BuildTestPopupLayout(root, kKind); },
                    {.connect = [](const ui::PopupLinks& links) {
                      if (auto* popup = links.popup.Get<TestPopup>()) ++popup->m_Connections;
                    }});
  f.ConfigureShipped({kKind});
  f.SetUp();

  TestPopup* popup = f.manager->Show<TestPopup>(kKind, std::string("Hello"), 3);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->m_Count, 3);
  EXPECT_EQ(popup->m_Connections, 1) << "connected once, when it was loaded";
  EXPECT_TRUE(f.manager->IsPopupShown(kKind));
  // Title and buttons are empty because the popup's ShownTexts fills in only the text.
  EXPECT_EQ(f.Lines(), (std::vector<std::string>{"show NEWS title= text=Hello buttons="}));

  engine::Object* close = popup->GetObject().FindChild("Close");
  ASSERT_NE(close, nullptr);
  // The press reaches the handler through the call name bound in the layout, so this also checks
  // that binding.
  close->Get<engine::Button>()->Press();
  EXPECT_FALSE(f.manager->IsPopupShown(kKind));
  EXPECT_EQ(f.manager->Show<ui::PopupGenericInfoHandler>(kKind, std::string("T"), std::string("D")), nullptr)
      << "a handler of another type: no set-up";
}

TEST(TestPopupTest, ARegistrationAfterTheLayoutsWereRegisteredReplacesTheBareOne) {
  PopupsFixture f;
  f.ConfigureShipped({kKind});
  // The reverse order of the test above: the layouts are already registered, but the manager's
  // Setup has not yet run.
  ui::RegisterPopup(*f.managerObject, kKind, [](engine::Object& root) { BuildTestPopupLayout(root, kKind); });
  f.SetUp();
  // Show gives null when the popup has a handler of another type, so a result here proves that the
  // later builder was used.
  EXPECT_NE(f.manager->Show<TestPopup>(kKind, std::string("Late"), 1), nullptr);
}

}  // namespace
}  // namespace popups_testing
