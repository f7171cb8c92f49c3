/*
 * Prices an ordered list of chosen cards and answers whether a change to it is allowed. Both
 * refusals build a trial copy with the card added or removed and price that copy in one walk, so
 * the card's place and the discounts around it count. The caller's list is left as it was and
 * nothing is remembered between calls.
 */
#include "fight/controller/skill_timeline.h"

#include <algorithm>

#include "sim/combat/character.h"
#include "sim/combat/skill.h"

namespace fight {

namespace {

constexpr int kMostOtherCards = 4;

}  // namespace

TimelineCard CardOf(const Raid::Skill& skill, const Raid::Character* owner) {
  TimelineCard card;
  card.id = skill.m_SkillDefId.value_or(std::string());
  card.instant = skill.m_Instant;
  card.cost = owner != nullptr ? owner->GetSkillManaCost(skill) : skill.m_ManaCost;
  if (skill.m_HasSpecial && skill.m_SpecialEffect == Raid::SpecialEffectType::NEXT_SKILL_COST_REDUCTION) {
    card.nextDiscount = skill.m_AmountSpecial;
  } else if (skill.m_HasSecondSpecial && skill.m_SpecialEffect2 == Raid::SpecialEffectType::NEXT_SKILL_COST_REDUCTION) {
    card.nextDiscount = skill.m_AmountSpecial2;
  }
  return card;
}

int CostOf(const std::vector<TimelineCard>& ordered) {
  int total = 0;
  int discount = 0;
  for (const TimelineCard& card : ordered) {
    if (card.cost - discount >= 0) total += card.cost - discount;
    // Overwritten, not added up, so a card without a discount sets it back to 0: costs 2 (discount
    // 2), 4 and 3 give 2 + 2 + 3 = 7.
    discount = card.nextDiscount;
  }
  return total;
}

std::vector<TimelineCard> WithCard(const std::vector<TimelineCard>& ordered, const TimelineCard& card) {
  std::vector<TimelineCard> placed = ordered;
  if (!card.instant) {
    placed.push_back(card);
    return placed;
  }
  // With no other card in the list the search gives end(), and the insert appends.
  const auto firstOther = std::find_if(placed.begin(), placed.end(), [](const TimelineCard& c) { return !c.instant; });
  placed.insert(firstOther, card);
  return placed;
}

std::optional<std::string_view> RefusalToAdd(const TimelineCard& card, const std::vector<TimelineCard>& ordered,
                                             int manaAvailable) {
  bool instantChosen = false;
  for (const TimelineCard& chosen : ordered) {
    if (chosen.id == card.id) return kAlreadySelected;
    instantChosen = instantChosen || chosen.instant;
  }
  if (card.instant && instantChosen) return kOneInstantRound;
  // Subtracting one is enough because a second instant is never let in.
  const int others = static_cast<int>(ordered.size()) - (instantChosen ? 1 : 0);
  if (!card.instant && others >= kMostOtherCards) return kMaxSkillsReached;
  // The whole list is priced again, since an instant put in front can cheapen the card behind it:
  // cost 1 with discount 2 before a 4-cost card gives 1 + 2 = 3.
  if (CostOf(WithCard(ordered, card)) > manaAvailable) return kNotEnoughMana;
  return std::nullopt;
}

std::optional<std::string_view> RefusalToTakeBack(const std::string& id, const std::vector<TimelineCard>& ordered,
                                                  int manaAvailable) {
  std::vector<TimelineCard> left = ordered;
  const auto taken = std::find_if(left.begin(), left.end(), [&id](const TimelineCard& c) { return c.id == id; });
  // An unknown id removes nothing, and the list is then judged as it stands.
  if (taken != left.end()) left.erase(taken);
  if (CostOf(left) > manaAvailable) return kNotEnoughMana;
  return std::nullopt;
}

}  // namespace fight
