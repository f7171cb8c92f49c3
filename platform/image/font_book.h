// The faces pictures draw text in: DejaVu Sans regular, bold, oblique and
// bold oblique, found through fontconfig (or at Debian's path) and opened
// with Cairo's FreeType backend. A face that cannot be had is reported, not
// fatal: a missing styled face is made from the regular one, and without a
// regular face the picture draws text as blocks.
#pragma once

#include <cairo.h>

#include <array>
#include <filesystem>
#include <string>

namespace platform {

struct FontStyle {
  bool bold = false;
  bool italic = false;
};

class FontBook {
 public:
  // The files of the four faces, in the order regular, bold, italic, bold
  // italic; an empty path is a face to be made from the regular one.
  using Files = std::array<std::filesystem::path, 4>;

  // The system's DejaVu Sans, looked up on first use. When its regular face
  // is missing, that first use prints a one-line warning on stderr.
  static const FontBook& System();

  explicit FontBook(const Files& files);
  ~FontBook();
  FontBook(const FontBook&) = delete;
  FontBook& operator=(const FontBook&) = delete;

  // The face for a style; null when there is no regular face.
  cairo_font_face_t* Face(FontStyle style) const;
  // Empty when the regular face opened, else what is missing.
  const std::string& Problem() const { return problem_; }

 private:
  std::array<cairo_font_face_t*, 4> faces_{};
  std::string problem_;
};

}  // namespace platform
