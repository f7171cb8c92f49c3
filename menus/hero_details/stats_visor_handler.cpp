/*
 * Writes a hero's five stats into labels, either alone with the bonus coloured or next to a
 * candidate's values. Both Setup and SetupComparison get the numbers from Values, then walk kStats
 * and reach each stat's label and container through the switch-based lookups. They differ in how
 * health is rounded and in what the colours compare: the bonus against zero, or the candidate
 * against the current value.
 */
#include "menus/hero_details/stats_visor_handler.h"

#include <cmath>

#include "content/lookup/game_data_lookup.h"
#include "content/presentation/tolk_colors.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_node.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

// Both setups loop over this list, so a stat left out of it would never be written or painted.
constexpr StatsVisorHandler::Stat kStats[] = {StatsVisorHandler::Stat::HEALTH, StatsVisorHandler::Stat::ATTACK,
                                              StatsVisorHandler::Stat::SUPPORT, StatsVisorHandler::Stat::CRIT_CHANCE,
                                              StatsVisorHandler::Stat::CRIT_DAMAGE};

// Used as a position in the array Values returns, so that array has to keep the order of the
// enum's values.
std::size_t Index(StatsVisorHandler::Stat stat) { return static_cast<std::size_t>(stat); }

void Paint(const engine::Ref<engine::Label>& ref, TolkColorId id) {
  engine::Label* label = ref.Get();
  if (label == nullptr) return;
  const TolkColors* palette = GameUtils::GameData().GetTolkColors();
  // Without a palette each colour falls back to white, so raises and losses look alike.
  label->SetColor(palette != nullptr ? palette->GetColor(id).ToColor() : TolkColors::kWhite.ToColor());
}

}  // namespace

// Health is the base raised by a percentage, attack and support are the bonus percentages alone,
// and the crit stats are sums of base and bonus. A base of 1250 with a bonus of 15 gives 1437.5.
std::array<int32_t, StatsVisorHandler::kStatCount> StatsVisorHandler::Values(const Raid::CharacterStats& b,
                                                                             const Raid::CharacterStats& x,
                                                                             HealthRounding rounding) {
  const float health = static_cast<float>(x.m_Health + 100) * static_cast<float>(b.m_Health) / 100.0f;
  // Truncating turns 1437.5 into 1437. nearbyint, under the default rounding mode, takes a half to
  // the even neighbour: 1437.5 becomes 1438 but 1412.5 becomes 1412.
  const float kept = rounding == HealthRounding::TRUNCATE ? std::trunc(health) : std::nearbyint(health);
  return {static_cast<int32_t>(kept), x.m_Attack, x.m_Support, b.m_CritChance + x.m_CritChance,
          b.m_CritDamage + x.m_CritDamage};
}

// Health is a plain amount, the other stats are percentages: 1437 stays "1437", while an attack of
// 15 reads "15%".
std::string StatsVisorHandler::Format(Stat stat, int32_t value) {
  return stat == Stat::HEALTH ? std::to_string(value) : std::to_string(value) + "%";
}

// Judges the first value against the second: 15 against 10 is green, 5 against 10 red. Swapping
// the arguments swaps the colours.
TolkColorId StatsVisorHandler::GetComparisonColor(int32_t first, int32_t second) {
  if (first == second) return TolkColorId::WHITE;
  return second < first ? TolkColorId::GREEN : TolkColorId::RED;
}

int32_t StatsVisorHandler::FieldOf(const Raid::CharacterStats& stats, Stat stat) {
  switch (stat) {
    case Stat::HEALTH:
      return stats.m_Health;
    case Stat::ATTACK:
      return stats.m_Attack;
    case Stat::SUPPORT:
      return stats.m_Support;
    case Stat::CRIT_CHANCE:
      return stats.m_CritChance;
    case Stat::CRIT_DAMAGE:
      return stats.m_CritDamage;
  }
  // Reached only by a value outside the enum's listed stats.
  return 0;
}

void StatsVisorHandler::Setup(const Raid::CharacterStats& base, const Raid::CharacterStats& bonus) {
  const auto values = Values(base, bonus, HealthRounding::TRUNCATE);
  for (Stat stat : kStats) {
    ui::kit::SetText(TextOf(stat), Format(stat, values[Index(stat)]));
    // A raise is green, a loss red, no change white.
    Paint(TextOf(stat), GetComparisonColor(FieldOf(bonus, stat), 0));
  }
  // A visor without comparison parts is done here; one with them hides what an earlier
  // SetupComparison may have shown.
  if (!m_CompareStats) return;
  for (Stat stat : kStats) ui::kit::SetShown(ComparisonContainerOf(stat), false);
  RebuildLayout();
}

void StatsVisorHandler::SetupComparison(const Raid::CharacterStats& base, const Raid::CharacterStats& current,
                                        const Raid::CharacterStats& candidate) {
  const auto now = Values(base, current, HealthRounding::NEAREST_EVEN);
  const auto then = Values(base, candidate, HealthRounding::NEAREST_EVEN);
  for (Stat stat : kStats) {
    ui::kit::SetText(TextOf(stat), Format(stat, now[Index(stat)]));
    // The current value carries no judgement here, and white also replaces the green or red an
    // earlier Setup left.
    Paint(TextOf(stat), TolkColorId::WHITE);
    // Decided on the raw fields, not on the rounded result: with a base health of 20, bonuses of
    // 10 and 11 give 22 and 22.2, so the container shows with 22 in white.
    ui::kit::SetShown(ComparisonContainerOf(stat), FieldOf(candidate, stat) != FieldOf(current, stat));
    ui::kit::SetText(ComparisonTextOf(stat), Format(stat, then[Index(stat)]));
    Paint(ComparisonTextOf(stat), GetComparisonColor(then[Index(stat)], now[Index(stat)]));
  }
  RebuildLayout();
}

const engine::Ref<engine::Label>& StatsVisorHandler::TextOf(Stat stat) const {
  switch (stat) {
    case Stat::HEALTH:
      return m_TextHealth;
    case Stat::ATTACK:
      return m_TextAttack;
    case Stat::SUPPORT:
      return m_TextSupport;
    case Stat::CRIT_CHANCE:
      return m_TextCritChance;
    case Stat::CRIT_DAMAGE:
      break;
  }
  // The last stat is returned after the switch so that every path yields a valid reference; the
  // two lookups below do the same.
  return m_TextCritDamage;
}

const engine::Ref<engine::Label>& StatsVisorHandler::ComparisonTextOf(Stat stat) const {
  switch (stat) {
    case Stat::HEALTH:
      return m_TextComparisonHealth;
    case Stat::ATTACK:
      return m_TextComparisonAttack;
    case Stat::SUPPORT:
      return m_TextComparisonSupport;
    case Stat::CRIT_CHANCE:
      return m_TextComparisonCritChance;
    case Stat::CRIT_DAMAGE:
      break;
  }
  return m_TextComparisonCritDamage;
}

const engine::Ref<engine::Object>& StatsVisorHandler::ComparisonContainerOf(Stat stat) const {
  switch (stat) {
    case Stat::HEALTH:
      return m_ContainerComparisonHealth;
    case Stat::ATTACK:
      return m_ContainerComparisonAttack;
    case Stat::SUPPORT:
      return m_ContainerComparisonSupport;
    case Stat::CRIT_CHANCE:
      return m_ContainerComparisonCritChance;
    case Stat::CRIT_DAMAGE:
      break;
  }
  return m_ContainerComparisonCritDamage;
}

// Called after texts and containers have changed, so that the row is laid out for its new content
// at once. An object without a rect node is left as it is.
void StatsVisorHandler::RebuildLayout() {
  if (auto* node = GetObject().Get<engine::RectNode>()) engine::RebuildLayoutNow(*node);
}

}  // namespace menus
