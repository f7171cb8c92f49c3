// JSON form of the owned-item records, asset ids and player summaries, as
// backend responses and the match document carry them.
#pragma once

#include "sim/asset_id.h"
#include "sim/owned_items.h"
#include "sim/player_info.h"

namespace Raid {
namespace Json {
class Value;
class Writer;
}  // namespace Json

void FromJson(const Json::Value& json, CollectibleData& out);
void ToJson(Json::Writer& writer, const CollectibleData& in);
void FromJson(const Json::Value& json, AssetId& out);
void ToJson(Json::Writer& writer, const AssetId& in);
void FromJson(const Json::Value& json, EmoteInstanceData& out);
void ToJson(Json::Writer& writer, const EmoteInstanceData& in);
void FromJson(const Json::Value& json, EquippedRune& out);
void ToJson(Json::Writer& writer, const EquippedRune& in);
void FromJson(const Json::Value& json, PlayerInfo& out);
void ToJson(Json::Writer& writer, const PlayerInfo& in);
void FromJson(const Json::Value& json, PlayerDataAspect& out);
void ToJson(Json::Writer& writer, const PlayerDataAspect& in);

}  // namespace Raid
