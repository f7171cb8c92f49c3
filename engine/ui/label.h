// `Label`: a graphic that shows rich text, measured by the fixed-advance
// layout (each glyph half the font size wide, lines a font size high,
// wrapped at the rectangle's width). It keeps the text, colour, styles, font
// size (or an auto size between a minimum and maximum that fits the
// rectangle), outline, a four-corner vertex gradient and the font material's
// keywords; player-typed text turns rich text off. Per-character info
// (visible flag, four vertex colours) can be changed and pushed back into
// the drawn geometry, which is how text effects hide or tint characters.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/text/rich_text.h"
#include "engine/text/text_measure.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

// The font style flags, combined into one number as layouts and code pass
// them (Underline is 4). The draw-list dump names each flag set.
enum class FontStyles : std::uint16_t {
  Normal = 0,
  Bold = 1,
  Italic = 2,
  Underline = 4,
  LowerCase = 8,
  UpperCase = 16,
  SmallCaps = 32,
  Strikethrough = 64,
};

constexpr FontStyles operator|(FontStyles a, FontStyles b) {
  return static_cast<FontStyles>(static_cast<std::uint16_t>(a) | static_cast<std::uint16_t>(b));
}
constexpr FontStyles operator&(FontStyles a, FontStyles b) {
  return static_cast<FontStyles>(static_cast<std::uint16_t>(a) & static_cast<std::uint16_t>(b));
}
constexpr bool HasStyle(FontStyles styles, FontStyles flag) { return (styles & flag) == flag; }

struct VertexGradient {
  Color topLeft = Color::White();
  Color topRight = Color::White();
  Color bottomLeft = Color::White();
  Color bottomRight = Color::White();
};

// One glyph of the shown text: its place (in the label's own space), whether
// it is drawn, and its corner colours (bottom left, top left, top right,
// bottom right).
struct CharacterInfo {
  char32_t character = 0;
  bool isVisible = false;
  int line = 0;
  Vec2 bottomLeft;
  Vec2 topRight;
  std::array<Color32, 4> colors{};
};

struct TextInfo {
  std::vector<CharacterInfo> characters;
  int lineCount = 0;
  std::size_t CharacterCount() const { return characters.size(); }
};

class Label : public Graphic {
 public:
  Label() = default;
  Label(const Label& other);

  const char* DrawKind() const override { return "Label"; }
  void Describe(DrawItem& item, const Rect& nodeRect) const override;
  int LayoutPriority() const override { return 0; }
  LayoutSizes LayoutInput(Axis axis) const override;

  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  bool RichTextEnabled() const { return richText_; }
  void SetRichText(bool on);
  FontStyles Styles() const { return styles_; }
  void SetStyles(FontStyles styles);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool on);
  float FontSizeMin() const { return fontSizeMin_; }
  float FontSizeMax() const { return fontSizeMax_; }
  void SetFontSizeRange(float min, float max);
  // The size the text is laid out at: the font size, or with auto size the
  // largest whole size in the range that fits the rectangle (the minimum
  // when none does).
  float EffectiveFontSize() const;
  TextAlign Alignment() const { return align_; }
  void SetAlignment(TextAlign align);
  VerticalAlign GetVerticalAlign() const { return verticalAlign_; }
  void SetVerticalAlign(VerticalAlign align);
  bool Wrapping() const { return wrap_; }
  void SetWrapping(bool on);
  Color OutlineColor() const { return outlineColor_; }
  float OutlineWidth() const { return outlineWidth_; }
  void SetOutline(Color color, float width);
  bool GradientEnabled() const { return gradientOn_; }
  const VertexGradient& Gradient() const { return gradient_; }
  void SetGradient(bool on, VertexGradient gradient = {});
  // The font material, made an instance of its own on first use, so that
  // keywords ("GLOW_ON") set on it belong to this label.
  engine::Material& FontMaterial();

  // The unwrapped width and the height wrapped at `width` (the rectangle's
  // width when none is given).
  Vec2 PreferredSize() const;
  Vec2 PreferredSize(float width) const;
  // The parsed text and its layout at the current rectangle.
  const RichText& Parsed() const;
  const TextLayout& Layout() const;
  // The visible text (a sprite shows as U+FFFC).
  const std::string& VisibleText() const { return Parsed().visible; }

  // Per-character info; change colours here, then PushVertexColours.
  TextInfo& GetTextInfo();
  // Lays the text out again and resets the character colours.
  void RebuildMesh();
  // Makes the drawn geometry take the character colours as they are now.
  void PushVertexColours();

  // The id of the link under a screen point (screen-space canvases; a
  // camera is accepted for camera canvases, which lay out over the screen).
  std::optional<std::string> LinkAt(Vec2 screenPoint, const Component* camera = nullptr) const;

 protected:
  void PopulateMesh(VertexBuilder& builder, const Rect& rect) const override;
  void OnColorChanged() override { Changed(false); }

 private:
  void Changed(bool layout);
  // The layout for a node rectangle, laid out again when it changed.
  const TextLayout& LayoutFor(const Rect& rect) const;
  float FontSizeFor(const Rect& rect) const;
  float VerticalOffset(const Rect& rect) const;
  MeasureOptions Options(float width, float fontSize) const;
  Color32 GlyphColor(const RichGlyph& glyph, int corner) const;
  // Places the glyphs in the rectangle; with `colours`, also resets their
  // colours (a new layout).
  void FillTextInfo(const Rect& rect, bool colours) const;
  void ShownText(std::string& out) const;

  std::string text_;
  bool richText_ = true;
  FontStyles styles_ = FontStyles::Normal;
  float fontSize_ = 36.0f;
  bool autoSize_ = false;
  float fontSizeMin_ = 18.0f;
  float fontSizeMax_ = 72.0f;
  TextAlign align_ = TextAlign::Left;
  VerticalAlign verticalAlign_ = VerticalAlign::Top;
  bool wrap_ = true;
  Color outlineColor_ = Color::Black();
  float outlineWidth_ = 0.0f;
  bool gradientOn_ = false;
  VertexGradient gradient_;
  bool ownMaterial_ = false;

  // Derived: parsed text, layout for a rectangle, character info, and the
  // colours the geometry draws with.
  mutable bool parsedValid_ = false;
  mutable RichText parsed_;
  mutable bool layoutValid_ = false;
  mutable Rect layoutRect_;
  mutable float layoutSize_ = 0.0f;
  mutable TextLayout layout_;
  mutable TextInfo info_;
  mutable std::vector<std::array<Color32, 4>> pushed_;
  // Glyphs whose pushed colours are all transparent (hidden by an effect).
  mutable std::size_t hidden_ = 0;
  mutable std::string sizeText_;
  mutable float sizeTextFor_ = -1.0f;
  mutable bool autoSizeValid_ = false;
  mutable Rect autoSizeRect_;
  mutable float autoSizeResult_ = 0.0f;
  mutable bool preferredWidthValid_ = false;
  mutable float preferredWidth_ = 0.0f;
  mutable float preferredHeightFor_ = -1.0f;
  mutable float preferredHeight_ = 0.0f;
};

}  // namespace engine
