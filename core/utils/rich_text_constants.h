// Texts that screens put into rich text: the sprite tags of the renderer's
// sprite atlas, the bot name prefix and the text ids of stage labels.
#pragma once

#include <string_view>

namespace GameUtils {

// Plain text, not a tag, and without a space at the end, so a separator has to come from the code
// that joins it to a name.
inline constexpr std::string_view kBotNamePrefix = "[BOT]";

// These views point at string literals, which live as long as the program, so they can be stored.
// To join one with other text, make a std::string of it first, as GetPriceText does. The sprite
// name can't be derived from the constant's name, since some end in _icon and others don't.
inline constexpr std::string_view kSkinRarityIcon = "<sprite name=skin_rarity>";
inline constexpr std::string_view kFragmentIcon = "<sprite name=fragment_icon>";
inline constexpr std::string_view kChestIcon = "<sprite name=chest>";
inline constexpr std::string_view kRingIcon = "<sprite name=ring_icon>";
inline constexpr std::string_view kManaIcon = "<sprite name=mana_icon>";
inline constexpr std::string_view kSoftCurrencyIcon = "<sprite name=currency_soft>";
inline constexpr std::string_view kHardCurrencyIcon = "<sprite name=currency_hard>";
// GetCurrencySpriteTag uses it for Raid::CurrencyType::TOLK; the sprite is named after tolk, not
// token.
inline constexpr std::string_view kTokenCurrencyIcon = "<sprite name=currency_tolk>";
inline constexpr std::string_view kGoldIcon = "<sprite name=currency_gold>";
inline constexpr std::string_view kVanityCurrencyIcon = "<sprite name=currency_vanity>";
inline constexpr std::string_view kArenaTicketIcon = "<sprite name=arena_ticket_icon>";
inline constexpr std::string_view kTrophyIcon = "<sprite name=trophy_icon>";
// The words stand in another order than in the constant's name.
inline constexpr std::string_view kEventTrophyIcon = "<sprite name=trophy_event_icon>";
inline constexpr std::string_view kRaidEntryIcon = "<sprite name=raid_entry_icon>";
inline constexpr std::string_view kCooldownIcon = "<sprite name=cooldown_icon>";
inline constexpr std::string_view kDeathIcon = "<sprite name=death>";
// Mixed case, unlike the other sprite names.
inline constexpr std::string_view kBattlePassStar = "<sprite name=BP_star_progress_bar>";
inline constexpr std::string_view kAvatarIcon = "<sprite name=avatar>";
inline constexpr std::string_view kEmoteIcon = "<sprite name=emote>";
inline constexpr std::string_view kHealthIcon = "<sprite name=health>";
inline constexpr std::string_view kAttackIcon = "<sprite name=attack>";
inline constexpr std::string_view kHealingIcon = "<sprite name=healing>";
inline constexpr std::string_view kDefenseIcon = "<sprite name=defense>";
inline constexpr std::string_view kCritChanceIcon = "<sprite name=crit_chance>";
inline constexpr std::string_view kCritDamageIcon = "<sprite name=crit_damage>";

// Translation ids, not text for the player: they have the same form as the ids given to
// GetTranslation.
inline constexpr std::string_view kItemRoundTextId = "GAMEPLAY/TID_ITEM_ROUND";
inline constexpr std::string_view kBossStageTextId = "GAMEPLAY/TID_BOSS_STAGE";
inline constexpr std::string_view kEliteStageTextId = "GAMEPLAY/TID_ELITE_STAGE";
inline constexpr std::string_view kRoundInfoPveTextId = "GAMEPLAY/TID_ROUND_INFO_PVE";

}  // namespace GameUtils
