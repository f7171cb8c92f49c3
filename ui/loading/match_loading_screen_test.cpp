/*
 * Runs the versus screen against a small loaded content database and compares what its controls
 * show. The fixture loads the content, gives heroes, frames and an avatar named sprites, and binds
 * plain labels and images to the screen by hand, without the layout builder. Each test then calls
 * `Setup` with made-up players and line-ups and reads back texts, sprite names, visibility or
 * journal entries. The signed-in player is "me" unless a test changes it.
 */
#include "ui/loading/match_loading_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "content/defs/avatar_def.h"
#include "content/defs/hero_def.h"
#include "core/testing/recording_slots.h"
#include "core/text/text_table.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace ui {

namespace {

// A sprite with nothing but a name, which is enough for the tests to tell which picture landed on
// which image.
engine::SpritePtr Picture(const std::string& name) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  return sprite;
}

// Gives "none" for an image without a sprite, so a failed comparison prints a name instead of
// dereferencing null.
std::string NameOf(const engine::Image& image) {
  return image.GetSprite() != nullptr ? image.GetSprite()->name : "none";
}

// Leaving the avatar out keeps the id unset, which is the case where the screen leaves the
// existing picture alone.
Raid::PlayerInfo Player(const std::string& id, const std::string& name, int elo,
                        std::optional<std::string> avatar = std::nullopt) {
  Raid::PlayerInfo info;
  info.m_Id = id;
  info.m_Username = name;
  info.m_ELO = elo;
  info.m_AvatarId = std::move(avatar);
  return info;
}

// Sets only the hero ids, the one part of a line-up entry the screen reads.
std::vector<Raid::HeroLineUp::HeroConfig> Heroes(std::initializer_list<const char*> ids) {
  std::vector<Raid::HeroLineUp::HeroConfig> heroes;
  for (const char* id : ids) {
    Raid::HeroLineUp::HeroConfig hero;
    hero.m_HeroId = id;
    heroes.push_back(hero);
  }
  return heroes;
}

// The versus screen with three hero slots a side over a small database of
// four heroes (one per element) and an avatar; pictures are named sprites.
class MatchLoadingScreenTest : public ::testing::Test {
 protected:
  // The order matters: the slots are filled and the asset root and readers set before the database
  // task starts, and the pictures are assigned only after loading, since the definitions must
  // exist by then.
  void SetUp() override {
    slots.player.id = "me";
    slots.FillAll(h.GetEngine());
    engine::Assets& assets = h->Facility<engine::Assets>();
    assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "ui/testdata/versus");
    RegisterContentReaders(assets);
    engine::StartTask(database, database.Setup());
    // Loading is spread over frames, so the harness steps until the flag is set, 400 being the
    // limit. The fatal assertion ends the setup before any definition is looked up in a database
    // that did not load.
    ASSERT_TRUE(h.StepUntil([&] { return database.m_IsLoaded; }, 400));
    for (const char* id : {"hero_water", "hero_nature", "hero_fire", "hero_normal"}) {
      database.GetHeroById(id).m_Image = Picture(id);
    }
    database.GetAvatarById("avatar_owl").m_Image = Picture("owl");
    engine::Localization& table = h->Facility<core::TextTable>().Table();
    table.LoadJson(R"({"languages":[{"name":"Test","code":"xt"}],"terms":{
        "MISC/TID_YOU":{"xt":"You"},"POPUPS/TID_PLAYER":{"xt":"Player"}}})",
                   "versus");
    table.SetCurrentLanguage("Test");

    engine::Object& root = h->CreateObject("Versus");
    screen = &root.Add<MatchLoadingScreen>();
    auto label = [&](const char* name) { return &h->CreateObject(name, &root).Add<engine::Label>(); };
    auto image = [&](const std::string& name) { return &h->CreateObject(name, &root).Add<engine::Image>(); };
    screen->m_PlayerName = label("PlayerName");
    screen->m_PlayerTrophies = label("PlayerTrophies");
    screen->m_EnemyName = label("EnemyName");
    screen->m_EnemyTrophies = label("EnemyTrophies");
    screen->m_PlayerAvatar = image("PlayerAvatar");
    enemyAvatar = image("EnemyAvatar");
    // A picture of its own lets a test tell "left as it was" from "cleared".
    enemyAvatar->SetSprite(Picture("silhouette"));
    screen->m_EnemyAvatar = enemyAvatar;
    // Each image is kept twice, as a raw pointer for the checks and as a handle in the screen,
    // with matching indexes in both.
    for (int i = 0; i < 3; ++i) {
      const std::string n = std::to_string(i);
      playerHeroes.push_back(image("PlayerHero" + n));
      playerFrames.push_back(image("PlayerFrame" + n));
      enemyHeroes.push_back(image("EnemyHero" + n));
      enemyFrames.push_back(image("EnemyFrame" + n));
      screen->m_PlayerHeroes.emplace_back(playerHeroes.back());
      screen->m_PlayerFrames.emplace_back(playerFrames.back());
      screen->m_EnemyHeroes.emplace_back(enemyHeroes.back());
      screen->m_EnemyFrames.emplace_back(enemyFrames.back());
    }
    // The same order as in the layout, default, water, nature, because the screen picks frames by
    // index.
    screen->m_Frames = {Picture("frame_default"), Picture("frame_water"), Picture("frame_nature")};
  }

  std::string Text(const engine::Ref<engine::Label>& label) const {
    const engine::Label* l = label.Get();
    return l != nullptr ? l->Text() : "<none>";
  }

  engine::Harness h;
  core_testing::RecordingSlots slots;
  // Created by a default initializer that uses the harness, so it has to stay declared after it:
  // members are initialized in declaration order.
  AddressableManager& database = h->CreateObject("PersistentManagers").Add<AddressableManager>();
  MatchLoadingScreen* screen = nullptr;
  engine::Image* enemyAvatar = nullptr;
  std::vector<engine::Image*> playerHeroes, playerFrames, enemyHeroes, enemyFrames;
};

// The first id, "rival", is not the signed-in one, so the second player and the second line-up
// must both move to the local side. The first hero of each side shows that the line-ups moved
// along with the names.
TEST_F(MatchLoadingScreenTest, TheSignedInSecondPlayerIsTheLocalSide) {
  const Raid::HeroLineUp lineUp(Heroes({"hero_fire", "hero_fire", "hero_fire"}),
                                Heroes({"hero_water", "hero_nature", "hero_normal"}));
  screen->Setup(Player("rival", "Rival", 900), Player("me", "Me", 1250, "avatar_owl"), lineUp, false);
  EXPECT_EQ(Text(screen->m_PlayerName), "Me");
  EXPECT_EQ(Text(screen->m_PlayerTrophies), "1250<sprite name=trophy_icon>");
  EXPECT_EQ(NameOf(*screen->m_PlayerAvatar.Get()), "owl");
  EXPECT_EQ(Text(screen->m_EnemyName), "Rival");
  EXPECT_EQ(NameOf(*enemyAvatar), "silhouette") << "an opponent without avatar keeps the picture";
  EXPECT_EQ(NameOf(*playerHeroes[0]), "hero_water");
  EXPECT_EQ(NameOf(*enemyHeroes[0]), "hero_fire");
}

// Water and nature have frames of their own, while fire and normal share the default one. The
// match is an event match, so the trophy text must carry the event icon, even with a count of 0.
TEST_F(MatchLoadingScreenTest, FramesFollowTheHeroesElements) {
  const Raid::HeroLineUp lineUp(Heroes({"hero_water", "hero_nature", "hero_fire"}), Heroes({"hero_normal"}));
  screen->Setup(Player("me", "Me", 0), Player("rival", "Rival", 0), lineUp, true);
  EXPECT_EQ(NameOf(*playerFrames[0]), "frame_water");
  EXPECT_EQ(NameOf(*playerFrames[1]), "frame_nature");
  EXPECT_EQ(NameOf(*playerFrames[2]), "frame_default");
  EXPECT_EQ(NameOf(*enemyFrames[0]), "frame_default");
  EXPECT_EQ(Text(screen->m_EnemyTrophies), "0<sprite name=trophy_event_icon>");
}

TEST_F(MatchLoadingScreenTest, GeneratedNamesShowAsYouAndPlayer) {
  const Raid::HeroLineUp lineUp(Heroes({}), Heroes({}));
  // Replaces the id from the fixture before `Setup`, because the local side is decided during that
  // call.
  slots.player.id = "me-0123456789";
  // Each username is the first ten characters of its id: "me-0123456789" gives "me-0123456". Such
  // names must not be shown as they are; the local player reads "You" and the opponent "Player".
  screen->Setup(Player("me-0123456789", "me-0123456", 0), Player("xx-9876543210", "xx-9876543", 0), lineUp, false);
  EXPECT_EQ(Text(screen->m_PlayerName), "You");
  EXPECT_EQ(Text(screen->m_EnemyName), "Player");
}

// Covers three reasons for a hidden slot: an id the database does not know, a slot past the end of
// a line-up of two, and a side with no line-up at all.
TEST_F(MatchLoadingScreenTest, ShortOrUnknownLineUpsHideTheirSpareSlots) {
  const Raid::HeroLineUp lineUp(Heroes({"hero_water", "hero_unknown"}), std::nullopt);
  screen->Setup(Player("me", "Me", 0), Player("rival", "Rival", 0), lineUp, false);
  EXPECT_TRUE(playerHeroes[0]->GetObject().ActiveSelf());
  EXPECT_FALSE(playerHeroes[1]->GetObject().ActiveSelf()) << "an unknown hero is hidden";
  EXPECT_FALSE(playerHeroes[2]->GetObject().ActiveSelf()) << "a slot past the line-up is hidden";
  EXPECT_FALSE(enemyHeroes[0]->GetObject().ActiveSelf());
  // One `Setup` fills the screen once, so the unknown hero is logged exactly once.
  EXPECT_EQ(h.GetJournal().Count("ui.loading", "Unknown hero hero_unknown"), 1u);
}

TEST_F(MatchLoadingScreenTest, WithoutPlayerDataTheFirstPlayerIsLocal) {
  // Emptying the slot leaves no player view to compare ids with, so the screen logs a warning and
  // treats the first player as local.
  SlotsOf(h.GetEngine()).player.Clear();
  screen->Setup(Player("a", "Alpha", 0), Player("b", "Beta", 0), {}, false);
  EXPECT_EQ(Text(screen->m_PlayerName), "Alpha");
  EXPECT_EQ(h.GetJournal().Count("ui.loading", "No signed-in player"), 1u);
}

}  // namespace

}  // namespace ui
