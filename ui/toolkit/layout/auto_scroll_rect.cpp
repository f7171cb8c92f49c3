/*
 * Takes the viewport and content from the scroll view at creation; without one, all three
 * references stay empty.
 */
#include "ui/toolkit/layout/auto_scroll_rect.h"

#include "engine/ui/rect_node.h"
#include "engine/ui/scroll_view.h"

namespace ui {

void AutoScrollRect::OnCreate() {
  engine::ScrollView* view = GetObject().Get<engine::ScrollView>();
  scrollView_ = view;
  if (view == nullptr) return;
  viewport_ = view->Viewport();
  content_ = view->Content();
}

}  // namespace ui
