#include "menus/hero_details/carousel_cosmetic_card_handler.h"

#include <gtest/gtest.h>

#include "engine/testing/ui_test_support.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

namespace menus {
namespace {

// A horizontal carousel: a viewport over a wide content row, one card
// 300 units right of the content's pivot.
struct CarouselFixture : engine::testing::UiFixture {
  CarouselFixture() {
    engine::RectNode& viewRect = engine::testing::MakeNode(*canvasObject, "Carousel", {1720.0f, 400.0f});
    engine::RectNode& viewport = engine::testing::MakeNode(viewRect.GetObject(), "Viewport", {1720.0f, 400.0f});
    content = &engine::testing::MakeNode(viewport.GetObject(), "Content", {4000.0f, 400.0f});
    content->SetAnchoredPosition({-120.0f, 35.0f});
    engine::RectNode& cardRect = engine::testing::MakeNode(content->GetObject(), "Card", {280.0f, 380.0f});
    cardRect.SetAnchoredPosition({300.0f, 0.0f});
    view = &viewRect.GetObject().Add<engine::ScrollView>();
    view->SetViewport(&viewport);
    view->SetContent(content);
    view->SetHorizontal(true);
    view->SetVertical(false);
    current = &e.CreateObject("Current", &cardRect.GetObject()).Add<engine::Label>();
    card = &cardRect.GetObject().Add<CarouselCosmeticCardHandler>();
    card->m_ScrollRect = engine::Ref<engine::ScrollView>(view);
    card->m_ContentPanel = engine::Ref<engine::RectNode>(content);
    card->m_TextCurrent = engine::Ref<engine::Label>(current);
    h.Step();
  }
  engine::RectNode* content = nullptr;
  engine::ScrollView* view = nullptr;
  engine::Label* current = nullptr;
  CarouselCosmeticCardHandler* card = nullptr;
};

TEST(CarouselCosmeticCard, CentringMovesTheContentSoTheCardStandsAtTheCentreKeepingItsHeight) {
  CarouselFixture f;
  ASSERT_NE(f.card->m_CardRoot.Get(), nullptr) << "the card takes its own rectangle when it starts";
  f.card->PutSlotInCenter(false);
  EXPECT_FLOAT_EQ(f.content->AnchoredPosition().x, -120.0f);
  EXPECT_FLOAT_EQ(f.content->AnchoredPosition().y, 35.0f);

  // The card sits 300 right of the content whatever the content's place,
  // so the content ends 300 left of the centring offset, also when asked
  // twice.
  for (int call = 0; call < 2; ++call) {
    SCOPED_TRACE(call);
    f.card->PutSlotInCenter(true);
    EXPECT_FLOAT_EQ(f.content->AnchoredPosition().x, CarouselCosmeticCardHandler::kCentreOffset - 300.0f);
    EXPECT_FLOAT_EQ(f.content->AnchoredPosition().y, 35.0f);
  }
}

TEST(CarouselCosmeticCard, TheCurrentTextFollowsTheCurrentFlag) {
  CarouselFixture f;
  for (const bool on : {true, false, true}) {
    f.card->MakeCurrent(on);
    EXPECT_EQ(f.card->m_IsCurrent, on);
    EXPECT_EQ(f.current->GetObject().ActiveSelf(), on);
  }
  f.card->MakeNextTier(true);
  EXPECT_TRUE(f.card->m_IsNextTier);
  // Without a current text the flag is still kept.
  f.card->m_TextCurrent = {};
  f.card->MakeCurrent(false);
  EXPECT_FALSE(f.card->m_IsCurrent);
}

}  // namespace
}  // namespace menus
