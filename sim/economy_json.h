// JSON form of the economy and collection records.
#pragma once

#include "sim/economy.h"

namespace Raid {
namespace Json {
// Declared by name alone, since the functions below take them by reference; code that includes
// this header without calling into JSON does not need their definitions.
class Value;
class Writer;
}  // namespace Json

// The reader fills an object the caller already owns, and the writer leaves its input unchanged.
// Overloads are chosen by the record type, and sharing its namespace lets generic code find them
// by argument-dependent lookup.
void FromJson(const Json::Value& json, Cost& out);
void ToJson(Json::Writer& writer, const Cost& in);
// Nested types cannot be declared ahead from outside their class, which is why the full record
// header is included above.
void FromJson(const Json::Value& json, Rarity::LevelCosts& out);
void ToJson(Json::Writer& writer, const Rarity::LevelCosts& in);
void FromJson(const Json::Value& json, Rarity::AmountPerELO& out);
void ToJson(Json::Writer& writer, const Rarity::AmountPerELO& in);
void FromJson(const Json::Value& json, Rarity::CostPerUnit& out);
void ToJson(Json::Writer& writer, const Rarity::CostPerUnit& in);
void FromJson(const Json::Value& json, Rarity::MasteryRerollData& out);
void ToJson(Json::Writer& writer, const Rarity::MasteryRerollData& in);
void FromJson(const Json::Value& json, Rarity& out);
void ToJson(Json::Writer& writer, const Rarity& in);
void FromJson(const Json::Value& json, Emote& out);
void ToJson(Json::Writer& writer, const Emote& in);
void FromJson(const Json::Value& json, Avatar& out);
void ToJson(Json::Writer& writer, const Avatar& in);
void FromJson(const Json::Value& json, Rune& out);
void ToJson(Json::Writer& writer, const Rune& in);
// The innermost of three nested levels: a retarget belongs to an effect, which belongs to a
// mastery.
void FromJson(const Json::Value& json, Mastery::MasteryEffect::MasteryRetarget& out);
void ToJson(Json::Writer& writer, const Mastery::MasteryEffect::MasteryRetarget& in);
void FromJson(const Json::Value& json, Mastery::MasteryEffect& out);
void ToJson(Json::Writer& writer, const Mastery::MasteryEffect& in);
void FromJson(const Json::Value& json, Mastery& out);
void ToJson(Json::Writer& writer, const Mastery& in);
void FromJson(const Json::Value& json, Quest& out);
void ToJson(Json::Writer& writer, const Quest& in);
void FromJson(const Json::Value& json, HeroVariantData& out);
void ToJson(Json::Writer& writer, const HeroVariantData& in);

}  // namespace Raid
