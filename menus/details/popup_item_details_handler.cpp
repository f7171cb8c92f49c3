/*
 * Fills the popup for one power and keeps two cards of it in step. `Setup` writes the texts at
 * once, then starts a task that waits for the pictures, sets up the 2D card and passes the picture
 * on to the menus' 3D card. At most one such task is kept running, tracked by `m_Loading2D`, so a
 * second `Setup` replaces the first load. Closing hides the 3D card and lets the pictures go while
 * the hero screens' shell is seated.
 */
#include "menus/details/popup_item_details_handler.h"

#include <cstddef>
#include <string>

#include "content/defs/power_def.h"
#include "content/defs/rarity_def.h"
#include "content/memory/memory_manager.h"
#include "core/text/composite_format.h"
#include "core/text/translation.h"
#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "fight/cards/power_card_3d_handler.h"
#include "fight/cards/power_card_handler.h"
#include "fight/controller/game_manager.h"
#include "menus/links/hero_shell_links.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "sim/match/simulator.h"
#include "ui/kit/controls.h"

namespace menus {

using Mode = Raid::PowerModeFlag;

PopupItemDetailsHandler::PopupItemDetailsHandler(const PopupItemDetailsServices& services)
    : PopupItemDetailsServices(services) {
  RegisterCall("Close", &PopupItemDetailsHandler::Close);
}

std::string PopupItemDetailsHandler::ModeText(const PowerDef& power) {
  switch (power.m_PowerModeFlag) {
    case Mode::NONE:
    case Mode::BOTH:
      return GameUtils::GetTranslation("INFO/TID_AVAILABLE_ALL_MODES");
    case Mode::PVP:
      return GameUtils::GetTranslation("INFO/TID_ONLY_AVAILABLE_PVP");
    case Mode::PVE:
      return GameUtils::GetTranslation("INFO/TID_ONLY_AVAILABLE_RAIDS");
    // Raid names are joined with commas, so two raids A and B give "A, B". A translation like
    // "Only in {0}" becomes "Only in A, B", and one without the place gets a space and the names
    // at its end.
    case Mode::EXCLUSIVE: {
      std::string names;
      for (const std::string& raid : power.m_RaidNames) {
        if (!names.empty()) names.append(", ");
        names.append(raid);
      }
      // A text with a place for the names takes them there; without raid
      // names the line says only that the power is exclusive.
      std::string text = GameUtils::GetTranslation("INFO/TID_ONLY_AVAILABLE");
      if (text.find("{0}") != std::string::npos) {
        // With no raid names the place is filled with nothing, which can leave a space at the end;
        // the loop below trims it.
        text = GameUtils::FormatComposite(text, {names});
        while (!text.empty() && text.back() == ' ') text.pop_back();
      } else if (!names.empty()) {
        text.push_back(' ');
        text.append(names);
      }
      return text;
    }
    case Mode::ENDLESS_PVE:
      return GameUtils::GetTranslation("INFO/TID_ONLY_ENDLESS_TOWER");
  }
  // Reached by a flag value that none of the cases names; the modes line is then empty.
  return {};
}

// A fight that has no simulator yet falls through to the player's level, and without player data
// the level is 1.
int PopupItemDetailsHandler::CardLevel() const {
  if (GameUtils::IsGameplaySceneLoaded()) {
    const fight::GameManager* game = ui::kit::Seated(m_Game);
    if (game != nullptr && game->m_Simulator != nullptr) return game->m_Simulator->GetMatchLevel();
  }
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr ? player->m_Level : 1;
}

void PopupItemDetailsHandler::Setup3DCard(const PowerDef& power) const {
  const HeroShellLinks* shell = ui::kit::Seated(m_Heroes);
  fight::PowerCard3DHandler* card = shell != nullptr ? shell->ItemCard3D() : nullptr;
  if (card == nullptr) return;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  card->Setup(power, false, player != nullptr ? player->m_Level : 1, false);
}

// The reference is used again after the wait, so the power must outlive the task.
engine::Task PopupItemDetailsHandler::Set2DImage(const PowerDef& power, bool showLoading) {
  if (showLoading) ui::kit::SetShown(m_Loading, true);
  if (MemoryManager* memory = ui::kit::Seated(m_Memory)) co_await memory->OnCollectionItemClicked(power);
  if (showLoading) ui::kit::SetShown(m_Loading, false);
  if (fight::PowerCardHandler* card = m_Card2d.Get()) card->Setup(power, true, CardLevel());
  // The menus' 3D card takes the picture that has just loaded.
  const HeroShellLinks* shell = ui::kit::Seated(m_Heroes);
  fight::PowerCard3DHandler* card3d = shell != nullptr ? shell->ItemCard3D() : nullptr;
  // The 3D card may have been given another power during the wait; comparing addresses keeps this
  // picture off it.
  if (card3d != nullptr && card3d->m_PowerDef == &power) card3d->SetImage(&power, nullptr);
}

bool PopupItemDetailsHandler::ClosePopup(bool /*byManager*/, bool /*runDefault*/) {
  if (const HeroShellLinks* shell = ui::kit::Seated(m_Heroes)) {
    if (fight::PowerCard3DHandler* card = shell->ItemCard3D()) card->GetObject().SetActive(false);
    if (MemoryManager* memory = ui::kit::Seated(m_Memory)) memory->UnloadItems();
  }
  // The base gets false for both arguments whatever the caller passed, and the result is true on
  // each path: this popup does not refuse to close.
  ui::PopupHandler::ClosePopup(false, false);
  return true;
}

void PopupItemDetailsHandler::Setup(const PowerDef* power, bool showRequiredElo) {
  // Stored before the null check, so after a null power `ShownTexts` is empty while the labels
  // keep their earlier content.
  m_Power = power;
  if (power == nullptr) return;
  m_Header.Show(GameUtils::GetTranslation(power->m_NameTID), power->GetRarityDef());
  ui::kit::SetText(m_ItemDescription, GameUtils::GetTranslation(power->m_LoreDescriptionTID));
  std::string elo = GameUtils::GetTranslation("MAIN_MENU/TID_UNLOCKS_AT");
  elo.push_back(' ');
  elo.append(std::to_string(power->m_MinimumEloRequired));
  elo.append("<sprite name=trophy_icon>");
  ui::kit::SetText(m_EloRequired, elo);
  // A required rating of 0 hides the line even when the caller asks for it.
  ui::kit::SetShown(m_EloRequired, showRequiredElo && power->m_MinimumEloRequired > 0);
  if (GameUtils::IsMenusSceneLoaded()) Setup3DCard(*power);
  ui::kit::SetText(m_ModeAvailable, ModeText(*power));
  ui::kit::SetShown(m_RenderTexture, false);
  ui::kit::SetShown(m_Card2d, false);
  // A load still running belongs to an earlier call; left alone, it could finish last and put the
  // old power on the card.
  if (m_Loading2D.IsRunning()) engine::StopTask(*this, m_Loading2D);
  m_Loading2D = engine::StartTask(*this, Set2DImage(*power, true));
  const bool inFight = GameUtils::IsGameplaySceneLoaded();
  ui::kit::SetShown(m_ContainerBackground, !inFight);
  ui::kit::SetShown(m_ContainerInfo, !inFight);
}

ui::PopupTexts PopupItemDetailsHandler::ShownTexts() const {
  ui::PopupTexts texts;
  if (m_Power == nullptr) return texts;
  texts.title = GameUtils::GetTranslation(m_Power->m_NameTID);
  texts.text = ModeText(*m_Power);
  return texts;
}

}  // namespace menus
