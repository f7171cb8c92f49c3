/*
 * Turns one element's highlight on or off: the highlight objects are set on each call unless kept,
 * while the clicking hand, the canvas and the journal follow only a change of state.
 */
#include "fight/tutorials/tutorial_highlight_handler.h"

#include "core/log/tutorial_journal.h"
#include "engine/core/engine.h"
#include "fight/links/card_screen_links.h"

namespace fight {

void TutorialHighlightHandler::ShowHighlight(bool show, bool keepSorting, bool keepObjects) {
  if (!keepObjects) {
    for (const engine::Ref<engine::Object>& highlight : m_Highlights) {
      if (engine::Object* object = highlight.Get()) object->SetActive(show);
    }
  }
  // A repeated "on" must stop here: it would save the lifted order, 14, over the element's own,
  // say 3, and "off" would then restore 14.
  if (show == m_IsHighlighted) return;
  m_IsHighlighted = show;
  engine::Canvas* canvas = m_Canvas.Get();
  if (show) {
    if (m_ClickingHand) {
      if (CardScreenLinks* screen = m_Screen)
        screen->ShowHandClickingTarget(true, GetObject().GetTransform().Position());
    }
    if (!keepSorting && canvas != nullptr) {
      m_SavedOverrideSorting = canvas->OverrideSorting();
      m_SavedSortingOrder = canvas->OwnSortingOrder();
      canvas->SetOverrideSorting(true);
      canvas->SetSortingOrder(m_HighlightValue);
    }
  } else {
    if (m_ClickingHand) {
      if (CardScreenLinks* screen = m_Screen) screen->ShowHandClickingTarget(false, {});
    }
    // Brings back what the last lifting "on" saved.
    if (!keepSorting && canvas != nullptr) {
      canvas->SetOverrideSorting(m_SavedOverrideSorting);
      canvas->SetSortingOrder(m_SavedSortingOrder);
    }
  }
  tutorial_journal::Ui(GetEngine(), show ? "highlight on" : "highlight off",
                       {{"element", GetObject().Name()}, {"lifted", canvas != nullptr && !keepSorting ? "yes" : "no"}});
}

}  // namespace fight
