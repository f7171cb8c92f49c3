/*
 * Checks the rules for open, closed and unknown quests against a fixed target of 5, and the day
 * limit of a reroll.
 */
#include "model/quests/quest_data.h"

#include <gtest/gtest.h>

#include "engine/core/harness.h"
#include "model/testing/error_lines.h"

namespace Model {
namespace {

class QuestDataTest : public ::testing::Test {
 protected:
  // Stands in for the game database: the id "unknown" has no record, and other ids have the target
  // 5.
  static std::optional<int32_t> Target(const std::string& id) {
    if (id == "unknown") return std::nullopt;
    return 5;
  }

  QuestData::Progress Progress(std::initializer_list<std::pair<const char*, int32_t>> entries) {
    QuestData::Progress progress;
    for (const auto& [id, value] : entries) progress[id] = value;
    return progress;
  }

  engine::Harness harness_;
};

TEST_F(QuestDataTest, ProgressIsCappedAtTheTargetAndEveryOpenMatchCounts) {
  QuestData quests;
  quests.m_Quests = Progress({{"q1", 3}, {"closed", -1}});
  EXPECT_TRUE(quests.AddProgress(Progress({{"q1", 4}}), Target));
  EXPECT_EQ(quests.m_Quests.At("q1"), 5);
  EXPECT_TRUE(quests.AddProgress(Progress({{"q1", 1}}), Target)) << "a quest at its target still matches";
  EXPECT_EQ(quests.m_Quests.At("q1"), 5);
  // Neither id reaches the target look-up, as one is absent and the other negative. The absent one
  // must not be added to the map either.
  EXPECT_FALSE(quests.AddProgress(Progress({{"other", 1}, {"closed", 3}}), Target));
  EXPECT_EQ(quests.m_Quests.At("closed"), -1);
  EXPECT_FALSE(quests.m_Quests.Find("other"));
}

TEST_F(QuestDataTest, ClosedQuestsAreNotSetListedOrCounted) {
  QuestData::Progress quests = Progress({{"open", 7}, {"closed", -1}, {"started", 2}});
  // Starts as true to show that SetProgress clears it.
  bool changed = true;
  QuestData::SetProgress(quests, Progress({{"closed", 4}, {"started", 2}}), changed);
  EXPECT_FALSE(changed) << "a closed quest and an equal value change nothing";
  EXPECT_EQ(quests.At("closed"), -1);
  // Listed beforehand, so it must not appear twice; only "open" is appended.
  std::vector<std::string> ids{"started"};
  QuestData::GetOpenQuestIds(ids, quests);
  EXPECT_EQ(ids, (std::vector<std::string>{"started", "open"}));
  // "open" with 7 reaches the target of 5, "started" with 2 does not, and "closed" is skipped.
  EXPECT_EQ(QuestData::CountCompleted(quests, Target), 1) << "progress above the target counts";
}

TEST_F(QuestDataTest, AQuestTheDatabaseLacksTakesNoProgressAndIsNotCounted) {
  QuestData quests;
  quests.m_Quests = Progress({{"unknown", 9}});
  EXPECT_FALSE(quests.AddProgress(Progress({{"unknown", 1}}), Target));
  EXPECT_EQ(quests.m_Quests.At("unknown"), 9);
  EXPECT_EQ(QuestData::CountCompleted(quests.m_Quests, Target), 0);
  // One line comes from AddProgress and one from CountCompleted, as each looks the target up by
  // itself.
  EXPECT_EQ(model_testing::ErrorLines(harness_).size(), 2u);
}

TEST_F(QuestDataTest, ARerollIsOpenOnlyBeforeTheCurrentDay) {
  QuestData quests;
  quests.m_RerollTime = 20;
  // The comparison is strict: a day mark equal to the last reroll does not open a new one.
  EXPECT_FALSE(quests.CanReroll(20));
  EXPECT_TRUE(quests.CanReroll(21));
}

}  // namespace
}  // namespace Model
