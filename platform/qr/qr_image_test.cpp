#include "platform/qr/qr_image.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "platform/image/png_encoder.h"
#include "platform/testing/temp_dir.h"

namespace platform {
namespace {

constexpr Rgba32 kDark{0, 0, 0, 255};
constexpr Rgba32 kLight{255, 255, 255, 255};

const std::string kLoginAddress =
    "https://login.example.com/login?authId=6f1c2b7e-93aa-4c1e-b2d4-0a9e8f7c6d5b&deviceId=device%20one"
    "&platform=android&appIdentifier=com.example.game&referral=R%26D";

QrMatrix Encode(const std::string& text) {
  auto matrix = EncodeQr(text);
  EXPECT_TRUE(matrix.Ok()) << matrix.GetError().message;
  return std::move(matrix).Value();
}

// Where the symbol sits in a rendered image, found from the pixels alone: the
// top-left pixel of the top-left finder pattern and the width of one module
// (the finder's dark border is one module thick, its outer edge 7).
struct Placement {
  int left = -1, top = -1, module = 0;
};

Placement FindSymbol(const RgbaImage& image) {
  Placement p;
  for (int y = 0; y < image.height && p.left < 0; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (image.At(x, y) == kDark) {
        p.left = x;
        p.top = y;
        break;
      }
    }
  }
  if (p.left < 0) return p;
  int run = 0;
  while (p.left + run < image.width && image.At(p.left + run, p.top) == kDark) ++run;
  p.module = run / 7;
  return p;
}

// Every pixel is dark or light, the symbol is drawn module for module, and
// everything outside it is light.
void ExpectDrawsMatrix(const RgbaImage& image, const QrMatrix& matrix, const Placement& p) {
  ASSERT_GT(p.module, 0);
  const int symbol = matrix.Size() * p.module;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const bool inside = x >= p.left && x < p.left + symbol && y >= p.top && y < p.top + symbol;
      const bool dark = inside && matrix.IsDark((x - p.left) / p.module, (y - p.top) / p.module);
      ASSERT_EQ(image.At(x, y), dark ? kDark : kLight) << "pixel " << x << "," << y;
    }
  }
}

TEST(RenderQr, FillsTheAskedSizeWithWholeModulesCentredInsideTheMargin) {
  const QrMatrix matrix = Encode(kLoginAddress);
  struct Size {
    int width, height, margin;
  };
  const Size kSizes[] = {{512, 512, 1}, {600, 400, 1}, {300, 700, 4}, {512, 512, 0}};
  for (const auto& s : kSizes) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + " margin " + std::to_string(s.margin));
    const auto image = RenderQr(matrix, s.width, s.height, s.margin);
    ASSERT_TRUE(image.Ok()) << image.GetError().message;
    const RgbaImage& img = image.Value();
    ASSERT_EQ(img.width, s.width);
    ASSERT_EQ(img.height, s.height);
    ASSERT_EQ(img.pixels.size(), static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height));

    const Placement p = FindSymbol(img);
    const int expected_module = std::min(s.width, s.height) / (matrix.Size() + 2 * s.margin);
    EXPECT_EQ(p.module, expected_module);
    const int symbol = matrix.Size() * p.module;
    // At least `margin` light modules on every side, the rest split evenly.
    EXPECT_GE(p.left, s.margin * p.module);
    EXPECT_GE(p.top, s.margin * p.module);
    EXPECT_LE(std::abs((s.width - symbol - p.left) - p.left), 1);
    EXPECT_LE(std::abs((s.height - symbol - p.top) - p.top), 1);
    ExpectDrawsMatrix(img, matrix, p);
  }
}

TEST(RenderQr, SymbolAndMarginMustFitTheSmallerSide) {
  const QrMatrix matrix = Encode("HELLO");  // 21 modules
  // 21 modules and a margin of 1 on both sides need 23 pixels.
  const auto exact = RenderQr(matrix, 23, 40, 1);
  ASSERT_TRUE(exact.Ok());
  EXPECT_EQ(FindSymbol(exact.Value()).left, 1);
  ExpectDrawsMatrix(exact.Value(), matrix, FindSymbol(exact.Value()));

  const auto too_small = RenderQr(matrix, 40, 22, 1);
  ASSERT_FALSE(too_small.Ok());
  EXPECT_EQ(too_small.GetError().kind, ErrorKind::kDoesNotFit);

  struct Bad {
    int width, height, margin;
  };
  for (const auto& b : {Bad{0, 512, 1}, Bad{512, -3, 1}, Bad{512, 512, -1}, Bad{100000, 100000, 1}}) {
    const auto refused = RenderQr(matrix, b.width, b.height, b.margin);
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.GetError().kind, ErrorKind::kInvalidArgument);
  }
}

TEST(RenderQrModules, GivesExactlyTheAskedModuleSizeAndQuietZone) {
  const QrMatrix matrix = Encode("HELLO");
  const auto image = RenderQrModules(matrix, 3, 4);
  ASSERT_TRUE(image.Ok());
  EXPECT_EQ(image.Value().width, (21 + 8) * 3);
  EXPECT_EQ(image.Value().height, (21 + 8) * 3);
  const Placement p = FindSymbol(image.Value());
  EXPECT_EQ(p.left, 12);
  EXPECT_EQ(p.top, 12);
  EXPECT_EQ(p.module, 3);
  ExpectDrawsMatrix(image.Value(), matrix, p);

  for (const auto& [module, zone] : {std::pair{0, 4}, std::pair{3, -1}, std::pair{1 << 20, 4}}) {
    const auto refused = RenderQrModules(matrix, module, zone);
    ASSERT_FALSE(refused.Ok());
    EXPECT_EQ(refused.GetError().kind, ErrorKind::kInvalidArgument);
  }
}

// The scanner reads the image as a phone camera would; it is a Debian tool
// (zbar-tools), present on machines set up with the project's set-up script.
std::filesystem::path FindOnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path == nullptr ? "" : path);
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const auto candidate = std::filesystem::path(dir) / program;
    if (!dir.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

std::string Scan(const std::filesystem::path& zbarimg, const std::filesystem::path& png) {
  // Both paths are the test's own (PATH and a fresh temporary directory). The
  // scanner's complaints on stderr (no desktop bus here) are not its answer.
  std::string command;
  for (const std::string& part : {std::string("'"), zbarimg.string(), std::string("' --quiet --raw '"), png.string(),
                                  std::string("' 2>/dev/null")}) {
    command.append(part);
  }
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return "<cannot run zbarimg>";
  std::string output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) output.append(buffer, n);
  return output;
}

TEST(QrPng, ScannerReadsBackTheEncodedText) {
  const auto zbarimg = FindOnPath("zbarimg");
  if (zbarimg.empty()) GTEST_SKIP() << "zbarimg is not installed (Debian package zbar-tools); scan test skipped";

  test_support::TempDir dir;
  struct Case {
    const char* name;
    std::string text;
    int width, height, margin;
  };
  const Case kCases[] = {
      {"log-in address at 512 x 512", kLoginAddress, 512, 512, 1},
      {"upper-case and digits", "HELLO 0123456789 $%*+-./:", 256, 256, 1},
      {"long text, small modules", std::string(900, 'q') + "end", 700, 700, 4},
  };
  int index = 0;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    const auto image = RenderQr(Encode(c.text), c.width, c.height, c.margin);
    ASSERT_TRUE(image.Ok()) << image.GetError().message;
    const auto png = dir.Path() / ("code" + std::to_string(index++) + ".png");
    ASSERT_TRUE(WritePngFile(png, image.Value()).Ok());
    EXPECT_EQ(Scan(zbarimg, png), c.text + "\n");
  }
}

}  // namespace
}  // namespace platform
