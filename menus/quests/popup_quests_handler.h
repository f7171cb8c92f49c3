// `PopupQuestsHandler`: the QUESTS popup. Three tabs: the daily and weekly
// task quests in fixed slots with their completed counters and reset
// countdowns; the journey (achievement) quests; the battle pass quests,
// with the purchase of more for hard currency. Each quest is a row that
// claims and rerolls it and calls the popup back to rebuild the lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/errors/backend_response_code.h"
#include "core/slots/slot.h"
#include "core/time/tolk_date.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/quests/quest_entry_handler.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_setup.h"

namespace engine {
class Label;
class Object;
class ScrollView;
}  // namespace engine

namespace Model {
class BattlepassUpdateResponse;
}

namespace menus {

class QuestEntryHandler;

class MenusRefreshLinks;
class MenusShellLinks;

// What the quests popup uses of the rest of the game; its rows get their
// part through its layout.
struct PopupQuestsServices : ui::kit::Services<PopupQuestsServices> {
  // A purchase's confirmation and a failed request's warning.
  ui::PopupsManager* m_Popups = nullptr;
  // The refusal banner and the home's loot button, while the menus are
  // loaded.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The badges read anew once a quest is claimed.
  Slot<MenusRefreshLinks>* m_Refresh = nullptr;
  // Whether a battle pass is active.
  net::ServerDataManager* m_ServerData = nullptr;
  // What the layout hands on to the rows.
  QuestEntryServices m_Rows;
};

// The handles of `PopupQuestsHandler` its layout binds, in one value the
// compiler copies.
struct PopupQuestsRefs : ui::kit::Refs<PopupQuestsRefs> {
  std::vector<engine::Ref<QuestEntryHandler>> m_DailyEntries;
  std::vector<engine::Ref<QuestEntryHandler>> m_WeeklyEntries;
  engine::Ref<engine::Label> m_TextTimeForResetDaily;
  engine::Ref<engine::Label> m_TextTimeForResetWeekly;
  engine::Ref<engine::Label> m_TextQuestsCompletedDaily;
  engine::Ref<engine::Label> m_TextQuestsCompletedWeekly;
  engine::Ref<engine::Label> m_TextQuestsCompletedJourney;
  engine::Ref<engine::Object> m_TextAllQuestsCompletedDaily;
  engine::Ref<engine::Object> m_TextAllQuestsCompletedWeekly;
  engine::Ref<engine::Object> m_TextAllQuestsCompletedJourney;
  engine::Ref<engine::Label> m_TextAllQuestsCompletedBattlePass;
  engine::Ref<engine::Object> m_PanelTasks;
  engine::Ref<engine::Object> m_PanelJourney;
  engine::Ref<engine::Object> m_PanelBattlePass;
  engine::Ref<engine::Object> m_PrefabQuestEntry;
  engine::Ref<engine::Object> m_PrefabBattlePassQuestEntry;
  engine::Ref<engine::Object> m_ContainerJourneyQuests;
  engine::Ref<engine::Object> m_ContainerBattlePassQuests;
  engine::Ref<engine::ScrollView> m_RectJourneyQuests;
  engine::Ref<engine::Object> m_PurchaseQuestButton;
  engine::Ref<engine::Object> m_ChallengesButton;
  engine::Ref<engine::Object> m_AchievmentsButton;
  engine::Ref<engine::Object> m_BattlePassButton;
};

class PopupQuestsHandler : public ui::PopupHandler,
                           public ui::QuestsSetup,
                           public PopupQuestsRefs,
                           public PopupQuestsServices {
 public:
  static constexpr int kTaskSlots = 6;
  static constexpr int kDailyPurchases = 5;
  static constexpr std::size_t kMaxBattlePassRows = 40;
  static constexpr float kMessageSeconds = 2.5f;

  explicit PopupQuestsHandler(const PopupQuestsServices& services = {});
  PopupQuestsHandler(const PopupQuestsHandler&) = default;

  bool m_ClaimInProcess = false;
  bool m_PurchaseInProcess = false;
  std::vector<engine::Ref<QuestEntryHandler>> m_JourneyEntries;
  std::vector<engine::Ref<QuestEntryHandler>> m_BattlePassEntries;
  std::optional<TolkDate> m_DailyResetDate;
  std::optional<TolkDate> m_WeeklyResetDate;

  void Setup(bool achievements) override;
  void SetupQuests();
  void SetupBattlePassQuests();
  void OnTasksButtonClicked();
  void OnJourneyButtonClicked();
  void OnBattlePassQuestsButtonClicked();
  bool CanPurchaseQuests() const;
  void OnBuyQuestClicked();
  void OnQuestClaimed(int experience);
  void UpdateTimer();
  bool ClosePopup(bool byManager, bool runDefault) override;

  // "<sprite name=clock> " and the time left until `date`; "0s" for none or a
  // date passed.
  static std::string CountdownText(const std::optional<TolkDate>& date);

 private:
  using Shown = std::vector<std::pair<std::string, int32_t>>;
  void SetupTaskQuests(bool weekly);
  void SetupQuestList(bool battlePass);
  void StartResetTimers();
  engine::Task TimerTask();
  void PurchaseQuest();
  engine::Task PurchaseQuestTask();
  void OnPurchaseQuestSucceeded(const Model::BattlepassUpdateResponse& response);
  void SetPurchaseButtonLook();
  int32_t QuestPrice() const;
  engine::TaskHandle timer_;
};

}  // namespace menus
