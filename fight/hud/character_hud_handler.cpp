#include "fight/hud/character_hud_handler.h"

#include "content/defs/enemy_def.h"
#include "content/defs/hero_variant_def.h"
#include "core/text/translation.h"
#include "core/utils/geometry.h"
#include "ui/kit/controls.h"

void CharacterHUDHandler::Bind(const std::string& defId, const std::string& nameTextId, engine::Object* anchor,
                               std::shared_ptr<Raid::Character> character, bool isEnemy) {
  m_DefId = defId;
  m_FloatingTextAnchor = anchor;
  m_Character = std::move(character);
  m_IsEnemy = isEnemy;
  m_ShownItems.clear();
  ui::kit::SetText(m_Name, GameUtils::GetTranslationOrTerm(nameTextId));
  ui::kit::SetText(m_Items, "");
}

void CharacterHUDHandler::Setup(const HeroVariantDef& def, engine::Object* anchor,
                                std::shared_ptr<Raid::Character> character, bool isEnemy) {
  Bind(def.m_Id, def.m_NameTID, anchor, std::move(character), isEnemy);
}

void CharacterHUDHandler::Setup(const EnemyDef& def, engine::Object* anchor,
                                std::shared_ptr<Raid::Character> character) {
  Bind(def.m_Id, def.m_NameTID, anchor, std::move(character), true);
}

void CharacterHUDHandler::ShowHUD(bool show) { GetObject().SetActive(show); }

void CharacterHUDHandler::RecalculatePosition() {
  const engine::Object* anchor = m_FloatingTextAnchor.Get();
  if (anchor == nullptr) return;
  GetObject().GetTransform().SetPosition(GameUtils::WorldToUIWorldPoint(anchor->GetTransform().Position()));
}

void CharacterHUDHandler::AddItem(const std::string& powerId, bool show) {
  if (!show) return;
  m_ShownItems.push_back(powerId);
  std::string row;
  for (const std::string& item : m_ShownItems) row += (row.empty() ? "" : " ") + item;
  ui::kit::SetText(m_Items, row);
}
