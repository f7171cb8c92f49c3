/*
 * Takes a returning player through login to the menus, then adds the match manager under test and
 * the recording picker. A test usually calls Serve() to set what the backend will answer, drives
 * the search with Paced(), and then reads the journal by frame or the backend's request log by
 * route.
 */
#include "fight/testing/search_fixture.h"

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "fight/results/result_popups.h"

namespace fight_testing {

void SearchFixture::SetUp() {
  // The search's popups are persistent: registered before the root goes
  // live, as the client's fight layer does.
  account::PersistentAuthManager& session =
      StartToLogin([](shell::PersistentManagers& root) { fight::RegisterResultPopups(root.GetObject()); });
  LoadPlayer(Returning());
  engine::StartTask(session, session.LoadPlayerDataAndLogin([](BackendResponseCode, const std::string&) {}));
  // The menus scene must be loaded exactly once before the manager is made; a failure here ends
  // SetUp() with `manager_` still null.
  ASSERT_TRUE(Until([&] { return harness_.GetJournal().Count("scene", "loaded MENUS") == 1; }));
  fight::HeroPickerSlot(harness_.GetEngine()).Fill(picker_);
  manager_ = &harness_->CreateObject("SearchingMatchManager")
                  .Add<fight::MatchManager>(fight::MatchManagerServicesOf(harness_.GetEngine()));
}

void SearchFixture::TearDown() {
  // The slot is emptied while the engine still exists, before the base fixture tears down, so it
  // doesn't keep hold of `picker_`.
  fight::HeroPickerSlot(harness_.GetEngine()).Clear();
  MenusFixture::TearDown();
}

void SearchFixture::Serve(int pokes, int checks, bool againstPlayer, std::int64_t queueAnswerDelayMs) {
  std::ifstream file(std::string(SKARNHOLD_SOURCE_DIR) + "/assets/matches/sample_match.json");
  local_backend::ServedMatch match;
  match.matchData = nlohmann::json::parse(file)["matchData"];
  // Overrides the value in the sample file, so the same match serves both kinds of opponent.
  match.matchData["m_AgainstPlayer"] = againstPlayer;
  match.firstSeeds = {11, 12, 13};
  match.pokesToFind = pokes;
  match.checksToStart = checks;
  match.queueAnswerDelayMs = queueAnswerDelayMs;
  routes_.ServeMatch(match);
}

bool SearchFixture::Paced(const std::function<bool()>& done, double fakeSeconds) {
  // The fake time becomes a whole number of frames, rounded down: at 0.02 s a frame, 1 s allows 50
  // steps.
  const int frames = static_cast<int>(fakeSeconds / static_cast<double>(harness_.FrameTime()));
  for (int i = 0; i < frames && !done(); ++i) {
    if (!harness_.Step()) return done();
    // The backend answers in real time while the fake clock runs as fast as frames can step;
    // without this pause many fake seconds could pass before one answer.
    std::this_thread::sleep_for(std::chrono::microseconds(300));
  }
  // Asked once more, since the last permitted frame may be the one that met the condition.
  return done();
}

std::vector<double> SearchFixture::SecondsAfter(std::int64_t from, const char* channel, const char* text) {
  std::vector<double> seconds;
  for (const engine::JournalEntry& entry : harness_.GetJournal().Find(channel, text)) {
    // With 0.02 s frames, a line at frame 150 counted from frame 100 gives 1 s. Lines from before
    // `from` are kept and come out negative.
    seconds.push_back(static_cast<double>(entry.frame - from) * static_cast<double>(harness_.FrameTime()));
  }
  return seconds;
}

std::int64_t SearchFixture::FrameOf(const char* channel, const char* text) {
  const auto lines = harness_.GetJournal().Find(channel, text);
  return lines.empty() ? -1 : lines.front().frame;
}

std::vector<std::string> SearchFixture::MatchRoutes() const {
  std::vector<std::string> routes;
  for (const local_backend::LoggedRequest& request : backend_.Requests()) {
    const std::string route = request.Route();
    if (route.starts_with("matches/") || route.starts_with("matchmaking/")) routes.push_back(route);
  }
  return routes;
}

}  // namespace fight_testing
