/*
 * Checks a replay in its three states: the seed and round queues that play draws from, the
 * optional arrays of the stored form, and the JSON text that carries both. The tests fill a Replay
 * through EnqueueSeeds and EnqueueRound, copy, append or convert it, and then empty it again to
 * compare order and content. The ServerRoundActions tests look at a single round, where a side is
 * kept as text, so a bad text is accepted when it is set and fails when its record is read.
 */
#include "sim/match/replay.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "sim/json/json.h"
#include "sim/match/replay_json.h"

namespace Raid {
namespace {

// Player 1's side holds nothing but the mulligan, which serves as a tag to tell rounds apart after
// queueing. Player 2's side is given as no record.
ServerRoundActionsPtr Round(uint8_t mulligan) {
  ServerActions side;
  side.mulligan = mulligan;
  return std::make_shared<const ServerRoundActions>(side, std::nullopt);
}

// Takes the seeds out for good, so a test that still needs the count has to read it first.
std::vector<int32_t> Drain(Replay& replay) {
  std::vector<int32_t> seeds;
  while (replay.GetSeedCount() > 0) seeds.push_back(replay.DequeueSeed());
  return seeds;
}

TEST(ReplayTest, QueuesKeepPlayOrderAndRefuseToTakeFromAnEmptyQueue) {
  Replay replay;
  replay.EnqueueSeeds({1, 2, 3});
  replay.EnqueueSeeds({4});
  replay.EnqueueRound(Round(0));
  replay.EnqueueRound(Round(1));
  EXPECT_EQ(replay.GetSeedCount(), 4);
  EXPECT_EQ(replay.GetRoundCount(), 2);
  EXPECT_EQ(replay.DequeueRound()->GetActions1()->mulligan, 0);
  // Draining the seeds between the two DequeueRound calls shows that the queues are independent:
  // the second round is still waiting afterwards.
  EXPECT_EQ(Drain(replay), (std::vector<int32_t>{1, 2, 3, 4}));
  EXPECT_EQ(replay.DequeueRound()->GetActions1()->mulligan, 1);
  EXPECT_THROW(replay.DequeueSeed(), std::out_of_range);
  EXPECT_THROW(replay.DequeueRound(), std::out_of_range);

  // The stored form has no queues at all.
  Replay stored(std::vector<int32_t>{7, 8, 9});
  // The three seeds went to m_Seeds. An absent queue counts as 0 and refuses a dequeue just as an
  // empty one does.
  EXPECT_EQ(stored.GetSeedCount(), 0);
  EXPECT_THROW(stored.DequeueSeed(), std::out_of_range);
}

TEST(ReplayTest, CopyQueuesSharesTheRoundsAndTheSurrenderButNotTheQueues) {
  Replay replay;
  replay.EnqueueSeeds({5, 6});
  const ServerRoundActionsPtr round = Round(2);
  replay.EnqueueRound(round);
  replay.m_SurrenderIndex = 2;
  // This array differs from the seed queue, so a copy that took the arrays along would show.
  replay.m_Seeds = std::vector<int32_t>{1};

  Replay copy = replay.CopyQueues();
  EXPECT_EQ(copy.m_SurrenderIndex, 2);
  EXPECT_FALSE(copy.m_Seeds.has_value());
  // Pointers are compared here, not contents: rounds are shared const objects, so copying a replay
  // does not duplicate them.
  EXPECT_EQ(copy.DequeueRound(), round) << "the same round object";
  EXPECT_EQ(Drain(copy), (std::vector<int32_t>{5, 6}));
  // Taking two seeds and a round out of the copy must not shorten the original's queues.
  EXPECT_EQ(replay.GetSeedCount(), 2);
  EXPECT_EQ(replay.GetRoundCount(), 1);
}

TEST(ReplayTest, AppendFromMovesRoundsThenSeedsAndEmptiesTheSourceOnlyWithoutCopyFirst) {
  for (const bool copyFirst : {true, false}) {
    SCOPED_TRACE(copyFirst ? "copy first" : "move");
    Replay full;
    full.EnqueueSeeds({1, 2, 3});
    full.m_SurrenderIndex = 1;
    Replay cycle;
    cycle.EnqueueRound(Round(4));
    cycle.EnqueueSeeds({10, 11, 12});
    // Differs from the 1 in the target, whose own index must survive the append.
    cycle.m_SurrenderIndex = 2;

    full.AppendFrom(cycle, copyFirst);
    // With copyFirst the source keeps its three seeds and one round; without it both queues are
    // left empty. The target ends up the same either way.
    EXPECT_EQ(cycle.GetSeedCount(), copyFirst ? 3 : 0);
    EXPECT_EQ(cycle.GetRoundCount(), copyFirst ? 1 : 0);
    EXPECT_EQ(full.m_SurrenderIndex, 1);
    EXPECT_EQ(full.GetRoundCount(), 1);
    EXPECT_EQ(Drain(full), (std::vector<int32_t>{1, 2, 3, 10, 11, 12}));
  }

  Replay self;
  self.EnqueueSeeds({1});
  // Source and target are one object here, so a plain move would take from the queue it is adding
  // to. The single seed must be there once, neither lost nor doubled.
  self.AppendFrom(self, false);
  EXPECT_EQ(self.GetSeedCount(), 1) << "appending a replay to itself changes nothing";
}

TEST(ReplayTest, ArraysAndQueuesConvertBothWays) {
  Replay replay;
  replay.EnqueueSeeds({1, 2, 3, 4, 5, 6});
  replay.EnqueueRound(Round(0));
  replay.FillArraysFromQueues();
  ASSERT_TRUE(replay.m_Inputs && replay.m_Seeds);
  EXPECT_EQ(*replay.m_Seeds, (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(replay.m_Inputs->size(), 1u);
  EXPECT_EQ(replay.GetSeedCount(), 6) << "the queues are unchanged";

  // Gets the arrays alone, as a stored replay has them; RestoreQueues must build both queues from
  // these.
  Replay restored;
  restored.m_Inputs = replay.m_Inputs;
  restored.m_Seeds = replay.m_Seeds;
  restored.RestoreQueues();
  EXPECT_EQ(restored.GetRoundCount(), 1);
  EXPECT_EQ(Drain(restored), (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));

  Replay stored(std::vector<int32_t>{7, 8, 9});
  // With no seed queue to copy from, filling must leave the stored seeds alone instead of
  // replacing them with an empty list.
  stored.FillArraysFromQueues();
  EXPECT_EQ(*stored.m_Seeds, (std::vector<int32_t>{7, 8, 9})) << "nothing without a seed queue";
}

TEST(ServerRoundActionsTest, ASideThatSentNothingIsTheTextNullAndReadsBackNull) {
  // A default round has no text for either side, which is not the same as a side recorded as
  // having sent nothing.
  const ServerRoundActions empty;
  EXPECT_FALSE(empty.HasActions1());
  EXPECT_FALSE(empty.GetActions1().has_value());

  ServerActions played;
  played.actions = std::vector<SkillAction>{{0, 1, 4}};
  const ServerRoundActions round(played, std::nullopt);
  // HasActions2 tells whether a text is present, and "null" is one. It is therefore true here
  // while GetActions2 gives no record.
  EXPECT_TRUE(round.HasActions2());
  EXPECT_EQ(round.Text2(), "null");
  EXPECT_FALSE(round.GetActions2().has_value());
  ASSERT_TRUE(round.GetActions1().has_value());
  EXPECT_EQ(*round.GetActions1(), played);

  ServerRoundActions broken;
  // Setting a text does not report a bad one; the error comes when the record is asked for. The
  // field ends at 255, so 300 must throw instead of wrapping to 44.
  broken.SetText1("{\"mulligan\": 300}");
  EXPECT_THROW(broken.GetActions1(), Json::JsonError) << "an 8-bit index out of range";
  broken.SetText1("{");
  EXPECT_THROW(broken.GetActions1(), Json::JsonError);
}

TEST(ServerRoundActionsTest, ASideReadsBackAsItsTextParses) {
  ServerActions empty;
  ServerActions none;
  none.actions = std::vector<SkillAction>{};
  none.powers = std::vector<PowerAction>{};
  ServerActions played;
  played.mulligan = 2;
  played.actions = std::vector<SkillAction>{{0, 1, 4}, {5, 3, 255}};
  played.powers = std::vector<PowerAction>{{1, 255}};
  ServerActions perks;
  // The byte 0xC3 opens a two-byte UTF-8 sequence that is not finished, so the text may not give
  // the same bytes back. That is why the checks below compare with the parsed text and not with
  // the side itself.
  perks.perks = std::vector<PerkAction>{{std::string("perk_\xC3"), 1}, {std::nullopt, 255}};
  // Plain ASCII that the text escapes: the kept record must be what its
  // text reads back as.
  ServerActions plainPerks;
  plainPerks.perks = std::vector<PerkAction>{{std::string("perk_0001 \"q\" \\ \n\x01"), 1}, {std::nullopt, 255}};
  const std::optional<ServerActions> cases[] = {std::nullopt, empty, none, played, perks, plainPerks};
  for (const std::optional<ServerActions>& side : cases) {
    const ServerRoundActions round(side, side);
    const std::optional<std::string> text = round.Text1();
    ASSERT_TRUE(text.has_value());
    const auto parsed = Json::Parse<std::optional<ServerActions>>(*text);
    EXPECT_EQ(round.GetActions1(), parsed) << *text;
    std::optional<ServerActions> scratch;
    EXPECT_EQ(round.ReadActions2(scratch), parsed) << *text;
    ServerRoundActions set;
    // A side set afterwards must give the same text and record as one passed to the constructor.
    set.SetActions2(side);
    EXPECT_EQ(set.GetActions2(), parsed) << *text;
    EXPECT_EQ(set.Text2(), text);
  }

  // Text written over a side's is read, not the record it was made from.
  ServerRoundActions changed(played, std::nullopt);
  changed.SetText1("{\"mulligan\": 1}");
  ASSERT_TRUE(changed.GetActions1().has_value());
  EXPECT_EQ(changed.GetActions1()->mulligan, 1);
  EXPECT_FALSE(changed.GetActions1()->actions.has_value());
  // Side 2 was built as null. The new text must replace that answer too, so the read throws
  // instead of still returning no record.
  changed.SetText2("{");
  EXPECT_THROW(changed.GetActions2(), Json::JsonError);
  EXPECT_EQ(changed, ServerRoundActions(changed)) << "a copy is equal";
}

TEST(ReplayJsonTest, RecordsUseTheirFieldNamesInDeclarationOrder) {
  ServerActions side;
  side.mulligan = 1;
  side.actions = std::vector<SkillAction>{{0, 3, 255}};
  side.powers = std::vector<PowerAction>{{2, 4}};
  side.perks = std::vector<PerkAction>{{"perk_0001", 1}};
  EXPECT_EQ(Json::Serialize(side),
            "{\"mulligan\":1,\"actions\":[{\"caster\":0,\"skill\":3,\"target\":255}],"
            "\"powers\":[{\"power\":2,\"target\":4}],\"perks\":[{\"perk\":\"perk_0001\",\"target\":1}]}");
  EXPECT_EQ(Json::Serialize(ServerActions()), "{\"mulligan\":255,\"actions\":null,\"powers\":null,\"perks\":null}");

  const ServerRoundActions round(side, std::nullopt);
  const std::string text = Json::Serialize(round);
  // The side appears twice: as text inside a JSON string, hence the double Serialize that quotes
  // and escapes it, and as a plain object in m_Actions1.
  EXPECT_EQ(text, "{\"actions1\":" + Json::Serialize(Json::Serialize(side)) +
                      ",\"actions2\":\"null\",\"m_HasActions1\":true,\"m_HasActions2\":true,\"m_Actions1\":" +
                      Json::Serialize(side) +
                      ",\"m_Actions2\":null,\"m_SkillInstances1\":null,"
                      "\"m_SkillInstances2\":null}");
  EXPECT_EQ(Json::Parse<ServerRoundActions>(text), round);
}

TEST(ReplayJsonTest, EitherFormCarriesASide) {
  // The false flag contradicts the object beside it, and the object wins: a side's presence does
  // not depend on the flag.
  const auto fromObject =
      Json::Parse<ServerRoundActions>(R"({"m_HasActions1": false, "m_Actions1": {"mulligan": 2}, "m_Actions2": null})");
  ASSERT_TRUE(fromObject.GetActions1().has_value());
  EXPECT_EQ(fromObject.GetActions1()->mulligan, 2);
  EXPECT_TRUE(fromObject.HasActions2()) << "a null record is the text null";
  EXPECT_FALSE(fromObject.GetActions2().has_value());

  const auto fromText = Json::Parse<ServerRoundActions>(R"({"actions1": "{\"mulligan\":0}"})");
  EXPECT_EQ(fromText.GetActions1()->mulligan, 0);
  // No member mentions side 2 at all, so it has no text, unlike the null record above.
  EXPECT_FALSE(fromText.HasActions2());

  // A bad value in the object form fails in Parse itself, while a bad "actions1" text waits until
  // GetActions1.
  EXPECT_THROW(Json::Parse<ServerRoundActions>(R"({"m_Actions1": {"actions": [{"caster": 256}]}})"), Json::JsonError);
}

TEST(ReplayJsonTest, ASideTextThatIsNoRecordIsWrittenByItsTextAloneAndReadsBackAsItCame) {
  for (const char* text : {R"({"mulligan":)", R"({"actions": [{"caster": "first"}]})", "7", ""}) {
    ServerRoundActions round;
    round.SetText1(text);
    round.SetText2(R"({"mulligan":1})");
    std::string written;
    ASSERT_NO_THROW(written = Json::Serialize(round)) << text;
    // The member is left out and not written as null, because a null record reads back as a side
    // that sent nothing.
    EXPECT_EQ(written.find("\"m_Actions1\""), std::string::npos) << written;
    EXPECT_NE(written.find("\"m_Actions2\":{\"mulligan\":1,"), std::string::npos) << written;
    const auto read = Json::Parse<ServerRoundActions>(written);
    EXPECT_EQ(read.Text1(), round.Text1()) << written;
    EXPECT_THROW(read.GetActions1(), Json::JsonError) << written;
    EXPECT_EQ(read.GetActions2()->mulligan, 1);
  }
  // So a replay that recorded such a round can still be stored and sent.
  Replay replay;
  replay.EnqueueSeeds({1, 2, 3, 4, 5, 6});
  auto round = std::make_shared<ServerRoundActions>();
  round->SetText1("{");
  replay.EnqueueRound(round);
  EXPECT_NO_THROW(replay.ToUrlEncodedJson());
  EXPECT_EQ(Json::Parse<Replay>(Json::Serialize(replay)).m_QueueInputs->front()->Text1(), "{");
}

TEST(ReplayJsonTest, AReplayRoundTripsAndTheMatchDocumentFormIsMadePlayable) {
  Replay replay;
  replay.EnqueueSeeds({1, -2, 3});
  replay.EnqueueRound(Round(1));
  // These seeds join the same queue as the first three, so the JSON shows six in a row and keeps
  // no trace of where the round was queued between them.
  replay.EnqueueSeeds({4, 5, 6});
  replay.m_SurrenderIndex = 2;
  const std::string text = Json::Serialize(replay);
  EXPECT_EQ(text.find("{\"m_QueueInputs\":["), 0u);
  EXPECT_NE(text.find("\"m_QueueSeeds\":[1,-2,3,4,5,6],\"m_Inputs\":null,\"m_Seeds\":null,\"m_SurrenderIndex\":2"),
            std::string::npos);
  EXPECT_EQ(Json::Parse<Replay>(text), replay);

  // The cloud document keeps only the stored arrays and each round's texts.
  Replay document = Json::Parse<Replay>(
      R"({"m_Inputs": [{"actions1": "{\"mulligan\":1}", "actions2": null}], "m_Seeds": [7, 8, 9, 1, 2, 3],
          "m_SurrenderIndex": 1})");
  EXPECT_EQ(document.GetSeedCount(), 0) << "the stored form leaves the queues empty until restored";
  // Parsing fills the arrays alone, so a stored replay needs this call before anything can be
  // dequeued.
  document.RestoreQueues();
  EXPECT_EQ(document.GetSeedCount(), 6);
  EXPECT_EQ(document.DequeueRound()->GetActions1()->mulligan, 1);
  EXPECT_EQ(document.m_SurrenderIndex, 1);
}

TEST(ReplayJsonTest, UrlEncodedJsonCarriesTheFilledArraysWhichAreThenCleared) {
  Replay replay;
  replay.EnqueueSeeds({1, 2, 3});
  const std::string encoded = replay.ToUrlEncodedJson();
  // The seeds appear twice, once from the queue and once from the array filled for this text. No
  // round was queued, so both input lists are [] and not null.
  EXPECT_EQ(encoded,
            "%7B%22m_QueueInputs%22%3A%5B%5D%2C%22m_QueueSeeds%22%3A%5B1%2C2%2C3%5D%2C%22m_Inputs%22%3A%5B%5D%2C"
            "%22m_Seeds%22%3A%5B1%2C2%2C3%5D%2C%22m_SurrenderIndex%22%3A0%7D");
  EXPECT_FALSE(replay.m_Inputs.has_value());
  EXPECT_FALSE(replay.m_Seeds.has_value());
  EXPECT_EQ(replay.GetSeedCount(), 3);
}

}  // namespace
}  // namespace Raid
