/*
 * Keeps the given rarity, paints the two backgrounds and the label in its colours and writes its
 * name from the text table in capitals.
 */
#include "ui/toolkit/widgets/rarity_tag_handler.h"

#include <cctype>
#include <string>

#include "content/defs/rarity_def.h"
#include "core/text/text_table.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ui {

namespace {

std::string UpperAscii(std::string text) {
  // std::toupper is undefined for negative values other than EOF, so the byte goes through
  // unsigned char first.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void RarityTagHandler::SetRarity(std::shared_ptr<const RarityDef> rarity) {
  m_RarityDef = std::move(rarity);
  // A null rarity is stored, but the tag keeps its last look.
  if (m_RarityDef == nullptr) return;
  const CosmeticColors& colors = m_RarityDef->m_UICosmeticsData;
  if (engine::Image* outer = m_RarityBackground.Get()) outer->SetColor(colors.m_TextsColor);
  if (engine::Image* inner = m_RarityInnerBackground.Get()) inner->SetColor(colors.m_BannersBGColor);
  engine::Label* label = m_RarityText.Get();
  if (label == nullptr) return;
  label->SetColor(colors.m_TextsColor);
  label->SetText(UpperAscii(core::TableText(GetEngine(), m_RarityDef->GetRarityNameTID())));
}

}  // namespace ui
