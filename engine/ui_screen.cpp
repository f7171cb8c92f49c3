/*
 * Turns the canvas hierarchy into a flat list of graphics in drawing order, for both the recorded
 * draw list and hit tests. Walk orders the root canvases, collects the items of each in a batch
 * through the recursive Visit, then sorts the batches and joins them. Record and HitTest each run
 * Walk first and share items_ and path_, so neither relies on what the other left there. The items
 * hold raw pointers, good only while the objects and graphics exist. Graphics with a running fade
 * are listed apart and stepped in a pass of their own.
 */
#include "engine/ui_screen.h"

#include <algorithm>

#include "engine/canvas.h"
#include "engine/object.h"
#include "engine/rect_node.h"
#include "engine/scene.h"
#include "engine/ui_graphic.h"
#include "engine/ui_group.h"

namespace engine {

// What an object hands down to its children. Visit copies it before changing anything, so siblings
// do not affect each other.
struct UiScreen::State {
  Mat4 toWorld;
  Rect parentRect;
  float alpha = 1.0f;
  bool blocks = true;
  bool hasClip = false;
  Rect clip;
};

struct UiScreen::Item {
  Graphic* graphic = nullptr;
  Object* object = nullptr;
  Mat4 toWorld;
  Rect nodeRect;
  // Bounds of the node itself, used for hits; the next field bounds what the graphic draws and
  // serves clipping and the draw list.
  Rect nodeScreen;
  Rect screen;
  float alpha = 1.0f;
  bool blocks = true;
  bool hasClip = false;
  Rect clip;
  int sortingOrder = 0;
  std::string path;
};

struct UiScreen::Batch {
  const Canvas* canvas = nullptr;
  Object* root = nullptr;
  State state;
  std::string pathPrefix;
  int rank = 0;  // camera-space canvases draw before overlays
  int sortingOrder = 0;
  std::vector<Item> items;
};

namespace {

// Where an object sits among everything loaded: its scene's place in load
// order (the persistent scene last), then its sibling indices from the root.
std::vector<int> HierarchyKey(const Object& object, const Scenes& scenes) {
  std::vector<int> key;
  for (const Object* o = &object; o != nullptr; o = o->Parent()) key.push_back(o->SiblingIndex());
  int sceneIndex = 0;
  int found = -1;
  scenes.ForEachSearchable([&](const Scene& scene) {
    if (&scene == object.GetScene()) found = sceneIndex;
    ++sceneIndex;
  });
  // Reversed below, the key reads scene, root index and so on down to the object: {0, 2} sorts
  // before {0, 2, 1}, and that before {1, 0}. A scene the loop did not meet gets the number of
  // scenes, which puts it after them.
  key.push_back(found < 0 ? sceneIndex : found);
  std::reverse(key.begin(), key.end());
  return key;
}

std::string PathOf(const Object* object) {
  std::string path;
  for (const Object* o = object; o != nullptr; o = o->Parent()) path = o->Name() + (path.empty() ? "" : "/") + path;
  return path;
}

}  // namespace

UiScreen::UiScreen(Engine& engine) : engine_(engine) {
  fadePass_ = engine_.AddPass(FrameStep::Animation, "ui fades", [this] { StepFades(); });
  recordPass_ = engine_.AddPass(FrameStep::Render, "ui draw list", [this] { Record(); });
}

// The passes capture this, so they must be gone before the object is.
UiScreen::~UiScreen() {
  engine_.RemovePass(fadePass_);
  engine_.RemovePass(recordPass_);
}

void UiScreen::AddCanvas(Canvas& canvas) {
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void UiScreen::RemoveCanvas(Canvas& canvas) { std::erase(canvases_, &canvas); }

void UiScreen::AddFade(Graphic& graphic) {
  for (const auto& f : fades_) {
    if (f.Get() == &graphic) return;
  }
  fades_.emplace_back(graphic);
}

void UiScreen::StepFades() {
  const float scaled = engine_.GetTime().Delta();
  const float unscaled = engine_.GetTime().UnscaledDelta();
  // The size is read again on each turn, so a fade added during StepFade is stepped in this pass
  // too.
  for (std::size_t i = 0; i < fades_.size(); ++i) {
    Graphic* g = fades_[i].Get();
    if (g != nullptr && g->IsActiveAndEnabled()) g->StepFade(scaled, unscaled);
  }
  std::erase_if(fades_, [](const Ref<Graphic>& f) {
    // A fade on an inactive graphic stays listed and waits; it goes once it has ended or its
    // graphic no longer exists.
    const Graphic* g = f.Get();
    return g == nullptr || !g->IsFading();
  });
}

void UiScreen::Walk(bool withPaths, std::vector<Item>& out) {
  out.clear();
  std::vector<const Canvas*> roots;
  for (const Canvas* c : canvases_) {
    if (c->IsActiveAndEnabled() && c->IsRootCanvas()) roots.push_back(c);
  }
  if (roots.size() > 1) {
    std::vector<std::pair<std::vector<int>, const Canvas*>> keyed;
    for (const Canvas* c : roots) keyed.emplace_back(HierarchyKey(c->GetObject(), engine_.GetScenes()), c);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) roots[i] = keyed[i].second;
  }

  std::vector<Batch> batches;
  for (const Canvas* c : roots) {
    Batch batch;
    batch.canvas = c;
    batch.root = &c->GetObject();
    const Object* parent = batch.root->Parent();
    if (parent != nullptr) {
      // Only the parent's transform comes in from above a root canvas; alpha, hit blocking and
      // clip start afresh.
      batch.state.toWorld = parent->GetTransform().LocalToWorld();
      if (withPaths) batch.pathPrefix = PathOf(parent) + "/";
    }
    batches.push_back(std::move(batch));
  }
  // Nested canvases with their own sorting join the list as they are found.
  for (std::size_t i = 0; i < batches.size(); ++i) {
    const Canvas* rootCanvas = batches[i].canvas->RootCanvas();
    batches[i].rank = rootCanvas->Mode() == CanvasMode::Camera ? 0 : 1;
    batches[i].sortingOrder = batches[i].canvas->SortingOrder();
    path_ = batches[i].pathPrefix;
    // Visit may append to batches and so move its storage; the batch is taken out first to keep
    // the references passed to Visit valid.
    Batch current = std::move(batches[i]);
    Visit(*current.root, current.state, current, batches, true, withPaths);
    batches[i] = std::move(current);
  }
  // Equal batches keep their order: roots by hierarchy, then nested canvases as found. A nested
  // canvas with sorting order 0 thus draws after all roots of its rank with order 0.
  std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    return a.sortingOrder < b.sortingOrder;
  });
  for (Batch& b : batches) {
    for (Item& item : b.items) out.push_back(std::move(item));
  }
}

void UiScreen::Visit(Object& object, const State& state, Batch& batch, std::vector<Batch>& batches, bool batchRoot,
    bool withPaths) {
  // Leaves the whole subtree out, unplaced as well as undrawn.
  if (!object.ActiveSelf()) return;
  const std::size_t pathLength = path_.size();
  if (withPaths) {
    if (!path_.empty() && path_.back() != '/') path_ += '/';
    path_ += object.Name();
  }

  State next = state;
  const Transform& t = object.GetTransform();
  RectNode* node = nullptr;
  Graphic* graphics[4];
  std::size_t graphicCount = 0;
  bool stopGroups = false;
  const std::size_t componentCount = object.ComponentCount();
  for (std::size_t i = 0; i < componentCount; ++i) {
    auto* part = dynamic_cast<UiPart*>(&object.ComponentAt(i));
    if (part == nullptr) continue;
    switch (part->PartRole()) {
      case UiPart::Role::Node:
        if (node == nullptr) node = static_cast<RectNode*>(part);
        break;
      case UiPart::Role::Canvas:
        // The canvas becomes a batch of its own, and this visit drops the object with its subtree.
        // The batch keeps the parent's state, so outer alpha and clips still apply; batchRoot
        // stops it from being split off again when its turn comes.
        if (!batchRoot && part->IsActiveAndEnabled() && static_cast<Canvas*>(part)->OverrideSorting()) {
          Batch nested;
          nested.canvas = static_cast<Canvas*>(part);
          nested.root = &object;
          nested.state = state;
          nested.pathPrefix = path_.substr(0, pathLength);
          batches.push_back(std::move(nested));
          path_.resize(pathLength);
          return;
        }
        break;
      case UiPart::Role::Group:
        if (part->Enabled()) {
          const auto& group = static_cast<const UiGroup&>(*part);
          if (group.IgnoreParentGroups() && !stopGroups) {
            // Under a parent alpha of 0.5, a group alpha of 0.8 gives 0.8 here instead of 0.4.
            next.alpha = 1.0f;
            next.blocks = true;
            stopGroups = true;
          }
          next.alpha *= group.Alpha();
          next.blocks = next.blocks && group.BlocksHits();
        }
        break;
      case UiPart::Role::Graphic:
        if (part->Enabled() && graphicCount < 4) graphics[graphicCount++] = static_cast<Graphic*>(part);
        break;
      default:
        break;
    }
  }

  Rect rect;
  if (node != nullptr) {
    // Done before the matrix below reads the transform, so a position that placement sets is
    // already in it.
    node->PlaceIn(state.parentRect);
    rect = node->PlacedRect();
  }
  next.toWorld = state.toWorld * Mat4::Trs(t.LocalPosition(), t.LocalRotation(), t.LocalScale());
  next.parentRect = rect;

  // Needs the placed rectangle and the new matrix, hence a second loop. A clip also cuts its own
  // object's graphics, and clips further down can only narrow the area.
  for (std::size_t i = 0; i < componentCount; ++i) {
    auto* clip = dynamic_cast<RectClip*>(&object.ComponentAt(i));
    if (clip == nullptr || !clip->Enabled()) continue;
    const ClipPadding p = clip->Padding();
    const Rect area = TransformedBounds(next.toWorld, RectFromEdges(rect.x + p.left, rect.y + p.bottom,
                                              XMax(rect) - p.right, YMax(rect) - p.top));
    next.clip = next.hasClip ? Intersection(next.clip, area) : area;
    next.hasClip = true;
  }

  for (std::size_t i = 0; i < graphicCount; ++i) {
    Graphic* g = graphics[i];
    if (g->Culled()) continue;
    Item item;
    item.graphic = g;
    item.object = &object;
    item.toWorld = next.toWorld;
    item.nodeRect = rect;
    item.nodeScreen = TransformedBounds(next.toWorld, rect);
    item.screen = TransformedBounds(next.toWorld, g->DrawnRectIn(rect));
    item.alpha = next.alpha;
    item.blocks = next.blocks;
    item.hasClip = next.hasClip;
    item.clip = next.clip;
    item.sortingOrder = batch.sortingOrder;
    // Wholly clipped away: not drawn, not hit.
    if (item.hasClip && !item.clip.Overlaps(item.screen) && !(item.screen.width == 0.0f || item.screen.height == 0.0f))
      continue;
    if (withPaths) item.path = path_;
    batch.items.push_back(std::move(item));
  }

  // Children come after the object's own graphics and so draw over them.
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    Visit(object.Child(i), next, batch, batches, false, withPaths);
  }
  path_.resize(pathLength);
}

std::vector<GraphicHit> UiScreen::HitTest(Vec2 point) {
  Walk(false, items_);
  std::vector<GraphicHit> hits;
  // From the end of the list, so the topmost graphic is the first hit.
  for (std::size_t i = items_.size(); i-- > 0;) {
    const Item& item = items_[i];
    if (!item.graphic->RaycastTarget() || !item.blocks) continue;
    if (item.hasClip && !item.clip.Contains(point)) continue;
    // A cheap test before the matrix is inverted. A 100 x 100 node turned by 45 degrees has bounds
    // about 141 wide, whose corners pass here but fail the exact test in local space.
    if (!item.nodeScreen.Contains(point)) continue;
    const Vec3 local = item.toWorld.Inverse().MultiplyPoint({point.x, point.y, 0.0f});
    if (!item.nodeRect.Contains({local.x, local.y})) continue;
    hits.push_back(GraphicHit{item.object, item.graphic, item.sortingOrder, i});
  }
  return hits;
}

const DrawList& UiScreen::Record() {
  Walk(true, items_);
  last_.frame = engine_.GetTime().FrameCount();
  last_.items.clear();
  last_.items.reserve(items_.size());
  for (Item& item : items_) {
    DrawItem d;
    d.path = std::move(item.path);
    d.kind = item.graphic->DrawKind();
    d.screen = item.screen;
    d.color = item.graphic->GetColor() * item.graphic->RendererColor();
    d.color.a *= item.alpha;
    d.sortingOrder = item.sortingOrder;
    item.graphic->Describe(d);
    if (item.hasClip) {
      const Rect inside = Intersection(item.clip, item.screen);
      // Marked only when the clip cuts into the item; a clip that wholly contains it is not
      // recorded.
      d.clipped = !(inside == item.screen);
      if (d.clipped) d.clip = item.clip;
    }
    d.mesh = item.graphic->GeometryFor(item.nodeRect);
    d.material = item.graphic->Material();
    d.object = Ref<Object>(item.object);
    last_.items.push_back(std::move(d));
  }
  if (journalDrawLists_) {
    std::string dump = DumpDrawList(last_);
    // Only a list that differs from the last one is journalled, so a still screen does not add a
    // record per frame.
    if (dump != lastDump_) {
      engine_.GetJournal().Info("ui.draw", dump, {{"items", std::to_string(last_.items.size())}});
      lastDump_ = std::move(dump);
    }
  }
  return last_;
}

}  // namespace engine
