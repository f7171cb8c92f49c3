// `AutoScrollRect`: scroll settings kept on a scroll view for the scenes; it
// only remembers its scroll view's parts when created and does nothing else.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class RectNode;
class ScrollView;
}  // namespace engine

namespace ui {

struct ScrollPadding {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;
};

class AutoScrollRect : public engine::Component {
 public:
  float scrollSpeed = 10.0f;
  ScrollPadding padding;
  bool scrollHorizontal = true;
  bool scrollVertical = true;

  void OnCreate() override;

  engine::ScrollView* ScrollView() const { return scrollView_.Get(); }
  engine::RectNode* Viewport() const { return viewport_.Get(); }
  engine::RectNode* Content() const { return content_.Get(); }

 private:
  engine::Ref<engine::ScrollView> scrollView_;
  engine::Ref<engine::RectNode> viewport_;
  engine::Ref<engine::RectNode> content_;
};

}  // namespace ui
