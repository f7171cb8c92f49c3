// The credits: reading the record, and the panel's lines per category,
// titled in the language of their first showing, names as stored.
#include "menus/credits/credits_handler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/text/text_table.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/testing/the.h"
#include "engine/ui/label.h"
#include "menus/credits/credits_contents.h"
#include "menus/credits/credits_layout.h"

namespace menus {
namespace {

using Contents = CreditsContents;

// One category per number, with that many entries: {2, 0, 5} gives three categories, the middle
// one empty. A name carries its category and entry index, as in "Name 2.4", so a line in the wrong
// container or order shows up in a comparison.
Contents Credits(const std::vector<std::size_t>& entriesPerCategory) {
  Contents contents;
  for (std::size_t c = 0; c < entriesPerCategory.size(); ++c) {
    Contents::CreditsCategory category{"CREDITS/TID_CATEGORY_" + std::to_string(c), {}};
    for (std::size_t e = 0; e < entriesPerCategory[c]; ++e) {
      category.m_Entries.push_back({"CREDITS/TID_ROLE", "Name " + std::to_string(c) + "." + std::to_string(e)});
    }
    contents.m_Credits.push_back(std::move(category));
  }
  return contents;
}

class CreditsPanel : public ::testing::Test {
 protected:
  CreditsPanel() {
    engine::Localization& table = h->Facility<core::TextTable>().Table();
    // The terms hold categories 0 and 2 but not 1, which a test reads back as an empty header. The
    // role differs between the two languages, so a line's text tells which one it was filled in.
    table.LoadJson(R"({"languages":[{"name":"English","code":"en"},{"name":"Test","code":"xt"}],"terms":{
        "CREDITS/TID_ROLE":{"en":"Role","xt":"Rôle"},
        "CREDITS/TID_CATEGORY_0":{"en":"First"},
        "CREDITS/TID_CATEGORY_2":{"en":"Third"}}})",
                   "credits");
  }

  // The layout's panel with `contents` in place of the assets' record.
  CreditsHandler& Panel(const Contents& contents) {
    engine::Object& panel = h->CreateObject("Credits");
    // Off while it is built, so that the handler cannot start before its contents are replaced
    // below.
    panel.SetActive(false);
    BuildCreditsPanel(panel);
    auto& handler = engine::testing::The(panel.Get<CreditsHandler>());
    // The layout has already reckoned its heights from the assets' record, not from `contents`.
    // The tests on this panel therefore compare texts and counts, not sizes.
    handler.m_Contents = std::make_shared<const Contents>(contents);
    return handler;
  }
  static std::string Text(const engine::Object& line, const char* id) {
    const engine::Object& label = engine::testing::The(line.FindChild(id), id);
    return engine::testing::The(label.Get<engine::Label>(), id).Text();
  }
  // Each child as "role: name" in child order, so one comparison covers texts, order and number of
  // lines.
  static std::vector<std::string> Lines(const engine::Object& container) {
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < container.ChildCount(); ++i) {
      const engine::Object& line = container.Child(i);
      lines.push_back(Text(line, CreditsControls::kRole) + ": " + Text(line, CreditsControls::kName));
    }
    return lines;
  }
  std::string Header(CreditsHandler& handler, std::size_t i) {
    return engine::testing::The(handler.m_CategoryHeaders[i]).Text();
  }

  engine::Harness h;
};

TEST_F(CreditsPanel, EachCategorysLinesGoUnderItsContainerInOrderOnce) {
  CreditsHandler& credits = Panel(Credits({2, 0, 5}));
  credits.GetObject().SetActive(true);
  // The step gives `OnStart` its turn; the lines exist only after it.
  h.Step();
  const std::vector<std::vector<std::string>> expected = {
      {"Role: Name 0.0", "Role: Name 0.1"},
      {},
      {"Role: Name 2.0", "Role: Name 2.1", "Role: Name 2.2", "Role: Name 2.3", "Role: Name 2.4"}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(Lines(engine::testing::The(credits.m_CategoryContainers[i])), expected[i]) << i;
  }
  // A term the table lacks leaves its header empty; the category stays.
  EXPECT_EQ(Header(credits, 0), "First");
  EXPECT_EQ(Header(credits, 1), "");
  EXPECT_EQ(Header(credits, 2), "Third");
  // Shown again in another language: nothing is rebuilt or retranslated.
  ASSERT_TRUE(h->Facility<core::TextTable>().Table().SetCurrentLanguage("Test"));
  // `OnStart` does not run again on a second showing. A rebuild would add two more lines to the
  // first container, and a new translation would turn "Role" into "Rôle"; the comparison below
  // would catch either.
  credits.GetObject().SetActive(false);
  credits.GetObject().SetActive(true);
  h.Step();
  EXPECT_EQ(Lines(engine::testing::The(credits.m_CategoryContainers[0])), expected[0]);
}

TEST_F(CreditsPanel, NamesStayAsStoredInEveryLanguageAndSpareColumnsStayEmpty) {
  // Set before the panel starts, so the role is translated into this language while the name stays
  // as stored.
  ASSERT_TRUE(h->Facility<core::TextTable>().Table().SetCurrentLanguage("Test"));
  CreditsHandler& credits = Panel(Credits({1}));
  // One category leaves the headers 1 and 2 out of the build. A text put in beforehand shows that
  // such a header is not even blanked.
  engine::testing::The(credits.m_CategoryHeaders[2]).SetText("Editor text");
  credits.GetObject().SetActive(true);
  h.Step();
  EXPECT_EQ(Lines(engine::testing::The(credits.m_CategoryContainers[0])), std::vector<std::string>{"Rôle: Name 0.0"});
  EXPECT_EQ(engine::testing::The(credits.m_CategoryContainers[1]).ChildCount(), 0u);
  EXPECT_EQ(Header(credits, 2), "Editor text");
}

TEST_F(CreditsPanel, CategoriesBeyondThePanelAreLeftOutWithOneErrorLine) {
  // Four categories for three columns. The fourth has 4 entries, so lines spilling into another
  // container would break the count of 1 checked below.
  CreditsHandler& credits = Panel(Credits({1, 1, 1, 4}));
  credits.GetObject().SetActive(true);
  h.Step();
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(engine::testing::The(credits.m_CategoryContainers[i]).ChildCount(), 1u);
  // The shortfall is logged once per build, before the loop, however many categories are left out.
  EXPECT_EQ(h.GetJournal().Count("game", "The credits panel has room for 3 of 4 categories"), 1u);
}

TEST(CreditsContentsRecord, ReadsTheCommittedRecordAndRefusesMalformedOnes) {
  // The path starts at the source directory, so the test does not depend on the directory it is
  // run from.
  std::ifstream file(std::string(SKARNHOLD_SOURCE_DIR) + "/assets/menus/credits.json");
  const nlohmann::json catalogue = nlohmann::json::parse(file);
  std::string error;
  // Expects the credits record as the first asset of the file; another asset put ahead of it would
  // be read instead. On a const JSON value [] adds no missing key, so the whole path has to exist.
  const std::optional<Contents> committed = ReadCreditsContents(catalogue["assets"][0]["data"], error);
  ASSERT_TRUE(committed.has_value()) << error;
  // As many categories as the layout has columns, so none of the committed ones is left out.
  EXPECT_EQ(committed->m_Credits.size(), 3u);

  // One break per text, from the outside in: not an object, no category list, no title, no entry
  // list, no name, and a role that is a number.
  const char* malformed[] = {
      R"([])",
      R"({})",
      R"({"m_Credits": [{"m_Entries": []}]})",
      R"({"m_Credits": [{"m_Category": "A"}]})",
      R"({"m_Credits": [{"m_Category": "A", "m_Entries": [{"m_Role": "R"}]}]})",
      R"({"m_Credits": [{"m_Category": "A", "m_Entries": [{"m_Role": 3, "m_Name": "N"}]}]})",
  };
  for (const char* data : malformed) {
    // Emptied each round, so a reason left by the text before cannot pass for this one's.
    error.clear();
    EXPECT_FALSE(ReadCreditsContents(nlohmann::json::parse(data), error).has_value()) << data;
    EXPECT_FALSE(error.empty()) << data;
  }
}

}  // namespace
}  // namespace menus
