/*
 * Keeps a chosen index within a list of options, mirrors it in the caption, and builds the popup
 * objects each time the list is shown. Clicks and submits lead to Show, which creates the blocker
 * and one button per option; those buttons call back into SetValue and Hide. The popup is held
 * only by tracked references, and whether the list reference resolves is what counts as expanded.
 */
#include "engine/ui/dropdown.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"

namespace engine {

// The list and blocker references are left out on purpose of copying: a copy starts closed, and
// hiding it cannot destroy the popup of the original.
Dropdown::Dropdown(const Dropdown& other)
    : Focusable(other),
      PointerClickHandler(other),
      SubmitHandler(other),
      CancelHandler(other),
      options_(other.options_),
      value_(other.value_),
      captionText_(other.captionText_),
      captionImage_(other.captionImage_),
      changed_(other.changed_) {}

void Dropdown::SetOptions(std::vector<DropdownOption> options) {
  options_ = std::move(options);
  // Brings the old value into the new range without raising the event: value 2 with two new
  // options becomes 1. Set returns early when the value stays the same, so the refresh after it is
  // still needed to show the new option's text.
  Set(value_, false);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  // Appending cannot push a valid value out of range, so no clamping is needed here.
  for (const std::string& text : texts) options_.push_back(DropdownOption{text, nullptr});
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& options) {
  options_.insert(options_.end(), options.begin(), options.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options_.clear();
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
  const int last = static_cast<int>(options_.size()) - 1;
  // With three options, 7 becomes 2 and -1 becomes 0; with none, the result is 0.
  const int clamped = last < 0 ? 0 : (value < 0 ? 0 : (value > last ? last : value));
  if (clamped == value_) return;
  value_ = clamped;
  // The caption is updated before the listeners run, so they see the value and the caption agree.
  RefreshShownValue();
  if (notify) changed_.Invoke(value_);
}

void Dropdown::SetCaptionText(Label* label) {
  captionText_ = Ref<Label>(label);
  RefreshShownValue();
}

void Dropdown::SetCaptionImage(Image* image) {
  captionImage_ = Ref<Image>(image);
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  const DropdownOption* option =
      value_ >= 0 && value_ < static_cast<int>(options_.size()) ? &options_[static_cast<std::size_t>(value_)] : nullptr;
  if (Label* caption = captionText_.Get()) caption->SetText(option != nullptr ? option->text : std::string());
  if (Image* image = captionImage_.Get()) {
    image->SetSprite(option != nullptr ? option->image : nullptr);
    // Disabled when there is no picture, since an Image without a sprite still draws a plain quad.
    image->SetEnabled(option != nullptr && option->image != nullptr);
  }
}

void Dropdown::Show() {
  // Showing again while open would overwrite the references to the first popup, and Hide could
  // then no longer reach it.
  if (IsExpanded() || !IsActiveAndEnabled() || !IsInteractable()) return;
  Engine& engine = GetEngine();
  Object& self = GetObject();
  const Canvas* rootCanvas = nullptr;
  // Without a canvas above, the list still opens but has no blocker to close it.
  if (const Canvas* canvas = self.GetInParent<Canvas>()) rootCanvas = canvas->RootCanvas();

  // The blocker covers the whole root canvas just below the list.
  if (rootCanvas != nullptr) {
    Object& blocker = engine.CreateObject("Blocker", &rootCanvas->GetObject());
    RectNode::Of(blocker).Stretch();
    auto& blockerCanvas = blocker.Add<Canvas>();
    blockerCanvas.SetOverrideSorting(true);
    blockerCanvas.SetSortingOrder(kListSortingOrder - 1);
    blocker.Add<Image>().SetColor(Color::Clear());
    // The listener holds a tracked reference, not `this`: the blocker hangs under the root canvas,
    // so its lifetime is not tied to the dropdown's.
    Ref<Dropdown> owner(this);
    blocker.Add<Button>().OnClick().AddListener([owner] {
      if (Dropdown* d = owner.Get()) d->Hide();
    });
    blocker_ = Ref<Object>(blocker);
  }

  Object& list = engine.CreateObject("Dropdown List", &self);
  RectNode& listNode = RectNode::Of(list);
  // Anchored to the bottom edge with its pivot at the top, the list hangs below the dropdown at
  // the same width; three options make it 120 high.
  listNode.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  listNode.SetPivot({0.5f, 1.0f});
  listNode.SetSizeDelta({0.0f, kItemHeight * static_cast<float>(options_.size())});
  listNode.SetAnchoredPosition({0.0f, 0.0f});
  auto& listCanvas = list.Add<Canvas>();
  listCanvas.SetOverrideSorting(true);
  listCanvas.SetSortingOrder(kListSortingOrder);
  list.Add<Image>();
  for (std::size_t i = 0; i < options_.size(); ++i) {
    const DropdownOption& option = options_[i];
    Object& item = engine.CreateObject("Item " + std::to_string(i) + ": " + option.text, &list);
    RectNode& itemNode = RectNode::Of(item);
    itemNode.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    itemNode.SetPivot({0.5f, 1.0f});
    itemNode.SetSizeDelta({0.0f, kItemHeight});
    // Items stack downward from the list's top: item 2 starts 80 below it.
    itemNode.SetAnchoredPosition({0.0f, -kItemHeight * static_cast<float>(i)});
    auto& background = item.Add<Image>();
    if (static_cast<int>(i) == value_) background.SetColor({0.8f, 0.8f, 0.8f, 1.0f});
    Ref<Dropdown> owner(this);
    const int index = static_cast<int>(i);
    item.Add<Button>().OnClick().AddListener([owner, index] {
      if (Dropdown* d = owner.Get()) {
        // The value is set first, so listeners of the change run while the list still counts as
        // expanded. Choosing the option already chosen raises no event but still closes the list.
        d->SetValue(index);
        d->Hide();
      }
    });
    Object& text = engine.CreateObject("Item Label", &item);
    RectNode::Of(text).Stretch();
    auto& label = text.Add<Label>();
    label.SetText(option.text);
    label.SetFontSize(kItemHeight * 0.5f);
    if (option.image != nullptr) {
      Object& icon = engine.CreateObject("Item Image", &item);
      RectNode& iconNode = RectNode::Of(icon);
      iconNode.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
      iconNode.SetSizeDelta({kItemHeight, kItemHeight});
      iconNode.SetAnchoredPosition({kItemHeight * 0.5f, 0.0f});
      icon.Add<Image>().SetSprite(option.image);
    }
  }
  list_ = Ref<Object>(list);
}

// Harmless when already closed, as each reference is checked. Resetting them makes IsExpanded
// false at once, whenever the destruction itself takes effect.
void Dropdown::Hide() {
  if (Object* list = list_.Get()) GetEngine().Destroy(*list);
  if (Object* blocker = blocker_.Get()) GetEngine().Destroy(*blocker);
  list_.Reset();
  blocker_.Reset();
}

void Dropdown::OnPointerClick(PointerEvent& event) {
  if (event.button == PointerButton::Left) Show();
}

void Dropdown::OnSubmit() { Show(); }

void Dropdown::OnCancel() { Hide(); }

void Dropdown::OnEnabled() {
  Focusable::OnEnabled();
  RefreshShownValue();
}

void Dropdown::OnDisabled() {
  // The blocker is not a child of the dropdown, so without this it would stay over the screen
  // after the dropdown is disabled.
  Hide();
  Focusable::OnDisabled();
}

}  // namespace engine
