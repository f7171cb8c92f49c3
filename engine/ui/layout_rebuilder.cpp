/*
 * Collects layout changes and rebuilds them once per frame, in a late-update pass. `MarkDirty`
 * queues the topmost group affected; the pass adds groups and fitters whose reference size has
 * changed, then rebuilds the roots from the outermost inwards. Each rebuild finishes the
 * horizontal axis before the vertical, with input running from children to parent and placement
 * from parent to children.
 */
#include "engine/ui/layout_rebuilder.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/layout_fitter.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"

namespace engine {

namespace {

template <class T>
T* EnabledPart(const RectNode& node, UiPart::Role role) {
  // The cast relies on the role: a part must report a role only if it is of the matching type.
  for (const NodePart& entry : node.Parts()) {
    if (entry.role == role && entry.part->Enabled()) return static_cast<T*>(entry.part);
  }
  return nullptr;
}

LayoutGroup* GroupOf(const RectNode& node) { return EnabledPart<LayoutGroup>(node, UiPart::Role::LayoutGroup); }

bool HasController(const RectNode& node) {
  return GroupOf(node) != nullptr || EnabledPart<AspectFitter>(node, UiPart::Role::Fitter) != nullptr;
}

int Depth(const Object& object) {
  int depth = 0;
  for (const Object* o = object.Parent(); o != nullptr; o = o->Parent()) ++depth;
  return depth;
}

template <class F>
void ForEachChildNode(const RectNode& parent, F&& fn) {
  for (const RectNode::Child& child : parent.Children()) {
    if (child.node != nullptr && child.object->ActiveInTree()) fn(*child.node);
  }
}

}  // namespace

LayoutRebuilder::LayoutRebuilder(Engine& engine) : engine_(engine) {
  pass_ = engine_.AddPass(FrameStep::LateUpdate, "layout", [this] { RebuildQueued(); });
}

// The pass captures `this`, so it must not outlive the rebuilder.
LayoutRebuilder::~LayoutRebuilder() { engine_.RemovePass(pass_); }

void LayoutRebuilder::MarkDirty(RectNode& node) {
  // Requests made during a rebuild are dropped, so that placing nodes doesn't queue further
  // rebuilds.
  if (rebuilding_ > 0) return;
  RectNode* root = HasController(node) ? &node : nullptr;
  // Climbs while each parent is itself a group, since a child's size can change all of their
  // totals. For a label in a column in a row, the row is queued; a parent without a group ends the
  // climb.
  for (RectNode* p = node.ParentNode(); p != nullptr && GroupOf(*p) != nullptr; p = p->ParentNode()) {
    root = p;
  }
  // The flag keeps a root from being queued twice; the pass clears it before rebuilding.
  if (root == nullptr || root->layoutQueued_) return;
  root->layoutQueued_ = true;
  queue_.emplace_back(*root);
}

void LayoutRebuilder::AddFitter(AspectFitter& fitter) {
  if (std::find(fitters_.begin(), fitters_.end(), &fitter) == fitters_.end()) fitters_.push_back(&fitter);
}

void LayoutRebuilder::RemoveFitter(AspectFitter& fitter) { std::erase(fitters_, &fitter); }

void LayoutRebuilder::QueueResized() {
  std::erase_if(built_, [](const Built& b) { return b.group.Get() == nullptr; });
  for (std::size_t i = 0; i < built_.size(); ++i) {
    LayoutGroup* group = built_[i].group.Get();
    if (group == nullptr || !group->IsActiveAndEnabled()) continue;
    RectNode& node = RectNode::Of(group->GetObject());
    // Compares with the size recorded at the end of the last placement, which catches resizes that
    // nobody reported.
    if (!(node.Size() == built_[i].size)) MarkDirty(node);
  }
  for (std::size_t i = 0; i < fitters_.size(); ++i) {
    AspectFitter* fitter = fitters_[i];
    RectNode& node = RectNode::Of(fitter->GetObject());
    const RectNode* parent = node.ParentNode();
    const Vec2 parentSize = parent != nullptr ? parent->Size() : Vec2{};
    if (!(parentSize == fitter->FittedParentSize())) MarkDirty(node);
  }
}

void LayoutRebuilder::RebuildQueued() {
  QueueResized();
  if (queue_.empty()) return;
  std::vector<Ref<RectNode>> queued;
  queued.swap(queue_);
  std::vector<std::pair<int, RectNode*>> roots;
  for (const auto& ref : queued) {
    RectNode* node = ref.Get();
    if (node == nullptr) continue;
    node->layoutQueued_ = false;
    if (node->GetObject().ActiveInTree()) roots.emplace_back(Depth(node->GetObject()), node);
  }
  // An outer root may resize an inner one, so it goes first; roots of equal depth keep their queue
  // order.
  std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& [depth, node] : roots) RebuildNow(*node);
}

void LayoutRebuilder::RebuildNow(RectNode& root) {
  if (!root.GetObject().ActiveInTree()) return;
  // A count rather than a flag, so that a nested call doesn't lift the block on `MarkDirty` before
  // the outer one ends.
  ++rebuilding_;
  for (int axis = 0; axis < 2; ++axis) {
    Input(root, axis);
    Place(root, axis);
  }
  --rebuilding_;
}

void LayoutRebuilder::Input(RectNode& node, int axis) {
  LayoutGroup* group = GroupOf(node);
  // A node with only a fitter has no totals to compute, but groups below it still need their
  // input.
  if (group == nullptr && !HasController(node)) return;
  // Children first: a nested group's totals feed this one's.
  ForEachChildNode(node, [&](RectNode& child) { Input(child, axis); });
  if (group == nullptr) return;
  if (axis == 0) {
    group->CalculateLayoutInputHorizontal();
  } else {
    group->CalculateLayoutInputVertical();
  }
}

void LayoutRebuilder::Place(RectNode& node, int axis) {
  bool controller = false;
  // `Apply` sets both width and height, so one call on the first axis is enough. It comes before
  // the node's own group, which then lays out inside the fitted rectangle.
  if (axis == 0) {
    if (auto* fitter = EnabledPart<AspectFitter>(node, UiPart::Role::Fitter)) {
      fitter->Apply();
      controller = true;
    }
  }
  if (LayoutGroup* group = GroupOf(node)) {
    if (axis == 0) {
      group->SetLayoutHorizontal();
    } else {
      group->SetLayoutVertical();
      const Vec2 size = node.Size();
      auto it = std::find_if(built_.begin(), built_.end(), [&](const Built& b) { return b.group.Get() == group; });
      if (it == built_.end()) {
        built_.push_back(Built{Ref<LayoutGroup>(group), size});
      } else {
        it->size = size;
      }
    }
    controller = true;
  }
  // Stops at a node that controls nothing; groups further down are queued as roots of their own.
  if (!controller) return;
  ForEachChildNode(node, [&](RectNode& child) { Place(child, axis); });
}

// Bypasses the queue: a root already waiting there stays queued and is rebuilt again in the next
// pass.
void RebuildLayoutNow(RectNode& root) { root.GetEngine().Facility<LayoutRebuilder>().RebuildNow(root); }

}  // namespace engine
