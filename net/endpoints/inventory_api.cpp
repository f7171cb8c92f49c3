/*
 * Turns inventory actions on chests, skills, emotes and heroes into backend requests, with results
 * delivered both to the callbacks and through the returned call. Most methods only build a path
 * and pass their callbacks on to RestClientHelper. Two do more: ClaimChest decodes a second JSON
 * document held inside the payload, and LevelUpHero applies the answer to the signed-in player
 * before it reports success.
 */
#include "net/endpoints/inventory_api.h"

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "model/json/backend_json.h"
#include "net/rest/request_encoding.h"
#include "net/rest/rest_client_helper.h"
#include "net/slots/net_slots.h"

namespace net {

namespace {

// Builds for example "inventory/heroes/h-1/level-up". Only the id is percent-encoded, so a slash
// in it cannot add a path segment; kind and action are literals of this file and go in as they
// are.
std::string ItemPath(std::string_view kind, const std::string& id, std::string_view action) {
  return "inventory/" + std::string(kind) + "/" + EncodePathSegment(id) + "/" + std::string(action);
}

// The hero level-up answer applied to the signed-in player, in this order.
void ApplyHeroUpdate(const Model::HeroUpdateResponse& update) {
  NetSlots* slots = CurrentNetSlots();
  SignedInPlayer* player = slots != nullptr ? slots->player.Get() : nullptr;
  // With no slots or no player the update is dropped without an error, and LevelUpHero still
  // reports success.
  if (player == nullptr) return;
  if (update.hero) player->AddOrReplaceHeroInstance(*update.hero);
  // The amounts are spent only when above zero, so an answer with 0 makes no call on the player.
  if (update.fragments > 0) player->TrySpendCurrency(Raid::CurrencyType::HERO_FRAGMENT, update.fragments);
  if (update.softCurrency > 0) player->TrySpendCurrency(Raid::CurrencyType::SOFT, update.softCurrency);
  if (update.experience > 0) player->AddExperience(update.experience);
}

}  // namespace

BackendCall<InventoryApi::LootReply> InventoryApi::ClaimChest(const Model::ClaimPlayerChestRequest& request,
                                                              TypedSuccess<LootReply> success, Failure failure) {
  // The loot comes as a JSON text in the payload: the answer is read here,
  // and the call's outcome carries the reply read so.
  auto read = std::make_shared<std::optional<LootReply>>();
  // Asks for the raw response, because the typed reply can only be put together after two parses.
  // The success handler stores it in the shared read, from where the continuation below takes it.
  const auto raw = RestClientHelper::Post(
      "inventory/chests/claim", request,
      [success = std::move(success), read](const platform::HttpResponse& response) {
        Model::Json::ReadResult<Model::VornResponse<std::string>> text =
            Model::Json::Read<Model::VornResponse<std::string>>(response.body);
        // A body that does not parse leaves by exception, before the success callback runs and
        // before read is filled.
        if (!text.Ok()) throw RestFault(text.error);
        // The body parsed but held no value: success is told with a null reply, and read stays
        // empty.
        if (!text.value) {
          if (success) success(nullptr);
          return;
        }
        LootReply reply;
        reply.code = text.value->code;
        reply.strCode = text.value->strCode;
        // Without a payload there is nothing to decode; the reply keeps its code and text and goes
        // out with an empty loot.
        if (text.value->payload) {
          Model::Json::ReadResult<Raid::Loot> loot = Model::Json::Read<Raid::Loot>(*text.value->payload);
          // The prefix tells a fault in the inner loot text from one in the outer body.
          if (!loot.Ok()) throw RestFault("payload: " + loot.error);
          reply.payload = std::move(loot.value);
        }
        *read = reply;
        // The reply is a local variable, so the pointer is valid only during the callback. The
        // copy in read, made beforehand, is what outlives it.
        if (success) success(&reply);
      },
      std::move(failure), std::string(RestClientHelper::kJson));
  BackendCall<LootReply> call;
  // Converts the outcome of the raw call into one of type LootReply, copying success, code and
  // status and adding the loot decoded by the handler above.
  raw.Then([call, read](const BackendCall<platform::HttpResponse>& done) mutable {
    const RestOutcome<platform::HttpResponse>* outcome = done.Value();
    RestOutcome<LootReply> loot;
    if (outcome != nullptr) {
      loot.succeeded = outcome->succeeded;
      loot.code = outcome->code;
      loot.status = outcome->status;
    }
    // Only a successful outcome takes the stored reply; after a null body its value is still
    // empty.
    if (loot.succeeded) loot.value = std::move(*read);
    // A failed request is completed this way too: whoever waits on the call has to look at
    // succeeded in the outcome, not just at its completion.
    call.Succeed(std::move(loot));
  });
  return call;
}

BackendCall<Model::VornResponse<Raid::SkillInstanceData>> InventoryApi::CraftSkill(
    const std::string& skillId, TypedSuccess<Model::VornResponse<Raid::SkillInstanceData>> success, Failure failure) {
  return RestClientHelper::Post<Model::VornResponse<Raid::SkillInstanceData>>(ItemPath("skills", skillId, "craft"),
                                                                              std::move(success), std::move(failure));
}

BackendCall<Model::VornResponse<>> InventoryApi::LevelUpSkill(const std::string& skillId,
                                                              const LevelUpSkillRequest& request,
                                                              TypedSuccess<Model::VornResponse<>> success,
                                                              Failure failure) {
  return RestClientHelper::Post<Model::VornResponse<>>(ItemPath("skills", skillId, "levelup"), request,
                                                       std::move(success), std::move(failure));
}

BackendCall<Model::VornResponse<>> InventoryApi::MarkSkillSeen(const std::string& skillId,
                                                               TypedSuccess<Model::VornResponse<>> success,
                                                               Failure failure) {
  return RestClientHelper::Put<Model::VornResponse<>>(ItemPath("skills", skillId, "seen"), std::move(success),
                                                      std::move(failure));
}

BackendCall<Model::VornResponse<Raid::EmoteInstanceData>> InventoryApi::PurchaseEmote(
    const std::string& emoteId, TypedSuccess<Model::VornResponse<Raid::EmoteInstanceData>> success, Failure failure) {
  return RestClientHelper::Put<Model::VornResponse<Raid::EmoteInstanceData>>(ItemPath("emotes", emoteId, "purchase"),
                                                                             std::move(success), std::move(failure));
}

BackendCall<InventoryApi::HeroReply> InventoryApi::LevelUpHero(const std::string& heroId,
                                                               const Model::LevelUpHeroRequest& request,
                                                               TypedSuccess<HeroReply> success, Failure failure) {
  // The failure is shared by the transport's failures and a refused answer.
  auto shared = std::make_shared<Failure>(std::move(failure));
  // Two closures need the one failure callback, and a moved-in callback can belong to only one of
  // them; hence both hold the shared pointer.
  return RestClientHelper::Post<HeroReply>(
      ItemPath("heroes", heroId, "level-up"), request,
      [success = std::move(success), shared](const HeroReply* reply) {
        // An answer can arrive intact and still be a refusal. It goes to the failure callback with
        // its own code and returns early, so its payload never touches the player.
        if (reply != nullptr && !reply->IsSuccess()) {
          if (*shared) (*shared)(reply->code);
          return;
        }
        // Applied before the success callback, so that callback already finds the new hero and
        // balances. A reply without payload changes nothing.
        if (reply != nullptr && reply->payload) ApplyHeroUpdate(*reply->payload);
        if (success) success(reply);
      },
      [shared](BackendResponseCode code) {
        if (*shared) (*shared)(code);
      });
}

BackendCall<InventoryApi::MintReply> InventoryApi::MintSkill(const std::string& skillId,
                                                             TypedSuccess<MintReply> success, Failure failure) {
  return RestClientHelper::Post<MintReply>(ItemPath("skills", skillId, "mint"), std::move(success), std::move(failure));
}

BackendCall<InventoryApi::MintReply> InventoryApi::MintHero(const std::string& heroId, const Model::HeroId& hero,
                                                            TypedSuccess<MintReply> success, Failure failure) {
  // The hero is named twice: heroId in the path, and the HeroId object as the body.
  return RestClientHelper::Post<MintReply>(ItemPath("heroes", heroId, "mint"), hero, std::move(success),
                                           std::move(failure));
}

}  // namespace net
