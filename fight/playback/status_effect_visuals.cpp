/*
 * Copies the status of each HUD record, in order, into a list and hands it to the effect handler
 * found under the character's view.
 */
#include "fight/playback/status_effect_visuals.h"

#include <vector>

#include "engine/core/object.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_status_effect_handler.h"

namespace fight {

void ShowStatusEffectsOfHud(CharacterHandler& view) {
  const CharacterHUDHandler* hud = view.m_HUD.Get();
  CharacterStatusEffectHandler* shown = view.GetObject().GetInChildren<CharacterStatusEffectHandler>(true);
  // Without a HUD the effects stay as they are; a HUD with no records passes an empty list
  // instead.
  if (hud == nullptr || shown == nullptr) return;
  std::vector<Raid::StatusEffectView> entries;
  entries.reserve(hud->m_StatusRecords.size());
  for (const StatusEffectHandler::StatusDisplayData& record : hud->m_StatusRecords) entries.push_back(record.m_Status);
  shown->ShowOnly(entries);
}

}  // namespace fight
