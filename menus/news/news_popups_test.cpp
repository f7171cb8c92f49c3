// The news bulletin's text, and the patch-notes popup over the local test
// backend: waiting, one request for the whole run, asking again after a
// failure or an answer without notes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/text_table.h"
#include "core/text/translation.h"
#include "menus/news/news_layouts.h"
#include "menus/news/news_text.h"
#include "menus/news/popup_patch_notes_handler.h"
#include "menus/testing/popup_fixture.h"
#include "ui/popups/popups_manager.h"

namespace menus {
namespace {

using Model::NewsInstanceData;
using Model::NewsType;
using Entry = NewsInstanceData::NewsEntry;

// Makes a bulletin from pairs of language code and entries. A code given twice keeps the later
// entries, as the map slot is assigned over. The default date of 0 reads as 1/1/1970.
NewsInstanceData Bulletin(std::vector<std::pair<std::string, std::vector<Entry>>> byLanguage,
                          Model::NewsPlatform platform = Model::NewsPlatform::PC, std::int64_t initialDate = 0) {
  NewsInstanceData news;
  news.m_Platform = platform;
  news.m_InitialDate = initialDate;
  // Gives the optional map a value even when no language follows, so Bulletin({}) means a bulletin
  // with no entries, not one whose news is absent.
  news.m_News.emplace();
  for (auto& [code, entries] : byLanguage) (*news.m_News)[code] = std::move(entries);
  return news;
}

// An entry is its centred title, a blank line, the body and a newline; two more newlines stand
// between entries, none after the last. With an empty body the title is therefore followed by
// three newlines. The date case uses 1709596800000 ms, exactly midnight UTC on 5 March 2024, so a
// local zone behind UTC would print the 4th and fail.
TEST(NewsText, HeaderEntriesAndTheirSeparators) {
  struct Case {
    const char* name;
    NewsInstanceData news;
    std::string language;
    std::string expected;
  };
  const std::string header = "<align=center>---- [PC] 1/1/1970 ----</align>\n\n";
  const Case cases[] = {
      {"two entries, one blank pair between them",
       Bulletin({{"en", {{NewsType::STANDARD, "A", "a"}, {NewsType::SOLVED, "B", "b"}}}}), "en",
       header + "<align=center><b>A</b></align>\n\na\n\n\n" +
           "<align=center><color=green><b>B</b></color></align>\n\nb\n"},
      {"an unknown type reads as standard, an error is red",
       Bulletin({{"en", {{static_cast<NewsType>(3), "T", "t"}, {NewsType::ERROR, "E", "e"}}}}), "en",
       header + "<align=center><b>T</b></align>\n\nt\n\n\n" +
           "<align=center><color=red><b>E</b></color></align>\n\ne\n"},
      {"the player's language first",
       Bulletin({{"en", {{NewsType::STANDARD, "En", ""}}}, {"es", {{NewsType::STANDARD, "Es", ""}}}}), "es",
       header + "<align=center><b>Es</b></align>\n\n\n"},
      {"English without the player's language", Bulletin({{"en", {{NewsType::STANDARD, "En", ""}}}}), "fr",
       header + "<align=center><b>En</b></align>\n\n\n"},
      {"neither: the header alone", Bulletin({{"pt", {{NewsType::STANDARD, "Pt", ""}}}}), "fr", header},
      {"an unknown platform prints empty brackets; the date is UTC",
       Bulletin({}, static_cast<Model::NewsPlatform>(7), 1709596800000), "en",
       "<align=center>---- [] 5/3/2024 ----</align>\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(BuildNewsText(c.news, c.language), c.expected);
  }
}

class PatchNotesPopup : public menus_testing::PopupFixture {
 protected:
  static constexpr const char* kRoute = "news/patch-notes/1.0.0";

  void SetUp() override {
    PopupPatchNotesServices services;
    // The request belongs to the engine, not to the popup, so its state outlasts a closed popup
    // and serves the next opening.
    services.m_Request = &harness_.GetEngine().Facility<PatchNotesRequest>();
    AddPopup(ui::PopupKind::PATCH_NOTES,
             [services](engine::Object& root) { BuildPatchNotesPopupLayout(root, services); });
    PopupFixture::SetUp();
  }
  void Open() {
    Popups().ShowPopup(ui::PopupKind::PATCH_NOTES);
    harness_.Step();
  }
  void Close() {
    Popups().ClosePopup(ui::PopupKind::PATCH_NOTES);
    harness_.Step();
  }
  // Finds the popup and its label afresh at each call, so no pointer is kept across a close and a
  // reopening.
  std::string Text() {
    engine::Object& popup = engine::testing::The(Popups().GetPopupByType(ui::PopupKind::PATCH_NOTES));
    return engine::testing::The(engine::testing::The(popup.Get<PopupPatchNotesHandler>()).m_Text).Text();
  }
  // Polls, because an answer arrives some frames after the opening. Checks that read Text()
  // directly instead claim that the text is there after a single step.
  bool TextBecomes(const std::string& text) {
    return Until([&] { return Text() == text; });
  }
  std::size_t Requests() { return backend_.RequestsTo(kRoute).size(); }
  // Has to match the notes the local backend gives when no scripted reply is waiting.
  static std::string Notes() { return PatchNotesText("1.0.0", "<b>New</b>: the first season of the arena is open."); }
};

TEST_F(PatchNotesPopup, ASlowAnswerWaitsInThePopupAndServesEveryLaterOpening) {
  // The delay holds the answer back long enough for the waiting text to be read and the popup to
  // be closed and reopened before it arrives.
  backend_.Once("GET", kRoute,
                local_backend::ScriptedReply::Success({{"build", "1.0.0"}, {"patchNotes", "Slow notes"}}).After(600));
  Open();
  EXPECT_EQ(Text(), WaitingText());
  // Closed before the answer and opened again: the same request is awaited.
  Close();
  Open();
  ASSERT_TRUE(TextBecomes(PatchNotesText("1.0.0", "Slow notes")));
  // Two openings, one request. This is an ASSERT because the next check indexes the first request
  // and must not run on an empty list.
  ASSERT_EQ(Requests(), 1u);
  EXPECT_NE(backend_.RequestsTo(kRoute)[0].target.find("?locale=EN"), std::string::npos);
  // A later language changes nothing until the next run.
  ASSERT_TRUE(engine::testing::The(core::CurrentTextTable()).Table().SetCurrentLanguage("Spanish"));
  Close();
  Open();
  // Read without polling: the kept text has to be there at once, in the language it was asked for.
  EXPECT_EQ(Text(), PatchNotesText("1.0.0", "Slow notes"));
  EXPECT_EQ(Requests(), 1u);
}

TEST_F(PatchNotesPopup, AFailureOrAnAnswerWithoutNotesIsAskedAgainAtTheNextOpening) {
  struct Case {
    const char* name;
    local_backend::ScriptedReply reply;
    std::string shown;
  };
  const Case cases[] = {
      {"a backend code", local_backend::ScriptedReply::Code(BackendResponseCode::PATCHNOTES_NOT_FOUND),
       PatchNotesFailureText(BackendResponseCode::PATCHNOTES_NOT_FOUND)},
      {"no answer", local_backend::ScriptedReply::HttpStatus(500),
       PatchNotesFailureText(BackendResponseCode::INTERNAL_ERROR)},
      {"success without notes", local_backend::ScriptedReply::Success(), PatchNotesNotFoundText()},
  };
  // Requests expected so far. It rises by one with each case, to 3 after the loop, which shows
  // that a failed or empty answer is not kept.
  std::size_t sent = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The scripted reply serves one request, so it is used up by this case and the next one starts
    // with its own.
    backend_.Once("GET", kRoute, c.reply);
    Open();
    EXPECT_TRUE(TextBecomes(c.shown)) << Text();
    // Counted after the text has changed, when the request for this opening has certainly been
    // sent.
    EXPECT_EQ(Requests(), ++sent);
    Close();
  }
  // The standing answer has notes: shown, and kept from then on.
  Open();
  EXPECT_TRUE(TextBecomes(Notes())) << Text();
  harness_.Step();
  driver_.Snapshot("patch_notes_popup");
  Close();
  Open();
  EXPECT_EQ(Text(), Notes());
  // The fourth request brought the notes; reopening must not send a fifth.
  EXPECT_EQ(Requests(), sent + 1);
}

}  // namespace
}  // namespace menus
