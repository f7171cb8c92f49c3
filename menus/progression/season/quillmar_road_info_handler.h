// `QuillmarRoadInfoHandler`: the QUILLMAR_ROAD popup, shown once the
// season's road is reached: the season arena, or, from the top league's
// threshold on, the Quillmar chest. A background, a description, the cup
// or the season arena's picture, and the banner of the player's league,
// division and trophies.
#pragma once

#include <string>

#include "engine/core/tracked.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_setup.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace ui {
class PopupsManager;
}

namespace menus {

// What the Quillmar road popup uses of the rest of the game.
struct QuillmarRoadInfoServices : ui::kit::Services<QuillmarRoadInfoServices> {
  // The popups manager that releases the popup, loaded on demand, once it
  // closes.
  ui::PopupsManager* m_Popups = nullptr;
};

class WinDefeatWingsHandler;

// The handles of `QuillmarRoadInfoHandler` its layout binds, in one value the
// compiler copies.
struct QuillmarRoadInfoRefs : ui::kit::Refs<QuillmarRoadInfoRefs> {
  engine::Ref<engine::Image> m_Background;
  engine::Ref<engine::Label> m_DescriptionText;
  engine::Ref<engine::Object> m_QuillmarCup;
  engine::Ref<engine::Object> m_SeasonalArenaImage;
  engine::Ref<WinDefeatWingsHandler> m_TrophyImage;
  engine::Ref<engine::Label> m_LeagueText;
  engine::Ref<engine::Label> m_TrophyText;
};

class QuillmarRoadInfoHandler : public ui::PopupHandler,
                                public ui::PlainPopupSetup,
                                public QuillmarRoadInfoRefs,
                                public QuillmarRoadInfoServices {
 public:
  explicit QuillmarRoadInfoHandler(const QuillmarRoadInfoServices& services = {});
  QuillmarRoadInfoHandler(const QuillmarRoadInfoHandler&) = default;

  std::string m_QuillmarSprite;
  engine::Ref<engine::Label> m_ArenaText;

  // The popups manager's show: the description for the season's best
  // trophies, then the banner.
  void Setup() override;
  void Setup(const std::string& description);
  void SetupTrophyBanner();
  bool ClosePopup(bool byManager, bool runDefault) override;
  ui::PopupTexts ShownTexts() const override;

  // Below the top league the season arena's text with its name, else the
  // Quillmar chest's.
  static std::string Description();
};

}  // namespace menus
