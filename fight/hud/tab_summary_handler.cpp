#include "fight/hud/tab_summary_handler.h"

#include "engine/core/object.h"
#include "engine/ui/canvas.h"

void TabSummaryHandler::SetCanvasSortingPriority(bool raised) {
  engine::Canvas* canvas = GetObject().Get<engine::Canvas>();
  if (canvas == nullptr) return;
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(raised ? kRaisedSortingOrder : kRestingSortingOrder);
}
