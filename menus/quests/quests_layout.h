// The QUESTS popup's layout: the tab buttons of both modes, the tasks page
// (daily and weekly slots, counters, countdowns), the journey list, the
// battle pass list with its buy button, and the row templates; and the
// quest row the end-of-match popups place.
#pragma once

#include <string>

#include "engine/core/vector_math.h"

namespace engine {
class Object;
}

namespace menus {

struct PopupQuestsServices;
struct QuestEntryServices;

class QuestEntryHandler;

struct QuestsControls {
  static constexpr const char* kClose = "CloseButton";
  static constexpr const char* kChallenges = "ChallengesTabs";
  static constexpr const char* kAchievements = "AchievementsTabs";
  static constexpr const char* kTasksTab = "TasksTab";
  static constexpr const char* kJourneyTab = "JourneyTab";
  static constexpr const char* kBattlePassTab = "BattlePassTab";
  static constexpr const char* kTasks = "TasksPage";
  static constexpr const char* kJourney = "JourneyPage";
  static constexpr const char* kBattlePass = "BattlePassPage";
  static constexpr const char* kDailyCounter = "DailyCounter";
  static constexpr const char* kWeeklyCounter = "WeeklyCounter";
  static constexpr const char* kDailyReset = "DailyReset";
  static constexpr const char* kWeeklyReset = "WeeklyReset";
  static constexpr const char* kDailyDone = "DailyAllCompleted";
  static constexpr const char* kWeeklyDone = "WeeklyAllCompleted";
  static constexpr const char* kJourneyCounter = "JourneyCounter";
  static constexpr const char* kJourneyDone = "JourneyAllCompleted";
  static constexpr const char* kJourneyList = "JourneyList";
  static constexpr const char* kBattlePassList = "BattlePassList";
  static constexpr const char* kBattlePassDone = "BattlePassAllCompleted";
  static constexpr const char* kBuyQuest = "BuyQuestButton";
  // Parts of a row.
  static constexpr const char* kPress = "Press";
  static constexpr const char* kDescription = "Description";
  static constexpr const char* kProgress = "Progress";
  static constexpr const char* kBar = "Bar";
  static constexpr const char* kMain = "Main";
  static constexpr const char* kClaim = "Claim";
  static constexpr const char* kEmpty = "Empty";
  static constexpr const char* kReward1 = "Reward1";
  static constexpr const char* kReward2 = "Reward2";
  static constexpr const char* kRewardAmount = "Amount";
  static constexpr const char* kReroll = "Reroll";
  static constexpr const char* kRerollButton = "RerollButton";
  static constexpr const char* kQuestPicture = "QuestPicture";
};

// The daily (or weekly) task slot `index` of the tasks page.
std::string QuestSlotName(bool weekly, int index);

// A quest row on `root`, `size` large; `endOfMatch` for the victory screen's.
QuestEntryHandler& BuildQuestRow(engine::Object& root, engine::Vec2 size, bool endOfMatch,
                                 const QuestEntryServices& services);

void BuildQuestsPopupLayout(engine::Object& root, const PopupQuestsServices& services);

}  // namespace menus
