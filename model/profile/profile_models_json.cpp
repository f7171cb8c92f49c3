/*
 * Maps the account request and reply models to JSON, with one field visitor for each type. A
 * visitor function passes pairs of a key and a member reference to visit, and the macros at the
 * end tie it to its type. R is deduced, so one body can take a const record or one that is to be
 * filled. A member without a visit line has no part in the JSON.
 */
#include "model/profile/profile_models.h"
#include "sim/json/json_fields.h"
#include "sim/records/match_data_json.h"
#include "sim/records/owned_items_json.h"

namespace Model {
namespace {

template <class V, class R>
void GetPlayerDataResponseFields(V& visit, R& r) {
  // The keys are string literals, separate from the member names: renaming a member leaves the
  // JSON as it was, while changing a string changes the format. That covers the m_ prefix and the
  // lower-case d of m_Playerdata.
  visit("m_Ban", r.m_Ban);
  visit("m_NewDay", r.m_NewDay);
  visit("m_NewWeek", r.m_NewWeek);
  visit("m_NewSeason", r.m_NewSeason);
  visit("m_SeasonReward", r.m_SeasonReward);
  visit("m_MissingData", r.m_MissingData);
  visit("m_Playerdata", r.m_Playerdata);
}

template <class V, class R>
void PlayerFlagRequestFields(V& visit, R& r) {
  visit("flag", r.flag);
  visit("batteryLevel", r.batteryLevel);
}

template <class V, class R>
void TutorialPlayerFlagRequestFields(V& visit, R& r) {
  // flag and batteryLevel are inherited from PlayerFlagRequest. The visitor of that base is not
  // called here, so a field added to the base needs a line in this function too.
  visit("flag", r.flag);
  visit("batteryLevel", r.batteryLevel);
  visit("skulls", r.skulls);
  visit("elo", r.elo);
  visit("tutorialCompleted", r.tutorialCompleted);
}

template <class V, class R>
void TutorialPlayerFlagResponseFields(V& visit, R& r) {
  visit("deltaSkulls", r.deltaSkulls);
  visit("deltaElo", r.deltaElo);
  visit("chests", r.chests);
  visit("player", r.player);
}

template <class V, class R>
void AvatarRequestFields(V& visit, R& r) {
  visit("avatarId", r.avatarId);
}

template <class V, class R>
void UpdateAvatarRequestFields(V& visit, R& r) {
  visit("avatarId", r.avatarId);
}

template <class V, class R>
void AvatarResponseFields(V& visit, R& r) {
  visit("avatarId", r.avatarId);
}

template <class V, class R>
void EmotesSetupRequestFields(V& visit, R& r) {
  visit("emotesIds", r.emotesIds);
}

template <class V, class R>
void LevelUpHeroRequestFields(V& visit, R& r) {
  visit("heroId", r.heroId);
  // A hero at level 4 sends 5 here, the level it is to reach.
  visit("lvl", r.lvl);
}

template <class V, class R>
void HeroUpdateResponseFields(V& visit, R& r) {
  visit("hero", r.hero);
  visit("fragments", r.fragments);
  visit("softCurrency", r.softCurrency);
  visit("experience", r.experience);
}

template <class V, class R>
void ClaimPlayerChestRequestFields(V& visit, R& r) {
  visit("m_PlayerChest", r.m_PlayerChest);
}

template <class V, class R>
void MintResponseFields(V& visit, R& r) {
  visit("mintId", r.mintId);
  visit("inGameId", r.inGameId);
}

template <class V, class R>
void MintPriceResponseFields(V& visit, R& r) {
  visit("kruPrices", r.kruPrices);
}

template <class V, class R>
void FlagNFTsRequestFields(V& visit, R& r) {
  // The map type is the same as in TokensSeenRequest; the key, tokenFlags against seenTokens, is
  // what tells the two bodies apart.
  visit("tokenFlags", r.tokenFlags);
}

template <class V, class R>
void TokensSeenRequestFields(V& visit, R& r) {
  visit("seenTokens", r.seenTokens);
}

template <class V, class R>
void CommunityRequestFields(V& visit, R& r) {
  visit("name", r.name);
  visit("code", r.code);
  visit("avatarId", r.avatarId);
}

template <class V, class R>
void CommunityResponseFields(V& visit, R& r) {
  visit("name", r.name);
  visit("code", r.code);
  visit("avatarId", r.avatarId);
}

template <class V, class R>
void LogEventRequestFields(V& visit, R& r) {
  visit("type", r.type);
  visit("content", r.content);
  visit("parameters", r.parameters);
  // Milliseconds since the epoch need the 64-bit member: 1,700,000,000,000 is far above the
  // int32_t limit of 2,147,483,647.
  visit("time", r.time);
}

}  // namespace

// These lines stand in Model itself, where the header declares the types' JSON, and not in the
// unnamed namespace, whose names are local to this file. The compiler does not catch every wrong
// pairing: AvatarRequest with UpdateAvatarRequestFields would still build, since both types have
// an avatarId.
RAID_JSON_RECORD(GetPlayerDataResponse, GetPlayerDataResponseFields)
RAID_JSON_RECORD(PlayerFlagRequest, PlayerFlagRequestFields)
RAID_JSON_RECORD(TutorialPlayerFlagRequest, TutorialPlayerFlagRequestFields)
RAID_JSON_RECORD(TutorialPlayerFlagResponse, TutorialPlayerFlagResponseFields)
RAID_JSON_RECORD(AvatarRequest, AvatarRequestFields)
RAID_JSON_RECORD(UpdateAvatarRequest, UpdateAvatarRequestFields)
RAID_JSON_RECORD(AvatarResponse, AvatarResponseFields)
RAID_JSON_RECORD(EmotesSetupRequest, EmotesSetupRequestFields)
RAID_JSON_RECORD(LevelUpHeroRequest, LevelUpHeroRequestFields)
RAID_JSON_RECORD(HeroUpdateResponse, HeroUpdateResponseFields)
RAID_JSON_RECORD(ClaimPlayerChestRequest, ClaimPlayerChestRequestFields)
RAID_JSON_RECORD(MintResponse, MintResponseFields)
RAID_JSON_RECORD(MintPriceResponse, MintPriceResponseFields)
RAID_JSON_RECORD(FlagNFTsRequest, FlagNFTsRequestFields)
RAID_JSON_RECORD(TokensSeenRequest, TokensSeenRequestFields)
RAID_JSON_RECORD(CommunityRequest, CommunityRequestFields)
RAID_JSON_RECORD(CommunityResponse, CommunityResponseFields)
RAID_JSON_RECORD(LogEventRequest, LogEventRequestFields)

}  // namespace Model
