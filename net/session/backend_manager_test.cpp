/*
 * Checks how the manager stores, merges, publishes and drops the session's data, on a harness
 * engine with scripted HTTP answers. Most tests store a record with SetPlayerData and then read it
 * back through a slot or a global accessor, so they cover the publishing as well as the member.
 * Tests that make requests script the answer first, start the call and then let FinishRequests
 * deliver it. The slot tests end by destroying the manager and looking at what the slot answers
 * afterwards.
 */
#include "net/session/backend_manager.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/slots/manager_slots.h"
#include "core/slots/private_data_source.h"
#include "engine/core/engine.h"
#include "model/player/player_services.h"
#include "net/rest/rest_transport.h"
#include "net/session/session_access.h"
#include "net/testing/session_stand_ins.h"
#include "platform/testing/fake_http.h"

namespace {

// Only the id is set, so whatever else a test later finds in the record came from the test itself
// or from the merge.
std::shared_ptr<Model::PlayerData> Player(const std::string& id) {
  auto player = std::make_shared<Model::PlayerData>();
  player->m_Id = id;
  return player;
}

Raid::SkinInstanceData Hero(const std::string& defId) {
  Raid::SkinInstanceData hero;
  hero.m_DefId = defId;
  return hero;
}

// Builds a skill whose collectibles are keyed by the given ids, each with an instance of its own.
// An empty list gives an empty map, the case in which the merge must leave the server's map alone.
Model::SkillData SkillWith(std::vector<std::string> collectibleIds) {
  Model::SkillData skill(std::make_shared<Raid::SkillInstanceData>(1, 0, "skill_0001"));
  for (const std::string& id : collectibleIds) {
    auto instance = std::make_shared<Raid::SkillInstanceData>(1, 0, "skill_0001");
    skill.m_Collectibles.Add(id, instance);
  }
  return skill;
}

class BackendManagerTest : public net_testing::SessionTest {
 protected:
  // The tests read the slots without stepping the harness first, so they rely on the manager
  // having registered itself by the time it has been added.
  BackendManagerTest() : backend_(harness_->CreateObject("Backend").Add<net::BackendManager>()) {}

  // The harness owns the object. Once a test has destroyed it, this reference must not be used
  // again.
  net::BackendManager& backend_;
};

TEST_F(BackendManagerTest, StoredRecordIsThePlayerEveryoneReads) {
  auto player = backend_.SetPlayerData(Player("p1"), false);
  // Addresses are compared, not contents: readers must see the very object that was stored, not a
  // copy.
  EXPECT_EQ(GameUtils::GetPlayerData(), player.get());
  EXPECT_EQ(FindCurrent(&ManagerSlots::player), player.get());
  EXPECT_TRUE(backend_.m_PlayerDataLoaded);

  // Storing null must empty the slot as well as the member, or readers would keep the address of a
  // dropped record.
  backend_.SetPlayerData(nullptr, false);
  EXPECT_EQ(GameUtils::GetPlayerData(), nullptr);
  EXPECT_EQ(FindCurrent(&ManagerSlots::player), nullptr);
  EXPECT_FALSE(backend_.m_PlayerDataLoaded);
}

TEST_F(BackendManagerTest, TargetSlotFollowsTheManager) {
  backend_.m_BackendPointingTo = BackendTarget::STAGE;
  backend_.m_LocalHostTestValidator = true;
  // The fields were changed after the slot was filled. The slot points at the manager itself, so
  // the new values show without filling it again.
  const BackendTargetSource* target = FindCurrent(&ManagerSlots::backendTarget);
  ASSERT_EQ(target, &backend_);
  EXPECT_EQ(target->GetBackendTarget(), BackendTarget::STAGE);
  EXPECT_TRUE(target->IsLocalHostTestValidator());
  EXPECT_FALSE(target->IsLocalHostTestMatchMaker());
}

TEST_F(BackendManagerTest, WithoutKeepingStateTheRecordIsStoredAsReceived) {
  auto current = Player("p1");
  current->m_EULAVersion = "3";
  current->m_Heroes = {Hero("hero_0001")};
  backend_.SetPlayerData(current, false);
  // The new record has neither a licence version nor heroes. With the flag off, the "3" and the
  // hero of the current record must not reach it.
  auto next = Player("p1");
  backend_.SetPlayerData(next, false);
  EXPECT_FALSE(next->m_EULAVersion.has_value());
  EXPECT_TRUE(next->m_Heroes.empty());
}

// Sets up one case for each merge rule: a plain value, the hero list, skill collectibles with and
// without local entries, quests and the battle pass.
TEST_F(BackendManagerTest, MergeCarriesLocalStateOver) {
  auto current = Player("p1");
  current->m_EULAVersion = "3";
  current->m_Heroes = {Hero("hero_0001"), Hero("hero_0002")};
  current->m_SkillData.Add("with_one", SkillWith({"c1"}));
  current->m_SkillData.Add("with_none", SkillWith({}));
  current->m_QuestData.m_Quests.Add("quest_1", 2);
  // SetPlayerData looks the active battle pass up in the server data at the time of the merge, so
  // it is set beforehand.
  slots_.serverData.activeBattlepass = "bp_1";
  backend_.SetPlayerData(current, false);

  auto next = Player("p1");
  // This hero must vanish: the client's list replaces the server's, and the new heroes are added
  // behind it. Two current heroes and one new one give three in all.
  next->m_Heroes = {Hero("server_copy")};
  next->m_NewHeroes = {Hero("hero_0003")};
  next->m_SkillData.Add("with_one", SkillWith({}));
  next->m_SkillData.Add("with_none", SkillWith({"server"}));
  backend_.SetPlayerData(next, true);

  EXPECT_EQ(next->m_EULAVersion, "3");
  std::vector<std::string> heroes;
  for (const auto& hero : next->m_Heroes) heroes.push_back(hero.m_DefId.value_or(""));
  EXPECT_EQ(heroes, (std::vector<std::string>{"hero_0001", "hero_0002", "hero_0003"}));
  // The client held "c1" and the server sent an empty map, so the client's single entry wins.
  EXPECT_EQ(next->m_SkillData.At("with_one").m_Collectibles.Count(), 1u);
  EXPECT_NE(next->m_SkillData.At("with_one").m_Collectibles.Find("c1"), nullptr);
  // An empty map is no local state: the record's own map stays.
  EXPECT_NE(next->m_SkillData.At("with_none").m_Collectibles.Find("server"), nullptr);
  // The old record's quests arrive as the previous quests of the new one, so quest_1 still shows
  // its value of 2.
  ASSERT_TRUE(next->m_PreviousQuests.has_value());
  EXPECT_EQ(next->m_PreviousQuests->At("quest_1"), 2);
  EXPECT_EQ(next->m_CurrentBattlePassId, "bp_1");
}

TEST_F(BackendManagerTest, TheAccountReachesTheSessionThroughItsServicesSlot) {
  auto player = backend_.SetPlayerData(Player("p1"), false);
  Model::PlayerServices& services = Model::CurrentPlayerServices();
  // The services object follows the manager's current record, so it gives the same address that
  // SetPlayerData returned.
  EXPECT_EQ(services.GetCurrentPlayer(), player.get());
  EXPECT_EQ(services.GetCurrentDay(), std::nullopt);

  http_.Once(platform::HttpMethod::Get, "/api/players/self/heroes",
             platform::FakeHttpAnswer::Reply(200, R"({"code":0,"payload":[{"m_DefId":"hero_0001_v1","m_Id":"h1"}]})"));
  std::vector<std::string> heroes;
  // A success does not need a failure callback, and the failing fetch further down leaves out the
  // success callback instead.
  services.FetchHeroes(
      [&](const std::vector<Raid::SkinInstanceData>& list) {
        for (const auto& hero : list) heroes.push_back(hero.m_DefId.value_or(""));
      },
      nullptr);
  FinishRequests();
  EXPECT_EQ(heroes, (std::vector<std::string>{"hero_0001_v1"}));

  std::optional<BackendResponseCode> failed;
  // The HTTP status is 200 here too. The code in the body decides, and 1 arrives as
  // INTERNAL_ERROR.
  http_.Once(platform::HttpMethod::Get, "/api/players/self/heroes",
             platform::FakeHttpAnswer::Reply(200, R"({"code":1})"));
  services.FetchHeroes(nullptr, [&](BackendResponseCode code) { failed = code; });
  FinishRequests();
  EXPECT_EQ(failed, BackendResponseCode::INTERNAL_ERROR);

  harness_->Destroy(backend_.GetObject());
  harness_.Step();
  // The accessor still returns an object after the manager has emptied its slot, and that object
  // reports no player.
  EXPECT_EQ(Model::CurrentPlayerServices().GetCurrentPlayer(), nullptr);
}

// All three pieces are set first, so that each check fails if the log-out forgets its piece.
TEST_F(BackendManagerTest, LogoutDropsTheSessionData) {
  backend_.SetPlayerData(Player("p1"), false);
  backend_.InitializePrivateData().email = "a@b.c";
  backend_.m_TournamentPlayer = std::make_shared<Model::TournamentPlayer>();
  backend_.OnPerformLogout();
  EXPECT_EQ(backend_.m_Player, nullptr);
  EXPECT_EQ(backend_.GetUserPrivate(), nullptr);
  EXPECT_EQ(backend_.m_TournamentPlayer, nullptr);
  EXPECT_FALSE(backend_.m_PlayerDataLoaded);
}

TEST_F(BackendManagerTest, ThePrivateDataSlotAnswersWhatTheSessionHolds) {
  // The same source pointer is used until the manager is destroyed, so each later answer shows a
  // change in the session and not a new source.
  PrivateDataSource* source = SlotsOf(harness_.GetEngine()).privateData.Get();
  ASSERT_NE(source, nullptr);
  EXPECT_FALSE(source->GetPrivateData().has_value()) << "nothing fetched yet";
  std::vector<BackendResponseCode> codes;
  // Both requests report into one list. Comparing the whole list at the end shows that each
  // reported once and in order.
  const auto report = [&](BackendResponseCode code) { codes.push_back(code); };

  // A refused request reports its code and keeps nothing.
  http_.Once(platform::HttpMethod::Get, "/api/users/self", platform::FakeHttpAnswer::Reply(200, R"({"code":6})"));
  source->RequestPlayerPrivate(report);
  FinishRequests();
  // The request's task waits frame by frame for its answer, so a step follows to let it see the
  // answer and end.
  harness_.Step();
  EXPECT_FALSE(source->GetPrivateData().has_value());

  // The backend leaves the surname and the birth day out.
  http_.Once(platform::HttpMethod::Get, "/api/users/self",
             platform::FakeHttpAnswer::Reply(200, R"({"code":0,"payload":{"email":"ilsa@example.org","name":"Ilsa",)"
                                                  R"("birthYear":"1990","birthMonth":"2","country":"FR"}})"));
  source->RequestPlayerPrivate(report);
  FinishRequests();
  harness_.Step();
  EXPECT_EQ(codes,
            (std::vector<BackendResponseCode>{BackendResponseCode::USER_NOT_FOUND, BackendResponseCode::SUCCESS}));
  const std::optional<PrivateUserData> data = source->GetPrivateData();
  ASSERT_TRUE(data.has_value());
  EXPECT_EQ(data->email, "ilsa@example.org");
  EXPECT_EQ(data->name, "Ilsa");
  // Fields the backend left out come back as empty strings, so readers need no separate check for
  // them.
  EXPECT_EQ(data->surname, "");
  EXPECT_EQ(data->birthYear, "1990");
  EXPECT_EQ(data->birthMonth, "2");
  EXPECT_EQ(data->birthDay, "");
  EXPECT_EQ(data->country, "FR");

  // A log-out drops it; a destroyed manager leaves the slot empty.
  backend_.OnPerformLogout();
  // The source reads the manager's present data and keeps no copy, so the log-out shows at once.
  EXPECT_FALSE(source->GetPrivateData().has_value());
  harness_->Destroy(backend_.GetObject());
  harness_.Step();
  EXPECT_EQ(SlotsOf(harness_.GetEngine()).privateData.Get(), nullptr);
}

// A cheat's answer is the account as the backend now holds it: it becomes
// the stored record, keeping the client's own state as a server record does.
TEST_F(BackendManagerTest, ACheatsAnswerReplacesTheRecordKeepingTheLocalState) {
  auto current = Player("p1");
  current->m_EULAVersion = "3";
  backend_.SetPlayerData(current, false);
  net::RestTransport& transport = harness_->Facility<net::RestTransport>();
  ASSERT_TRUE(transport.cheatPlayerDataSink);
  Model::PlayerData answered;
  answered.m_Id = "p1";
  answered.m_HeroFragments = 100;
  // The sink is called directly, with no request behind it. It gets a reference to a local object
  // and so has to store a copy.
  transport.cheatPlayerDataSink(answered);
  const Model::PlayerData* stored = GameUtils::GetPlayerData();
  ASSERT_NE(stored, nullptr);
  // The record is replaced, not edited in place: holders of the old pointer keep the old values.
  // The 100 fragments come from the answer, the "3" from the client.
  EXPECT_NE(stored, current.get());
  EXPECT_EQ(stored->m_HeroFragments, 100);
  EXPECT_EQ(stored->m_EULAVersion, "3");
}

}  // namespace
