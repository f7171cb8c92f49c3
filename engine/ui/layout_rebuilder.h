// `LayoutRebuilder`: the engine's layout step. Changes that move or resize
// laid-out objects queue the outermost layout group (or fitter) they take
// part in; at frame step 9, after OnLateUpdate, every queued layout is
// rebuilt, as are groups and fitters whose rectangle (or parent, for
// fitters) changed size since they were last built. `RebuildLayoutNow` does
// one at once.
#pragma once

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"

namespace engine {

class AspectFitter;
class LayoutGroup;
class Object;
class RectNode;

class LayoutRebuilder final {
 public:
  explicit LayoutRebuilder(Engine& engine);
  ~LayoutRebuilder();

  // Queues the layout this node takes part in (ignored during a rebuild:
  // the layout's own changes do not queue it again).
  void MarkDirty(RectNode& node);
  std::size_t QueuedCount() const { return queue_.size(); }
  // Rebuilds the layout rooted at this node now: horizontal input and
  // placement, then vertical.
  void RebuildNow(RectNode& root);
  // The step-9 pass.
  void RebuildQueued();

  void AddFitter(AspectFitter& fitter);
  void RemoveFitter(AspectFitter& fitter);

 private:
  struct Built {
    Ref<LayoutGroup> group;
    Vec2 size;
  };

  void Input(RectNode& node, int axis);
  void Place(RectNode& node, int axis);
  void QueueResized();

  Engine& engine_;
  std::vector<Ref<RectNode>> queue_;
  std::vector<Built> built_;
  std::vector<AspectFitter*> fitters_;
  int rebuilding_ = 0;
  Engine::PassId pass_ = 0;
};

// Rebuilds the layout rooted at `root` at once.
void RebuildLayoutNow(RectNode& root);

}  // namespace engine
