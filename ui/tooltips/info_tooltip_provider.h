// `InfoTooltipProvider`: put on any UI element that has an explanation. On
// the desktop layout its tooltip opens on pointer enter and closes on exit;
// on the phone layout a tap opens it and a second tap, or a press anywhere
// else, closes it. It knows where the box goes (its anchor and sides) and
// what it says: a text id, a finished text, or the text of the status-effect
// or power icon on its own object.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "engine/input/pointer_event.h"
#include "ui/kit/refs.h"

namespace engine {
class RectNode;
}

namespace ui {

class InfoTooltipManager;

// The handles of `InfoTooltipProvider` its layout binds, in one value the
// compiler copies.
struct InfoTooltipProviderRefs : ui::kit::Refs<InfoTooltipProviderRefs> {
  engine::Ref<InfoTooltipManager> m_InfoTooltipManager;
  engine::Ref<engine::RectNode> m_TooltipPosition;
  engine::Ref<engine::RectNode> m_AlternativeTooltipPosition;

  // The provider finds the scene's tooltip manager itself and places the tooltip
  // at its own position without an anchor.
  static constexpr std::array kOptional{std::string_view("m_InfoTooltipManager"), std::string_view("m_TooltipPosition"),
                                        std::string_view("m_AlternativeTooltipPosition")};
};

class InfoTooltipProvider : public engine::Component,
                            public engine::PointerEnterHandler,
                            public engine::PointerExitHandler,
                            public engine::PointerClickHandler,
                            public InfoTooltipProviderRefs {
 public:
  std::string m_TidTag;
  bool m_TidIsText = false;
  bool m_UseScreenPosToLocate = false;
  bool m_ToTop = false;
  bool m_ToRight = false;
  bool m_CameraSpace = false;
  bool m_BlackTooltip = false;
  bool m_IgnoreMobile = false;

  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
  void OnPointerClick(engine::PointerEvent& event) override;

  void ShowTooltip();
  void HideTooltip();
  void RequestComponentTooltip();
  engine::Vec3 GetTooltipPosition() const;
  bool ToRight() const;
  bool ToTop() const;

  bool IsPointerInside() const { return m_PointerInside; }
  bool IsTooltipShown() const { return m_TooltipShown; }

  void OnStart() override;
  void OnUpdate() override;

 private:
  // The provider's own screen point: the UI camera's view of it in camera
  // space, else its world position (screen pixels on an overlay canvas).
  engine::Vec3 ScreenPoint() const;
  bool TapIgnoredByTutorial() const;

  bool m_PointerInside = false;
  bool m_TooltipShown = false;
};

}  // namespace ui
