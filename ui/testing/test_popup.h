// A popup declared outside the popups layer, as a screen of a later layer
// declares its own: a greeting label, a count and a close button. Tests
// register it with ui::RegisterPopup and show it with
// `PopupsManager::Show<TestPopup>`, so nothing of it lives in ui/popups/.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "ui/popups/popup_handler.h"

namespace popups_testing {

class TestPopup : public ui::PopupHandler {
 public:
  // Registers the close button's call ("Close"); a copy keeps it.
  TestPopup();

  engine::Ref<engine::Label> m_Greeting;
  int m_Count = 0;
  // Connections made to this instance (the registration's connect).
  int m_Connections = 0;

  void Setup(const std::string& greeting, int count);
  ui::PopupTexts ShownTexts() const override;
};

// The popup's layout for `kind`: the greeting and a close button.
void BuildTestPopupLayout(engine::Object& root, ui::PopupKind kind);

}  // namespace popups_testing
