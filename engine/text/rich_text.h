// Rich text of labels: the tags the game emits (sprites, colour, size, bold,
// italic, no-break, alignment, links) parsed into glyphs with their styles,
// plus a lint list of what the renderer would show literally or ignore.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Journal;

enum class TextAlign { Left, Center, Right, Justified };

// Where a block of text sits in a taller rectangle.
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

enum class StyleKind { Bold, Italic, Color, Size, NoBreak, Align, Font };

// One styled stretch of glyphs [begin, end), with the tag's value ("#FF0000",
// "75%", "center"; empty for bold, italic and no-break).
struct StyleSpan {
  StyleKind kind;
  std::string value;
  std::size_t begin = 0;
  std::size_t end = 0;
};

struct LinkSpan {
  std::string id;
  std::size_t begin = 0;
  std::size_t end = 0;
};

struct SpriteRef {
  std::string name;
  bool tint = false;              // takes the text colour
  std::optional<uint32_t> color;  // RGBA from color=#RRGGBB[AA]
  std::size_t glyph = 0;          // the sprite's glyph index
};

enum class LintKind {
  UnknownTag,   // shown literally
  BadValue,     // a known tag with a value it cannot use; shown literally
  StrayCloser,  // a closing tag with nothing open; ignored
  UnclosedTag,  // open at the end of the text
};

struct LintIssue {
  LintKind kind;
  std::string tag;         // the tag as written
  std::size_t offset = 0;  // byte offset in the source text
};

// The glyph of a sprite in the visible text.
inline constexpr char32_t kSpriteGlyph = 0xFFFC;

struct RichGlyph {
  char32_t codePoint = 0;  // kSpriteGlyph for a sprite
  int sprite = -1;         // index into RichText::sprites, or -1
  int link = -1;           // index into RichText::links, or -1
  bool bold = false;
  bool italic = false;
  bool noBreak = false;
  std::optional<uint32_t> color;  // RGBA of the innermost colour tag
  // Size from the innermost size tag: a percentage of the label's font size,
  // or an absolute size.
  float size = 100.0F;
  bool sizeIsAbsolute = false;
  std::optional<TextAlign> align;

  float FontSize(float labelSize) const { return sizeIsAbsolute ? size : labelSize * size / 100.0F; }
};

struct RichText {
  std::string visible;  // UTF-8; each sprite is kSpriteGlyph
  std::vector<RichGlyph> glyphs;
  std::vector<StyleSpan> styles;  // in the order their tags opened
  std::vector<LinkSpan> links;    // in the order their tags opened
  std::vector<SpriteRef> sprites;
  std::vector<LintIssue> lint;

  std::vector<std::string> SpriteNames() const;
};

// Parses label text. With `richText` false (player-typed text) every
// character is shown as written.
RichText ParseRichText(std::string_view source, bool richText = true);

std::string_view LintKindName(LintKind kind);  // "unclosed tag"

// Writes each lint issue as a journal warning (channel "rich-text"), naming
// where the text is shown (a label's path).
void ReportLint(Journal& journal, std::string_view where, std::string_view source, const RichText& text);

}  // namespace engine
