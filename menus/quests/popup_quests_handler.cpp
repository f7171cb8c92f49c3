/*
 * Fills the popup's lists from the player's data and carries a quest purchase from the click to
 * the rebuilt list. Setup rebuilds the lists, restarts the countdown task, then picks the tab and
 * the look of the purchase button, which depends on the rows just built. Progress is kept by quest
 * id and definitions are looked up by that id, so a quest without a definition is not drawn. A
 * purchase passes the checks of OnBuyQuestClicked, a confirmation and a task that awaits the
 * server; its success callback updates the shared player data before the battle pass list is read
 * again.
 */
#include "menus/quests/popup_quests_handler.h"

#include "content/defs/quest_def.h"
#include "core/errors/error_texts.h"
#include "core/text/translation.h"
#include "core/time/date_time.h"
#include "core/time/server_now.h"
#include "core/utils/manager_access.h"
#include "core/utils/merge_sort.h"
#include "core/utils/navigation.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"
#include "menus/badges/todo_handler.h"
#include "menus/battle_pass/battlepass_update_call.h"
#include "menus/home/home_handler.h"
#include "menus/links/menus_refresh_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/quests/quest_entry_handler.h"
#include "model/battle_pass/qx_battle_pass.h"
#include "model/player/definition_finders.h"
#include "model/player/player_data.h"
#include "model/rewards/reward_models.h"
#include "net/endpoints/battlepass_api.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

using Category = Raid::QuestCategory;
constexpr const char* kChannel = "menus.quests";

bool HasActiveBattlepass(const net::ServerDataManager* server) {
  return server != nullptr && !server->GetActiveBattlepass().empty();
}

// Replaces {0}, {1} and so on with the values in order: "{0}/{1}" with 2 and 5 becomes "2/5". Only
// the first occurrence of each mark is replaced, and a value whose mark is not in the text is
// dropped.
std::string Formatted(std::string text, std::initializer_list<std::string> values) {
  int index = 0;
  for (const std::string& value : values) {
    std::string mark = "{";
    mark.append(std::to_string(index++));
    mark.push_back('}');
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), value);
  }
  return text;
}

// Null both without a player and without a state of the pass, so callers test one pointer for the
// two cases.
const Model::QXBattlePassState* CurrentState() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr ? player->GetCurrentBattlePassState() : nullptr;
}

}  // namespace

PopupQuestsHandler::PopupQuestsHandler(const PopupQuestsServices& services) : PopupQuestsServices(services) {
  m_PopupType = ui::PopupKind::QUESTS;
  // The names are plain strings: renaming a method leaves its registered name as it was, and
  // whatever calls it by name depends on that string.
  RegisterCall("Close", &PopupQuestsHandler::Close);
  RegisterCall("OnTasksButtonClicked", &PopupQuestsHandler::OnTasksButtonClicked);
  RegisterCall("OnJourneyButtonClicked", &PopupQuestsHandler::OnJourneyButtonClicked);
  RegisterCall("OnBattlePassQuestsButtonClicked", &PopupQuestsHandler::OnBattlePassQuestsButtonClicked);
  RegisterCall("OnBuyQuestClicked", &PopupQuestsHandler::OnBuyQuestClicked);
}

void PopupQuestsHandler::Setup(bool achievements) {
  // Activated once more before its set-up, as every show of it does.
  GetObject().SetActive(true);
  // Comes before SetPurchaseButtonLook at the end, because that counts the battle pass rows built
  // here.
  SetupQuests();
  StartResetTimers();
  ToDoHandler::Refresh(ToDoType::JOURNEY_QUESTS);
  ToDoHandler::Refresh(ToDoType::TASK_QUESTS);
  ui::kit::SetShown(m_ChallengesButton, !achievements);
  ui::kit::SetShown(m_AchievmentsButton, achievements);
  if (achievements) {
    ui::kit::SetShown(m_BattlePassButton, false);
    // The tab handlers return at once when their panel is already active, so set-up on an open
    // popup keeps the tab's scroll position.
    OnJourneyButtonClicked();
  } else {
    ui::kit::SetShown(m_BattlePassButton, HasActiveBattlepass(m_ServerData));
    OnTasksButtonClicked();
  }
  SetPurchaseButtonLook();
}

// Changes how the button is drawn. OnBuyQuestClicked makes its own checks and tells the player why
// a purchase is refused, so it does not rely on this look.
void PopupQuestsHandler::SetPurchaseButtonLook() {
  engine::Object* button = m_PurchaseQuestButton.Get();
  if (auto* visuals = button != nullptr ? button->Get<ui::ButtonVisuals>() : nullptr) {
    visuals->ForceNonInteractableVisuals(!CanPurchaseQuests());
  }
}

// ---- lists ------------------------------------------------------------------

void PopupQuestsHandler::SetupQuests() {
  SetupTaskQuests(false);
  SetupTaskQuests(true);
  SetupQuestList(false);
  SetupBattlePassQuests();
}

void PopupQuestsHandler::SetupTaskQuests(bool weekly) {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  // A local copy that the two loops below use up: each quest placed in a slot is removed, so what
  // is left still needs one. The count is taken first because the copy shrinks.
  Model::QuestData::Progress source = player->GetOpenQuests(weekly);
  const std::size_t count = source.Count();
  std::vector<engine::Ref<QuestEntryHandler>>& slots = weekly ? m_WeeklyEntries : m_DailyEntries;
  const auto setUp = [&](QuestEntryHandler& slot, const std::string& id, int32_t progress) {
    const QuestDef* quest = Model::FindQuestDef(id);
    // An id without a definition leaves its slot empty but is still removed from the copy by the
    // loops.
    if (quest == nullptr) {
      slot.SetupEmpty();
      return;
    }
    slot.Setup(*quest, progress, quest->m_Category, weekly, this);
  };
  // A quest keeps the slot it had; the others take the free slots in order.
  for (const engine::Ref<QuestEntryHandler>& ref : slots) {
    QuestEntryHandler* slot = ref.Get();
    if (slot == nullptr || !slot->QuestId()) continue;
    // Copied because setting the slot up may change the id it holds, and the id is needed
    // afterwards to remove the quest.
    const std::string id = *slot->QuestId();
    if (const int32_t* progress = source.Find(id)) {
      setUp(*slot, id, *progress);
      source.Remove(id);
    } else {
      slot->SetupEmpty();
    }
  }
  for (const engine::Ref<QuestEntryHandler>& ref : slots) {
    QuestEntryHandler* slot = ref.Get();
    if (slot == nullptr || slot->QuestId()) continue;
    if (source.Count() == 0) {
      slot->SetupEmpty();
      continue;
    }
    // Copied before the removal, which would leave a reference into the container dangling.
    const auto first = *source.begin();
    source.Remove(first.first);
    setUp(*slot, first.first, first.second);
  }
  const Model::QuestData& data = weekly ? player->m_WeeklyQuestData : player->m_QuestData;
  ui::kit::SetText(
      weekly ? m_TextQuestsCompletedWeekly : m_TextQuestsCompletedDaily,
      "<sprite name=condition_icon> " + std::to_string(data.m_QuestsCompleted) + "/" + std::to_string(kTaskSlots));
  // Uses the count from before the loops; the copy itself may be empty by now even when quests
  // were placed.
  ui::kit::SetShown(weekly ? m_TextAllQuestsCompletedWeekly : m_TextAllQuestsCompletedDaily, count == 0);
}

// Without an active pass this returns before touching the rows or the texts.
void PopupQuestsHandler::SetupBattlePassQuests() {
  if (!HasActiveBattlepass(m_ServerData)) return;
  SetupQuestList(true);
}

// Builds the journey or the battle pass list in three steps: destroy the old rows, filter the
// progress entries into `shown`, then sort those and make a row for each.
void PopupQuestsHandler::SetupQuestList(bool battlePass) {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  engine::Object* container = (battlePass ? m_ContainerBattlePassQuests : m_ContainerJourneyQuests).Get();
  const engine::Object* prefab = (battlePass ? m_PrefabBattlePassQuestEntry : m_PrefabQuestEntry).Get();
  std::vector<engine::Ref<QuestEntryHandler>>& rows = battlePass ? m_BattlePassEntries : m_JourneyEntries;
  if (player == nullptr || container == nullptr) return;
  // Walks from the last child to the first, so taking one out cannot shift the indexes still to
  // visit. Hiding a row first keeps it out of sight even if it is destroyed later.
  for (std::size_t i = container->ChildCount(); i-- > 0;) {
    engine::Object& row = container->Child(i);
    row.SetActive(false);
    engine::Destroy(row);
  }
  rows.clear();
  const Model::QXBattlePassState* state = CurrentState();
  // An active pass the player holds no state of lists nothing.
  const Model::QuestData::Progress none;
  const Model::QuestData::Progress& source =
      battlePass ? (state != nullptr ? state->m_QuestData.m_Quests : none) : player->m_AchievementsQuestData;
  const Category required = battlePass ? Category::BATTLEPASS : Category::ACHIEVEMENT;
  int completed = 0;
  Shown shown;
  for (const auto& [id, progress] : source) {
    // A progress of -1 marks a completed quest. It is counted before its definition is looked up,
    // so a completed quest whose definition is gone still counts.
    if (progress == -1) {
      ++completed;
      continue;
    }
    const QuestDef* quest = Model::FindQuestDef(id);
    if (quest == nullptr) continue;
    if (quest->m_Category != required) {
      GetEngine().GetJournal().Error(
          kChannel,
          battlePass
              ? "Player has the BattlePass Quest " + id + ", but the quest doesn't have the category BATTLEPASS"
              : "Player has the Achievement Quest " + id + ", but the quest doesn't have the category ACHIEVEMENT");
      continue;
    }
    // A quest that follows another is held back until the earlier one is completed: if B requires
    // A, B is left out while A stands at 3 and listed once A is -1. When the required quest is
    // undefined or has no progress entry, the error is logged and the quest is listed all the
    // same.
    if (quest->m_RequiresQuest) {
      const QuestDef* requiredQuest = quest->m_RequiredQuest.Get();
      if (requiredQuest == nullptr) {
        GetEngine().GetJournal().Error(kChannel, "The Achievement Quest " + id +
                                                     " requires completing a quest, but has no Required Quest defined");
      } else if (const int32_t* before = source.Find(requiredQuest->m_Id)) {
        if (*before != -1) continue;
      } else {
        GetEngine().GetJournal().Error(kChannel, "The Achievement Quest " + id + " requires completing the quest " +
                                                     requiredQuest->m_Id +
                                                     ", but it's not present in the PlayerData dictionary");
      }
    }
    shown.emplace_back(id, progress);
  }
  // The share of the goal reached, which orders the rows from most to least complete: 3 of 4
  // (0.75) comes before 5 of 10 (0.5). A missing definition or an amount of 0 gives 0 instead of a
  // division by zero.
  const auto fraction = [](const std::pair<std::string, int32_t>& entry) {
    const QuestDef* quest = Model::FindQuestDef(entry.first);
    const float amount = quest != nullptr ? static_cast<float>(quest->m_Amount) : 0.0f;
    return amount > 0.0f ? static_cast<float>(entry.second) / amount : 0.0f;
  };
  GameUtils::MergeSort(shown, [&fraction](const auto& a, const auto& b) { return fraction(a) > fraction(b); });
  for (const auto& [id, progress] : shown) {
    const QuestDef* quest = Model::FindQuestDef(id);
    if (quest == nullptr || prefab == nullptr) continue;
    engine::Object& made = GetEngine().Instantiate(*prefab, container);
    // Rows are named by their place in the sorted list, from QuestRow0 on, as the size is read
    // before the new row is added.
    made.SetName("QuestRow" + std::to_string(rows.size()));
    made.SetActive(true);
    if (auto* row = made.Get<QuestEntryHandler>()) {
      row->Setup(*quest, progress, battlePass ? quest->m_Category : Category::ACHIEVEMENT, false, this);
      rows.emplace_back(row);
    }
  }
  const std::string counter =
      GameUtils::GetTranslation("QUESTS/TID_ACHIEVEMENTS_COMPLETED") + " " + std::to_string(completed);
  if (battlePass) {
    // Tests the filtered quests, not the rows made, so a missing prefab does not bring up the text
    // for an empty list. Here one label serves as that text and as the counter, so the count shows
    // only when nothing is listed; the journey has a separate label for each.
    ui::kit::SetShown(m_TextAllQuestsCompletedBattlePass, shown.empty());
    ui::kit::SetText(m_TextAllQuestsCompletedBattlePass, counter);
  } else {
    ui::kit::SetShown(m_TextAllQuestsCompletedJourney, shown.empty());
    ui::kit::SetText(m_TextQuestsCompletedJourney, counter);
  }
}

// ---- tabs -------------------------------------------------------------------

void PopupQuestsHandler::OnTasksButtonClicked() {
  const engine::Object* panel = m_PanelTasks.Get();
  if (panel != nullptr && panel->ActiveSelf()) return;
  ui::kit::SetShown(m_PanelTasks, true);
  ui::kit::SetShown(m_PanelJourney, false);
  ui::kit::SetShown(m_PanelBattlePass, false);
  ui::kit::SetShown(m_PurchaseQuestButton, false);
  if (engine::ScrollView* scroll = m_RectJourneyQuests.Get()) scroll->SetHorizontalNormalizedPosition(0.0f);
}

void PopupQuestsHandler::OnBattlePassQuestsButtonClicked() {
  const engine::Object* panel = m_PanelBattlePass.Get();
  if (panel != nullptr && panel->ActiveSelf()) return;
  ui::kit::SetShown(m_PanelBattlePass, true);
  ui::kit::SetShown(m_PanelTasks, false);
  ui::kit::SetShown(m_PanelJourney, false);
  ui::kit::SetShown(m_PurchaseQuestButton, true);
  if (engine::ScrollView* scroll = m_RectJourneyQuests.Get()) scroll->SetHorizontalNormalizedPosition(0.0f);
}

void PopupQuestsHandler::OnJourneyButtonClicked() {
  const engine::Object* panel = m_PanelJourney.Get();
  if (panel != nullptr && panel->ActiveSelf()) return;
  ui::kit::SetShown(m_PanelJourney, true);
  ui::kit::SetShown(m_PanelTasks, false);
  ui::kit::SetShown(m_PanelBattlePass, false);
  ui::kit::SetShown(m_PurchaseQuestButton, false);
}

// ---- countdowns -------------------------------------------------------------

void PopupQuestsHandler::StartResetTimers() {
  // Setup can run again on the same popup; without this stop, each run would add another countdown
  // loop.
  if (timer_.IsSet()) engine::StopTask(*this, timer_);
  // Both dates are fixed here and not moved on by the timer, so once a reset passes, its countdown
  // reads "0s" until the next set-up.
  m_DailyResetDate = TolkDate(TolkDate::GetNextDayStartEpochMs(), false);
  m_WeeklyResetDate = TolkDate(TolkDate::GetNextMondayEpochMs(), false);
  timer_ = engine::StartTask(*this, TimerTask());
}

engine::Task PopupQuestsHandler::TimerTask() {
  // Writes the texts at once, so they are not blank or out of date for the first second.
  UpdateTimer();
  float left = 1.0f;
  while (true) {
    co_await engine::NextFrame();
    left -= GetEngine().GetTime().Delta();
    if (left <= 0.0f) {
      // Starts again from a full second and drops the overshoot: with frames of 0.3 s an update
      // comes every fourth frame, after 1.2 s. No error builds up in the text, which is worked out
      // from the date each time.
      left = 1.0f;
      UpdateTimer();
    }
  }
}

// The empty date is tested first, so the remaining time is never asked of a date that is not
// there.
std::string PopupQuestsHandler::CountdownText(const std::optional<TolkDate>& date) {
  const std::string left =
      !date || date->GetSecondsRemaining() < 0.0 ? std::string("0s") : date->GetRemainingTimeText();
  return "<sprite name=clock> " + left;
}

void PopupQuestsHandler::UpdateTimer() {
  ui::kit::SetText(m_TextTimeForResetDaily, CountdownText(m_DailyResetDate));
  ui::kit::SetText(m_TextTimeForResetWeekly, CountdownText(m_WeeklyResetDate));
}

// ---- purchase ---------------------------------------------------------------

int32_t PopupQuestsHandler::QuestPrice() const {
  const Model::QXBattlePassData* pass = GameUtils::GetBattlePassData();
  // The price is 0 while no battle pass data is present; CanPurchaseQuests still refuses without a
  // state of the pass.
  return pass != nullptr ? pass->m_PurchaseQuestHardCost : 0;
}

bool PopupQuestsHandler::CanPurchaseQuests() const {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const Model::QXBattlePassState* state = CurrentState();
  if (player == nullptr || state == nullptr) return false;
  // A balance equal to the price is enough.
  if (player->m_HardCurrency < QuestPrice()) return false;
  // "Today" is the server's UTC day, as for every other rule of the lists.
  const std::int64_t today = ServerNowMs(GetEngine()) / kMsPerDay;
  // Integer division drops the time of day, so purchases at 23:59 and 00:01 belong to different
  // days although two minutes apart.
  const bool boughtToday = state->m_LastQuestPurchaseDay.UtcUnixMs() / kMsPerDay == today;
  // The stored amount counts only if the last purchase was made today: 5 bought today refuses a
  // sixth, while 5 from yesterday does not.
  if (boughtToday && state->m_DailyQuestPurchaseAmount > kDailyPurchases - 1) return false;
  // Counts the rows built for the list, so the list has to be current. Completed quests have no
  // row and take up no room: 39 rows allow a purchase, 40 do not.
  return m_BattlePassEntries.size() < kMaxBattlePassRows;
}

void PopupQuestsHandler::OnBuyQuestClicked() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const Model::QXBattlePassState* state = CurrentState();
  ui::PopupsManager* popups = m_Popups;
  // Nothing can be bought without a state of the pass.
  if (player == nullptr || state == nullptr || popups == nullptr) return;
  const int32_t price = QuestPrice();
  ui::PopupConfirmationOptions options;
  // Checked first, so a player short of currency is offered the shop, even if a limit below would
  // refuse the purchase too.
  if (price > player->m_HardCurrency) {
    options.title = GameUtils::GetTranslationOrTerm("POPUPS/TID_NOT_ENOUGH_CRYSTALS");
    options.text = GameUtils::GetTranslationOrTerm("MISC/TID_MISSING_EC_VISIT_SHOP");
    options.confirmText = GameUtils::GetTranslationOrTerm("GAMEPLAY/TID_BUTTON_SHOP");
    options.onConfirm = [] { GameUtils::OpenECStore(); };
    options.cancelText = GameUtils::GetTranslationOrTerm("MISC/TID_BUTTON_CANCEL");
    popups->ShowPopupConfirmation(std::move(options));
    return;
  }
  MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  // The amount alone does not prove the limit is reached, as it may date from an earlier day;
  // CanPurchaseQuests adds the check of the day.
  if (!CanPurchaseQuests() && state->m_DailyQuestPurchaseAmount >= kDailyPurchases) {
    if (shell != nullptr) shell->ShowRefusal("BATTLEPASS/TID_MAX_QUEST_PURCHASED", kMessageSeconds);
    return;
  }
  if (m_BattlePassEntries.size() >= kMaxBattlePassRows) {
    // Without a seated shell there is no banner to show, but the purchase is still refused.
    if (shell != nullptr) {
      shell->ShowRefusalText(Formatted(GameUtils::GetTranslation("BATTLEPASS/TID_MAX_QUEST_REACHED"),
                                       {std::to_string(kMaxBattlePassRows)}),
                             kMessageSeconds);
    }
    return;
  }
  options.title = GameUtils::GetTranslationOrTerm("BATTLEPASS/TID_BUY_QUEST");
  options.text = Formatted(GameUtils::GetTranslation("BATTLEPASS/TID_BUY_QUEST_TEXT"),
                           {std::to_string(state->m_DailyQuestPurchaseAmount), std::to_string(kDailyPurchases)});
  options.confirmText = std::to_string(price) + " <sprite name=currency_hard>";
  // The confirmation may still be open when this popup is gone, so the call is tied to the popup's
  // lifetime instead of holding a bare `this`.
  options.onConfirm = engine::WhileAlive(*this, &PopupQuestsHandler::PurchaseQuest);
  options.onCancel = [popups] { popups->CloseLastShownPopup(); };
  popups->ShowPopupConfirmation(std::move(options));
}

void PopupQuestsHandler::PurchaseQuest() { engine::StartTask(*this, PurchaseQuestTask()); }

engine::Task PopupQuestsHandler::PurchaseQuestTask() {
  m_PurchaseInProcess = true;
  // The callback stores the new state, and the list is rebuilt only after the wait, so it is read
  // from that state. The rebuild and the cleared flag stand outside the callback and do not depend
  // on it having run.
  co_await AwaitBattlepassUpdate(
      m_Popups, net::BattlepassApi::PurchaseQuests(),
      [this](const Model::BattlepassUpdateResponse& update) { OnPurchaseQuestSucceeded(update); });
  m_PurchaseInProcess = false;
  SetupBattlePassQuests();
}

void PopupQuestsHandler::OnPurchaseQuestSucceeded(const Model::BattlepassUpdateResponse& response) {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  // The price is passed as a negative amount: a price of 50 adds -50 to the local balance.
  if (player != nullptr) player->AddCurrency(-static_cast<float>(QuestPrice()), Raid::CurrencyType::HARD);
  SetPurchaseButtonLook();
  if (player != nullptr) player->SetCurrentBattlePassState(*response.battlepassState);
}

// Refreshes the badges and the home's loot button but leaves the quest lists alone. Does nothing
// while the menus scene is not loaded; the experience is not used.
void PopupQuestsHandler::OnQuestClaimed(int /*experience*/) {
  if (!GameUtils::IsMenusSceneLoaded()) return;
  if (MenusRefreshLinks* refresh = ui::kit::Seated(m_Refresh)) refresh->UpdateToDoFlags();
  MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  if (shell == nullptr) return;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // The loot button is active only while the player holds at least one chest.
  if (HomeHandler* home = shell->HomeScreen())
    home->SetLootButtonActive(player != nullptr && player->GetChestCount() > 0);
}

bool PopupQuestsHandler::ClosePopup(bool byManager, bool runDefault) {
  // Goes back to the tasks tab before closing, which also hides the purchase button, so the popup
  // is not left on another tab for its next opening.
  OnTasksButtonClicked();
  return PopupHandler::ClosePopup(byManager, runDefault);
}

}  // namespace menus
