// The definitions a shop item's lines name, looked up without throwing: an
// id the tables lack is one error line and null, so one bad line does not
// stop a slot, a popup or a claim.
#pragma once

#include <optional>
#include <string>

class ChestDef;
class CustomImageDef;
class HeroVariantDef;
class SkillDef;

namespace menus {

const HeroVariantDef* FindHeroVariant(const std::optional<std::string>& id);
const SkillDef* FindSkill(const std::optional<std::string>& id);
const ChestDef* FindChest(const std::optional<std::string>& id);
// The item's own picture; null for no id or an id the tables lack (which
// is logged).
const CustomImageDef* FindCustomImage(const std::optional<std::string>& id);

}  // namespace menus
