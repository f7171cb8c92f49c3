/*
 * Turns news bulletins and patch notes into the marked-up strings the two popups put in their
 * labels. BuildNewsText joins a header with the entries NewsByLanguage picks, each wrapped in the
 * tags TagsOf gives for its type; the other builders wrap a translated line or the notes in fixed
 * tags. The builders keep no state of their own, so a popup can rebuild its text at each opening.
 * RebuildTextLayout is the one function here that works on a label, and it belongs after the new
 * text has been set.
 */
#include "menus/news/news_text.h"

#include "core/errors/error_texts.h"
#include "core/text/translation.h"
#include "core/time/tolk_date.h"
#include "engine/core/engine.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_node.h"
#include "model/json/enum_names.h"

namespace menus {

namespace {

using Entry = Model::NewsInstanceData::NewsEntry;

struct Tags {
  const char* open;
  const char* close;
};

// The closing string ends in a blank line, so the body can follow it directly.
Tags TagsOf(Model::NewsType type) {
  switch (type) {
    case Model::NewsType::SOLVED:
      return {"<align=center><color=green><b>", "</b></color></align>\n\n"};
    case Model::NewsType::ERROR:
      return {"<align=center><color=red><b>", "</b></color></align>\n\n"};
    default:
      // STANDARD, and any type the client does not know yet.
      return {"<align=center><b>", "</b></align>\n\n"};
  }
}

std::string Centred(const std::string& text) { return "<align=center>" + text + "</align>"; }

}  // namespace

std::vector<Entry> NewsByLanguage(const Model::NewsInstanceData& news, const std::string& languageCode) {
  if (!news.m_News) return {};
  // A list found under the language wins even when it is empty: English is tried only when the
  // language has no list at all.
  if (const std::vector<Entry>* entries = news.m_News->Find(languageCode)) return *entries;
  if (const std::vector<Entry>* entries = news.m_News->Find("en")) return *entries;
  return {};
}

std::string NewsPlatformName(Model::NewsPlatform platform) {
  return std::string(Model::Json::EnumName(platform).value_or(""));
}

std::string BuildNewsText(const Model::NewsInstanceData& news, const std::string& languageCode) {
  const TolkDate date(news.m_InitialDate, false);
  std::string text =
      "<align=center>---- [" + NewsPlatformName(news.m_Platform) + "] " + date.ToDateString() + " ----</align>\n\n";
  const std::vector<Entry> entries = NewsByLanguage(news, languageCode);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Tags tags = TagsOf(entries[i].m_Type);
    text += tags.open + entries[i].m_Title.value_or("") + tags.close + entries[i].m_Body.value_or("") + "\n";
    // Each entry already ends in one line break, so two more leave two blank lines before the next
    // title; the last entry gets none.
    if (i + 1 < entries.size()) text += "\n\n";
  }
  return text;
}

std::string WaitingText() { return Centred(GameUtils::GetTranslation("LOGIN/TID_TEXT_LOADING")); }

std::string PatchNotesText(const std::string& build, const std::string& notes) {
  return "<align=center><b>" + GameUtils::GetTranslation("SETTINGS/TID_PATCH_NOTES") + " " + build +
         "</b></align>\n\n" + notes + "\n";
}

std::string PatchNotesNotFoundText() { return Centred(GameUtils::GetTranslation("ERROR/TID_PATCH_NOTES_NOT_FOUND")); }

std::string PatchNotesFailureText(BackendResponseCode code) { return Centred(GameUtils::GetErrorText(code)); }

void RebuildTextLayout(const engine::Ref<engine::Label>& text) {
  engine::Label* label = text.Get();
  if (label == nullptr) return;
  label->GetEngine().Facility<engine::LayoutRebuilder>().RebuildNow(engine::RectNode::Of(label->GetObject()));
}

}  // namespace menus
