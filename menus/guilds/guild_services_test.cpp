// The GUILD section built on its own with the services it is handed: each
// screen's failure shows on the banner handed in, and the own guild the
// create/edit popup confirms reaches the home the layout built.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/errors/error_texts.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "menus/guilds/guild_home_handler.h"
#include "menus/guilds/guild_member_list_handler.h"
#include "menus/guilds/guild_panel_handler.h"
#include "menus/guilds/guild_panel_layout.h"
#include "menus/guilds/guild_request_slot_handler.h"
#include "menus/guilds/guild_search_handler.h"
#include "menus/guilds/guild_services.h"
#include "menus/guilds/guild_settings_handler.h"
#include "menus/links/guild_screen_links.h"

namespace menus {
namespace {

using engine::testing::The;
using Code = BackendResponseCode;

// Builds the section's layout under a bare object, without the rest of the game. Only the banner
// is handed in, as a function that records its texts; `m_Popups` stays null, so these tests do not
// open the popup.
class GuildSectionOnItsOwn : public ::testing::Test {
 protected:
  GuildSectionOnItsOwn() {
    GuildSectionServices services;
    // The function keeps a pointer to the fixture and goes on being used after the local
    // `services` is gone, because the screens keep services of their own.
    services.m_Banner = [this](const std::string& text) { banner_.push_back(text); };
    engine::Object& root = h_->CreateObject("Guild");
    BuildGuildPanelLayout(root, services);
    // The component belongs to the object tree in the harness, so this pointer is valid as long as
    // `h_` lives.
    panel_ = &The(root.Get<GuildPanelHandler>());
  }
  GuildHomeHandler& Home() { return The(panel_->m_GuildHomeHandler.Get()); }

  engine::Harness h_;
  std::vector<std::string> banner_;
  GuildPanelHandler* panel_ = nullptr;
};

TEST_F(GuildSectionOnItsOwn, EachScreensFailureShowsOnTheBannerItIsHanded) {
  struct Case {
    const char* screen;
    std::function<void(GuildPanelHandler&, Code)> fail;
  };
  // Each entry walks from the panel to one screen and calls its failure method directly, so no
  // request is needed to make it fail.
  const Case cases[] = {
      {"panel", [](GuildPanelHandler& p, Code c) { p.ServerResponseFailed(c); }},
      {"search", [](GuildPanelHandler& p, Code c) { The(p.m_GuildSearchHandler.Get()).OnServerError(c); }},
      {"home", [](GuildPanelHandler& p, Code c) { The(p.m_GuildHomeHandler.Get()).ServerResponseFailed(c); }},
      {"member list",
       [](GuildPanelHandler& p, Code c) {
         The(The(p.m_GuildHomeHandler.Get()).m_GuildMemberListHandler.Get()).OnActionFailed(c);
       }},
      {"settings", [](GuildPanelHandler& p,
                      Code c) { The(The(p.m_GuildHomeHandler.Get()).m_GuildSettingsHandler.Get()).OnServerError(c); }},
      {"join request",
       [](GuildPanelHandler& p, Code c) {
         // `at(0)` needs the layout to have built at least one request row and throws if there is
         // none.
         The(The(The(p.m_GuildHomeHandler.Get()).m_GuildSettingsHandler.Get()).m_Slots.at(0).Get()).OnActionFailed(c);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    // Cleared for each screen, so the comparison below demands exactly one text from that screen
    // and none left from another.
    banner_.clear();
    c.fail(*panel_, Code::GUILD_EMPTY_NAME);
    EXPECT_EQ(banner_, std::vector<std::string>{GameUtils::GetErrorText(Code::GUILD_EMPTY_NAME)});
  }
}

TEST_F(GuildSectionOnItsOwn, TheOwnGuildConfirmedShowsOnTheHomeWithoutAFetch) {
  Model::GuildData guild;
  guild.m_Id = "g7";
  guild.m_Name = "Anvil";
  guild.m_RequestAmount = 3;
  // The guild is handed over through the interface other screens use, not through the panel's own
  // methods.
  GuildScreenLinks& links = *panel_;
  links.ShowOwnGuild(guild);
  h_.Step();
  EXPECT_EQ(panel_->m_CurrentSection, GuildPanelHandler::Section::HOME);
  EXPECT_TRUE(Home().GetObject().ActiveSelf());
  ASSERT_TRUE(Home().m_DisplayUserGuild.has_value());
  EXPECT_EQ(Home().m_DisplayUserGuild->m_Id, guild.m_Id);
  // The number comes from `m_RequestAmount` of the guild handed in, as no page of requests has
  // been loaded.
  EXPECT_EQ(links.PendingJoinRequests(), 3);
  EXPECT_TRUE(banner_.empty()) << "no fetch ran, so nothing failed";
}

}  // namespace
}  // namespace menus
