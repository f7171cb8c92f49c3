/*
 * Tints a label while the pointer is over it and turns clicks into opened addresses. OnStart has
 * to run first, since it finds the label and saves the colour that leaving or disabling puts back;
 * without a label the colour changes do nothing.
 */
#include "ui/links/url_handler.h"

#include "core/utils/manager_access.h"
#include "core/utils/pointer_input.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"

namespace ui {

void UrlHandler::OnStart() {
  m_Label = GetObject().Get<engine::Label>();
  if (const engine::Label* label = m_Label.Get()) m_DefaultColor = label->GetColor();
}

void UrlHandler::OnDisabled() {
  // A label hidden while hovered comes back in its own colour.
  if (engine::Label* label = m_Label.Get()) label->SetColor(m_DefaultColor);
}

void UrlHandler::OnPointerEnter(engine::PointerEvent&) {
  if (engine::Label* label = m_Label.Get()) label->SetColor(m_HoveringColor);
}

void UrlHandler::OnPointerExit(engine::PointerEvent&) {
  if (engine::Label* label = m_Label.Get()) label->SetColor(m_DefaultColor);
}

void UrlHandler::OnPointerClick(engine::PointerEvent&) {
  if (!GameUtils::CanProcessInput()) return;
  if (!m_URLs.empty()) {
    // Configured keys take the whole click, so a link in the label's text is looked up only when
    // the list is empty.
    for (const UrlKey key : m_URLs) OpenConfiguredUrl(*this, key);
    return;
  }
  const engine::Label* label = m_Label.Get();
  if (label == nullptr) return;
  const engine::Vec3 pointer = GameUtils::GetPointerPosition();
  if (const std::optional<std::string> link = label->LinkAt({pointer.x, pointer.y}))
    OpenLink(*this, GetEngine().GetJournal(), *link);
}

}  // namespace ui
