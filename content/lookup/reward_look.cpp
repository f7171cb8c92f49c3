/*
 * Turns a reward's type, id and amount into the picture, name and amount text to show for it.
 * Types backed by a definition are looked up through the facade's Find forms and filled in by
 * DefinitionLook, while currencies and the like take a fixed text id through KindLook. Unknown ids
 * therefore end as a look marked missing, not as an exception.
 */
#include "content/lookup/reward_look.h"

#include <utility>

#include "content/defs/avatar_def.h"
#include "content/defs/chest_def.h"
#include "content/defs/emote_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"

namespace {

// Built by appends: g++ 12 warns falsely (-Wrestrict) on "x" + text.
std::string CountedPrefix(std::int32_t amount) {
  // Amounts below 2, zero and negatives included, give no prefix; 5 gives "x5 " with a trailing
  // space.
  if (amount < 2) return {};
  std::string prefix(1, 'x');
  prefix += std::to_string(amount);
  prefix += ' ';
  return prefix;
}

// The look of a kind named by a definition: its picture and name, or
// `missing` when the id names none.
template <class D>
RewardLook DefinitionLook(const D* def, const std::string& id, std::string amount) {
  RewardLook look;
  if (def == nullptr) {
    // An empty id is not reported as missing: only an id that was given and not found is.
    look.missing = !id.empty();
    return look;
  }
  look.amount = std::move(amount);
  look.picture = def->m_ImageRef;
  look.name = GameUtils::GetTranslation(def->m_NameTID);
  return look;
}

RewardLook KindLook(const char* nameTextId, std::string amount) {
  RewardLook look;
  look.name = GameUtils::GetTranslation(nameTextId);
  look.amount = std::move(amount);
  return look;
}

}  // namespace

RewardLook RewardLook::Of(Raid::ItemType type, const std::string& id, std::int32_t amount) {
  using T = Raid::ItemType;
  const GameDataLookup& data = GameUtils::GameData();
  const std::string counted = CountedPrefix(amount);
  // Always shows the number, unlike the counted form: an amount of 1 gives "1 " here but an empty
  // text there.
  std::string whole = std::to_string(amount);
  whole += ' ';
  switch (type) {
    case T::ASPECT: {
      const HeroVariantDef* skin = data.FindHeroVariantById(id);
      RewardLook look = DefinitionLook(skin, id, std::string());
      // A skin shows its road picture where it has one.
      if (skin != nullptr && !skin->m_RewardTrackSpriteRef.empty()) look.picture = skin->m_RewardTrackSpriteRef;
      return look;
    }
    case T::CHEST:
      return DefinitionLook(data.FindChestById(id), id, counted);
    case T::SKILL_COPY:
      return DefinitionLook(data.FindSkillById(id), id, counted);
    case T::AVATAR: {
      const AvatarDef* avatar = data.FindAvatarById(id);
      RewardLook look = DefinitionLook(avatar, id, std::string());
      // Only a found avatar gets the translated word in front.
      if (avatar != nullptr) look.name = GameUtils::GetTranslation("MAIN_MENU/TID_AVATAR") + " " + look.name;
      return look;
    }
    case T::EMOTE:
      return DefinitionLook(data.FindEmoteById(id), id, std::string());
    case T::HARD_CURRENCY:
      return KindLook("MISC/TID_ELEMENTAL_CRYSTALS", whole);
    case T::SOFT_CURRENCY:
      return KindLook("MAIN_MENU/TID_TEXT_RUNE_STONES", whole);
    case T::HERO_FRAGMENTS:
      return KindLook("HERO/TID_HERO_ORBS", whole);
    case T::VANITY_ORBS:
      return KindLook("POPUPS/TID_VANITY_ORBS", counted);
    default:
      return {};
  }
}
