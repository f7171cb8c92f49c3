// The returning guest's tour of the menus (assets/input/menus_tour.txt) in
// the whole client, as main() starts it, with a picture at each of its
// snapshot lines: every answer of the embedded backend is a success and no
// error is printed, each picture holds its screen's content, every tap
// changes the screen or prints a line, and what each screen on the way
// prints. The tour is slow: it runs once, and every test reads its part;
// beside it, the tour through a guild join the backend refuses ends there.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "backend/scripted_reply.h"
#include "tools/client/client_run_fixture.h"
#include "tools/client/input_script.h"

namespace tools {
namespace {

using client_testing::ClientCommand;
using client_testing::ClientRun;
using client_testing::kSource;

const std::filesystem::path kTour = kSource / "assets/input/menus_tour.txt";

// The tour's printed lines, its script, the backend's answers, and each
// picture's draw list by its name.
struct Tour {
  ClientRun run;
  std::vector<InputAction> actions;
  std::vector<local_backend::LoggedRequest> requests;
  std::map<std::string, std::vector<std::string>> pictures;
  // Every file the pictures' folder held.
  std::vector<std::string> files;
};

bool HoldsAll(const std::string& line, const std::vector<std::string>& parts) {
  return std::all_of(parts.begin(), parts.end(),
                     [&](const std::string& part) { return line.find(part) != std::string::npos; });
}

class MenusTour : public ClientCommand {
 protected:
  static const Tour& TheTour() { return *tour_; }

  void SetUp() override {
    if (tour_ != nullptr) return;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skarnhold-tour-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    auto tour = std::make_unique<Tour>();
    std::ifstream script(kTour);
    std::stringstream text;
    text << script.rdbuf();
    ParsedInputScript parsed = ParseInputScript(text.str());
    ASSERT_FALSE(parsed.problem) << *parsed.problem;
    tour->actions = std::move(parsed.actions);
    tour->run = Client({"--autoplay", "--player", (kSource / "assets/input/returning_guest.json").string(), "--input",
                        kTour.string(), "--journal", "ui.tooltips,tutorial.ui", "--snapshots", folder.string(),
                        "--timeout", "240"});
    if (kept_ != nullptr) tour->requests = kept_->Backend().Requests();
    if (std::filesystem::is_directory(folder)) {
      for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        tour->files.push_back(entry.path().filename().string());
        if (entry.path().extension() != ".txt") continue;
        std::ifstream file(entry.path());
        std::vector<std::string>& lines = tour->pictures[entry.path().stem().string()];
        for (std::string line; std::getline(file, line);) lines.push_back(line);
      }
    }
    std::filesystem::remove_all(folder);
    tour_ = std::move(tour);
  }

  // The first printed line that holds every part; empty when none does.
  static std::string Printed(const std::vector<std::string>& parts) {
    for (const std::string& line : TheTour().run.Lines()) {
      if (HoldsAll(line, parts)) return line;
    }
    return "";
  }
  // The draw-list lines of the picture `name` that hold every part.
  static std::vector<std::string> DrawnIn(const std::string& name, const std::vector<std::string>& parts) {
    std::vector<std::string> found;
    const auto picture = TheTour().pictures.find(name);
    if (picture == TheTour().pictures.end()) return found;
    for (const std::string& line : picture->second) {
      if (HoldsAll(line, parts)) found.push_back(line);
    }
    return found;
  }
  // The same over every picture, each line once.
  static std::vector<std::string> Drawn(const std::vector<std::string>& parts) {
    std::vector<std::string> found;
    for (const auto& [name, lines] : TheTour().pictures) {
      for (const std::string& line : DrawnIn(name, parts)) {
        if (std::find(found.begin(), found.end(), line) == found.end()) found.push_back(line);
      }
    }
    return found;
  }

 private:
  static inline std::unique_ptr<Tour> tour_;
};

TEST_F(MenusTour, EveryAnswerIsASuccessAndNoErrorIsPrinted) {
  EXPECT_EQ(TheTour().run.code, 0) << TheTour().run.out << TheTour().run.err;
  EXPECT_NE(Printed({"client: quit code=0"}), "");
  for (const std::string& line : TheTour().run.Lines()) {
    EXPECT_EQ(line.find(" error"), std::string::npos) << line;
    EXPECT_EQ(line.find("game error"), std::string::npos) << line;
  }
  // The tour reached the backend, and every answer was a success.
  ASSERT_GT(TheTour().requests.size(), 20u);
  for (const local_backend::LoggedRequest& request : TheTour().requests) {
    SCOPED_TRACE(request.method + " " + request.target);
    EXPECT_GE(request.status, 200);
    EXPECT_LT(request.status, 400);
    if (request.code) {
      EXPECT_EQ(*request.code, BackendResponseCode::SUCCESS);
    }
  }
  // The actions the backend answered on the way, each once.
  for (const char* route : {"players/self/daily-rewards", "quests/achievement/quest_0008/claim",
                            "battlepass/current/reward", "guild/guild_0003/join", "shop/item/purchase"}) {
    const auto posted = std::count_if(TheTour().requests.begin(), TheTour().requests.end(),
                                      [&](const local_backend::LoggedRequest& request) {
                                        return request.method == "POST" && request.Route() == route;
                                      });
    EXPECT_EQ(posted, 1) << route;
  }
}

TEST_F(MenusTour, EachSnapshotLineGivesOnePictureWithItsDrawList) {
  std::vector<std::string> names;
  for (const InputAction& action : TheTour().actions) {
    if (action.kind == InputAction::Kind::Snapshot) names.push_back(action.target);
  }
  ASSERT_GE(names.size(), 30u);
  std::vector<std::string> expected;
  for (const std::string& name : names) {
    expected.push_back(name + ".png");
    expected.push_back(name + ".txt");
  }
  std::vector<std::string> files = TheTour().files;
  std::sort(expected.begin(), expected.end());
  std::sort(files.begin(), files.end());
  // Only the named pictures: no picture of each frame beside them.
  EXPECT_EQ(files, expected);
  for (const std::string& name : names) EXPECT_FALSE(DrawnIn(name, {" Image ["}).empty()) << name;
}

// Each screen's picture holds what the sample set gives it, by name.
TEST_F(MenusTour, EachPictureHoldsItsScreensContent) {
  struct Case {
    const char* picture;
    std::vector<std::string> parts;
  };
  const std::vector<Case> cases = {
      {"settings_credits", {"/CreditsPanel/CreditsScrollBar/Scroll/Handle Image"}},
      {"daily_rewards", {"DAILY_REWARDS(Clone)/Window/Content/Day0/Claimable/Hint Label", "\"Claim\""}},
      {"daily_rewards_claimed", {"DAILY_REWARDS(Clone)/Window/Content/Day0/Claimed/Tick Label", "\"Item claimed\""}},
      {"patch_notes", {"PATCH_NOTES(Clone)/Scroll/Text Label", "the first season of the arena is open."}},
      {"home", {"HOME_Mobile(Clone)/Progression/ArenaName Label", "\"First arena\""}},
      {"home", {"Header_Mobile(Clone)/Top/PlayerData/Profile/Nickname/Text Label", "\"Brannoc\""}},
      {"profile", {"/ArenaLeague/Rank Label", "\"SILVER I\""}},
      // The journey's finished quest, its rewards for the guest's 420
      // trophies, then claimed: the list is done.
      {"quests_journey", {"/JourneyList/Content/QuestRow0/Quest/Description Label", "\"Trigger 10 combos.\""}},
      {"quests_journey", {"/JourneyList/Content/QuestRow0/Quest/Claim/Text Label", "\"Claim\""}},
      {"quests_journey", {"/JourneyList/Content/QuestRow0/Quest/Reward1/Amount Label", "\"400\""}},
      {"quests_journey_claimed", {"QUESTS(Clone)/JourneyPage/JourneyCounter Label", "\"Achievements completed 2\""}},
      {"quests_journey_claimed", {"QUESTS(Clone)/JourneyPage/JourneyAllCompleted Label"}},
      // Back home: 250 soft, 50 of the day's reward, 400 of the journey quest.
      {"skull_bar", {"Header_Mobile(Clone)/Top/Soft/Amount Label", "\"700\""}},
      {"ranking_arena", {"RANKING(Clone)/BannerPvp Label", "\"Arena\""}},
      {"ranking_raid", {"RANKING_PVE(Clone)/Pve/ZonesView/Zones/Stay/Header/Text Label", "\"Stay zone\""}},
      {"battle_pass", {"BATTLEPASS(Clone)/BattlepassTitle Label", "\"Season One: The Thaw\""}},
      {"battle_pass", {"BATTLEPASS(Clone)/Track/Content/FreeTrack/FreeSlot0/Rewards/Free/Picture Image", "sprite="}},
      {"battle_pass", {"/FreeTrack/FreeSlot1/Rewards/Free/Picture Image", "sprite=sprite_bp_soft_small"}},
      // The pass's second free reward claimed: 200 more soft currency.
      {"battle_pass_claimed", {"/FreeTrack/FreeSlot1/Rewards/Free/Claimed Image"}},
      {"battle_pass_claimed", {"Header_Mobile(Clone)/Top/Soft/Amount Label", "\"900\""}},
      {"quests", {"QUESTS(Clone)/TasksPage/Daily/Title Label", "\"Daily\""}},
      {"quests", {"/TasksPage/Daily/DailySlot0/Quest/Description Label", "\"Play 20 skills.\""}},
      {"quests", {"/TasksPage/Daily/DailySlot0/Quest/Main/Progress Label", "\"12/20\""}},
      {"quests_battle_pass", {"/BattlePassList/Content/QuestRow0/Quest/Description Label", "\"Heal 800 health.\""}},
      {"quests_battle_pass", {"/BattlePassList/Content/QuestRow0/Quest/Main/Progress Label", "\"300/800\""}},
      {"battle_to_master", {"/Reward Label", "\"Battlemaster reward\""}},
      {"guild_search", {"GuildResults/Content/GuildRow1/Name Label", "\"Oakenfold\""}},
      {"guild_card", {"GuildCardContainer/SearchCard/GuildName Label", "\"Oakenfold #OAK\""}},
      {"guild_joined", {"GuildHome/GuildHomeContent/HomeCard/GuildName Label", "\"Oakenfold #OAK\""}},
      {"events", {"/Tournament/Title Label", "\"Tournament\""}},
      {"events", {"Header_Mobile(Clone)/Top/LabelSection/Title Label", "\"EVENTS\""}},
      {"store_featured", {"/Tab FEATURED/TabFeaturedRow/Slot shop_", "/SlotButton Image"}},
      {"store_offers", {"/Tab OFFERS/", "/Slot "}},
      {"store_skins", {"/Tab SKINS/", "/Slot "}},
      {"store_chests", {"/Tab CHESTS/", "/Slot "}},
      {"store_runes", {"/Tab RUNESTONES/", "/Slot "}},
      {"store_crystals", {"/Tab ELEMENTAL_CRYSTALS/", "/Slot shop_0009/"}},
      {"shop_item", {"PURCHASE_SHOP_ITEM(Clone)/PurchaseItemName Label", "\"Elemental crystals\""}},
      // 900 soft, 120 paid; 10 crystals bought.
      {"store_bought", {"Header_Mobile(Clone)/Top/Soft/Amount Label", "\"780\""}},
      {"store_bought", {"Header_Mobile(Clone)/Top/Hard/Amount Label", "\"10\""}},
      {"road", {"PROGRESSION_Mobile(Clone)/Title Label", "\"FIRST ARENA\""}},
      {"options", {"OptionsPanel/MenuSettingsButton/Caption Label", "\"OPTIONS\""}},
      {"settings", {"SETTINGS_BASE(Clone)/MenusHeader/Title Label", "\"SETTINGS\""}},
      {"news", {"PATCH_NOTES(Clone)/Scroll/Text Label", "Patch notes 1.0.0"}},
      {"raid_entry", {"RAID_ENTRY_Mobile(Clone)/RaidEntryTitle Label", "\"Saltmarsh Crossing\""}},
      {"team_selection", {"CHARACTER_SELECTION_Mobile(Clone)/Visor0/Name Label", "\"Brannoc\""}},
      // The heroes the guest's 420 trophies have not reached, and no other.
      {"collection", {"/HeroTile_Ilmara/Unlock Label", "\"Unlocks at\\n600"}},
      {"collection", {"/HeroTile_Gorrow/Unlock Label", "\"Unlocks at\\n900"}},
      {"collection_items", {"/ItemsPanel/Grid/Content/ItemTile_power_0001/Name Label", "\"Copper Charm\""}},
      {"collection_emotes", {"/EmotesPanel/Equipped/Slot0/Picture Image", "sprite=sprite_emote_0001"}},
      {"collection_heroes", {"/HeroesPanel/Grid/Content/HeroTile_Maelis/"}},
      {"hero_level_up", {"/PerksVisor/MasterySlot/Unlocked/Picture Image", "sprite=sprite_skill_"}},
      {"skill_book", {"/Skillbook/RuneStrip/RuneSlot0/Chance Label", "\"100%\""}},
      {"skill_details", {"SKILL_DETAILS(Clone)/CardColumn/Card/ManaCost Label"}},
      {"perks",
       {"/PerksPanel/List/Entries/PerkEntry(Clone)/Slot/Unlocked/Icon Image", "sprite=sprite_power_0001_round"}},
      // The details of the perk tapped: its name, rarity, power and unlock.
      {"perk_details", {"PERK_DETAILS(Clone)/Header/Name Label", "\"Copper Charm\""}},
      {"perk_details", {"PERK_DETAILS(Clone)/Header/Rarity Label", "\"Common\""}},
      {"perk_details", {"PERK_DETAILS(Clone)/PerkDescription Label", "Stat boost"}},
      {"perk_details", {"PERK_DETAILS(Clone)/PerkUnlock Label", "\"Starter perk\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    ASSERT_NE(TheTour().pictures.count(c.picture), 0u) << "no picture " << c.picture;
    EXPECT_FALSE(DrawnIn(c.picture, c.parts).empty()) << c.parts.front();
  }
  // Where the sample set has content, no "nothing here" text shows.
  for (const char* empty : {"TabNoOffers Label", "GuildNoGuilds Label", "\"Unlocks at\\n0"}) {
    EXPECT_TRUE(Drawn({empty}).empty()) << empty;
  }
}

// The journey quest claimed on the profile brings the held pass its 200
// experience. Its answer has no place for the pass; the next answer of
// the pass's state, the reward's claim, carries it: the track then reaches
// two levels more (250 experience reach level 1 and offer level 2 for
// crystals; 450 reach level 3).
TEST_F(MenusTour, AClaimedQuestsPassExperienceComesInThePassesNextState) {
  const std::vector<local_backend::LoggedRequest>& requests = TheTour().requests;
  const auto route = [&requests](const std::string& wanted) {
    return std::find_if(requests.begin(), requests.end(),
                        [&wanted](const local_backend::LoggedRequest& request) { return request.Route() == wanted; });
  };
  const auto quest = route("quests/achievement/quest_0008/claim");
  const auto reward = route("battlepass/current/reward");
  ASSERT_NE(quest, requests.end());
  ASSERT_NE(reward, requests.end());
  EXPECT_LT(quest, reward);
  const std::string track = "BATTLEPASS(Clone)/Track/Content/FreeTrack/FreeSlot";
  const auto glows = [&track](const char* picture, int slot) {
    return !DrawnIn(picture, {track + std::to_string(slot) + "/Rewards/Free/", "Glow Image"}).empty();
  };
  const auto offered = [&track](const char* picture, int slot) {
    return !DrawnIn(picture, {track + std::to_string(slot) + "/PayToAdvance Image"}).empty();
  };
  EXPECT_TRUE(glows("battle_pass", 1));
  EXPECT_FALSE(glows("battle_pass", 2));
  EXPECT_TRUE(offered("battle_pass", 2));
  for (const int slot : {2, 3}) EXPECT_TRUE(glows("battle_pass_claimed", slot)) << slot;
  EXPECT_FALSE(offered("battle_pass_claimed", 2));
  EXPECT_TRUE(offered("battle_pass_claimed", 4));
}

// A tap that prints nothing must change the picture: the tour takes one
// just before it (after the action before it) and one after it (before the
// next action).
TEST_F(MenusTour, EveryTapChangesTheScreenOrPrintsALine) {
  const std::vector<InputAction>& actions = TheTour().actions;
  const std::vector<std::string> lines = TheTour().run.Lines();
  const auto echo = [&lines](const InputAction& action) -> std::optional<std::size_t> {
    const std::string wanted = "client: input " + std::to_string(action.line) + " " + action.source;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].size() >= wanted.size() &&
          lines[i].compare(lines[i].size() - wanted.size(), wanted.size(), wanted) == 0) {
        return i;
      }
    }
    return std::nullopt;
  };
  const auto acts = [](const InputAction& action) {
    return action.kind != InputAction::Kind::Wait && action.kind != InputAction::Kind::Until &&
           action.kind != InputAction::Kind::Snapshot;
  };
  std::size_t taps = 0;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    if (actions[i].kind != InputAction::Kind::Tap) continue;
    ++taps;
    SCOPED_TRACE("line " + std::to_string(actions[i].line) + ": " + actions[i].source);
    std::size_t next = i + 1;
    while (next < actions.size() && !acts(actions[next])) ++next;
    const std::optional<std::size_t> from = echo(actions[i]);
    ASSERT_TRUE(from.has_value()) << TheTour().run.out;
    const std::optional<std::size_t> to = next < actions.size() ? echo(actions[next]) : std::optional(lines.size());
    ASSERT_TRUE(to.has_value());
    const bool printed = std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(*from) + 1,
                                     lines.begin() + static_cast<std::ptrdiff_t>(*to), [](const std::string& line) {
                                       return line.find("client: input ") == std::string::npos &&
                                              line.find("client: autoplay ") == std::string::npos;
                                     });
    if (printed) continue;
    std::optional<std::string> before;
    for (std::size_t back = i; back-- > 0 && !acts(actions[back]);) {
      if (actions[back].kind == InputAction::Kind::Snapshot) {
        before = actions[back].target;
        break;
      }
    }
    std::optional<std::string> after;
    for (std::size_t on = i + 1; on < next; ++on) {
      if (actions[on].kind == InputAction::Kind::Snapshot) after = actions[on].target;
    }
    ASSERT_TRUE(before && after) << "a tap that prints nothing needs a picture just before and just after it";
    EXPECT_NE(TheTour().pictures.at(*before), TheTour().pictures.at(*after)) << *before << " and " << *after;
  }
  EXPECT_GE(taps, 40u);
}

TEST_F(MenusTour, EveryScreenOnTheWayShowsWhatThePlayerMeetsThere) {
  {
    SCOPED_TRACE("the skull bar's tooltip counts down to the next day");
    const std::string shown = Printed({"ui.tooltips: show ", "/SkullBar"});
    EXPECT_NE(shown, "") << TheTour().run.out;
    EXPECT_NE(shown.find("The bar empties in <color=#00A1EF>"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("[timeReset]"), std::string::npos) << shown;
    EXPECT_NE(Printed({"ui.tooltips: hide ", "/SkullBar"}), "");
  }
  {
    SCOPED_TRACE("the home's ranking buttons open the arena and the raid rankings");
    EXPECT_NE(Printed({"ui.popups: show RANKING"}), "");
    EXPECT_NE(Printed({"ui.popups: show RANKING_PVE"}), "");
  }
  {
    SCOPED_TRACE("the events after the guild name themselves");
    EXPECT_NE(Printed({"menus: section EVENTS from=GUILD title=EVENTS"}), "") << TheTour().run.out;
    EXPECT_EQ(Printed({"menus: section EVENTS from=GUILD title=GUILD"}), "");
  }
  {
    SCOPED_TRACE("the battle pass opens on the active pass, its offer first");
    EXPECT_NE(Printed({"ui.popups: show PURCHASE_BATTLEPASS"}), "");
    EXPECT_NE(Printed({"ui.popups: show BATTLEPASS"}), "");
    EXPECT_NE(Printed({"menus: section BATTLE_TO_MASTER from="}), "");
  }
  {
    SCOPED_TRACE("the pass's claim asks for the reached free reward it shows");
    const auto claim = std::find_if(
        TheTour().requests.begin(), TheTour().requests.end(),
        [](const local_backend::LoggedRequest& request) { return request.Route() == "battlepass/current/reward"; });
    ASSERT_NE(claim, TheTour().requests.end());
    EXPECT_EQ(claim->BodyJson(), nlohmann::json({{"tier", 0}, {"slot", 1}}));
    EXPECT_NE(Printed({"http: POST /api/quests/achievement/quest_0008/claim status=200 code=0"}), "");
  }
  {
    SCOPED_TRACE("the purchase takes the soft currency");
    EXPECT_NE(Printed({"http: POST /api/shop/item/purchase status=200 code=0"}), "");
  }
  {
    SCOPED_TRACE("the featured tab holds the sample offers under its title on one line");
    const std::vector<std::string> titles = DrawnIn("store_featured", {"/Tab FEATURED/TabTitle Label", "\"Featured\""});
    EXPECT_FALSE(titles.empty());
    // "[x,y WxH]": a title as wide as one letter was the fault.
    for (const std::string& title : titles) {
      const std::size_t at = title.find(' ', title.find('['));
      EXPECT_GE(std::stoi(title.substr(at + 1)), 300) << title;
    }
  }
  {
    SCOPED_TRACE("the skill book's rune slot opens its preview");
    const std::string tapped = Printed({"client: input ", " tap RuneSlot0/Open"});
    EXPECT_NE(tapped, "");
    const std::vector<std::string> lines = TheTour().run.Lines();
    const auto at = std::find(lines.begin(), lines.end(), tapped);
    EXPECT_TRUE(std::any_of(at, lines.end(), [](const std::string& line) {
      return line.find("ui.popups: show SKILL_DETAILS title=Tidal Mend") != std::string::npos;
    })) << TheTour().run.out;
  }
  {
    SCOPED_TRACE("the settings menu lights its choice");
    // Options chosen, then back on the menu: its entry lit; signed out, the
    // friendly match and the community code dimmed (alpha 80).
    EXPECT_FALSE(DrawnIn("settings_menu", {"SettingsBase/OptionsButton/Caption Label", "#073166FF"}).empty());
    EXPECT_FALSE(DrawnIn("settings_menu", {"SettingsBase/OptionsButton/Highlight Image", "#FFFFFFFF"}).empty());
    EXPECT_FALSE(
        DrawnIn("settings_menu", {"SettingsBase/SocialSection/VersusFriendsButton/Caption Label", "50 \""}).empty());
    EXPECT_FALSE(
        DrawnIn("settings_menu", {"SettingsBase/SocialSection/CommunityButton/Caption Label", "50 \""}).empty());
    EXPECT_FALSE(DrawnIn("settings_credits", {"/CreditsPanel/CreditsScrollBar/Background Image"}).empty());
  }
}

// The tour through a guild join that the backend does not grant: the run
// ends with 1 at the join, naming it, instead of walking on through the
// events as if the guild were joined. An error status is an answer the
// tour does not ask for; a refusal in a successful status is not the answer
// its `until` line waits for.
TEST_F(ClientCommand, TheToursGuildJoinRefusedEndsTheRunAtTheJoinNamingIt) {
  const struct {
    const char* name;
    local_backend::ScriptedReply reply;
    const char* failure;
  } cases[] = {
      {"answered 500", local_backend::ScriptedReply::HttpStatus(500),
       " failed: an answer the script does not ask for: POST /api/guild/guild_0003/join status=500"},
      {"refused in its envelope", local_backend::ScriptedReply::Code(BackendResponseCode::USER_NOT_ALLOWED),
       " failed: no line held 'guild/guild_0003/join' within 10 s"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    onRoot_ = [this, &c](shell::PersistentManagers&) {
      kept_->Backend().Always("POST", "guild/guild_0003/join", c.reply);
    };
    const ClientRun run =
        Client({"--autoplay", "--player", (kSource / "assets/input/returning_guest.json").string(), "--input",
                kTour.string(), "--journal", "ui.tooltips,tutorial.ui", "--timeout", "240"});
    onRoot_ = nullptr;
    EXPECT_EQ(run.code, kClientExitFailed) << run.out << run.err;
    const std::size_t named = run.out.find(c.failure);
    ASSERT_NE(named, std::string::npos) << run.out;
    EXPECT_NE(run.out.rfind("client error: input ", named), std::string::npos);
    EXPECT_NE(run.out.find("client: quit code=1", named), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("http: POST /api/guild/guild_0003/join "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("menus: section EVENTS"), std::string::npos) << "the tour stopped at the join";
  }
}

// Every shop tile the store's tabs draw has its gradient band, in a colour
// set by the kind of its first line: one colour for the crystals' tiles,
// another for the rune stones', another for the chests'.
TEST_F(MenusTour, EveryShopTileDrawsTheGradientOfItsKind) {
  const std::string gradient = "/SlotGradient Image [";
  // The colours of the bands a tab's picture draws ("#RRGGBBAA").
  const auto bands = [&](const char* picture, const char* tab) {
    std::set<std::string> colours;
    std::size_t tiles = 0;
    for (const std::string& line : DrawnIn(picture, {tab, "/SlotButton Image ["})) {
      ++tiles;
      const std::string tile = line.substr(0, line.find("/SlotButton Image ["));
      const std::vector<std::string> band = DrawnIn(picture, {tile + gradient});
      EXPECT_EQ(band.size(), 1u) << tile << " draws no gradient";
      if (band.empty()) continue;
      const std::size_t at = band.front().find("] #");
      colours.insert(band.front().substr(at + 2, 9));
    }
    EXPECT_GT(tiles, 0u) << picture;
    return colours;
  };
  const std::set<std::string> crystals = bands("store_crystals", "/Tab ELEMENTAL_CRYSTALS/");
  const std::set<std::string> runes = bands("store_runes", "/Tab RUNESTONES/");
  const std::set<std::string> chests = bands("store_chests", "/Tab CHESTS/");
  bands("store_featured", "/Tab FEATURED/");
  bands("store_skins", "/Tab SKINS/");
  ASSERT_EQ(crystals.size(), 1u);
  ASSERT_EQ(runes.size(), 1u);
  ASSERT_EQ(chests.size(), 1u);
  EXPECT_NE(*crystals.begin(), *runes.begin());
  EXPECT_NE(*crystals.begin(), *chests.begin());
  EXPECT_NE(*runes.begin(), *chests.begin());
  for (const auto* colours : {&crystals, &runes, &chests}) {
    EXPECT_NE(colours->begin()->substr(7, 2), "00") << "a band drawn see-through";
  }
}

}  // namespace
}  // namespace tools
