/*
 * Parses label markup into a flat list of glyphs, each carrying the style in force where it
 * stands, along with the visible text, the style and link spans, the sprites and a list of tag
 * problems. The parser walks the source once: a tag that reads well changes the open-tag stacks,
 * and anything else is emitted as a glyph that reads the top of those stacks. A malformed or
 * unknown tag is reported and shown literally. For example, "a<b>c</b>" gives the glyphs 'a' and
 * 'c', with a bold span from 1 to 2.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <iterator>
#include <utility>

#include "engine/core/journal.h"
#include "engine/text/text_utf8.h"

namespace engine {

namespace {

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string Lower(std::string_view text) {
  std::string out(text);
  // tolower is undefined for negative values other than EOF, so bytes above 127 must go through
  // unsigned char.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

struct Attribute {
  std::string key;  // lower case
  std::string value;
};

// A tag as written: "<name>", "<name=value attr=value ...>" or "</name>".
struct Tag {
  bool closing = false;
  std::string name;  // lower case
  // Empty when there was no '=' after the name, which differs from a quoted empty value such as
  // <link="">.
  std::optional<std::string> value;
  std::vector<Attribute> attributes;
  std::size_t length = 0;  // bytes from '<' through '>'
};

// Reads a value: "quoted", 'quoted' or a run up to a space or '>'.
bool ReadValue(std::string_view s, std::size_t& pos, std::string& value) {
  // On success pos is left just past the value, including its closing quote. An unquoted value
  // must have at least one character, while a quoted one may be empty.
  if (pos >= s.size()) return false;
  const char quote = s[pos];
  if (quote == '"' || quote == '\'') {
    const std::size_t end = s.find(quote, pos + 1);
    if (end == std::string_view::npos) return false;
    value = std::string(s.substr(pos + 1, end - pos - 1));
    pos = end + 1;
    return true;
  }
  const std::size_t start = pos;
  while (pos < s.size() && !IsSpace(s[pos]) && s[pos] != '>' && s[pos] != '<') ++pos;
  value = std::string(s.substr(start, pos - start));
  return pos > start;
}

// Whether the text at `pos` looks like a tag someone meant to write: '<', an
// optional '/', a letter, and a '>' before the next '<' or line break.
bool LooksLikeTag(std::string_view s, std::size_t pos) {
  // Passing this check promises ApplyTag that a '>' follows, and that no second '<' stands before
  // it. Text such as "a < b" fails on the letter test and stays plain without being reported.
  std::size_t i = pos + 1;
  if (i < s.size() && s[i] == '/') ++i;
  if (i >= s.size() || !IsAsciiLetter(s[i])) return false;
  for (; i < s.size(); ++i) {
    if (s[i] == '>') return true;
    if (s[i] == '<' || s[i] == '\n') return false;
  }
  return false;
}

// Returns nothing unless the whole tag up to its '>' follows the grammar; whether the name and
// values mean anything is decided later by ApplyTag.
std::optional<Tag> ReadTag(std::string_view s, std::size_t start) {
  Tag tag;
  std::size_t pos = start + 1;
  if (pos < s.size() && s[pos] == '/') {
    tag.closing = true;
    ++pos;
  }
  const std::size_t nameStart = pos;
  while (pos < s.size() && IsAsciiLetter(s[pos])) ++pos;
  if (pos == nameStart) return std::nullopt;
  tag.name = Lower(s.substr(nameStart, pos - nameStart));
  if (pos < s.size() && s[pos] == '=') {
    ++pos;
    std::string value;
    if (!ReadValue(s, pos, value)) return std::nullopt;
    tag.value = std::move(value);
  }
  // Each round reads one key=value pair. A key without '=' or a stray character, such as the '/'
  // in "<b/>", fails the whole tag.
  while (true) {
    while (pos < s.size() && IsSpace(s[pos])) ++pos;
    if (pos >= s.size()) return std::nullopt;
    if (s[pos] == '>') break;
    const std::size_t keyStart = pos;
    while (pos < s.size() && (IsAsciiLetter(s[pos]) || s[pos] == '-' || s[pos] == '_')) ++pos;
    if (pos == keyStart || pos >= s.size() || s[pos] != '=') return std::nullopt;
    Attribute attribute{Lower(s.substr(keyStart, pos - keyStart)), {}};
    ++pos;
    if (!ReadValue(s, pos, attribute.value)) return std::nullopt;
    tag.attributes.push_back(std::move(attribute));
  }
  // pos stands on the '>', so one is added to count it.
  tag.length = pos + 1 - start;
  return tag;
}

// Returns RGBA with alpha in the lowest byte. Short forms double each digit and a missing alpha
// becomes FF: "F80" turns into "FF8800", then "FF8800FF".
std::optional<uint32_t> ParseHexColor(std::string_view hex) {
  if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
  uint32_t digits = 0;
  for (char c : hex) {
    if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
  }
  std::string expanded;
  if (hex.size() <= 4) {
    for (char c : hex) expanded.append(2, c);
  } else {
    expanded = std::string(hex);
  }
  if (expanded.size() == 6) expanded += "FF";
  // The result needs no check: the digits were verified above, and eight hex digits fit exactly
  // into 32 bits.
  std::from_chars(expanded.data(), expanded.data() + expanded.size(), digits, 16);
  return digits;
}

std::optional<uint32_t> ParseColor(std::string_view value) {
  if (!value.empty() && value[0] == '#') return ParseHexColor(value.substr(1));
  static constexpr std::pair<std::string_view, uint32_t> kNamed[] = {
      {"black", 0x000000FFU}, {"blue", 0x0000FFFFU},   {"green", 0x00FF00FFU},  {"grey", 0x808080FFU},
      {"gray", 0x808080FFU},  {"orange", 0xFF8000FFU}, {"purple", 0xA020F0FFU}, {"red", 0xFF0000FFU},
      {"white", 0xFFFFFFFFU}, {"yellow", 0xFFFF00FFU},
  };
  const std::string name = Lower(value);
  for (const auto& [known, rgba] : kNamed) {
    if (known == name) return rgba;
  }
  return std::nullopt;
}

// "75%" (of the label's size) or "24" (absolute).
bool ParseSize(std::string_view value, float& size, bool& absolute) {
  // "75%" gives 75 and absolute false, "24" gives 24 and absolute true.
  absolute = value.empty() || value.back() != '%';
  if (!absolute) value.remove_suffix(1);
  if (value.empty()) return false;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
  // The end check refuses leftovers, as in "24px", where the number stops before the text does.
  return error == std::errc() && end == value.data() + value.size() && size >= 0.0F;
}

std::optional<TextAlign> ParseAlign(std::string_view value) {
  const std::string name = Lower(value);
  if (name == "left") return TextAlign::Left;
  if (name == "center") return TextAlign::Center;
  if (name == "right") return TextAlign::Right;
  if (name == "justified") return TextAlign::Justified;
  return std::nullopt;
}

// A name added here must also be in kOpenNames, since OpenStyle pushes onto the stack found by
// that name and OpenOf throws for one it does not know.
std::optional<StyleKind> StyleOf(std::string_view name) {
  if (name == "b") return StyleKind::Bold;
  if (name == "i") return StyleKind::Italic;
  if (name == "color") return StyleKind::Color;
  if (name == "size") return StyleKind::Size;
  if (name == "nobr") return StyleKind::NoBreak;
  if (name == "align") return StyleKind::Align;
  if (name == "font") return StyleKind::Font;
  return std::nullopt;
}

// Holds the state of one parse. The source is a view, so the text behind it must stay alive until
// Run returns.
class Parser {
 public:
  Parser(std::string_view source, bool richText) : source_(source), richText_(richText) {}

  // Meant to be called once for each Parser, because the result is moved out at the end.
  RichText Run() {
    std::size_t pos = 0;
    while (pos < source_.size()) {
      if (richText_ && source_[pos] == '<' && LooksLikeTag(source_, pos)) {
        const std::size_t length = ApplyTag(pos);
        // Zero means the tag is to be shown. The '<' is then emitted as an ordinary character and
        // the rest follows in later rounds, without being reported again, as tags are tried only
        // at a '<'.
        if (length > 0) {
          pos += length;
          continue;
        }
      }
      // Next must advance pos, as nothing else on this path does.
      Emit(utf8::Next(source_, pos), -1);
    }
    // Must come before the result is handed over, because spans still open have no proper end yet.
    CloseAll();
    return std::move(out_);
  }

 private:
  // An open tag waiting for its closer. Only the fields of its own kind are filled in; the offset
  // and length point back at the source for a later report.
  struct Open {
    std::string name;
    std::size_t span = 0;  // index into styles or links
    std::size_t offset = 0;
    std::size_t length = 0;
    uint32_t color = 0;
    float size = 100.0F;
    bool sizeIsAbsolute = false;
    TextAlign align = TextAlign::Left;
  };

  void Lint(LintKind kind, std::size_t offset, std::size_t length) {
    out_.lint.push_back(LintIssue{kind, std::string(source_.substr(offset, length)), offset});
  }

  // Applies the tag at `pos`; returns its length, or 0 when it is to be shown
  // literally (after linting it).
  std::size_t ApplyTag(std::size_t pos) {
    const std::optional<Tag> tag = ReadTag(source_, pos);
    if (!tag) {
      // LooksLikeTag has already seen a '>' after pos, so end is a real position here.
      const std::size_t end = source_.find('>', pos);
      Lint(LintKind::UnknownTag, pos, end - pos + 1);
      return 0;
    }
    const std::optional<StyleKind> style = StyleOf(tag->name);
    const bool known = style || tag->name == "link" || tag->name == "sprite";
    if (!known) {
      Lint(LintKind::UnknownTag, pos, tag->length);
      return 0;
    }
    if (tag->closing) {
      // A closer takes no value or attributes, so "</b=1>" is reported and shown literally.
      if (tag->value || !tag->attributes.empty()) {
        Lint(LintKind::BadValue, pos, tag->length);
        return 0;
      }
      // The closer is consumed even when nothing was open: a stray "</b>" is reported but not
      // shown.
      Close(tag->name, pos, tag->length);
      return tag->length;
    }
    // The style is dereferenced only for names other than sprite and link, and for those the check
    // above guarantees that it is set.
    const bool applied = tag->name == "sprite" ? Sprite(*tag)
                         : tag->name == "link" ? OpenLink(*tag, pos)
                                               : OpenStyle(*style, *tag, pos);
    if (!applied) {
      Lint(LintKind::BadValue, pos, tag->length);
      return 0;
    }
    return tag->length;
  }

  // Collects everything in a local first, so a bad attribute leaves no half-made sprite in the
  // output. If an attribute is repeated, the last one counts.
  bool Sprite(const Tag& tag) {
    if (tag.value) return false;  // only the name form is understood
    SpriteRef sprite;
    bool named = false;
    for (const Attribute& attribute : tag.attributes) {
      if (attribute.key == "name" && !attribute.value.empty()) {
        sprite.name = attribute.value;
        named = true;
      } else if (attribute.key == "tint" && (attribute.value == "0" || attribute.value == "1")) {
        sprite.tint = attribute.value == "1";
      } else if (attribute.key == "color") {
        sprite.color = ParseColor(attribute.value);
        if (!sprite.color) return false;
      } else {
        return false;
      }
    }
    if (!named) return false;
    // The index of the glyph that Emit appends below, so it has to be taken before that call. The
    // sprite is likewise stored first, so that its own index is known.
    sprite.glyph = out_.glyphs.size();
    out_.sprites.push_back(std::move(sprite));
    Emit(kSpriteGlyph, static_cast<int>(out_.sprites.size() - 1));
    return true;
  }

  bool OpenLink(const Tag& tag, std::size_t pos) {
    if (!tag.value || tag.value->empty() || !tag.attributes.empty()) return false;
    Open open{"link", out_.links.size(), pos, tag.length};
    // Starts as an empty span at the current glyph count; End moves the end forward when the link
    // closes.
    out_.links.push_back(LinkSpan{*tag.value, out_.glyphs.size(), out_.glyphs.size()});
    OpenOf("link").push_back(std::move(open));
    return true;
  }

  bool OpenStyle(StyleKind kind, const Tag& tag, std::size_t pos) {
    if (!tag.attributes.empty()) return false;
    // The span index is the place the push_back below will fill. All refusals return before that,
    // so a refused tag leaves neither a span nor an open entry behind.
    Open open{tag.name, out_.styles.size(), pos, tag.length};
    switch (kind) {
      case StyleKind::Bold:
      case StyleKind::Italic:
      case StyleKind::NoBreak:
        if (tag.value) return false;
        break;
      case StyleKind::Color: {
        const auto color = tag.value ? ParseColor(*tag.value) : std::nullopt;
        if (!color) return false;
        open.color = *color;
        break;
      }
      case StyleKind::Size:
        if (!tag.value || !ParseSize(*tag.value, open.size, open.sizeIsAbsolute)) return false;
        break;
      case StyleKind::Align: {
        const auto align = tag.value ? ParseAlign(*tag.value) : std::nullopt;
        if (!align) return false;
        open.align = *align;
        break;
      }
      case StyleKind::Font:
        if (!tag.value || tag.value->empty()) return false;
        break;
    }
    // Keeps the value as written, next to the parsed form in open. For a font this text is the
    // sole record, as Emit sets no font on the glyph.
    out_.styles.push_back(StyleSpan{kind, tag.value.value_or(""), out_.glyphs.size(), out_.glyphs.size()});
    OpenOf(tag.name).push_back(std::move(open));
    return true;
  }

  // A closer ends the innermost open tag of its name, whatever opened after
  // it ("<size><color>x</size></color>" closes both).
  void Close(const std::string& name, std::size_t pos, std::size_t length) {
    const std::size_t slot = SlotOf(name);
    // "</sprite>" ends up here without a slot, since a sprite has no span to close.
    if (slot == kNoSlot || open_[slot].empty()) {
      Lint(LintKind::StrayCloser, pos, length);
      return;
    }
    End(open_[slot].back());
    open_[slot].pop_back();
  }

  // The end is the glyph count at this moment, one past the last glyph covered. A pair with
  // nothing between has equal start and end.
  void End(const Open& open) {
    if (open.name == "link") {
      out_.links[open.span].end = out_.glyphs.size();
    } else {
      out_.styles[open.span].end = out_.glyphs.size();
    }
  }

  // Whatever is still open, in the order it opened.
  void CloseAll() {
    // These pointers refer into the open_ vectors, which must not change until the clear at the
    // end.
    std::vector<const Open*> all;
    for (const std::vector<Open>& open : open_) {
      for (const Open& tag : open) all.push_back(&tag);
    }
    // The stacks are grouped by name, so sorting by offset restores source order: "<i><b>x"
    // reports <i> first although "b" has the earlier slot.
    std::sort(all.begin(), all.end(), [](const Open* a, const Open* b) { return a->offset < b->offset; });
    for (const Open* open : all) {
      End(*open);
      Lint(LintKind::UnclosedTag, open->offset, open->length);
    }
    for (std::vector<Open>& open : open_) open.clear();
  }

  // The open tags of each name, innermost last: a glyph reads only the
  // innermost of each, so a text with thousands of open tags stays linear.
  static constexpr std::string_view kOpenNames[] = {"b", "i", "nobr", "color", "size", "align", "font", "link"};
  // Both the number of stacks and the "not found" result of SlotOf, being one past the last valid
  // slot.
  static constexpr std::size_t kNoSlot = std::size(kOpenNames);

  static std::size_t SlotOf(std::string_view name) {
    for (std::size_t i = 0; i < kNoSlot; ++i) {
      if (kOpenNames[i] == name) return i;
    }
    return kNoSlot;
  }

  // Only for the names above.
  std::vector<Open>& OpenOf(std::string_view name) { return open_.at(SlotOf(name)); }

  const Open* Innermost(std::string_view name) const {
    const std::vector<Open>& open = open_.at(SlotOf(name));
    return open.empty() ? nullptr : &open.back();
  }

  // Appends one glyph with the styles in force now; a style with no open tag keeps the RichGlyph
  // default. The sprite argument is an index into the sprites, or -1 for an ordinary character.
  void Emit(char32_t cp, int sprite) {
    RichGlyph glyph;
    glyph.codePoint = cp;
    glyph.sprite = sprite;
    glyph.bold = Innermost("b") != nullptr;
    glyph.italic = Innermost("i") != nullptr;
    glyph.noBreak = Innermost("nobr") != nullptr;
    // The innermost value wins outright: in "<size=50%><size=50%>x" the glyph gets 50, not a
    // product of the two.
    if (const Open* color = Innermost("color")) glyph.color = color->color;
    if (const Open* size = Innermost("size")) {
      glyph.size = size->size;
      glyph.sizeIsAbsolute = size->sizeIsAbsolute;
    }
    if (const Open* align = Innermost("align")) glyph.align = align->align;
    if (const Open* link = Innermost("link")) glyph.link = static_cast<int>(link->span);
    out_.glyphs.push_back(glyph);
    utf8::Append(out_.visible, cp);
  }

  std::string_view source_;
  bool richText_;
  std::array<std::vector<Open>, kNoSlot> open_;
  RichText out_;
};

}  // namespace

std::vector<std::string> RichText::SpriteNames() const {
  std::vector<std::string> names;
  names.reserve(sprites.size());
  for (const SpriteRef& sprite : sprites) names.push_back(sprite.name);
  return names;
}

RichText ParseRichText(std::string_view source, bool richText) { return Parser(source, richText).Run(); }

std::string_view LintKindName(LintKind kind) {
  switch (kind) {
    case LintKind::UnknownTag:
      return "unknown tag";
    case LintKind::BadValue:
      return "bad tag value";
    case LintKind::StrayCloser:
      return "stray closing tag";
    case LintKind::UnclosedTag:
      return "unclosed tag";
  }
  // Reached only for a value outside the enumerators above. With no default label, a compiler can
  // warn when a new kind is left out of the switch.
  return "tag problem";
}

// Writes one warning for each issue, such as: unknown tag <foo> in "a <foo>". Issues found along
// the way come in source order, followed by the unclosed tags; the offset is in bytes, not glyphs.
void ReportLint(Journal& journal, std::string_view where, std::string_view source, const RichText& text) {
  for (const LintIssue& issue : text.lint) {
    std::string message(LintKindName(issue.kind));
    message += ' ';
    message += issue.tag;
    message += " in \"";
    message += source;
    message += '"';
    journal.Warning("rich-text", std::move(message),
                    {{"where", std::string(where)},
                     {"kind", std::string(LintKindName(issue.kind))},
                     {"tag", issue.tag},
                     {"offset", std::to_string(issue.offset)}});
  }
}

}  // namespace engine
