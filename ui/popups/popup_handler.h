// `PopupHandler`: the base of every popup window, on the root object of its
// layout. It owns the close protocol every popup shares (deactivate, tell
// the popups manager, notify the close listeners), the close control's
// default action and the optional menus header inside the popup. The popups
// manager that loads a popup hands itself in.
#pragma once

#include <string>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/tracked.h"
#include "ui/popups/popup_kind.h"
#include "ui/popups/popup_slots.h"

namespace ui {

class PopupsManager;

// What a popup shows, as its journal line reports it.
struct PopupTexts {
  std::string title;
  std::string text;
  std::string subtext;
  std::vector<std::string> buttons;
};

// How the last accepted close answered.
enum class PopupAnswer { None, Confirm, Cancel };

class PopupHandler : public engine::Component {
 public:
  PopupKind m_PopupType = PopupKind::UNDEFINED;
  Slot<PopupHeader> m_HeaderManager;
  engine::Event<> OnPopUpClose;
  // The popups manager that loaded this popup, handed in with the load; the
  // close is reported to it. Empty for a popup it did not load (a test's
  // own), which closes by itself.
  engine::Ref<PopupsManager> m_PopupsManager;

  // Closes the popup; true when it closed. `byManager`: the popups manager
  // closes it on someone else's behalf (back key, close by kind, close
  // all); `runDefault`: the popup gives its default answer while closing.
  // An override that refuses returns false without calling the base.
  virtual bool ClosePopup(bool byManager, bool runDefault);
  virtual void SetupHeader(const std::string& label, const std::string& subLabel);
  // The action of the popup's own close control.
  virtual void Close();
  virtual void RefreshHeader();

  // What the popup shows now (nothing by default).
  virtual PopupTexts ShownTexts() const { return {}; }
  // The answer of the close being made (none by default).
  virtual PopupAnswer CloseAnswer() const { return PopupAnswer::None; }
};

}  // namespace ui
