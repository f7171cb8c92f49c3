// Three small popups: `PopupInfoHandler` (INFO, one of four prepared
// explanation panels), `PopupGenericInfoHandler` (GENERIC_INFO, a title and
// a description from the caller) and `PopupTolkIDRewardHandler`
// (TOLKID_REWARD, invites a player without a Tolk account to make one and
// leads to the account popup).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "ui/kit/refs.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_slots.h"

namespace ui {

// The handles of `PopupInfoHandler` its layout binds, in one value the
// compiler copies.
struct PopupInfoRefs : ui::kit::Refs<PopupInfoRefs> {
  engine::Ref<engine::Object> m_Mastery;
  engine::Ref<engine::Object> m_Stats;
  engine::Ref<engine::Object> m_Skills;
  engine::Ref<engine::Object> m_ArenaTickets;
};

class PopupInfoHandler : public PopupHandler, public PopupInfoRefs {
 public:
  enum class INFO_KIND : std::int32_t { MASTERY = 0, STATS = 1, SKILLS = 2, ARENA_TICKETS = 3 };

  // Shows the panel of the kind alone; a value outside the kinds hides all.
  void Setup(int kind);
  void Setup(INFO_KIND kind) { Setup(static_cast<int>(kind)); }
  void DisablePopUp();
};

// The handles of `PopupGenericInfoHandler` its layout binds, in one value the
// compiler copies.
struct PopupGenericInfoRefs : ui::kit::Refs<PopupGenericInfoRefs> {
  engine::Ref<engine::Label> m_Title;
  engine::Ref<engine::Label> m_Description;
};

class PopupGenericInfoHandler : public PopupHandler, public PopupGenericInfoRefs {
 public:
  void Setup(const std::string& title, const std::string& description);
  PopupTexts ShownTexts() const override;
};

class PopupTolkIDRewardHandler : public PopupHandler {
 public:
  // Registers the buttons' calls ("OnJoinTolkButtonClicked", "Close"); a
  // copy keeps them.
  PopupTolkIDRewardHandler();

  void Close() override;
  // Opens the account popup (its handler answers as `AccountPopupSlot`) on
  // its registration panel.
  void OnJoinTolkButtonClicked();
};

}  // namespace ui
