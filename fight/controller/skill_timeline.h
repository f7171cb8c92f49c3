// The rules of the round's timeline of chosen cards: what an ordered list
// of cards costs with the next-card discounts, and whether a card may be
// added or taken back (one instant and four other cards a round, the mana
// the local player has). Plain values, so that the controller and its
// tests share one piece of code.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Raid {
class Character;
class Skill;
}  // namespace Raid

namespace fight {

// One card as the timeline sees it.
struct TimelineCard {
  std::string id;
  bool instant = false;
  // Its owner's cost for it.
  int cost = 0;
  // What it takes off the next card's cost.
  int nextDiscount = 0;
};

// The card of a skill: its owner's cost (after enchantments) when the owner
// is given, else the skill's own; the discount of its first special of the
// next-card kind, else of its second.
TimelineCard CardOf(const Raid::Skill& skill, const Raid::Character* owner);

// The mana the cards cost in this order. A discount larger than a card's
// cost makes it free and carries nothing further.
int CostOf(const std::vector<TimelineCard>& ordered);

// Where a card would stand: an instant before the first other card, any
// other card at the end.
std::vector<TimelineCard> WithCard(const std::vector<TimelineCard>& ordered, const TimelineCard& card);

inline constexpr std::string_view kAlreadySelected = "GAMEPLAY/TID_SKILL_ALREADY_SELECTED";
inline constexpr std::string_view kOneInstantRound = "GAMEPLAY/TID_ONE_INSTANT_ROUND";
inline constexpr std::string_view kMaxSkillsReached = "GAMEPLAY/TID_MAX_SKILLS_REACHED";
inline constexpr std::string_view kNotEnoughMana = "GAMEPLAY/TID_NOT_ENOUGH_MANA";

// Why `card` may not join the local player's timeline `ordered`, checked in
// this order: the same card chosen already, a second instant, a fifth
// other card, the mana; none when it may.
std::optional<std::string_view> RefusalToAdd(const TimelineCard& card, const std::vector<TimelineCard>& ordered,
                                             int manaAvailable);

// Why the card of `id` may not be taken back: the cards left would cost
// more than the mana (a taken-back discount makes the next card dearer).
std::optional<std::string_view> RefusalToTakeBack(const std::string& id, const std::vector<TimelineCard>& ordered,
                                                  int manaAvailable);

}  // namespace fight
