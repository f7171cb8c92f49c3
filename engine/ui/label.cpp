/*
 * Turns a label's text and settings into glyph boxes, coloured quads and a draw-list description,
 * computing each stage only when it is asked for. Text is parsed, a font size chosen, lines laid
 * out, and the result placed in the rectangle as per-character info. Setters only mark stages
 * stale through `Changed`; const readers such as `PopulateMesh`, `Describe` and `LinkAt` bring
 * them up to date through `LayoutFor`, filling mutable caches. Character colours exist twice: the
 * editable ones in `info_` and the drawn ones in `pushed_`, which `PushVertexColours` updates.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/text/text_utf8.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/rect_node.h"

namespace engine {

namespace {

// Lets text that fills the rectangle exactly still count as fitting after float rounding.
constexpr float kFitTolerance = 1e-3f;

// `%g` drops trailing zeros, so 36 becomes "36" and 18.5 stays "18.5".
std::string FormatSize(float size) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(size));
  return buffer;
}

}  // namespace

// Copies the settings only. The caches keep their initial, invalid state and are filled on first
// use, and `ownMaterial_` stays false so that the copy makes its own material instance in
// `FontMaterial`. A new setting has to be added to this list, or copies lose it.
Label::Label(const Label& other)
    : Graphic(other),
      text_(other.text_),
      richText_(other.richText_),
      styles_(other.styles_),
      fontSize_(other.fontSize_),
      autoSize_(other.autoSize_),
      fontSizeMin_(other.fontSizeMin_),
      fontSizeMax_(other.fontSizeMax_),
      align_(other.align_),
      verticalAlign_(other.verticalAlign_),
      wrap_(other.wrap_),
      outlineColor_(other.outlineColor_),
      outlineWidth_(other.outlineWidth_),
      gradientOn_(other.gradientOn_),
      gradient_(other.gradient_) {}

// Any change drops the line layout, and the next `LayoutFor` then resets the character colours,
// including those pushed by an effect. With `layout` true the text, fitted size and preferred size
// are stale too, and the parent layout is told. Pass false only for settings that cannot alter the
// measured size, such as colour or alignment.
void Label::Changed(bool layout) {
  layoutValid_ = false;
  SetVerticesDirty();
  if (layout) {
    parsedValid_ = false;
    autoSizeValid_ = false;
    preferredWidthValid_ = false;
    preferredHeightFor_ = -1.0f;
    MarkLayoutDirty();
  }
}

void Label::SetText(std::string text) {
  // Setting the same text again keeps the caches, and with them any pushed character colours.
  if (text == text_) return;
  text_ = std::move(text);
  Changed(true);
}

void Label::SetRichText(bool on) {
  if (on == richText_) return;
  richText_ = on;
  Changed(true);
}

void Label::SetStyles(FontStyles styles) {
  styles_ = styles;
  Changed(false);
}

void Label::SetFontSize(float size) {
  if (size == fontSize_) return;
  fontSize_ = size;
  Changed(true);
}

void Label::SetAutoSize(bool on) {
  if (on == autoSize_) return;
  autoSize_ = on;
  Changed(true);
}

void Label::SetFontSizeRange(float min, float max) {
  fontSizeMin_ = min;
  // A maximum below the minimum is raised to it: (20, 10) becomes 20 to 20.
  fontSizeMax_ = std::max(min, max);
  Changed(true);
}

void Label::SetAlignment(TextAlign align) {
  align_ = align;
  Changed(false);
}

void Label::SetVerticalAlign(VerticalAlign align) {
  verticalAlign_ = align;
  Changed(false);
}

void Label::SetWrapping(bool on) {
  if (on == wrap_) return;
  wrap_ = on;
  Changed(true);
}

void Label::SetOutline(Color color, float width) {
  outlineColor_ = color;
  outlineWidth_ = width;
  Changed(false);
}

void Label::SetGradient(bool on, VertexGradient gradient) {
  gradientOn_ = on;
  gradient_ = gradient;
  Changed(false);
}

// Copies the current material once, or builds one from the text shader if there is none, so
// keywords set here do not reach other users of the original. `engine::Material` is spelled out
// because the `Material()` accessor hides the type name inside the class.
engine::Material& Label::FontMaterial() {
  if (!ownMaterial_ || Material() == nullptr) {
    SetMaterial(Material() != nullptr
                    ? std::make_shared<engine::Material>(*Material())
                    : std::make_shared<engine::Material>(GetEngine().Facility<ShaderLibrary>().Find(kUiTextShader),
                                                         "Font Material"));
    ownMaterial_ = true;
  }
  return *Material();
}

// The reference points at a cached member whose contents are replaced when the text is parsed
// again.
const RichText& Label::Parsed() const {
  if (!parsedValid_) {
    parsed_ = ParseRichText(text_, richText_);
    parsedValid_ = true;
  }
  return parsed_;
}

MeasureOptions Label::Options(float width, float fontSize) const {
  MeasureOptions options;
  options.fontSize = fontSize;
  options.width = width;
  options.wrap = wrap_;
  options.align = align_;
  return options;
}

// Tries whole sizes downwards from the maximum and takes the first that fits both ways. Without
// wrapping, five glyphs in a rectangle 100 wide and 60 high need 102.5 at size 41 but 100 at size
// 40, so 40 is chosen. The default range of 18 to 72 can cost 55 layouts, hence the cached result
// for the last rectangle.
float Label::FontSizeFor(const Rect& rect) const {
  if (!autoSize_) return fontSize_;
  if (autoSizeValid_ && rect == autoSizeRect_) return autoSizeResult_;
  const RichText& text = Parsed();
  // Stands when no size fits, and also when rounding the maximum down puts it below the minimum,
  // as with 18.5 to 18.9.
  float chosen = fontSizeMin_;
  for (float size = std::floor(fontSizeMax_); size >= fontSizeMin_; size -= 1.0f) {
    const TextLayout fit = LayOutText(text, Options(rect.width, size));
    if (fit.width <= rect.width + kFitTolerance && fit.height <= rect.height + kFitTolerance) {
      chosen = size;
      break;
    }
  }
  autoSizeValid_ = true;
  autoSizeRect_ = rect;
  autoSizeResult_ = chosen;
  return chosen;
}

float Label::EffectiveFontSize() const { return FontSizeFor(Node().Rect()); }

Vec2 Label::PreferredSize() const { return PreferredSize(Node().Rect().width); }

// With auto size on, measures at the maximum size, so the answer does not depend on the size
// currently fitted. The unwrapped width is the same for any `width` and is cached once; the height
// is cached for the last width asked.
Vec2 Label::PreferredSize(float width) const {
  const float size = autoSize_ ? fontSizeMax_ : fontSize_;
  const RichText& text = Parsed();
  if (!preferredWidthValid_) {
    MeasureOptions unwrapped = Options(0.0f, size);
    unwrapped.wrap = false;
    preferredWidth_ = LayOutText(text, unwrapped).width;
    preferredWidthValid_ = true;
  }
  if (preferredHeightFor_ != width) {
    preferredHeight_ = LayOutText(text, Options(width, size)).height;
    preferredHeightFor_ = width;
  }
  return {preferredWidth_, preferredHeight_};
}

LayoutSizes Label::LayoutInput(Axis axis) const {
  // Called by layout groups, which have just placed this node.
  const Vec2 preferred = PreferredSize(Node().PlacedRect().width);
  // With wrapping, the height follows from the placed width, so a layout must settle widths before
  // it asks for heights.
  return {0.0f, axis == Axis::Horizontal ? preferred.x : preferred.y, -1.0f};
}

// Distance from the rectangle's top down to the first line. Reads `layout_`, so `LayoutFor` must
// have run first. Text 36 high in a rectangle of 100 gives 32 for Middle and 64 for Bottom; text
// taller than the rectangle gives a negative offset and rises above the top.
float Label::VerticalOffset(const Rect& rect) const {
  const float spare = rect.height - layout_.height;
  switch (verticalAlign_) {
    case VerticalAlign::Top:
      return 0.0f;
    case VerticalAlign::Middle:
      return spare * 0.5f;
    case VerticalAlign::Bottom:
      return spare;
  }
  return 0.0f;
}

// Lines depend on the font size and the width, so only those two decide whether the text is laid
// out again. A change of position or height just places the glyphs anew and keeps their colours,
// so an effect survives a moving label.
const TextLayout& Label::LayoutFor(const Rect& rect) const {
  const float size = FontSizeFor(rect);
  if (layoutValid_ && size == layoutSize_ && rect.width == layoutRect_.width) {
    // The same lines in a moved or taller rectangle: only the places move.
    if (!(rect == layoutRect_)) {
      layoutRect_ = rect;
      FillTextInfo(rect, false);
    }
    return layout_;
  }
  layout_ = LayOutText(Parsed(), Options(rect.width, size));
  layoutRect_ = rect;
  layoutSize_ = size;
  layoutValid_ = true;
  // Must follow the assignment of `layout_`, whose boxes and height it reads.
  FillTextInfo(rect, true);
  return layout_;
}

const TextLayout& Label::Layout() const { return LayoutFor(Node().Rect()); }

// Picks the colour of one glyph corner. A sprite takes the label's colour if tinted, else its own
// colour, else white with the label's alpha. It reads `parsed_` directly, so the text must already
// be parsed.
Color32 Label::GlyphColor(const RichGlyph& glyph, int corner) const {
  Color base = GetColor();
  if (glyph.sprite >= 0) {
    const SpriteRef& sprite = parsed_.sprites[static_cast<std::size_t>(glyph.sprite)];
    if (!sprite.tint) base = sprite.color ? ColorFromRgba(*sprite.color) : Color::White().WithAlpha(base.a);
  } else if (glyph.color) {
    Color tagged = ColorFromRgba(*glyph.color);
    // A colour tag replaces the label's colour but cannot be more opaque than it: an opaque tag in
    // a label with alpha 0.5 is drawn at 0.5, so tagged text fades with the rest.
    tagged.a = std::min(tagged.a, base.a);
    base = tagged;
  }
  if (gradientOn_) {
    // The order has to match the corners in `CharacterInfo::colors` and the vertices added in
    // `PopulateMesh`.
    const Color corners[4] = {gradient_.bottomLeft, gradient_.topLeft, gradient_.topRight, gradient_.bottomRight};
    base = base * corners[corner];
  }
  return Color32::From(base);
}

void Label::FillTextInfo(const Rect& rect, bool colours) const {
  const RichText& text = Parsed();
  // Layout boxes count y downwards from the first line, while the node's y points up, so box
  // positions are subtracted from here. With a top of 50, a box at y 0 and 36 high spans 14 to 50.
  const float top = YMax(rect) - VerticalOffset(rect);
  info_.characters.resize(text.glyphs.size());
  info_.lineCount = static_cast<int>(layout_.lines.size());
  pushed_.resize(text.glyphs.size());
  for (std::size_t i = 0; i < text.glyphs.size(); ++i) {
    const GlyphBox& box = layout_.glyphs[i];
    CharacterInfo& c = info_.characters[i];
    c.character = text.glyphs[i].codePoint;
    c.isVisible = box.visible;
    c.line = static_cast<int>(box.line);
    c.bottomLeft = {rect.x + box.x, top - box.y - box.height};
    c.topRight = {rect.x + box.x + box.width, top - box.y};
    // After a mere move, both the edited and the pushed colours stay as they are; the visible flag
    // above is set again from the layout.
    if (!colours) continue;
    if (gradientOn_) {
      for (int k = 0; k < 4; ++k) c.colors[static_cast<std::size_t>(k)] = GlyphColor(text.glyphs[i], k);
    } else {
      c.colors.fill(GlyphColor(text.glyphs[i], 0));
    }
    pushed_[i] = c.colors;
  }
  // A new layout counts no glyph as hidden, even if the label's own colour is fully transparent,
  // so its text is still reported.
  if (colours) hidden_ = 0;
}

TextInfo& Label::GetTextInfo() {
  // Refreshes the info before handing it out. Colour edits made through the reference last until
  // the next new layout.
  Layout();
  return info_;
}

void Label::RebuildMesh() {
  // Forces a new layout even if no setting changed, which is what discards the edited colours.
  layoutValid_ = false;
  Layout();
  SetVerticesDirty();
}

void Label::PushVertexColours() {
  // If a setting changed since the colours were edited, this lays the text out again and the edits
  // are replaced by the default colours.
  Layout();
  hidden_ = 0;
  for (std::size_t i = 0; i < info_.characters.size() && i < pushed_.size(); ++i) {
    pushed_[i] = info_.characters[i].colors;
    const auto& c = pushed_[i];
    // All four corners must have alpha 0; a glyph with one corner still showing is not counted.
    if (info_.characters[i].isVisible && c[0].a == 0 && c[1].a == 0 && c[2].a == 0 && c[3].a == 0) ++hidden_;
  }
  // Only the vertices are marked: `Changed` would drop the layout and with it the colours just
  // pushed.
  SetVerticesDirty();
}

void Label::PopulateMesh(VertexBuilder& builder, const Rect& rect) const {
  LayoutFor(rect);
  // An upper bound, as glyphs that are not visible add no quad.
  builder.Reserve(info_.characters.size() * 4, info_.characters.size() * 6);
  for (std::size_t i = 0; i < info_.characters.size(); ++i) {
    const CharacterInfo& c = info_.characters[i];
    if (!c.isVisible) continue;
    // Taken from the builder because skipped glyphs break the link with `i`: in an empty builder,
    // if glyph 1 is skipped, glyph 2 starts at vertex 4, not 8.
    const auto start = static_cast<std::uint32_t>(builder.VertexCount());
    const auto& colors = pushed_[i];
    builder.AddVertex({c.bottomLeft.x, c.bottomLeft.y, 0.0f}, colors[0], {0.0f, 0.0f});
    builder.AddVertex({c.bottomLeft.x, c.topRight.y, 0.0f}, colors[1], {0.0f, 1.0f});
    builder.AddVertex({c.topRight.x, c.topRight.y, 0.0f}, colors[2], {1.0f, 1.0f});
    builder.AddVertex({c.topRight.x, c.bottomLeft.y, 0.0f}, colors[3], {1.0f, 0.0f});
    builder.AddTriangle(start, start + 1, start + 2);
    builder.AddTriangle(start + 2, start + 3, start);
  }
}

void Label::ShownText(std::string& out) const {
  const RichText& text = Parsed();
  // With nothing hidden the parsed text is used whole; otherwise it is rebuilt without the hidden
  // glyphs, so "abc" with a transparent b gives "ac". The slow path needs `info_` and `pushed_`
  // filled by a layout.
  if (hidden_ == 0) {
    out.assign(text.visible);
    return;
  }
  out.clear();
  for (std::size_t i = 0; i < text.glyphs.size(); ++i) {
    const auto& c = pushed_[i];
    const bool hidden = info_.characters[i].isVisible && c[0].a == 0 && c[1].a == 0 && c[2].a == 0 && c[3].a == 0;
    if (!hidden) utf8::Append(out, text.glyphs[i].codePoint);
  }
}

void Label::Describe(DrawItem& item, const Rect& nodeRect) const {
  Graphic::Describe(item, nodeRect);
  // Needed before the shown text and `layoutSize_` are read below.
  LayoutFor(nodeRect);
  ShownText(item.text);
  item.look = {.size = layoutSize_,
               .align = align_,
               .vertical = verticalAlign_,
               .wrap = wrap_,
               .bold = HasStyle(styles_, FontStyles::Bold),
               .italic = HasStyle(styles_, FontStyles::Italic)};
  std::string& style = item.style;
  auto add = [&style](const std::string& part) {
    if (!style.empty()) style += ' ';
    style += part;
  };
  // The formatted size is kept between calls and made again only when the size differs or no text
  // exists yet.
  if (sizeTextFor_ != layoutSize_ || sizeText_.empty()) {
    sizeText_ = "size=" + FormatSize(layoutSize_);
    sizeTextFor_ = layoutSize_;
  }
  add(sizeText_);
  static constexpr std::pair<FontStyles, const char*> kStyleWords[] = {{FontStyles::Bold, "bold"},
                                                                       {FontStyles::Italic, "italic"},
                                                                       {FontStyles::Underline, "underline"},
                                                                       {FontStyles::LowerCase, "lowercase"},
                                                                       {FontStyles::UpperCase, "uppercase"},
                                                                       {FontStyles::SmallCaps, "smallcaps"},
                                                                       {FontStyles::Strikethrough, "strikethrough"}};
  for (const auto& [flag, word] : kStyleWords) {
    if (HasStyle(styles_, flag)) add(word);
  }
  if (outlineWidth_ > 0.0f) add("outline=" + ColorHex(outlineColor_));
  if (gradientOn_) {
    // Listed row by row from the top, unlike the corner order used for vertices.
    add("gradient=" + ColorHex(gradient_.topLeft) + "," + ColorHex(gradient_.topRight) + "," +
        ColorHex(gradient_.bottomLeft) + "," + ColorHex(gradient_.bottomRight));
  }
  if (Material() != nullptr) {
    for (const std::string& keyword : Material()->Keywords()) add(keyword);
  }
  // The stand-in draws no pictures: name the sprites the text shows.
  const RichText& parsed = Parsed();
  if (!parsed.sprites.empty()) {
    std::string names = "sprites=";
    for (std::size_t i = 0; i < parsed.sprites.size(); ++i) {
      if (i > 0) names += ',';
      names += parsed.sprites[i].name;
    }
    add(names);
  }
}

// Undoes the placement done in `FillTextInfo`: the point becomes a distance from the left edge and
// a distance down from the first line. With a top of 50, a local y of 40 is 10 down. The layout
// comes first because `VerticalOffset` uses its height.
std::optional<std::string> Label::LinkAt(Vec2 screenPoint, const Component* /*camera*/) const {
  const Rect rect = Node().Rect();
  const TextLayout& layout = LayoutFor(rect);
  const Vec2 local = Node().ScreenToLocal(screenPoint);
  const float top = YMax(rect) - VerticalOffset(rect);
  // The `engine::` prefix selects the free function, which this method's name would otherwise
  // hide.
  return engine::LinkAt(Parsed(), layout, local.x - rect.x, top - local.y);
}

}  // namespace engine
