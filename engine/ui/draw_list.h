// The frame's recorded UI draw list: one item per drawn graphic, in draw
// order (canvases by mode, camera-space first, then sorting order, then
// hierarchy; inside a canvas, hierarchy pre-order), and its text dump, one
// line per item, that tests and the headless client show a screen with.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/tracked.h"
#include "engine/text/rich_text.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_vertex.h"

namespace engine {

class Object;
class Material;

// How a label's text is set in its item's screen rectangle, for pictures
// of the screen (the dump shows the size and styles through `style`).
struct DrawTextLook {
  float size = 0.0f;  // font size in screen pixels
  TextAlign align = TextAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  bool wrap = true;
  bool bold = false;
  bool italic = false;
};

struct DrawItem {
  std::string path;  // object names from the scene root, joined by '/'
  std::string kind;  // "Image", "Label", "Mesh"
  Rect screen;       // bounds on the screen, pixels, origin bottom left
  Color color;       // effective: graphic colour, renderer tint and group alpha
  int sortingOrder = 0;
  std::string sprite;                  // the sprite's name, or empty
  std::string fill;                    // "radial360 0.25" for filled images, else empty
  std::string text;                    // the visible text of labels
  std::string style;                   // kind-specific extras ("bold outline=#000000FF", stencil values)
  DrawTextLook look;                   // labels only
  bool underClip = false;              // inside a clip rectangle, wholly or partly
  bool clipped = false;                // partly outside it (the dump shows it then)
  Rect clip;                           // that rectangle, when under one
  std::shared_ptr<const UiMesh> mesh;  // final vertices, in the object's own space
  std::shared_ptr<const Material> material;
  Ref<Object> object;
};

struct DrawList {
  std::int64_t frame = 0;
  std::vector<DrawItem> items;

  // The items whose path ends with `suffix` (a name or a tail of the path).
  std::vector<const DrawItem*> Find(const std::string& suffix) const;
  const DrawItem* First(const std::string& suffix) const;
};

// One line per item:
//   Canvas/Panel/Title Label [10,20 300x40] #FFFFFFFF "Hello" sprite=... fill=... material=... clip=[...]
std::string DumpDrawList(const DrawList& list);
std::string DumpDrawItem(const DrawItem& item);

}  // namespace engine
