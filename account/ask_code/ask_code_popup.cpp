#include "account/ask_code/ask_code_popup.h"

#include <string>

#include "account/ask_code/popup_ask_code_handler.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text_input.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/layout_nodes.h"
#include "ui/popups/popup_layouts.h"
#include "ui/popups/popups_manager.h"

namespace account {

namespace {

engine::Button& ButtonAt(engine::Object& parent, const std::string& name, engine::Vec2 at, const std::string& captionId,
                         PopupAskCodeHandler& handler, const std::string& call) {
  engine::Object& o = AddLayoutNode(parent, name, {260, 90}, at);
  o.Add<engine::Image>();
  auto& button = o.Add<engine::Button>();
  ui::kit::OnClick(button, handler, call);
  AddPopupCaption(o, captionId, {260, 90});
  return button;
}

// A cell: an input field whose first child holds its background, its
// placeholder and (third) the label of its character.
engine::Object& BuildCellTemplate(engine::Object& parent) {
  engine::Object& cell = AddLayoutNode(parent, "CellTemplate", {90, 110}, {0, 0});
  cell.Add<engine::Image>();
  auto& input = cell.Add<engine::TextInput>();
  input.SetCharacterLimit(1);
  engine::Object& area = AddLayoutNode(cell, "Area", {90, 110}, {0, 0});
  AddLayoutNode(area, "Background", {90, 110}, {0, 0}).Add<engine::Image>();
  input.SetPlaceholder(&AddLayoutLabel(area, "Placeholder", {90, 110}, {0, 0}));
  input.SetTextComponent(&AddLayoutLabel(area, "Text", {90, 110}, {0, 0}));
  cell.SetActive(false);
  return cell;
}

}  // namespace

void BuildAskCodeLayout(engine::Object& root) {
  BuildPopupWindow(root);
  auto& h = root.Add<PopupAskCodeHandler>();
  h.m_PopupType = PopupKind::ASK_CODE;
  engine::Object& title = AddLayoutNode(root, "Title", {800, 80}, {0, 240});
  h.m_Title = &title;
  h.m_TitleText = &AddLayoutLabel(title, "Text", {800, 80}, {0, 0});
  h.m_Message = &AddLayoutLabel(root, "Message", {800, 120}, {0, 140});
  engine::Object& container = AddLayoutNode(root, "Cells", {700, 110}, {0, 10});
  auto& row = container.Add<engine::HorizontalLayout>();
  row.SetSpacing(12.0f);
  row.SetChildForceExpandWidth(false);
  row.SetChildControlWidth(false);
  row.SetChildControlHeight(false);
  h.m_InputContainer = &container;
  h.m_CellTemplate = &BuildCellTemplate(root);
  // The field that takes the keyboard: active and focusable, drawn nowhere.
  engine::Object& ghost = AddLayoutNode(root, "GhostInput", {1, 1}, {0, -400});
  auto& ghostInput = ghost.Add<engine::TextInput>();
  ghostInput.SetFocusSelectsAll(false);
  h.m_GhostInput = &ghostInput;
  h.m_ErrorText = &AddLayoutLabel(root, "Status", {800, 60}, {0, -90});
  h.m_AcceptButton = &ButtonAt(root, "Accept", {180, -240}, "MISC/TID_OK", h, "OnConfirmButtonClicked");
  h.m_CancelButton = &ButtonAt(root, "Cancel", {-180, -240}, "MISC/TID_BUTTON_CANCEL", h, "Close");
  engine::Button& resend = ButtonAt(root, "Resend", {0, 10}, "LOGIN/TID_BUTTON_RESEND", h, "OnResendClicked");
  resend.GetObject().SetActive(false);
  h.m_ResendButton = &resend;
}

}  // namespace account
