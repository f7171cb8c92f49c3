/*
 * Builds the widgets of a detail popup's header once and keeps references to them, through which
 * Show later writes a definition's name and rarity.
 */
#include "menus/details/rarity_header.h"

#include "content/defs/rarity_def.h"
#include "core/text/translation.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout_kit.h"

namespace menus {

void RarityHeader::Show(const std::string& name, const RarityDef* rarity) const {
  ui::kit::SetText(m_Name, name);
  // The name is already written at this point; without a rarity the label and both images keep the
  // text and colours they had.
  if (rarity == nullptr) return;
  if (engine::Label* label = m_Rarity.Get()) {
    label->SetText(GameUtils::GetTranslation(rarity->m_NameTID));
    label->SetColor(rarity->m_UICosmeticsData.m_TextsColor);
  }
  for (const engine::Ref<engine::Image>* image : {&m_HeaderBackground, &m_GradientBackground}) {
    if (engine::Image* tinted = image->Get()) tinted->SetColor(rarity->m_SpellMarkerColor.WithAlpha(0.35f));
  }
}

RarityHeader BuildRarityHeader(engine::Object& root, engine::Vec2 size) {
  namespace kit = ui::kit;
  RarityHeader header;
  engine::Image& gradient = kit::Image(root, "Gradient", {0.0f, 0.0f}, size);
  gradient.SetRaycastTarget(false);
  header.m_GradientBackground = &gradient;
  // The y is half the height less half the band's 120, so for a height of 800 the band stands at
  // 340 and reaches from 280 to 400, flush with the top.
  engine::Object& band = kit::Panel(root, "Header", {0.0f, size.y * 0.5f - 60.0f}, {size.x, 120.0f});
  engine::Image& background = band.Add<engine::Image>();
  background.SetRaycastTarget(false);
  header.m_HeaderBackground = &background;
  header.m_Name = &kit::TextLine(band, "Name", {0.0f, 18.0f}, {size.x - 40.0f, 60.0f}, 40.0f);
  header.m_Rarity = &kit::TextLine(band, "Rarity", {0.0f, -34.0f}, {size.x - 40.0f, 36.0f}, 26.0f);
  return header;
}

}  // namespace menus
