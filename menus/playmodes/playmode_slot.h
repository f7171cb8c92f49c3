// `PlaymodeSlot`: one tile of the play-mode picker and of the events
// section, standing for one `PlayMode`. Its colours follow hover and
// selection; the raid slot shows a mark per missing raid ticket and counts
// down to Monday 00:00 UTC, the event slot follows the current tournament;
// a click opens what the mode leads to (or says why it cannot).
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "menus/links/play_mode.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class ServerDataView;

namespace ui {
class PopupsManager;
}

namespace engine {
class Image;
class Label;
class Material;
class Object;
}  // namespace engine

namespace menus {

class MenusShellLinks;

// What a tile uses of the rest of the game, handed in by its layout.
struct PlaymodeSlotServices : ui::kit::Services<PlaymodeSlotServices> {
  // The menus shell while the menus are loaded: its tutorial, header,
  // refusal banner and the sections a tile opens.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The tournament's registration warning and ranking popup.
  ui::PopupsManager* m_Popups = nullptr;
  // The server configuration that names the weekly raid.
  Slot<ServerDataView>* m_ServerData = nullptr;
};

// What the layout sets, in one value: the handler's copy (a template's
// instance) copies every one of them.
struct PlaymodeSlotRefs : ui::kit::Refs<PlaymodeSlotRefs> {
  bool m_Interactable = true;
  PlayMode m_Playmode = PlayMode::NONE;
  bool m_IsSelected = false;
  std::vector<engine::Ref<engine::Object>> m_Tickets;
  engine::Ref<engine::Object> m_InfoButton;
  engine::Ref<engine::Image> m_ImageBackground;
  engine::Ref<engine::Image> m_Image;
  engine::Ref<engine::Image> m_TitleBanner;
  engine::Ref<engine::Label> m_TextMode;
  engine::Ref<engine::Label> m_TextTimeLeft;
  engine::Ref<engine::Object> m_TimeLeftContainer;
  engine::Ref<engine::Object> m_RankingButton;
  engine::Color m_NormalColor = engine::Color::Clear();
  engine::Color m_SelectedColor = engine::Color::Clear();
  engine::Color m_HoveredColor = engine::Color::Clear();
  // Only the modes that cost tickets, explain themselves or have a ranking
  // lay these out.
  static constexpr std::array kOptional{std::string_view("m_Tickets"), std::string_view("m_InfoButton"),
                                        std::string_view("m_RankingButton")};
};

class PlaymodeSlot : public engine::Component,
                     public engine::PointerClickHandler,
                     public engine::PointerEnterHandler,
                     public engine::PointerExitHandler,
                     public PlaymodeSlotRefs,
                     public PlaymodeSlotServices {
 public:
  static constexpr int kRaidTickets = 7;

  explicit PlaymodeSlot(const PlaymodeSlotServices& services = {});

  void Setup();
  void MakeSelected(bool selected);
  void MakeHovered(bool hovered);
  void SetTournamentSlot();
  void SetRaidSlot();
  // The click of a primary button.
  void ClickSlot();
  void OnInfoButtonClicked();
  void OnRankingButtonClicked();

  void OnPointerClick(engine::PointerEvent& event) override;
  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
  void OnUpdate() override;

 private:
  void Click(bool primary);
  void RegisterCalls();
};

}  // namespace menus
