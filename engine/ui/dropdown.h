// `Dropdown`: a choice among options (text and image). Its caption label and
// image show the chosen option. Showing it opens a list (an object
// "Dropdown List" under the dropdown, drawn above everything on a canvas of
// its own, one button per option, the chosen one marked) over a full-screen
// "Blocker" that closes it; choosing an item sets the value and closes it.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset_sprite.h"
#include "engine/input/selection.h"
#include "engine/ui/ui_event.h"

namespace engine {

class Image;
class Label;

struct DropdownOption {
  std::string text;
  SpritePtr image;
};

class Dropdown : public Focusable, public PointerClickHandler, public SubmitHandler, public CancelHandler {
 public:
  static constexpr int kListSortingOrder = 30000;
  static constexpr float kItemHeight = 40.0f;

  Dropdown() = default;
  Dropdown(const Dropdown& other);

  const std::vector<DropdownOption>& Options() const { return options_; }
  void SetOptions(std::vector<DropdownOption> options);
  void AddOptions(const std::vector<std::string>& texts);
  void AddOptions(const std::vector<DropdownOption>& options);
  void ClearOptions();

  int Value() const { return value_; }
  // Clamped to the options (0 when there are none).
  void SetValue(int value) { Set(value, true); }
  void SetValueWithoutNotify(int value) { Set(value, false); }
  ValueEvent<int>& OnValueChanged() { return changed_; }

  void SetCaptionText(Label* label);
  void SetCaptionImage(Image* image);
  // Shows the chosen option in the caption.
  void RefreshShownValue();

  void Show();
  void Hide();
  bool IsExpanded() const { return list_.Get() != nullptr; }
  Object* List() const { return list_.Get(); }

  void OnPointerClick(PointerEvent& event) override;
  void OnSubmit() override;
  void OnCancel() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void Set(int value, bool notify);

  std::vector<DropdownOption> options_;
  int value_ = 0;
  Ref<Label> captionText_;
  Ref<Image> captionImage_;
  Ref<Object> list_;
  Ref<Object> blocker_;
  ValueEvent<int> changed_;
};

}  // namespace engine
