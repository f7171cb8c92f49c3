// The order of the perks panel's list: unlocked perks first; locked ones by
// higher progress ratio (a required amount of 0 counts as ratio 0); then
// the rarer; then the names in ordinal order; then the perk ids, so that
// the order is strict and total.
#pragma once

#include "content/defs/hero_variant_def.h"

namespace menus {

bool PerkRecordBefore(const HeroVariantDef::HeroPerkUnlockInfo& a, const HeroVariantDef::HeroPerkUnlockInfo& b);

}  // namespace menus
