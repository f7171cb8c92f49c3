/*
 * Builds the versus screen's objects in code and binds them to the screen component. One routine
 * lays out a side and is run twice, mirrored about the centre, writing each control it makes
 * through pointers into the component's handles. The component is therefore added before the sides
 * are built. Names and trophies start empty and are filled when the screen is set up.
 */
#include "ui/loading/match_loading_layout.h"

#include <string>
#include <vector>

#include "engine/assets/asset_sprite.h"
#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "ui/kit/layout_kit.h"
#include "ui/loading/match_loading_screen.h"

namespace ui {

namespace {

using C = MatchLoadingControls;

constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
constexpr engine::Vec2 kSideSize{760.0f, 700.0f};
// With sides 760 wide, centres at -480 and 480 leave 200 units between the inner edges, the width
// of the "VS" label.
constexpr float kSideX = 480.0f;
constexpr engine::Vec2 kHeroSize{200.0f, 260.0f};
// Larger than the hero picture by 20 each way, so a rim of 10 shows on every side.
constexpr engine::Vec2 kFrameSize{220.0f, 280.0f};
constexpr engine::Color kBackdrop{0.02f, 0.03f, 0.06f, 0.9f};
constexpr engine::Color kPlayerTint{0.43f, 0.68f, 1.0f, 0.3f};
constexpr engine::Color kEnemyTint{1.0f, 0.37f, 0.37f, 0.3f};

// Points at one side's handles in the screen component, so `BuildSide` can fill either side
// without knowing which one it is.
struct SideRefs {
  engine::Ref<engine::Label>* name;
  engine::Ref<engine::Image>* avatar;
  engine::Ref<engine::Label>* trophies;
  std::vector<engine::Ref<engine::Image>>* heroes;
  std::vector<engine::Ref<engine::Image>>* frames;
};

void BuildSide(engine::Object& root, const char* id, float x, engine::Color tint, const SideRefs& refs) {
  engine::Object& side = kit::Panel(root, id, {x, 0.0f}, kSideSize);
  kit::Image(side, "Background", {0.0f, 0.0f}, kSideSize).SetColor(tint);
  *refs.avatar = &kit::Image(side, C::kAvatar, {0.0f, 230.0f}, {150.0f, 150.0f});
  *refs.name = &kit::CentredLabel(side, C::kName, "", {0.0f, 120.0f}, {700.0f, 60.0f}, 44.0f);
  *refs.trophies = &kit::CentredLabel(side, C::kTrophies, "", {0.0f, 60.0f}, {700.0f, 50.0f}, 32.0f);
  // Frames and heroes are appended in step, so the same index in both lists is the same slot; the
  // screen relies on this pairing.
  for (int i = 0; i < kMatchLoadingHeroSlots; ++i) {
    const std::string n = std::to_string(i);
    // Slot 1 sits in the middle: a step of 220 + 20 gives x = -240, 0 and 240.
    const engine::Vec2 at{(static_cast<float>(i) - 1.0f) * (kFrameSize.x + 20.0f), -150.0f};
    // The frame behind the picture, so the element's colour rims it.
    refs.frames->emplace_back(&kit::Image(side, C::kFrame + n, at, kFrameSize));
    refs.heroes->emplace_back(&kit::Image(side, C::kHero + n, at, kHeroSize));
  }
}

}  // namespace

MatchLoadingScreen& BuildMatchLoadingScreen(engine::Object& parent) {
  engine::Object& root = kit::Panel(parent, C::kRoot, {0.0f, 0.0f}, kScreen, false);
  kit::Image(root, "Backdrop", {0.0f, 0.0f}, kScreen).SetColor(kBackdrop);
  MatchLoadingScreen& screen = root.Add<MatchLoadingScreen>();
  BuildSide(root, C::kPlayerSide, -kSideX, kPlayerTint,
            {&screen.m_PlayerName, &screen.m_PlayerAvatar, &screen.m_PlayerTrophies, &screen.m_PlayerHeroes,
             &screen.m_PlayerFrames});
  BuildSide(root, C::kEnemySide, kSideX, kEnemyTint,
            {&screen.m_EnemyName, &screen.m_EnemyAvatar, &screen.m_EnemyTrophies, &screen.m_EnemyHeroes,
             &screen.m_EnemyFrames});
  kit::CentredLabel(root, "Versus", "GAMEPLAY/TID_VERSUS", {0.0f, 0.0f}, {200.0f, 120.0f}, 90.0f);
  // Default, WATER and NATURE frames.
  for (const char* frame : {"VersusFrameDefault", "VersusFrameWater", "VersusFrameNature"}) {
    // The order is a contract with `GetFrameForElement`, which picks by index: 0 default, 1 water,
    // 2 nature.
    screen.m_Frames.push_back(engine::Sprite::Make(frame, kFrameSize.x, kFrameSize.y));
  }
  return screen;
}

}  // namespace ui
