// `GuildFixture`: a signed-in player on the loaded menus with the local test
// backend's guild store, for the GUILD section's tests: guild and member
// documents as the backend writes them, the section opened as the shell
// opens it, and reads of the requests the guild routes took and of the
// banner.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/guild_routes.h"
#include "core/text/translation.h"
#include "engine/core/prefs.h"
#include "engine/testing/the.h"
#include "menus/frame/menus_manager.h"
#include "menus/guilds/guild_home_handler.h"
#include "menus/guilds/guild_panel_handler.h"
#include "menus/guilds/guild_search_handler.h"
#include "menus/testing/menus_shell_fixture.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "platform/testing/real_time_wait.h"

namespace menus_testing {

class GuildFixture : public MenusShellFixture {
 protected:
  // The guild screens' backend calls are tasks of the screen that sends
  // them: one started while its screen is still hidden is refused, and its
  // answer never shown.
  void TearDown() override {
    EXPECT_EQ(harness_.GetJournal().Count("tasks", "StartTask refused"), 0u);
    MenusShellFixture::TearDown();
  }

  // An hour before the backend's clock: an active guild.
  static constexpr std::int64_t kRecentMs = kNowMs - 3'600'000;

  static nlohmann::json Guild(const std::string& id, const std::string& name, int joinMethod = 0,
                              int requiredTrophies = 0) {
    return {{"m_Id", id},
            {"m_Name", name},
            {"m_Tag", "TG"},
            {"m_Description", "Fighters of " + name},
            {"m_Icon", 1},
            {"m_Frame", 2},
            {"m_Location", "International"},
            {"m_RequiredTrophies", requiredTrophies},
            {"m_JoinMethod", joinMethod},
            {"m_LastActionTime", kRecentMs},
            {"m_CreationTime", 1709626050000},
            {"m_MemberAmount", 4}};
  }
  static nlohmann::json Member(const std::string& userId, const std::string& name, int role, int trophies) {
    return {{"m_UserId", userId},
            {"m_Username", name},
            {"m_Trophies", trophies},
            {"m_GuildMember", {{"m_Role", role}, {"m_DonatedWeekly", 0}}}};
  }

  // The player past the tutorials, with these fields over the defaults;
  // the welcome popup acknowledged unless `welcomed` is false.
  void StartWith(const nlohmann::json& fields = nlohmann::json::object(), bool welcomed = true) {
    nlohmann::json player = Completed();
    for (const auto& [key, value] : fields.items()) player[key] = value;
    StartOnMenus(player);
    if (welcomed) harness_->GetPrefs().SetInt(menus::GuildPanelHandler::WELCOME_KEY, 1);
  }

  // The GUILD section as the shell opens it.
  void Open() {
    Shell().SetGuildSection();
    harness_.Step();
  }
  menus::GuildPanelHandler& Panel() {
    return engine::testing::The(dynamic_cast<menus::GuildPanelHandler*>(Shell().GuildScreen()), "the guild panel");
  }
  menus::GuildSearchHandler& Search() { return engine::testing::The(Panel().m_GuildSearchHandler.Get()); }
  menus::GuildHomeHandler& Home() { return engine::testing::The(Panel().m_GuildHomeHandler.Get()); }
  Model::PlayerData& Player() { return engine::testing::The(GameUtils::GetPlayerData(), "the player"); }

  // The targets ("/api/guild/list?page=0…") of the requests to a route.
  std::vector<std::string> Targets(const std::string& route) const {
    std::vector<std::string> targets;
    for (const local_backend::LoggedRequest& request : backend_.RequestsTo(route)) targets.push_back(request.target);
    return targets;
  }
  // The client's journal lines of its answered requests whose method and
  // path hold `path` ("/api/guild/list", "GET /api/guild/g1/members").
  std::size_t AnswersTo(const std::string& path) {
    std::size_t n = 0;
    for (const engine::JournalEntry& entry : harness_.GetJournal().Find("http")) {
      n += entry.text.find(path) != std::string::npos;
    }
    return n;
  }
  // Frames until `count` answers to `path` came in and were handled.
  bool Answered(const std::string& path, std::size_t count) {
    const bool in = Until([&] { return AnswersTo(path) >= count; });
    harness_.Step(2);
    return in;
  }
  // Frames for a while, in real time: long enough for a request to be
  // answered had one been sent.
  void Settle() {
    (void)platform::test_support::StepUntilReal(
        harness_, [] { return false; }, std::chrono::milliseconds(300));
  }
  // Empties a text field as a player does: focused, then a backspace per
  // character.
  void ClearField(const std::string& field, std::size_t characters) {
    driver_.Type(field, "");
    for (std::size_t i = 0; i < characters; ++i) driver_.Key("backspace");
  }
  // The banner's lines since the mark.
  std::vector<std::string> Banner() const { return driver_.Lines("ui.banner"); }
  bool BannerShows(const std::string& text) const {
    for (const std::string& line : Banner()) {
      if (line.find("show " + text + " duration=2.5") != std::string::npos) return true;
    }
    return false;
  }

  local_backend::GuildRoutes guilds_{backend_, kGuest};
};

}  // namespace menus_testing
