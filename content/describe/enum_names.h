// The names of the simulator's enumerations that description texts show
// or look keywords up by (a passive trigger's name is its keyword's
// identifier). "" for a value outside the enumeration.
#pragma once

#include <string_view>

#include "sim/records/enums.h"

namespace DescriptionNames {

std::string_view NameOf(Raid::PassiveTrigger value);
std::string_view NameOf(Raid::TypeOfSkill value);
std::string_view NameOf(Raid::StatusEffectType value);
std::string_view NameOf(Raid::StatusEffectFilter value);
std::string_view NameOf(Raid::RarityType value);

}  // namespace DescriptionNames
