/*
 * Runs the end of match screen: the outcome, the rewards, the quests that moved on, the claim of
 * completed ones, and the way back to the menus or into another search. SetupBase comes first,
 * because the reward and quest steps read the mode, the reward and the page index it stores.
 * CollectQuestProgress compares the player's earlier quest counts with the current ones and starts
 * QuestRows, which animates a page, waits and then sends the claims. Claim replies update the
 * player data and ask the home screen for flights of what was gained.
 */
#include "fight/results/popup_victory_screen_handler.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/defs/avatar_def.h"
#include "content/defs/chest_def.h"
#include "content/defs/quest_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "content/shop/shop_item_instance_data.h"
#include "core/audio/sound_id.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "fight/cards/perk_views.h"
#include "fight/controller/game_manager.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/modes/end_match_widgets.h"
#include "fight/results/combat_results_manager.h"
#include "fight/screen/raid_ui_manager.h"
#include "fight/tutorials/tutorial_hand_handler.h"
#include "model/battle_pass/qx_battle_pass.h"
#include "model/player/player_data.h"
#include "model/replies/vorn_response.h"
#include "model/rewards/reward_models.h"
#include "net/endpoints/battlepass_api.h"
#include "net/endpoints/quests_api.h"
#include "net/rest/backend_reply.h"
#include "net/session/session_access.h"
#include "sim/values/ordered_dictionary.h"
#include "ui/kit/controls.h"
#include "ui/popups/popup_confirmation_options.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/animation/ui_animation_handler.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"
#include "ui/toolkit/toolkit_slots.h"

namespace fight {

namespace {

using Progress = Raid::OrderedDictionary<std::string, int32_t>;
using C = EndOfMatchControls;

constexpr float kQuestPageSeconds = 1.0f;
// Must stay below kQuestPageSeconds: QuestRows redraws the rows with their final values after that
// wait, and a longer animation would still be moving then.
constexpr float kQuestBarSeconds = 0.75f;

// Null when the player has no battle pass state; the callers treat that as a list without quests.
const Progress* BattlePassQuests(const Model::PlayerData& player) {
  const Model::QXBattlePassState* state = player.GetCurrentBattlePassState();
  return state != nullptr ? &state->m_QuestData.m_Quests : nullptr;
}

// The quest's current progress from the first dictionary that holds it.
std::optional<int> CurrentProgress(const Model::PlayerData& player, const std::string& id) {
  for (const Progress* quests :
       {&player.m_QuestData.m_Quests, &player.m_WeeklyQuestData.m_Quests, BattlePassQuests(player)}) {
    if (quests == nullptr) continue;
    if (const int32_t* value = quests->Find(id)) return *value;
  }
  return std::nullopt;
}

const QuestDef* FindQuest(const std::string& id) { return GameUtils::GameData().FindQuestById(id); }

// A missing state and an empty experience list both read as 0, so callers can subtract two results
// without checking either.
int FirstExperience(const Model::QXBattlePassState* state) {
  return state != nullptr && !state->m_Experience.empty() ? state->m_Experience[0] : 0;
}

std::string Joined(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) text += (text.empty() ? "" : ",") + id;
  return text;
}

}  // namespace

ui::HomeScreen* PopupVictoryScreenHandler::Home() const {
  ui::MenusController* menus = ui::kit::Seated(m_Menus);
  return menus != nullptr ? menus->HomeManager() : nullptr;
}

// With no menus seated, or no home screen in them, the request is dropped without a message. The
// claim handlers change the player data separately, so a dropped flight loses only the animation.
void PopupVictoryScreenHandler::RequestFlight(ui::HomeFlight flight, int amount, bool add) const {
  if (ui::HomeScreen* home = Home()) home->RequestFlight(flight, amount, add);
}

ui::HomeSnapshot PopupVictoryScreenHandler::HomeValues() const {
  const ui::HomeScreen* home = Home();
  return home != nullptr ? home->Snapshot() : ui::HomeSnapshot();
}

PopupVictoryScreenHandler::PopupVictoryScreenHandler(const PopupVictoryScreenServices& services)
    : PopupVictoryScreenServices(services) {
  RegisterCall(C::kNextPage, &PopupVictoryScreenHandler::OnNextPageClicked);
  RegisterCall(C::kPreviousPage, &PopupVictoryScreenHandler::OnPreviousPageClicked);
  RegisterCall(C::kQuestsButton, &PopupVictoryScreenHandler::OnQuestsButtonClicked);
  RegisterCall(C::kClose, &PopupVictoryScreenHandler::OnCloseButtonClicked);
  RegisterCall(C::kPlayAgain, &PopupVictoryScreenHandler::OnPlayAgainButtonClicked);
}

// The object is switched on before its sequence plays. An area without an animation handler simply
// appears, and an unbound one is skipped.
void PopupVictoryScreenHandler::Reveal(const engine::Ref<engine::Object>& area) {
  engine::Object* object = area.Get();
  if (object == nullptr) return;
  object->SetActive(true);
  if (auto* animation = object->Get<ui::UIAnimationHandler>()) animation->PlaySequence();
}

// Hides the four areas on enabling, so areas revealed in an earlier showing do not appear before
// their turn.
void PopupVictoryScreenHandler::OnEnabled() {
  ui::kit::SetShown(m_ContainerRewards, false);
  ui::kit::SetShown(m_AvatarContainer, false);
  ui::kit::SetShown(m_QuestsContainer, false);
  ui::kit::SetShown(m_ButtonContainer, false);
}

// Ends the loop that SetupBase starts. Being tied to disabling and not to a button, it covers the
// different ways the popup can close.
void PopupVictoryScreenHandler::OnDisabled() { GameUtils::StopSoundLoop(SoundId::REWARDS_SCREEN_BG_LOOP); }

void PopupVictoryScreenHandler::SetupBase(const std::optional<Model::PlayerOutcome>& outcome,
                                          const Model::MatchReward& reward, Raid::MatchResult result,
                                          Raid::SimulationType mode) {
  GameUtils::PlaySound(SoundId::END_MATCH_SCREEN);
  GameUtils::PlaySoundLoop(SoundId::REWARDS_SCREEN_BG_LOOP);
  // The fight's screen may still exist behind this popup, so its combat results and tutorial hand
  // are put away. Without a seated fight there is nothing to hide.
  if (const fight::GameManager* game = ui::kit::Seated(m_Fight)) {
    if (const fight::RaidUIManager* screen = game->m_RaidUIManager.Get()) {
      if (CombatResultsManager* results = screen->m_CombatResults.Get()) results->GetObject().SetActive(false);
      if (TutorialHandHandler* hand = screen->m_TutorialHandHandler.Get()) hand->EnableContainer(false);
    }
  }
  m_PageIndex = 0;
  m_GameMode = mode;
  m_MatchOutcome = result;
  m_PlayerOutcome = outcome.value_or(Model::PlayerOutcome());
  m_HasReward = HasReward(reward);
  // ShowChestReward only ever sets this to true, so without the reset an unknown chest from one
  // match would still count in the next.
  m_ChestUnknown = false;
  m_Reward = reward;
  // The result's numeric value picks the title, so this order must follow the values of
  // Raid::MatchResult. A value beyond the four entries falls back to the defeat title.
  static const char* const kTitles[] = {"GAMEPLAY/TID_VICTORY", "GAMEPLAY/TID_DEFEAT", "GAMEPLAY/TID_DRAW",
                                        "GAMEPLAY/TID_OUT_OF_ROUNDS"};
  const auto index = static_cast<std::size_t>(result);
  ui::kit::SetText(m_Title, GameUtils::GetTranslation(index < std::size(kTitles) ? kTitles[index] : kTitles[1]));
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  ui::kit::SetText(m_PlayerName, player != nullptr ? player->GetDisplayName(false) : std::string());
  if (player != nullptr && player->m_AvatarId) {
    if (engine::Image* avatar = m_PlayerAvatar.Get()) {
      if (const AvatarDef* def = GameUtils::GameData().FindAvatarById(*player->m_AvatarId)) {
        avatar->SetSprite(def->m_Image);
      } else {
        GetEngine().GetJournal().Warning(kChannel, "no avatar definition", {{"avatar", *player->m_AvatarId}});
      }
    }
  }
  // Both start hidden and stay so unless ShowChestReward or ShowSoftCurrencyReward finds something
  // to show.
  ui::kit::SetShown(m_Chest, false);
  ui::kit::SetShown(m_SoftCurrencyReward, false);
}

// Only the first chest is looked at, and it needs an id that is not empty: a reward of 0 soft
// currency and a chest with an empty id counts as no reward.
bool PopupVictoryScreenHandler::HasReward(const Model::MatchReward& reward) {
  if (reward.m_SoftCurrency > 0) return true;
  return reward.m_Chests && !reward.m_Chests->empty() && reward.m_Chests->front().m_ChestId &&
         !reward.m_Chests->front().m_ChestId->empty();
}

void PopupVictoryScreenHandler::ShowChestReward(const Model::MatchReward& reward) {
  if (!reward.m_Chests || reward.m_Chests->empty()) return;
  const std::optional<std::string>& id = reward.m_Chests->front().m_ChestId;
  if (!id || id->empty()) return;
  const ChestDef* chest = GameUtils::GameData().FindChestById(*id);
  if (chest == nullptr) {
    GetEngine().GetJournal().Warning(kChannel, "no chest definition, no chest shown", {{"chest", *id}});
    m_ChestUnknown = true;
    return;
  }
  // The chest is visible in RAID_PVE only, but its name and image are filled in for the other
  // modes too. JournalRewards then reports it as hidden.
  ui::kit::SetShown(m_Chest, m_GameMode == Raid::SimulationType::RAID_PVE);
  ui::kit::SetText(m_ChestName, GameUtils::GetTranslation(chest->m_NameTID));
  if (engine::Image* image = m_ChestImage.Get()) {
    image->SetSprite(chest->m_Image);
    image->SetMaterial(nullptr);
  }
}

void PopupVictoryScreenHandler::ShowSoftCurrencyReward(const Model::MatchReward& reward) {
  if (reward.m_SoftCurrency < 1) return;
  RequestFlight(ui::HomeFlight::RUNESTONES, reward.m_SoftCurrency, false);
  ui::kit::SetShown(m_ContainerRewards, m_HasReward);
  ui::kit::SetShown(m_SoftCurrencyReward, true);
  ui::kit::SetText(m_SoftCurrencyAmountText, std::to_string(reward.m_SoftCurrency));
}

// Has to run after the two reward methods, because it reports what they left switched on and not
// just what the reward holds. A chest "c1" that is not on screen is written as "c1(hidden)";
// without a chest the field is empty.
void PopupVictoryScreenHandler::JournalRewards() {
  const engine::Object* chest = m_Chest.Get();
  const engine::Object* runestones = m_SoftCurrencyReward.Get();
  std::string chestId;
  if (m_Reward.m_Chests && !m_Reward.m_Chests->empty()) chestId = m_Reward.m_Chests->front().m_ChestId.value_or("");
  GetEngine().GetJournal().Info(
      kChannel, "end rewards",
      {{"soft", std::to_string(m_Reward.m_SoftCurrency)},
       {"runestones", runestones != nullptr && runestones->ActiveSelf() ? "shown" : "hidden"},
       {"chest", chest != nullptr && chest->ActiveSelf() ? chestId : (chestId.empty() ? "" : chestId + "(hidden)")}});
}

void PopupVictoryScreenHandler::CollectQuestProgress() {
  m_ProgressedQuests.clear();
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player != nullptr) {
    // The three earlier lists are created empty when missing, so they can be read below without a
    // check. An empty earlier list yields no progress.
    if (!player->m_PreviousQuests) player->m_PreviousQuests.emplace();
    if (!player->m_PreviousWeeklyQuests) player->m_PreviousWeeklyQuests.emplace();
    if (!player->m_PreviousBattlePassQuests) player->m_PreviousBattlePassQuests.emplace();
    const auto collect = [this](const Progress& before, const Progress* now, const char* kind) {
      // Walks the earlier list, so a quest found only in the current one is not reported. A quest
      // at 3 before and 5 now is stored with a gain of 2; one that stayed at 5, or whose count
      // fell, is left out.
      for (const auto& [id, value] : before) {
        const int32_t* current = now != nullptr ? now->Find(id) : nullptr;
        if (current == nullptr) {
          // A quest the current dictionaries lack gained nothing.
          GetEngine().GetJournal().Info(kChannel, "quest missing from the current list",
                                        {{"quest", id}, {"list", kind}});
          continue;
        }
        if (*current - value >= 1) m_ProgressedQuests.emplace_back(id, *current - value);
      }
    };
    collect(*player->m_PreviousQuests, &player->m_QuestData.m_Quests, "daily");
    collect(*player->m_PreviousWeeklyQuests, &player->m_WeeklyQuestData.m_Quests, "weekly");
    collect(*player->m_PreviousBattlePassQuests, BattlePassQuests(*player), "battlepass");
  }
  ui::kit::SetShown(m_QuestsContainer, !m_ProgressedQuests.empty());
  // Paging is needed only when the quests outnumber the row holders: with 3 holders, 3 quests need
  // no buttons and 4 do.
  ui::kit::SetShown(m_PageButtonsContainer, m_QuestEntries.size() < m_ProgressedQuests.size());
  // Must come before QuestRows starts, since that task draws from m_QuestList and claims from
  // m_QuestsToClaim, both filled here.
  CreateQuestEntries();
  if (!m_ProgressedQuests.empty()) engine::StartTask(*this, QuestRows());
}

void PopupVictoryScreenHandler::CreateQuestEntries() {
  m_QuestList.clear();
  m_QuestsToClaim.clear();
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  for (const auto& [id, gain] : m_ProgressedQuests) {
    const QuestDef* quest = FindQuest(id);
    // A quest without a definition has no amount to measure against, so it gets neither a row nor
    // a claim.
    if (quest == nullptr) {
      GetEngine().GetJournal().Warning(kChannel, "no quest definition", {{"quest", id}});
      continue;
    }
    const int current = CurrentProgress(*player, id).value_or(0);
    // Reaching the amount is enough, and so is passing it: 10 of 10 and 12 of 10 are both claimed.
    // The category is kept because AutoClaimQuests sorts the ids into requests by it.
    if (current >= quest->m_Amount) m_QuestsToClaim.emplace_back(id, quest->m_Category);
    m_QuestList.emplace_back(quest, current);
  }
  // Completed quests first; the order within each group stays as listed.
  std::stable_sort(m_QuestList.begin(), m_QuestList.end(), [](const auto& a, const auto& b) {
    // True only for a completed quest against an unfinished one. Two quests of the same group
    // compare as equal, which is what lets stable_sort keep their order.
    return (a.second >= a.first->m_Amount) && !(b.second >= b.first->m_Amount);
  });
}

int PopupVictoryScreenHandler::ProgressNow(std::size_t index) const {
  return index < m_QuestList.size() ? m_QuestList[index].second : 0;
}

// Looks the value up in the player's earlier lists on each call instead of storing it, so those
// lists must keep their values until the first page is drawn. The first list that holds the id
// wins, and an unknown quest counts from 0.
int PopupVictoryScreenHandler::ProgressBefore(std::size_t index) const {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr || index >= m_QuestList.size()) return 0;
  const std::string& id = m_QuestList[index].first->m_Id;
  for (const auto* snapshot :
       {&player->m_PreviousQuests, &player->m_PreviousWeeklyQuests, &player->m_PreviousBattlePassQuests}) {
    if (!*snapshot) continue;
    if (const int32_t* value = (*snapshot)->Find(id)) return *value;
  }
  return 0;
}

int PopupVictoryScreenHandler::PageCount() const {
  // Without holders there is no page size to divide by, so the answer is no pages.
  if (m_QuestEntries.empty()) return 0;
  // Divides as floating point so that a partly filled page counts: 7 quests on 3 holders give
  // 2.33, rounded up to 3 pages, where whole-number division would give 2.
  return static_cast<int>(
      std::ceil(static_cast<double>(m_ProgressedQuests.size()) / static_cast<double>(m_QuestEntries.size())));
}

// The index is the place on the page, not the quest's place in m_QuestList. Null means that the
// place does not exist, its holder is gone or no row could be made, and the caller skips that row.
fight::EndMatchQuestRow* PopupVictoryScreenHandler::Row(std::size_t index) {
  engine::Object* holder = index < m_QuestEntries.size() ? m_QuestEntries[index].Get() : nullptr;
  if (holder == nullptr) return nullptr;
  fight::EndMatchQuestRow* row =
      fight::PerkWidgetIn<fight::EndMatchQuestRow>(*holder, fight::EndMatchTemplates::kQuestRow);
  if (row == nullptr) GetEngine().GetJournal().Warning(kChannel, "no quest row template");
  return row;
}

// The caller chooses which count to draw by passing ProgressBefore or ProgressNow, and it is asked
// with the index in the sorted m_QuestList. Only QuestRows asks for an animation.
void PopupVictoryScreenHandler::ShowQuestPage(const QuestProgress& progressOf, bool animate) {
  // Hidden first because the last page may fill fewer holders than the one before it, whose
  // leftover rows would otherwise stay visible.
  for (const engine::Ref<engine::Object>& holder : m_QuestEntries) ui::kit::SetShown(holder, false);
  const std::size_t pageSize = m_QuestEntries.size();
  const std::size_t first = static_cast<std::size_t>(m_PageIndex) * pageSize;
  // Also guards the unsigned subtraction below, which would wrap around past the end of the list.
  // With 7 quests and 3 holders, page index 1 starts at 3 and shows 3 rows; index 2 starts at 6
  // and shows 1.
  if (first >= m_QuestList.size()) return;
  const std::size_t count = std::min(pageSize, m_QuestList.size() - first);
  std::string rows;
  for (std::size_t r = 0; r < count; ++r) {
    const std::size_t i = first + r;
    const QuestDef& quest = *m_QuestList[i].first;
    const int value = progressOf(i);
    const std::string amount = std::to_string(quest.m_Amount);
    // Collected for the journal before the row is looked up, so a quest whose row is missing is
    // still recorded. An entry looks like "q1:3/10->5/10", whichever count is being drawn.
    rows += (rows.empty() ? "" : ",") + quest.m_Id + ":" + std::to_string(ProgressBefore(i)) + "/" + amount + "->" +
            std::to_string(ProgressNow(i)) + "/" + amount;
    fight::EndMatchQuestRow* row = Row(r);
    if (row == nullptr) continue;
    row->SetupEndMatchQuest(quest, value);
    ui::kit::SetShown(m_QuestEntries[r], true);
    if (!animate) continue;
    if (ui::ImageProgressBarHandler* bar = row->ProgressBar()) {
      const auto max = static_cast<float>(quest.m_Amount);
      // The bar is put at the earlier count first and then sent to the current one, so a quest
      // going from 3 to 5 of 10 visibly fills by those two steps.
      bar->SetValue(static_cast<float>(value), max, ui::ImageProgressBarHandler::ProgressTextType::PROGRESS_AND_MAX, "",
                    "%", 0.0f);
      const auto now = static_cast<float>(ProgressNow(i));
      bar->SetAnimatedValue(now, now, max, 0.0f, kQuestBarSeconds);
    }
  }
  // Only the animated drawing is written to the journal, so turning pages back and forth adds no
  // lines.
  if (animate) {
    GetEngine().GetJournal().Info(
        kChannel, "end quests",
        {{"page", std::to_string(m_PageIndex + 1) + "/" + std::to_string(PageCount())}, {"rows", rows}});
  }
}

// The claims come last on purpose: their replies change the player data, and by then the rows have
// been drawn from both the earlier and the current counts.
engine::Task PopupVictoryScreenHandler::QuestRows() {
  ShowQuestPage([this](std::size_t i) { return ProgressBefore(i); }, true);
  co_await engine::Seconds(kQuestPageSeconds);
  ShowQuestPage([this](std::size_t i) { return ProgressNow(i); }, false);
  AutoClaimQuests();
}

void PopupVictoryScreenHandler::RefreshPageButtons() {
  const int pages = PageCount();
  // The click handlers change the page index without checking it, so hiding the buttons at either
  // end is what keeps it in range. With 3 pages, next shows on indexes 0 and 1, and previous on 1
  // and 2.
  ui::kit::SetShown(m_NextPageButton, m_PageIndex < pages - 1);
  ui::kit::SetShown(m_PreviousPageButton, m_PageIndex > 0);
  ui::kit::SetShown(m_PageText, pages > 1);
  ui::kit::SetText(m_PageText, std::to_string(m_PageIndex + 1) + " / " + std::to_string(pages));
}

void PopupVictoryScreenHandler::OnNextPageClicked() {
  ++m_PageIndex;
  RefreshPageButtons();
  // A page reached by a button shows the final counts straight away; the filling bars belong to
  // the first drawing.
  ShowQuestPage([this](std::size_t i) { return ProgressNow(i); }, false);
}

void PopupVictoryScreenHandler::OnPreviousPageClicked() {
  --m_PageIndex;
  RefreshPageButtons();
  ShowQuestPage([this](std::size_t i) { return ProgressNow(i); }, false);
}

// Only task and battle pass quests are claimed here; completed quests of another category are left
// alone. The two kinds go out as separate requests with their own reply handlers, so one can fail
// while the other succeeds.
void PopupVictoryScreenHandler::AutoClaimQuests() {
  std::vector<std::string> tasks;
  std::vector<std::string> battlePass;
  for (const auto& [id, category] : m_QuestsToClaim) {
    if (category == Raid::QuestCategory::TASK) tasks.push_back(id);
    if (category == Raid::QuestCategory::BATTLEPASS) battlePass.push_back(id);
  }
  if (!tasks.empty()) {
    GetEngine().GetJournal().Info(kChannel, "end claim", {{"tasks", Joined(tasks)}});
    engine::StartTask(*this, ClaimTaskQuests(net::QuestsApi::ClaimQuests(tasks)));
  }
  if (!battlePass.empty()) {
    GetEngine().GetJournal().Info(kChannel, "end claim", {{"battlepass", Joined(battlePass)}});
    engine::StartTask(*this, ClaimBattlePassQuests(net::BattlepassApi::ClaimQuests(battlePass)));
  }
}

// The call is taken by value so that the coroutine owns it across the wait; a reference to the
// caller's temporary would be dangling by then.
engine::Task PopupVictoryScreenHandler::ClaimTaskQuests(net::BackendCall<net::QuestsApi::TaskReply> call) {
  const auto reply = co_await net::Reply(std::move(call));
  if (const Model::TaskQuestsResponse* answer = reply.Success()) {
    OnTaskQuestsClaimed(*answer);
  } else {
    OnQuestClaimFailed(reply.code);
  }
}

engine::Task PopupVictoryScreenHandler::ClaimBattlePassQuests(net::BackendCall<net::BattlepassApi::UpdateReply> call) {
  const auto reply = co_await net::Reply(std::move(call));
  const Model::BattlepassUpdateResponse* update = reply.Success();
  if (update != nullptr && update->battlepassState) {
    OnBattlePassQuestsClaimed(*update->battlepassState);
  } else {
    // A reply can succeed and still carry no battle pass state. Its own code would then report
    // success, so an internal error is passed on instead.
    OnQuestClaimFailed(reply.Ok() ? BackendResponseCode::INTERNAL_ERROR : reply.code);
  }
}

void PopupVictoryScreenHandler::OnTaskQuestsClaimed(const Model::TaskQuestsResponse& answer) {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  int gain = 0;
  const Model::QXBattlePassState* state = player->GetCurrentBattlePassState();
  if (state != nullptr && answer.battlepassUpdate && answer.battlepassUpdate->battlepassState) {
    // Worked out before the answer is applied below, while the player still holds the old state:
    // 150 in the answer against 120 held gives a gain of 30.
    gain = FirstExperience(&*answer.battlepassUpdate->battlepassState) - FirstExperience(state);
  }
  player->ApplyTaskQuestsResponse(answer);
  if (answer.rewards) {
    for (const Model::ShopItemInstanceData::ShopItem& item : *answer.rewards) {
      // Only these three kinds of item have a flight on the home screen; other items in the answer
      // get none.
      switch (item.m_ItemType) {
        case Raid::ItemType::HARD_CURRENCY:
          RequestFlight(ui::HomeFlight::CRYSTALS, item.m_ItemAmount, true);
          break;
        case Raid::ItemType::HERO_FRAGMENTS:
          RequestFlight(ui::HomeFlight::HERO_FRAGMENTS, item.m_ItemAmount, true);
          break;
        case Raid::ItemType::SOFT_CURRENCY:
          RequestFlight(ui::HomeFlight::RUNESTONES, item.m_ItemAmount, true);
          break;
        default:
          break;
      }
    }
  }
  if (gain >= 1) RequestFlight(ui::HomeFlight::BATTLE_PASS_EXPERIENCE, gain, true);
}

void PopupVictoryScreenHandler::OnBattlePassQuestsClaimed(const Model::QXBattlePassState& state) {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) return;
  // A missing state or experience counts as none.
  const int gain = FirstExperience(&state) - FirstExperience(player->GetCurrentBattlePassState());
  // Replaces the state only after the gain is known, because the difference would be 0 afterwards.
  player->SetCurrentBattlePassState(state);
  if (gain >= 1) RequestFlight(ui::HomeFlight::BATTLE_PASS_EXPERIENCE, gain, true);
}

void PopupVictoryScreenHandler::OnQuestClaimFailed(BackendResponseCode code) {
  ui::PopupsManager* popups = m_Popups;
  if (popups == nullptr) return;
  ui::PopupConfirmationOptions options;
  options.title = GameUtils::GetTranslation("POPUPS/TID_TEXT_ERROR");
  // Just a lost connection gets its own text; any other code is shown as an internal error.
  options.text = GameUtils::GetTranslation(code == BackendResponseCode::CONNECTION_ERROR ? "ERROR/TID_CONNECTION_ERROR"
                                                                                         : "ERROR/TID_INTERNAL_ERROR");
  options.confirmText = GameUtils::GetTranslation("MISC/TID_OK");
  popups->ShowPopupConfirmation(std::move(options));
}

void PopupVictoryScreenHandler::OnQuestsButtonClicked() {
  if (ui::PopupsManager* popups = m_Popups) popups->Show<ui::QuestsSetup>(ui::PopupKind::QUESTS, false);
}

void PopupVictoryScreenHandler::OnCloseButtonClicked() { ClosePopup(false, true); }

// Checks the whole chain of parents, so the buttons count as hidden while the popup itself is
// switched off, even if their own container is on.
bool PopupVictoryScreenHandler::AreButtonsShown() const {
  const engine::Object* buttons = m_ButtonContainer.Get();
  return buttons != nullptr && buttons->ActiveInTree();
}

std::string PopupVictoryScreenHandler::CloseButtonPath() const {
  return std::string(EndOfMatchControls::kButtons) + "/" + EndOfMatchControls::kClose;
}

bool PopupVictoryScreenHandler::ClosePopup(bool fromRegistry, bool /*requested*/) {
  // The main camera is switched back on before the close is attempted, so this happens even when
  // the base refuses to close.
  if (engine::Camera* camera = GameUtils::GetMainCamera()) camera->GetObject().SetActive(true);
  const bool closed = ui::PopupHandler::ClosePopup(fromRegistry, true);
  // Follows the actual result, so a refused close still counts as showing. PlayAgain goes past
  // this override when a search is queued, which leaves the flag as it was.
  m_IsShowing = !closed;
  return closed;
}

void PopupVictoryScreenHandler::OnPlayAgainButtonClicked() { engine::StartTask(*this, PlayAgain()); }

engine::Task PopupVictoryScreenHandler::PlayAgain() {
  Model::PlayerData* player = GameUtils::GetPlayerData();
  // A missing player or an unfinished team set-up ends here with a warning, and this popup stays
  // open for another choice.
  if (player == nullptr || !player->IsTeamSkillSetupComplete()) {
    if (ui::PopupsManager* popups = m_Popups) {
      ui::PopupConfirmationOptions options;
      options.title = GameUtils::GetTranslation("POPUPS/TID_TEXT_WARNING");
      options.text = GameUtils::GetTranslation("POPUPS/TID_CANT_START_MATCH");
      options.confirmText = GameUtils::GetTranslation("POPUPS/TID_BUTTON_ACCEPT");
      popups->ShowPopupConfirmation(std::move(options));
    }
    co_return;
  }
  // The fight's match manager, else the persistent root's.
  const fight::GameManager* game = ui::kit::Seated(m_Fight);
  // Kept as a tracked handle because the manager may be destroyed during the wait for FindMatch;
  // that is why it is read again afterwards and not reused.
  engine::Ref<MatchManager> match(game != nullptr && game->m_MatchManager.Get() != nullptr ? game->m_MatchManager.Get()
                                                                                           : ui::kit::Seated(m_Match));
  if (MatchManager* manager = match.Get()) co_await manager->FindMatch(Raid::SimulationType::PVP);
  MatchManager* manager = match.Get();
  // After a penalty no search was started, so this popup stays open and the finished match is left
  // as it is.
  if (manager != nullptr && manager->m_Penalized) co_return;
  // An existing search popup is the sign that the search is running. This is false without a
  // manager, so the code after the check below can use the pointer.
  const bool queued = manager != nullptr && manager->m_FindMatchPopup.Get() != nullptr;
  if (!queued) {
    // The search failed (the match manager said why): the popup closes as
    // the close button does, so the fight screen goes back to the menus.
    ClosePopup(false, true);
    co_return;
  }
  if (MemoryManager* memory = ui::kit::Seated(m_Memory)) memory->OnGameplayUnload();
  manager->MatchEnd();
  // Through the base: the fight screen keeps waiting while the new search
  // runs.
  ui::PopupHandler::ClosePopup(false, true);
}

ui::PopupTexts PopupVictoryScreenHandler::ShownTexts() const {
  ui::PopupTexts texts;
  if (const engine::Label* title = m_Title.Get()) texts.title = title->Text();
  if (const engine::Label* name = m_PlayerName.Get()) texts.text = name->Text();
  // The buttons the popup will offer (their area comes in last).
  if (const engine::Object* buttons = m_ButtonContainer.Get()) {
    for (std::size_t i = 0; i < buttons->ChildCount(); ++i) {
      const engine::Object& button = buttons->Child(i);
      // Asks for the button's own flag and not for its parents' state, since the container may
      // still be hidden while its buttons are already decided. Children that are switched off or
      // are not buttons are passed over.
      if (!button.ActiveSelf() || button.Get<engine::Button>() == nullptr) continue;
      if (const engine::Label* caption = button.GetInChildren<engine::Label>(true)) {
        texts.buttons.push_back(caption->Text());
      }
    }
  }
  return texts;
}

}  // namespace fight
