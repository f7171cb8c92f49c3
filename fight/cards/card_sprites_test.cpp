// The card pictures given through a screen's handle: a live image gets the
// picture of its address, the last address wins, and a handle without its
// image is left alone.
#include "fight/cards/card_sprites.h"

#include <gtest/gtest.h>

#include <string>

#include "content/defs/skill_def.h"
#include "engine/core/engine.h"
#include "engine/core/tracked.h"
#include "engine/ui/image.h"
#include "fight/testing/cards_fixture.h"

namespace fight {

namespace {

class CardSpritesThroughAHandle : public fight_testing::CardsFixture {
 protected:
  engine::Image& NewImage() { return e.CreateObject("Picture", canvasObject).Add<engine::Image>(); }
  std::string Picture() const { return Def("skill_0001").m_SquaredImage; }
};

TEST_F(CardSpritesThroughAHandle, ALiveImageShowsItsLastAddress) {
  const struct {
    const char* name;
    bool picture;         // first given the skill's picture
    bool thenEmpty;       // then the empty address, before the load completes
    bool expectsPicture;  // once the loads have settled
  } cases[] = {
      {"the picture", true, false, true},
      {"the empty address", false, true, false},
      {"the picture, then the empty address", true, true, false},
  };
  ASSERT_FALSE(Picture().empty());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Image& image = NewImage();
    const engine::Ref<engine::Image> handle(image);
    if (c.picture) SetCardSprite(handle, Picture());
    if (c.thenEmpty) SetCardSprite(handle, "");
    Settle();
    EXPECT_EQ(image.GetSprite() != nullptr, c.expectsPicture);
    e.DestroyNow(image.GetObject());
  }
  EXPECT_TRUE(Errors().empty());
}

TEST_F(CardSpritesThroughAHandle, AHandleWithoutItsImageIsLeftAlone) {
  engine::Image& image = NewImage();
  const engine::Ref<engine::Image> destroyed(image);
  e.DestroyNow(image.GetObject());
  for (const engine::Ref<engine::Image>& handle : {engine::Ref<engine::Image>(), destroyed}) {
    ASSERT_EQ(handle.Get(), nullptr);
    SetCardSprite(handle, Picture());
    SetCardSprite(handle, "");
  }
  Settle();
  // A later image gets its picture as before: nothing waits for the gone one.
  engine::Image& later = NewImage();
  SetCardSprite(engine::Ref<engine::Image>(later), Picture());
  Settle();
  EXPECT_NE(later.GetSprite(), nullptr);
  EXPECT_TRUE(Errors().empty());
}

}  // namespace

}  // namespace fight
