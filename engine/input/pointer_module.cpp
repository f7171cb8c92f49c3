/*
 * Runs each pointer through hit testing, hovering, pressing, dragging and releasing, and sends the
 * matching handler calls. `Process` chooses touches or the mouse for the frame; both refresh the
 * pointer's position, movement and hits before any handler hears of them. The `PointerEvent` kept
 * per touch or mouse button carries the state between frames: `Press` records the press and drag
 * handlers, `Drag` may take the press away again, and `Release` uses up what is left. Handlers can
 * destroy objects, so the event holds tracked references, and these are read again after calls
 * that matter.
 */
#include "engine/input/pointer_module.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/input/hit_source.h"
#include "engine/input/selection.h"
#include "engine/ui/ui_graphic.h"
#include "engine/ui/ui_screen.h"

namespace engine {

namespace events::detail {

void ReportHandlerFailure(Object& target, const char* what) {
  target.GetEngine().GetJournal().Error("ui.events", "A pointer handler failed on '" + target.Name() + "': " + what);
}

}  // namespace events::detail

namespace {

constexpr double kDoubleClickSeconds = 0.3;

// Nearest object that is an ancestor of both, where an object counts as its own ancestor: for a
// button and its label it is the button. Null when either is null or they share no parent.
Object* CommonRoot(Object* a, Object* b) {
  if (a == nullptr || b == nullptr) return nullptr;
  for (Object* x = a; x != nullptr; x = x->Parent()) {
    for (Object* y = b; y != nullptr; y = y->Parent()) {
      if (x == y) return x;
    }
  }
  return nullptr;
}

}  // namespace

PointerModule::PointerModule(Engine& engine, Selection& selection) : engine_(engine), selection_(selection) {
  for (std::size_t i = 0; i < mouse_.size(); ++i) {
    mouse_[i].pointerId = 0;
    // The cast relies on the enum order: index 0 is Left, 1 Right, 2 Middle. `Mouse()` indexes the
    // array the same way.
    mouse_[i].button = static_cast<PointerButton>(i);
  }
}

void PointerModule::AddHitSource(HitSource& source) {
  // A source listed twice would report each of its colliders twice.
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end()) sources_.push_back(&source);
}

void PointerModule::RemoveHitSource(HitSource& source) { std::erase(sources_, &source); }

std::vector<PointerHit> PointerModule::HitsAt(Vec2 point) {
  std::vector<PointerHit> hits;
  // Graphics keep the order of the screen's own hit test and are never sorted against colliders,
  // so a graphic comes first however near a collider is.
  for (const GraphicHit& g : engine_.Facility<UiScreen>().HitTest(point)) {
    hits.push_back(PointerHit{g.object, g.graphic, 0.0f, Vec3{point.x, point.y, 0.0f}, true});
  }
  std::vector<PointerHit> world;
  for (HitSource* source : sources_) source->CollectHits(point, world);
  // Distances are compared across all sources together. The stable sort leaves equal distances in
  // the order the sources were added.
  std::stable_sort(world.begin(), world.end(),
                   [](const PointerHit& a, const PointerHit& b) { return a.distance < b.distance; });
  for (PointerHit& hit : world) {
    // Set here whatever the source wrote, because `IsOverUi` trusts this flag. Hits without an
    // object are dropped, as there would be nothing to send events to.
    hit.graphic = false;
    if (hit.object != nullptr) hits.push_back(hit);
  }
  return hits;
}

const PointerEvent* PointerModule::Touch(int id) const {
  // Ids outside 0 to `kMaxTouches` - 1 and touches that are not down give null, so the mouse-only
  // and game-made cases need no check by the caller.
  if (id < 0 || id >= static_cast<int>(kMaxTouches) || !touchLive_[static_cast<std::size_t>(id)]) return nullptr;
  return &touches_[static_cast<std::size_t>(id)];
}

bool PointerModule::IsOverUi(int pointerId) const {
  const PointerEvent* event = pointerId == 0 && mouseSeen_ ? &mouse_[0] : Touch(pointerId);
  if (event == nullptr) return false;
  // Looking at the first hit is enough: `HitsAt` puts graphics before colliders, so if the first
  // is a collider there is no graphic at all.
  return !event->hits.empty() && event->hits.front().graphic;
}

void PointerModule::Process(const DeviceState& state) {
  bool anyTouch = false;
  if (state.touchscreen.present) {
    for (const TouchState& t : state.touchscreen.touches) {
      anyTouch = anyTouch || t.press.held || t.press.pressedThisFrame || t.press.releasedThisFrame;
    }
    ProcessTouches(state.touchscreen);
  }
  // The mouse is left out of any frame with touch activity, including the frame in which the last
  // finger lifts.
  if (!anyTouch && state.mouse.present) ProcessMouse(state.mouse);
}

void PointerModule::ProcessTouches(const TouchscreenState& touches) {
  for (std::size_t id = 0; id < kMaxTouches; ++id) {
    const TouchState& t = touches.touches[id];
    const bool pressed = t.press.pressedThisFrame;
    const bool released = t.press.releasedThisFrame;
    // A touch pressed and released within one frame is not skipped: it runs through enter, down,
    // up, click and exit in this single pass.
    if (!t.press.held && !pressed && !released) continue;
    PointerEvent& event = touches_[id];
    // A new touch starts from a blank event, so no hover or press of an earlier finger with the
    // same id remains. Taking its position now makes the first movement zero even if its press was
    // not seen.
    if (!touchLive_[id]) {
      event = PointerEvent{};
      event.pointerId = static_cast<int>(id);
      event.position = t.position;
      touchLive_[id] = true;
    }
    const Vec2 position = t.position;
    event.delta = pressed ? Vec2{} : position - event.position;
    event.position = position;
    event.used = false;
    event.hits = HitsAt(position);
    if (pressed) {
      // Hovering first is what puts enter before down for a touch.
      Hover(event, event.Current());
      Press(event);
    }
    if (released) {
      Release(event);
      // A lifted finger is over nothing, so everything it hovered is exited, after up and click.
      // The `continue` then skips dragging for this frame.
      Hover(event, nullptr);
      touchLive_[id] = false;
      continue;
    }
    Hover(event, event.Current());
    Drag(event);
  }
}

void PointerModule::ProcessMouse(const MouseState& mouse) {
  const Vec2 position = mouse.position;
  PointerEvent& left = mouse_[0];
  // Worked out before the loop overwrites `left.position`. The first frame has no earlier
  // position, so it gives no movement instead of a jump from the origin.
  const Vec2 delta = mouseSeen_ ? position - left.position : Vec2{};
  mouseSeen_ = true;
  std::vector<PointerHit> hits = HitsAt(position);
  for (std::size_t b = 0; b < mouse_.size(); ++b) {
    PointerEvent& event = mouse_[b];
    event.position = position;
    event.delta = delta;
    event.used = false;
    // The hit test runs once and each button's event gets its own copy.
    event.hits = hits;
    event.scrollDelta = b == 0 ? mouse.scroll : Vec2{};
    const ButtonState& button = mouse.buttons[b];
    if (button.pressedThisFrame) {
      event.delta = {};
      Press(event);
    }
    if (button.releasedThisFrame) Release(event);
    // Only the left event hovers; otherwise one mouse movement would send enter and exit three
    // times. It comes after press and release, unlike the touch path.
    if (b == 0) Hover(event, event.Current());
    Drag(event);
  }
  if (left.scrollDelta.SqrLength() > 0.0f) {
    events::ExecuteUp<ScrollHandler>(left.Current(), [&](ScrollHandler& h) { h.OnScroll(left); });
  }
}

void PointerModule::DeselectIfElsewhere(Object* pressed) {
  // A press on a label inside a button finds the button, so an already selected button stays
  // selected. A press on nothing gives null and clears the selection.
  Object* focusable = events::HandlerOf<Focusable>(pressed);
  if (focusable != selection_.Current()) selection_.SetSelected(nullptr);
}

void PointerModule::Press(PointerEvent& event) {
  Object* current = event.Current();
  event.eligibleForClick = true;
  event.delta = {};
  event.dragging = false;
  event.useDragThreshold = true;
  event.pressPosition = event.position;
  event.pressHit = event.hits.empty() ? PointerHit{} : event.hits.front();
  // Done before the down handlers run, since a `Focusable` selects itself in its own
  // `OnPointerDown`.
  DeselectIfElsewhere(current);

  Object* pressed =
      events::ExecuteUp<PointerDownHandler>(current, [&](PointerDownHandler& h) { h.OnPointerDown(event); });
  // An object that only handles clicks gets no down call but is still stored as the press, or
  // `Release` could never match it for a click.
  if (pressed == nullptr) pressed = events::HandlerOf<PointerClickHandler>(current);
  const double now = engine_.GetTime().RealSinceStartupDouble();
  // Counts presses on the same handler, timed from press to press: a second one after 0.2 s makes
  // `clickCount` 2, after 0.4 s it is 1 again.
  if (pressed != nullptr && pressed == event.lastPress.Get() && now - event.clickTime < kDoubleClickSeconds) {
    ++event.clickCount;
  } else {
    event.clickCount = 1;
  }
  event.clickTime = now;
  event.press = Ref<Object>(pressed);
  event.rawPress = Ref<Object>(current);
  event.lastPress = Ref<Object>(pressed);
  Object* drag = events::HandlerOf<DragHandler>(current);
  event.drag = Ref<Object>(drag);
  if (drag != nullptr) {
    // Runs after `useDragThreshold` was reset to true, so a handler can turn it off here to have
    // the drag begin with the first movement.
    events::Execute<InitializePotentialDragHandler>(
        drag, [&](InitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(event); });
  }
}

void PointerModule::Release(PointerEvent& event) {
  Object* current = event.Current();
  Object* press = event.press.Get();
  // Up goes to the object that took the press, wherever the pointer is now.
  events::Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(event); });
  Object* clickHandler = events::HandlerOf<PointerClickHandler>(current);
  Object* drag = event.drag.Get();
  // A click needs the nearest click handler under the release to be the press object. A drag that
  // ends this way gives a click and no drop.
  if (press != nullptr && press == clickHandler && event.eligibleForClick) {
    events::Execute<PointerClickHandler>(press, [&](PointerClickHandler& h) { h.OnPointerClick(event); });
  } else if (drag != nullptr && event.dragging) {
    events::ExecuteUp<DropHandler>(current, [&](DropHandler& h) { h.OnDrop(event); });
  }
  event.eligibleForClick = false;
  event.press.Reset();
  event.rawPress.Reset();
  // Read again because the up, click or drop handler may have destroyed the dragged object.
  drag = event.drag.Get();
  if (drag != nullptr && event.dragging) {
    events::Execute<EndDragHandler>(drag, [&](EndDragHandler& h) { h.OnEndDrag(event); });
  }
  event.dragging = false;
  event.drag.Reset();
}

void PointerModule::Drag(PointerEvent& event) {
  Object* drag = event.drag.Get();
  if (drag == nullptr || !event.IsMoving()) return;
  if (!event.dragging) {
    // Squared lengths avoid a root: 9 pixels give 81, below 100, while 10 pixels give 100 and
    // begin the drag.
    const bool far = !event.useDragThreshold ||
                     (event.pressPosition - event.position).SqrLength() >= kDragThresholdPixels * kDragThresholdPixels;
    if (!far) return;
    events::Execute<BeginDragHandler>(drag, [&](BeginDragHandler& h) { h.OnBeginDrag(event); });
    event.dragging = true;
  }
  // Begin-drag handlers may have destroyed the object or cleared the drag.
  drag = event.drag.Get();
  if (drag == nullptr) return;
  Object* press = event.press.Get();
  // When another object drags, the pressed one gets its up now and loses the click. Clearing
  // `press` keeps `Release` from sending a second up, and makes this block harmless on later
  // moves.
  if (press != drag) {
    events::Execute<PointerUpHandler>(press, [&](PointerUpHandler& h) { h.OnPointerUp(event); });
    event.eligibleForClick = false;
    event.press.Reset();
    event.rawPress.Reset();
  }
  events::Execute<DragHandler>(drag, [&](DragHandler& h) { h.OnDrag(event); });
}

// Moves the hover to `target`, with null meaning nothing. Going from A to its sibling B exits A
// and enters B, while their shared parent hears nothing; going from A to that parent only exits A.
void PointerModule::Hover(PointerEvent& event, Object* target) {
  Object* entered = event.enter.Get();
  // `entered` is null before the first hover and also when the innermost object has been
  // destroyed. In that case its parents can only be found through the `hovered` list.
  if (target == nullptr || entered == nullptr) {
    // Everything hovered is left: the innermost first, then up its parents,
    // then whatever else is still listed.
    std::vector<Object*> order;
    for (Object* t = entered; t != nullptr; t = t->Parent()) order.push_back(t);
    for (const Ref<Object>& h : event.hovered) {
      Object* o = h.Get();
      if (o != nullptr && std::find(order.begin(), order.end(), o) == order.end()) order.push_back(o);
    }
    std::vector<Ref<Object>> hovered = std::move(event.hovered);
    event.hovered.clear();
    for (Object* o : order) {
      // Objects on the parent chain that never got an enter get no exit.
      const bool wasHovered =
          std::any_of(hovered.begin(), hovered.end(), [o](const Ref<Object>& h) { return h.Get() == o; });
      if (wasHovered) events::Execute<PointerExitHandler>(o, [&](PointerExitHandler& x) { x.OnPointerExit(event); });
    }
    if (target == nullptr) {
      event.enter.Reset();
      return;
    }
    entered = nullptr;
  }
  if (entered == target) return;
  Object* common = CommonRoot(entered, target);
  for (Object* t = entered; t != nullptr && t != common; t = t->Parent()) {
    events::Execute<PointerExitHandler>(t, [&](PointerExitHandler& x) { x.OnPointerExit(event); });
    // References to destroyed objects are cleared out along the way.
    std::erase_if(event.hovered, [t](const Ref<Object>& h) { return h.Get() == t || h.Get() == nullptr; });
  }
  event.enter = Ref<Object>(target);
  for (Object* t = target; t != nullptr && t != common; t = t->Parent()) {
    events::Execute<PointerEnterHandler>(t, [&](PointerEnterHandler& x) { x.OnPointerEnter(event); });
    event.hovered.emplace_back(*t);
  }
}

}  // namespace engine
