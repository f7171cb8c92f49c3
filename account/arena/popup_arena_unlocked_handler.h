// `PopupArenaUnlockedHandler` (kind ARENA_UNLOCKED, loaded on demand):
// announces a newly reached arena of the progression road in its arena mode
// (the arena's picture and name over the hidden menus), or, for the road's
// last arena and the top league above it, the road mode (the seasonal or
// the top league's picture with a line of text). A showing plays the
// unlock sound once and keeps the background loop playing until it closes.
#pragma once

#include <string>

#include "content/tables/progression_rewards.h"
#include "core/slots/slot.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_setup.h"

class MenusNavigation;

namespace Model {
class PlayerData;
}

namespace net {
class ServerDataManager;
}

// What the popup uses of the rest of the game, handed in by its
// registration (the accounts layer's `RegisterManagers`).
struct PopupArenaUnlockedServices : ui::kit::Services<PopupArenaUnlockedServices> {
  // The menus while they are loaded: their canvas, hidden behind an arena,
  // and the progression button's highlight.
  Slot<MenusNavigation>* m_Menus = nullptr;
  // The player whose season trophies pick the road's picture.
  ui::kit::Source<const Model::PlayerData> m_Player;
  // The server configuration's top-league chest.
  ui::kit::Source<const net::ServerDataManager> m_ServerData;
};

// The handles of `PopupArenaUnlockedHandler` its layout binds, in one value the
// compiler copies.
struct PopupArenaUnlockedRefs : ui::kit::Refs<PopupArenaUnlockedRefs> {
  engine::Ref<engine::Image> m_BackgroundImage;
  engine::Ref<engine::Image> m_DioramaImage;
  engine::Ref<engine::Label> m_TitleText;
  engine::Ref<engine::Object> m_ArenaSection;
  engine::Ref<engine::Object> m_QuillmarRoadSection;
  engine::Ref<engine::Label> m_EndlessRoadDescriptionText;
  engine::Ref<engine::Image> m_QuillmarImage;
  engine::Ref<engine::Image> m_SeasonalImage;
};

class PopupArenaUnlockedHandler : public ui::PopupHandler,
                                  public ui::ArenaUnlockedSetup,
                                  public PopupArenaUnlockedRefs,
                                  public PopupArenaUnlockedServices {
 public:
  int m_ArenaIndex = 0;
  // A copy of the shown arena's record (names the same pictures).
  Arena m_Arena;
  engine::SpritePtr m_SeasonalArenaSprite;
  engine::SpritePtr m_QuillmarCup;

  explicit PopupArenaUnlockedHandler(const PopupArenaUnlockedServices& services = {});

  // The popups manager's set-up: road mode for the last arena, else arena
  // mode.
  void Setup(int arenaIndex, bool quillmarRoad) override;
  // Arena mode for the arena at `index`.
  void SetupArena(int index);
  // Road mode: the season arena (index = arenas - 1) or the top league
  // (index = arenas).
  void SetupQuillmarRoad(int index);
  void ShowQuillmarRoadPopup();
  void ShowSeasonalQuillmarLeaguePopup();
  void SetupEnlessRoadInfo(const std::string& text);

  // Restores the menus' canvas, hides the progression button's tutorial
  // highlight and stops the loop, then closes; answers false all the same
  // (nothing reads the answer but the close-all task, which then waits one
  // frame more).
  bool ClosePopup(bool byManager, bool runDefault) override;
  ui::PopupTexts ShownTexts() const override;

 private:
  void SetupBase(int index);
  void SetupImage();
  void SetMenusCanvasShown(bool shown);
};
