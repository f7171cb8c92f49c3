// `UrlHandler`: makes a rich-text label a link area. The label takes the
// hover colour while the pointer is over it; a click opens the configured
// addresses of its keys, in order, or, without keys, the web link of the
// rich text under the pointer.
#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "ui/links/open_url.h"

namespace engine {
class Label;
}

namespace ui {

class UrlHandler : public engine::Component,
                   public engine::PointerEnterHandler,
                   public engine::PointerExitHandler,
                   public engine::PointerClickHandler {
 public:
  std::vector<UrlKey> m_URLs;
  engine::Ref<engine::Label> m_Label;
  engine::Color m_DefaultColor = engine::Color::White();
  engine::Color m_HoveringColor{0.0f, 0.0f, 1.0f, 1.0f};

  void SetURLs(std::vector<UrlKey> keys) { m_URLs = std::move(keys); }

  void OnStart() override;
  void OnDisabled() override;
  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
  void OnPointerClick(engine::PointerEvent& event) override;
};

}  // namespace ui
