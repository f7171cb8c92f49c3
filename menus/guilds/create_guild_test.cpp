// The CREATE_GUILD popup over the local backend: the checks made
// before anything is sent, a created guild, and the edit form's action
// button with its cost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/session_defaults.h"
#include "core/errors/error_texts.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "menus/guilds/create_guild_layout.h"
#include "menus/guilds/guild_icon_selector_slot.h"
#include "menus/guilds/guild_panel_layout.h"
#include "menus/guilds/popup_create_guild_handler.h"
#include "menus/testing/guild_fixture.h"
#include "net/endpoints/guild_api.h"
#include "ui/popups/popups_manager.h"

namespace menus {
namespace {

using nlohmann::json;
using C = CreateGuildControls;
using G = GuildControls;

// The two prices differ so that the cost text and the final balance tell which of them was
// charged.
constexpr int kCreationCost = 500;
constexpr int kImageCost = 300;

class CreateGuild : public menus_testing::GuildFixture {
 protected:
  // The server's configuration with the two guild costs.
  void WriteCosts(int creation, int image) {
    // Starts from the full default configuration and replaces only the costs entry, as a whole: a
    // cost not named here is gone from it. The tests that use this call it before StartWith.
    json config = local_backend::DefaultServerConfig();
    config["m_Costs"] = {{"m_GuildCreationSoft", creation}, {"m_GuildImageSoft", image}};
    ASSERT_TRUE(backend_.Write({local_backend::ServerConfigPath(backend_.Target()), config, false}));
  }
  // Looks the popup up on every call, so no reference is kept while the popup closes and opens
  // again.
  PopupCreateGuildHandler& Popup() {
    engine::Object& popup = engine::testing::The(Popups().GetPopupByType(ui::PopupKind::CREATE_GUILD));
    return engine::testing::The(popup.Get<PopupCreateGuildHandler>());
  }
  // The popup for a new guild, from the search's create button.
  bool OpenCreate() {
    if (!driver_.Tap(G::kCreateButton)) return false;
    harness_.Step();
    return driver_.Shown(C::kForm);
  }
  void Fill(const std::string& name, const std::string& tag, const std::string& description) {
    driver_.Type(C::kName, name);
    driver_.Type(C::kTag, tag);
    driver_.Type(C::kDescription, description);
  }
};

// Runs four refusals first and then one accepted guild in the same session, so the single request
// counted at the end also proves that none of the refusals was sent late.
TEST_F(CreateGuild, FieldsTheClientRefusesAreNotSentAndTheRestGoesToTheBackend) {
  WriteCosts(kCreationCost, kImageCost);
  ASSERT_NO_FATAL_FAILURE(StartWith());
  Open();
  ASSERT_TRUE(Answered("/api/guild/list", 1));
  struct Case {
    const char* name;
    std::string tag;
    std::string description;
    const char* code;
  };
  // Each row breaks one rule and keeps the others: a name of 2 letters, a tag of 6, a description
  // of 281 characters, and a name of punctuation alone. The expected code can therefore come from
  // that one field only.
  const Case cases[] = {{"Ab", "TAG", "d", "GUILD_SHORT_NAME"},
                        {"Name", "TAGTAG", "d", "GUILD_LONG_TAG"},
                        {"Name", "TAG", std::string(281, 'x'), "GUILD_LONG_DESC"},
                        {"!?.,", "TAG", "d", "GUILD_SYMBOLS_NAME"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    ASSERT_TRUE(OpenCreate());
    Fill(c.name, c.tag, c.description);
    ASSERT_TRUE(driver_.Interactable(C::kAction));
    // From the second round on, the banner of the round before would still cover the action
    // button; the wait lets it go.
    harness_.StepFor(3.0f);
    driver_.Mark();
    // Counted before the tap, so that the check for one more line holds whatever the journal
    // already contains.
    const std::size_t logged = harness_.GetJournal().Count("game", std::string("Error code has no tid: ") + c.code);
    ASSERT_TRUE(driver_.Tap(C::kAction));
    // These codes have no text of their own, so the player sees the general error text and only
    // the journal names the code. Both are checked, as the banner alone could not tell the four
    // cases apart.
    EXPECT_TRUE(BannerShows(GameUtils::GetErrorText(BackendResponseCode::INTERNAL_ERROR)));
    EXPECT_EQ(harness_.GetJournal().Count("game", std::string("Error code has no tid: ") + c.code), logged + 1);
    EXPECT_FALSE(driver_.Interactable(C::kAction)) << "until a field changes";
    ASSERT_TRUE(driver_.Tap(C::kClose));
  }
  // Lets pending work finish before looking, as a request still on its way would otherwise be
  // missed.
  Settle();
  EXPECT_TRUE(backend_.RequestsTo("guild").empty()) << "nothing was sent";

  driver_.Mark();
  ASSERT_TRUE(OpenCreate());
  const std::vector<std::string> shown = driver_.PopupsShown();
  ASSERT_EQ(shown.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test and
  // the line may go on after it.
  EXPECT_EQ(shown[0].rfind("show CREATE_GUILD", 0), 0u) << shown[0];
  EXPECT_EQ(driver_.Text(C::kTitle), "Create a guild");
  EXPECT_EQ(driver_.Text(std::string(C::kAction) + "/" + C::kCost), "500<sprite name=currency_soft>");
  const engine::Dropdown& locations = engine::testing::The(Popup().m_Location.Get());
  // "International" takes option 0 and 252 places follow. The option index is also the index for
  // GetLocationAt: option 1 reads "Afghanistan" and gives "AF", the code expected in the request
  // further down.
  ASSERT_EQ(locations.Options().size(), 253u);
  EXPECT_EQ(locations.Options()[0].text, "International");
  EXPECT_EQ(locations.Options()[1].text, "Afghanistan");
  EXPECT_EQ(net::GuildApi::GetLocationAt(1), "AF");
  driver_.Snapshot("guild_create");
  // The first tap goes to the picker, the second confirms the pictures and returns to the form.
  ASSERT_TRUE(driver_.Tap(C::kBrowse));
  ASSERT_TRUE(driver_.Tap(C::kBrowse));
  EXPECT_EQ(driver_.Text(std::string(C::kAction) + "/" + C::kCost), "500<sprite name=currency_soft>")
      << "confirming the pictures keeps the creation cost";
  // Unlike "!?.," in the table above, this name has letters among its punctuation, so the client
  // lets it pass.
  Fill("A.b!", "T-1", "Our hall");
  ASSERT_TRUE(driver_.Choose(C::kLocation, "Afghanistan"));
  harness_.StepFor(3.0f);  // the last refusal's banner lies over the button
  driver_.Mark();
  ASSERT_TRUE(driver_.Tap(C::kAction));
  ASSERT_TRUE(Answered("POST /api/guild", 1));
  const std::vector<local_backend::LoggedRequest> sent = backend_.RequestsTo("guild");
  ASSERT_EQ(sent.size(), 1u);
  const json body = sent[0].BodyJson();
  EXPECT_EQ(body["name"], "A.b!") << "letters with punctuation are the backend's to judge";
  EXPECT_EQ(body["location"], "AF");
  // Neither of these two choices was touched, so both send 0.
  EXPECT_EQ(body["requiredTrophies"], 0);
  EXPECT_EQ(body["joinMethod"], 0);
  EXPECT_TRUE(BannerShows("Your guild has been created."));
  // Compares the client's player with the guild the backend holds for the same user, so both sides
  // must agree on the new id.
  EXPECT_EQ(Player().m_GuildId, std::optional<std::string>(guilds_.GuildOf(kGuest)));
  // 1250 - 500 leaves 750.
  EXPECT_EQ(Player().m_SoftCurrency, 1250 - kCreationCost);
  EXPECT_FALSE(driver_.Shown(C::kForm)) << "the popup closed";
  bool closed = false;
  for (const std::string& line : driver_.Lines("ui.popups")) {
    closed = closed || line.find("close CREATE_GUILD") != std::string::npos;
  }
  EXPECT_TRUE(closed);
  EXPECT_TRUE(driver_.Shown(G::kHomeView));
  EXPECT_TRUE(Home().IsUserLeader());
}

// Walks one edit form through its states in order: untouched, changed for free, new picture, old
// picture again, too little currency, and finally sent. Later steps rely on earlier ones; the
// location chosen at the start is still part of the request at the end.
TEST_F(CreateGuild, EditingEnablesTheActionOnlyForAChangeAndChargesOnlyForNewPictures) {
  WriteCosts(kCreationCost, kImageCost);
  guilds_.AddGuild(Guild("g1", "Anvil"), {Member(kGuest, "Brannoc", 3, 150)});
  ASSERT_NO_FATAL_FAILURE(StartWith({{"m_GuildId", "g1"}}));
  Open();
  // The edit form is reached from the player's own guild, so the test has to wait until that guild
  // has been loaded.
  ASSERT_TRUE(Until([&] { return Home().m_DisplayUserGuild.has_value(); }));
  harness_.Step();
  ASSERT_TRUE(driver_.Tap(G::kSettingsTab));
  ASSERT_TRUE(driver_.Tap(G::kEditGuild));
  harness_.Step();
  ASSERT_TRUE(driver_.Shown(C::kForm));
  EXPECT_EQ(driver_.Text(C::kTitle), "Update guild");
  EXPECT_FALSE(driver_.Interactable(C::kName)) << "name and tag are locked";
  EXPECT_FALSE(driver_.Interactable(C::kTag));
  EXPECT_FALSE(driver_.Interactable(C::kAction)) << "nothing changed yet";

  ASSERT_TRUE(driver_.Choose(C::kLocation, "France"));
  EXPECT_TRUE(driver_.Interactable(C::kAction));
  EXPECT_EQ(driver_.Text(std::string(C::kAction) + "/" + C::kCost), "Free");

  const std::string cost = std::string(C::kAction) + "/" + C::kCost;
  // The order of the steps counts: frame 0 must come first, so that frame 2 is a return to the
  // stored picture. The location stays changed throughout, which shows that the price follows the
  // pictures alone.
  struct Step {
    int frame;
    const char* cost;
  };
  // The guild wears frame 2; another costs the image price, picking it back is free again.
  for (const Step& step : {Step{0, "300<sprite name=currency_soft>"}, Step{2, "Free"}}) {
    SCOPED_TRACE(step.cost);
    ASSERT_TRUE(driver_.Tap(C::kBrowse));
    EXPECT_TRUE(driver_.Shown(C::kPicker));
    ASSERT_TRUE(driver_.Tap(FrameSlotName(step.frame) + "/Pick"));
    ASSERT_TRUE(driver_.Tap(C::kBrowse));
    EXPECT_TRUE(driver_.Shown(C::kForm));
    // Read only after the second Browse tap, when the form is back and the choice confirmed.
    EXPECT_EQ(driver_.Text(cost), step.cost);
  }

  // Closing from the picker returns to the form.
  ASSERT_TRUE(driver_.Tap(C::kBrowse));
  ASSERT_TRUE(driver_.Tap(C::kClose));
  EXPECT_TRUE(driver_.Shown(C::kForm));
  EXPECT_FALSE(driver_.Shown(C::kPicker));

  // Less soft currency than the image price keeps the action locked.
  Player().m_SoftCurrency = kImageCost - 1;
  ASSERT_TRUE(driver_.Tap(C::kBrowse));
  ASSERT_TRUE(driver_.Tap(FrameSlotName(1) + "/Pick"));
  ASSERT_TRUE(driver_.Tap(C::kBrowse));
  EXPECT_EQ(driver_.Text(cost), "300<sprite name=currency_soft>");
  // Location and frame both differ from the stored guild here, so the balance of 299 against a
  // price of 300 is what locks the button.
  EXPECT_FALSE(driver_.Interactable(C::kAction));
  driver_.Snapshot("guild_edit");

  Player().m_SoftCurrency = 1250;
  ASSERT_TRUE(driver_.Choose(C::kAccess, "Invite only"));
  ASSERT_TRUE(driver_.Tap(C::kAction));
  ASSERT_TRUE(Answered("PUT /api/guild", 1));
  // An earlier request to the same endpoint holds index 0, so the update is at 1; one more request
  // before it would shift this index.
  EXPECT_EQ(backend_.RequestsTo("guild")[1].BodyJson()["frame"], 1);
  // 1250 - 300 leaves 950: the new location and access add nothing to the price of the picture.
  EXPECT_EQ(Player().m_SoftCurrency, 1250 - kImageCost);
  // The home view must show the saved values without being opened again; "France" is stored as its
  // code.
  EXPECT_EQ(Home().m_DisplayUserGuild->m_Location, std::optional<std::string>("FR"));
  EXPECT_EQ(Home().m_DisplayUserGuild->m_JoinMethod, Model::GuildData::JoinMethod::INVITE_ONLY);
  EXPECT_FALSE(driver_.Shown(C::kForm));
}

TEST_F(CreateGuild, ACostOfThousandsGroupsItsDigitsWithCommas) {
  // 5000 is more than the 1250 a player starts with in the first test, so this one only reads the
  // price and closes the popup without trying to pay.
  WriteCosts(5000, kImageCost);
  ASSERT_NO_FATAL_FAILURE(StartWith());
  Open();
  ASSERT_TRUE(Answered("/api/guild/list", 1));
  ASSERT_TRUE(OpenCreate());
  const std::string cost = std::string(C::kAction) + "/" + C::kCost;
  EXPECT_EQ(driver_.Text(cost), "5,000<sprite name=currency_soft>");
  ASSERT_TRUE(driver_.Tap(C::kClose));
}

TEST_F(CreateGuild, AStoredPictureOutsideTheListsSelectsNoSlotAndShowsNoPicture) {
  json guild = Guild("g1", "Anvil");
  // There are three frames, so valid indexes run from 0 to 2 and 7 lies outside, as the logged
  // "7/3" says.
  guild["m_Frame"] = 7;
  guilds_.AddGuild(guild, {Member(kGuest, "Brannoc", 3, 150)});
  ASSERT_NO_FATAL_FAILURE(StartWith({{"m_GuildId", "g1"}}));
  Open();
  ASSERT_TRUE(Until([&] { return Home().m_DisplayUserGuild.has_value(); }));
  harness_.Step();
  // At least one line and not exactly one, as the same look-up may be made more than once.
  EXPECT_GE(harness_.GetJournal().Count("game", "Trying to get a guild frame sprite out of bounds: 7/3"), 1u)
      << "the home card's look-up";
  ASSERT_TRUE(driver_.Tap(G::kSettingsTab));
  ASSERT_TRUE(driver_.Tap(G::kEditGuild));
  harness_.Step();
  ASSERT_TRUE(driver_.Shown(C::kForm));
  const engine::Image& preview = engine::testing::The(Popup().m_GuildFrame.Get());
  // The bad index has to end in an empty preview, not in a neighbouring or first frame.
  EXPECT_EQ(preview.GetSprite(), nullptr);
  for (const auto& slot : Popup().m_FrameSlots) {
    EXPECT_FALSE(engine::testing::The(engine::testing::The(slot.Get()).m_SelectedImage.Get()).Enabled());
  }
  EXPECT_FALSE(driver_.Interactable(C::kAction)) << "the stored frame counts as unchanged";
}

}  // namespace
}  // namespace menus
