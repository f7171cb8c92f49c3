/*
 * Fills the panel for one keyword by searching all status effects for its identifier. Matches
 * write icon, name and explanation; without one, the keyword's own name is written and the icon
 * made transparent. Each call sets all three widgets, so a panel can be reused.
 */
#include "fight/cards/effect_card_handler.h"

#include "content/defs/status_effect_def.h"
#include "content/describe/description_colors.h"
#include "content/describe/keyword_descriptions.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/card_sprites.h"
#include "ui/kit/controls.h"

namespace fight {

std::string EffectCardHandler::ApplyKeywordStyle(const KeywordConfigurationClass& keyword,
                                                 const std::optional<std::string>& name) {
  // Only a missing name falls back to the keyword's; an empty one is kept.
  std::string text = name.value_or(keyword.m_ParsedKeyword);
  if (keyword.m_Bold) text = "<b>" + text + "</b>";
  if (keyword.m_Italics) text = "<i>" + text + "</i>";
  if (keyword.m_Color != TolkColorId::NO_COLOR) {
    // The colour goes on last and so ends up outermost: <color=#…><i><b>Name</b></i></color>.
    text = "<color=#" + DescriptionColors::HexOf(keyword.m_Color) + ">" + text + "</color>";
  }
  return text;
}

void EffectCardHandler::SetUp(const std::string& /*tag*/, const KeywordConfigurationClass& keyword,
                              const Raid::Skill* /*skill*/) {
  bool matched = false;
  for (const StatusEffectDef* status : GameUtils::GameData().GetAllStatusEffects()) {
    if (status == nullptr || status->m_KeywordIdentifier != keyword.m_Identifier) continue;
    // Every match is written: the last status effect of the list decides.
    matched = true;
    if (engine::Image* icon = m_EffectIcon.Get()) fight::SetCardSprite(*icon, status->m_MobileHUDImage);
    ui::kit::SetText(m_EffectTitle, ApplyKeywordStyle(keyword, GameUtils::GetTranslation(status->m_NameTID)));
    ui::kit::SetText(m_EffectDescription, keyword.m_Description);
    // Undoes the transparency that an earlier call without a match may have left.
    if (engine::Image* icon = m_EffectIcon.Get()) icon->SetColor(engine::Color::White());
  }
  if (matched) return;
  ui::kit::SetText(m_EffectTitle, ApplyKeywordStyle(keyword, std::nullopt));
  ui::kit::SetText(m_EffectDescription, keyword.m_Description);
  // Only the alpha hides the icon; its previous sprite stays assigned.
  if (engine::Image* icon = m_EffectIcon.Get()) icon->SetColor(engine::Color::White().WithAlpha(0.0f));
}

}  // namespace fight
