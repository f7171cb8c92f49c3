/*
 * Fills one modifier icon from a power id: the picture, the frame of its side and the tooltip
 * text. The power is looked up before any widget is touched, so a failed lookup changes nothing,
 * and each widget that is not bound is skipped by itself.
 */
#include "fight/hud/raid_modifier_icon_handler.h"

#include <exception>

#include "content/defs/power_def.h"
#include "content/describe/description_text_builder.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "fight/cards/card_sprites.h"

namespace fight {

void RaidModifierIconHandler::Setup(const std::string& powerId, int level, bool isPlayer) {
  const PowerDef* power = nullptr;
  try {
    power = &GameUtils::GameData().GetPowerById(powerId);
  } catch (const std::exception& error) {
    GetEngine().GetJournal().Error("game", "RaidModifierIconHandler: no power",
                                   {{"id", powerId}, {"error", error.what()}});
    return;
  }
  if (engine::Image* icon = m_ImageModifier.Get()) fight::SetCardSprite(*icon, power->m_RoundSprite);
  if (engine::Image* frame = m_ImageFrame.Get()) frame->SetSprite(isPlayer ? m_SpritePlayerFrame : m_SpriteEnemyFrame);
  if (ui::InfoTooltipProvider* tooltip = m_TooltipPlayerModifier.Get()) {
    // For the player this gives "<color=#6DAEFF><b>name</b></color>", a line break, then the
    // description at the given level. The text is complete and already translated, so the provider
    // must show it as it stands.
    tooltip->m_TidTag = std::string("<color=#") + (isPlayer ? kPlayerColour : kEnemyColour) + "><b>" +
                        GameUtils::GetTranslationOrTerm(power->m_NameTID) + "</b></color>\n" +
                        DescriptionTextBuilder::FormatPowerDescription(*power, level, power->GetDescription(level));
  }
}

}  // namespace fight
