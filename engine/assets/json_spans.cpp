#include "engine/assets/json_spans.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

// Walks a valid JSON text. Nesting is skipped by counting brackets, never by
// recursion, since documents may nest very deep. Text that is not valid
// gives spans of no use, but the walk stays inside the text and ends.
class SpanWalker {
 public:
  explicit SpanWalker(std::string_view text) : text_(text) {}

  void SkipSpace() {
    while (pos_ < text_.size() &&
           (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\n' || text_[pos_] == '\r')) {
      ++pos_;
    }
  }
  // A UTF-8 byte order mark, which JSON readers accept before a document.
  void SkipByteOrderMark() {
    if (text_.substr(pos_, 3) == "\xEF\xBB\xBF") pos_ += 3;
  }
  bool Take(char c) {
    SkipSpace();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool Peek(char c) {
    SkipSpace();
    return pos_ < text_.size() && text_[pos_] == c;
  }

  // The string's characters as written (escapes not decoded); the position
  // moves past the closing quote.
  std::string_view String() {
    if (pos_ >= text_.size()) return {};
    const std::size_t start = ++pos_;
    while (pos_ < text_.size() && text_[pos_] != '"') pos_ += text_[pos_] == '\\' ? std::size_t{2} : std::size_t{1};
    pos_ = std::min(pos_, text_.size());
    const std::string_view inner = text_.substr(start, pos_ - start);
    ++pos_;
    return inner;
  }

  // The next value's text; the position moves past it.
  std::string_view Value() {
    SkipSpace();
    const std::size_t start = pos_;
    if (pos_ >= text_.size()) return {};
    const char first = text_[pos_];
    if (first == '"') {
      String();
    } else if (first == '{' || first == '[') {
      std::size_t depth = 0;
      while (pos_ < text_.size()) {
        const char c = text_[pos_];
        if (c == '"') {
          String();
          continue;
        }
        ++pos_;
        if (c == '{' || c == '[') ++depth;
        if ((c == '}' || c == ']') && --depth == 0) break;
      }
    } else {
      while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '}' && text_[pos_] != ']' &&
             text_[pos_] != ' ' && text_[pos_] != '\t' && text_[pos_] != '\n' && text_[pos_] != '\r') {
        ++pos_;
      }
    }
    return text_.substr(start, pos_ - start);
  }

  // Walks an object's members, calling visit(key, valueText) for each; false
  // when the value here is not an object.
  template <class Visit>
  bool Members(Visit visit) {
    if (!Take('{')) return false;
    if (Take('}')) return true;
    do {
      SkipSpace();
      const std::string_view key = String();
      Take(':');
      visit(key, Value());
    } while (Take(','));
    Take('}');
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::vector<std::optional<std::string_view>> CatalogueDataTexts(std::string_view document) {
  SpanWalker top(document);
  top.SkipSpace();
  top.SkipByteOrderMark();
  std::optional<std::string_view> assets;
  top.Members([&](std::string_view key, std::string_view value) {
    if (key == "assets") assets = value;
  });
  std::vector<std::optional<std::string_view>> texts;
  if (!assets) return texts;
  SpanWalker list(*assets);
  if (!list.Take('[') || list.Take(']')) return texts;
  do {
    SpanWalker element(list.Value());
    std::optional<std::string_view> data;
    element.Members([&](std::string_view key, std::string_view value) {
      if (key == "data") data = value;
    });
    texts.push_back(data);
  } while (list.Take(','));
  return texts;
}

}  // namespace engine
