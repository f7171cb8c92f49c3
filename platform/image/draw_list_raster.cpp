#include "platform/image/draw_list_raster.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/object.h"
#include "engine/ui/ui_vertex.h"

namespace platform {

namespace {

struct Point {
  float x;
  float y;
};

// A pixel-space clip box: [x0, x1) x [y0, y1), rows from the top.
struct Box {
  int x0, y0, x1, y1;
};

std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

void Blend(Rgba32& dst, const engine::Color& c) {
  const float a = std::clamp(c.a, 0.0f, 1.0f);
  const auto mix = [a](std::uint8_t d, float s) {
    return Channel(std::clamp(s, 0.0f, 1.0f) * a + static_cast<float>(d) / 255.0f * (1.0f - a));
  };
  dst.r = mix(dst.r, c.r);
  dst.g = mix(dst.g, c.g);
  dst.b = mix(dst.b, c.b);
  dst.a = Channel(a + static_cast<float>(dst.a) / 255.0f * (1.0f - a));
}

class Canvas {
 public:
  Canvas(RgbaImage& image) : image_(image) {}

  // Screen points (origin bottom left) to image points (rows from the top).
  Point ToImage(float x, float y) const { return {x, static_cast<float>(image_.height) - y}; }

  Box BoxOf(const engine::Rect& screen, const Box& clip) const {
    const Point a = ToImage(screen.x, screen.y + screen.height);
    Box b{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
          static_cast<int>(std::lround(a.x + screen.width)), static_cast<int>(std::lround(a.y + screen.height))};
    return Intersect(b, clip);
  }

  static Box Intersect(const Box& a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
  }

  Box Full() const { return {0, 0, image_.width, image_.height}; }

  void FillBox(const Box& b, const engine::Color& c) {
    for (int y = b.y0; y < b.y1; ++y) {
      for (int x = b.x0; x < b.x1; ++x) Blend(image_.At(x, y), c);
    }
  }

  void OutlineBox(const Box& b, const engine::Color& c, const Box& clip) {
    if (b.x1 <= b.x0 || b.y1 <= b.y0) return;
    const auto put = [&](int x, int y) {
      if (x >= clip.x0 && x < clip.x1 && y >= clip.y0 && y < clip.y1) Blend(image_.At(x, y), c);
    };
    for (int x = b.x0; x < b.x1; ++x) {
      put(x, b.y0);
      if (b.y1 - 1 != b.y0) put(x, b.y1 - 1);
    }
    for (int y = b.y0 + 1; y < b.y1 - 1; ++y) {
      put(b.x0, y);
      if (b.x1 - 1 != b.x0) put(b.x1 - 1, y);
    }
  }

  // Pixel centres inside the triangle (either winding).
  void FillTriangle(Point a, Point b, Point c, const engine::Color& colour, const Box& clip) {
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (area == 0.0f || !std::isfinite(area)) return;
    const Box bounds = Intersect({static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))),
                                  static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))),
                                  static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))) + 1,
                                  static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))) + 1},
                                 clip);
    const auto edge = [](Point p, Point q, float x, float y) {
      return (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    };
    for (int y = bounds.y0; y < bounds.y1; ++y) {
      for (int x = bounds.x0; x < bounds.x1; ++x) {
        const float px = static_cast<float>(x) + 0.5f;
        const float py = static_cast<float>(y) + 0.5f;
        float w0 = edge(b, c, px, py);
        float w1 = edge(c, a, px, py);
        float w2 = edge(a, b, px, py);
        if (area < 0.0f) {
          w0 = -w0;
          w1 = -w1;
          w2 = -w2;
        }
        if (w0 >= 0.0f && w1 >= 0.0f && w2 >= 0.0f) Blend(image_.At(x, y), colour);
      }
    }
  }

 private:
  RgbaImage& image_;
};

bool UnderRoot(const engine::DrawItem& item, const engine::Object* root) {
  if (root == nullptr) return true;
  const engine::Object* object = item.object.Get();
  return object != nullptr && (object == root || object->IsDescendantOf(*root));
}

engine::Color Darker(engine::Color c) { return {c.r * 0.5f, c.g * 0.5f, c.b * 0.5f, std::max(c.a, 0.5f)}; }

}  // namespace

RgbaImage RasterizeDrawList(const engine::DrawList& list, const RasterOptions& options) {
  RgbaImage image;
  image.width = std::max(options.width, 0);
  image.height = std::max(options.height, 0);
  image.pixels.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height),
                      options.background);
  Canvas canvas(image);
  for (const engine::DrawItem& item : list.items) {
    if (!UnderRoot(item, options.root)) continue;
    const Box clip = item.clipped ? canvas.BoxOf(item.clip, canvas.Full()) : canvas.Full();
    const engine::Object* object = item.object.Get();
    const bool meshed = item.mesh != nullptr && object != nullptr && !item.mesh->indices.empty();
    if (meshed) {
      const engine::Mat4 toWorld = object->GetTransform().LocalToWorld();
      const auto& vertices = item.mesh->vertices;
      const auto& indices = item.mesh->indices;
      for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        std::array<Point, 3> corners{};
        bool valid = true;
        for (std::size_t k = 0; k < 3; ++k) {
          const auto index = static_cast<std::size_t>(indices[i + k]);
          if (index >= vertices.size()) {
            valid = false;
            break;
          }
          const engine::Vec3 p = toWorld.MultiplyPoint(vertices[index].position);
          corners[k] = canvas.ToImage(p.x, p.y);
        }
        if (valid) canvas.FillTriangle(corners[0], corners[1], corners[2], item.color, clip);
      }
    } else {
      canvas.FillBox(canvas.BoxOf(item.screen, clip), item.color);
    }
    if (!item.sprite.empty()) {
      const Point a = canvas.ToImage(item.screen.x, item.screen.y + item.screen.height);
      const Box box{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)),
                    static_cast<int>(std::lround(a.x + item.screen.width)),
                    static_cast<int>(std::lround(a.y + item.screen.height))};
      canvas.OutlineBox(box, Darker(item.color), Canvas::Intersect(clip, canvas.Full()));
    }
  }
  return image;
}

}  // namespace platform
