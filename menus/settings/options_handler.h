// The options screen: category buttons, one panel of setting widgets per
// category and a title naming the selected one. `SetUp` (each time the
// settings popup opens its options tab) hides every panel, works out which
// categories the player may see and selects the default category. The
// screen keeps nothing unsaved: every widget writes at once.
#pragma once

#include <vector>

#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/refs.h"

namespace menus {

class OptionsHandler;

// The handles of `SettingsCategorySelector` its layout binds, in one value the
// compiler copies.
struct SettingsCategorySelectorRefs : ui::kit::Refs<SettingsCategorySelectorRefs> {
  engine::Ref<engine::Object> m_Category;
  engine::Ref<OptionsHandler> m_OptionsHandler;
  engine::Ref<engine::Label> m_Text;
  engine::Ref<engine::Image> m_Image;
};

// One category button with its panel. Hidden when not implemented, on a
// phone when desktop-only, for a signed-out player when only for signed-in
// ones, and until the current licence is accepted when it asks for that.
class SettingsCategorySelector : public engine::Component, public SettingsCategorySelectorRefs {
 public:
  static inline const engine::Color kSelectedCaption = engine::Color::White();
  static inline const engine::Color kUnselectedCaption{160.0f / 255.0f, 207.0f / 255.0f, 1.0f, 1.0f};

  SettingsCategorySelector();
  SettingsCategorySelector(const SettingsCategorySelector&) = default;

  std::string m_CategoryTitleTID;
  std::vector<engine::Ref<engine::Object>> m_SubWindows;
  bool m_Implemented = true;
  bool m_OnlyLogged = false;
  bool m_OnlyDesktop = false;
  bool m_EulaAccepted = false;
  bool m_IsAvailable = true;
  engine::SpritePtr m_SelectedSprite;
  engine::SpritePtr m_DefaultSprite;

  void RefreshVisibility();
  void Select();
  // Only an available category changes its look.
  void Unselect();
  void OnClick();
};

// The handles of `OptionsHandler` its layout binds, in one value the
// compiler copies.
struct OptionsRefs : ui::kit::Refs<OptionsRefs> {
  std::vector<engine::Ref<engine::Object>> m_Categories;
  std::vector<engine::Ref<SettingsCategorySelector>> m_SettingsCategoriesHandlers;
  engine::Ref<engine::Label> m_SubcategoryText;
  engine::Ref<SettingsCategorySelector> m_DefaultCategory;
};

class OptionsHandler : public engine::Component, public OptionsRefs {
 public:
  enum class CATEGORY : int {
    GENERAL = 0,
    DISPLAY = 1,
    SOUND = 2,
    INTERFACE = 3,
    COMBAT = 4,
    REPLAYS = 5,
    PROFILE = 6,
    SECURITY = 7,
    NOTIFICATIONS = 8,
    PAYMENT = 9,
    SUPPORT = 10,
    TERMS = 11,
    VERSION = 12,
    CREDITS = 13,
    NONE = 14,
  };

  OptionsHandler();
  OptionsHandler(const OptionsHandler&) = default;

  engine::Ref<SettingsCategorySelector> m_CurrentCategory;

  void SetUp();
  void SelectCategory(SettingsCategorySelector* category);
  // The title becomes a copy of the selected category's caption.
  void RefreshCategoryTitle();
  void ResetSelection();
  // Nothing is ever unsaved here, so there is nothing to ask.
  void ShowUnsavedChangesPopup() {}
};

}  // namespace menus
