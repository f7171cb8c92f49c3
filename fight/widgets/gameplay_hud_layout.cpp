/*
 * Builds the HUD's object tree under a parent and stores a handle to each part the manager drives,
 * so the manager reaches them without a search by name. Small helpers make the repeated pieces:
 * character HUDs, counters and rows of skulls. Lives and kills share the same spots, and
 * `SetupCharacterHUDs` later picks which of them is seen. The highlights and the summary's
 * background start inactive and the summary starts scaled to nothing, until the manager brings
 * them up.
 */
#include "fight/widgets/gameplay_hud_layout.h"

#include <string>

#include "engine/core/color.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/hud/character_hud_layout.h"
#include "fight/hud/hero_overview_handler.h"
#include "fight/hud/hero_overview_layout.h"
#include "fight/hud/raid_widget_templates.h"
#include "fight/scene/skulls_handler.h"
#include "fight/widgets/gameplay_hud_manager.h"
#include "ui/kit/animation_kit.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

using C = HudControls;

constexpr engine::Vec2 kHudSize{260.0f, 70.0f};
// Distance between the centres of two stacked HUDs; with a height of 70 it leaves 20 units free
// between them.
constexpr float kHudGap = 90.0f;
constexpr float kAvatarSide = 96.0f;
constexpr engine::Color kPlayerColour = ui::kit::palette::kPlayerSide;
constexpr engine::Color kEnemyColour = ui::kit::palette::kEnemySide;
constexpr engine::Color kHighlightColour{1.0f, 0.85f, 0.3f, 0.8f};
constexpr engine::Color kSummaryPlateColour{0.78f, 0.74f, 0.66f, 1.0f};
constexpr float kGlowSeconds = 0.4f;

// Makes a panel and builds the character HUD inside it. The size goes to both, so the wider boss
// HUD comes out of the same call.
CharacterHUDHandler& Hud(engine::Object& parent, const std::string& id, engine::Vec2 at, engine::Vec2 size,
                         engine::Color side) {
  return BuildCharacterHud(ui::kit::Panel(parent, id, at, size), size, side);
}

// Hands the number's label back through `count`, which the manager later writes to. Lives and
// kills can share this helper because `kLivesCount` and `kKillCount` are both `Count`, so the
// label's name suits either.
engine::Object& Counter(engine::Object& parent, const char* id, engine::Vec2 at, engine::Color colour,
                        engine::Ref<engine::Label>& count) {
  engine::Object& block = ui::kit::Panel(parent, id, at, {120.0f, 70.0f});
  ui::kit::Image(block, "Background", {0.0f, 0.0f}, {120.0f, 70.0f}).SetColor(colour.WithAlpha(0.6f));
  count = &ui::kit::TextLine(block, C::kLivesCount, {0.0f, 0.0f}, {120.0f, 70.0f}, 40.0f, engine::TextAlign::Center);
  ui::kit::SetText(count, "0");
  return block;
}

// A row of three skulls, copies of the skull template.
void Skulls(engine::Object& summary, const char* id, float y, std::array<engine::Ref<SkullsHandler>, 3>& skulls) {
  for (int i = 0; i < 3; ++i) {
    // x runs -130, 0, 130 for i = 0, 1, 2, and the names end in the same index. `AddSkull` uses
    // the array from index 0 on, so the skulls turn black from left to right.
    skulls[static_cast<std::size_t>(i)] = ui::kit::Place<SkullsHandler>(
        summary, RaidWidgetTemplates::kSkull, id + std::to_string(i), {-130.0f + 130.0f * static_cast<float>(i), y});
  }
}

}  // namespace

GameplayHUDManager& BuildGameplayHudLayout(engine::Object& parent, const GameplayHUDServices& services) {
  // Has to come before `Skulls`, which places copies of the template named by `kSkull`.
  RegisterRaidWidgetTemplates(parent.GetEngine());
  // Spans the reference screen with its origin in the middle: the avatar at x = -900, 96 wide, has
  // its left edge at -948, 12 units inside the border at -960.
  engine::Object& root = ui::kit::Panel(parent, C::kRoot, {0.0f, 0.0f}, {1920.0f, 1080.0f});
  GameplayHUDManager& hud = root.Add<GameplayHUDManager>(services);

  // The local player, top left.
  engine::Object& avatar = ui::kit::Panel(root, "PlayerAvatarContainer", {-900.0f, 480.0f}, {kAvatarSide, kAvatarSide});
  hud.m_ContainerPlayerAvatar = &avatar;
  hud.m_PlayerAvatar = &ui::kit::Image(avatar, C::kPlayerAvatar, {0.0f, 0.0f}, {kAvatarSide, kAvatarSide});
  hud.m_PlayerName =
      &ui::kit::TextLine(root, C::kPlayerName, {-680.0f, 480.0f}, {340.0f, 50.0f}, 32.0f, engine::TextAlign::Left);

  // The opponent or the raid, top right.
  engine::Object& info = ui::kit::Panel(root, C::kEnemyInfo, {700.0f, 480.0f}, {440.0f, 110.0f});
  hud.m_EnemyInfo = &info;
  hud.m_EnemyName =
      &ui::kit::TextLine(info, C::kEnemyName, {-30.0f, 18.0f}, {320.0f, 44.0f}, 30.0f, engine::TextAlign::Right);
  hud.m_EnemyElo =
      &ui::kit::TextLine(info, C::kEnemyElo, {-30.0f, -26.0f}, {320.0f, 40.0f}, 26.0f, engine::TextAlign::Right);
  // Kept apart from the texts in the info panel, so `SetupBaseHUDInfo` can hide the picture alone
  // when there is no opponent.
  engine::Object& enemyAvatar =
      ui::kit::Panel(info, "EnemyAvatarContainer", {200.0f, 0.0f}, {kAvatarSide, kAvatarSide});
  hud.m_ContainerEnemyAvatar = &enemyAvatar;
  hud.m_EnemyAvatar = &ui::kit::Image(enemyAvatar, C::kEnemyAvatar, {0.0f, 0.0f}, {kAvatarSide, kAvatarSide});
  hud.m_RaidName =
      &ui::kit::TextLine(root, C::kRaidName, {620.0f, 420.0f}, {600.0f, 50.0f}, 32.0f, engine::TextAlign::Right);

  // The character HUDs: the local side left of the board, the other right.
  for (int i = 0; i < GameplayHUDManager::kSlotsPerSide; ++i) {
    // Gives rows at y = 150, 60 and -30. The enemy loop below uses the same formula, which keeps
    // the two sides level.
    const float y = 150.0f - kHudGap * static_cast<float>(i);
    hud.m_PlayerHUDs[static_cast<std::size_t>(i)] =
        &Hud(root, C::kPlayerHud + std::to_string(i), {-560.0f, y}, kHudSize, kPlayerColour);
  }
  // A full-size container at the origin: its slots use the same coordinates as the root's
  // children, while one call shows or hides them together. The boss HUD hangs on the root instead,
  // so hiding this container leaves it alone.
  engine::Object& enemyHud = ui::kit::Panel(root, C::kEnemyHud, {0.0f, 0.0f}, {1920.0f, 1080.0f});
  hud.m_ContainerEnemyHUD = &enemyHud;
  for (int i = 0; i < GameplayHUDManager::kSlotsPerSide; ++i) {
    const float y = 150.0f - kHudGap * static_cast<float>(i);
    hud.m_EnemyHUDs[static_cast<std::size_t>(i)] =
        &Hud(root, C::kEnemyHudSlot + std::to_string(i), {560.0f, y}, kHudSize, kEnemyColour);
  }
  hud.m_BossHUD = &Hud(root, C::kBossHud, {0.0f, 330.0f}, {620.0f, 80.0f}, kEnemyColour);

  // The hero overviews, opened over the board by their HUDs.
  hud.m_HeroOverview = &BuildHeroOverview(root, C::kHeroOverview, {-560.0f, 0.0f});
  // Shares its place with `m_HeroOverview`; `OverviewPanel` chooses between the two by its `raid`
  // flag.
  hud.m_RaidHeroOverview = &BuildHeroOverview(root, C::kRaidHeroOverview, {-560.0f, 0.0f});
  hud.m_RaidEnemyOverview = &BuildHeroOverview(root, C::kRaidEnemyOverview, {560.0f, 0.0f});

  // Lives (raids) and kills (two players), under the names.
  hud.m_ContainerPlayerLives =
      &Counter(root, C::kPlayerLives, {-880.0f, 370.0f}, kPlayerColour, hud.m_LivesCountPlayer);
  hud.m_ContainerEnemyLives = &Counter(root, C::kEnemyLives, {880.0f, 370.0f}, kEnemyColour, hud.m_LivesCountEnemy);
  engine::Object& kills = ui::kit::Panel(root, C::kKills, {0.0f, 0.0f}, {1920.0f, 1080.0f});
  // The kills get a canvas of their own because `ShowSkullSummary` changes its sorting order to
  // keep them over the darkened background, and puts the order back afterwards.
  engine::Canvas& killsCanvas = kills.Add<engine::Canvas>();
  killsCanvas.SetSortingOrder(GameplayHUDManager::kRestingKillsSortingOrder);
  hud.m_ContainerKills = &kills;
  hud.m_KillsCanvas = &killsCanvas;
  // 140 x 90 around a 120 x 70 counter at the same point leaves a rim of 10 units on every side.
  // It starts inactive, as nobody leads at 0 to 0.
  engine::Image& playerHighlight = ui::kit::Image(kills, "PlayerHighlight", {-880.0f, 370.0f}, {140.0f, 90.0f});
  playerHighlight.SetColor(kHighlightColour);
  playerHighlight.GetObject().SetActive(false);
  hud.m_HighlightPlayer = &playerHighlight;
  engine::Image& enemyHighlight = ui::kit::Image(kills, "EnemyHighlight", {880.0f, 370.0f}, {140.0f, 90.0f});
  enemyHighlight.SetColor(kHighlightColour);
  enemyHighlight.GetObject().SetActive(false);
  hud.m_HighlightEnemy = &enemyHighlight;
  engine::Object& playerKills =
      Counter(kills, C::kPlayerKills, {-880.0f, 370.0f}, kPlayerColour, hud.m_KillCountPlayer);
  hud.m_ContainerPlayerKillCount = &playerKills;
  // A short swelling of the counter block, played by `OnDeathVFXEnd` when this side's count goes
  // up.
  hud.m_PlayerSkullGlow = &ui::kit::PunchAnimation(playerKills, playerKills, {0.3f, 0.3f, 0.0f}, kGlowSeconds);
  engine::Object& enemyKills = Counter(kills, C::kEnemyKills, {880.0f, 370.0f}, kEnemyColour, hud.m_KillCountEnemy);
  hud.m_ContainerEnemyKillCount = &enemyKills;
  hud.m_EnemySkullGlow = &ui::kit::PunchAnimation(enemyKills, enemyKills, {0.3f, 0.3f, 0.0f}, kGlowSeconds);

  // The skull summary, over everything but the kill counters.
  engine::Image& background = ui::kit::Image(root, C::kSummaryBackground, {0.0f, 0.0f}, {1920.0f, 1080.0f});
  background.SetColor(engine::Color::Black().WithAlpha(0.6f));
  background.GetObject().SetActive(false);
  hud.m_SkullSummaryBackground = &background.GetObject();
  engine::Object& summary = ui::kit::Panel(root, C::kSummary, {0.0f, 0.0f}, {600.0f, 420.0f}, false);
  // Zero in x and y because `ScaleSummary` grows the panel from there; z stays 1, as it does
  // throughout that animation.
  summary.GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
  hud.m_SkullSummary = &summary;
  // A light plate: the counted skulls turn black.
  ui::kit::Image(summary, "Plate", {0.0f, 0.0f}, {600.0f, 420.0f}).SetColor(kSummaryPlateColour);
  // A second handle to the same object as `m_SkullSummary`: changing one changes the other.
  hud.m_SkullSummaryContainer = &summary;
  hud.m_SkullSummaryPlayerName =
      &ui::kit::TextLine(summary, "PlayerName", {0.0f, 170.0f}, {560.0f, 44.0f}, 30.0f, engine::TextAlign::Center);
  Skulls(summary, C::kPlayerSkull, 90.0f, hud.m_PlayerSkulls);
  hud.m_SkullSummaryEnemyName =
      &ui::kit::TextLine(summary, "EnemyName", {0.0f, -20.0f}, {560.0f, 44.0f}, 30.0f, engine::TextAlign::Center);
  // Both rows sit 80 units below their name: 170 to 90 for the player, -20 to -100 for the enemy.
  Skulls(summary, C::kEnemySkull, -100.0f, hud.m_EnemySkulls);
  return hud;
}

}  // namespace fight
