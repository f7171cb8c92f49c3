/*
 * Shows the hero-unlocked popup and then checks the player's data, so the popup is asked for even
 * when there is no player data.
 */
#include "menus/hero_scene/character_popups.h"

#include "content/defs/hero_def.h"
#include "engine/core/object.h"
#include "menus/hero_scene/popup_character_unlocked_handler.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/popups/popups_manager.h"

namespace menus {

engine::Object* ShowPopupCharacterUnlocked(ui::PopupsManager* popups, const HeroDef& hero) {
  if (popups == nullptr) return nullptr;
  const auto shown = popups->ShowAs<PopupCharacterUnlockedHandler>(ui::PopupsManager::ShowForm::Plain,
                                                                   ui::PopupKind::HERO_UNLOCKED, hero);
  Model::PlayerData* player = GameUtils::GetPlayerData();
  // Ownership is tested by hero id, while the call takes the id of the hero's default variant.
  if (player != nullptr && !player->HasHero(hero.m_Id)) player->UnlockAspect(hero.m_DefaultVariant.m_Id);
  return shown.popup;
}

}  // namespace menus
