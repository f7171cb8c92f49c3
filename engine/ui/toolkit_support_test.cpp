// Engine behaviour the UI toolkit relies on: NaN fills and labels naming
// the sprites of their text.
#include <gtest/gtest.h>

#include <limits>

#include "engine/testing/ui_test_support.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace engine {
namespace {

using testing::MakeNode;
using testing::UiFixture;

TEST(ImageFill, NaNBecomesAnEmptyFill) {
  UiFixture f;
  auto& image = MakeNode(*f.canvasObject, "Bar").GetObject().Add<Image>();
  image.SetType(ImageType::Filled);
  image.SetFillAmount(0.5f);
  // NaN fails every ordered comparison, so a clamp built on them can let it through. The 0.5 set
  // before shows that NaN is stored as 0 and not ignored.
  image.SetFillAmount(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(image.FillAmount(), 0.0f);
}

TEST(LabelDrawItem, NamesTheSpritesOfItsText) {
  UiFixture f;
  auto& label = MakeNode(*f.canvasObject, "Amount", {300, 50}).GetObject().Add<Label>();
  label.SetText("<sprite name=currency_soft> 1 234 <sprite name=currency_hard>");
  f.h.Step();
  const DrawItem* item = f.Draw().First("Amount");
  ASSERT_NE(item, nullptr);
  // Sprite names are joined by commas in the order they stand in the text.
  EXPECT_NE(item->style.find("sprites=currency_soft,currency_hard"), std::string::npos) << item->style;
  label.SetText("plain");
  f.h.Step();
  // A text without sprites must drop the whole entry, including the one left by the earlier text.
  EXPECT_EQ(f.Draw().First("Amount")->style.find("sprites="), std::string::npos);
}

}  // namespace
}  // namespace engine
