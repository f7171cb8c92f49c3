// The combat results panel's layout: the backgrounds, the two summaries
// side by side, the perks panel on the right and the continue control,
// built hidden over the whole fight screen.
#pragma once

#include "engine/core/object.h"

namespace fight {

class CombatResultsManager;
struct CombatResultsServices;

CombatResultsManager& BuildCombatResultsPanel(engine::Object& parent, const CombatResultsServices& services);

}  // namespace fight
