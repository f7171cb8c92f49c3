/*
 * Keeps a button's look in step with hovering, selection and whether it can be used. Pointer
 * events and start-up lead to `ChangeSelectedState`, which stores the state, applies sprites and
 * colours through `ApplyLook` and switches the loading, effect and header companions. It relies on
 * the cached `m_WasInteractable`, which `OnUpdate` refreshes, reapplying the look when the value
 * changes. Selection is exclusive among siblings: a click resets them before selecting this
 * button. Growth on hover runs as a task that stops once `m_IsHovered` is cleared.
 */
#include "ui/toolkit/buttons/button_visuals.h"

#include <algorithm>
#include <string>

#include "core/utils/hierarchy.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"

namespace ui {

// A missing button or group counts as allowing use, so with neither set only
// `m_ForceNonInteractable` can say no.
bool ButtonVisuals::CheckIfInteractable() const {
  if (m_ForceNonInteractable) return false;
  const engine::Button* button = m_Button.Get();
  const engine::UiGroup* group = m_CanvasGroup.Get();
  // The control's own flag, not the state combined with the groups above.
  const bool buttonAllows = button == nullptr || (button->Enabled() && button->Interactable());
  const bool groupAllows = group == nullptr || group->Interactable();
  return buttonAllows && groupAllows;
}

void ButtonVisuals::ReportUnset(const char* field) const {
  GetEngine().GetJournal().Error("ui", std::string("ButtonVisuals: ") + field + " is not set",
                                 {{"path", GameUtils::GetHierarchyPath(GetObject())}});
}

void ButtonVisuals::ApplyLook(const engine::SpritePtr& sprite, const engine::Color& background,
                              const engine::Color& text) {
  // With both flags set, the sprite wins and the background colour is left alone. A missing target
  // is reported, and the text is still handled.
  if (m_ChangeSprites || m_ChangeBaseColor) {
    if (engine::Image* image = m_ButtonBackground.Get()) {
      if (m_ChangeSprites) {
        image->SetSprite(sprite);
      } else {
        image->SetColor(background);
      }
    } else {
      ReportUnset("m_ButtonBackground");
    }
  }
  if (m_ChangeTextColor) {
    if (engine::Label* label = m_ButtonText.Get()) {
      label->SetColor(text);
    } else {
      ReportUnset("m_ButtonText");
    }
  }
}

void ButtonVisuals::ChangeSelectedState(ButtonVisualState state) {
  m_CurrentState = state;
  // Every change clears the selection and only CLICKED sets it again, which is why the hover
  // methods ask `m_IsSelected` before they call this.
  m_IsSelected = false;
  engine::Object* fx = m_ClickableFX.Get();
  if (fx != nullptr) fx->SetActive(false);
  // While non-interactable is forced, label and loading object stay as they were. Otherwise
  // loading replaces the label only in DEFAULT on an unusable button.
  if (m_ShowLoadingWhileDisabled && m_Loading.Get() != nullptr && !m_ForceNonInteractable) {
    const bool loading = state == ButtonVisualState::DEFAULT && !m_WasInteractable;
    if (engine::Label* label = m_ButtonText.Get()) label->GetObject().SetActive(!loading);
    m_Loading.Get()->SetActive(loading);
  }
  HeaderButtonHandler* header = m_HeaderButton.Get();
  switch (state) {
    case ButtonVisualState::HOVERED:
      ApplyLook(m_HoveredSprite, m_HoveredColorBackground, m_HoveredColorText);
      if (fx != nullptr && m_WasInteractable) fx->SetActive(m_FXWhenClickable);
      return;  // the header companion is not told of a hover
    case ButtonVisualState::CLICKED:
      m_IsSelected = true;
      ApplyLook(m_ClickedSprite, m_ClickedColorBackground, m_ClickedColorText);
      if (header != nullptr) header->SetState(true);
      return;
    case ButtonVisualState::DEFAULT:
      if (m_WasInteractable) {
        ApplyLook(m_BaseSprite, m_BaseColorBackground, m_BaseColorText);
        if (fx != nullptr) fx->SetActive(m_FXWhenClickable);
      } else {
        ApplyLook(m_DisabledSprite, m_DisabledColorBackground, m_DisabledColorText);
        // This also clears `m_IsHovered`, so a growth task still running ends at the base scale.
        ResetButtonSize();
      }
      if (header != nullptr) header->SetState(false);
      return;
  }
}

void ButtonVisuals::ClickBehaviour() {
  if (!CheckIfInteractable() || m_IsSelected) return;
  if (engine::Object* parent = GetObject().Parent()) {
    // The loop reaches this button too, so the CLICKED call has to come after it.
    for (std::size_t i = 0; i < parent->ChildCount(); ++i) {
      if (auto* sibling = parent->Child(i).Get<ButtonVisuals>())
        sibling->ChangeSelectedState(ButtonVisualState::DEFAULT);
    }
  }
  ChangeSelectedState(ButtonVisualState::CLICKED);
}

void ButtonVisuals::ResetButtonSize() {
  m_IsHovered = false;
  SetScale(m_BaseScale);
}

void ButtonVisuals::ForceNonInteractableVisuals(bool force) {
  // No look is applied here; `OnUpdate` notices the changed result and switches it.
  m_ForceNonInteractable = force;
  if (force) ResetButtonSize();
}

void ButtonVisuals::HoverBeginBehaviour() {
  // Set before the task starts, because its loop ends at once when the flag is false.
  m_IsHovered = true;
  if (!CheckIfInteractable()) return;
  if (!m_IsSelected) ChangeSelectedState(ButtonVisualState::HOVERED);
  if (m_GrowWhileHovered) engine::StartTask(*this, GrowWhileHovered());
}

void ButtonVisuals::HoverEndBehaviour() {
  m_IsHovered = false;
  if (!CheckIfInteractable()) return;
  if (!m_IsSelected) ChangeSelectedState(ButtonVisualState::DEFAULT);
  if (m_GrowWhileHovered) SetScale(m_BaseScale);
}

engine::Task ButtonVisuals::GrowWhileHovered() {
  float elapsed = 0.0f;
  while (elapsed < m_TimeGrowing && m_IsHovered && GetObject().ActiveInTree()) {
    elapsed += GetEngine().GetTime().Delta();
    // Growing from 1.0 to 1.2, half of `m_TimeGrowing` gives t = 0.5 and scale 1.1. A time of zero
    // skips the loop, so nothing is divided by it.
    const float t = std::clamp(elapsed / m_TimeGrowing, 0.0f, 1.0f);
    SetScale(m_BaseScale + (m_GrownScale - m_BaseScale) * t);
    co_await engine::NextFrame();
  }
  SetScale(m_IsHovered ? m_GrownScale : m_BaseScale);
}

void ButtonVisuals::OnPointerClick(engine::PointerEvent& event) {
  if (GameUtils::CanProcessInput() && !m_ManageClickByCode && m_EnableClickedVisuals &&
      event.button == engine::PointerButton::Left) {
    ClickBehaviour();
  }
}

void ButtonVisuals::OnPointerEnter(engine::PointerEvent& /*event*/) { HoverBeginBehaviour(); }
void ButtonVisuals::OnPointerExit(engine::PointerEvent& /*event*/) { HoverEndBehaviour(); }

void ButtonVisuals::ApplyStartSelection() {
  if (m_EnableClickedVisuals) {
    ChangeSelectedState(ButtonVisualState::CLICKED);
  } else {
    // The look stays unchanged, but the button counts as selected, so clicks and hover looks are
    // ignored.
    m_IsSelected = true;
  }
}

void ButtonVisuals::StartUp() {
  m_WasInteractable = CheckIfInteractable();
  engine::Object& object = GetObject();
  // References that are already set are kept; only empty ones are filled from this object.
  if (m_Button.Get() == nullptr) m_Button = object.Get<engine::Button>();
  if (m_ButtonHandler.Get() == nullptr) m_ButtonHandler = object.Get<ButtonHandler>();
  if (m_CanvasGroup.Get() == nullptr) m_CanvasGroup = object.Get<engine::UiGroup>();
  m_HeaderButton = object.Get<HeaderButtonHandler>();
  if (m_StartSelected) {
    ApplyStartSelection();
  } else if (m_CurrentState != ButtonVisualState::CLICKED) {
    ChangeSelectedState(ButtonVisualState::DEFAULT);
  }
}

void ButtonVisuals::OnCreate() {
  m_IsHovered = false;
  SetScale(m_BaseScale);
}

void ButtonVisuals::OnEnabled() {
  if (m_StartSelected) {
    ApplyStartSelection();
  } else if (m_CurrentState == ButtonVisualState::CLICKED) {
    // A selection does not survive being disabled and enabled again unless `m_StartSelected` is
    // set.
    ChangeSelectedState(ButtonVisualState::DEFAULT);
  }
}

void ButtonVisuals::OnStart() { StartUp(); }

void ButtonVisuals::OnDisabled() {
  ResetButtonSize();
  if (m_ResetOnDisable) StartUp();
}

void ButtonVisuals::OnUpdate() {
  const bool interactable = CheckIfInteractable();
  if (interactable == m_WasInteractable) return;
  m_WasInteractable = interactable;
  // A selected button keeps its CLICKED look even when it becomes unusable.
  ChangeSelectedState(m_IsSelected ? ButtonVisualState::CLICKED : ButtonVisualState::DEFAULT);
}

}  // namespace ui
