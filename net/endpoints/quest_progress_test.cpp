// The client's own quest progress: which quests of the simulator's quest
// table a local event advances, and the account values achievements track.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/convert/client_game_database.h"
#include "engine/core/harness.h"
#include "model/player/player_data.h"
#include "net/endpoints/quests_api.h"
#include "sim/database/game_database_record.h"

namespace net {
namespace {

using Raid::QuestType;

// The defaults make a quest without game mode or hero filter, so a row in the table below names a
// mode or hero only where that is what it tests.
Raid::Quest QuestOf(const char* id, QuestType type, bool accountProgression,
                    Raid::PowerModeFlag mode = Raid::PowerModeFlag::NONE, std::optional<std::string> hero = {}) {
  Raid::Quest quest;
  quest.m_Id = id;
  quest.m_QuestType = type;
  quest.m_AccountProgression = accountProgression;
  quest.m_Gamemode = mode;
  quest.m_HeroFilter = std::move(hero);
  return quest;
}

Raid::SkillCreationData SkillOf(const char* id, const char* hero) {
  Raid::SkillCreationData skill;
  skill.m_SkillDefId = id;
  skill.m_HeroDefId = hero;
  return skill;
}

// Flattens the progress into id and value pairs in iteration order, so one comparison covers the
// ids, the values, their order and the absence of extra entries.
std::vector<std::pair<std::string, int32_t>> Entries(const Model::QuestData::Progress& progress) {
  std::vector<std::pair<std::string, int32_t>> entries;
  for (const auto& [id, value] : progress) entries.emplace_back(id, value);
  return entries;
}

// Loads a small game database into the harness's engine and prepares a player. The functions under
// test take no database argument and read the current one, so the load has to come before any
// call.
class QuestProgress : public ::testing::Test {
 protected:
  QuestProgress() {
    Raid::StructGameDatabase record;
    // The tables that play no part in these tests are present but empty; only skills and quests
    // get rows.
    record.statusEffects.emplace();
    record.masteries.emplace();
    record.powers.emplace();
    record.charactersCreationData.emplace();
    record.chests.emplace();
    record.costs.emplace();
    record.avatars.emplace();
    record.emotes.emplace();
    record.runes.emplace();
    record.perks.emplace();
    record.heroes.emplace();
    // hero_a has two skills here, but the player below holds only skill_a1 of them. The filtered
    // count must therefore be 1, which tells owned skills from the skills that exist.
    record.skillsCreationData = {SkillOf("skill_a1", "hero_a"), SkillOf("skill_b1", "hero_b"),
                                 SkillOf("skill_a2", "hero_a")};
    // Rows come in near pairs that differ in one field, so each filter is tested alone: "play" and
    // "play_pvp" differ in mode, "play" and "play_tracked" in account progression, and so do
    // "level" and "level_task".
    record.quests = {
        QuestOf("play", QuestType::PLAY_SKILLS, false),
        QuestOf("play_pvp", QuestType::PLAY_SKILLS, false, Raid::PowerModeFlag::PVP),
        QuestOf("play_tracked", QuestType::PLAY_SKILLS, true),
        QuestOf("heal", QuestType::HEAL, false),
        QuestOf("level", QuestType::LEVEL, true),
        QuestOf("level_task", QuestType::LEVEL, false),
        QuestOf("elo", QuestType::MAX_ELO, true),
        QuestOf("spells", QuestType::SPELLS, true),
        QuestOf("spells_a", QuestType::SPELLS, true, Raid::PowerModeFlag::NONE, "hero_a"),
        QuestOf("spells_pve", QuestType::SPELLS, true, Raid::PowerModeFlag::PVE),
        QuestOf("avatars", QuestType::AVATARS, true),
        QuestOf("kills", QuestType::KILLS, true),
    };
    // The record is moved from here, so it must be complete by this line.
    GameDatabaseOf(harness_.GetEngine()).Load(std::move(record));

    player_.m_Level = 7;
    player_.m_MaxELO = 1450;
    // skill_x is no skill the database knows: owned, of no hero.
    for (const char* skill : {"skill_a1", "skill_b1", "skill_x"}) player_.m_SkillData[skill] = Model::SkillData();
  }

  // A member, so the engine whose database was loaded lives through the test body.
  engine::Harness harness_;
  Model::PlayerData player_;
};

TEST_F(QuestProgress, AnEventAdvancesTheModelessTaskQuestsOfItsTypeByOne) {
  // For PLAY_SKILLS only "play" passes, and the others fall out for different reasons: "heal" and
  // "level_task" have another type, "play_tracked" follows account progression, "missing" is
  // unknown and "play_pvp" has a game mode.
  const std::vector<std::string> open = {"heal", "play_tracked", "missing", "play", "play_pvp", "level_task"};
  EXPECT_EQ(Entries(QuestsApi::GetTaskQuestIncrements(open, QuestType::PLAY_SKILLS)),
            (std::vector<std::pair<std::string, int32_t>>{{"play", 1}}));
  EXPECT_EQ(Entries(QuestsApi::GetTaskQuestIncrements(open, QuestType::HEAL)),
            (std::vector<std::pair<std::string, int32_t>>{{"heal", 1}}));
  // The table has a KILLS quest, but it is not among the open ids, and a quest that is not listed
  // is never advanced.
  EXPECT_TRUE(Entries(QuestsApi::GetTaskQuestIncrements(open, QuestType::KILLS)).empty());
}

// The expected values differ from each other (7, 1450, 3, 1, 0), so a quest type wired to the
// wrong player field shows up as a wrong number.
TEST_F(QuestProgress, AchievementsTrackTheAccountsValues) {
  struct Case {
    const char* quest;
    QuestType type;
    std::optional<int32_t> value;  // none: not listed
  };
  const Case cases[] = {
      {"level", QuestType::LEVEL, 7},
      {"level_task", QuestType::LEVEL, std::nullopt},  // a task quest is advanced, not valued
      {"elo", QuestType::MAX_ELO, 1450},
      {"spells", QuestType::SPELLS, 3},
      {"spells_a", QuestType::SPELLS, 1},
      {"spells_pve", QuestType::SPELLS, std::nullopt},  // tied to a game mode
      {"avatars", QuestType::AVATARS, 0},               // none unlocked yet
      {"kills", QuestType::KILLS, std::nullopt},        // a fight's count: -1, left out
      {"missing", QuestType::LEVEL, std::nullopt},
      {"level", QuestType::MAX_ELO, std::nullopt},  // another event's type
  };
  // Each case asks for a single id, so a null result can only mean that this quest was filtered
  // out or had a negative value.
  for (const Case& c : cases) {
    const Model::QuestData::Progress values = QuestsApi::GetAchievementProgress({c.quest}, c.type, player_);
    const int32_t* found = values.Find(c.quest);
    if (c.value) {
      // Stops the test before the pointer is dereferenced below.
      ASSERT_NE(found, nullptr) << c.quest;
      EXPECT_EQ(*found, *c.value) << c.quest;
    } else {
      EXPECT_EQ(found, nullptr) << c.quest;
    }
  }
  // The list was absent during the cases above and gave 0; with two avatars the same quest gives
  // 2.
  player_.m_UnlockedAvatars = std::vector<std::string>{"avatar_1", "avatar_2"};
  EXPECT_EQ(Entries(QuestsApi::GetAchievementProgress({"avatars"}, QuestType::AVATARS, player_)),
            (std::vector<std::pair<std::string, int32_t>>{{"avatars", 2}}));
}

}  // namespace
}  // namespace net
