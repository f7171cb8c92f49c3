// Power offers: the pool of powers a match may offer, the rarity tier walk
// and the draw of each offer, and the completion of a side's missing power
// choice (how the computer and scripted tutorial rounds choose).

#include <algorithm>
#include <stdexcept>
#include <string>

#include "sim/combat/character.h"
#include "sim/database/game_database.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/gameplay_alteration.h"
#include "sim/records/match_data.h"
#include "sim/records/tutorial_config.h"
#include "sim/values/deterministic_random.h"

namespace Raid {

namespace {

// The tutorial script of a training kind's raid, reached through the
// board's game database; null without one.
const TutorialConfig* TrainingScriptOf(const SimConfig& config, const SimBoard& board) {
  // Each test guards the next step: the raid id is dereferenced only when set, and the table only
  // when the database has one. The result is a borrowed pointer into the database's table, so
  // callers must not keep it longer than that table lives.
  if (!config.IsAnyTraining() || board.m_Database == nullptr || !config.m_RaidDefId) return nullptr;
  const auto& table = board.m_Database->TutorialConfigs();
  const std::shared_ptr<const TutorialConfig>* found = table ? table->Find(*config.m_RaidDefId) : nullptr;
  return found == nullptr ? nullptr : found->get();
}

bool AllowedByMode(const Power& power, const SimConfig& config) {
  switch (power.m_PowerModeFlag) {
    // A power bound to certain raids needs both its own list and a raid id in the match; if either
    // is absent it is refused.
    case PowerModeFlag::EXCLUSIVE:
      return power.m_RaidIDs != nullptr && config.m_RaidDefId &&
             std::find(power.m_RaidIDs->begin(), power.m_RaidIDs->end(), *config.m_RaidDefId) != power.m_RaidIDs->end();
    case PowerModeFlag::PVE:
      return config.IsPvE();
    case PowerModeFlag::PVP:
      return config.IsPvP();
    case PowerModeFlag::NONE:
    case PowerModeFlag::BOTH:
    case PowerModeFlag::ENDLESS_PVE:
      return true;
  }
  return false;
}

// Picks entry Next(0, count) of a list, removing it; the list keeps the
// order of the others.
template <class T>
T TakeAt(std::vector<T>& values, DeterministicRandom& random) {
  // The list must not be empty: Next(0, 0) gives 0 and at(0) then throws std::out_of_range. The
  // upper bound is exclusive, so with three entries the index is 0, 1 or 2.
  const int32_t index = random.Next(0, static_cast<int32_t>(values.size()));
  T value = std::move(values.at(static_cast<std::size_t>(index)));
  values.erase(values.begin() + index);
  return value;
}

}  // namespace

// Fills the pool either from the tutorial's forced items or from the database. When neither source
// applies it returns without touching the board, so a pool set earlier stays.
void Simulator::BuildPowersPool() {
  const GameDatabase& database = Database();
  const SimConfig& config = Config();
  SimBoard& board = *m_SimBoard;

  const TutorialConfig* tutorial = FindTrainingTutorialConfig();
  // OfferPowers takes forced items from the script and not from the pool, but IsPowerOfferRound
  // refuses an empty pool. The pool therefore has to be built before a scripted offer can be made.
  if (tutorial != nullptr && !tutorial->m_SkipItems && !tutorial->m_ForcedItems.empty()) {
    std::vector<Power> pool;
    for (const std::string& id : tutorial->m_ForcedItems) pool.push_back(database.Powers().At(id).Clone());
    board.m_PowersPool = std::move(pool);
    return;
  }
  if (config.IsRaidPvE() || board.m_GameplayAlteration == nullptr ||
      board.m_GameplayAlteration->m_Type != GameplayAlterationType::ADD_ITEMS) {
    return;
  }
  const int32_t elo = GetPowerOfferElo();
  std::vector<Power> pool;
  for (const auto& [id, power] : database.Powers()) {
    // The Elo bound is inclusive: at 500 a power requiring 500 is taken and one requiring 501 is
    // not. The pool follows the order of the database, and since later draws are positions, a
    // change of that order changes what a seed offers.
    if (power.m_Include && power.m_MinimumEloRequired <= elo &&
        power.m_ModificationType == board.m_PowerModificationType && AllowedByMode(power, config)) {
      pool.push_back(power.Clone());
    }
  }
  board.m_PowersPool = std::move(pool);
}

// A scripted match that skips items is refused before the pool is looked at, so a filled pool
// cannot bring offers back. An unset pool and an empty one both mean no offer.
bool Simulator::IsPowerOfferRound(int32_t round, const SimConfig& config, const SimBoard* board) {
  if (board == nullptr) return false;
  const TutorialConfig* tutorial = TrainingScriptOf(config, *board);
  if (tutorial != nullptr && tutorial->m_SkipItems) return false;
  if (!board->m_PowersPool || board->m_PowersPool->empty() || config.IsEndlessPvE()) return false;
  if (config.IsOnlinePvP() || config.IsSandbox()) return round >= 2 && round <= 4;
  return round == 2;
}

// Returns whether this is an offer round, not whether the selection changed. Where it returns
// false, the earlier selection stays on the board.
bool Simulator::OfferPowers() {
  const GameDatabase& database = Database();
  const SimConfig& config = Config();
  SimBoard& board = *m_SimBoard;
  const int32_t round = board.m_CurrentRound;

  if (const TutorialConfig* tutorial = FindTrainingTutorialConfig()) {
    if (tutorial->m_SkipItems) return false;
    if (!tutorial->m_ForcedItems.empty()) {
      if (!IsPowerOfferRound(round, config, &board)) return false;
      // The script may hold fewer items than the round asks for; the check turns that into an
      // error naming raid, item and round.
      const auto forced = [&](int32_t index) {
        if (index < 0 || index >= static_cast<int32_t>(tutorial->m_ForcedItems.size())) {
          throw std::out_of_range("the tutorial of " + config.m_RaidDefId.value_or("") + " has no forced item " +
                                  std::to_string(index) + " for round " + std::to_string(round));
        }
        return database.Powers().At(tutorial->m_ForcedItems[static_cast<std::size_t>(index)]).Clone();
      };
      std::vector<Power> selection;
      if (tutorial->m_SmallFirstOffer && round == 2) {
        selection.push_back(forced(0));
      } else {
        // A small first offer uses up one item in round 2, so round 3 starts at 3 * 3 - 8 = 1 and
        // round 4 at 4. Otherwise each round uses three: round 2 starts at 0, round 3 at 3 and
        // round 4 at 6.
        const int32_t first = tutorial->m_SmallFirstOffer ? 3 * round - 8 : 3 * round - 6;
        for (int32_t i = 0; i < 3; ++i) selection.push_back(forced(first + i));
      }
      // Assigned only once the whole selection exists, so a missing item that throws leaves the
      // previous selection in place.
      board.m_RandomPowerSelection = std::move(selection);
      return true;
    }
  }

  if (!IsPowerOfferRound(round, config, &board)) return false;
  // The rarity is drawn before the candidates are known. Its draws and a raised tier therefore
  // remain even if the pool has no power of that rarity.
  const RarityType rarity = DrawPowerRarity(config.IsPvP() ? 5 : 50);
  std::vector<Power> candidates;
  for (const Power& power : *board.m_PowersPool) {
    if (power.m_Rarity == rarity) candidates.push_back(power.Clone());
  }
  // The round still counts as an offer round, and the previous selection stays.
  if (candidates.empty()) return true;
  const std::size_t count = std::min<std::size_t>(3, candidates.size());
  std::vector<Power> selection;
  // The list shrinks with each pick, so no entry is offered twice: five candidates are drawn with
  // Next(0, 5), Next(0, 4) and Next(0, 3).
  for (std::size_t i = 0; i < count; ++i) selection.push_back(TakeAt(candidates, *m_TolkRandom));
  board.m_RandomPowerSelection = std::move(selection);
  return true;
}

RarityType Simulator::DrawPowerRarity(int32_t roundThreshold) {
  const SimConfig& config = Config();
  SimBoard& board = *m_SimBoard;
  // PvE is decided by the stage alone, 17 giving COMMON and 18 RARE, before the round threshold or
  // the tier tables are looked at. Neither this exit nor the next takes a number from the random.
  if (config.IsPvE()) return board.m_CurrentStage < 18 ? RarityType::COMMON : RarityType::RARE;
  if (board.m_CurrentRound >= roundThreshold) return RarityType::LEGENDARY;

  const auto& records = Database().PowerTiers();
  if (!records || records->empty()) throw std::out_of_range("the game database has no power tiers");
  // Outside rounds 2 to 4 the offer number can be -1; the cast then makes a huge index, and at()
  // below throws rather than reading a wrong entry.
  const std::size_t offerIndex = static_cast<std::size_t>(GetPowerOfferNumber() - 1);
  const int32_t elo = GetPowerOfferElo();
  const std::vector<PowerTierData>* tiers = &records->front().m_TiersByOffer.at(offerIndex).m_Tiers;
  // The last record in list order at or below the Elo wins, not the nearest one, so the records
  // need ascending Elos for the nearest to be used. The first record is the fallback even when its
  // own Elo is higher.
  for (std::size_t i = 1; i < records->size(); ++i) {
    if ((*records)[i].m_Elo <= elo) tiers = &(*records)[i].m_TiersByOffer.at(offerIndex).m_Tiers;
  }

  // The tier is kept on the board, so the next offer goes on from where this one stopped. A tier's
  // chance is that of leaving it upwards: with 25, rolls 0 to 24 raise it and 25 to 99 stop the
  // walk. The last tier is never rolled for.
  while (board.m_CurrentPowerTier < static_cast<int32_t>(tiers->size()) - 1) {
    const int32_t roll = m_TolkRandom->Next(0, 100);
    const Decimal chance = Decimal::FromFloat(tiers->at(static_cast<std::size_t>(board.m_CurrentPowerTier)).m_Chance);
    if (!(Decimal(roll) < chance)) break;
    ++board.m_CurrentPowerTier;
  }
  // The stored tier must exist in the table of this offer too; at() throws if the table is empty
  // or shorter than the tier already reached.
  return tiers->at(static_cast<std::size_t>(board.m_CurrentPowerTier)).m_PowerRarity;
}

int32_t Simulator::GetPowerOfferNumber() const {
  const SimBoard& board = *m_SimBoard;
  // A raid counts its starter powers instead of rounds: with two already there, the next offer is
  // number 3.
  if (Config().IsRaidPvE()) return static_cast<int32_t>(board.m_StarterPowerIds.size()) + 1;
  switch (board.m_CurrentRound) {
    case 2:
      return 1;
    case 3:
      return 2;
    case 4:
      return 3;
    default:
      return -1;
  }
}

int32_t Simulator::GetPowerOfferElo() const {
  const MatchData& match = *m_MatchData;
  if (!match.m_Player1Info) throw std::invalid_argument("the match data has no summary of player 1");
  const int32_t player1 = match.m_Player1Info->m_MaxELO;
  // In online PvP the lower maximum counts, so 800 against 600 gives 600. Player 2's summary is
  // optional, unlike player 1's, and without it player 1's value is used.
  if (Config().IsOnlinePvP() && match.m_Player2Info) return std::min(player1, match.m_Player2Info->m_MaxELO);
  return player1;
}

std::vector<Simulator::PowerOffer> Simulator::BuildPowerOffers(bool forPlayer1) const {
  const SimBoard& board = *m_SimBoard;
  // Translates the player number into the m_IsPlayer value of that player's characters. If the
  // board's m_Player1 is false, player 1's characters are those with m_IsPlayer false.
  const bool side = forPlayer1 ? board.m_Player1 : !board.m_Player1;
  CharacterList able;
  for (const CharacterPtr& character : m_StageCharacters) {
    if (character->m_IsPlayer == side && character->CanEquipItem(*this)) able.push_back(character);
  }

  std::vector<PowerOffer> suited;
  std::vector<PowerOffer> others;
  if (board.m_RandomPowerSelection) {
    for (const Power& power : *board.m_RandomPowerSelection) {
      for (const CharacterPtr& character : able) {
        // One shared filter is enough. A power without filters can fit nobody and is kept out of
        // the second list as well, so it never becomes an offer here.
        const bool fits =
            std::any_of(character->m_ItemFilters.begin(), character->m_ItemFilters.end(), [&power](ItemFilter filter) {
              return std::find(power.m_Filters.begin(), power.m_Filters.end(), filter) != power.m_Filters.end();
            });
        if (fits) {
          suited.push_back({power.Clone(), character});
        } else if (!power.m_Filters.empty()) {
          others.push_back({power.Clone(), character});
        }
      }
    }
  }
  // The unsuited pairs count only if there is no suited one at all. The order, by power and then
  // by character, matters because the caller draws a position.
  return suited.empty() ? others : suited;
}

// Fills in only what is missing, through both reference parameters; with power and target given it
// returns without a draw. Either may still be empty afterwards, when nothing is offered or nobody
// can take an item.
void Simulator::ChoosePowerAndTarget(std::optional<Power>& power, CharacterPtr& target, bool forPlayer1) {
  const SimBoard& board = *m_SimBoard;
  const bool side = forPlayer1 ? board.m_Player1 : !board.m_Player1;
  static const std::vector<Power> kNoSelection;
  const std::vector<Power>& selection = board.m_RandomPowerSelection ? *board.m_RandomPowerSelection : kNoSelection;

  // The draw is made as the backend makes it, also from an empty list
  // (Next(0, 0) takes one sample and gives 0); an empty list gives nothing.
  const auto drawPower = [&]() -> std::optional<Power> {
    const int32_t index = m_TolkRandom->Next(0, static_cast<int32_t>(selection.size()));
    if (index >= static_cast<int32_t>(selection.size())) return std::nullopt;
    return selection[static_cast<std::size_t>(index)].Clone();
  };

  if (!power) {
    if (target != nullptr) {
      power = drawPower();
    } else {
      if (!m_MatchData->m_AgainstPlayer) {
        if (const TutorialConfig* tutorial = FindTrainingTutorialConfig()) {
          // The loop does not stop at a match, so a later entry for the same round replaces the
          // earlier choice. An entry lacking either id is passed over.
          for (const TutorialConfig::EnemyActions& entry : tutorial->m_EnemyActions) {
            const TutorialConfig::ItemChoiceData& choice = entry.m_ItemChoice;
            if (entry.m_Round != board.m_CurrentRound || !choice.m_ItemDefId || !choice.m_TargetDefId) continue;
            const auto chosen = std::find_if(selection.begin(), selection.end(), [&](const Power& offered) {
              return offered.m_PowerDefId == choice.m_ItemDefId;
            });
            // If the scripted item is not on offer, the power stays empty and is drawn further
            // down, while a scripted target found here is kept.
            power = chosen == selection.end() ? std::nullopt : std::optional<Power>(chosen->Clone());
            const auto receiver =
                std::find_if(m_StageCharacters.begin(), m_StageCharacters.end(), [&](const CharacterPtr& character) {
                  return character->m_IsPlayer == side && character->CanEquipItem(*this) &&
                         character->m_DefId == choice.m_TargetDefId;
                });
            target = receiver == m_StageCharacters.end() ? nullptr : *receiver;
          }
        } else {
          std::vector<PowerOffer> offers = BuildPowerOffers(forPlayer1);
          if (!offers.empty()) {
            PowerOffer& offer =
                offers.at(static_cast<std::size_t>(m_TolkRandom->Next(0, static_cast<int32_t>(offers.size()))));
            power = std::move(offer.m_Power);
            target = offer.m_Character;
          }
        }
      }
      // Reached by a match against a player, by a script that gave no power and by an empty list
      // of offers. This draw covers the whole selection, powers without filters included.
      if (!power) power = drawPower();
    }
  }
  if (target != nullptr) return;

  CharacterList able;
  for (const CharacterPtr& character : m_StageCharacters) {
    if (character->m_IsPlayer == side && character->CanEquipItem(*this)) able.push_back(character);
  }
  // Nobody of the side able to take an item leaves the target empty: the
  // power then goes to nobody.
  const int32_t index = m_TolkRandom->Next(0, static_cast<int32_t>(able.size()));
  if (index < static_cast<int32_t>(able.size())) target = able[static_cast<std::size_t>(index)];
}

}  // namespace Raid
