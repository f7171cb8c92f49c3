#include "platform/image/draw_list_raster.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/ui_vertex.h"
#include "platform/image/font_book.h"
#include "platform/image/label_text.h"
#include "platform/image/picture_paint.h"

namespace platform {

namespace {

// Larger pictures are refused rather than allocated.
constexpr int kMaxSide = 16384;

// A sprite's name is drawn this small, and not at all in a smaller image.
constexpr double kSpriteNameSize = 11.0;
constexpr double kSpriteNameInset = 2.0;
constexpr double kSpriteNameMinimum = 6.0;

// The picture's surface: screen points (origin bottom left) are carried to
// its rows from the top.
class Picture {
 public:
  Picture(int width, int height, Rgba32 background)
      : height_(height), surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
    cairo_t* cr = cairo_create(surface_);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, background.r / 255.0, background.g / 255.0, background.b / 255.0, background.a / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
  }
  ~Picture() { cairo_surface_destroy(surface_); }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool Ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  cairo_surface_t* Surface() const { return surface_; }

  double Row(double screenY) const { return static_cast<double>(height_) - screenY; }
  PictureRect Of(const engine::Rect& screen) const {
    return {static_cast<double>(screen.x), Row(static_cast<double>(screen.y) + static_cast<double>(screen.height)),
            static_cast<double>(screen.width), static_cast<double>(screen.height)};
  }

  // Straight (not premultiplied) RGBA bytes of the surface.
  RgbaImage Take() const {
    cairo_surface_flush(surface_);
    RgbaImage image;
    image.width = cairo_image_surface_get_width(surface_);
    image.height = cairo_image_surface_get_height(surface_);
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        std::uint32_t argb = 0;
        std::memcpy(&argb, data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(x) * 4,
                    sizeof argb);
        image.At(x, y) = Straight(argb);
      }
    }
    return image;
  }

 private:
  static Rgba32 Straight(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 0) return {0, 0, 0, 0};
    const auto channel = [a](std::uint32_t premultiplied) {
      return static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (premultiplied * 255 + a / 2) / a));
    };
    return {channel((argb >> 16) & 0xFF), channel((argb >> 8) & 0xFF), channel(argb & 0xFF),
            static_cast<std::uint8_t>(a)};
  }

  int height_;
  cairo_surface_t* surface_;
};

// One item's drawing context, cut to the item's clip. Each item has its
// own, so an item Cairo refuses cannot stop the ones after it.
class ItemContext {
 public:
  ItemContext(const Picture& picture, const engine::DrawItem& item) : cr_(cairo_create(picture.Surface())) {
    if (item.underClip) Clip(picture.Of(item.clip));
  }
  ~ItemContext() { cairo_destroy(cr_); }
  ItemContext(const ItemContext&) = delete;
  ItemContext& operator=(const ItemContext&) = delete;

  cairo_t* Get() const { return cr_; }
  void Clip(const PictureRect& r) {
    cairo_rectangle(cr_, r.x, r.top, r.width, r.height);
    cairo_clip(cr_);
  }

 private:
  cairo_t* cr_;
};

bool UnderRoot(const engine::DrawItem& item, const engine::Object* root) {
  if (root == nullptr) return true;
  const engine::Object* object = item.object.Get();
  return object != nullptr && (object == root || object->IsDescendantOf(*root));
}

// The item's mesh, carried to the screen by its object's transform, as one
// path, so that the triangles' shared edges show no seams; its screen
// rectangle when it has no mesh or its object is gone.
void FillGeometry(ItemContext& context, const Picture& picture, const engine::DrawItem& item,
                  const engine::Color& color) {
  cairo_t* cr = context.Get();
  const engine::Object* object = item.object.Get();
  if (item.mesh == nullptr || object == nullptr) {
    const PictureRect r = picture.Of(item.screen);
    cairo_rectangle(cr, r.x, r.top, r.width, r.height);
  } else {
    const engine::Mat4 toWorld = object->GetTransform().LocalToWorld();
    const auto& vertices = item.mesh->vertices;
    const auto& indices = item.mesh->indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
      double corners[3][2];
      bool valid = true;
      for (std::size_t k = 0; k < 3 && valid; ++k) {
        const auto index = static_cast<std::size_t>(indices[i + k]);
        valid = index < vertices.size();
        if (!valid) break;
        const engine::Vec3 p = toWorld.MultiplyPoint(vertices[index].position);
        corners[k][0] = static_cast<double>(p.x);
        corners[k][1] = picture.Row(static_cast<double>(p.y));
        valid = std::isfinite(corners[k][0]) && std::isfinite(corners[k][1]);
      }
      if (!valid) continue;
      cairo_move_to(cr, corners[0][0], corners[0][1]);
      cairo_line_to(cr, corners[1][0], corners[1][1]);
      cairo_line_to(cr, corners[2][0], corners[2][1]);
      cairo_close_path(cr);
    }
  }
  SetSource(cr, color);
  cairo_fill(cr);
}

void Outline(ItemContext& context, const PictureRect& r, const engine::Color& color) {
  cairo_t* cr = context.Get();
  cairo_set_line_width(cr, 1.0);
  cairo_rectangle(cr, r.x + 0.5, r.top + 0.5, r.width - 1.0, r.height - 1.0);
  SetSource(cr, Darker(color));
  cairo_stroke(cr);
}

void SpriteName(ItemContext& context, const PictureRect& r, const std::string& name, const engine::Color& on,
                const FontBook& fonts) {
  cairo_font_face_t* face = fonts.Face({});
  const double size = std::min(kSpriteNameSize, r.height - 2.0 * kSpriteNameInset);
  if (face == nullptr || size < kSpriteNameMinimum) return;
  context.Clip(r);
  // In the bottom right corner, which captions leave free far more often
  // than the top left one where most start.
  DrawLabelText(context.Get(), face, name,
                {.size = static_cast<float>(size),
                 .align = engine::TextAlign::Right,
                 .vertical = engine::VerticalAlign::Bottom,
                 .wrap = false},
                {.color = Legible(on)},
                {r.x + kSpriteNameInset, r.top + kSpriteNameInset, r.width - 2.0 * kSpriteNameInset,
                 r.height - 2.0 * kSpriteNameInset});
}

// What a picture-less image is known by, drawn in a tone of its own: its
// sprite's name (the headless build has no sprite's pixels), or, for an
// untinted image without a sprite (a control or a bar whose art the layout
// leaves out), its object's name. Empty for an image drawn in its own colour.
// A whole image shows the name in a corner; a filled one only the tone.
std::string PlaceholderName(const engine::DrawItem& item) {
  if (!item.sprite.empty()) return item.sprite;
  if (item.kind != "Image" || !IsUntinted(item.color)) return {};
  const std::size_t slash = item.path.rfind('/');
  return slash == std::string::npos ? item.path : item.path.substr(slash + 1);
}

void Draw(const Picture& picture, const engine::DrawItem& item, const FontBook& fonts) {
  if (!(item.color.a > 0.0f)) return;
  ItemContext context(picture, item);
  if (item.kind == "Label") {
    cairo_font_face_t* face = fonts.Face({.bold = item.look.bold, .italic = item.look.italic});
    if (face != nullptr) {
      DrawLabelText(context.Get(), face, item.text, item.look, {.color = item.color, .halo = Legible(item.color)},
                    picture.Of(item.screen));
    } else {
      FillGeometry(context, picture, item, item.color);
    }
    return;
  }
  const std::string name = PlaceholderName(item);
  const engine::Color color = name.empty() ? item.color : SpriteTone(name, item.color);
  FillGeometry(context, picture, item, color);
  const PictureRect r = picture.Of(item.screen);
  // A whole image's edge, so that one on a background of its own colour
  // still shows; a filled one's would lie.
  if (item.kind != "Image" || !item.fill.empty() || r.width < 1.0 || r.height < 1.0) return;
  Outline(context, r, color);
  if (!name.empty()) SpriteName(context, r, name, color, fonts);
}

}  // namespace

RgbaImage RasterizeDrawList(const engine::DrawList& list, const RasterOptions& options) {
  if (options.width <= 0 || options.height <= 0 || options.width > kMaxSide || options.height > kMaxSide) return {};
  const Picture picture(options.width, options.height, options.background);
  if (!picture.Ok()) return {};
  const FontBook& fonts = options.fonts != nullptr ? *options.fonts : FontBook::System();
  for (const engine::DrawItem& item : list.items) {
    if (UnderRoot(item, options.root)) Draw(picture, item, fonts);
  }
  return picture.Take();
}

}  // namespace platform
