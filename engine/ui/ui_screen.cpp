#include "engine/ui/ui_screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/exact_component.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_group.h"

namespace engine {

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
  Rect nodeScreen;
  Rect screen;
  float alpha = 1.0f;
  bool blocks = true;
  bool hasClip = false;
  Rect clip;
  int sortingOrder = 0;
  std::size_t batch = 0;
  std::size_t pathBegin = 0;  // in the walk's path arena
  std::size_t pathLength = 0;
};

struct UiScreen::Batch {
  const Canvas* canvas = nullptr;
  Object* root = nullptr;
  RectNode* rootNode = nullptr;
  State state;
  std::string pathPrefix;
  bool rootCanvas = false;  // a root canvas's tree, not a nested one's
  int rank = 0;             // camera-space canvases draw before overlays
  int sortingOrder = 0;
  std::size_t index = 0;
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
  key.push_back(found < 0 ? sceneIndex : found);
  std::reverse(key.begin(), key.end());
  return key;
}

// The screen bounds of a rectangle carried by a matrix; without rotation
// in the screen plane two corners do.
Rect ScreenBounds(const Mat4& m, const Rect& r) {
  if (m.At(0, 1) != 0.0f || m.At(1, 0) != 0.0f) return TransformedBounds(m, r);
  const float x0 = m.At(0, 0) * r.x + m.At(0, 3);
  const float x1 = m.At(0, 0) * XMax(r) + m.At(0, 3);
  const float y0 = m.At(1, 1) * r.y + m.At(1, 3);
  const float y1 = m.At(1, 1) * YMax(r) + m.At(1, 3);
  return RectFromEdges(std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1));
}

// How long a unit upright in the object's space is on the screen.
float VerticalScale(const Mat4& m) { return std::hypot(m.At(0, 1), m.At(1, 1)); }

std::string PathOf(const Object* object) {
  std::string path;
  for (const Object* o = object; o != nullptr; o = o->Parent()) path = o->Name() + (path.empty() ? "" : "/") + path;
  return path;
}

}  // namespace

UiScreen::UiScreen(Engine& engine) : engine_(engine) {
  fadePass_ = engine_.AddPass(FrameStep::Animation, "ui fades", [this] { StepFades(); });
  recordPass_ = engine_.AddPass(FrameStep::Render, "ui draw list", [this] { Render(); });
}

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
  for (std::size_t i = 0; i < fades_.size(); ++i) {
    Graphic* g = fades_[i].Get();
    if (g != nullptr && g->IsActiveAndEnabled()) g->StepFade(scaled, unscaled);
  }
  std::erase_if(fades_, [](const Ref<Graphic>& f) {
    const Graphic* g = f.Get();
    return g == nullptr || !g->IsFading();
  });
}

void UiScreen::Render() {
  if (recordEachFrame_ || journalDrawLists_) {
    Record();
    return;
  }
  listBehind_ = true;
  if (placeEverything_) {
    Walk(WalkPurpose::Place, items_);
    return;
  }
  // Placement does not depend on the order of the trees.
  FindRootCanvases(roots_);
  for (const Canvas* c : roots_) {
    Object& root = c->GetObject();
    PlaceChanged(root, ExactComponent<RectNode>(root), Rect{}, true, false);
  }
}

void UiScreen::PlaceChanged(Object& object, RectNode* node, const Rect& parentRect, bool rootCanvasNode, bool whole) {
  // An inactive subtree keeps its marks: it is placed whole when activated.
  if (!object.ActiveSelf()) return;
  whole = whole || object.MarkedForWholePlacement();
  // A root canvas's node follows the screen, which marks nothing.
  if (!whole && !rootCanvasNode && !object.MarkedForPlacement() && (node == nullptr || node->PlacedIn(parentRect))) {
    return;
  }
  if (node != nullptr) {
    node->PlaceInWalk(parentRect, rootCanvasNode);
    const Rect rect = node->PlacedRect();
    for (const RectNode::Child& child : node->Children()) PlaceChanged(*child.object, child.node, rect, false, whole);
  } else {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
      Object& child = object.Child(i);
      PlaceChanged(child, ExactComponent<RectNode>(child), Rect{}, false, whole);
    }
  }
  // Last: placing the children marked this object again.
  object.ClearPlacementMarks();
}

void UiScreen::FindRootCanvases(std::vector<const Canvas*>& roots) {
  // A canvas is a root when no object above it holds an active and enabled
  // canvas as its first one (what `Canvas::ParentCanvas` looks for). Every
  // enabled canvas is listed here, so the objects that hold such a canvas
  // are known without asking each ancestor for its components.
  roots.clear();
  std::vector<const Object*>& holders = canvasHolders_;
  holders.clear();
  for (const Canvas* c : canvases_) {
    if (!c->IsActiveAndEnabled()) continue;
    roots.push_back(c);
    if (ExactComponent<Canvas>(c->GetObject()) == c) holders.push_back(&c->GetObject());
  }
  std::sort(holders.begin(), holders.end());
  std::erase_if(roots, [&holders](const Canvas* c) {
    for (const Object* o = c->GetObject().Parent(); o != nullptr; o = o->Parent()) {
      if (std::binary_search(holders.begin(), holders.end(), o)) return true;
    }
    return false;
  });
}

const DrawList& UiScreen::LastDrawList() {
  if (listBehind_) Record();
  return last_;
}

void UiScreen::Walk(WalkPurpose purpose, std::vector<Item>& out) {
  out.clear();
  pathArena_.clear();
  const bool withPaths = purpose == WalkPurpose::Record;
  // Placement does not depend on the order of the trees; drawing and hits do.
  const bool ordered = purpose != WalkPurpose::Place;
  std::vector<const Canvas*>& roots = roots_;
  FindRootCanvases(roots);
  if (ordered && roots.size() > 1) {
    std::vector<std::pair<std::vector<int>, const Canvas*>> keyed;
    for (const Canvas* c : roots) keyed.emplace_back(HierarchyKey(c->GetObject(), engine_.GetScenes()), c);
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) roots[i] = keyed[i].second;
  }

  std::vector<Batch> batches;
  for (const Canvas* c : roots) {
    Batch batch;
    batch.canvas = c;
    batch.rootCanvas = true;
    batch.root = &c->GetObject();
    batch.rootNode = ExactComponent<RectNode>(*batch.root);
    const Object* parent = batch.root->Parent();
    if (parent != nullptr && ordered) {
      batch.state.toWorld = parent->GetTransform().LocalToWorld();
      if (withPaths) batch.pathPrefix = PathOf(parent) + "/";
    }
    batches.push_back(std::move(batch));
  }
  // Each batch's items go to the end of the list; nested canvases with their
  // own sorting join the batches as they are found.
  bool inOrder = true;
  for (std::size_t i = 0; i < batches.size(); ++i) {
    batches[i].index = i;
    if (ordered) {
      const Canvas* rootCanvas = batches[i].canvas->RootCanvas();
      batches[i].rank = rootCanvas->Mode() == CanvasMode::Camera ? 0 : 1;
      batches[i].sortingOrder = batches[i].canvas->SortingOrder();
      if (i > 0 && (batches[i].rank < batches[i - 1].rank || (batches[i].rank == batches[i - 1].rank &&
                                                              batches[i].sortingOrder < batches[i - 1].sortingOrder))) {
        inOrder = false;
      }
    }
    path_ = batches[i].pathPrefix;
    const Batch current = batches[i];
    Visit(*current.root, current.rootNode, current.state, current, batches, true, purpose, out);
  }
  if (inOrder) return;
  std::vector<std::size_t> place(batches.size());
  std::vector<Batch> sorted = batches;
  std::stable_sort(sorted.begin(), sorted.end(), [](const Batch& a, const Batch& b) {
    if (a.rank != b.rank) return a.rank < b.rank;
    return a.sortingOrder < b.sortingOrder;
  });
  for (std::size_t i = 0; i < sorted.size(); ++i) place[sorted[i].index] = i;
  std::stable_sort(out.begin(), out.end(),
                   [&](const Item& a, const Item& b) { return place[a.batch] < place[b.batch]; });
}

void UiScreen::Visit(Object& object, RectNode* node, const State& state, const Batch& batch,
                     std::vector<Batch>& batches, bool batchRoot, WalkPurpose purpose, std::vector<Item>& out) {
  if (!object.ActiveSelf()) return;
  const bool placeOnly = purpose == WalkPurpose::Place;
  const bool withPaths = purpose == WalkPurpose::Record;
  const std::size_t pathLength = path_.size();
  if (withPaths) {
    if (!path_.empty() && path_.back() != '/') path_ += '/';
    path_ += object.Name();
  }

  State next = state;
  const Transform& t = object.GetTransform();
  Graphic* graphics[kMaxGraphicsPerObject];
  std::size_t graphicCount = 0;
  std::size_t droppedGraphics = 0;
  bool stopGroups = false;
  bool hasClipPart = false;
  static const std::vector<NodePart> kNoParts;
  // Placing alone needs none of the parts: a nested canvas's tree is placed
  // where it stands rather than as a batch of its own.
  const std::vector<NodePart>& parts = node != nullptr && !placeOnly ? node->Parts() : kNoParts;
  for (const NodePart& entry : parts) {
    UiPart* part = entry.part;
    switch (entry.role) {
      case UiPart::Role::Canvas:
        if (!batchRoot && part->IsActiveAndEnabled() && static_cast<Canvas*>(part)->OverrideSorting()) {
          Batch nested;
          nested.canvas = static_cast<Canvas*>(part);
          nested.root = &object;
          nested.rootNode = node;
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
            next.alpha = 1.0f;
            next.blocks = true;
            stopGroups = true;
          }
          next.alpha *= group.GetAlpha();
          next.blocks = next.blocks && group.BlocksHits();
        }
        break;
      case UiPart::Role::Clip:
        hasClipPart = hasClipPart || part->Enabled();
        break;
      case UiPart::Role::Graphic:
        if (!part->Enabled()) break;
        if (graphicCount < kMaxGraphicsPerObject) {
          graphics[graphicCount++] = static_cast<Graphic*>(part);
        } else {
          ++droppedGraphics;
        }
        break;
      default:
        break;
    }
  }

  if (droppedGraphics > 0) WarnDroppedGraphics(object, graphicCount + droppedGraphics);

  Rect rect;
  if (node != nullptr) {
    // Only a root canvas's own node is driven by its canvas: every other node
    // of the walk has the root's canvas above it.
    node->PlaceInWalk(state.parentRect, batchRoot && batch.rootCanvas);
    rect = node->PlacedRect();
  }
  next.parentRect = rect;
  // Without parts there are no clips nor graphics to gather below.
  if (!placeOnly) next.toWorld = state.toWorld * Mat4::Trs(t.LocalPosition(), t.LocalRotation(), t.LocalScale());

  for (const NodePart& entry : hasClipPart ? parts : kNoParts) {
    if (entry.role != UiPart::Role::Clip || !entry.part->Enabled()) continue;
    const auto* clip = static_cast<const RectClip*>(entry.part);
    const ClipPadding p = clip->Padding();
    const Rect area = ScreenBounds(
        next.toWorld, RectFromEdges(rect.x + p.left, rect.y + p.bottom, XMax(rect) - p.right, YMax(rect) - p.top));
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
    item.nodeScreen = ScreenBounds(next.toWorld, rect);
    const Rect drawn = g->DrawnRectIn(rect);
    item.screen = drawn == rect ? item.nodeScreen : ScreenBounds(next.toWorld, drawn);
    item.alpha = next.alpha;
    item.blocks = next.blocks;
    item.hasClip = next.hasClip;
    item.clip = next.clip;
    item.sortingOrder = batch.sortingOrder;
    item.batch = batch.index;
    // Wholly clipped away: not drawn, not hit.
    if (item.hasClip && !item.clip.Overlaps(item.screen) && !(item.screen.width == 0.0f || item.screen.height == 0.0f))
      continue;
    if (withPaths) {
      item.pathBegin = pathArena_.size();
      item.pathLength = path_.size();
      pathArena_ += path_;
    }
    out.push_back(item);
  }

  if (node != nullptr) {
    for (const RectNode::Child& child : node->Children()) {
      Visit(*child.object, child.node, next, batch, batches, false, purpose, out);
    }
  } else {
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
      Object& child = object.Child(i);
      Visit(child, ExactComponent<RectNode>(child), next, batch, batches, false, purpose, out);
    }
  }
  path_.resize(pathLength);
}

void UiScreen::WarnDroppedGraphics(Object& object, std::size_t enabledGraphics) {
  // Once per object: the walk runs several times a frame.
  std::erase_if(overfullObjects_, [](const Ref<Object>& warned) { return !warned; });
  for (const Ref<Object>& warned : overfullObjects_) {
    if (warned.Get() == &object) return;
  }
  overfullObjects_.emplace_back(object);
  engine_.GetJournal().Warning("ui",
                               "Object '" + object.Name() + "' has " + std::to_string(enabledGraphics) +
                                   " enabled graphics; only the first " + std::to_string(kMaxGraphicsPerObject) +
                                   " are drawn and hit",
                               {{"object", object.Name()}, {"graphics", std::to_string(enabledGraphics)}});
}

std::vector<GraphicHit> UiScreen::HitTest(Vec2 point) {
  Walk(WalkPurpose::HitTest, items_);
  std::vector<GraphicHit> hits;
  for (std::size_t i = items_.size(); i-- > 0;) {
    const Item& item = items_[i];
    if (!item.graphic->RaycastTarget() || !item.blocks) continue;
    if (item.hasClip && !item.clip.Contains(point)) continue;
    if (!item.nodeScreen.Contains(point)) continue;
    const Vec3 local = item.toWorld.Inverse().MultiplyPoint({point.x, point.y, 0.0f});
    if (!item.nodeRect.Contains({local.x, local.y})) continue;
    hits.push_back(GraphicHit{item.object, item.graphic, item.sortingOrder, i});
  }
  return hits;
}

const DrawList& UiScreen::Record() {
  listBehind_ = false;
  Walk(WalkPurpose::Record, items_);
  last_.frame = engine_.GetTime().FrameCount();
  // The items are reused from frame to frame, so their strings keep their
  // storage.
  last_.items.resize(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) {
    Item& item = items_[i];
    DrawItem& d = last_.items[i];
    d.path.assign(pathArena_, item.pathBegin, item.pathLength);
    d.kind = item.graphic->DrawKind();
    d.screen = item.screen;
    d.color = item.graphic->GetColor() * item.graphic->RendererColor();
    d.color.a *= item.alpha;
    d.sortingOrder = item.sortingOrder;
    d.sprite.clear();
    d.fill.clear();
    d.text.clear();
    d.style.clear();
    d.look = {};
    item.graphic->Describe(d, item.nodeRect);
    // A label sets its size in its own units; the screen's is scaled.
    d.look.size *= VerticalScale(item.toWorld);
    d.underClip = item.hasClip;
    d.clip = item.hasClip ? item.clip : Rect{};
    d.clipped = item.hasClip && !(Intersection(item.clip, item.screen) == item.screen);
    const std::shared_ptr<const UiMesh>& mesh = item.graphic->GeometryFor(item.nodeRect);
    if (d.mesh != mesh) d.mesh = mesh;
    if (d.material != item.graphic->Material()) d.material = item.graphic->Material();
    if (d.object.Get() != item.object) d.object = Ref<Object>(item.object);
  }
  if (journalDrawLists_) {
    std::string dump = DumpDrawList(last_);
    if (dump != lastDump_) {
      engine_.GetJournal().Info("ui.draw", dump, {{"items", std::to_string(last_.items.size())}});
      lastDump_ = std::move(dump);
    }
  }
  return last_;
}

}  // namespace engine
