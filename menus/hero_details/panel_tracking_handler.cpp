/*
 * Show works both ways: hiding deactivates and destroys the rows in the container, showing
 * activates the panel and makes one instance of the template for each Row that RowsOf returns.
 * RowsOf matches the copy's text keys first to an enum value, then to the picture and name
 * configured for it, and sorts the result. Showing does not clear rows from an earlier show, so a
 * hide has to come between two shows.
 */
#include "menus/hero_details/panel_tracking_handler.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "content/lookup/game_data_lookup.h"
#include "content/presentation/tracking_data_configuration.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "menus/hero_details/tracking_stat_entry_handler.h"
#include "model/json/enum_names.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "sim/values/culture_compare.h"

namespace menus {

namespace {

struct Row {
  const TrackingDataConfiguration::TrackingData* visuals;
  int32_t count;
  std::string name;
};

// The rows of one copy's statistics that the configuration can show; a
// copy with none of them shows damage at 0.
std::vector<Row> RowsOf(engine::Engine& engine, const Raid::StatsTable& stats,
                        const TrackingDataConfiguration& configuration) {
  std::vector<Row> rows;
  for (const auto& [key, count] : stats) {
    // Keys arrive as text, so one that names no enumerator is journalled and skipped while the
    // others still get their rows.
    const std::optional<Raid::TrackingStat> stat = Model::Json::EnumFromName<Raid::TrackingStat>(key);
    if (!stat) {
      engine.GetJournal().Warning("menus", "tracked statistic '" + key + "' is no statistic the client knows");
      continue;
    }
    if (const auto* visuals = configuration.m_TrackingVisuals.Find(*stat)) rows.push_back({visuals, count, {}});
  }
  // Reached when the keys were all unknown or without visuals; Show has already returned for an
  // empty table, so that case gets no damage row.
  if (rows.empty()) {
    if (const auto* damage = configuration.m_TrackingVisuals.Find(Raid::TrackingStat::DAMAGE)) {
      rows.push_back({damage, 0, {}});
    }
  }
  // The order depends on the translated text, so the names must be in place before the sort.
  for (Row& row : rows) row.name = GameUtils::GetTranslationOrTerm(row.visuals->m_Tid);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const Row& a, const Row& b) { return Raid::CultureCompare(a.name, b.name) < 0; });
  return rows;
}

}  // namespace

void PanelTrackingHandler::Show(const std::optional<Model::HeroId>& hero, bool show) {
  if (!show) {
    if (engine::Object* container = m_ContainerDataSlots.Get()) {
      // The children are gathered first, so the loop that destroys them does not depend on the
      // container's indices.
      std::vector<engine::Object*> rows;
      for (std::size_t i = 0; i < container->ChildCount(); ++i) rows.push_back(&container->Child(i));
      for (engine::Object* row : rows) {
        if (row == m_PrefabDataSlot.Get()) continue;
        // Hidden at once: the destruction waits for the frame's end.
        row->SetActive(false);
        GetEngine().Destroy(*row);
      }
    }
    GetObject().SetActive(false);
    return;
  }
  // Activated before the checks below, so a null hero or missing data leaves an empty panel on
  // screen.
  GetObject().SetActive(true);
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const TrackingDataConfiguration* configuration = GameUtils::GameData().GetTrackingDataConfiguration();
  if (!hero || player == nullptr || configuration == nullptr) return;
  const Raid::SkinInstanceData* copy = player->GetHeroInstance(hero);
  engine::Object* container = m_ContainerDataSlots.Get();
  const engine::Object* prefab = m_PrefabDataSlot.Get();
  // A copy without statistics has no rows.
  if (copy == nullptr || copy->m_Stats.Empty() || container == nullptr || prefab == nullptr) return;
  for (const Row& row : RowsOf(GetEngine(), copy->m_Stats, *configuration)) {
    engine::Object& made = engine::Instantiate(*prefab, container);
    made.SetActive(true);
    if (auto* entry = made.Get<TrackingStatEntryHandler>())
      entry->Setup(row.visuals->m_Image, row.visuals->m_Tid, row.count);
  }
}

bool PanelTrackingHandler::IsShown() const { return GetObject().ActiveSelf(); }

}  // namespace menus
