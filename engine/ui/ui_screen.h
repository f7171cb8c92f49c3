// `UiScreen`: the engine's canvases and what they show. It walks the canvas
// trees top-down (placing every rectangle, folding in groups and clips),
// records the draw list at frame step 10, steps graphic fades at step 8, and
// answers which graphics lie under a screen point, topmost first, for the
// pointer events. A run that reads no draw list every frame can have the
// render step only place the rectangles; the list is then recorded when it
// is asked for. That placement goes only into the subtrees whose objects
// are marked for placement or whose parent rectangle changed. A move of a
// Transform needs no mark: its node reads the move back whenever it is next
// placed, against the anchor point it was made under, as a walk placing
// every frame would.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/quat.h"
#include "engine/core/tracked.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/ui_rect.h"

namespace engine {

class Canvas;
class Graphic;
class Object;
class RectNode;

// A graphic under a point.
struct GraphicHit {
  Object* object = nullptr;
  Graphic* graphic = nullptr;
  int sortingOrder = 0;
  // Its place in the draw order (higher is drawn later, so on top).
  std::size_t drawIndex = 0;
};

class UiScreen final {
 public:
  // The enabled graphics of one object that are drawn and hit; further ones
  // are left out with a journal warning (channel "ui"), once per object.
  static constexpr std::size_t kMaxGraphicsPerObject = 4;

  explicit UiScreen(Engine& engine);
  ~UiScreen();

  void AddCanvas(Canvas& canvas);
  void RemoveCanvas(Canvas& canvas);
  std::size_t CanvasCount() const { return canvases_.size(); }
  void AddFade(Graphic& graphic);

  // Hit-test graphics under the point, topmost first: higher canvas sorting,
  // then later drawn. Graphics under a group that does not block hits, and
  // points outside a clip, are left out.
  std::vector<GraphicHit> HitTest(Vec2 screenPoint);

  // Records the draw list now (the render step does it every frame unless
  // told not to).
  const DrawList& Record();
  // The draw list of the last rendered frame; recorded now when the render
  // step did not.
  const DrawList& LastDrawList();
  std::string Dump() { return DumpDrawList(LastDrawList()); }
  // On (the default), the render step records the draw list; off, it only
  // places every rectangle as the recording walk does, and the list waits
  // for a reader. Journalled draw lists are recorded in either case.
  void SetRecordEachFrame(bool on) { recordEachFrame_ = on; }
  // On, the render step that only places places every rectangle, as the
  // recording walk does, rather than the changed subtrees alone: the check
  // that skipping them changes nothing.
  void SetPlaceEverything(bool on) { placeEverything_ = on; }
  // Writes the dump to the journal (channel "ui.draw") whenever it changes.
  void SetJournalDrawLists(bool on) { journalDrawLists_ = on; }

 private:
  struct Item;
  struct Batch;
  struct State;

  // What a walk of the canvas trees is for: every walk places the
  // rectangles; a hit test also gathers the graphics under their groups and
  // clips, a recording their paths too, in draw order.
  enum class WalkPurpose : std::uint8_t { Place, HitTest, Record };

  // The active and enabled canvases without one above them, in no order.
  void FindRootCanvases(std::vector<const Canvas*>& roots);
  void Walk(WalkPurpose purpose, std::vector<Item>& out);
  void Visit(Object& object, RectNode* node, const State& state, const Batch& batch, std::vector<Batch>& batches,
             bool batchRoot, WalkPurpose purpose, std::vector<Item>& out);
  // Places what may have changed under a node placed in `parentRect`.
  void PlaceChanged(Object& object, RectNode* node, const Rect& parentRect, bool rootCanvasNode, bool whole);
  void StepFades();
  // The render step: the draw list, or only the placed rectangles.
  void Render();
  void WarnDroppedGraphics(Object& object, std::size_t enabledGraphics);

  Engine& engine_;
  std::vector<Canvas*> canvases_;
  std::vector<Ref<Graphic>> fades_;
  std::vector<Ref<Object>> overfullObjects_;
  std::vector<Item> items_;
  std::vector<const Canvas*> roots_;
  std::vector<const Object*> canvasHolders_;
  std::string path_;
  std::string pathArena_;
  DrawList last_;
  std::string lastDump_;
  bool journalDrawLists_ = false;
  bool recordEachFrame_ = true;
  bool placeEverything_ = false;
  // The list is behind the frame: the render step only placed rectangles.
  bool listBehind_ = false;
  Engine::PassId fadePass_ = 0;
  Engine::PassId recordPass_ = 0;
};

}  // namespace engine
