// Label text from content and from players: parsed as rich text and as plain
// text, whatever the bytes. Every span, sprite and lint entry must point
// inside what was parsed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/journal.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_utf8.h"
#include "fuzz/fuzz_check.h"

namespace {

void CheckShape(const engine::RichText& text, std::string_view source) {
  FUZZ_CHECK(engine::utf8::Decode(text.visible).size() == text.glyphs.size());
  for (const auto& span : text.styles) FUZZ_CHECK(span.begin <= span.end && span.end <= text.glyphs.size());
  for (const auto& link : text.links) FUZZ_CHECK(link.begin <= link.end && link.end <= text.glyphs.size());
  for (const auto& sprite : text.sprites) {
    FUZZ_CHECK(sprite.glyph < text.glyphs.size());
    FUZZ_CHECK(text.glyphs[sprite.glyph].codePoint == engine::kSpriteGlyph);
  }
  for (const auto& glyph : text.glyphs) {
    FUZZ_CHECK(glyph.sprite < static_cast<int>(text.sprites.size()));
    FUZZ_CHECK(glyph.link < static_cast<int>(text.links.size()));
  }
  for (const auto& issue : text.lint) {
    FUZZ_CHECK(issue.offset < source.size());
    FUZZ_CHECK(issue.offset + issue.tag.size() <= source.size());
    FUZZ_CHECK(source.substr(issue.offset, issue.tag.size()) == issue.tag);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view source(reinterpret_cast<const char*>(data), size);

  const engine::RichText rich = engine::ParseRichText(source, true);
  CheckShape(rich, source);
  engine::Journal journal;
  engine::ReportLint(journal, "fuzz/label", source, rich);
  FUZZ_CHECK(journal.Count("rich-text") == rich.lint.size());

  // Player-typed text is shown as written: one glyph per code point, no tags.
  const engine::RichText plain = engine::ParseRichText(source, false);
  CheckShape(plain, source);
  FUZZ_CHECK(plain.styles.empty() && plain.links.empty() && plain.sprites.empty() && plain.lint.empty());
  FUZZ_CHECK(plain.glyphs.size() == engine::utf8::Decode(source).size());
  return 0;
}
