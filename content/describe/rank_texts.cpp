// League, division, rarity, element and currency names.
#include <optional>
#include <string>
#include <string_view>

#include "content/defs/rarity_def.h"
#include "content/describe/description_text_builder.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text_ids/text_id_lookup.h"

using Raid::RarityType;

namespace {

// A missing translation comes back as an empty string, so callers get "" and not the id.
std::string Text(std::string_view term) { return core::ReadTextId(term); }

// The text wrapped in the rarity's text colour. The value has been tested
// already; a rarity without a loaded definition shows its text uncoloured.
std::string InRarityColor(RarityType rarity, std::string_view term) {
  // The lookup may find nothing. COMMON has no definition in the test data, for example, and its
  // skin text is still shown.
  const RarityDef* definition = GameUtils::GameData().GetRarityById(rarity);
  if (definition == nullptr) return Text(term);
  // The tag is opened and closed around the text. With the colour #FF00FF and the text "Exotic"
  // the result is "<color=#FF00FF>Exotic</color>".
  return DescriptionTextBuilder::GetColorTag(definition->GetTextColorCode()) + Text(term) +
         std::string(DescriptionTextBuilder::m_ColorClose);
}

// The three rarity functions end here. Each picks a text id or none, and this step alone decides
// on colour.
std::optional<std::string> Colored(RarityType rarity, std::optional<std::string_view> term) {
  // Testing the term first keeps a rarity that has no text away from the definition lookup, and
  // the caller gets null, not an empty coloured pair of tags.
  if (!term) return std::nullopt;
  return InRarityColor(rarity, *term);
}

}  // namespace

std::string DescriptionTextBuilder::GetLeagueName(Raid::League league) {
  // The switch has no default, so a compiler that warns about unhandled enumerators can point out
  // a newly added league.
  switch (league) {
    case Raid::League::BRONZE:
      return Text("GAMEPLAY/TID_BRONZE");
    case Raid::League::SILVER:
      return Text("GAMEPLAY/TID_SILVER");
    case Raid::League::GOLD:
      return Text("GAMEPLAY/TID_GOLD");
    case Raid::League::QUILLMAR:
      return Text("GAMEPLAY/TID_QUILLMAR");
  }
  // Reached only by a number outside the cases, such as a league cast from 9. It gives an empty
  // name.
  return {};
}

std::string DescriptionTextBuilder::GetDivisionText(Raid::Division division) {
  switch (division) {
    case Raid::Division::II:
      return Text("GAMEPLAY/TID_DIVISION_II");
    case Raid::Division::III:
      return Text("GAMEPLAY/TID_DIVISION_III");
    case Raid::Division::IV:
      return Text("GAMEPLAY/TID_DIVISION_IV");
    // I, NONE and any unknown number share this branch, so a division always asks for some text
    // and never ends up without an id.
    default:
      return Text("GAMEPLAY/TID_DIVISION_I");
  }
}

std::optional<std::string> DescriptionTextBuilder::GetSkinRarityText(RarityType rarity) {
  // The lambda is called at once and only picks the id. The views point at string literals, which
  // live for the whole run, so returning them is fine.
  const auto term = [&]() -> std::optional<std::string_view> {
    switch (rarity) {
      // Skins are the one group here that has a text for COMMON. The skill and rarity names below
      // give null for it.
      case RarityType::COMMON:
        return "MISC/TID_COMMON_SKIN";
      case RarityType::UNCOMMON:
        return "MISC/TID_UNCOMMON_SKIN";
      case RarityType::RARE:
        return "MISC/TID_RARE_SKIN";
      case RarityType::EPIC:
        return "MISC/TID_EPIC_SKIN";
      case RarityType::LEGENDARY:
        return "MISC/TID_LEGENDARY_SKIN";
      // The MYTHIC value uses the EXOTIC text ids, here and for skills, so searching the texts for
      // "MYTHIC" finds nothing.
      case RarityType::MYTHIC:
        return "MISC/TID_EXOTIC_SKIN";
      case RarityType::UNIQUE:
        return "MISC/TID_UNIQUE_SKIN";
      // Null means that this rarity has no text at all. A known rarity with a missing translation
      // gives a string instead, so callers can tell the two apart.
      default:
        return std::nullopt;
    }
  }();
  return Colored(rarity, term);
}

std::optional<std::string> DescriptionTextBuilder::GetSkillRarityText(RarityType rarity) {
  const auto term = [&]() -> std::optional<std::string_view> {
    switch (rarity) {
      case RarityType::UNCOMMON:
        return "MISC/TID_UNCOMMON_SKILL";
      case RarityType::RARE:
        return "MISC/TID_RARE_SKILL";
      case RarityType::EPIC:
        return "MISC/TID_EPIC_SKILL";
      case RarityType::LEGENDARY:
        return "MISC/TID_LEGENDARY_SKILL";
      case RarityType::MYTHIC:
        return "MISC/TID_EXOTIC_SKILL";
      case RarityType::UNIQUE:
        return "MISC/TID_UNIQUE_SKILL";
      // COMMON lands here together with the values outside the list, so a common skill has no
      // rarity text to show.
      default:
        return std::nullopt;
    }
  }();
  return Colored(rarity, term);
}

std::optional<std::string> DescriptionTextBuilder::GetRarityName(RarityType rarity) {
  const auto term = [&]() -> std::optional<std::string_view> {
    // The numbers in these ids do not follow the order of the rarities: UNCOMMON is 0006 and RARE
    // is 0002. The id must be looked up case by case and cannot be computed from the value.
    switch (rarity) {
      case RarityType::UNCOMMON:
        return "SKILLS/TID_TEXT_RARITY_0006";
      case RarityType::RARE:
        return "SKILLS/TID_TEXT_RARITY_0002";
      case RarityType::EPIC:
        return "SKILLS/TID_TEXT_RARITY_0003";
      case RarityType::LEGENDARY:
        return "SKILLS/TID_TEXT_RARITY_0004";
      case RarityType::MYTHIC:
        return "SKILLS/TID_TEXT_RARITY_0008";
      case RarityType::UNIQUE:
        return "SKILLS/TID_TEXT_RARITY_0005";
      default:
        return std::nullopt;
    }
  }();
  return Colored(rarity, term);
}

std::string DescriptionTextBuilder::GetRatingText() { return Text("MISC/TID_NUMBER_RATING"); }

std::string DescriptionTextBuilder::GetElementName(Raid::Element element) {
  switch (element) {
    case Raid::Element::FIRE:
      return Text("MISC/TID_FIRE_ELEMENT");
    case Raid::Element::NATURE:
      return Text("MISC/TID_NATURE_ELEMENT");
    case Raid::Element::NORMAL:
      return Text("MISC/TID_NORMAL_ELEMENT");
    case Raid::Element::WATER:
      return Text("MISC/TID_WATER_ELEMENT");
    // An unknown element gives an empty string, not null as the rarity functions do, so a caller
    // has to test for empty.
    default:
      return {};
  }
}

std::string DescriptionTextBuilder::GetCurrencyName(Raid::CurrencyType currency) {
  // The ids come from several text groups (MAIN_MENU, MISC and INFO), so a new currency needs its
  // full id and not just a name added to a common prefix.
  switch (currency) {
    case Raid::CurrencyType::SOFT:
      return Text("MAIN_MENU/TID_TEXT_RUNE_STONES");
    case Raid::CurrencyType::HARD:
      return Text("MISC/TID_ELEMENTAL_CRYSTALS");
    case Raid::CurrencyType::MONEY:
      return Text("MISC/TID_EURO");
    case Raid::CurrencyType::TOLK:
      return Text("INFO/TID_TOLK_COIN");
    default:
      return {};
  }
}
