// `PopupRankingInfo`: the RANKING_INFO popup, which explains the arena and
// the raid rankings on two pages chosen by two page buttons; and
// `ShowPopupRankingInfo`, which shows it on one of its pages.
#pragma once

#include "engine/core/tracked.h"
#include "ui/kit/refs.h"
#include "ui/popups/popup_handler.h"

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace ui {
class ButtonVisuals;
}

namespace ui {
class PopupsManager;
}

namespace menus {

// The handles of `PopupRankingInfo` its layout binds, in one value the
// compiler copies.
struct PopupRankingInfoRefs : ui::kit::Refs<PopupRankingInfoRefs> {
  engine::Ref<ui::ButtonVisuals> m_ArenaButton;
  engine::Ref<ui::ButtonVisuals> m_RaidButton;
  engine::Ref<engine::Object> m_ContainerArena;
  engine::Ref<engine::Object> m_ContainerRaid;
};

class PopupRankingInfo : public ui::PopupHandler, public PopupRankingInfoRefs {
 public:
  PopupRankingInfo();
  PopupRankingInfo(const PopupRankingInfo&) = default;

  // Marks the page's button chosen and shows the page.
  void Setup(bool arena);
  // The page and the header only; the buttons keep their look.
  void OnArenaClick();
  void OnRaidClick();

 private:
  void ShowPage(bool arena, const char* labelTextId);
};

// Shows RANKING_INFO on its arena page (`arena`) or its raid page.
PopupRankingInfo* ShowPopupRankingInfo(ui::PopupsManager* popups, bool arena);

}  // namespace menus
