// The account's balances and possessions after the backend granted or
// charged them: currencies, rewards, chests, avatars, aspects, the battle
// pass tier, bought daily offer slots and the daily reward.
#include <algorithm>
#include <cmath>

#include "content/defs/chest_def.h"
#include "core/errors/error_texts.h"
#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "core/utils/sound.h"
#include "model/json/enum_names.h"
#include "model/player/definition_finders.h"
#include "model/player/player_achievements.h"
#include "model/player/player_data.h"
#include "model/profile/profile_models.h"

namespace Model {
namespace {

// The balance a currency names; null for the others.
template <class Player>
auto BalanceOf(Player& player, Raid::CurrencyType currency) -> decltype(&player.m_SoftCurrency) {
  // One switch serves const and mutable accounts: the return type follows the constness of the
  // player, giving a const pointer to HasEnoughCurrency and a writable one to the methods that
  // change the balance.
  switch (currency) {
    case Raid::CurrencyType::SOFT:
      return &player.m_SoftCurrency;
    case Raid::CurrencyType::HARD:
      return &player.m_HardCurrency;
    case Raid::CurrencyType::HERO_FRAGMENT:
      return &player.m_HeroFragments;
    default:
      return nullptr;
  }
}

// Rounds toward negative infinity, which the cast alone would not do: 2.7 gives 2, and -1.5 gives
// -2 rather than -1.
int32_t Floored(float amount) { return static_cast<int32_t>(std::floor(amount)); }

// The mask keeps the shift count within 0 to 31, where shifting a 32-bit value is defined: slot 2
// gives 4, and slot 32 shares a bit with slot 0. The value is unsigned so that slot 31 can use the
// top bit.
uint32_t SlotBit(int32_t slot) { return 1u << (static_cast<uint32_t>(slot) & 31u); }

}  // namespace

// The statistic gets the same floored number that reached the balance, and only for SOFT. The
// refresh at the end also runs when the currency has no balance.
void PlayerData::AddCurrency(float amount, Raid::CurrencyType currency) {
  const int32_t whole = Floored(amount);
  if (int32_t* balance = BalanceOf(*this, currency)) {
    *balance += whole;
    PlayerAchievements* achievements = CurrentPlayerAchievements();
    if (currency == Raid::CurrencyType::SOFT && achievements != nullptr)
      achievements->ProgressStat("RS_OBTAINED", whole);
  } else {
    GameUtils::GameLog::LogError("Trying to add a currency that's not SOFT, HARD, KRU or HERO_FRAGMENT", true);
  }
  CurrentPlayerServices().UpdateCurrencies();
}

bool PlayerData::HasEnoughCurrency(float amount, Raid::CurrencyType currency) const {
  const int32_t* balance = BalanceOf(*this, currency);
  // A double holds every float and every int32_t exactly. Comparing as float would round a large
  // balance, for example 16777217 to 16777216.
  return balance != nullptr && static_cast<double>(amount) <= static_cast<double>(*balance);
}

// The check uses the amount as given and the charge the floored one: 2.5 needs a balance of at
// least 3 and takes 2. A refusal leaves the balance alone and skips the refresh.
bool PlayerData::TrySpendCurrency(float amount, Raid::CurrencyType currency) {
  int32_t* balance = BalanceOf(*this, currency);
  if (balance == nullptr || static_cast<double>(amount) > static_cast<double>(*balance)) return false;
  *balance -= Floored(amount);
  CurrentPlayerServices().UpdateCurrencies();
  return true;
}

void PlayerData::AddItem(Raid::ItemType type, int32_t amount, const std::optional<std::string>& itemId) {
  AddItem(type, amount, itemId, m_MaxELO);
}

// Hands a reward to the method for its kind. A null item id becomes an empty one for aspects and
// chests, and is passed on as it is for skills and avatars. Each case breaks out of the switch, so
// the to-do flags are updated after an unknown type too.
void PlayerData::AddItem(Raid::ItemType type, int32_t amount, const std::optional<std::string>& itemId, int32_t elo) {
  PlayerServices& services = CurrentPlayerServices();
  switch (type) {
    case Raid::ItemType::ASPECT:
      // The amount plays no part, and the hero need not be in the account when this returns: it
      // arrives with the fetched list.
      UnlockAspect(itemId.value_or(""));
      break;
    case Raid::ItemType::HARD_CURRENCY:
      AddCurrency(static_cast<float>(amount), Raid::CurrencyType::HARD);
      break;
    case Raid::ItemType::SOFT_CURRENCY:
      AddCurrency(static_cast<float>(amount), Raid::CurrencyType::SOFT);
      break;
    case Raid::ItemType::HERO_FRAGMENTS:
      AddCurrency(static_cast<float>(amount), Raid::CurrencyType::HERO_FRAGMENT);
      break;
    case Raid::ItemType::CHEST:
      // The chests go to the front with ELO marked as in use; the account's PVE league and
      // division are recorded beside it.
      AddChest(itemId.value_or(""), elo, m_LeaguePVE, m_DivisionPVE, true, amount, true);
      services.RefreshToDo(PlayerServices::ToDoSection::TREASURE_ROOM);
      break;
    case Raid::ItemType::SKILL_COPY:
      AddSkillCopies(itemId, amount);
      break;
    case Raid::ItemType::AVATAR:
      UnlockAvatar(itemId);
      break;
    case Raid::ItemType::EMOTE:
      // Granting an emote that already counts as held adds nothing and does not set the collection
      // up again.
      if (!m_Emotes.HasEmote(itemId.value_or(""))) {
        Raid::EmoteInstanceData emote;
        emote.m_DefId = itemId;
        m_Emotes.AddEmote(emote);
        services.SetupEmotesCollection();
      }
      break;
    case Raid::ItemType::BATTLEPASS_PREMIUM:
      SetBattlePassTier(true);
      break;
    case Raid::ItemType::BATTLEPASS_UPGRADE:
    case Raid::ItemType::BATTLEPASS_VIP:
      SetBattlePassTier(false);
      break;
    case Raid::ItemType::EXPERIENCE:
      AddExperience(amount);
      break;
    default: {
      // A value the enum has no name for is logged as its number.
      const std::optional<std::string_view> name = Json::EnumName(type);
      const std::string shown = name ? std::string(*name) : std::to_string(static_cast<int32_t>(type));
      GameUtils::GameLog::LogError("Item type \"" + shown + "\" not found.", true);
      break;
    }
  }
  services.UpdateToDoFlags();
}

int32_t PlayerData::AddChest(const std::string& chestId, int32_t elo, Raid::League league, Raid::Division division,
                             bool useElo, int32_t count, bool putFirst) {
  // Called once per grant, however many chests follow, and also when count is 0.
  CurrentPlayerServices().MarkNewChestReceived();
  PlayerChest chest;
  chest.m_ChestId = chestId;
  chest.m_UseELO = useElo;
  chest.m_ELO = elo;
  chest.m_League = league;
  chest.m_Division = division;
  // Each chest is a record of its own: opening one fills only its items.
  for (int32_t i = 0; i < count; ++i) {
    if (putFirst) {
      m_Chests.insert(m_Chests.begin(), chest);
    } else {
      m_Chests.push_back(chest);
    }
  }
  // With four chests held, adding two at the back gives 6 - 1 = 5.
  return putFirst ? 0 : GetChestCount() - 1;
}

int32_t PlayerData::AddChest(const PlayerChest& chest, bool putFirst) {
  CurrentPlayerServices().MarkNewChestReceived();
  if (putFirst) {
    m_Chests.insert(m_Chests.begin(), chest);
    return 0;
  }
  m_Chests.push_back(chest);
  return GetChestCount() - 1;
}

void PlayerData::RemoveChest(const ClaimPlayerChestRequest& request) {
  // Matches by the record's own equality, not by chest id alone, and erases the first match only.
  // A request without a chest ends in the same error as one that matches nothing.
  const auto found =
      request.m_PlayerChest ? std::find(m_Chests.begin(), m_Chests.end(), *request.m_PlayerChest) : m_Chests.end();
  if (found == m_Chests.end()) {
    GameUtils::GameLog::LogError("Error when removing the player chest", true);
    return;
  }
  m_Chests.erase(found);
}

int32_t PlayerData::CountTutorialChests() const {
  return static_cast<int32_t>(std::count_if(m_Chests.begin(), m_Chests.end(), [](const PlayerChest& chest) {
    // A chest whose definition is not found does not count.
    const ChestDef* def = FindChestDef(chest.m_ChestId);
    return def != nullptr && def->m_IsTutorialChest;
  }));
}

// The owned list holds an id once, but each grant is listed as new and reported to the quests,
// even for an avatar already owned. A null or empty id stops before either.
void PlayerData::UnlockAvatar(const std::optional<std::string>& avatarId) {
  if (!avatarId || avatarId->empty()) return;
  if (!m_UnlockedAvatars) m_UnlockedAvatars.emplace();
  if (std::find(m_UnlockedAvatars->begin(), m_UnlockedAvatars->end(), *avatarId) == m_UnlockedAvatars->end()) {
    m_UnlockedAvatars->push_back(*avatarId);
  }
  m_NewUnlockedAvatars.push_back(*avatarId);
  NotifyQuestGoal(QuestGoal::AVATARS);
}

// Compares definition ids, so any instance of the variant counts, whatever its own id.
bool PlayerData::OwnsHeroVariant(const std::string& variantId) const {
  return std::any_of(m_Heroes.begin(), m_Heroes.end(),
                     [&variantId](const Raid::SkinInstanceData& hero) { return hero.m_DefId == variantId; });
}

// The answer comes through one of two callbacks, so true says that the request was made, not that
// the variant was received. On success every instance the account lacks is added, not just the
// variant asked for.
bool PlayerData::UnlockAspect(const std::string& variantId) {
  if (OwnsHeroVariant(variantId)) return false;
  CurrentPlayerServices().FetchHeroes(
      [this, alive = lifeToken_.Watch()](const std::vector<Raid::SkinInstanceData>& heroes) {
        // Comes before the account check, so that input is released even when the account that
        // asked is gone.
        if (InputControl* input = FindCurrent(&ManagerSlots::input)) input->BlockInput(false);
        // The callback holds a raw this. Once the account is destroyed its token expires, and
        // going on would touch a dead object.
        if (alive.expired()) return;
        for (const Raid::SkinInstanceData& hero : heroes) {
          // Compared by instance id, so a second instance of an owned variant is still added. One
          // already held keeps its local data even when the fetched record differs.
          const bool known =
              std::any_of(m_Heroes.begin(), m_Heroes.end(),
                          [&hero](const Raid::SkinInstanceData& owned) { return owned.m_Id == hero.m_Id; });
          if (!known) m_Heroes.push_back(hero);
        }
      },
      [](BackendResponseCode code) {
        if (InputControl* input = FindCurrent(&ManagerSlots::input)) input->BlockInput(false);
        if (Popups* popups = FindCurrent(&ManagerSlots::popups)) {
          ConfirmationPopup popup;
          popup.titleId = "POPUPS/TID_TEXT_ERROR";
          popup.textId = GameUtils::GetErrorText(code);
          popup.acceptId = "POPUPS/TID_BUTTON_ACCEPT";
          popups->ShowPopupConfirmation(std::move(popup));
        }
      });
  return true;
}

void PlayerData::SetBattlePassTier(bool premium) {
  QXBattlePassState* state = GetCurrentBattlePassState();
  if (state == nullptr) {
    GameUtils::GameLog::LogError("Trying to set the battle pass tier without a current battle pass state", true);
    return;
  }
  // Set before the services are told, so that they can already read the new tier.
  state->m_Tier = static_cast<int32_t>(premium ? Raid::BattlePassTier::PREMIUM : Raid::BattlePassTier::VIP);
  CurrentPlayerServices().OnBattlePassTierBought();
  GameUtils::PlaySound(SoundId::CLAIM_ITEM);
}

bool PlayerData::CanBuyDailyOfferSlot(int64_t day, int32_t slot) const {
  // m_SlotsBought describes m_LastDailyOfferBought alone, so for another day, earlier or later, no
  // slot counts as bought.
  if (day != m_LastDailyOfferBought) return true;
  return (static_cast<uint32_t>(m_SlotsBought) & SlotBit(slot)) == 0;
}

void PlayerData::MarkDailyOfferSlotBought(int64_t day, int32_t slot) {
  if (day == m_LastDailyOfferBought) {
    // Slot 0 and then slot 1 on one day give 1, then 3.
    m_SlotsBought = static_cast<int32_t>(static_cast<uint32_t>(m_SlotsBought) | SlotBit(slot));
  } else {
    m_LastDailyOfferBought = day;
    // Assigning instead of combining drops the bits of the day recorded before: after 3, slot 2 on
    // another day leaves 4.
    m_SlotsBought = static_cast<int32_t>(SlotBit(slot));
  }
}

bool PlayerData::CanClaimDailyReward() const {
  const std::optional<int64_t> today = CurrentPlayerServices().GetCurrentDay();
  // An unknown current day allows no claim. After a claim on day 11, day 12 allows the next; after
  // one on day 12, day 12 does not.
  return today && m_DailyRewardTime < *today;
}

}  // namespace Model
