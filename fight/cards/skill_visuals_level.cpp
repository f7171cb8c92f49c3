/*
 * Fills a card's level badge. Setup tints the rarity markers, writes the level text in the
 * rarity's text colour and then switches the badge on. ApplyColorFilter repeats only the tinting,
 * through the same helper, so a later Setup replaces its colour. A marker or label whose reference
 * yields null is skipped.
 */
#include "fight/cards/skill_visuals_level.h"

#include <cstdio>

#include "content/defs/rarity_def.h"
#include "content/describe/description_colors.h"
#include "core/text_ids/text_ids.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/card_text_format.h"

namespace fight {

namespace {

// "RRGGBBAA" of an 8-bit colour.
std::string HexWithAlpha(const engine::Color32& color) {
  // Two hex digits and the terminating null: an 8-bit alpha of 255 becomes FF, one of 7 becomes
  // 07.
  char alpha[3];
  std::snprintf(alpha, sizeof alpha, "%02X", static_cast<unsigned>(color.a));
  return DescriptionColors::HexOf(color) + alpha;
}

}  // namespace

std::string SkillVisualsLevel::LevelText(int level, int extraLevels, bool ignoreHeader) {
  if (ignoreHeader) return std::to_string(level);
  const std::string format = TextIds::Web3::TidLevelX();
  if (extraLevels < 1) return fight::FormatCardText("WEB3/TID_LEVEL_X", format, {std::to_string(level)});
  const std::string gold = HexWithAlpha(DescriptionColors::ColorOf(TolkColorId::GOLD));
  // The total already includes the extra levels, so they are taken off first: level 9 with 2 extra
  // gives 7 followed by a gold +2.
  const std::string owned =
      std::to_string(level - extraLevels) + " <color=#" + gold + ">+" + std::to_string(extraLevels) + "</color>";
  return fight::FormatCardText("WEB3/TID_LEVEL_X", format, {owned});
}

void SkillVisualsLevel::TintMarkers(engine::Color color) {
  for (const engine::Ref<engine::Image>& marker : m_RarityImages) {
    engine::Image* image = marker.Get();
    if (image == nullptr) continue;
    image->SetColor(color);
    // A marker without a sprite is switched off at each tint, and one that has a sprite by then is
    // switched on.
    image->SetEnabled(image->GetSprite() != nullptr);
  }
}

void SkillVisualsLevel::Setup(const RarityDef& rarity, int level, int extraLevels) {
  TintMarkers(rarity.m_SpellMarkerColor);
  if (engine::Label* text = m_TextLevel.Get()) {
    text->SetText(LevelText(level, extraLevels, m_IgnoreLevelHeader));
    text->SetColor(rarity.m_UICosmeticsData.m_TextsColor);
  }
  Show(true);
}

void SkillVisualsLevel::Show(bool shown) {
  for (const engine::Ref<engine::Image>& marker : m_RarityImages) {
    if (engine::Image* image = marker.Get()) image->GetObject().SetActive(shown);
  }
  GetObject().SetActive(shown);
}

void SkillVisualsLevel::ApplyColorFilter(engine::Color color) { TintMarkers(color); }

}  // namespace fight
