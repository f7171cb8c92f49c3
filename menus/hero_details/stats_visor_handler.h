// `StatsVisorHandler`: the hero's five combat stats beside the 3D hero of
// the hero details: health, attack, support, critical chance and critical
// damage, from the variant's base stats at the shown level and a bonus (the
// equipped perks' stat changes), each text coloured by the sign of its
// bonus; or the current stats beside a candidate set, where only the stats
// that change show the candidate's value.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/defs/tolk_color_id.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "sim/records/character_stats.h"
#include "ui/kit/refs.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

namespace menus {

// The handles of `StatsVisorHandler` its layout binds, in one value the
// compiler copies.
struct StatsVisorRefs : ui::kit::Refs<StatsVisorRefs> {
  engine::Ref<engine::Label> m_TextHealth;
  engine::Ref<engine::Label> m_TextAttack;
  engine::Ref<engine::Label> m_TextSupport;
  engine::Ref<engine::Label> m_TextCritChance;
  engine::Ref<engine::Label> m_TextCritDamage;
  engine::Ref<engine::Object> m_ContainerComparisonHealth;
  engine::Ref<engine::Object> m_ContainerComparisonAttack;
  engine::Ref<engine::Object> m_ContainerComparisonSupport;
  engine::Ref<engine::Object> m_ContainerComparisonCritChance;
  engine::Ref<engine::Object> m_ContainerComparisonCritDamage;
  engine::Ref<engine::Label> m_TextComparisonHealth;
  engine::Ref<engine::Label> m_TextComparisonAttack;
  engine::Ref<engine::Label> m_TextComparisonSupport;
  engine::Ref<engine::Label> m_TextComparisonCritChance;
  engine::Ref<engine::Label> m_TextComparisonCritDamage;

  // Only a visor that compares two heroes lays out the comparison parts.
  static constexpr std::array kOptional{
      std::string_view("m_ContainerComparisonHealth"),     std::string_view("m_ContainerComparisonAttack"),
      std::string_view("m_ContainerComparisonSupport"),    std::string_view("m_ContainerComparisonCritChance"),
      std::string_view("m_ContainerComparisonCritDamage"), std::string_view("m_TextComparisonHealth"),
      std::string_view("m_TextComparisonAttack"),          std::string_view("m_TextComparisonSupport"),
      std::string_view("m_TextComparisonCritChance"),      std::string_view("m_TextComparisonCritDamage")};
};

class StatsVisorHandler : public engine::Component, public StatsVisorRefs {
 public:
  // The five stats in the order the visor lists them.
  enum class Stat : int { HEALTH = 0, ATTACK = 1, SUPPORT = 2, CRIT_CHANCE = 3, CRIT_DAMAGE = 4 };
  static constexpr int kStatCount = 5;

  // How the health's fraction is dropped: cut toward zero by the plain
  // set-up, to the nearest (halves to even) by the comparison.
  enum class HealthRounding { TRUNCATE, NEAREST_EVEN };

  // The visor has the comparison parts below.
  bool m_CompareStats = false;

  // The stat values from base stats `b` and a bonus (or a current or
  // candidate set) `x`: health = (x.health + 100) × b.health ÷ 100 in single
  // precision; attack and support are x's; the critical pair adds b and x.
  static std::array<int32_t, kStatCount> Values(const Raid::CharacterStats& b, const Raid::CharacterStats& x,
                                                HealthRounding rounding);
  // "{0}" for health, "{0}%" for the others.
  static std::string Format(Stat stat, int32_t value);
  // WHITE when equal, GREEN when `second` is below `first`, else RED.
  static TolkColorId GetComparisonColor(int32_t first, int32_t second);
  // One field of a stat set, by stat.
  static int32_t FieldOf(const Raid::CharacterStats& stats, Stat stat);

  void Setup(const Raid::CharacterStats& base, const Raid::CharacterStats& bonus);
  void SetupComparison(const Raid::CharacterStats& base, const Raid::CharacterStats& current,
                       const Raid::CharacterStats& candidate);

 private:
  const engine::Ref<engine::Label>& TextOf(Stat stat) const;
  const engine::Ref<engine::Label>& ComparisonTextOf(Stat stat) const;
  const engine::Ref<engine::Object>& ComparisonContainerOf(Stat stat) const;
  void RebuildLayout();
};

}  // namespace menus
