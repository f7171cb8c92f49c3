/*
 * Builds the five-row stat panel and binds its labels to a new `StatsVisorHandler`. Each row is
 * made first and hands back pointers to its parts, which are then copied into the handler's
 * matching handles. No stat value is written here: the value labels start empty until one of the
 * handler's set-up methods fills them.
 */
#include "menus/hero_details/stats_visor_layout.h"

#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "menus/hero_details/stats_visor_handler.h"
#include "ui/kit/layout_kit.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = StatsVisorControls;

constexpr engine::Vec2 kRow{420.0f, 44.0f};

// What one row hands back for binding. The two comparison pointers stay null when the row is built
// without a comparison.
struct RowParts {
  engine::Label* value = nullptr;
  engine::Object* compare = nullptr;
  engine::Label* compareValue = nullptr;
};

RowParts Row(engine::Object& visor, const char* id, const char* captionId, int index, bool compare) {
  // Gives 88, 44, 0, -44 and -88 for index 0 to 4, so the rows lie evenly around zero. The step
  // equals the height in `kRow`; change both together or rows overlap or part.
  const float y = 88.0f - 44.0f * static_cast<float>(index);
  engine::Object& row = kit::Panel(visor, id, {0.0f, y}, kRow);
  kit::Label(row, "Name", captionId, {-100.0f, 0.0f}, {220.0f, 40.0f}).SetFontSize(24.0f);
  RowParts parts;
  parts.value = &kit::Label(row, C::kValue, "", {70.0f, 0.0f}, {120.0f, 40.0f});
  parts.value->SetFontSize(24.0f);
  if (compare) {
    parts.compare = &kit::Panel(row, C::kCompare, {170.0f, 0.0f}, {100.0f, 40.0f}, false);
    parts.compareValue = &kit::Label(*parts.compare, C::kValue, "", {0.0f, 0.0f}, {100.0f, 40.0f});
  }
  return parts;
}

}  // namespace

StatsVisorHandler& BuildStatsVisor(engine::Object& parent, const std::string& id, engine::Vec2 at, bool compare) {
  engine::Object& visor = kit::Panel(parent, id, at, {kRow.x, kRow.y * 5.0f});
  auto& h = visor.Add<StatsVisorHandler>();
  h.m_CompareStats = compare;
  const RowParts health = Row(visor, C::kHealth, "HERO/TID_STAT_HEALTH", 0, compare);
  const RowParts attack = Row(visor, C::kAttack, "HERO/TID_STAT_ATTACK", 1, compare);
  const RowParts support = Row(visor, C::kSupport, "HERO/TID_STAT_SUPPORT", 2, compare);
  const RowParts critChance = Row(visor, C::kCritChance, "HERO/TID_STAT_CRIT_CHANCE", 3, compare);
  const RowParts critDamage = Row(visor, C::kCritDamage, "HERO/TID_STAT_CRIT_DAMAGE", 4, compare);
  h.m_TextHealth = health.value;
  h.m_TextAttack = attack.value;
  h.m_TextSupport = support.value;
  h.m_TextCritChance = critChance.value;
  h.m_TextCritDamage = critDamage.value;
  // On a visor without comparison these ten handles are bound to null, which is why `kOptional`
  // lists them.
  h.m_ContainerComparisonHealth = health.compare;
  h.m_ContainerComparisonAttack = attack.compare;
  h.m_ContainerComparisonSupport = support.compare;
  h.m_ContainerComparisonCritChance = critChance.compare;
  h.m_ContainerComparisonCritDamage = critDamage.compare;
  h.m_TextComparisonHealth = health.compareValue;
  h.m_TextComparisonAttack = attack.compareValue;
  h.m_TextComparisonSupport = support.compareValue;
  h.m_TextComparisonCritChance = critChance.compareValue;
  h.m_TextComparisonCritDamage = critDamage.compareValue;
  return h;
}

}  // namespace menus
