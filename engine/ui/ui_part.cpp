#include "engine/ui/ui_part.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/ui/rect_node.h"

namespace engine {

void UiPart::OnCreate() {
  if (PartRole() == Role::Node) {
    auto* self = static_cast<RectNode*>(this);
    node_ = self;
    // The parent's list of child nodes no longer holds, nor do the
    // rectangles the children were placed in.
    if (RectNode* parent = self->ParentNode()) parent->childrenStale_ = true;
    GetObject().MarkForPlacement(true);
  } else {
    RectNode& node = RectNode::Of(GetObject());
    node.parts_.push_back(NodePart{this, PartRole()});
    node_ = &node;
  }
  OnPartCreated();
}

void UiPart::OnDestroyed() {
  OnPartDestroyed();
  if (PartRole() == Role::Node) {
    auto* self = static_cast<RectNode*>(this);
    if (RectNode* parent = self->ParentNode()) parent->childrenStale_ = true;
    GetObject().MarkForPlacement(true);
    // Parts that outlive their node (a node removed alone) find none.
    for (const NodePart& p : self->parts_) p.part->node_ = nullptr;
    self->parts_.clear();
  } else if (node_ != nullptr) {
    std::erase_if(node_->parts_, [this](const NodePart& p) { return p.part == this; });
  }
  node_ = nullptr;
}

RectNode* UiPart::PartNode() const { return node_; }

}  // namespace engine
