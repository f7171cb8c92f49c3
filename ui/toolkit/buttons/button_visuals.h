// `ButtonVisuals`: the looks of a game button (default, hovered, clicked -
// the selected one of its sibling group - and non-interactable), its growth
// while hovered, the loading swap while it cannot be used, and selection
// among its sibling buttons on a click.
#pragma once

#include <array>
#include <string_view>

#include "engine/assets/asset_sprite.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "engine/input/pointer_event.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_group.h"
#include "ui/kit/refs.h"
#include "ui/toolkit/buttons/button_handler.h"
#include "ui/toolkit/buttons/button_visual_state.h"
#include "ui/toolkit/buttons/header_button_handler.h"

namespace ui {

// The handles of `ButtonVisuals` its layout binds, in one value the
// compiler copies.
struct ButtonVisualsRefs : ui::kit::Refs<ButtonVisualsRefs> {
  // Shown in place of the label, and only when the button itself is non-interactable and the look
  // is the default one. A non-interactable button in the clicked look keeps its label.
  engine::Ref<engine::Object> m_Loading;
  engine::Ref<engine::Image> m_ButtonBackground;
  engine::Ref<engine::Label> m_ButtonText;
  engine::Ref<engine::Object> m_ClickableFX;
  engine::Ref<engine::Object> m_TutorialHighlight;
  engine::Ref<engine::Button> m_Button;
  engine::Ref<ButtonHandler> m_ButtonHandler;
  engine::Ref<engine::UiGroup> m_CanvasGroup;

  // A button's visuals dress whichever of these parts its button has; only the
  // button itself is needed.
  static constexpr std::array kOptional{std::string_view("m_Loading"),           std::string_view("m_ButtonBackground"),
                                        std::string_view("m_ButtonText"),        std::string_view("m_ClickableFX"),
                                        std::string_view("m_TutorialHighlight"), std::string_view("m_ButtonHandler"),
                                        std::string_view("m_CanvasGroup")};
};

// Pointer events and direct calls such as ChangeSelectedState and ClickBehaviour both drive the
// look, so m_CurrentState can change without any pointer input. The bound handles come from
// ButtonVisualsRefs, while the fields below hold settings and running state.
class ButtonVisuals : public engine::Component,
                      public engine::PointerClickHandler,
                      public engine::PointerEnterHandler,
                      public engine::PointerExitHandler,
                      public ButtonVisualsRefs {
 public:
  bool m_StartSelected = false;
  bool m_ChangeTextColor = false;
  bool m_ChangeBaseColor = false;
  bool m_ChangeSprites = false;
  bool m_EnableClickedVisuals = false;
  // With the default of true, a clicked look is gone once the object has been switched off and on
  // again, unless m_StartSelected brings it back.
  bool m_ResetOnDisable = true;
  bool m_FXWhenClickable = false;
  // While set, a pointer click selects nothing. The owner calls ClickBehaviour itself, which still
  // selects this button and resets its siblings.
  bool m_ManageClickByCode = false;
  bool m_ShowLoadingWhileDisabled = false;
  bool m_IsSelected = false;
  bool m_WasInteractable = false;
  // Kept apart from the button's own interactable flag: forcing gives an unselected button the
  // disabled look, but does not bring up the loading swap.
  bool m_ForceNonInteractable = false;
  bool m_GrowWhileHovered = true;
  engine::Vec3 m_BaseScale{1.0f, 1.0f, 1.0f};
  engine::Vec3 m_GrownScale{1.1f, 1.1f, 1.1f};
  // Seconds from base to grown size. At 0 the full size is reached within the pointer-enter call.
  float m_TimeGrowing = 0.2f;
  // Follows the pointer even on a non-interactable button, which is marked as hovered but neither
  // grows nor changes its look.
  bool m_IsHovered = false;
  engine::SpritePtr m_BaseSprite;
  engine::SpritePtr m_ClickedSprite;
  engine::SpritePtr m_HoveredSprite;
  engine::SpritePtr m_DisabledSprite;
  engine::Color m_BaseColorBackground = engine::Color::White();
  engine::Color m_ClickedColorBackground = engine::Color::White();
  engine::Color m_HoveredColorBackground = engine::Color::White();
  engine::Color m_DisabledColorBackground = engine::Color::White();
  engine::Color m_BaseColorText = engine::Color::White();
  engine::Color m_ClickedColorText = engine::Color::White();
  engine::Color m_HoveredColorText = engine::Color::White();
  engine::Color m_DisabledColorText = engine::Color::White();
  engine::Ref<engine::Object> m_ConsoleUI;
  engine::Ref<HeaderButtonHandler> m_HeaderButton;
  ButtonVisualState m_CurrentState = ButtonVisualState::DEFAULT;

  void ChangeSelectedState(ButtonVisualState state);
  void ClickBehaviour();
  void ResetButtonSize();
  // Resets the size at once, while the look follows on the next frame. A selected button keeps its
  // clicked look either way.
  void ForceNonInteractableVisuals(bool force);
  bool CheckIfInteractable() const;
  void HoverBeginBehaviour();
  void HoverEndBehaviour();

  void OnPointerClick(engine::PointerEvent& event) override;
  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;

  void OnCreate() override;
  void OnEnabled() override;
  void OnStart() override;
  void OnDisabled() override;
  void OnUpdate() override;

 private:
  void StartUp();
  void ReportUnset(const char* field) const;
  void ApplyStartSelection();
  void ApplyLook(const engine::SpritePtr& sprite, const engine::Color& background, const engine::Color& text);
  void SetScale(engine::Vec3 scale) { GetObject().GetTransform().SetLocalScale(scale); }
  // A task, so the growth spreads over frames: halfway through m_TimeGrowing the scale lies
  // between 1.0 and 1.1. Leaving the button must end it, as the size has to be back at base at
  // once.
  engine::Task GrowWhileHovered();
};

}  // namespace ui
