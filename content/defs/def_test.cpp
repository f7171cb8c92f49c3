// A definition's picture: loaded on demand, counted while it loads, given
// back on release; and how every definition is read from its entry.
#include "content/defs/def.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/defs/def_reader.h"
#include "content/defs/element_def.h"
#include "content/defs/emote_def.h"
#include "content/defs/rarity_def.h"
#include "content/locator/content_locator.h"
#include "content/testing/catalogue_fixture.h"
#include "engine/audio/audio.h"
#include "sim/records/character_stats_json.h"

namespace {

// A kind with one field of each sort the readers handle.
class SampleDef : public Def {
 public:
  int32_t m_Gold = 1;
  Raid::Decimal m_Multiplier;
  float m_Scale = 1.0f;
  std::vector<std::string> m_Skills;
  Raid::CharacterStats m_Stats;
  // Starts white so that a tint giving only r and g shows the missing b and a keeping 1.
  engine::Color m_Tint = engine::Color::White();
};

// ReadDef is a template declared before this overload, so it finds it through the type of its
// argument. That works because the function sits in the same namespace as SampleDef.
void ReadFields(Raid::Json::FieldReader& read, SampleDef& def) {
  read("m_Gold", def.m_Gold);
  read("m_Multiplier", def.m_Multiplier);
  read("m_Scale", def.m_Scale);
  read("m_Skills", def.m_Skills);
  read("m_Stats", def.m_Stats);
  read("m_Tint", def.m_Tint);
}

class DefTest : public content_testing::CatalogueFixture {
 protected:
  // The text stops before the id, so the errors of every definition count, not just those of
  // def_0001.
  std::size_t ImageErrors() { return h.GetJournal().Count("game", "Error loading addressable image of "); }

  // Sets just what a picture load needs: the address to load and the id that the error line names.
  Def Picture(std::string ref) {
    Def def;
    def.m_Id = "def_0001";
    def.m_ImageRef = std::move(ref);
    return def;
  }

  int callbacks = 0;
  // Copies of this callback all raise the same counter. It holds the fixture's address, so it must
  // not be called after the test has ended.
  std::function<void()> callback = [this] { ++callbacks; };
};

TEST_F(DefTest, ANewDefinitionIsUncommonAndFire) {
  const Def def;
  EXPECT_EQ(def.m_Rarity, Raid::RarityType::UNCOMMON);
  EXPECT_EQ(def.m_Element, Raid::Element::FIRE);
  EXPECT_EQ(def.m_Image, nullptr);
  EXPECT_EQ(def.GetRarityDef(), nullptr) << "no database in the locator";
}

TEST_F(DefTest, NothingToLoadCountsNothingAndNeverCallsBack) {
  // An empty reference and an address with no picture behind it both end before anything is
  // counted, so there is no count to wait for.
  for (const char* ref : {"", "no_such_picture"}) {
    const Def def = Picture(ref);
    def.LoadAssets(callback);
    EXPECT_EQ(Counter(), 0) << ref;
  }
  const Def loaded = Picture("icon_ember");
  // Loaded without the callback, so that the zero expected at the end still stands for the calls
  // that did pass it.
  loaded.LoadAssets();
  h.Step();
  ASSERT_NE(loaded.m_Image, nullptr);
  loaded.LoadAssets(callback);
  EXPECT_EQ(Counter(), 0);
  EXPECT_EQ(assets.Count("icon_ember"), 1) << "no second load of a loaded picture";
  // Runs a few more frames, so that a late callback from any of the calls above would show.
  h.Step(3);
  EXPECT_EQ(callbacks, 0);
}

TEST_F(DefTest, ALoadIsCountedUntilItCompletesAndUnloadGivesItBack) {
  const Def def = Picture("icon_ember");
  def.LoadAssets(callback);
  EXPECT_EQ(Counter(), 1);
  EXPECT_EQ(def.m_Image, nullptr);
  def.UnloadAssets();  // while loading: nothing happens
  h.Step();
  // The unload made while loading did not cancel the load: the picture still arrives on the next
  // step and the callback is served.
  ASSERT_NE(def.m_Image, nullptr);
  EXPECT_EQ(def.m_Image->name, "icon_ember");
  EXPECT_EQ(Counter(), 0);
  EXPECT_EQ(callbacks, 1);
  def.UnloadAssets();
  EXPECT_EQ(def.m_Image, nullptr);
  EXPECT_EQ(assets.Count("icon_ember"), 0);
  def.UnloadAssets();  // not loaded: nothing
  EXPECT_EQ(ImageErrors(), 0u);
}

TEST_F(DefTest, AFailedLoadLogsCountsDownAndCallsBack) {
  // The load takes two frames and then fails, which is why the test steps twice before looking.
  assets.Script("icon_ember", {.frames = 2, .fail = true});
  const Def def = Picture("icon_ember");
  def.LoadAssets(callback);
  h.Step(2);
  EXPECT_EQ(def.m_Image, nullptr);
  EXPECT_EQ(Counter(), 0);
  // The callback is served on failure too, so code waiting for it goes on without a picture.
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(h.GetJournal().Count("game", "Error loading addressable image of def_0001"), 1u);
  EXPECT_EQ(assets.Count("icon_ember"), 0) << "a failed load holds nothing";
}

TEST_F(DefTest, ARefusedLoadAlsoCountsDown) {
  const Def def = Picture("clip_cheer");  // a clip, not a picture
  def.LoadAssets(callback);
  // Unlike an address that names nothing, this one starts a load and is counted. The load then
  // fails on the next step because the asset is of another type, and the count comes back down.
  EXPECT_EQ(Counter(), 1);
  h.Step();
  EXPECT_EQ(Counter(), 0);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(ImageErrors(), 1u);
}

TEST_F(DefTest, ASecondCallWhileLoadingStartsASecondCountedLoad) {
  const Def def = Picture("icon_ember");
  def.LoadAssets(callback);
  // The picture is still null at this point, so unlike a call on a loaded one, this call starts
  // and counts a load of its own. Each load then serves its own callback.
  def.LoadAssets(callback);
  EXPECT_EQ(Counter(), 2);
  h.Step();
  EXPECT_EQ(Counter(), 0);
  EXPECT_EQ(callbacks, 2);
  // One unload is enough for both loads.
  def.UnloadAssets();
  EXPECT_EQ(assets.Count("icon_ember"), 0) << "both loads given back";
}

TEST_F(DefTest, ADefinitionGoneMidLoadLeavesNoCount) {
  {
    // The inner scope destroys the definition while its load is in flight. The callback must then
    // never run, yet the count has to return to 0, or a screen waiting on the counter would wait
    // for ever.
    const Def def = Picture("icon_ember");
    def.LoadAssets(callback);
    EXPECT_EQ(Counter(), 1);
  }
  h.Step(2);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(Counter(), 0);
}

TEST_F(DefTest, TheCounterSetByStartUpIsTheOneCounted) {
  LoadCounter memory;
  ContentOf(h.GetEngine()).SetCounter(&memory);
  const Def def = Picture("icon_ember");
  def.LoadAssets();
  EXPECT_EQ(memory.m_Counter, 1);
  h.Step();
  EXPECT_EQ(memory.m_Counter, 0);
  // The counter lives in this test's own frame, so the locator must let go of it before the test
  // returns. The checks above are EXPECTs, which do not return early, so this line is reached even
  // when one fails.
  ContentOf(h.GetEngine()).SetCounter(nullptr);
}

// The database as definitions see it: the first of a rarity or element.
class FakeDatabase : public DefinitionDatabase {
 public:
  const RarityDef* FindRarityDef(Raid::RarityType rarity) const override {
    // Searches in list order, so with two definitions of one rarity the earlier wins; no match
    // gives null.
    for (const RarityDef* def : rarities) {
      if (def->m_Rarity == rarity) return def;
    }
    return nullptr;
  }
  const ElementDef* FindElementDef(Raid::Element element) const override {
    for (const ElementDef* def : elements) {
      if (def->m_Element == element) return def;
    }
    return nullptr;
  }
  // The pointers are borrowed: the definitions put here must live as long as the database is used.
  std::vector<const RarityDef*> rarities;
  std::vector<const ElementDef*> elements;
};

TEST_F(DefTest, RarityAndElementAreLookedUpInTheLocatorsDatabase) {
  RarityDef common;
  common.m_Rarity = Raid::RarityType::COMMON;
  // The price follows the emote's rarity and currency: a COMMON emote sold for HARD currency finds
  // this definition and costs 25.
  common.m_EmoteCost.m_HardCurrency = 25;
  ElementDef water;
  water.m_Element = Raid::Element::WATER;
  FakeDatabase database;
  database.rarities = {&common};
  database.elements = {&water};
  ContentOf(h.GetEngine()).database.Fill(database);

  EmoteDef emote;
  emote.m_Rarity = Raid::RarityType::COMMON;
  emote.m_Element = Raid::Element::WATER;
  emote.m_ValidCurrency = Raid::CurrencyType::HARD;
  EXPECT_EQ(emote.GetRarityDef(), &common);
  EXPECT_EQ(emote.GetElementDef(), &water);
  EXPECT_EQ(emote.GetPrice(), 25);
  // With no definition for EPIC the lookup gives null, and GetPrice turns that into -1.
  emote.m_Rarity = Raid::RarityType::EPIC;
  emote.m_Element = Raid::Element::FIRE;
  EXPECT_EQ(emote.GetRarityDef(), nullptr) << "no EPIC rarity loaded";
  EXPECT_EQ(emote.GetElementDef(), nullptr);
  EXPECT_EQ(emote.GetPrice(), -1);
  // The database is a local of this test, so the locator must drop it before the test ends.
  ContentOf(h.GetEngine()).database.Clear();
}

// ---- reading -------------------------------------------------------------

engine::CatalogueEntry EntryOf(const std::string& data) {
  // The data is pasted in as the second entry, after a dummy one, so its index is 1. The error
  // lines expected further down rely on that "entry 1" and on the file name given here.
  engine::Catalogue catalogue;
  catalogue.ReadText(R"({"assets": [{"address": "x", "type": "T"}, {"address": "Ember Wolf", "type": "SampleDef",
                        "labels": ["sample"], "data": )" +
                         data + "}]}",
                     "samples.json");
  // The catalogue takes data of any shape without complaint, so a later refusal comes from the
  // definition reader.
  EXPECT_TRUE(catalogue.Problems().empty());
  // Returned by value, because the entry found belongs to the local catalogue and goes with it.
  return *catalogue.Find("Ember Wolf");
}

TEST(DefReaderTest, EveryFieldIsReadByMemberNameWithDecimalsFromTheirDigits) {
  // The multiplier has more digits than a double can keep. Read as a double and printed in its
  // shortest form it would come back as 0.1, so the full text compared below proves that the
  // digits themselves were read. The unknown member is there to show that it is passed over
  // without an error.
  const engine::CatalogueEntry entry = EntryOf(R"({"m_Id": "enemy_0007", "m_NameTID": "ENEMY/TID_WOLF",
      "m_Element": 3, "m_Rarity": 5, "m_ImageRef": "icon_ember", "m_Gold": 12,
      "m_Multiplier": 0.1000000000000000055511151231, "m_Scale": 1.1, "m_Skills": ["skill_0001", "skill_0002"],
      "m_Stats": {"m_Health": 120, "m_Attack": 9}, "m_Tint": {"r": 0.5, "g": 0.25}, "m_Unknown": [1, 2]})");
  std::string error;
  const auto def = DefReading::ReadDef<SampleDef>(entry, error);
  ASSERT_NE(def, nullptr) << error;
  EXPECT_EQ(def->Name, "Ember Wolf") << "the address";
  EXPECT_EQ(def->m_Id, "enemy_0007");
  EXPECT_EQ(def->m_NameTID, "ENEMY/TID_WOLF");
  // Enumerations are stored by number: the 3 above is WATER and the 5 is LEGENDARY.
  EXPECT_EQ(def->m_Element, Raid::Element::WATER);
  EXPECT_EQ(def->m_Rarity, Raid::RarityType::LEGENDARY);
  EXPECT_EQ(def->m_ImageRef, "icon_ember");
  EXPECT_EQ(def->m_Gold, 12);
  EXPECT_EQ(def->m_Multiplier.ToString(), "0.1000000000000000055511151231");
  EXPECT_EQ(def->m_Scale, 1.1f);
  EXPECT_EQ(def->m_Skills, (std::vector<std::string>{"skill_0001", "skill_0002"}));
  EXPECT_EQ(def->m_Stats.m_Health, 120);
  EXPECT_EQ(def->m_Stats.m_Attack, 9);
  EXPECT_EQ(def->m_Tint, (engine::Color{0.5f, 0.25f, 1.0f, 1.0f}));
}

TEST(DefReaderTest, BadEntriesAreRefusedByFileIndexAndMemberPath) {
  // The error column is looked for inside the whole line, so a case may stop after the member path
  // and leave the wording of the reason to the JSON reader. In the range case, 3000000000 is above
  // 2147483647, the largest value of the 32-bit m_Gold.
  const struct {
    const char* what;
    const char* data;
    const char* error;
  } cases[] = {
      {"no m_Id", R"({"m_Gold": 3})",
       "samples.json entry 1 (Ember Wolf), member m_Id: a definition needs a non-empty m_Id"},
      {"an empty m_Id", R"({"m_Id": ""})", "samples.json entry 1 (Ember Wolf), member m_Id:"},
      {"no data", "null", "samples.json entry 1 (Ember Wolf): expected an object"},
      {"m_Id of the wrong type", R"({"m_Id": 7})", "member m_Id: expected a string"},
      {"a wrong-typed field", R"({"m_Id": "e", "m_Gold": "many"})",
       "samples.json entry 1 (Ember Wolf), member m_Gold:"},
      {"a wrong-typed list entry", R"({"m_Id": "e", "m_Skills": ["a", 2]})", "member m_Skills[1]:"},
      {"a wrong-typed nested record", R"({"m_Id": "e", "m_Stats": {"m_Health": 1.5}})", "member m_Stats.m_Health:"},
      {"an integer out of range", R"({"m_Id": "e", "m_Gold": 3000000000})", "member m_Gold:"},
      {"a decimal past its range", R"({"m_Id": "e", "m_Multiplier": 1e30})", "member m_Multiplier:"},
  };
  for (const auto& c : cases) {
    // A new string for each case, so that a message left by an earlier one cannot satisfy the
    // search.
    std::string error;
    EXPECT_EQ(DefReading::ReadDef<SampleDef>(EntryOf(c.data), error), nullptr) << c.what;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.what << ": " << error;
  }
}

TEST_F(DefTest, RegisteredReadersServeLoadsAndRefuseBadRecords) {
  DefReading::RegisterDefReader<SampleDef>(assets, "SampleDef");
  auto clip = assets.Load<engine::AudioClip>("clip_cheer");
  // This clip's record has a length that its reader refuses, so the load fails as a whole, with
  // one journal line naming the file, the entry and the member.
  auto negative = assets.Load<engine::AudioClip>("clip_short");
  h.Step();
  const engine::AudioClipRef cheer = clip.Shared();
  // Stops here on null, since the next lines read through the pointer.
  ASSERT_NE(cheer, nullptr);
  EXPECT_EQ(cheer->name, "clip_cheer");
  EXPECT_EQ(cheer->length, 1.5f);
  EXPECT_TRUE(negative.Failed());
  EXPECT_EQ(h.GetJournal().Count("assets", "pictures.json entry 4 (clip_short), member length"), 1u);
}

}  // namespace
