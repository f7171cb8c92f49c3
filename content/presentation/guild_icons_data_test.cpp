// The guild pictures as the sample content ships them, and what a look-up
// outside the lists gives.
#include "content/presentation/guild_icons_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/assets/assets.h"
#include "engine/core/harness.h"

namespace {

// Loads the real asset folder and checks the lists against the catalogue, so an address with a
// typing error or one that names another kind of asset fails here.
TEST(GuildIconsDataTest, TheSampleContentHoldsThreeFramesAndFourArtsTheCatalogueKnows) {
  engine::Harness h;
  engine::Assets& assets = h->Facility<engine::Assets>();
  assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
  RegisterContentReaders(assets);
  auto& manager = h->CreateObject("PersistentManagers").Add<AddressableManager>();
  // Setup runs as a task, so the harness has to step until m_IsLoaded is set; the look-up below
  // comes only after that.
  engine::StartTask(manager, manager.Setup());
  ASSERT_TRUE(h.StepUntil([&] { return manager.m_IsLoaded; }, 2000));

  const GuildIconsData* icons = GameUtils::GameData().GetGuildIconsData();
  ASSERT_NE(icons, nullptr);
  EXPECT_EQ(icons->m_FrameSprites.size(), 3u);
  EXPECT_EQ(icons->m_ArtSprites.size(), 4u);
  // Both lists pass the same check. The null test is an ASSERT because the next line reads
  // entry->type.
  for (const auto* list : {&icons->m_FrameSprites, &icons->m_ArtSprites}) {
    for (const std::string& address : *list) {
      const engine::CatalogueEntry* entry = assets.GetCatalogue().Find(address);
      ASSERT_NE(entry, nullptr) << address;
      EXPECT_EQ(entry->type, "Sprite") << address;
    }
  }
}

// The hand-made lists differ in length, 2 frames and 1 art, so a look-up that used the wrong list
// would show in the printed size.
TEST(GuildIconsDataTest, AnIndexOutsideAListGivesNoPictureAndAnErrorLine) {
  engine::Harness h;
  GuildIconsData icons;
  icons.m_FrameSprites = {"frame_a", "frame_b"};
  icons.m_ArtSprites = {"art_a"};
  EXPECT_EQ(icons.GetFrameSprite(1), "frame_b");
  EXPECT_EQ(icons.GetArtSprite(0), "art_a");
  struct Case {
    std::string got;
    const char* line;
  };
  // The look-ups run while this array is built, so all three error lines are in the journal before
  // the loop counts them. Each line ends in index/size: 2/2 is the first index past the end, -1/2
  // the first below the start.
  const Case cases[] = {
      {icons.GetFrameSprite(2), "Trying to get a guild frame sprite out of bounds: 2/2"},
      {icons.GetFrameSprite(-1), "Trying to get a guild frame sprite out of bounds: -1/2"},
      {icons.GetArtSprite(1), "Trying to get a guild art sprite out of bounds: 1/1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.got, "") << c.line;
    EXPECT_EQ(h.GetJournal().Count("game", c.line), 1u) << c.line;
  }
}

}  // namespace
