/*
 * Fills one line of the upgrade list from its entry, skipping a widget that is not bound.
 */
#include "fight/cards/upgrade_info_handler.h"

#include <cctype>

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/cards/card_sprites.h"

namespace fight {

void UpgradeInfoHandler::Setup(const UpgradeInfoEntry& entry, bool isNew) {
  if (engine::Label* amount = m_UpgradeAmount.Get()) amount->SetText(entry.m_Text);
  if (engine::Image* icon = m_Icon.Get()) {
    fight::SetCardSprite(*icon, entry.m_Sprite);
    icon->SetColor(entry.m_Color);
  }
  // Runs after the entry's own sprite was applied, so the fallback icon has the last say.
  if (entry.m_Sprite.empty()) SetSprite(entry.m_KeywordKey);
  if (engine::Object* marker = m_NewText.Get()) marker->SetActive(isNew);
}

void UpgradeInfoHandler::SetSprite(const std::string& keywordKey) {
  engine::Image* icon = m_Icon.Get();
  if (icon == nullptr) return;
  std::string key = keywordKey;
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (key.find("damage") != std::string::npos) icon->SetSprite(m_DamageSprite);
  // These are separate checks, not a chain: a key holding both "damage" and "heal" ends with the
  // heal icon, whichever comes first in the key.
  if (key.find("heal") != std::string::npos) icon->SetSprite(m_HealSprite);
  if (key.find("shield") != std::string::npos) icon->SetSprite(m_ShiledSprite);
}

}  // namespace fight
