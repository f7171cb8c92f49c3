// JSON form of the match data (the backend's match response and the match
// document) and of the owned skill and hero records inside it.
#pragma once

#include "sim/match_data.h"
#include "sim/owned_items.h"

namespace Raid {
namespace Json {
class Value;
class Writer;
}  // namespace Json

void FromJson(const Json::Value& json, SkillInstanceData& out);
void ToJson(Json::Writer& writer, const SkillInstanceData& in);
void FromJson(const Json::Value& json, HeroPerks& out);
void ToJson(Json::Writer& writer, const HeroPerks& in);
void FromJson(const Json::Value& json, SkinInstanceData::Equipable& out);
void ToJson(Json::Writer& writer, const SkinInstanceData::Equipable& in);
void FromJson(const Json::Value& json, SkinInstanceData& out);
void ToJson(Json::Writer& writer, const SkinInstanceData& in);
void FromJson(const Json::Value& json, HeroLineUp::HeroConfig& out);
void ToJson(Json::Writer& writer, const HeroLineUp::HeroConfig& in);
void FromJson(const Json::Value& json, HeroLineUp& out);
void ToJson(Json::Writer& writer, const HeroLineUp& in);
void FromJson(const Json::Value& json, MatchData& out);
void ToJson(Json::Writer& writer, const MatchData& in);

}  // namespace Raid
