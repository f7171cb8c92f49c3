// Non-throwing look-ups of loaded definitions by id for the conversions:
// an empty id, an id that nothing loaded, or no definition database at all
// answers null, since a definition that names nothing counts as naming
// nothing.
#pragma once

#include <string>

class MasteryDef;
class RuneDef;
class SkillDef;
class StatusEffectDef;

namespace SimDataConverter {

const StatusEffectDef* FindStatusEffectDef(const std::string& id);
const SkillDef* FindSkillDef(const std::string& id);
const RuneDef* FindRuneDef(const std::string& id);
const MasteryDef* FindMasteryDef(const std::string& id);

}  // namespace SimDataConverter
