// Leaving the game for outside addresses: the keys a link label or button
// opens, the rich-text link under a click (web addresses only), the hover
// colours, and the rate and invite buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/slots/manager_slots.h"
#include "engine/testing/ui_test_support.h"
#include "engine/ui/label.h"
#include "net/session/backend_manager.h"
#include "net/session/platform_services.h"
#include "net/session/session_managers.h"
#include "platform/fake_services.h"
#include "ui/links/url_button.h"
#include "ui/links/url_handler.h"
#include "ui/testing/popups_fixture.h"

namespace ui {
namespace {

using Strings = std::vector<std::string>;

// Sets up a label with a link handler in the middle of a canvas, with a browser that records
// addresses. gtest builds a new fixture for each test, so keys, texts and colours set by one do
// not reach the next.
class Links : public ::testing::Test {
 protected:
  Links() {
    engine::DeviceProfile desktop;
    desktop.touch = false;
    desktop.platform = "WindowsPlayer";
    f.h.SetDevice(desktop);
    // Addresses are stored under the enum names of their keys. There is no DEFAULT entry, so a key
    // missing here has nothing to fall back on.
    f.slots.serverData.urls = {{"LEGAL", "https://example.org/legal"},
                               {"DISCORD", "https://example.org/discord"},
                               {"GOOGLE_PLAY", "https://example.org/store"}};
    net::ServicesOf(f.e).Use(services);
    engine::Object& canvas = f.e.CreateObject("LinkCanvas");
    canvas.Add<engine::Canvas>();
    label = &engine::testing::MakeNode(canvas, "Label", {400.0f, 50.0f}).GetObject().Add<engine::Label>();
    label->SetFontSize(20.0f);
    label->SetRichText(true);
    // The colour must be set before the step below, because the hover test expects white back as
    // the label's start colour.
    label->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    handler = &label->GetObject().Add<UrlHandler>(LinkSeats(SlotsOf(f.e)));
    f.h.Step();
  }
  Strings& Opened() { return f.slots.browser.opened; }
  // Calls the handler directly with an event left at its defaults; the place of the click is set
  // by moving the mouse beforehand.
  void Click() {
    engine::PointerEvent event;
    handler->OnPointerClick(event);
  }
  // A click with the mouse at `point` of the screen.
  void ClickAt(engine::Vec2 point) {
    f.h.GetDevices().MouseMoveTo(point);
    // The step lies between the move and the click, so that the click finds the mouse at its new
    // place.
    f.h.Step();
    Click();
  }

  // The order of these members matters: the services are built from the engine in `f` and from
  // `cloud`, so both must come first, and destruction in reverse order removes the services before
  // them.
  popups_testing::PopupsFixture f;
  platform::FakeCloud cloud;
  platform::FakeServices services{f.e, cloud};
  // Both pointers lead to components that belong to objects of the engine in `f`, so nothing is
  // freed here.
  engine::Label* label = nullptr;
  UrlHandler* handler = nullptr;
};

// With keys set, the order of the opened addresses is that of the key list, not of the
// configuration.
TEST_F(Links, KeysOpenTheirAddressesInOrderWhereverTheClickLands) {
  struct Case {
    std::vector<UrlKey> keys;
    bool inputOpen;
    Strings opened;
  };
  const Case cases[] = {
      {{UrlKey::DISCORD, UrlKey::LEGAL}, true, {"https://example.org/discord", "https://example.org/legal"}},
      // Stored as numbers: 29 is LEGAL, 6 DISCORD.
      {{static_cast<UrlKey>(29), static_cast<UrlKey>(6)},
       true,
       {"https://example.org/legal", "https://example.org/discord"}},
      {{UrlKey::TWITCH}, true, {}},  // nothing configured for it
      {{UrlKey::LEGAL}, false, {}},  // input blocked
  };
  for (const Case& c : cases) {
    // The browser's record grows over the loop, so it is emptied before each case.
    Opened().clear();
    f.slots.input.canProcess = c.inputOpen;
    handler->SetURLs(c.keys);
    // This point lies far outside the label's rectangle, which shows that keys open without a link
    // under the mouse.
    ClickAt({0.0f, 0.0f});
    EXPECT_EQ(Opened(), c.opened);
  }
}

// The handler has no keys here, so the text alone decides. At x 780 the mouse is 20 units inside
// the label's left edge, on the link; at x 1100 it is 340 units in, past the link.
TEST_F(Links, WithoutKeysOnlyAWebLinkUnderTheClickOpens) {
  struct Case {
    const char* text;
    engine::Vec2 at;
    Strings opened;
    std::size_t warnings;
  };
  // The label spans x 760..1160 and y 515..565 of the screen.
  const Case cases[] = {
      {"<link=\"https://example.org/news\">news</link> and more", {780.0f, 555.0f}, {"https://example.org/news"}, 0},
      {"<link=\"https://example.org/news\">news</link> and more", {1100.0f, 555.0f}, {}, 0},
      {"<link=\"javascript:x\">run</link>", {780.0f, 555.0f}, {}, 1},
      {"<link=\"/etc/passwd\">file</link>", {780.0f, 555.0f}, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Opened().clear();
    // Warnings are counted as a difference, since the journal keeps the lines of earlier cases.
    // The script case leaves one line, so the file path case starts one higher and must still add
    // exactly one.
    const std::size_t before = f.h.GetJournal().Find("ui.links").size();
    label->SetText(c.text);
    ClickAt(c.at);
    EXPECT_EQ(Opened(), c.opened);
    EXPECT_EQ(f.h.GetJournal().Find("ui.links").size() - before, c.warnings);
  }
}

TEST_F(Links, TheHoverColourComesAndGoesAndADisabledLabelGetsItsStartColourBack) {
  // Read from the handler rather than written out, so the test holds if the default hover colour
  // changes.
  const engine::Color hover = handler->m_HoveringColor;
  const engine::Color start{1.0f, 1.0f, 1.0f, 1.0f};
  engine::PointerEvent event;
  handler->OnPointerEnter(event);
  EXPECT_EQ(label->GetColor(), hover);
  // Disabling must restore the colour by itself, as no exit event is sent while the label is
  // hovered.
  handler->SetEnabled(false);
  EXPECT_EQ(label->GetColor(), start);
  handler->SetEnabled(true);
  // Hovers again, so that the exit below has a hover to end.
  handler->OnPointerEnter(event);
  EXPECT_EQ(label->GetColor(), hover);
  // A colour set after the start is not what the exit restores.
  label->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
  // The label is grey by now, yet the exit must bring back white, the colour recorded at the
  // start.
  handler->OnPointerExit(event);
  EXPECT_EQ(label->GetColor(), start);
}

TEST_F(Links, TheRateButtonMarksTheOfferDoneEvenWithoutAnAddress) {
  UrlButtonServices links;
  links.m_Links = LinkSeats(SlotsOf(f.e));
  UrlButton& button = f.e.CreateObject("Rate").Add<UrlButton>(links);
  // The configured pass must run first: the second one clears the addresses for good, which is why
  // they are set anew after the loop.
  for (const bool configured : {true, false}) {
    if (!configured) f.slots.serverData.urls.clear();
    Opened().clear();
    // Put back to 1 for each pass, so the 0 read below can only come from this pass's click.
    f.e.GetPrefs().SetInt("Show_RateUs_Popup", 1);
    button.OnRateButtonClicked();
    // The fallback of -1 tells a key that was never written from one that holds 0.
    EXPECT_EQ(f.e.GetPrefs().GetInt("Show_RateUs_Popup", -1), 0);
    EXPECT_EQ(Opened(), configured ? Strings{"https://example.org/store"} : Strings{});
  }
  button.m_URL = UrlKey::LEGAL;
  f.slots.serverData.urls = {{"LEGAL", "https://example.org/legal"}};
  button.OpenWebsite();
  // Needs no clearing first: the last pass of the loop emptied the record and then opened nothing.
  EXPECT_EQ(Opened(), Strings{"https://example.org/legal"});
}

TEST_F(Links, TheInviteCopiesTheListingReportsOnlyAKnownPlayerAndAlwaysConfirms) {
  f.ConfigureConfirmation();
  // Called by hand, because the popups fixture is a member here and gtest runs SetUp only on the
  // test's own fixture. The other tests do without it.
  f.SetUp();
  // Attribution is sent on the production backend only.
  auto& backend = f.e.CreateObject("Backend").Add<net::BackendManager>();
  backend.m_BackendPointingTo = BackendTarget::PROD;
  f.slots.backendTarget.target = BackendTarget::PROD;
  backend.m_Player = std::make_shared<Model::PlayerData>();
  backend.m_PlayerDataLoaded = true;
  net::SessionManagersOf(f.e).backend = backend;
  // The platform's clipboard, the backend's player and the fixture's popups.
  UrlButtonServices invite;
  invite.m_Clipboard = [this] { return &services.clipboard; };
  // Captures the backend by reference and reads its player at each call, so the id set in the loop
  // is the one the click sees.
  invite.m_Player = [&backend] { return backend.m_Player.get(); };
  invite.m_Popups = f.manager;
  UrlButton& button = f.e.CreateObject("Invite").Add<UrlButton>(invite);
  // First a loaded player without an id, then one with an id. Both passes must copy the listing
  // and show the confirmation, but the report differs.
  for (const char* id : {"", "player-0001"}) {
    SCOPED_TRACE(id);
    backend.m_Player->m_Id = id;
    const std::size_t events = services.attribution.Events().size();
    button.OnInviteFriendButtonClicked();
    f.h.Step();
    EXPECT_EQ(services.clipboard.Text(),
              "https://play.google.com/store/apps/details?id=" + f.e.GetDevice().appIdentifier);
    // Compared with the count taken before the click: the empty id adds 0 events and "player-0001"
    // adds 1.
    EXPECT_EQ(services.attribution.Events().size() - events, std::string(id).empty() ? 0u : 1u);
    EXPECT_TRUE(f.manager->IsPopupShown(PopupKind::CONFIRMATION));
    // Closed before the next pass, so that the popup found there was opened by that pass's own
    // click.
    f.manager->CloseAllPopups();
    f.h.Step();
  }
  EXPECT_EQ(services.attribution.Events().back().name, "af_invite");
}

}  // namespace
}  // namespace ui
