/*
 * Gives each engine one seat that holds the loading screen's slot and a journal writer to answer
 * in its place. LoadingScreenOf picks between the two on each call, so callers get a usable screen
 * without a null check.
 */
#include "content/database/loading_screen.h"

#include <cstdio>
#include <string>

#include "engine/core/engine.h"

namespace {

constexpr const char* kChannel = "loading";

// What an empty slot stands for: each call as a journal line.
class JournalLoadingScreen : public LoadingScreen {
 public:
  explicit JournalLoadingScreen(engine::Engine& engine) : engine_(engine) {}

  void SetRealLoading(std::string_view text, float value, float maximum) override {
    engine_.GetJournal().Info(kChannel, std::string(text),
                              {{"value", FloatText(value)}, {"maximum", FloatText(maximum)}});
  }
  void SetFakeLoading() override { engine_.GetJournal().Info(kChannel, "SetFakeLoading"); }
  void CancelUpdateGPUMsg() override { engine_.GetJournal().Info(kChannel, "CancelUpdateGPUMsg"); }

 private:
  // %g drops trailing zeros, so 3.0f is written as "3" and 0.5f as "0.5".
  static std::string FloatText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
  }

  engine::Engine& engine_;
};

// The slot and its journal stand-in, one pair per engine.
struct LoadingScreenSeat {
  explicit LoadingScreenSeat(engine::Engine& engine) : journal(engine) {}

  Slot<LoadingScreen> slot;
  JournalLoadingScreen journal;
};

}  // namespace

Slot<LoadingScreen>& LoadingScreenSlot(engine::Engine& engine) { return engine.Facility<LoadingScreenSeat>().slot; }

// The choice holds only for the moment of the call: a reference kept from before the slot was
// filled goes on writing to the journal.
LoadingScreen& LoadingScreenOf(engine::Engine& engine) {
  LoadingScreenSeat& seat = engine.Facility<LoadingScreenSeat>();
  if (LoadingScreen* screen = seat.slot.Get()) return *screen;
  return seat.journal;
}
