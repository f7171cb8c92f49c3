// The rich-text pieces the fight HUD builds from status effects: the icon
// of a status (its keyword's atlas sprite), coloured by buff or debuff, and
// the definition of an id. Content faults (an unknown id, a status without
// keyword) are one error line each and give no icon.
#pragma once

#include <optional>
#include <string>

#include "engine/core/color.h"

class StatusEffectDef;

namespace fight {

// The definition of a status id; null (after an error line) when there is
// none or the id is empty.
const StatusEffectDef* FindStatusEffect(const std::string& id);

// The atlas sprite name of the status's keyword; none (after an error line)
// when the keyword table has no entry for it.
std::optional<std::string> StatusIconName(const StatusEffectDef& status);

// "<sprite tint=1 name=\"NAME\">"; "" without a name.
std::string TintedSpriteTag(const std::optional<std::string>& name);

// The palette colour of a buff (GOLD) or a debuff (PINK); white when the
// palette lacks it.
engine::Color StatusColour(bool isBuff);

}  // namespace fight
