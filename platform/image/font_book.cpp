#include "platform/image/font_book.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>

namespace platform {

namespace {

constexpr const char* kFamily = "DejaVu Sans";
constexpr const char* kDebianFolder = "/usr/share/fonts/truetype/dejavu/";

struct StyleFace {
  int weight;
  int slant;
  const char* debianFile;
  int synthesis;  // how Cairo makes the style from the regular face
};

// Indexed as FontBook::Files: regular, bold, italic, bold italic.
constexpr StyleFace kStyles[] = {
    {FC_WEIGHT_REGULAR, FC_SLANT_ROMAN, "DejaVuSans.ttf", 0},
    {FC_WEIGHT_BOLD, FC_SLANT_ROMAN, "DejaVuSans-Bold.ttf", CAIRO_FT_SYNTHESIZE_BOLD},
    {FC_WEIGHT_REGULAR, FC_SLANT_OBLIQUE, "DejaVuSans-Oblique.ttf", CAIRO_FT_SYNTHESIZE_OBLIQUE},
    {FC_WEIGHT_BOLD, FC_SLANT_OBLIQUE, "DejaVuSans-BoldOblique.ttf",
     CAIRO_FT_SYNTHESIZE_BOLD | CAIRO_FT_SYNTHESIZE_OBLIQUE},
};

std::size_t IndexOf(FontStyle style) { return (style.bold ? 1U : 0U) + (style.italic ? 2U : 0U); }

bool IsFile(const std::filesystem::path& path) {
  std::error_code ignored;
  return !path.empty() && std::filesystem::is_regular_file(path, ignored);
}

// The file fontconfig gives for the family in this style; empty when it
// knows no such face (it answers a missing family with another one).
std::filesystem::path MatchedFile(const StyleFace& style) {
  FcPattern* wanted = FcPatternCreate();
  if (wanted == nullptr) return {};
  FcPatternAddString(wanted, FC_FAMILY, reinterpret_cast<const FcChar8*>(kFamily));
  FcPatternAddInteger(wanted, FC_WEIGHT, style.weight);
  FcPatternAddInteger(wanted, FC_SLANT, style.slant);
  FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
  FcDefaultSubstitute(wanted);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, wanted, &result);
  FcPatternDestroy(wanted);
  if (match == nullptr) return {};
  std::filesystem::path found;
  FcChar8* family = nullptr;
  FcChar8* file = nullptr;
  int weight = -1;
  int slant = -1;
  if (FcPatternGetString(match, FC_FAMILY, 0, &family) == FcResultMatch &&
      std::strcmp(reinterpret_cast<const char*>(family), kFamily) == 0 &&
      FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) == FcResultMatch && weight == style.weight &&
      FcPatternGetInteger(match, FC_SLANT, 0, &slant) == FcResultMatch && slant == style.slant &&
      FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
    found = reinterpret_cast<const char*>(file);
  }
  FcPatternDestroy(match);
  return found;
}

FontBook::Files SystemFiles() {
  FontBook::Files files;
  for (std::size_t i = 0; i < files.size(); ++i) {
    std::filesystem::path file = MatchedFile(kStyles[i]);
    if (!IsFile(file)) file = std::filesystem::path(kDebianFolder) / kStyles[i].debianFile;
    if (IsFile(file)) files[i] = file;
  }
  return files;
}

// A face of the file, or null when FreeType cannot read it as a font. The
// pattern names the file alone, so the machine's font settings (hinting,
// subpixel order) do not change the pictures.
cairo_font_face_t* OpenFace(const std::filesystem::path& file, int synthesis) {
  if (!IsFile(file)) return nullptr;
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return nullptr;
  FcPatternAddString(pattern, FC_FILE, reinterpret_cast<const FcChar8*>(file.c_str()));
  FcPatternAddInteger(pattern, FC_INDEX, 0);
  cairo_font_face_t* face = cairo_ft_font_face_create_for_pattern(pattern);
  FcPatternDestroy(pattern);
  if (synthesis != 0) cairo_ft_font_face_set_synthesize(face, static_cast<unsigned int>(synthesis));
  // The file is only read when a size of the face is made: make one now.
  cairo_matrix_t size;
  cairo_matrix_t identity;
  cairo_matrix_init_scale(&size, 12.0, 12.0);
  cairo_matrix_init_identity(&identity);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_scaled_font_t* scaled = cairo_scaled_font_create(face, &size, &identity, options);
  const bool readable = cairo_scaled_font_status(scaled) == CAIRO_STATUS_SUCCESS;
  cairo_scaled_font_destroy(scaled);
  cairo_font_options_destroy(options);
  if (readable) return face;
  cairo_font_face_destroy(face);
  return nullptr;
}

// Owns the system's book and, once it is gone, hands the font caches of
// Cairo and fontconfig back, so leak checks see a clean exit.
struct SystemBook {
  std::optional<FontBook> book;

  SystemBook() {
    book.emplace(SystemFiles());
    if (!book->Problem().empty()) {
      std::fprintf(stderr, "skarnhold: %s (Debian's fonts-dejavu-core); pictures draw text as blocks\n",
                   book->Problem().c_str());
    }
  }
  ~SystemBook() {
    book.reset();
    cairo_debug_reset_static_data();
    FcFini();
  }
  SystemBook(const SystemBook&) = delete;
  SystemBook& operator=(const SystemBook&) = delete;
};

}  // namespace

FontBook::FontBook(const Files& files) {
  faces_[0] = OpenFace(files[0], 0);
  if (faces_[0] == nullptr) {
    problem_ = files[0].empty() ? std::string("the font ") + kFamily + " was not found"
                                : "the font file " + files[0].string() + " cannot be read";
    return;
  }
  for (std::size_t i = 1; i < faces_.size(); ++i) {
    faces_[i] = OpenFace(files[i], 0);
    if (faces_[i] == nullptr) faces_[i] = OpenFace(files[0], kStyles[i].synthesis);
  }
}

FontBook::~FontBook() {
  for (cairo_font_face_t* face : faces_) {
    if (face != nullptr) cairo_font_face_destroy(face);
  }
}

cairo_font_face_t* FontBook::Face(FontStyle style) const {
  cairo_font_face_t* face = faces_[IndexOf(style)];
  return face != nullptr ? face : faces_[0];
}

const FontBook& FontBook::System() {
  static SystemBook system;
  return *system.book;
}

}  // namespace platform
