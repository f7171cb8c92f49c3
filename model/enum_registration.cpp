// The one list of enumeration tables that backend documents may name.
#include <array>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "core/errors/backend_response_code.h"

#include "model/battle_pass/battle_pass_template.h"
#include "model/documents/news_instance_data.h"
#include "model/guild/guild_data.h"
#include "model/json/enum_names.h"
#include "model/json/sim_enum_names.h"
#include "model/match/match_instance_data.h"
#include "model/notifications/player_notification_instance_data.h"
#include "model/rewards/reward_models.h"
#include "model/server/server_config_data.h"
#include "model/shop/shop_item_instance_data.h"
#include "model/tournament/tournament_models.h"

namespace Model::Json {
namespace {

using Raid::Json::EnumMemberName;

// Registers the tables of enumerations used by news, guild, match, notification and reward
// documents. The number beside a name is the member's value, which must agree with the enum
// declaration: GuildRole::LEADER is 3, so its row says 3.
void RegisterDocumentEnums() {
  // static keeps the table alive after the function returns, so the span passed to RegisterEnum
  // never points at a dead stack array.
  static constexpr std::array<EnumMemberName, 4> kNewsPlatform{{{"PC", 0}, {"ANDROID", 1}, {"IOS", 2}, {"PS5", 3}}};
  RegisterEnum<NewsPlatform>(kNewsPlatform);
  static constexpr std::array<EnumMemberName, 3> kNewsType{{{"STANDARD", 0}, {"SOLVED", 1}, {"ERROR", 2}}};
  RegisterEnum<NewsType>(kNewsType);
  static constexpr std::array<EnumMemberName, 4> kRole{{{"TRAINEE", 0}, {"MEMBER", 1}, {"OFFICER", 2}, {"LEADER", 3}}};
  RegisterEnum<GuildMember::GuildRole>(kRole);
  static constexpr std::array<EnumMemberName, 3> kJoin{{{"OPEN", 0}, {"CLOSE", 1}, {"INVITE_ONLY", 2}}};
  RegisterEnum<GuildData::JoinMethod>(kJoin);
  static constexpr std::array<EnumMemberName, 4> kMatchState{
      {{"UNDEFINED", 0}, {"READY", 1}, {"CLAIMED", 2}, {"EXTRA_CHEST", 3}}};
  RegisterEnum<MatchInstanceData::PlayerMatchState>(kMatchState);
  static constexpr std::array<EnumMemberName, 1> kEvent{{{"BATTLEPASS", 0}}};
  RegisterEnum<EventType>(kEvent);
  static constexpr std::array<EnumMemberName, 2> kReward{{{"UNDEFINED", 0}, {"SEASON", 1}}};
  RegisterEnum<RewardType>(kReward);
  static constexpr std::array<EnumMemberName, 4> kLanguage{{{"ES", 0}, {"EN", 1}, {"PT", 2}, {"FR", 3}}};
  RegisterEnum<LanguageCode>(kLanguage);
  // The numbers jump from 1 to 7, so values 2 to 6 have no name in this table and EnumText gives 2
  // as "2".
  static constexpr std::array<EnumMemberName, 13> kNotification{{{"UNDEFINED", 0},
                                                                 {"PURCHASE", 1},
                                                                 {"GUILD_JOIN", 7},
                                                                 {"GUILD_KICK", 8},
                                                                 {"EMOTE_ADD", 9},
                                                                 {"EMOTE_REMOVE", 10},
                                                                 {"SKILL_ADD", 11},
                                                                 {"SKILL_REMOVE", 12},
                                                                 {"HERO_ADD", 13},
                                                                 {"HERO_REMOVE", 14},
                                                                 {"HERO_MINT", 15},
                                                                 {"SKILL_MINT", 16},
                                                                 {"CANCELLED_MINT", 17}}};
  RegisterEnum<NotificationType>(kNotification);
}

void RegisterServerEnums() {
  using Key = ServerConfigData::UrlKey;
  // Rows need not be in numeric order: LEGAL sits after POU but carries 29, and the run resumes
  // with 6 at DISCORD. The values 0 to 35 occur once apiece, COUNT being 35; a new row also needs
  // the array size of 36 raised.
  static constexpr std::array<EnumMemberName, 36> kUrlKey{{
      {"DEFAULT", 0},
      {"DOWNLOAD", 1},
      {"SUPPORT", 2},
      {"PATCH_NOTES", 3},
      {"TOU", 4},
      {"POU", 5},
      {"LEGAL", 29},
      {"DISCORD", 6},
      {"TWITTER", 7},
      {"INSTAGRAM", 8},
      {"TELEGRAM", 9},
      {"YOUTUBE", 10},
      {"TWITCH", 11},
      {"TIKTOK", 12},
      {"GALAXY_STORE", 13},
      {"GOOGLE_PLAY", 14},
      {"ITUNES", 15},
      {"TOLK_TOU", 16},
      {"TOLK_PP", 17},
      {"MARKETPLACE", 18},
      {"TOLKID", 19},
      {"TOLKID_LOGIN", 20},
      {"TOLKID_REGISTER", 21},
      {"TOLKID_LINK", 22},
      {"STEAM", 23},
      {"ELIXIR", 24},
      {"QX", 25},
      {"ORACLE", 26},
      {"TOLK_SHOP", 27},
      {"TOLK_SHOP_PRODUCT", 28},
      {"TOLK_COLLECTIBLE_PAGE", 30},
      {"TOLK_MINT", 31},
      {"TOLK_COLLECTIBLE_STOCK", 32},
      {"DOWNLOAD_APK", 33},
      {"TOLK_SPELL_PAGE", 34},
      {"COUNT", 35},
  }};
  RegisterEnum<Key>(kUrlKey);
}

// RegisterEnum keys a table by the enum's type, so UNDEFINED can appear in both ShopItemType and
// SchedulePeriod without a clash.
void RegisterShopEnums() {
  using Item = ShopItemInstanceData;
  static constexpr std::array<EnumMemberName, 5> kType{
      {{"UNDEFINED", 0}, {"OFFERS", 1}, {"SKINS", 2}, {"CHESTS", 3}, {"CURRENCY", 4}}};
  RegisterEnum<Item::ShopItemType>(kType);
  static constexpr std::array<EnumMemberName, 4> kSize{{{"UNDEFINED", 0}, {"SMALL", 1}, {"MEDIUM", 2}, {"BIG", 3}}};
  RegisterEnum<Item::ShopItemSize>(kSize);
  static constexpr std::array<EnumMemberName, 3> kFlag{{{"NONE", 0}, {"POPULAR", 1}, {"BEST_VALUE", 2}}};
  RegisterEnum<Item::ShopItemFlag>(kFlag);
  static constexpr std::array<EnumMemberName, 6> kPeriod{
      {{"UNDEFINED", 0}, {"DAILY", 1}, {"WEEKLY", 2}, {"BIWEEKLY", 3}, {"MONTHLY", 4}, {"ANNUALY", 5}}};
  RegisterEnum<Item::SchedulePeriod>(kPeriod);
}

// The reply codes' names are core's; a value without a name stays a number.
void RegisterResponseCodes() {
  // UNDEFINED is taken as the highest code; a code numbered above it would be outside the loop and
  // get no row.
  constexpr int32_t kLast = static_cast<int32_t>(BackendResponseCode::UNDEFINED);
  // static because the table rows refer to these characters; values can be local since its numbers
  // are copied into the rows.
  static std::vector<std::string> names;
  std::vector<int32_t> values;
  for (int32_t value = 0; value <= kLast; ++value) {
    std::string name = BackendResponseCodeName(static_cast<BackendResponseCode>(value));
    // An unnamed code is answered with its own number, so a reply of "7" for value 7 means there
    // is no name and no row is made.
    if (name == std::to_string(value)) continue;
    names.push_back(std::move(name));
    values.push_back(value);
  }
  static std::vector<EnumMemberName> table;
  // Rows are built in a second pass, once names has stopped growing: a push_back that reallocates
  // moves the strings, and views taken earlier, above all into short strings stored inline, would
  // dangle.
  for (std::size_t i = 0; i < names.size(); ++i) table.push_back({names[i], values[i]});
  RegisterEnum<BackendResponseCode>(table);
}

}  // namespace

void RegisterModelEnumNames() {
  static std::once_flag once;
  // Concurrent callers wait until the registration finishes, so none of them sees half the tables.
  // The functions called here must not use EnumName, EnumText or EnumFromName, which call
  // RegisterModelEnumNames themselves and would wait on the flag this thread already holds.
  std::call_once(once, [] {
    RegisterSimEnumNames();
    RegisterDocumentEnums();
    RegisterServerEnums();
    RegisterShopEnums();
    RegisterResponseCodes();
  });
}

}  // namespace Model::Json
