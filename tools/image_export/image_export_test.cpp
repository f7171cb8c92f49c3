/*
 * Tests the export from the list of cards to the files on disk, against the sample content and a
 * temporary folder. The fixture makes renderers with cards of their own and a manager over two of
 * them; a test then starts a run, steps frames until the manager is idle, and looks at the files,
 * the text dumps and the journal. The dumps let a test check which texts and objects were drawn
 * without reading pixels. Content edits change the definitions the export reads, so they come
 * before the list is built.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_screen.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/skill_visuals_combat_value.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/testing/cards_fixture.h"
#include "platform/testing/png_reader.h"
#include "platform/testing/temp_dir.h"
#include "tools/image_export/export_operation.h"
#include "tools/image_export/export_scene.h"
#include "tools/image_export/image_creator.h"
#include "tools/image_export/image_creator_manager.h"
#include "tools/image_export/simple_image_creator.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

class ImageExport : public fight_testing::CardsFixture {
 protected:
  // The first skill of the sample content that the export renders.
  const SkillDef& CollectableHeroSkill() {
    for (const SkillDef* skill : GameUtils::GameData().GetAllSkills()) {
      // The rarity is required as well, though the export can do without one, because the tests
      // read and edit it.
      if (skill->m_OwnedByHero && skill->m_IsCollectable && skill->GetRarityDef() != nullptr) return *skill;
    }
    ADD_FAILURE() << "the sample content has no collectable hero skill";
    // ADD_FAILURE records the failure but does not leave the function, so a skill must still be
    // returned.
    return Def("skill_0010");
  }
  static std::vector<int> Levels(const std::vector<ExportOperation>& operations) {
    std::vector<int> levels;
    for (const ExportOperation& op : operations) levels.push_back(op.level);
    return levels;
  }

  // A renderer drawing an export card of its own, at the card's size: the
  // card in the screen's bottom left corner, where the texture's area is.
  ImageCreator& Renderer(const char* name, bool large) {
    // The position is the card's centre measured from the screen's centre: half of 480 by 660 is
    // 240 and 330, and the corner lies at -960 and -540, which gives -720 and -210.
    engine::Object& card = Make(fight::CardTemplates::kExportCard, {240.0f - 960.0f, 330.0f - 540.0f});
    ImageCreator& creator = e.CreateObject(name).Add<ImageCreator>();
    WireExportCard(creator, card);
    creator.large = large;
    return creator;
  }
  ImageCreatorManager& Manager(ImageCreator& innerPage, ImageCreator& thumbnail) {
    ImageCreatorManager& manager = e.CreateObject("Exporter").Add<ImageCreatorManager>();
    manager.spellInnerPageImageCreator = engine::Ref<ImageCreator>(&innerPage);
    manager.spellThumbnailImageCreator = engine::Ref<ImageCreator>(&thumbnail);
    // Replaces the default "..", so the test writes inside its temporary folder.
    manager.exportRoot = dir.Path();
    return manager;
  }
  void RunToEnd(const ImageCreatorManager& manager, int maxFrames) {
    // A failed assertion here leaves this helper alone; the calling test goes on with its next
    // line.
    ASSERT_TRUE(h.StepUntil([&] { return !manager.Running(); }, maxFrames));
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Originals())) names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path Originals() const { return dir.Path() / "SpellImages" / "Originals"; }
  static std::string ReadText(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  platform::test_support::TempDir dir;
};

TEST_F(ImageExport, OnlyCollectableHeroSkillsGetCardsFromLevelZeroAndTheirRarityUpToTen) {
  const SkillDef& skill = CollectableHeroSkill();
  RarityDef& rarity = Edit(*skill.GetRarityDef());
  // An initial level of 3 gives nine cards: level 0, then 3 to 10. At 11 the level loop starts
  // past its end and leaves the level-0 card alone. Both flags must be set for a skill to get a
  // card.
  const struct {
    bool ownedByHero;
    bool collectable;
    int initialLevel;
    std::vector<int> levels;
  } cases[] = {
      {false, true, 3, {}},
      {true, false, 3, {}},
      {true, true, 3, {0, 3, 4, 5, 6, 7, 8, 9, 10}},
      {true, true, 10, {0, 10}},
      {true, true, 11, {0}},
      // Level 0 twice: the second card writes over the first one's files.
      {true, true, 0, {0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.initialLevel);
    Edit(skill).m_OwnedByHero = c.ownedByHero;
    Edit(skill).m_IsCollectable = c.collectable;
    rarity.m_InitialLevel = c.initialLevel;
    // The null entry checks that a missing skill adds no card and does not stop the list.
    const std::vector<ExportOperation> operations = BuildExportOperations({&skill, nullptr});
    EXPECT_EQ(Levels(operations), c.levels);
    for (const ExportOperation& op : operations) EXPECT_EQ(op.skill, &skill);
  }
}

TEST_F(ImageExport, FileNamesCarryTheLevelExceptForTheLevelZeroCard) {
  const SkillDef& skill = CollectableHeroSkill();
  EXPECT_EQ(ExportFileName({&skill, 0}), skill.m_Id);
  EXPECT_EQ(ExportFileName({&skill, 7}), skill.m_Id + "-lvl_7");
  EXPECT_EQ(ExportFileName({nullptr, 0}), "");
}

TEST_F(ImageExport, BothRenderersWriteEveryCardAndTheConverterStartsOnceBothAreIdle) {
  const SkillDef& skill = CollectableHeroSkill();
  // Fixes the list at nine cards, on which the counts below rest: level 0 and levels 3 to 10.
  Edit(*skill.GetRarityDef()).m_InitialLevel = 3;
  ImageCreator& innerPage = Renderer("InnerPage", false);
  ImageCreator& thumbnail = Renderer("Thumbnail", true);
  ImageCreatorManager& manager = Manager(innerPage, thumbnail);
  Settle();
  const std::int64_t started = e.GetTime().FrameCount();
  ASSERT_TRUE(manager.CreateSpellImages(BuildExportOperations({&skill})));
  // True without a frame stepped, because the routine runs up to its first wait as it is started.
  EXPECT_TRUE(innerPage.working);
  // Even an empty list is refused, since the running check comes before the list is looked at.
  EXPECT_FALSE(manager.CreateSpellImages({})) << "a second export while one runs";
  EXPECT_EQ(e.GetJournal().Count("tools", "an export is already running"), 1u);
  RunToEnd(manager, 100);
  EXPECT_FALSE(innerPage.working);
  EXPECT_FALSE(thumbnail.working);
  // A renderer waits one frame at the start, nine times for a card to be drawn and eight times
  // between cards, 18 in all; the limit of 20 leaves two to spare.
  EXPECT_LE(e.GetTime().FrameCount() - started, 2 * 9 + 2) << "two frames per card";
  EXPECT_TRUE(fs::is_directory(dir.Path() / "SpellImages" / "Results"));

  std::vector<std::string> expected;
  for (const std::string& level :
       {std::string(), std::string("-lvl_3"), std::string("-lvl_4"), std::string("-lvl_5"), std::string("-lvl_6"),
        std::string("-lvl_7"), std::string("-lvl_8"), std::string("-lvl_9"), std::string("-lvl_10")}) {
    // Three images for each of nine cards make 27 PNG files, and the dump beside each brings the
    // folder to 54 files.
    for (const char* suffix : {".png", "_portrait.png", "_large.png"}) {
      expected.push_back(skill.m_Id + level + suffix);
      expected.push_back(fs::path(skill.m_Id + level + suffix).replace_extension(".txt").string());
    }
  }
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Files(), expected);
  // The dumps get no line of their own, so the count is that of the images.
  EXPECT_EQ(e.GetJournal().Count("tools", "wrote SpellImages/Originals/"), 27u);

  const platform::RgbaImage image = platform::test_support::ReadPngFile(Originals() / (skill.m_Id + "-lvl_5.png"));
  EXPECT_EQ(image.width, 480);
  EXPECT_EQ(image.height, 660);
  // In a blank picture every pixel equals the first one, and the count would match the image's
  // size.
  EXPECT_NE(std::count(image.pixels.begin(), image.pixels.end(), image.pixels.front()),
            static_cast<std::ptrdiff_t>(image.pixels.size()))
      << "the card is drawn";
  const std::string levelFive = ReadText(Originals() / (skill.m_Id + "-lvl_5.txt"));
  EXPECT_NE(levelFive.find("\"Level 5\""), std::string::npos) << levelFive;
  const std::string levelZero = ReadText(Originals() / (skill.m_Id + ".txt"));
  EXPECT_NE(levelZero.find("\"Level 0\""), std::string::npos) << levelZero;
  // The slashes on both sides match the control as a whole step of an object path, not as part of
  // a longer name.
  const std::string mainValue = std::string("/") + fight::CardControls::kCombatValue + "/";
  EXPECT_EQ(levelZero.find(mainValue), std::string::npos) << "hidden at level 0";
  // Level 0 is rendered first in the list, so its hidden container also empties the level 5 card.
  EXPECT_EQ(levelFive.find(mainValue), std::string::npos) << "the level 0 card hid the container for good";

  const std::vector<engine::JournalEntry> done = e.GetJournal().Find("tools", "Done with the image generation!");
  const std::vector<engine::JournalEntry> process = e.GetJournal().Find("device", "Process start");
  ASSERT_EQ(done.size(), 1u);
  ASSERT_EQ(process.size(), 1u);
  ASSERT_EQ(process.front().fields.size(), 1u);
  EXPECT_EQ(process.front().fields.front().value, ImageCreatorManager::kConverterCommand);
  // Subtracting one turns the comparison into "not before": the process may start in the frame of
  // the last written file, but no earlier.
  EXPECT_GT(process.front().frame, e.GetJournal().Find("tools", "wrote SpellImages/Originals/").back().frame - 1);
  EXPECT_EQ(e.GetJournal().Count("tools", "Process started! This may take some times"), 1u);
}

TEST_F(ImageExport, TheLevelFrameTakesTheRaritysBannerTintAndKeepsItsOwnAlpha) {
  const SkillDef& skill = CollectableHeroSkill();
  ImageCreator& creator = Renderer("InnerPage", false);
  engine::Image& frame = engine::testing::The(creator.skillLevelFrame.Get(), "the level frame");
  const float alpha = frame.GetColor().a;
  // An alpha below 1 is needed for the test to tell a kept alpha from one copied from an opaque
  // banner colour.
  ASSERT_LT(alpha, 1.0f) << "a frame of its own alpha";
  creator.SetUpCard(skill, 4);
  const engine::Color banner = skill.GetRarityDef()->m_UICosmeticsData.m_BannerRarityColor;
  // Red, green and blue come from the rarity, the alpha from the value read before the card was
  // set up.
  EXPECT_EQ(frame.GetColor(), (engine::Color{banner.r, banner.g, banner.b, alpha}));
  Settle();
  const std::string drawn = e.Facility<engine::UiScreen>().Dump();
  const std::string badge = std::string("/") + fight::CardControls::kLevel + " Image ";
  EXPECT_NE(drawn.find(badge), std::string::npos) << "the frame is drawn behind the level label\n" << drawn;
}

TEST_F(ImageExport, ACombatValueHiddenByALevelZeroCardStaysHiddenForTheNextCards) {
  const SkillDef& skill = CollectableHeroSkill();
  ImageCreator& creator = Renderer("InnerPage", false);
  engine::Object& container = engine::testing::The(creator.combatValueContainer.Get(), "the container");
  const fight::SkillVisualsHandler& face = engine::testing::The(creator.skillHandler.Get());
  // The value object is the face's own, inside the container. It is checked through ActiveInTree,
  // which also depends on its parents, while the container is checked by its own flag.
  const engine::Object& value = engine::testing::The(face.m_CombatValue.Get()).GetObject();
  creator.SetUpCard(skill, 5);
  EXPECT_TRUE(value.ActiveInTree()) << "before any level 0 card the values show";
  creator.SetUpCard(skill, 0);
  EXPECT_FALSE(container.ActiveSelf());
  // Setting up a card with a level above 0 shows the values of a fresh card, but does not undo an
  // earlier hide.
  for (int level : {3, 10}) {
    creator.SetUpCard(skill, level);
    EXPECT_FALSE(container.ActiveSelf()) << level;
    EXPECT_FALSE(value.ActiveInTree()) << level;
  }
}

TEST_F(ImageExport, AnEmptyListEndsBothRenderersAtOnceAndTheManagerInTheSameFrame) {
  ImageCreator& innerPage = Renderer("InnerPage", false);
  ImageCreator& thumbnail = Renderer("Thumbnail", false);
  ImageCreatorManager& manager = Manager(innerPage, thumbnail);
  Settle();
  // No frame is stepped after this call: both renderers, the wait and the converter start must all
  // finish inside it.
  ASSERT_TRUE(manager.CreateSpellImages({}));
  EXPECT_FALSE(innerPage.working);
  EXPECT_FALSE(thumbnail.working);
  EXPECT_FALSE(manager.Running());
  const std::vector<engine::JournalEntry> started = e.GetJournal().Find("tools", "Process started!");
  const std::vector<engine::JournalEntry> done = e.GetJournal().Find("tools", "Done with the image generation!");
  const std::vector<engine::JournalEntry> process = e.GetJournal().Find("device", "Process start");
  ASSERT_EQ(done.size(), 1u);
  ASSERT_EQ(process.size(), 1u);
  // The start line gives the frame to compare with, so the test does not depend on the frame
  // number the settling ended on.
  EXPECT_EQ(done.front().frame, started.front().frame);
  EXPECT_EQ(process.front().frame, started.front().frame);
  // Listing the folder also shows that it was made, as the iterator throws on a missing one.
  EXPECT_TRUE(Files().empty());
}

TEST_F(ImageExport, AFileThatCannotBeWrittenEndsTheRunWithAnError) {
  const SkillDef& skill = CollectableHeroSkill();
  ImageCreatorManager& manager = Manager(Renderer("InnerPage", false), Renderer("Thumbnail", true));
  // The list starts with the level-0 card, whose first file has this name, so the inner page
  // renderer fails on its very first write. The thumbnail's names end in "_large.png" and do not
  // collide with it.
  fs::create_directories(Originals() / (skill.m_Id + ".png"));  // a folder where the image goes
  Settle();
  ASSERT_TRUE(manager.CreateSpellImages(BuildExportOperations({&skill})));
  RunToEnd(manager, 100);
  EXPECT_EQ(e.GetJournal().Count("tools", "ImageCreator: could not write the PNG file"), 1u);
  // The portrait image comes second in the file list and is never reached once the first write
  // fails.
  EXPECT_FALSE(fs::exists(Originals() / (skill.m_Id + "_portrait.png"))) << "the failing renderer stopped";
  EXPECT_TRUE(fs::exists(Originals() / (skill.m_Id + "-lvl_10_large.png"))) << "the other went on";
  // The run says how far it got, not that it is done, and converts nothing.
  EXPECT_TRUE(manager.Failed());
  // The total is left out of the match because it depends on the initial level of the sample
  // skill's rarity, which this test does not set.
  EXPECT_EQ(e.GetJournal().Count("tools", "ImageCreatorManager: the export stopped after 0 of "), 1u);
  EXPECT_EQ(e.GetJournal().Count("tools", "Done with the image generation!"), 0u);
  EXPECT_EQ(e.GetJournal().Count("device", "Process start"), 0u);
}

TEST_F(ImageExport, TheSimpleRendererSavesItsTextureAsRenderPngAboveTheWorkingFolder) {
  ImageCreator& source = Renderer("Source", false);
  SimpleImageCreator& simple = e.CreateObject("Simple").Add<SimpleImageCreator>();
  // The simple renderer borrows the other one's texture, size and root, so it saves a card that
  // `source` lays out.
  simple.renderTexture = source.renderTexture;
  simple.exportRoot = dir.Path();
  source.SetUpCard(CollectableHeroSkill(), 4);
  // The new level has to be laid out and drawn before the texture is saved.
  Settle();
  ASSERT_TRUE(simple.SaveRenderTexture());
  const platform::RgbaImage image = platform::test_support::ReadPngFile(dir.Path() / "Render.png");
  EXPECT_EQ(image.width, kExportCardWidth);
  EXPECT_EQ(image.height, kExportCardHeight);
  EXPECT_NE(ReadText(dir.Path() / "Render.txt").find("\"Level 4\""), std::string::npos);
  EXPECT_EQ(e.GetJournal().Count("tools", "Done!"), 1u);

  // The folder does not exist, and the save has to fail instead of making it.
  simple.exportRoot = dir.Path() / "missing";
  EXPECT_FALSE(simple.SaveRenderTexture());
  // The journal keeps the first save's line, so a count still at 1 means that the second save
  // added none.
  EXPECT_EQ(e.GetJournal().Count("tools", "Done!"), 1u) << "no success line for a file not written";
  EXPECT_EQ(e.GetJournal().Count("tools", "ImageCreator: could not write the PNG file"), 1u);
}

TEST_F(ImageExport, FoldersThatCannotBeMadeRefuseTheExport) {
  ImageCreatorManager& manager = Manager(Renderer("InnerPage", false), Renderer("Thumbnail", true));
  // The unnamed stream closes at the end of the statement, so the file is on disk before the
  // export tries to make the folder.
  std::ofstream(dir.Path() / "SpellImages") << "a file in the folder's place";
  EXPECT_FALSE(manager.CreateSpellImages({}));
  // The refusal comes before the manager marks itself as running, so a later export is not blocked
  // by this one.
  EXPECT_FALSE(manager.Running());
  EXPECT_EQ(e.GetJournal().Count("tools", "ImageCreatorManager: cannot make"), 1u);
  EXPECT_EQ(e.GetJournal().Count("device", "Process start"), 0u);
}

}  // namespace
}  // namespace tools
