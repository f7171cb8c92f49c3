// Test support for the backend session: a recording stand-in of the
// persistent root, and a fixture with the platform stand-ins over one
// in-memory cloud, the REST client over FakeHttp and the recording slots of
// core filled.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/testing/recording_slots.h"
#include "engine/core/harness.h"
#include "net/session/session_slots.h"
#include "platform/fake_services.h"
#include "platform/testing/fake_http.h"

namespace net_testing {

// Stands in for the persistent root: queries answer from fields a test sets, and actions only add
// a line to `calls`. No action changes a field, so a test that needs a new state sets it by hand.
class RecordingRoot : public net::PersistentRootLink {
 public:
  // Off, so the services set-up runs only where a test turns it on.
  bool internetReachable = false;
  bool environmentReceived = true;
  // Separate from `build` below, though both start with the same text; a test that changes the
  // build for both getters must set both.
  std::string buildPrefix = "GOOGLE_1.4.2";
  bool userIsNew = false;
  std::vector<std::string> calls;  // "SendTrackingLogs <path>", "QuitApplication"

  bool IsInternetReachable() const override { return internetReachable; }
  bool IsEnvironmentReceived() const override { return environmentReceived; }
  std::string GetBuildPrefix() const override { return buildPrefix; }
  bool IsUserNew() const override { return userIsNew; }
  // Reports success within the call itself, with onSuccess before onComplete, and skips an empty
  // callback. Code under test therefore sees both callbacks run before SendTrackingLogs returns,
  // and there is no failing path.
  void SendTrackingLogs(const std::string& path, std::function<void()> onSuccess,
                        std::function<void()> onComplete) override {
    calls.push_back("SendTrackingLogs " + path);
    if (onSuccess) onSuccess();
    if (onComplete) onComplete();
  }
  void QuitApplication() override { calls.emplace_back("QuitApplication"); }
  std::string build = "GOOGLE_1.4.2";
  std::string GetBuild() const override { return build; }
  void EarnAchievement(const std::string& achievementId) override {
    calls.push_back("EarnAchievement " + achievementId);
  }
  void StopMenuSong() override { calls.emplace_back("StopMenuSong"); }
};

// Records the calls made to the log-in link. `authenticated` is only read here: neither Init,
// OnLogout nor ResetSession changes it, so a test or its onLogout hook must do so.
class RecordingAuth : public net::PersistentAuthLink {
 public:
  bool authenticated = true;
  std::vector<std::string> calls;
  // Run by OnLogout, as the real log-out resets the session.
  std::function<void()> onLogout;

  void Init() override { calls.emplace_back("Init"); }
  bool IsUserAuthenticated() const override { return authenticated; }
  void OnLogout() override {
    // Recorded before the hook runs, so whatever the hook adds to `calls` comes after "OnLogout".
    calls.emplace_back("OnLogout");
    if (onLogout) onLogout();
  }
  void ResetSession() override { calls.emplace_back("ResetSession"); }
  void HandleReferalCode(const std::string& code) override { calls.push_back("HandleReferalCode " + code); }
};

// Keeps the match state that session code reads and writes. The simulation type and the cancelling
// flag are plain stored values whose setters leave no line in `calls`, so tests check the fields;
// the other actions are recorded as text.
class RecordingMatch : public net::MatchLink {
 public:
  Raid::SimulationType simulationType = Raid::SimulationType::UNDEFINED;
  bool cancelling = false;
  std::string matchId;
  // Holds one id at a time; setting another forgets the first.
  std::string gaveUpOn;
  std::optional<Raid::MatchData> matchData;
  std::vector<std::string> calls;

  Raid::SimulationType GetSimulationType() const override { return simulationType; }
  void SetSimulationType(Raid::SimulationType type) override { simulationType = type; }
  bool IsCancelling() const override { return cancelling; }
  void SetCancelling(bool value) override { cancelling = value; }
  std::string GetMatchId() const override { return matchId; }
  // Points into `matchData` itself, so the pointer must not be used after the optional is reset.
  // Null means no match is loaded.
  const Raid::MatchData* GetMatchData() const override { return matchData ? &*matchData : nullptr; }
  // Only recorded; `cancelling` keeps its value until SetCancelling or the test changes it.
  void QueueCancelled() override { calls.emplace_back("QueueCancelled"); }
  // Fetches nothing: `matchData` stays as the test left it. The last number in the line is `tries`
  // as passed, so a retry shows up as a further line with its own count.
  void GetMatch(const std::string& date, const std::string& id, int tries) override {
    calls.push_back("GetMatch " + date + " " + id + " " + std::to_string(tries));
  }
  // The empty check matters because `gaveUpOn` starts empty: without it, asking about an empty id
  // would answer true before any match was given up.
  bool GaveUpOn(const std::string& id) const override { return !id.empty() && id == gaveUpOn; }
  void LoadGameplay(const MapDef& map) override;
};

// Records what the server side tells the fight. The two flags keep just their latest value, so a
// test that needs to see a flag go on and off must look between the steps.
class RecordingFight : public net::FightLink {
 public:
  std::vector<std::string> calls;
  std::vector<Model::RoundActionResponse> rounds;
  bool sendingActions = false;
  bool askingForRound = false;

  void SetSendingActions(bool sending) override { sendingActions = sending; }
  void SetAskingServerForRoundActions(bool asking) override { askingForRound = asking; }
  // Adds to both lists together: `calls` shows the order among other calls, and `rounds` keeps the
  // full response. The nth such line in `calls` belongs to the nth element of `rounds`.
  void OnServerMatchResponseReceived(const Model::RoundActionResponse& response) override {
    calls.push_back("OnServerMatchResponseReceived " + std::to_string(response.m_Round));
    rounds.push_back(response);
  }
  void SurrenderTookPlace(std::uint8_t idx, bool local) override {
    // std::to_string takes the byte as a number, not a character: idx 1 with local true gives
    // "SurrenderTookPlace 1 local".
    calls.push_back("SurrenderTookPlace " + std::to_string(idx) + (local ? " local" : " remote"));
  }
  void OnEnemyEmoteReceived(const Raid::AssetId& emote) override {
    calls.push_back("OnEnemyEmoteReceived " + emote.m_DefId.value_or(""));
  }
};

// Keeps the size of each list and not its content, so an empty list still shows up, as "Initialize
// 0" or "AddNotification 0".
class RecordingNotifications : public net::PlayerNotificationsReceiver {
 public:
  std::vector<std::string> calls;  // "Initialize <count>", "AddNotification <count>"
  void Initialize(const Notifications& list) override { calls.push_back("Initialize " + std::to_string(list.size())); }
  void AddNotification(const Notifications& list) override {
    calls.push_back("AddNotification " + std::to_string(list.size()));
  }
};

// Records the screen changes that server data asks for. Only `showingProgression` feeds back into
// the code under test, and GoBack doesn't clear it.
class RecordingScreens : public net::ServerDataScreens {
 public:
  std::vector<std::string> calls;
  bool showingProgression = false;

  // The recorded text is "HardBlock on" or "HardBlock off", not the method's name, so search for
  // that.
  void SetHardInputBlock(bool block) override { calls.push_back(block ? "HardBlock on" : "HardBlock off"); }
  void StartMaintenanceCountdown(std::int64_t ms) override {
    calls.push_back("StartMaintenanceCountdown " + std::to_string(ms));
  }
  void CloseMaintenanceCountdown() override { calls.emplace_back("CloseMaintenanceCountdown"); }
  void SetSeason(std::int32_t season) override { calls.push_back("SetSeason " + std::to_string(season)); }
  bool IsShowingProgression() const override { return showingProgression; }
  void GoBack() override { calls.emplace_back("GoBack"); }
  void EnqueueConfirmation(const std::string& titleId, const std::string& text, const std::string& image,
                           const std::string& buttonId) override {
    // The brackets mark where the text starts and ends, as it may hold spaces or be empty: an
    // empty one reads "[]".
    calls.push_back("EnqueueConfirmation " + titleId + " [" + text + "] " + image + " " + buttonId);
  }
};

// Keeps each refreshed kind in call order, repeats included, so a test can tell one refresh from
// two.
class RecordingBadges : public net::ToDoBadges {
 public:
  std::vector<int> refreshed;
  void Refresh(int kind) override { refreshed.push_back(kind); }
};

// Plays the screens that notifications act on. The defaults describe loaded menus with a shop
// screen and no detail or purchase screen open; tests change the fields to reach other branches.
// SetSelectedSkin is the one action that also changes an answer given later.
class RecordingNotificationScreens : public net::NotificationScreens {
 public:
  bool menusLoaded = true;
  bool heroDetailsOpen = false;
  bool battlepassPurchaseOpen = false;
  bool shopScreen = true;
  std::optional<std::string> shownSkillCollectible;
  std::vector<std::string> calls;

  bool IsMenusSceneLoaded() const override { return menusLoaded; }
  bool IsHeroDetailsOpen() const override { return heroDetailsOpen; }
  // Records the type as its enum number, so reordering the enum's values changes the expected
  // text.
  void EnqueueNotification(const Notification& n) override {
    calls.push_back("EnqueueNotification " + std::to_string(static_cast<int>(n.m_Type)));
  }
  void ShowNotification() override { calls.emplace_back("ShowNotification"); }
  void ClaimShopItem(const Model::ShopItemInstanceData* shopItem,
                     const std::vector<Model::ShopItemInstanceData::ShopItem>& items) override {
    // A null item is written as "none", while an item without an id leaves that place blank, so
    // the two can be told apart. A null item with two entries gives "ClaimShopItem none 2".
    calls.push_back(std::string("ClaimShopItem ") + (shopItem != nullptr ? shopItem->m_Id.value_or("") : "none") + " " +
                    std::to_string(items.size()));
  }
  bool IsBattlepassPurchaseScreenOpen() const override { return battlepassPurchaseOpen; }
  void OnServerBattlepassPurchaseSuccessful() override { calls.emplace_back("OnServerBattlepassPurchaseSuccessful"); }
  bool HasShopScreen() const override { return shopScreen; }
  void OnItemBought(const Model::ShopItemInstanceData& item) override {
    calls.push_back("OnItemBought " + item.m_Id.value_or(""));
  }
  void RefreshEmotes(const Raid::EmoteInstanceData&) override { calls.emplace_back("RefreshEmotes"); }
  void ReloadHeroDetails() override { calls.emplace_back("ReloadHeroDetails"); }
  void CreateSkillbook() override { calls.emplace_back("CreateSkillbook"); }
  std::optional<std::string> ShownSkillDetailsCollectibleId() const override { return shownSkillCollectible; }
  // Leaves `shownSkillCollectible` set, so ShownSkillDetailsCollectibleId still answers with the
  // old id until the test resets it.
  void CloseSkillDetails() override { calls.emplace_back("CloseSkillDetails"); }
  void SetupSkillDetailsCollectibleInfo() override { calls.emplace_back("SetupSkillDetailsCollectibleInfo"); }
  void SetupMintButton() override { calls.emplace_back("SetupMintButton"); }
  std::optional<std::string> shownHero;
  std::optional<std::string> selectedSkin;
  std::optional<std::string> shownPlainSkill;
  std::optional<std::string> ShownHeroInstanceId() const override { return shownHero; }
  std::optional<std::string> SelectedSkinInstanceId() const override { return selectedSkin; }
  void SetSelectedSkin(const Model::HeroId& skin) override {
    // Stored so that SelectedSkinInstanceId returns it from now on, as code that selects and then
    // reads back expects. A skin without an id leaves no selection.
    selectedSkin = skin.m_Id;
    calls.push_back("SetSelectedSkin " + skin.m_Id.value_or(""));
  }
  void PlayHeroMintAnimation() override { calls.emplace_back("PlayHeroMintAnimation"); }
  void SetupSkinSlots() override { calls.emplace_back("SetupSkinSlots"); }
  void ShowSkinInstances() override { calls.emplace_back("ShowSkinInstances"); }
  void ReloadOnMint(const Model::HeroId& collectible) override {
    calls.push_back("ReloadOnMint " + collectible.m_Id.value_or(""));
  }
  std::optional<std::string> ShownPlainSkillDefId() const override { return shownPlainSkill; }
  void PlaySkillMintAnimation(const Raid::SkillInstanceData& minted) override {
    calls.push_back("PlaySkillMintAnimation " + minted.m_DefId.value_or(""));
  }
};

class RecordingPurchases : public net::PurchaseLink {
 public:
  std::vector<std::string> calls;
  void SetShopToken(const std::string& token) override { calls.push_back("SetShopToken " + token); }
  void SetCurrencyCode(const std::string& currency) override { calls.push_back("SetCurrencyCode " + currency); }
  // Keeps the first item only, as a store that sells just that one.
  void FetchItems(const ShopItems& items, std::function<void(const ShopItems&)> done) override {
    calls.push_back("FetchItems " + std::to_string(items.size()));
    // Replies before FetchItems returns, so `done` must be callable. Three items come back as the
    // first alone; an empty list is passed on as it is, because front() needs at least one
    // element.
    done(items.empty() ? items : ShopItems{items.front()});
  }
};

// Counts the config changes delivered and reads nothing from the snapshot.
class RecordingServerConfig : public net::ServerConfigReceiver {
 public:
  int snapshots = 0;
  void OnServerConfigValueChange(const platform::DocumentSnapshot& /*snapshot*/) override { ++snapshots; }
};

// Members go in reverse order of need: the stand-ins before the engine.
class SessionTest : public ::testing::Test {
 protected:
  SessionTest();
  ~SessionTest() override;

  // The requests sent to `path` (after the validator's "/api/").
  std::vector<platform::HttpRequest> RequestsTo(const std::string& path) const;
  // Steps the engine until no HTTP request is pending. A failed wait fails the test but returns
  // only from this helper, so the test body goes on.
  void FinishRequests();

  // Stays ahead of `services_`, whose initialiser takes it along with the engine; members are
  // built in the order they are declared.
  platform::FakeCloud cloud_;
  engine::Harness harness_;
  platform::FakeServices services_{harness_.GetEngine(), cloud_};
  platform::FakeHttp http_{harness_.GetEngine()};
  core_testing::RecordingSlots slots_;
  // Declared last and so destroyed first, which is why the fixture's destructor must take it out
  // of the session slot.
  RecordingRoot root_;
};

}  // namespace net_testing
