// The effect templates the sample skills, status effects and item tiers
// name ("fx/hit_fire", "fx/bolt", ...): small particle objects made in code
// and registered under their addresses, so that every effect the content
// names can be spawned.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Assets;
}

namespace fight {

// Every address registered by RegisterSkillEffectTemplates.
const std::vector<std::string>& SkillEffectTemplateAddresses();
void RegisterSkillEffectTemplates(engine::Assets& assets);

}  // namespace fight
