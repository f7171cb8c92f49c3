// JSON form of perks, powers, power effects, movesets and mana alteration
// enchantments, as the game database document stores them.
#pragma once

#include "sim/moveset.h"
#include "sim/perk.h"
#include "sim/power.h"

namespace Raid {
namespace Json {
class Value;
class Writer;
}  // namespace Json

void FromJson(const Json::Value& json, Perk& out);
void ToJson(Json::Writer& writer, const Perk& in);
void FromJson(const Json::Value& json, PowerEffect& out);
void ToJson(Json::Writer& writer, const PowerEffect& in);
void FromJson(const Json::Value& json, Power& out);
void ToJson(Json::Writer& writer, const Power& in);
void FromJson(const Json::Value& json, Moveset& out);
void ToJson(Json::Writer& writer, const Moveset& in);
void FromJson(const Json::Value& json, ManaAlterationEnchantment& out);
void ToJson(Json::Writer& writer, const ManaAlterationEnchantment& in);

}  // namespace Raid
