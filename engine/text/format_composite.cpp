/*
 * Expands a pattern in one pass from left to right: ordinary bytes are copied, doubled braces
 * shrink to one, and a placeholder is parsed to its closing brace before its argument is appended.
 * The parsing steps share one cursor and report failure by returning false after the message has
 * been stored, upon which the partial output is dropped. Cursor and output are never reset, so a
 * reader serves for a single run.
 */
#include "engine/text/format_composite.h"

#include <cstddef>
#include <cstdlib>
#include <string>

#include "engine/text/text_utf8.h"

namespace engine {

namespace {

// Indexes and alignments beyond this are rejected rather than overflowing.
constexpr long kMaxNumber = 1000000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The loop has no step of its own for pos and relies on utf8::Next to move it on. A two-byte
// letter such as U+00E9 counts once, so padding follows characters rather than bytes.
std::size_t CodePointCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) utf8::Next(text, pos);
  return count;
}

class PatternReader {
 public:
  // Only a view and a reference are kept, so pattern and arguments must outlive the reader.
  PatternReader(std::string_view pattern, const std::vector<std::string>& args) : pattern_(pattern), args_(args) {}

  FormatResult Run() {
    while (pos_ < pattern_.size()) {
      const char c = pattern_[pos_];
      if (c == '}') {
        if (Peek(1) != '}') return Fail("unmatched '}'");
        out_.push_back('}');
        pos_ += 2;
      } else if (c == '{') {
        if (Peek(1) == '{') {
          out_.push_back('{');
          pos_ += 2;
        } else if (!Placeholder()) {
          return FormatResult{{}, error_};
        }
      } else {
        out_.push_back(c);
        ++pos_;
      }
    }
    return FormatResult{out_, {}};
  }

 private:
  // Past the end this gives '\0', which matches none of the characters compared with it, so
  // callers need no bounds check of their own.
  char Peek(std::size_t ahead) const { return pos_ + ahead < pattern_.size() ? pattern_[pos_ + ahead] : '\0'; }

  // The message quotes the cursor as it stands, which is why some callers first set pos_ back to
  // the opening brace.
  FormatResult Fail(const std::string& what) {
    error_ = what + " at position " + std::to_string(pos_) + " of format \"" + std::string(pattern_) + "\"";
    return FormatResult{{}, error_};
  }

  bool FailPlaceholder(const std::string& what) {
    Fail(what);
    return false;
  }

  void SkipSpaces() {
    while (pos_ < pattern_.size() && pattern_[pos_] == ' ') ++pos_;
  }

  // The limit is tested after each digit, so the value stays below ten million and cannot overflow
  // however long the digit run is: 999999 passes, 1000000 fails.
  bool ReadNumber(long& value) {
    if (pos_ >= pattern_.size() || !IsDigit(pattern_[pos_])) return false;
    value = 0;
    while (pos_ < pattern_.size() && IsDigit(pattern_[pos_])) {
      value = value * 10 + (pattern_[pos_] - '0');
      if (value >= kMaxNumber) return false;
      ++pos_;
    }
    return true;
  }

  // Reads "{index[,alignment][:format]}" starting at the '{'.
  bool Placeholder() {
    const std::size_t start = pos_;
    ++pos_;
    long index = 0;
    if (!ReadNumber(index)) return FailPlaceholder("placeholder without a valid index");
    SkipSpaces();
    long alignment = 0;
    if (Peek(0) == ',') {
      ++pos_;
      SkipSpaces();
      bool negative = false;
      if (Peek(0) == '-') {
        negative = true;
        ++pos_;
      }
      if (!ReadNumber(alignment)) return FailPlaceholder("placeholder with a bad alignment");
      if (negative) alignment = -alignment;
      SkipSpaces();
    }
    if (Peek(0) == ':') {
      ++pos_;
      // The format part runs to the closing brace; doubled braces are escapes.
      while (true) {
        if (pos_ >= pattern_.size()) {
          pos_ = start;
          return FailPlaceholder("unclosed placeholder");
        }
        const char c = pattern_[pos_];
        // Doubled braces must be tested before single ones. In "{0:{{}}}" the pairs "{{" and "}}"
        // are skipped and the last brace closes the placeholder.
        if ((c == '{' || c == '}') && Peek(1) == c) {
          pos_ += 2;
        } else if (c == '{') {
          return FailPlaceholder("'{' inside a placeholder's format");
        } else if (c == '}') {
          break;
        } else {
          ++pos_;
        }
      }
    }
    // Tested before the next check, which would otherwise call the end of the pattern an
    // unexpected character.
    if (pos_ >= pattern_.size()) {
      pos_ = start;
      return FailPlaceholder("unclosed placeholder");
    }
    if (Peek(0) != '}') return FailPlaceholder("unexpected character in placeholder");
    ++pos_;
    // The index is compared with the arguments only once the syntax has passed, so "{5" is
    // reported as unclosed and not as a missing argument.
    if (static_cast<std::size_t>(index) >= args_.size()) {
      pos_ = start;
      return FailPlaceholder("argument {" + std::to_string(index) + "} missing (" + std::to_string(args_.size()) +
                             " given)");
    }
    const std::string& arg = args_[static_cast<std::size_t>(index)];
    const std::size_t width = static_cast<std::size_t>(std::labs(alignment));
    const std::size_t length = CodePointCount(arg);
    // The sizes are unsigned: without the comparison, width 2 and length 4 would wrap to a huge
    // padding instead of giving none.
    const std::size_t padding = width > length ? width - length : 0;
    if (alignment > 0) out_.append(padding, ' ');
    // The argument is appended without being scanned, so braces inside it are not taken for
    // placeholders.
    out_ += arg;
    if (alignment < 0) out_.append(padding, ' ');
    return true;
  }

  std::string_view pattern_;
  const std::vector<std::string>& args_;
  std::size_t pos_ = 0;
  std::string out_;
  std::string error_;
};

}  // namespace

FormatResult FormatComposite(std::string_view pattern, const std::vector<std::string>& args) {
  return PatternReader(pattern, args).Run();
}

}  // namespace engine
