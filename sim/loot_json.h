// JSON form of the loot, chest and reward records.
#pragma once

#include "sim/loot.h"

namespace Raid {
namespace Json {
class Value;
class Writer;
}  // namespace Json

void FromJson(const Json::Value& json, LootItem& out);
void ToJson(Json::Writer& writer, const LootItem& in);
void FromJson(const Json::Value& json, Loot& out);
void ToJson(Json::Writer& writer, const Loot& in);
void FromJson(const Json::Value& json, Loot::LootGroup& out);
void ToJson(Json::Writer& writer, const Loot::LootGroup& in);
void FromJson(const Json::Value& json, Item& out);
void ToJson(Json::Writer& writer, const Item& in);
void FromJson(const Json::Value& json, RewardPerELO& out);
void ToJson(Json::Writer& writer, const RewardPerELO& in);
void FromJson(const Json::Value& json, LootCriteriaFilter& out);
void ToJson(Json::Writer& writer, const LootCriteriaFilter& in);
void FromJson(const Json::Value& json, LootCriteriaItem& out);
void ToJson(Json::Writer& writer, const LootCriteriaItem& in);
void FromJson(const Json::Value& json, Chest::SkillSlot& out);
void ToJson(Json::Writer& writer, const Chest::SkillSlot& in);
void FromJson(const Json::Value& json, Chest::Slot& out);
void ToJson(Json::Writer& writer, const Chest::Slot& in);
void FromJson(const Json::Value& json, Chest::LootSlots& out);
void ToJson(Json::Writer& writer, const Chest::LootSlots& in);
void FromJson(const Json::Value& json, Chest& out);
void ToJson(Json::Writer& writer, const Chest& in);

}  // namespace Raid
