// Deck, hand and card draw of a character: setting them up, random, forced
// and scripted draws, removing cards, bringing the charged ultimate into the
// hand, and the automatic choice of a card and of its target.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "sim/combat/card_playability.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/combat/skill_resolver.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "sim/records/id_text.h"
#include "sim/records/match_data.h"
#include "sim/records/tracking_data.h"
#include "sim/values/deterministic_random.h"
#include "sim/values/small_list.h"

namespace Raid {

namespace {

std::size_t FirstEmptySlot(const SkillList& hand) {
  const auto empty = std::find(hand.begin(), hand.end(), nullptr);
  return static_cast<std::size_t>(empty - hand.begin());
}

// Removes a deck entry: the last entry takes its place.
void RemoveDeckEntry(SkillList& deck, std::size_t index) {
  deck[index] = deck.back();
  deck.pop_back();
}

std::ptrdiff_t FindInDeck(const SkillList& deck, const std::optional<std::string>& defId) {
  for (std::size_t i = 0; i < deck.size(); ++i) {
    if (deck[i] && SameIdText(deck[i]->m_SkillDefId, defId)) return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

// An empty deck takes the discard pile over, unshuffled: the random pick
// does the mixing. The two swap their buffers, so the emptied pile keeps the
// deck's room for the cards to come.
void RefillDeck(Character& character) {
  if (!character.m_Deck.empty()) return;
  character.m_Deck.swap(character.m_Discard);
}

DeterministicRandom& DrawGenerator(const Character& character, Simulator& simulator) {
  const bool player1 = simulator.m_SimBoard && character.m_IsPlayer == simulator.m_SimBoard->m_Player1;
  const std::unique_ptr<DeterministicRandom>& generator =
      player1 ? simulator.m_TolkRandomDrawPlayer1 : simulator.m_TolkRandomDrawPlayer2;
  if (!generator) throw std::logic_error("card draw before the round's generators were created");
  return *generator;
}

// The cards the computer never plays when asked to leave the special ones
// out.
constexpr std::string_view kSpecialCards[] = {"skill_0063", "skill_0394"};

// Whether the card is one of `excluded`, or with `excludeSpecialCards` one
// of the special cards.
bool IsExcluded(const Skill& skill, const std::vector<std::string>* excluded, bool excludeSpecialCards) {
  if (!skill.m_SkillDefId) return false;
  const std::string& id = *skill.m_SkillDefId;
  if (excluded != nullptr && std::any_of(excluded->begin(), excluded->end(),
                                         [&id](const std::string& other) { return SameIdText(other, id); })) {
    return true;
  }
  return excludeSpecialCards &&
         std::find(std::begin(kSpecialCards), std::end(kSpecialCards), id) != std::end(kSpecialCards);
}

}  // namespace

void Character::SetUpDeck(int32_t handSize) {
  // An empty skill slot gives no card: a deck never holds a null entry.
  m_Deck.clear();
  m_Deck.reserve(m_Skills.size());
  for (const SkillPtr& skill : m_Skills) {
    if (skill) m_Deck.push_back(skill);
  }
  // Emptied in place: a character set up again (every stage) keeps its
  // buffers.
  m_Hand.assign(static_cast<std::size_t>(std::max(0, handSize)), nullptr);
  // Every card can end on the pile: room for all of them at once.
  m_Discard.clear();
  m_Discard.reserve(m_Deck.size());
}

std::string Character::DrawCard(Simulator& simulator) {
  if (!simulator.BothSidesAreLocal() && !m_IsPlayer) return "hidden";
  DeterministicRandom& generator = DrawGenerator(*this, simulator);
  const std::size_t slot = FirstEmptySlot(m_Hand);
  RefillDeck(*this);
  if (m_Deck.empty()) return "empty_deck";
  if (slot == m_Hand.size()) return "hand_is_full";
  if (simulator.m_CheatForcedSkillId && FindInDeck(m_Deck, simulator.m_CheatForcedSkillId) >= 0) {
    std::string forced = *simulator.m_CheatForcedSkillId;
    DrawSkillById(forced);
    simulator.m_CheatForcedSkillId.reset();
    return forced;
  }
  if (!m_ForcedDraws.empty()) {
    std::string forced = std::move(m_ForcedDraws.front());
    m_ForcedDraws.erase(m_ForcedDraws.begin());
    DrawSkillById(forced);
    return forced;
  }
  // The deck's entries by address: sorting them takes no reference counts.
  using Cards = SmallList<const SkillPtr*, 12>;
  Cards drawable;
  Cards others;
  for (const SkillPtr& card : m_Deck) (card->m_Drawable ? drawable : others).push_back(&card);
  const Cards& pool = drawable.empty() ? others : drawable;
  const int32_t pick = generator.Next(0, static_cast<int32_t>(pool.size()));
  SkillPtr drawn = *pool[static_cast<std::size_t>(pick)];
  m_Hand[slot] = drawn;
  RemoveDeckEntry(m_Deck, static_cast<std::size_t>(FindInDeck(m_Deck, drawn->m_SkillDefId)));
  drawn->m_Drawable = false;
  simulator.TrackStat(TrackingStat::SKILL_DRAWN, 1, this);
  return drawn->m_SkillDefId.value_or(std::string());
}

void Character::DrawStartingCards(int32_t count, bool scriptedStart, Simulator& simulator) {
  std::optional<std::string> raidCard;
  if (scriptedStart && simulator.m_MatchData && simulator.m_MatchData->m_SimConfig) {
    const std::optional<std::string>& raid = simulator.m_MatchData->m_SimConfig->m_RaidDefId;
    if (raid == "raid_0008") raidCard = "skill_0013";
    if (raid == "raid_0013") raidCard = "skill_0281";
  }
  if (!raidCard) {
    for (int32_t i = 0; i < count; ++i) DrawCard(simulator);
    return;
  }
  std::optional<std::string> card;
  if (m_DefId == "hero_0005") card = "skill_0005";
  if (m_DefId == "hero_0004") card = raidCard;
  if (m_DefId == "hero_0001") card = "skill_0102";
  if (card) DrawSkillById(*card);
}

void Character::DrawSkillById(const std::string& defId) {
  const std::size_t slot = FirstEmptySlot(m_Hand);
  RefillDeck(*this);
  const std::ptrdiff_t index = FindInDeck(m_Deck, defId);
  // A full hand cannot receive a card; callers draw by id only into a hand
  // with room.
  if (index < 0 || slot >= m_Hand.size()) return;
  SkillPtr card = m_Deck[static_cast<std::size_t>(index)];
  m_Hand[slot] = card;
  RemoveDeckEntry(m_Deck, static_cast<std::size_t>(index));
  card->m_Drawable = false;
}

bool Character::HandContains(const std::string& defId) const {
  return std::any_of(m_Hand.begin(), m_Hand.end(),
                     [&defId](const SkillPtr& card) { return card && SameIdText(card->m_SkillDefId, defId); });
}

int32_t Character::CountHandSkills(bool excludeUltimates) const {
  return static_cast<int32_t>(std::count_if(m_Hand.begin(), m_Hand.end(), [excludeUltimates](const SkillPtr& card) {
    return card && !(excludeUltimates && card->m_IsUltimate);
  }));
}

SkillPtr Character::GetRandomHandSkill(bool excludeUltimates, DeterministicRandom& generator) const {
  const int32_t count = CountHandSkills(excludeUltimates);
  if (count == 0) return nullptr;
  int32_t remaining = generator.Next(0, count);
  for (const SkillPtr& card : m_Hand) {
    if (!card || (excludeUltimates && card->m_IsUltimate)) continue;
    if (remaining-- == 0) return card;
  }
  return nullptr;
}

SkillPtr Character::GetRandomDeckSkill(DeterministicRandom& generator) const {
  if (m_Deck.empty()) return nullptr;
  return m_Deck[static_cast<std::size_t>(generator.Next(0, static_cast<int32_t>(m_Deck.size())))];
}

SkillPtr Character::RemoveFromHand(const std::string& defId) {
  const auto found = std::find_if(m_Hand.begin(), m_Hand.end(), [&defId](const SkillPtr& card) {
    return card && SameIdText(card->m_SkillDefId, defId);
  });
  if (found == m_Hand.end()) return nullptr;
  SkillPtr removed = *found;
  SkillPtr result;
  if (removed->m_IsUltimate) {
    if (m_Ultimate) m_Ultimate->m_Drawable = true;
    result = m_Ultimate;
  } else {
    m_Discard.push_back(removed);
    result = removed;
  }
  std::move(found + 1, m_Hand.end(), found);
  m_Hand.back() = nullptr;
  return result;
}

void Character::PutUltimateInHand(Simulator& simulator) {
  std::optional<std::string> cardText = std::string("ultimate");
  if (simulator.BothSidesAreLocal() || m_IsPlayer) {
    std::size_t slot = FirstEmptySlot(m_Hand);
    if (slot == m_Hand.size() && !m_Hand.empty()) {
      const SkillPtr first = m_Hand.front();
      const SkillPtr removed = first && first->m_SkillDefId ? RemoveFromHand(*first->m_SkillDefId) : nullptr;
      if (removed) simulator.EmitDiscardSnapshot(*this, removed->m_SkillDefId, CombatBlockSource::NONE, true);
      slot = m_Hand.size() - 1;
    }
    if (slot < m_Hand.size()) m_Hand[slot] = m_Ultimate;
    if (m_Ultimate) m_Ultimate->m_Drawable = false;
    cardText = m_Ultimate ? m_Ultimate->m_SkillDefId : std::nullopt;
  }
  simulator.EmitDrawSnapshot(*this, cardText, CombatBlockSource::NONE, true, true);
}

SkillPtr Character::ChooseSkillFromHand(Simulator* simulator, bool excludeSpecialCards, DeterministicRandom* generator,
                                        int32_t availableMana, bool dearest, bool noInstants,
                                        const std::vector<std::string>* excludedIds) {
  static const CharacterList kNoBoard;
  const CharacterList& board = simulator != nullptr ? simulator->m_StageCharacters : kNoBoard;
  const CharacterPtr self = shared_from_this();
  CardPlayability judge(self, board, simulator);
  const auto playable = [&](const Skill& card) { return judge.CanBePlayed(card); };
  const auto offered = [&](const Skill& card) {
    return card.m_ManaCost <= availableMana && !(card.m_Instant && noInstants) &&
           !IsExcluded(card, excludedIds, excludeSpecialCards);
  };
  // The wanted cost starts where the search for the cheapest (100) or the
  // dearest (-1) card starts, so a card beyond it is never wanted.
  int32_t wanted = dearest ? -1 : 100;
  SmallList<const SkillPtr*, 8> candidates;
  if (!judge.MayAct()) {
    // Judging a card acts on nothing: the cards are judged in one walk that
    // keeps the playable cards of the best cost so far.
    for (const SkillPtr& card : m_Hand) {
      if (!card || !offered(*card)) continue;
      const int32_t cost = card->m_ManaCost;
      if ((dearest ? cost < wanted : cost > wanted) || !playable(*card)) continue;
      if (cost != wanted) {
        candidates.clear();
        wanted = cost;
      }
      candidates.push_back(&card);
    }
  } else {
    // The first walk finds the cheapest and dearest playable costs, skipping
    // the cards whose cost lies between them; the second keeps the playable
    // cards of the wanted cost, judging them again.
    int32_t lowest = 100;
    int32_t highest = -1;
    for (const SkillPtr& card : m_Hand) {
      if (!card) continue;
      const int32_t cost = card->m_ManaCost;
      if ((cost >= lowest && cost <= highest) || !offered(*card)) continue;
      if (playable(*card)) {
        lowest = std::min(lowest, cost);
        highest = std::max(highest, cost);
      }
    }
    wanted = dearest ? highest : lowest;
    for (const SkillPtr& card : m_Hand) {
      if (!card || card->m_ManaCost != wanted || !offered(*card) || !playable(*card)) continue;
      candidates.push_back(&card);
    }
  }
  if (candidates.empty() || generator == nullptr) return nullptr;
  const int32_t pick = generator->Next(0, static_cast<int32_t>(candidates.size()));
  if (pick < 0 || pick >= static_cast<int32_t>(candidates.size())) return nullptr;
  return *candidates[static_cast<std::size_t>(pick)];
}

CharacterPtr Character::ChooseSkillTarget(const Skill& skill, const CharacterList& board, Simulator* simulator,
                                          bool random, DeterministicRandom* generator,
                                          const CharacterPtr& fixedTarget) {
  const TargetType kind = skill.GetSelectableTargetType();
  if (kind == TargetType::UNDEFINED) return nullptr;
  const CharacterPtr self = shared_from_this();
  CharacterList candidates;
  for (const CharacterPtr& candidate : board) {
    if (candidate && skill.IsValidTarget(self, candidate, board, simulator, false, false)) {
      candidates.push_back(candidate);
    }
  }
  if (candidates.empty()) {
    for (const CharacterPtr& candidate : board) {
      if (candidate && skill.IsValidTarget(self, candidate, board, simulator, false, true)) {
        candidates.push_back(candidate);
      }
    }
  }
  switch (kind) {
    case TargetType::ENEMY:
    case TargetType::SELF_AND_ENEMY:
    case TargetType::ALLY:
    case TargetType::SELF_AND_ALLY:
    case TargetType::OTHER_ALLY: {
      if (fixedTarget) return fixedTarget;
      // No candidate at all: nobody to choose.
      if (candidates.empty()) return nullptr;
      if (random) {
        if (generator == nullptr) return nullptr;
        return candidates[static_cast<std::size_t>(generator->Next(0, static_cast<int32_t>(candidates.size())))];
      }
      CharacterPtr best;
      for (const CharacterPtr& candidate : candidates) {
        if (candidate->m_IsAlive && (!best || candidate->m_CurHP < best->m_CurHP)) best = candidate;
      }
      return best ? best : candidates.front();
    }
    case TargetType::ENEMY_IN_FRONT:
      return fixedTarget ? fixedTarget : SkillResolver::GetEnemyInFront(*this, board);
    default:
      return nullptr;
  }
}

}  // namespace Raid
