// The layout check finds each fault it looks for, and none in a sound
// layout.
#include "ui/testing/layout_check.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/layout_nodes.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"

namespace ui_testing {
// Named, not anonymous: g++ and clang spell an anonymous namespace
// differently in the type names the check prints.
namespace layout_check_cases {

// A widget that uses the popups and hears of its closing.
struct BadgeServices : ui::kit::Services<BadgeServices> {
  // Required, as kOptional does not list it: a null here is reported as not handed in.
  ui::PopupHandler* m_Popups = nullptr;
  std::function<void()> m_OnClosed;
  ui::PopupHandler* m_Tutorial = nullptr;
  // Matched by member name as text, so renaming the member means changing this string too. No case
  // below sets m_Tutorial, and none expects a fault for it.
  static constexpr std::array kOptional{std::string_view("m_Tutorial")};
};
struct Badge : engine::Component, BadgeServices {
  explicit Badge(const BadgeServices& services) : BadgeServices(services) {}
};

}  // namespace layout_check_cases

namespace {

using layout_check_cases::Badge;
using layout_check_cases::BadgeServices;

class CheckedPopup : public ui::PopupHandler {
 public:
  // "Close" is the one call registered here; the first fault case binds "Open" to miss it.
  CheckedPopup() { RegisterCall("Close", &CheckedPopup::Close); }
};

using Faults = std::vector<std::string>;

struct LayoutCheckTest : ::testing::Test {
  // Builds `layout` under a root named "Checked", which is why the expected paths start with that
  // name. The handler is added before the layout runs, so buttons can bind to it. Capturing
  // `layout` by reference holds because LayoutFaults runs the build before it returns.
  Faults FaultsOf(std::function<void(engine::Object& root, CheckedPopup& handler)> layout) {
    return LayoutFaults(
        h.GetEngine(),
        RootLayout("Checked", [&layout](engine::Object& root) { layout(root, root.Add<CheckedPopup>()); }), english);
  }

  engine::Harness h;
  // A fixture member, so the catalogues are read again for each TEST_F, but once for all the cases
  // in the table.
  engine::Localization english = EnglishTexts(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets/localization");
};

TEST_F(LayoutCheckTest, ASoundLayoutHasNoFault) {
  EXPECT_EQ(FaultsOf([](engine::Object& root, CheckedPopup& handler) {
              ui::kit::OnClick(ui::kit::Button(root, "Close", "MISC/TID_BUTTON_CLOSE", {0, 0}), handler, "Close");
              // Texts a handler writes later are no captions of the layout.
              ui::kit::Button(root, "Later", "", {0, 100});
              // A label outside a button and not named "Caption" may lack a text id; the button
              // above passes because its text is empty.
              ui::kit::Label(root, "Title", "", {0, 200});
            }),
            Faults{});
}

TEST_F(LayoutCheckTest, EachFaultIsNamed) {
  struct Case {
    const char* name;
    std::function<void(engine::Object&, CheckedPopup&)> layout;
    Faults faults;
  };
  // Each layout is sound except for the one thing its name tells, so a single fault line is
  // expected, or none in the last case.
  const Case cases[] = {
      {"a call the handler lacks",
       [](engine::Object& root, CheckedPopup& handler) {
         // The text id is one the sound layout uses too, leaving the unregistered call as the sole
         // fault.
         ui::kit::OnClick(ui::kit::Button(root, "Open", "MISC/TID_BUTTON_CLOSE", {0, 0}), handler, "Open");
       },
       {"Checked/Open calls 'Open', which Checked lacks"}},
      {"a caption without an English text",
       [](engine::Object& root, CheckedPopup& handler) {
         ui::kit::OnClick(ui::kit::Button(root, "Close", "MISC/TID_NO_SUCH_TEXT", {0, 0}), handler, "Close");
       },
       {"Checked/Close/Caption: the caption 'MISC/TID_NO_SUCH_TEXT' has no English text"}},
      {"a raw caption",
       [](engine::Object& root, CheckedPopup& handler) {
         engine::Button& button = ui::kit::Button(root, "Close", "", {0, 0});
         ui::kit::OnClick(button, handler, "Close");
         // Sets the text directly, so the label carries no text id. Being non-empty and under a
         // button is what makes it count as raw.
         ui::AddLayoutLabel(button.GetObject(), "Caption", {300, 90}, {0, 0}).SetText("CLOSE");
       },
       {"Checked/Close/Caption: the caption 'CLOSE' is raw text, not a text id"}},
      {"a caption on a node that cannot be pressed",
       [](engine::Object& root, CheckedPopup&) {
         // A plain node without a Button component, so the caption's parent fails the check
         // although its text id is valid.
         engine::Object& node = ui::AddLayoutNode(root, "Primary", {300, 90}, {0, 0});
         ui::kit::Label(node, "Caption", "MISC/TID_OK", {0, 0}, {300, 90});
       },
       {"Checked/Primary/Caption: a caption on a node that is no button"}},
      {"a service the registration left empty",
       [](engine::Object& root, CheckedPopup&) {
         BadgeServices services;
         // Filled in so that m_Popups is the one required member still empty.
         services.m_OnClosed = [] {};
         ui::AddLayoutNode(root, "Badge", {90, 90}, {0, 0}).Add<Badge>(services);
       },
       {"Checked/Badge: ui_testing::layout_check_cases::BadgeServices::m_Popups is not handed in"}},
      {"every service handed in, the optional one left empty",
       [](engine::Object& root, CheckedPopup& handler) {
         BadgeServices services;
         services.m_Popups = &handler;
         services.m_OnClosed = [] {};
         ui::AddLayoutNode(root, "Badge", {90, 90}, {0, 0}).Add<Badge>(services);
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Compares whole lists, so an extra fault fails as well as a missing one. The cases can share
    // one engine because LayoutFaults skips journal lines from earlier builds and destroys its
    // root afterwards.
    EXPECT_EQ(FaultsOf(c.layout), c.faults);
  }
}

}  // namespace
}  // namespace ui_testing
