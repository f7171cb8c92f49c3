#include "fight/tutorials/tutorial_highlight_component_handler.h"

#include "core/log/tutorial_journal.h"

namespace fight {

// The added canvas is switched off rather than removed when the lift ends:
// a removal waits for the frame's end, and a lift that ends and starts again
// in one frame would otherwise take the leaving canvas for the element's own.
void TutorialHighlightComponentHandler::AddHighlight() {
  engine::Object& object = GetObject();
  engine::Canvas* own = object.Get<engine::Canvas>();
  if (own != nullptr && own != addedCanvas_.Get()) {
    hadCanvas_ = true;
    return;
  }
  engine::Canvas* canvas = addedCanvas_.Get();
  if (canvas == nullptr) {
    canvas = &object.Add<engine::Canvas>();
    addedCanvas_ = canvas;
  }
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(m_SortingOrder);
  canvas->SetEnabled(true);
  if (!m_Interactable) {
    engine::UiGroup* group = addedGroup_.Get();
    if (group == nullptr && object.Get<engine::UiGroup>() == nullptr) {
      group = &object.Add<engine::UiGroup>();
      group->SetBlocksHits(false);
      addedGroup_ = group;
    }
    if (group != nullptr) group->SetEnabled(true);
  }
  tutorial_journal::Ui(GetEngine(), "lift on", {{"element", object.Name()}, {"order", std::to_string(m_SortingOrder)}});
}

void TutorialHighlightComponentHandler::RemoveHighlight() {
  if (hadCanvas_) return;
  if (engine::UiGroup* group = addedGroup_.Get()) group->SetEnabled(false);
  engine::Canvas* canvas = addedCanvas_.Get();
  if (canvas == nullptr || !canvas->Enabled()) return;
  canvas->SetEnabled(false);
  tutorial_journal::Ui(GetEngine(), "lift off", {{"element", GetObject().Name()}});
}

}  // namespace fight
