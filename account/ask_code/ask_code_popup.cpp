/*
 * Builds the object tree of the code-entry popup and binds its controls to the handler that is
 * added to the same root. No code cells exist after this: the tree holds only an inactive
 * template, which the handler copies once Setup tells it the code length. The buttons reach the
 * handler through call names that its constructor registers, so layout and handler must take those
 * names from the same constants.
 */
#include "account/ask_code/ask_code_popup.h"

#include "account/ask_code/popup_ask_code_handler.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text_input.h"
#include "ui/kit/layout_kit.h"
#include "ui/popups/popup_layouts.h"
#include "ui/popups/popups_manager.h"

namespace account {

namespace {

namespace kit = ui::kit;
using C = AskCodeControls;

constexpr engine::Vec2 kButton{260.0f, 90.0f};
constexpr engine::Vec2 kCell{90.0f, 110.0f};

// A cell: an input field whose first child holds its background, its
// placeholder and (third) the label of its character.
engine::Object& BuildCellTemplate(engine::Object& parent) {
  engine::Object& cell = kit::Panel(parent, C::kCellTemplate, {0.0f, 0.0f}, kCell);
  cell.Add<engine::Image>();
  auto& input = cell.Add<engine::TextInput>();
  // One character per cell; the whole code is held by the ghost input, and the cells only receive
  // single characters from it.
  input.SetCharacterLimit(1);
  engine::Object& area = kit::Panel(cell, "Area", {0.0f, 0.0f}, kCell);
  // The order of these three children matters: the handler finds the character's label as child 2
  // of the area, so a new child must go after the text label.
  kit::Image(area, "Background", {0.0f, 0.0f}, kCell);
  input.SetPlaceholder(&kit::Label(area, "Placeholder", "", {0.0f, 0.0f}, kCell));
  input.SetTextComponent(&kit::Label(area, "Text", "", {0.0f, 0.0f}, kCell));
  // The template stays hidden, and its copies start out inactive too, so the handler switches each
  // copy on after making it.
  cell.SetActive(false);
  return cell;
}

}  // namespace

void BuildAskCodeLayout(engine::Object& root, const PopupAskCodeServices& services) {
  ui::BuildPopupWindow(root);
  auto& h = root.Add<PopupAskCodeHandler>(services);
  h.m_PopupType = ui::PopupKind::ASK_CODE;
  engine::Object& title = kit::Panel(root, C::kTitle, {0.0f, 240.0f}, {800.0f, 80.0f});
  h.m_Title = &title;
  h.m_TitleText = &kit::Label(title, "Text", "", {0.0f, 0.0f}, {800.0f, 80.0f});
  h.m_Message = &kit::Label(root, C::kMessage, "", {0.0f, 140.0f}, {800.0f, 120.0f});
  engine::Object& container = kit::Panel(root, C::kCells, {0.0f, 10.0f}, {700.0f, 110.0f});
  auto& row = container.Add<engine::HorizontalLayout>();
  row.SetSpacing(12.0f);
  // With stretching and size control off, the cells keep their own 90 by 110 size. Six cells take
  // 6 * 90 + 5 * 12 = 600 of the row's 700 units; seven would need 702.
  row.SetChildForceExpandWidth(false);
  row.SetChildControlWidth(false);
  row.SetChildControlHeight(false);
  h.m_InputContainer = &container;
  h.m_CellTemplate = &BuildCellTemplate(root);
  // The field that takes the keyboard: active and focusable, drawn nowhere.
  auto& ghost = kit::Panel(root, C::kGhostInput, {0.0f, -400.0f}, {1.0f, 1.0f}).Add<engine::TextInput>();
  // Gaining focus must not select the whole code, or the next key would replace all of it; the
  // handler selects the single character to overwrite itself.
  ghost.SetFocusSelectsAll(false);
  h.m_GhostInput = &ghost;
  h.m_ErrorText = &kit::Label(root, C::kStatus, "", {0.0f, -90.0f}, {800.0f, 60.0f});
  h.m_AcceptButton = &kit::Button(root, C::kAccept, "MISC/TID_OK", {180.0f, -240.0f}, kButton, h, C::kConfirmCode);
  h.m_CancelButton =
      &kit::Button(root, C::kCancel, "MISC/TID_BUTTON_CANCEL", {-180.0f, -240.0f}, kButton, h, C::kClosePopup);
  engine::Button& resend =
      kit::Button(root, C::kResend, "LOGIN/TID_BUTTON_RESEND", {0.0f, 10.0f}, kButton, h, C::kResendCode);
  // Hidden at first, and its position here is provisional: the handler moves it beside the last
  // cell and shows it only when the caller supplied a resend function.
  resend.GetObject().SetActive(false);
  h.m_ResendButton = &resend;
}

}  // namespace account
