/*
 * Prepares an engine in which fight widgets can be built and looked at without the full client.
 * The constructor fills the shared slots, settings and texts before it makes the canvas, so
 * widgets added later find them ready. Sounds are read back from the recorded audio calls, and the
 * shipped definitions are loaded just for tests that ask for them.
 */
#include "fight/testing/screen_fixture.h"

#include <filesystem>
#include <stdexcept>

#include "content/catalogue/content_readers.h"
#include "content/database/addressable_manager.h"
#include "core/audio/sound_id.h"
#include "core/slots/manager_slots.h"
#include "core/text/text_table.h"
#include "engine/assets/assets.h"
#include "engine/ui/ui_screen.h"
#include "ui/testing/layout_check.h"
#include "ui/testing/screen_snapshot.h"

namespace fight_testing {

ScreenFixture::ScreenFixture() {
  // The asset catalogue is read once, at the first load (the texts' below):
  // the sample content's folder, wherever the test runs from.
  e.Facility<engine::Assets>().SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
  h.SetScreen(1920, 1080);
  slots.FillAll(e);
  slots.orientation.mobile = false;
  SlotsOf(e).settings.Fill(settings);
  e.Facility<core::TextTable>().Table() =
      ui_testing::EnglishTexts(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets/localization");
  canvasObject = &e.CreateObject("Canvas");
  canvas = &canvasObject->Add<engine::Canvas>();
}

std::vector<std::string> TakeSoundNames(std::vector<std::string>& audioCalls) {
  std::vector<std::string> sounds;
  for (const std::string& call : audioCalls) {
    constexpr std::string_view kPlay = "PlaySound ";
    // Matches at the start of the call only; other audio calls are skipped here, yet still dropped
    // by the clear below.
    if (call.rfind(kPlay, 0) != 0) continue;
    const std::string id = call.substr(kPlay.size());
    // An id made of digits alone is turned into its enumerator's name, so "PlaySound 12" yields
    // the name of sound 12. Anything else, such as "PlaySound click", is passed on as it stands:
    // "click".
    const bool numeric = !id.empty() && id.find_first_not_of("0123456789") == std::string::npos;
    sounds.emplace_back(numeric ? std::string(SoundIdName(static_cast<SoundId>(std::stoi(id)))) : id);
  }
  audioCalls.clear();
  return sounds;
}

std::vector<std::string> ScreenFixture::TakeSounds() { return TakeSoundNames(slots.audio.calls); }

void ScreenFixture::LoadShippedContent() {
  engine::Assets& assets = e.Facility<engine::Assets>();
  assets.SetRoot(std::filesystem::path(SKARNHOLD_SOURCE_DIR) / "assets");
  RegisterContentReaders(assets);
  AddressableManager& database = e.CreateObject("Content").Add<AddressableManager>();
  engine::StartTask(database, database.Setup());
  // Throws because this class is not a gtest fixture with a SetUp() to assert in; a test never
  // goes on with a half-filled database.
  if (!h.StepUntil([&] { return database.m_IsLoaded; }, 2000)) throw std::runtime_error("the content did not load");
}

std::string ScreenFixture::Dump() { return e.Facility<engine::UiScreen>().Dump(); }

void ScreenFixture::Snapshot(const std::string& suffix) {
  // A frame runs first so that the picture shows changes made since the last step.
  h.Step();
  ui_testing::WriteScreenSnapshot(e, ui_testing::CurrentTestName() + suffix);
}

}  // namespace fight_testing
