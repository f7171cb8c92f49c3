// The texts of info tooltips that are built rather than looked up: the
// account level with the experience still to gain, a status effect's
// keyword and description, and a power's name and description.
#pragma once

#include <cstdint>
#include <string>

class ExpData;
class PowerDef;
class StatusEffectDef;

namespace ui {

// The translated heading, "\n", then the max line at the highest level or
// "gained / needed" of the current level and the experience word. Without
// an experience table the heading alone.
std::string AccountLevelText(const std::string& heading, std::int32_t level, std::int32_t experience,
                             const ExpData* table);
// Bold keyword title, its description, and for a two-round effect the rounds
// left (2 in its first round, else 1).
std::string StatusEffectText(const StatusEffectDef& effect, bool firstRound);
// "Name:\nDescription", the definition's own fields.
std::string PowerText(const PowerDef& power);

}  // namespace ui
