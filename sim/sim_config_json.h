// JSON form of SimConfig (the backend's match data and the match document
// carry it under "m_SimConfig") and of RaidChest.
#pragma once

#include "sim/raid_chest.h"
#include "sim/sim_config.h"

namespace Raid {
namespace Json {
// The functions below take both types by reference only, so these declarations are enough here;
// code that uses a Value or a Writer needs the full definitions.
class Value;
class Writer;
}  // namespace Json

void FromJson(const Json::Value& json, RaidChest& out);
void ToJson(Json::Writer& writer, const RaidChest& in);
// Types nested in SimConfig cannot be forward declared from outside it, which is why this header
// includes the whole of sim_config.h. Each nested type has its own pair, chosen by the type of the
// argument.
void FromJson(const Json::Value& json, SimConfig::RaidPVEConfig::RaidStage& out);
void ToJson(Json::Writer& writer, const SimConfig::RaidPVEConfig::RaidStage& in);
void FromJson(const Json::Value& json, SimConfig::RaidPVEConfig::ModifierData& out);
void ToJson(Json::Writer& writer, const SimConfig::RaidPVEConfig::ModifierData& in);
void FromJson(const Json::Value& json, SimConfig::RaidPVEConfig& out);
void ToJson(Json::Writer& writer, const SimConfig::RaidPVEConfig& in);
void FromJson(const Json::Value& json, SimConfig::EndlessPVEConfig::EndlessStage& out);
void ToJson(Json::Writer& writer, const SimConfig::EndlessPVEConfig::EndlessStage& in);
void FromJson(const Json::Value& json, SimConfig::EndlessPVEConfig& out);
void ToJson(Json::Writer& writer, const SimConfig::EndlessPVEConfig& in);
void FromJson(const Json::Value& json, SimConfig& out);
void ToJson(Json::Writer& writer, const SimConfig& in);

}  // namespace Raid
