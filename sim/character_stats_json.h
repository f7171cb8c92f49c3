// JSON form of CharacterStats and ElementResistances: objects keyed by the
// field names ("m_Health", ..., "m_Fire", ...).
#pragma once

#include "sim/character_stats.h"
#include "sim/element_resistances.h"

namespace Raid {
namespace Json {
class Value;
class Writer;
}  // namespace Json

void FromJson(const Json::Value& json, CharacterStats& out);
void ToJson(Json::Writer& writer, const CharacterStats& in);
void FromJson(const Json::Value& json, ElementResistances& out);
void ToJson(Json::Writer& writer, const ElementResistances& in);

}  // namespace Raid
