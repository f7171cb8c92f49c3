/*
 * Fills one statistic row, dropping the sprite handler of the previous set-up before taking a new
 * one; with an empty address no sprite is assigned.
 */
#include "menus/hero_details/tracking_stat_entry_handler.h"

#include "core/text/translation.h"
#include "engine/ui/image.h"
#include "ui/kit/controls.h"

namespace menus {

void TrackingStatEntryHandler::Setup(const std::string& image, const std::string& tid, int32_t value) {
  ui::kit::SetText(m_TextStatName, GameUtils::GetTranslationOrTerm(tid));
  ui::kit::SetText(m_TextStatValue, std::to_string(value));
  m_Sprite.Release();
  m_Sprite = SpriteAssetHandler(image);
  if (engine::Image* picture = m_ImageStat.Get(); picture != nullptr && !image.empty()) m_Sprite.AssignSprite(*picture);
}

}  // namespace menus
