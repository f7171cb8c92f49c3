/*
 * Runs the choice of one settings category at a time. A click goes from `OnClick` to
 * `SelectCategory`, which unselects the old category, records the new one, lets it show its panel
 * and copies its caption to the title. `SetUp` refreshes availability before it selects, because
 * `Unselect` acts on the stored flag.
 */
#include "menus/settings/options_handler.h"

#include "core/utils/manager_access.h"
#include "engine/core/object.h"
#include "ui/kit/controls.h"

namespace menus {

SettingsCategorySelector::SettingsCategorySelector() { RegisterCall("OnClick", &SettingsCategorySelector::OnClick); }

void SettingsCategorySelector::RefreshVisibility() {
  const bool platformAllows = !m_OnlyDesktop || !GameUtils::IsMobile();
  if (!m_Implemented || !platformAllows) {
    m_IsAvailable = false;
  } else if (!GameUtils::IsUserAuthenticated()) {
    // `m_EulaAccepted` asks for an accepted licence, and acceptance is looked up for signed-in
    // players only, so signed out it hides the category just as `m_OnlyLogged` does.
    m_IsAvailable = !m_OnlyLogged && !m_EulaAccepted;
  } else {
    m_IsAvailable = !m_EulaAccepted || GameUtils::HasAcceptedCurrentEula();
  }
  // This hides the button alone; the panel is a separate object, hidden by `SetUp` or `Unselect`.
  GetObject().SetActive(m_IsAvailable);
}

void SettingsCategorySelector::Select() {
  if (engine::Label* caption = m_Text.Get()) caption->SetColor(kSelectedCaption);
  if (engine::Image* image = m_Image.Get()) image->SetSprite(m_SelectedSprite);
  ui::kit::SetShown(m_Category, true);
}

void SettingsCategorySelector::Unselect() {
  if (!m_IsAvailable) return;
  if (engine::Label* caption = m_Text.Get()) caption->SetColor(kUnselectedCaption);
  if (engine::Image* image = m_Image.Get()) image->SetSprite(m_DefaultSprite);
  ui::kit::SetShown(m_Category, false);
  for (const engine::Ref<engine::Object>& window : m_SubWindows) {
    if (engine::Object* shown = window.Get()) shown->SetActive(false);
  }
}

void SettingsCategorySelector::OnClick() {
  // Checked here because `SelectCategory` takes any selector, available or not.
  if (!m_IsAvailable) return;
  if (OptionsHandler* screen = m_OptionsHandler.Get()) screen->SelectCategory(this);
}

OptionsHandler::OptionsHandler() { RegisterCall("ResetSelection", &OptionsHandler::ResetSelection); }

void OptionsHandler::SetUp() {
  for (const engine::Ref<engine::Object>& panel : m_Categories) {
    if (engine::Object* shown = panel.Get()) shown->SetActive(false);
  }
  for (const engine::Ref<SettingsCategorySelector>& selector : m_SettingsCategoriesHandlers) {
    if (SettingsCategorySelector* category = selector.Get()) category->RefreshVisibility();
  }
  SelectCategory(m_DefaultCategory.Get());
}

void OptionsHandler::SelectCategory(SettingsCategorySelector* category) {
  SettingsCategorySelector* current = m_CurrentCategory.Get();
  // Choosing the current category again skips `Unselect`, so its open sub-windows are left as they
  // are.
  if (current != nullptr && current != category) current->Unselect();
  m_CurrentCategory = engine::Ref<SettingsCategorySelector>(category);
  // Null leaves no category selected, and the title keeps its last text.
  if (category == nullptr) return;
  category->Select();
  RefreshCategoryTitle();
}

void OptionsHandler::RefreshCategoryTitle() {
  const SettingsCategorySelector* current = m_CurrentCategory.Get();
  if (current == nullptr) return;
  const engine::Label* caption = current->m_Text.Get();
  if (engine::Label* title = m_SubcategoryText.Get(); title != nullptr && caption != nullptr) {
    title->SetText(caption->Text());
  }
}

void OptionsHandler::ResetSelection() { SelectCategory(m_DefaultCategory.Get()); }

}  // namespace menus
