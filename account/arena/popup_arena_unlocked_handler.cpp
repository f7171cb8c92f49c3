/*
 * Fills and closes the arena-unlocked popup. Setup picks arena or road mode; both switch the
 * sections and the menus canvas, then go through SetupBase, which stores the arena record and
 * starts the sounds. ClosePopup undoes what outlives the popup's own objects: the hidden canvas
 * and the looping sound.
 */
#include "account/arena/popup_arena_unlocked_handler.h"

#include <cctype>

#include "content/game_utils/league_utils.h"
#include "content/lookup/game_data_lookup.h"
#include "core/audio/sound_id.h"
#include "core/log/game_log.h"
#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "core/utils/sound.h"
#include "model/player/player_data.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "ui/kit/controls.h"
#include "ui/kit/image_controls.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace {

using ui::kit::SetShown;
using ui::kit::SetSprite;

constexpr const char* kSeasonArenaTagline = "PROGRESSION/TID_SEASON_ARENA_TAGLINE";
constexpr const char* kQuillmarChestText = "PROGRESSION/TID_QUILLMAR_CHEST_POPUP";

// Works byte by byte; the cast to unsigned char is needed because std::toupper is undefined for
// negative values other than EOF.
std::string UpperCased(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Points into the loaded game data, or is null when there is no road data.
const std::vector<Arena>* Arenas() {
  const ProgressionRewardsDataSDef* road = GameUtils::GameData().GetProgressionRewardsData();
  return road != nullptr ? &road->m_Arenas : nullptr;
}

// A missing road counts as 0 arenas, so SetupBase then finds no index in range.
int ArenaCount() {
  const std::vector<Arena>* arenas = Arenas();
  return arenas != nullptr ? static_cast<int>(arenas->size()) : 0;
}

}  // namespace

// The layout wires its button with the string "Close", so a name changed here must change there
// too.
PopupArenaUnlockedHandler::PopupArenaUnlockedHandler() {
  RegisterCall("ShowQuillmarRoadPopup", &PopupArenaUnlockedHandler::ShowQuillmarRoadPopup);
  RegisterCall("ShowSeasonalQuillmarLeaguePopup", &PopupArenaUnlockedHandler::ShowSeasonalQuillmarLeaguePopup);
  RegisterCall("Close", &PopupArenaUnlockedHandler::Close);
}

void PopupArenaUnlockedHandler::SetMenusCanvasShown(bool shown) {
  MenusNavigation* menus = SlotsOf(GetEngine()).menus.Get();
  if (engine::Object* canvas = menus != nullptr ? menus->Canvas() : nullptr) canvas->SetActive(shown);
}

void PopupArenaUnlockedHandler::SetupBase(int index) {
  // Only one step back is taken: with four arenas, index 4 becomes 3 and shows the last record,
  // while 5 becomes 4 and ends in the empty record below.
  const int arenas = ArenaCount();
  // The top league shows the last arena's record.
  if (index >= arenas) index -= 1;
  m_ArenaIndex = index;
  const std::vector<Arena>* road = Arenas();
  if (road != nullptr && index >= 0 && index < arenas) {
    m_Arena = (*road)[static_cast<std::size_t>(index)];
  } else {
    // The player data never records an index outside the road; a road that
    // is not loaded leaves an empty record rather than reading past it.
    GameUtils::GameLog::LogError("PopupArenaUnlockedHandler: no arena " + std::to_string(index) + " on the road",
                                 false);
    m_Arena = Arena();
  }
  // The sounds start even when the record is empty; the loop runs until ClosePopup stops it.
  GameUtils::PlaySound(SoundId::ARENA_UNLOCKED);
  GameUtils::PlaySoundLoop(SoundId::ARENA_UNLOCKED_BG);
}

void PopupArenaUnlockedHandler::Setup(int arenaIndex, bool quillmarRoad) {
  if (quillmarRoad) {
    SetupQuillmarRoad(arenaIndex);
  } else {
    SetupArena(arenaIndex);
  }
}

void PopupArenaUnlockedHandler::SetupArena(int index) {
  SetMenusCanvasShown(false);
  SetShown(m_ArenaSection, true);
  SetShown(m_QuillmarRoadSection, false);
  // Must come before the title and sprites, which read the m_Arena it fills.
  SetupBase(index);
  if (engine::Label* title = m_TitleText.Get()) title->SetText(UpperCased(GameUtils::GetTranslation(m_Arena.m_Name)));
  SetSprite(m_BackgroundImage, m_Arena.m_Background);
  SetSprite(m_DioramaImage, m_Arena.m_Diorama);
}

void PopupArenaUnlockedHandler::SetupQuillmarRoad(int index) {
  SetMenusCanvasShown(true);
  SetShown(m_QuillmarRoadSection, true);
  SetShown(m_ArenaSection, false);
  SetupBase(index);
  SetupImage();
  // Compares the index as passed in, not the lowered m_ArenaIndex. With four arenas, 3 gives the
  // season tagline and 4 the chest text, though both store index 3.
  if (index < ArenaCount()) {
    ShowQuillmarRoadPopup();
  } else {
    SetupEnlessRoadInfo(GameUtils::GetTranslation(kQuillmarChestText));
  }
}

// Chooses the picture by the season's highest trophies: below the league's threshold the seasonal
// one, at or above it the Quillmar one. A missing player counts as 0 trophies.
void PopupArenaUnlockedHandler::SetupImage() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const int trophies = player != nullptr ? player->m_StatsSeason.m_PVPMaxTrophies : 0;
  if (trophies < GameUtils::GetQuillmarLeagueElo()) {
    SetShown(m_SeasonalImage, true);
    SetSprite(m_SeasonalImage, m_SeasonalArenaSprite);
    SetShown(m_QuillmarImage, false);
    return;
  }
  SetShown(m_QuillmarImage, true);
  SetShown(m_SeasonalImage, false);
  const net::ServerDataManager* serverData = net::CurrentServerDataManager();
  // The cup sprite is set only when the server data holds a chest; otherwise the image is shown
  // with the sprite it already has.
  if (serverData != nullptr && serverData->m_QuillmarChest != nullptr) SetSprite(m_QuillmarImage, m_QuillmarCup);
}

void PopupArenaUnlockedHandler::ShowQuillmarRoadPopup() {
  SetupEnlessRoadInfo(GameUtils::GetTranslation(kSeasonArenaTagline));
}

void PopupArenaUnlockedHandler::ShowSeasonalQuillmarLeaguePopup() {
  SetupEnlessRoadInfo(GameUtils::GetTranslation(kQuillmarChestText));
}

void PopupArenaUnlockedHandler::SetupEnlessRoadInfo(const std::string& text) {
  if (engine::Label* line = m_EndlessRoadDescriptionText.Get()) line->SetText(text);
}

// The canvas is shown again in either mode, since arena mode hid it. The result is false whatever
// the base class returns.
bool PopupArenaUnlockedHandler::ClosePopup(bool byManager, bool runDefault) {
  SetMenusCanvasShown(true);
  MenusNavigation* menus = SlotsOf(GetEngine()).menus.Get();
  engine::Object* button = menus != nullptr ? menus->ProgressionButton() : nullptr;
  if (const ui::ButtonVisuals* visuals = button != nullptr ? button->Get<ui::ButtonVisuals>() : nullptr) {
    if (engine::Object* highlight = visuals->m_TutorialHighlight.Get()) highlight->SetActive(false);
  }
  GameUtils::StopSoundLoop(SoundId::ARENA_UNLOCKED_BG);
  ui::PopupHandler::ClosePopup(byManager, runDefault);
  return false;
}

// Reports only the visible section's text: the title in arena mode, otherwise the road
// description, leaving the other field at its default.
ui::PopupTexts PopupArenaUnlockedHandler::ShownTexts() const {
  ui::PopupTexts texts;
  const engine::Object* arena = m_ArenaSection.Get();
  if (arena != nullptr && arena->ActiveSelf()) {
    if (const engine::Label* title = m_TitleText.Get()) texts.title = title->Text();
  } else if (const engine::Label* line = m_EndlessRoadDescriptionText.Get()) {
    texts.text = line->Text();
  }
  return texts;
}
