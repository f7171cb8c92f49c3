// `SearchFixture`: a returning player on the menus over real HTTP against
// the local backend, with the match search's popups loaded, a match
// manager, a recording hero picker in its slot and the sample match served
// to a queue. Frames are paced (a little real time each) so that an answer
// arrives within a frame or two of its request, and journal lines can be
// timed on the fake clock.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "account/testing/menus_fixture.h"
#include "backend/served_match.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/testing/recording_hero_picker.h"

namespace fight_testing {

class SearchFixture : public account_testing::MenusFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The sample match, found at `pokes` and started at `checks`.
  void Serve(int pokes, int checks, bool againstPlayer = false, std::int64_t queueAnswerDelayMs = 0);
  // Fake seconds of frames, or until `done`.
  bool Paced(const std::function<bool()>& done, double fakeSeconds);
  // Seconds of the fake clock from frame `from` to each journal line of the
  // channel with the text.
  std::vector<double> SecondsAfter(std::int64_t from, const char* channel, const char* text);
  // The frame of the first such line; -1 when none.
  std::int64_t FrameOf(const char* channel, const char* text);
  // Requests to the match and matchmaker routes, in order.
  std::vector<std::string> MatchRoutes() const;

  fight::MatchManager* manager_ = nullptr;
  RecordingHeroPicker picker_;
};

}  // namespace fight_testing
