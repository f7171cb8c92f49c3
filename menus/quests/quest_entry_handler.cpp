/*
 * Fills one quest row, and runs its claim and its reroll from the press to the refreshed list.
 * Setup stores the quest and draws progress and rewards; OnClaim and OnReroll then start a
 * coroutine that sends the request, and Answer passes the reply to a handler that updates the
 * player and sets m_RequestResult. The coroutine reads that result afterwards to choose between
 * undoing its locks and playing an animation. The animation's end calls the row back, and the row
 * has the owning popup set up its quests again. The popup's m_ClaimInProcess flag is shared by its
 * rows, so that one claim runs at a time.
 */
#include "menus/quests/quest_entry_handler.h"

#include <utility>

#include "content/defs/avatar_def.h"
#include "content/defs/chest_def.h"
#include "content/defs/emote_def.h"
#include "content/defs/quest_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/tolk_colors.h"
#include "core/audio/sound_id.h"
#include "core/text/number_text.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/sound.h"
#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_group.h"
#include "menus/badges/todo_handler.h"
#include "menus/home/home_progress.h"
#include "menus/quests/popup_quests_handler.h"
#include "model/battle_pass/qx_battle_pass.h"
#include "model/player/definition_finders.h"
#include "model/player/player_data.h"
#include "model/player/player_services.h"
#include "net/endpoints/battlepass_api.h"
#include "net/endpoints/quests_api.h"
#include "net/rest/backend_reply.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "ui/kit/controls.h"
#include "ui/kit/image_controls.h"
#include "ui/kit/input_block.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/flying/animated_flying_items_manager.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace menus {

namespace {

using Category = Raid::QuestCategory;

constexpr engine::Color kClaimableColour{0.0f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kProgressColour{0.0f, 0.8f, 1.0f, 1.0f};

// An empty string from the server data counts as no active battle pass, the same as having no
// server data.
bool HasActiveBattlepass(const net::ServerDataManager* server) {
  return server != nullptr && !server->GetActiveBattlepass().empty();
}

// Turns a lookup that throws on an unknown id into a null result, so that a reward with such an id
// loses its picture instead of breaking the whole row. The returned pointer refers to the
// definition inside the game data and isn't owned by the caller.
template <class D>
const D* Lookup(const D& (GameDataLookup::*get)(const std::string&) const, const std::string& id) {
  try {
    return &(GameUtils::GameData().*get)(id);
  } catch (const std::exception&) {
    return nullptr;
  }
}

// An image already held by the definition wins; otherwise a sprite is made from its reference. A
// null definition gives a null sprite, so the results of the finders can be passed in unchecked.
engine::SpritePtr PictureOf(const Def* def) {
  if (def == nullptr) return nullptr;
  if (def->m_Image) return def->m_Image;
  return def->m_ImageRef.empty() ? nullptr : engine::Sprite::Make(def->m_ImageRef, 80.0f, 80.0f);
}

// The pending home animation of a currency reward.
void PendHomeAnimation(HomeProgress* progress, Raid::ItemType type, int32_t amount) {
  if (progress == nullptr) return;
  HomeProgress& home = *progress;
  switch (type) {
    case Raid::ItemType::HARD_CURRENCY:
      home.m_PlayCrystalsAnim = true;
      // The deltas add up rather than replace each other: two claims of 50 and 30 leave 80
      // pending. Item types outside the three currencies leave nothing pending.
      home.m_DeltaCrystalsBalance += amount;
      return;
    case Raid::ItemType::HERO_FRAGMENTS:
      home.m_PlayHeroFragmentsAnim = true;
      home.m_DeltaHeroFragmentsBalance += amount;
      return;
    case Raid::ItemType::SOFT_CURRENCY:
      home.m_PlayRunestonesAnim = true;
      home.m_DeltaRunestonesBalance += amount;
      return;
    default:
      return;
  }
}

void PendBattlePassExperience(HomeProgress* progress, int32_t gain) {
  // A reply that leaves the experience unchanged gives a gain of 0 and must not start an
  // animation, which matters because rerolls come through here too.
  if (gain <= 0 || progress == nullptr) return;
  HomeProgress& home = *progress;
  home.m_PlayBattlePassExperienceAnim = true;
  home.m_DeltaBattlePassBalance += gain;
}

// A player without a battle pass state counts as having 0 experience.
int32_t FirstRailExperience(const Model::QXBattlePassState* state) {
  return state != nullptr ? state->ExperienceOf(0) : 0;
}

}  // namespace

QuestEntryHandler::QuestEntryHandler(const QuestEntryServices& services) : QuestEntryServices(services) {
  // The names are the link to the layout: its buttons call OnPointerClick and OnReroll, and the
  // ends of its animation clips call the other two. A name changed here must change there as well.
  RegisterCall("OnPointerClick", &QuestEntryHandler::OnPointerClick);
  RegisterCall("OnReroll", &QuestEntryHandler::OnReroll);
  RegisterCall("OnAnimationClaimEnded", &QuestEntryHandler::OnAnimationClaimEnded);
  RegisterCall("OnAnimationRerollEnded", &QuestEntryHandler::OnAnimationRerollEnded);
}

QuestEntryHandler::QuestEntryHandler(std::string questId, Raid::QuestCategory category) : QuestEntryHandler() {
  // The record counts as claimable from the start, because it stands for a quest already
  // completed. It is given no services, owner or widgets, and its m_XpGranted stays 0.
  m_QuestId = std::move(questId);
  m_Category = category;
  m_Claimable = true;
}

// ---- set-up -----------------------------------------------------------------

void QuestEntryHandler::Setup(const QuestDef& quest, int progress, Raid::QuestCategory category, bool weekly,
                              PopupQuestsHandler* owner) {
  GetObject().SetActive(true);
  SetupProgress(quest, progress);
  // The category and the weekly flag have to be stored before CanReroll and SetupRewards run
  // below, since both read them from the row and not from the parameters. Set later, a reused row
  // would be judged by its previous quest.
  m_IsWeekly = weekly;
  m_Category = category;
  m_QuestsHandler = owner;
  ui::kit::SetShown(m_ContainerQuest, true);
  ui::kit::SetShown(m_ContainerEmpty, false);
  const bool can = CanReroll();
  ui::kit::SetColour(m_ImageReroll, can ? m_RerollColorEnabled : m_RerollColorDisabled);
  ui::kit::SetInteractable(m_ButtonReroll, can);
  if (ui::InfoTooltipProvider* tooltip = m_RerollTooltip.Get()) {
    tooltip->m_TidTag = can ? "QUESTS/TID_REROLL_TOOLTIP" : "QUESTS/TID_REROLL_USED";
  }
  ui::kit::SetShown(m_ContainerHoveredClaimVisuals, false);
  // Rows built for the end of a match have no reroll container, hence the check.
  if (m_ContainerReroll.Get() != nullptr) ui::kit::SetShown(m_ContainerReroll, can);
  SetupRewards(quest);
}

// Takes over only the state of the quest. The widgets, the services, the owner and what is on
// screen stay as they were, so this does not redraw the row.
void QuestEntryHandler::Setup(const QuestEntryHandler& other) {
  m_Category = other.m_Category;
  m_QuestId = other.m_QuestId;
  m_IsWeekly = other.m_IsWeekly;
  m_Claimable = other.m_Claimable;
  m_XpGranted = other.m_XpGranted;
}

void QuestEntryHandler::SetupEndMatchQuest(const QuestDef& quest, int progress) {
  // Has to be set before SetupProgress, which reads it to decide whether the bar or the claim
  // prompt is shown.
  m_EndOfMatchEntry = true;
  SetupProgress(quest, progress);
}

// Null unless the layout built the row for the end of a match, as other rows get no such handler.
ui::ImageProgressBarHandler* QuestEntryHandler::ProgressBar() { return m_ImageProgressBarHandler.Get(); }

void QuestEntryHandler::SetupProgress(const QuestDef& quest, int progress) {
  m_QuestId = quest.m_Id;
  m_XpGranted = quest.m_XpGranted;
  ui::kit::SetText(m_TextQuestDescription, GameUtils::GetTranslationOrTerm(quest.m_DescriptionTID));
  // Progress and the claim prompt share one place in the row. With an amount of 5, a progress of 3
  // shows the text 3/5 and a bar filled to 0.6, while a progress of 5 swaps them for the prompt. A
  // row for the end of a match keeps its bar in both cases and never shows the prompt.
  m_Claimable = progress >= quest.m_Amount;
  ui::kit::SetShown(m_ContainerMain, progress < quest.m_Amount || m_EndOfMatchEntry);
  ui::kit::SetShown(m_ContainerClaim, m_Claimable && !m_EndOfMatchEntry);
  ui::kit::SetText(m_TextProgressValue, std::to_string(progress) + "/" + std::to_string(quest.m_Amount));
  if (engine::Image* bar = m_ImageProgressBar.Get()) {
    // An amount of 0 gives an empty bar rather than a division by zero.
    const float fill = quest.m_Amount > 0 ? static_cast<float>(progress) / static_cast<float>(quest.m_Amount) : 0.0f;
    bar->SetFillAmount(fill);
    bar->SetColor(m_Claimable ? kClaimableColour : kProgressColour);
  }
}

// Walks up the rows while the next threshold is reached, so the rows must be sorted by rising
// m_ELO. With thresholds 0, 1000 and 2000, an Elo of 1500 gives row 1 and exactly 2000 gives row
// 2. Row 0's own threshold is never read, and a quest without rows gives -1.
int QuestEntryHandler::RewardRowForElo(const QuestDef& quest, int elo) {
  const auto& rows = quest.m_RewardsPerElo;
  if (rows.empty()) return -1;
  std::size_t index = 0;
  while (index + 1 < rows.size() && rows[index + 1].m_ELO <= elo) ++index;
  return static_cast<int>(index);
}

// Currencies and experience use sprites the layout put on the row; the other types look up their
// definition by id. A null result means there is no picture for the item.
engine::SpritePtr QuestEntryHandler::GetRewardSprite(Raid::ItemType type, const std::string& id) const {
  switch (type) {
    case Raid::ItemType::HARD_CURRENCY:
      return m_SpriteElementalCrystals;
    case Raid::ItemType::SOFT_CURRENCY:
      return m_SpriteRunestones;
    case Raid::ItemType::CHEST:
      return PictureOf(Model::FindChestDef(id));
    case Raid::ItemType::HERO_FRAGMENTS:
      return m_SpriteHeroOrb;
    case Raid::ItemType::SKILL_COPY:
      return PictureOf(Model::FindSkillDef(id));
    case Raid::ItemType::AVATAR:
      return PictureOf(Lookup(&GameDataLookup::GetAvatarById, id));
    case Raid::ItemType::EMOTE:
      return PictureOf(Lookup(&GameDataLookup::GetEmoteById, id));
    case Raid::ItemType::EXPERIENCE:
      return m_SpriteXP;
    default:
      return nullptr;
  }
}

void QuestEntryHandler::SetupRewards(const QuestDef& quest) {
  // Both places are required even for a battle pass quest, which fills only the first, because it
  // also hides the second.
  if (m_ContainerReward1.Get() == nullptr || m_ContainerReward2.Get() == nullptr) return;
  const auto place = [](const engine::Ref<engine::Image>& image, const engine::Ref<engine::Label>& text,
                        engine::SpritePtr sprite, const std::string& amount) {
    ui::kit::SetSprite(image, std::move(sprite));
    ui::kit::SetText(text, amount);
  };
  switch (m_Category) {
    case Category::TASK:
    case Category::ACHIEVEMENT: {
      const Model::PlayerData* player = GameUtils::GetPlayerData();
      // The row is chosen by m_MaxELO, and a missing player is treated as Elo 0.
      const int row = RewardRowForElo(quest, player != nullptr ? player->m_MaxELO : 0);
      const std::vector<QuestDef::Item> none;
      const std::vector<QuestDef::Item>& items =
          row >= 0 ? quest.m_RewardsPerElo[static_cast<std::size_t>(row)].m_Items : none;
      // The row has two reward places, so items past the second are not drawn. An amount of 1 is
      // left blank; 2 and above are written out.
      for (std::size_t i = 0; i < items.size() && i < 2; ++i) {
        const QuestDef::Item& item = items[i];
        place(i == 0 ? m_ImageReward1 : m_ImageReward2, i == 0 ? m_TextReward1 : m_TextReward2,
              GetRewardSprite(item.m_ItemType, item.m_ItemId),
              item.m_ItemAmount >= 2 ? std::to_string(item.m_ItemAmount) : std::string());
      }
      if (quest.m_XpGranted > 0) {
        place(m_ImageReward2, m_TextReward2, m_SpriteXP, GameUtils::FormatNumber("N0", quest.m_XpGranted));
      }
      ui::kit::SetShown(m_ContainerReward1, !items.empty());
      // Experience alone opens the second place only while a battle pass is active. A quest with
      // one item and 50 experience therefore shows two rewards with a pass and one without, though
      // the hidden place has been filled all the same.
      ui::kit::SetShown(m_ContainerReward2,
                        items.size() >= 2 || (quest.m_XpGranted >= 1 && HasActiveBattlepass(m_ServerData)));
      return;
    }
    case Category::BATTLEPASS: {
      engine::Image* picture = m_ImageQuest.Get();
      const engine::SpritePtr image = PictureOf(&quest);
      if (picture != nullptr && image != nullptr) {
        picture->GetObject().SetActive(true);
        picture->SetSprite(image);
        if (const TolkColors* colours = GameUtils::GameData().GetTolkColors()) {
          picture->SetColor(colours->GetColor(quest.m_IconColor).ToColor());
        }
      } else if (picture != nullptr) {
        // A row can be set up again for another quest, so a picture left from the previous one has
        // to be hidden when this quest has none.
        picture->GetObject().SetActive(false);
      }
      place(m_ImageReward1, m_TextReward1, m_SpriteXP, GameUtils::FormatNumber("N0", quest.m_XpGranted));
      ui::kit::SetShown(m_ContainerReward1, true);
      ui::kit::SetShown(m_ContainerReward2, false);
      return;
    }
    default:
      return;
  }
}

// Dropping the id also disarms the row: OnClaim and OnReroll both return when there is no quest
// id.
void QuestEntryHandler::SetupEmpty() {
  m_QuestId.reset();
  GetObject().SetActive(false);
}

// Answers from the current state at each call and stores nothing. Without a known server day or a
// player the answer is no. The daily, the weekly and the battle pass quests each keep their own
// quest data, so a reroll spent in one list is checked apart from the others; achievements can't
// be rerolled.
bool QuestEntryHandler::CanReroll() const {
  const Model::PlayerServices* session = ui::kit::Seated(m_PlayerServices);
  const std::optional<int64_t> today = session != nullptr ? session->GetCurrentDay() : std::nullopt;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (!today || player == nullptr) return false;
  switch (m_Category) {
    case Category::BATTLEPASS: {
      const Model::QXBattlePassState* state = player->GetCurrentBattlePassState();
      return state != nullptr && state->m_QuestData.CanReroll(*today);
    }
    case Category::TASK:
      return (m_IsWeekly ? player->m_WeeklyQuestData : player->m_QuestData).CanReroll(*today);
    default:
      return false;
  }
}

// ---- claim ------------------------------------------------------------------

void QuestEntryHandler::OnPointerClick() {
  if (m_Interactable) OnClaim();
}

// The highlight appears only on a row that can be claimed; hovering over an unfinished quest
// leaves it hidden.
void QuestEntryHandler::OnPointerEnter(engine::PointerEvent& /*event*/) {
  if (m_Interactable) ui::kit::SetShown(m_ContainerHoveredClaimVisuals, m_Claimable);
}

void QuestEntryHandler::OnPointerExit(engine::PointerEvent& /*event*/) {
  if (m_Interactable) ui::kit::SetShown(m_ContainerHoveredClaimVisuals, false);
}

void QuestEntryHandler::SetClaimInProcess(bool value) {
  if (PopupQuestsHandler* owner = m_QuestsHandler.Get()) owner->m_ClaimInProcess = value;
}

void QuestEntryHandler::OnClaim() {
  const PopupQuestsHandler* owner = m_QuestsHandler.Get();
  // Drops the press when the quest is unfinished, when the row is empty, or while another row of
  // the same popup is still claiming.
  if (!m_Claimable || !m_QuestId || (owner != nullptr && owner->m_ClaimInProcess)) return;
  // The coroutine receives its own copy of the id, so a change to m_QuestId while the request is
  // under way can't affect it.
  engine::StartTask(*this, ClaimQuest(*m_QuestId));
}

engine::Task QuestEntryHandler::ClaimQuest(std::string questId) {
  // Cleared first, because success is judged from this field after the reply; a SUCCESS left by an
  // earlier request would otherwise pass for this one.
  m_RequestResult = BackendResponseCode::UNDEFINED;
  // A category without a claim request ends here, holding nothing.
  if (m_Category != Category::TASK && m_Category != Category::BATTLEPASS && m_Category != Category::ACHIEVEMENT) {
    GetEngine().GetJournal().Warning("menus.quests", "no claim for the category of " + questId);
    co_return;
  }
  ui::kit::InputBlock block;
  // Stays set beyond the reply. A failure clears it below, while a success keeps it until
  // OnAnimationClaimEnded, so no second claim starts while the row is still animating.
  SetClaimInProcess(true);
  if (m_Category == Category::TASK) {
    Answer(co_await net::Reply(net::QuestsApi::ClaimQuest(questId)), &QuestEntryHandler::OnTaskQuestsResponse);
  } else if (m_Category == Category::BATTLEPASS) {
    Answer(co_await net::Reply(net::BattlepassApi::ClaimQuest(questId)),
           &QuestEntryHandler::OnBattlepassUpdateResponse);
  } else {
    Answer(co_await net::Reply(net::QuestsApi::ClaimAchievement(questId)),
           &QuestEntryHandler::OnAchievementQuestsResponse);
  }
  block.Release();
  if (m_RequestResult != BackendResponseCode::SUCCESS) {
    SetClaimInProcess(false);
    co_return;
  }
  ToDoHandler::Refresh(ToDoType::QUEST);
  ToDoHandler::Refresh(ToDoType::JOURNEY_QUESTS);
  ToDoHandler::Refresh(ToDoType::TASK_QUESTS);
  // Cleared before the animation starts, so that another press on this row is ignored even when it
  // has no owner to hold the flag.
  m_Claimable = false;
  GameUtils::PlaySound(SoundId::CLAIM_QUEST);
  if (PopupQuestsHandler* owner = m_QuestsHandler.Get()) owner->OnQuestClaimed(m_XpGranted);
  ui::kit::SetShown(m_ContainerHoveredClaimVisuals, false);
  // With an animator, the end of the clip calls OnAnimationClaimEnded. Without one it must be
  // called directly, or the row would stay in the list and the popup would keep refusing claims.
  if (engine::Animator* animator = m_Animator.Get()) {
    animator->SetTrigger(kClaimTrigger);
  } else {
    OnAnimationClaimEnded();
  }
}

// Setting SUCCESS is left to the apply method, which can still reject a payload that arrived
// intact. Each path through here therefore ends with m_RequestResult set, either by apply or by
// OnRequestFailed.
template <class R, class Payload>
void QuestEntryHandler::Answer(const net::BackendReply<R>& reply,
                               void (QuestEntryHandler::*apply)(Model::PlayerData& player, const Payload&)) {
  const Payload* payload = reply.Success();
  if (payload == nullptr) {
    OnRequestFailed(reply.code);
    return;
  }
  // Without a player to apply it to, the answer counts as a fault.
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) {
    OnRequestFailed(BackendResponseCode::INTERNAL_ERROR);
    return;
  }
  (this->*apply)(*player, *payload);
}

void QuestEntryHandler::OnTaskQuestsResponse(Model::PlayerData& player, const Model::TaskQuestsResponse& response) {
  // The gain is measured before the response is applied, while the player still holds the old
  // experience: 300 before and 350 in the response give 50. It stays 0 when either side has no
  // battle pass state.
  int32_t gain = 0;
  const Model::QXBattlePassState* state = player.GetCurrentBattlePassState();
  if (state != nullptr && response.battlepassUpdate && response.battlepassUpdate->battlepassState) {
    gain = response.battlepassUpdate->battlepassState->ExperienceOf(0) - FirstRailExperience(state);
  }
  player.ApplyTaskQuestsResponse(response);
  m_RequestResult = BackendResponseCode::SUCCESS;
  if (response.rewards) {
    for (const auto& reward : *response.rewards) PendHomeAnimation(m_Home, reward.m_ItemType, reward.m_ItemAmount);
  }
  PendBattlePassExperience(m_Home, gain);
}

void QuestEntryHandler::OnBattlepassUpdateResponse(Model::PlayerData& player,
                                                   const Model::BattlepassUpdateResponse& response) {
  // Rejected before anything is written, so the player's state is unchanged by an answer without a
  // battle pass state.
  if (!response.battlepassState) {
    OnRequestFailed(BackendResponseCode::INTERNAL_ERROR);
    return;
  }
  // Compared with the state about to be replaced, so this must come before
  // SetCurrentBattlePassState. Unlike the task response, a missing old state counts as 0 here, and
  // a new total of 120 is then a gain of 120.
  const int32_t gain =
      response.battlepassState->ExperienceOf(0) - FirstRailExperience(player.GetCurrentBattlePassState());
  player.SetCurrentBattlePassState(*response.battlepassState);
  PendBattlePassExperience(m_Home, gain);
  m_RequestResult = BackendResponseCode::SUCCESS;
}

void QuestEntryHandler::OnAchievementQuestsResponse(Model::PlayerData& player,
                                                    const Model::AchievementQuestsResponse& response) {
  player.ApplyAchievementQuestsResponse(response);
  // Set ahead of the early returns below, since an achievement without rewards, or a row without
  // m_Flights, is still claimed successfully.
  m_RequestResult = BackendResponseCode::SUCCESS;
  if (!response.rewards || response.rewards->empty()) return;
  ui::AnimatedFlyingItemsManager* flights = m_Flights;
  if (flights == nullptr) return;
  // Achievement rewards fly from this row's position straight away instead of being left pending
  // for the home, as task rewards are.
  const engine::Vec3 from = GetObject().GetTransform().Position();
  for (const auto& reward : *response.rewards) {
    switch (reward.m_ItemType) {
      case Raid::ItemType::HARD_CURRENCY:
        flights->EnqueueItem(ui::FlyingItemType::CRYSTALS, reward.m_ItemAmount, from);
        break;
      case Raid::ItemType::HERO_FRAGMENTS:
        flights->EnqueueItem(ui::FlyingItemType::HERO_ORBS, reward.m_ItemAmount, from);
        break;
      case Raid::ItemType::SOFT_CURRENCY:
        flights->EnqueueItem(ui::FlyingItemType::RUNESTONES, reward.m_ItemAmount, from);
        break;
      default:
        break;
    }
  }
  flights->ShowBalance();
}

void QuestEntryHandler::OnRequestFailed(BackendResponseCode code) {
  // Recorded before the popup check, so the waiting coroutine sees the failure even when no
  // message can be shown.
  m_RequestResult = code;
  ui::PopupsManager* popups = m_Popups;
  if (popups == nullptr) return;
  ui::PopupConfirmationOptions options;
  options.title = GameUtils::GetTranslationOrTerm("POPUPS/TID_TEXT_ERROR");
  options.text = GameUtils::GetTranslationOrTerm(
      code == BackendResponseCode::CONNECTION_ERROR ? "ERROR/TID_CONNECTION_ERROR" : "ERROR/TID_INTERNAL_ERROR");
  options.confirmText = GameUtils::GetTranslationOrTerm("MISC/TID_OK");
  popups->ShowPopupConfirmation(std::move(options));
}

void QuestEntryHandler::OnAnimationClaimEnded() {
  // The flag is cleared only after the popup has set up its quests again, which keeps claims
  // closed until the list is current.
  PopupQuestsHandler* owner = m_QuestsHandler.Get();
  SetupEmpty();
  if (owner != nullptr) {
    owner->SetupQuests();
    owner->m_ClaimInProcess = false;
  }
}

// ---- reroll -----------------------------------------------------------------

void QuestEntryHandler::OnReroll() {
  // Asked again at the press, because the day or the quest data may have changed since Setup drew
  // the button.
  if (!CanReroll() || !m_QuestId) return;
  engine::StartTask(*this, RerollQuest(*m_QuestId));
}

engine::Task QuestEntryHandler::RerollQuest(std::string questId) {
  m_RequestResult = BackendResponseCode::UNDEFINED;
  if (m_Category != Category::TASK && m_Category != Category::BATTLEPASS) {
    GetEngine().GetJournal().Error("menus.quests", "Trying to reroll a achievement quest " + questId);
    co_return;
  }
  ui::kit::InputBlock block;
  // Closes this row apart from the general input block. The block is released before the
  // animation, but the group stays closed until OnAnimationRerollEnded, so the outgoing quest
  // can't be pressed while it animates. A failed request reopens it below.
  if (engine::UiGroup* group = m_CanvasGroup.Get()) {
    group->SetInteractable(false);
    group->SetBlocksHits(false);
  }
  if (m_Category == Category::TASK) {
    Answer(co_await net::Reply(net::QuestsApi::RerollQuest(questId)), &QuestEntryHandler::OnTaskQuestsResponse);
  } else {
    Answer(co_await net::Reply(net::BattlepassApi::RerollQuest(questId)),
           &QuestEntryHandler::OnBattlepassUpdateResponse);
  }
  if (m_RequestResult != BackendResponseCode::SUCCESS) {
    block.Release();
    if (engine::UiGroup* group = m_CanvasGroup.Get()) {
      group->SetInteractable(true);
      group->SetBlocksHits(true);
    }
    co_return;
  }
  ui::kit::SetShown(m_ContainerHoveredClaimVisuals, false);
  block.Release();
  if (engine::Animator* animator = m_Animator.Get()) {
    animator->SetTrigger(kRerollTrigger);
  } else {
    OnAnimationRerollEnded();
  }
}

void QuestEntryHandler::OnAnimationRerollEnded() {
  // Reopened before the owner is checked, so that a row without a popup becomes usable again too.
  if (engine::UiGroup* group = m_CanvasGroup.Get()) {
    group->SetInteractable(true);
    group->SetBlocksHits(true);
  }
  PopupQuestsHandler* owner = m_QuestsHandler.Get();
  if (owner == nullptr) return;
  if (m_Category == Category::BATTLEPASS) {
    owner->SetupBattlePassQuests();
  } else {
    // RerollQuest turns achievements away, so a row that comes from there passes false.
    owner->Setup(m_Category == Category::ACHIEVEMENT);
  }
}

}  // namespace menus
