/*
 * Turns a sprite, a fill setting and a rectangle into vertices, and reports the sprite's natural
 * size to layout. Setters only store values and mark the vertices dirty; the geometry is made
 * later in PopulateMesh, which draws a full quad, a cropped quad or, through PopulateRadial, a
 * fan. Texture coordinates come from a vertex's place in the whole rectangle, so a partial fill
 * crops the picture and does not squeeze it.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_node.h"

namespace engine {

namespace {

const char* MethodName(FillMethod method) {
  switch (method) {
    case FillMethod::Horizontal:
      return "horizontal";
    case FillMethod::Vertical:
      return "vertical";
    case FillMethod::Radial360:
      return "radial360";
  }
  return "?";
}

// A vertex at `p` whose texture coordinate follows its place in the rect.
void AddAt(VertexBuilder& builder, const Rect& r, Vec2 p, Color32 color) {
  // A rectangle without width or height would divide by zero, so its coordinate is 0.
  const float u = r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f;
  const float v = r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f;
  builder.AddVertex({p.x, p.y, 0.0f}, color, {u, v});
}

// `r` gives the corners and `full` the texture space: the left quarter of `full` gets u from 0 to
// 0.25. Indices are offset by the vertices already in the builder.
void AddQuad(VertexBuilder& builder, const Rect& r, const Rect& full, Color32 color) {
  const auto start = static_cast<std::uint32_t>(builder.VertexCount());
  AddAt(builder, full, {r.x, r.y}, color);
  AddAt(builder, full, {r.x, YMax(r)}, color);
  AddAt(builder, full, {XMax(r), YMax(r)}, color);
  AddAt(builder, full, {XMax(r), r.y}, color);
  builder.AddTriangle(start, start + 1, start + 2);
  builder.AddTriangle(start + 2, start + 3, start);
}

}  // namespace

void Image::SetSprite(SpritePtr sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  SetVerticesDirty();
  // The preferred size comes from the sprite, so layout must run again; the fill setters change
  // only what is drawn inside the rectangle.
  MarkLayoutDirty();
}

void Image::SetType(ImageType type) {
  type_ = type;
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
  fillMethod_ = method;
  SetVerticesDirty();
}

void Image::SetFillOrigin(int origin) {
  fillOrigin_ = origin;
  SetVerticesDirty();
}

void Image::SetFillClockwise(bool clockwise) {
  fillClockwise_ = clockwise;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // NaN passes both comparisons of the clamp; it must not reach the geometry.
  if (std::isnan(amount)) amount = 0.0f;
  amount = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount);
  // Compared after clamping, so setting 1.5 on a full image causes no rebuild.
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool value) {
  preserveAspect_ = value;
  SetVerticesDirty();
}

// Sprite pixels per canvas unit: a sprite at 200 on a canvas with reference 100 gives 2, so 128
// pixels measure 64 units. A reference of zero or less gives 1.
float Image::PixelsPerUnit() const {
  float reference = 100.0f;
  if (const Canvas* canvas = GetObject().GetInParent<Canvas>()) reference = canvas->ReferencePixelsPerUnit();
  const float spritePpu = sprite_ != nullptr ? sprite_->pixelsPerUnit : 100.0f;
  return reference > 0.0f ? spritePpu / reference : 1.0f;
}

void Image::SetNativeSize() {
  if (sprite_ == nullptr) return;
  const float ppu = PixelsPerUnit();
  RectNode& node = Node();
  // The size delta is relative to the span between the anchors; joining them at one point makes it
  // the size itself.
  node.SetAnchorMax(node.AnchorMin());
  node.SetSizeDelta({sprite_->width / ppu, sprite_->height / ppu});
}

LayoutSizes Image::LayoutInput(Axis axis) const {
  LayoutSizes sizes{0.0f, 0.0f, -1.0f};
  if (sprite_ != nullptr) {
    const float ppu = PixelsPerUnit();
    sizes.preferred = (axis == Axis::Horizontal ? sprite_->width : sprite_->height) / ppu;
  }
  return sizes;
}

// Shrinks one side to keep the sprite's ratio and lets the pivot share out the spare room. A 200 x
// 100 sprite in a 100 x 100 rectangle gets height 50, and pivot 0.5 moves it up by 25. Without a
// usable sprite or rectangle the input comes back unchanged, which also avoids dividing by zero.
Rect Image::DrawnRectIn(const Rect& nodeRect) const {
  if (!preserveAspect_ || sprite_ == nullptr || sprite_->width <= 0.0f || sprite_->height <= 0.0f ||
      nodeRect.height <= 0.0f || nodeRect.width <= 0.0f)
    return nodeRect;
  const float spriteRatio = sprite_->width / sprite_->height;
  const float rectRatio = nodeRect.width / nodeRect.height;
  const Vec2 pivot = Node().Pivot();
  Rect r = nodeRect;
  if (spriteRatio > rectRatio) {
    const float height = r.width / spriteRatio;
    r.y += (r.height - height) * pivot.y;
    r.height = height;
  } else {
    const float width = r.height * spriteRatio;
    r.x += (r.width - width) * pivot.x;
    r.width = width;
  }
  return r;
}

void Image::PopulateMesh(VertexBuilder& builder, const Rect& rect) const {
  const Color32 color = Color32::From(GetColor());
  // A complete fill is the plain quad whatever the method, so the radial code sees only amounts
  // strictly between 0 and 1.
  if (type_ != ImageType::Filled || fillAmount_ >= 1.0f) {
    AddQuad(builder, rect, rect, color);
    return;
  }
  if (fillAmount_ <= 0.0f) return;
  if (fillMethod_ == FillMethod::Radial360) {
    PopulateRadial(builder, rect);
    return;
  }
  Rect part = rect;
  if (fillMethod_ == FillMethod::Horizontal) {
    part.width = rect.width * fillAmount_;
    // Origin 1 fills from the far side: 0.25 of a rectangle 100 wide covers x 75 to 100. Other
    // values fill from the near side.
    if (fillOrigin_ == 1) part.x = XMax(rect) - part.width;
  } else {
    part.height = rect.height * fillAmount_;
    if (fillOrigin_ == 1) part.y = YMax(rect) - part.height;
  }
  AddQuad(builder, part, rect, color);
}

// A fan from the centre over the swept part of the rectangle's outline: the
// point where the sweep starts, every corner it passes, the point where it
// ends.
void Image::PopulateRadial(VertexBuilder& builder, const Rect& r) const {
  const Color32 color = Color32::From(GetColor());
  const Vec2 c = r.Center();
  const float hw = r.width * 0.5f;
  const float hh = r.height * 0.5f;
  constexpr float kPi = std::numbers::pi_v<float>;
  // Directions as angles, counter-clockwise from the right.
  const float startAngles[4] = {-kPi / 2.0f, 0.0f, kPi / 2.0f, kPi};  // bottom, right, top, left
  // The mask keeps the index within the table: origin 5 acts as 1, the right side.
  const float start = startAngles[fillOrigin_ & 3];
  const float direction = fillClockwise_ ? -1.0f : 1.0f;
  const float sweep = fillAmount_ * 2.0f * kPi;
  // Follows a ray from the centre to the nearer of the two sides it heads for. With half sizes 50
  // and 25 at 45 degrees, the top is reached at 35.4 and the side at 70.7, so the point is (25,
  // 25) from the centre. A direction almost parallel to a side gets a huge distance, so the other
  // axis decides.
  auto edgePoint = [&](float angle) {
    const float dx = std::cos(angle);
    const float dy = std::sin(angle);
    const float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 3.4e38f;
    const float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 3.4e38f;
    const float t = std::min(tx, ty);
    return Vec2{c.x + dx * t, c.y + dy * t};
  };
  // Corner angles measured along the sweep from its start, in [0, 2 pi).
  struct Corner {
    float along;
    Vec2 point;
  };
  const Vec2 corners[4] = {{XMax(r), YMax(r)}, {r.x, YMax(r)}, {r.x, r.y}, {XMax(r), r.y}};
  Corner passed[4];
  int count = 0;
  for (const Vec2& p : corners) {
    // Multiplying by the direction makes the distance grow along the sweep either way round. On a
    // square, a clockwise quarter from the bottom sweeps 90 degrees; the bottom left corner lies
    // at 45 and is passed, while the others lie at 135, 225 and 315.
    float along = (std::atan2(p.y - c.y, p.x - c.x) - start) * direction;
    while (along < 0.0f) along += 2.0f * kPi;
    while (along >= 2.0f * kPi) along -= 2.0f * kPi;
    // A corner where the sweep starts or ends is that end point already.
    constexpr float kSame = 1e-4f;
    if (along > kSame && along < sweep - kSame) passed[count++] = Corner{along, p};
  }
  // The corners are listed from the top right, but the fan needs them in sweep order or its
  // triangles would overlap. An insertion sort is enough for at most four.
  for (int i = 1; i < count; ++i) {
    for (int j = i; j > 0 && passed[j].along < passed[j - 1].along; --j) std::swap(passed[j], passed[j - 1]);
  }
  AddAt(builder, r, c, color);
  AddAt(builder, r, edgePoint(start), color);
  for (int i = 0; i < count; ++i) AddAt(builder, r, passed[i].point, color);
  AddAt(builder, r, edgePoint(start + direction * sweep), color);
  const auto last = static_cast<std::uint32_t>(builder.VertexCount() - 1);
  // Vertex 0 is the centre, so the builder must be empty on entry, as it is when PopulateMesh
  // calls this. That quarter sweep has four vertices and gives two triangles, (0, 1, 2) and (0, 2,
  // 3).
  for (std::uint32_t i = 1; i < last; ++i) builder.AddTriangle(0, i, i + 1);
}

void Image::Describe(DrawItem& item, const Rect& nodeRect) const {
  Graphic::Describe(item, nodeRect);
  if (sprite_ != nullptr) item.sprite = sprite_->name;
  if (type_ == ImageType::Filled) {
    char amount[16];
    // Three significant digits keep the dump short: a third reads as 0.333.
    std::snprintf(amount, sizeof amount, "%.3g", static_cast<double>(fillAmount_));
    item.fill = std::string(MethodName(fillMethod_)) + " " + amount;
  }
}

}  // namespace engine
