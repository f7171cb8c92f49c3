/*
 * A popup with a greeting and a count, and the code that builds its layout. The constructor
 * registers the call "Close" and the layout binds the button to it by that name, so the two
 * strings must stay the same.
 */
#include "ui/testing/test_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/layout_nodes.h"
#include "ui/popups/popup_layouts.h"

namespace popups_testing {

TestPopup::TestPopup() { RegisterCall("Close", &TestPopup::Close); }

void TestPopup::Setup(const std::string& greeting, int count) {
  // Without a label the greeting is dropped, but the count is still stored.
  if (engine::Label* label = m_Greeting.Get()) label->SetText(greeting);
  m_Count = count;
}

ui::PopupTexts TestPopup::ShownTexts() const {
  ui::PopupTexts texts;
  if (const engine::Label* label = m_Greeting.Get()) texts.text = label->Text();
  return texts;
}

void BuildTestPopupLayout(engine::Object& root, ui::PopupKind kind) {
  ui::BuildPopupWindow(root);
  auto& h = root.Add<TestPopup>();
  h.m_PopupType = kind;
  h.m_Greeting = &ui::AddLayoutLabel(root, "Greeting", {800, 200}, {0, 100});
  engine::Object& close = ui::AddLayoutNode(root, "Close", {300, 90}, {0, -240});
  close.Add<engine::Image>();
  ui::kit::OnClick(close.Add<engine::Button>(), h, "Close");
  ui::AddPopupCaption(close, "MISC/TID_BUTTON_CLOSE", {300, 90});
}

}  // namespace popups_testing
