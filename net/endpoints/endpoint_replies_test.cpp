// Answers of the endpoint groups read as their types, from the local test
// backend over loopback: a refused selection with its detail, guild members,
// the end of a battle pass and a community's avatar.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "net/endpoints/battlepass_api.h"
#include "net/endpoints/communities_api.h"
#include "net/endpoints/guild_api.h"
#include "net/endpoints/player_self_api.h"
#include "net/endpoints/tournaments_api.h"
#include "net/testing/backend_fixture.h"

namespace net {
namespace {

using local_backend::ScriptedReply;

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class EndpointReplies : public net_testing::BackendEndpointTest {};

TEST_F(EndpointReplies, ARefusedSelectionCarriesItsDetail) {
  // Two adjacent literals that the compiler joins into one JSON object, with a part for
  // collectibles that are not owned and a part for the emote setup. The checks below read the
  // emote part.
  const std::string detail = R"({"notOwnedCollectibles":{"SKILLS":[{"m_DefId":"skill_0001","m_CollectibleId":"c7"}]},)"
                             R"("emotesSetup":[{"m_DefId":"emote_0001","m_CollectibleId":null}]})";
  backend_.Always("PUT", "players/self/selection", ScriptedReply::SelectionError(detail));
  backend_.Always("PUT", "tournaments/current/players/self", ScriptedReply::SelectionError(detail));
  // Takes the replies of both calls. Their order of arrival does not matter, as the loop asks the
  // same of each.
  std::vector<PlayerSelfApi::SelectionReply> replies;
  // The refusal arrives through the success callback: the reply was read as its type, and its code
  // and detail say what was refused. Contrast SetEmotes, where a non-zero code goes to the failure
  // callback.
  PlayerSelfApi::SetSelection(
      Model::SelectionRequest{}, [&](const PlayerSelfApi::SelectionReply* r) { replies.push_back(*r); }, nullptr);
  TournamentsApi::SetTournamentSelection(
      Model::TournamentSelection{}, [&](const TournamentsApi::SelectionReply* r) { replies.push_back(*r); }, nullptr);
  // Both calls are in flight together, so the test waits for two replies before it looks at
  // either.
  ASSERT_TRUE(Until([&] { return replies.size() == 2; }));
  for (const auto& reply : replies) {
    EXPECT_EQ(reply.code, BackendResponseCode::SELECTION_ERROR);
    // Checks both optional levels before they are read; a reply whose detail was lost stops the
    // test here.
    ASSERT_TRUE(reply.error && reply.error->emotesSetup);
    ASSERT_EQ(reply.error->emotesSetup->size(), 1U);
    EXPECT_EQ(reply.error->emotesSetup->at(0).m_DefId, std::optional<std::string>("emote_0001"));
  }
}

TEST_F(EndpointReplies, GroupsReadTheirPayloads) {
  // Enums travel as numbers: the league 3 must read as QUILLMAR and the role 3 as LEADER in the
  // checks below. The join time needs 64 bits.
  backend_.Always("GET", "guild/g1/members",
                  ScriptedReply::Success({{"guildId", "g1"},
                                          {"members",
                                           {{{"m_UserId", "u1"},
                                             {"m_LeaguePVE", 3},
                                             {"m_GuildMember", {{"m_Role", 3}, {"m_JoinTime", 1700000000000}}}}}}}));
  backend_.Always("POST", "battlepass/bp_1/end",
                  ScriptedReply::Success({{"rewards", {{{"m_Type", 1}, {"m_Id", "soft"}, {"m_Amount", 500}}}}}));
  backend_.Always("POST", "communities/guild-42/players", ScriptedReply::Success({{"avatarId", "avatar_community"}}));

  // One optional for each call, filled by its callback. The three calls run side by side, and the
  // wait ends once all three hold a value.
  std::optional<GuildApi::MembersReply> members;
  std::optional<EndBattlepassResponse> ended;
  std::optional<std::string> avatar;
  GuildApi::GetMembers(
      "g1", [&](const GuildApi::MembersReply* r) { members = *r; }, nullptr);
  // Copies the payload alone; a reply without one would leave `ended` empty and the wait below
  // would fail.
  BattlepassApi::EndBattlePass(
      "bp_1", [&](const Model::VornResponse<EndBattlepassResponse>* r) { ended = r->payload; }, nullptr);
  CommunitiesApi::JoinCommunity(
      "guild-42", [&](const CommunitiesApi::JoinReply* r) { avatar = r->payload->avatarId; }, nullptr);
  ASSERT_TRUE(Until([&] { return members && ended && avatar; }));

  ASSERT_TRUE(members->payload && members->payload->members);
  const Model::GuildMemberResponse& member = members->payload->members->at(0);
  EXPECT_EQ(member.m_UserId, std::optional<std::string>("u1"));
  EXPECT_EQ(member.m_LeaguePVE, Raid::League::QUILLMAR);
  ASSERT_TRUE(member.m_GuildMember);
  EXPECT_EQ(member.m_GuildMember->m_Role, GuildApi::GuildRole::LEADER);
  EXPECT_EQ(member.m_GuildMember->m_JoinTime, 1700000000000);

  // The scripted reply has no such field, so a missing member must read as unset and must not fail
  // the whole reply.
  EXPECT_FALSE(ended->leaderboardPosition);
  ASSERT_EQ(ended->rewards.size(), 1U);
  EXPECT_EQ(ended->rewards[0].m_Amount, 500);
  EXPECT_EQ(avatar, std::optional<std::string>("avatar_community"));
}

}  // namespace
}  // namespace net
