#include "ui/popups/popup_layouts.h"

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/toggle.h"
#include "ui/popups/popup_blocker_handler.h"
#include "ui/popups/popup_confirmation_handler.h"
#include "ui/popups/popup_info_handlers.h"
#include "ui/popups/popup_rate_us_handler.h"

namespace {

engine::Object& Node(engine::Object& parent, const std::string& name, engine::Vec2 size, engine::Vec2 at) {
  engine::Object& o = parent.GetEngine().CreateObject(name, &parent);
  engine::RectNode& node = o.Add<engine::RectNode>();
  node.SetSizeDelta(size);
  node.SetAnchoredPosition(at);
  return o;
}

engine::Label& LabelAt(engine::Object& parent, const std::string& name, engine::Vec2 size, engine::Vec2 at) {
  return Node(parent, name, size, at).Add<engine::Label>();
}

// A dark window with light texts; buttons in the accent colour (confirm)
// or grey.
constexpr engine::Color kWindowColour{0.13f, 0.15f, 0.22f, 1.0f};
constexpr engine::Color kConfirmColour{0.22f, 0.45f, 0.80f, 1.0f};
constexpr engine::Color kOtherButtonColour{0.36f, 0.37f, 0.42f, 1.0f};

engine::Object& Window(engine::Object& root) { return BuildPopupWindow(root); }

}  // namespace

// A popup's root starts hidden: showing it is its activation.
engine::Object& BuildPopupWindow(engine::Object& root) {
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta({900.0f, 600.0f});
  root.Add<engine::Image>().SetColor(kWindowColour);
  return root;
}

void ReplacePopupLayout(engine::Engine& engine, PopupKind kind, std::function<void(engine::Object&)> builder) {
  engine.GetTemplates().Register("Popups/" + PopupKindName(kind), std::move(builder));
}

void BuildConfirmationLayout(engine::Object& root, PopupKind kind) {
  Window(root);
  auto& h = root.Add<PopupConfirmationHandler>();
  h.m_PopupType = kind;
  h.m_Title = &LabelAt(root, "Title", {800, 80}, {0, 240});
  h.m_Text = &LabelAt(root, "Body", {800, 300}, {0, 40});
  engine::Object& image = Node(root, "Image", {200, 200}, {0, 40});
  h.m_MainImage = &image.Add<engine::Image>();
  image.SetActive(false);
  engine::Object& subtext = Node(root, "Subtext", {800, 60}, {0, -150});
  h.m_ContainerSubtext = &subtext;
  h.m_TextSubtext = &LabelAt(subtext, "Text", {800, 60}, {0, 0});
  engine::Object& confirm = Node(root, "Confirm", {300, 90}, {180, -240});
  confirm.Add<engine::Image>().SetColor(kConfirmColour);
  // The buttons answer a press of the pointer as their handler's clicks.
  confirm.Add<engine::Button>().OnClick().AddCall(h, "ClickConfirm");
  h.m_ButtonConfirm = &confirm;
  h.m_ButtonConfirmText = &LabelAt(confirm, "Caption", {300, 90}, {0, 0});
  engine::Object& cancel = Node(root, "Cancel", {300, 90}, {-180, -240});
  cancel.Add<engine::Image>().SetColor(kOtherButtonColour);
  cancel.Add<engine::Button>().OnClick().AddCall(h, "ClickCancel");
  h.m_ButtonCancel = &cancel;
  h.m_ButtonCancelText = &LabelAt(cancel, "Caption", {300, 90}, {0, 0});
  engine::Object& invalid = Node(root, "Invalid", {80, 80}, {0, 240});
  invalid.Add<engine::Image>();
  h.m_InvalidImage = &invalid;
}

void BuildBlockerLayout(engine::Object& root) {
  Window(root);
  auto& h = root.Add<PopupBlockerHandler>();
  h.m_PopupType = PopupKind::BLOCKER;
  h.m_Text = &LabelAt(root, "Text", {800, 300}, {0, 40});
  engine::Object& primary = Node(root, "Primary", {300, 90}, {180, -240});
  h.m_PrimaryButton = &primary;
  h.m_TextPrimaryButton = &LabelAt(primary, "Caption", {300, 90}, {0, 0});
  engine::Object& secondary = Node(root, "Secondary", {300, 90}, {-180, -240});
  h.m_SecondaryButton = &secondary;
  h.m_TextSecondaryButton = &LabelAt(secondary, "Caption", {300, 90}, {0, 0});
}

void BuildInfoLayout(engine::Object& root) {
  Window(root);
  auto& h = root.Add<PopupInfoHandler>();
  h.m_PopupType = PopupKind::INFO;
  h.m_Mastery = &Node(root, "Mastery", {800, 500}, {0, 0});
  h.m_Stats = &Node(root, "Stats", {800, 500}, {0, 0});
  h.m_Skills = &Node(root, "Skills", {800, 500}, {0, 0});
  h.m_ArenaTickets = &Node(root, "ArenaTickets", {800, 500}, {0, 0});
}

void BuildGenericInfoLayout(engine::Object& root) {
  Window(root);
  auto& h = root.Add<PopupGenericInfoHandler>();
  h.m_PopupType = PopupKind::GENERIC_INFO;
  h.m_Title = &LabelAt(root, "Title", {800, 80}, {0, 240});
  h.m_Description = &LabelAt(root, "Description", {800, 400}, {0, 0});
}

void BuildRateUsLayout(engine::Object& root) {
  Window(root);
  auto& h = root.Add<PopupRateUsHandler>();
  h.m_PopupType = PopupKind::RATE_US;
  h.m_Description = &LabelAt(root, "Description", {800, 300}, {0, 60});
  h.m_CheckBox = &Node(root, "DontShowAgain", {60, 60}, {-300, -200}).Add<engine::Toggle>();
}

void RegisterPopupLayouts(engine::Assets& assets) {
  for (int value = 1; value <= static_cast<int>(PopupKind::PURCHASE_BATTLEPASS); ++value) {
    const auto kind = static_cast<PopupKind>(value);
    const std::string name = PopupKindName(kind);
    if (!PopupKindFromName(name)) continue;  // a gap in the numbers
    std::function<void(engine::Object&)> builder;
    switch (kind) {
      case PopupKind::CONFIRMATION:
      case PopupKind::RECONNECTING:
        builder = [kind](engine::Object& root) { BuildConfirmationLayout(root, kind); };
        break;
      case PopupKind::BLOCKER:
        builder = BuildBlockerLayout;
        break;
      case PopupKind::INFO:
        builder = BuildInfoLayout;
        break;
      case PopupKind::GENERIC_INFO:
        builder = BuildGenericInfoLayout;
        break;
      case PopupKind::RATE_US:
        builder = BuildRateUsLayout;
        break;
      case PopupKind::TOLKID_REWARD:
        builder = [](engine::Object& root) {
          Window(root);
          root.Add<PopupTolkIDRewardHandler>().m_PopupType = PopupKind::TOLKID_REWARD;
        };
        break;
      default:
        builder = [kind](engine::Object& root) {
          Window(root);
          root.Add<PopupHandler>().m_PopupType = kind;
        };
        break;
    }
    assets.RegisterTemplate("Popups/" + name, {"popups"}, std::move(builder));
  }
}
