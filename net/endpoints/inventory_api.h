// `InventoryApi`: chest claims, skill crafting, level-ups, seen marks and
// mints, emote purchases and hero level-ups. Ids go into the path as one
// percent-encoded segment each.
#pragma once

#include <string>

#include "model/player/hero_id.h"
#include "model/profile/profile_models.h"
#include "model/replies/vorn_response.h"
#include "net/endpoints/session_bodies.h"
#include "net/rest/rest_outcome.h"
#include "sim/records/loot.h"
#include "sim/records/loot_json.h"
#include "sim/records/match_data_json.h"
#include "sim/records/owned_items.h"
#include "sim/records/owned_items_json.h"

namespace net {

class InventoryApi {
 public:
  using LootReply = Model::VornResponse<Raid::Loot>;
  using HeroReply = Model::VornResponse<Model::HeroUpdateResponse>;
  using MintReply = Model::VornResponse<Model::MintResponse>;

  // POST "inventory/chests/claim". The backend sends the loot as JSON text
  // inside a text payload; it is read as `Loot`, with the envelope's code
  // and text kept. Loot text that does not read is a connection error.
  static BackendCall<LootReply> ClaimChest(const Model::ClaimPlayerChestRequest& request,
                                           TypedSuccess<LootReply> success = {}, Failure failure = {});
  // POST "inventory/skills/{skillId}/craft".
  static BackendCall<Model::VornResponse<Raid::SkillInstanceData>> CraftSkill(
      const std::string& skillId, TypedSuccess<Model::VornResponse<Raid::SkillInstanceData>> success = {},
      Failure failure = {});
  // POST "inventory/skills/{skillId}/levelup" with the request as JSON.
  static BackendCall<Model::VornResponse<>> LevelUpSkill(const std::string& skillId, const LevelUpSkillRequest& request,
                                                         TypedSuccess<Model::VornResponse<>> success = {},
                                                         Failure failure = {});
  // PUT "inventory/skills/{skillId}/seen" with no body.
  static BackendCall<Model::VornResponse<>> MarkSkillSeen(const std::string& skillId,
                                                          TypedSuccess<Model::VornResponse<>> success = nullptr,
                                                          Failure failure = nullptr);
  // PUT "inventory/emotes/{emoteId}/purchase" with no body.
  static BackendCall<Model::VornResponse<Raid::EmoteInstanceData>> PurchaseEmote(
      const std::string& emoteId, TypedSuccess<Model::VornResponse<Raid::EmoteInstanceData>> success = {},
      Failure failure = {});
  // POST "inventory/heroes/{heroId}/level-up" with the request as JSON. A
  // non-zero code goes to the failure callback and changes nothing; a
  // success first applies the answer to the signed-in player: the hero
  // replaced or added, the fragments and the soft currency spent, the
  // experience added (each only when above 0).
  static BackendCall<HeroReply> LevelUpHero(const std::string& heroId, const Model::LevelUpHeroRequest& request,
                                            TypedSuccess<HeroReply> success = {}, Failure failure = {});
  // POST "inventory/skills/{skillId}/mint" with no body.
  static BackendCall<MintReply> MintSkill(const std::string& skillId, TypedSuccess<MintReply> success = {},
                                          Failure failure = {});
  // POST "inventory/heroes/{heroId}/mint" with the hero id as JSON.
  static BackendCall<MintReply> MintHero(const std::string& heroId, const Model::HeroId& hero,
                                         TypedSuccess<MintReply> success = {}, Failure failure = {});
};

}  // namespace net
