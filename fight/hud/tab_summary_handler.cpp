#include "fight/hud/tab_summary_handler.h"

#include "content/defs/status_effect_def.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "fight/hud/status_effect_handler.h"

void TabSummaryHandler::SetCanvasSortingPriority(bool raised) {
  engine::Canvas* canvas = GetObject().Get<engine::Canvas>();
  if (canvas == nullptr) return;
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(raised ? kRaisedSortingOrder : kRestingSortingOrder);
}

void TabSummaryHandler::UpdateCharacterStatusEffects(const std::string& characterId, bool /*isPlayer*/, bool /*isBoss*/,
                                                     const std::vector<StatusEffectHandler*>& statuses) {
  std::vector<std::string>& row = m_CharacterStatuses[characterId];
  row.clear();
  for (const StatusEffectHandler* status : statuses) {
    if (status != nullptr && status->m_StatusEffectDef != nullptr) row.push_back(status->m_StatusEffectDef->m_Id);
  }
}
