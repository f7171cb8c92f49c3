// The game backend's request paths (relative to the current target's base
// address) and the content types of requests. The backend's secret header
// value is a setting, not a path, and does not stand here.
#pragma once

#include <string>
#include <string_view>

#include "sim/records/enums.h"

namespace GameUtils::Endpoints {

// The paths have no leading slash, so whatever joins them to the base address has to supply the
// separator. Each view refers to a string literal, which lives as long as the program, so the
// views can be kept without copying.
inline constexpr std::string_view Cheats = "cheats";
inline constexpr std::string_view ServerTime = "public/time";
// Some paths are a single capitalized word with no directory, as here; case is part of the path
// and must be kept.
inline constexpr std::string_view GetPlayerData = "GetPlayerData";
inline constexpr std::string_view Legal = "users/self/legal";
inline constexpr std::string_view ShopItems = "shop/items";
inline constexpr std::string_view BuyShopItem = "BuyShopItem";
inline constexpr std::string_view NewDay = "NewDay";
// Ends in a match type's name, spelled as in the queue paths; the PVP and TOURNAMENT rankings
// further down follow the same pattern.
inline constexpr std::string_view RankingsRaidPve = "rankings/RAID_PVE";
inline constexpr std::string_view ClaimExtraChest = "ClaimExtraChest";
// The same text that Matches::Queue gives for TOURNAMENT without `instant`. It is a literal of its
// own, so a change to the queue prefix has to be made in both places.
inline constexpr std::string_view TournamentQueue = "matches/queue/TOURNAMENT";
inline constexpr std::string_view TournamentPlayers = "tournaments/current/players";
// The bare path, without a locale. TournamentCurrent() below has nearly the same name but adds
// "?locale=" and the locale.
inline constexpr std::string_view CurrentTournament = "tournaments/current";
inline constexpr std::string_view TournamentPlayerSelf = "tournaments/current/players/self";
// Also the beginning of the legal and username paths, which are written out in full and do not
// follow a change made here.
inline constexpr std::string_view UsersSelf = "users/self";
// The same path under its second name.
inline constexpr std::string_view Profile = "users/self";
inline constexpr std::string_view VerifyEmail = "auth/emails/verify";
inline constexpr std::string_view ResetPassword = "auth/emails/password";
inline constexpr std::string_view FirstLaunchLog = "logs/first-launch";
inline constexpr std::string_view DependencyErrorLog = "logs/firebase-dependency-error";
inline constexpr std::string_view AuthMessage = "auth/message";
// The sign-in paths have the form "auth/", the provider, then the step. Tolk, Steam, Elixir and
// PlayStation each have register, login and link; password has only register here, and guest has
// register and login but no link.
inline constexpr std::string_view TolkRegister = "auth/tolk/register";
inline constexpr std::string_view TolkLogin = "auth/tolk/login";
inline constexpr std::string_view TolkLink = "auth/tolk/link";
inline constexpr std::string_view PasswordRegister = "auth/password/register";
inline constexpr std::string_view SteamRegister = "auth/steam/register";
inline constexpr std::string_view SteamLogin = "auth/steam/login";
inline constexpr std::string_view SteamLink = "auth/steam/link";
inline constexpr std::string_view ElixirRegister = "auth/elixir/register";
inline constexpr std::string_view ElixirLogin = "auth/elixir/login";
inline constexpr std::string_view ElixirLink = "auth/elixir/link";
inline constexpr std::string_view PlayStationRegister = "auth/playstation/register";
inline constexpr std::string_view PlayStationLogin = "auth/playstation/login";
inline constexpr std::string_view PlayStationLink = "auth/playstation/link";
inline constexpr std::string_view GuestRegister = "auth/guest/register";
inline constexpr std::string_view GuestLogin = "auth/guest/login";
// Not the same path as ShopItems, which is "shop/items"; the two constants cannot stand in for
// each other.
inline constexpr std::string_view GetShopItems = "shop/GetShopItems";
inline constexpr std::string_view ItemAvailable = "shop/ItemAvailable";
inline constexpr std::string_view PurchaseSamsungItem = "shop/PurchaseSamsungItem";
// A Steam purchase has two paths, start and close, where Google and Apple have one each.
inline constexpr std::string_view SteamPurchaseStart = "shop/steam/purchase/start";
inline constexpr std::string_view SteamPurchaseClose = "shop/steam/purchase/close";
inline constexpr std::string_view GooglePurchase = "shop/google/purchase";
inline constexpr std::string_view ApplePurchase = "shop/apple/purchase";
inline constexpr std::string_view RankingsPvp = "rankings/PVP";
inline constexpr std::string_view RankingsTournament = "rankings/TOURNAMENT";
// The list's path; PatchNotes() below builds longer paths under the same "news/" beginning.
inline constexpr std::string_view News = "news";
// The same path under its second name.
inline constexpr std::string_view NewsList = "news";
// A part of the user's own path: UsersSelf followed by "/username".
inline constexpr std::string_view Username = "users/self/username";
// Ban and unban are two separate paths, not one path with a flag.
inline constexpr std::string_view Ban = "users/ban";
inline constexpr std::string_view Unban = "users/unban";
inline constexpr std::string_view Mint = "web3/actions/mint";
inline constexpr std::string_view Burn = "web3/actions/burn";
// Written as one word in lower case, unlike the constant's name.
inline constexpr std::string_view PendingItems = "web3/pendingitems";
inline constexpr std::string_view Web3Skill = "web3/skill";
// Shares the "auth/tolk/" beginning with register, login and link, though it stands apart from
// them here.
inline constexpr std::string_view TolkSync = "auth/tolk/sync";
inline constexpr std::string_view TokensSeen = "web3/tokens/seen";
inline constexpr std::string_view Web3Refresh = "web3/refresh";

// "tournaments/current?locale=" + locale.
std::string TournamentCurrent(std::string_view locale);
// "tournaments/rewards?locale=" + locale.
std::string TournamentRewards(std::string_view locale);
// "news/patch-notes/" + version + "?locale=" + locale.
std::string PatchNotes(std::string_view version, std::string_view locale);

namespace Matches {

// Matches::Queue returns this for UNDEFINED, so cancelling can go through the same function as
// queueing.
inline constexpr std::string_view QueueCancel = "matches/queue/cancel";
// The actions, surrender and check paths below extend this one, but each is a full literal and has
// to be changed by itself.
inline constexpr std::string_view Current = "matches/current";
inline constexpr std::string_view Actions = "matches/current/actions";
// The same path under its second name.
inline constexpr std::string_view RoundActions = "matches/current/actions";
inline constexpr std::string_view Surrender = "matches/current/surrender";
inline constexpr std::string_view Check = "matches/current/check";

// "matches/queue/cancel" for UNDEFINED; else "matches/queue/" and the match
// type's name, with "?instantMatch=true" when `instant` is set.
std::string Queue(Raid::SimulationType matchType, bool instant);
// "matches/FRIENDLY_PVP/join/" + code.
std::string JoinFriendly(std::string_view code);

}  // namespace Matches

}  // namespace GameUtils::Endpoints

namespace GameUtils::ContentTypes {

// The bare media type, with no charset parameter.
inline constexpr std::string_view ApplicationJson = "application/json";
inline constexpr std::string_view TextPlain = "text/plain";

}  // namespace GameUtils::ContentTypes
