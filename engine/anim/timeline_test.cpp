/*
 * Plays a two second timeline in fixed 0.25 s frames and checks what reaches a receiver on the
 * same object. Markers and the stop event go into one log, stamped with the frame number, so a
 * single comparison covers both order and timing. The fixture builds asset, receiver and player
 * before each test; the test then plays, steps and reads the log. The last test binds a camera
 * brain instead and checks which virtual camera it shows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/timeline_player.h"
#include "engine/core/harness.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// A marker type of the game's own, next to the plain payload ones.
struct CallbackMarker : TimelineMarker {
  CallbackMarker(double t, int f, int kind) : TimelineMarker(t, f), callbackEvent(kind) {}
  int callbackEvent;
};

struct Receiver : Component, TimelineReceiver {
  Log* log;
  explicit Receiver(Log* l) : log(l) {}
  void OnNotify(const TimelineMarker& marker) override {
    // The pointer form of the cast gives null for a plain marker, which then logs its payload
    // text.
    const auto* callback = dynamic_cast<const CallbackMarker*>(&marker);
    log->push_back((callback != nullptr ? "event " + std::to_string(callback->callbackEvent) : marker.payload) + " @" +
                   std::to_string(GetEngine().GetTime().FrameCount()));
  }
};

std::string Shown(const CameraBrain& brain) {
  const VirtualCamera* v = brain.ActiveVirtualCamera();
  return v != nullptr ? v->GetObject().Name() : std::string("none");
}

class Timelines : public ::testing::Test {
 protected:
  Timelines() {
    h.SetFrameTime(0.25f);
    auto a = std::make_shared<TimelineAsset>();
    a->name = "Intro";
    a->duration = 2.0;
    TimelineTrack callbacks{"Callbacks", TrackKind::Marker, {}, {}};
    // The list is not in time order (1.1, 0.3, 0.0), so the expected logs hold only if delivery
    // goes by time and not by list position.
    callbacks.markers = {std::make_shared<CallbackMarker>(1.1, TimelineMarker::kEmitOnce, 2),
                         std::make_shared<TimelineMarker>(0.3, TimelineMarker::kRetroactive, "title"),
                         std::make_shared<TimelineMarker>(0.0, 0, "start")};
    TimelineTrack more{"More", TrackKind::Marker, {}, {}};
    more.markers = {std::make_shared<TimelineMarker>(0.6, 0, "second track"),
                    std::make_shared<TimelineMarker>(2.0, 0, "at the end")};
    a->tracks = {callbacks, more};
    asset = a;
    Object& o = e.CreateObject("Director");
    o.Add<Receiver>(&log);
    player = &o.Add<TimelinePlayer>();
    player->SetAsset(asset);
    player->stopped.Add(this, [this](TimelinePlayer& p) {
      log.push_back("stopped @" + std::to_string(p.GetEngine().GetTime().FrameCount()));
    });
  }

  // Must stay ahead of e, whose initializer calls h.GetEngine(): members are initialized in the
  // order declared.
  Harness h;
  Engine& e = h.GetEngine();
  Log log;
  std::shared_ptr<TimelineAsset> asset;
  TimelinePlayer* player = nullptr;
};

TEST_F(Timelines, MarkersComeInTimeOrderAcrossTracksThenTheEndStopsInThatPass) {
  player->Play();
  h.Step(8);
  // Frame n ends at n × 0.25 s and a marker arrives in the first frame that reaches it: 0.3 in
  // frame 2 (0.5), 1.1 in frame 5 (1.25), 2.0 in frame 8.
  const Log expected{"start @1", "title @2", "second track @3", "event 2 @5", "at the end @8", "stopped @8"};
  EXPECT_EQ(log, expected);
  EXPECT_FALSE(player->IsPlaying());
  h.Step(4);
  EXPECT_EQ(log.size(), expected.size());
}

TEST_F(Timelines, LateStartSendsRetroactiveMarkersFirstAndSkipsTheOthersBeforeIt) {
  player->SetTime(0.5);
  player->Play();
  h.Step();
  // The frame covers 0.5 to 0.75, so 0.6 is crossed normally while 0.3 arrives only because it is
  // retroactive.
  EXPECT_EQ(log, (Log{"title @1", "second track @1"})) << "start at 0 is not retroactive";
}

TEST_F(Timelines, EmitOnceMarkersComeOncePerPlayEvenWhenTheTimeGoesBack) {
  player->Play();
  h.Step(5);
  player->SetTime(0.5);
  // Runs from 0.5 to 1.25 and so crosses both 0.6 and 1.1 a second time.
  h.Step(3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "event 2 @5"), 1);
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.rfind("event", 0) == 0; }), 1);
  EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& s) { return s.rfind("second", 0) == 0; }), 2)
      << "a plain marker comes again after the jump back";
  player->Stop();
  log.clear();
  player->Play();
  h.Step(5);
  // Stop took the time back to 0, so 1.1 is reached five frames after the eight already run, in
  // frame 13.
  EXPECT_EQ(std::count(log.begin(), log.end(), "event 2 @13"), 1) << "a new play sends it again";
}

TEST_F(Timelines, SettingTheTimeJumpsSilentlyAndToTheEndStopsNextPass) {
  player->Play();
  h.Step();
  log.clear();
  player->SetTime(1.9);
  EXPECT_TRUE(log.empty());
  h.Step();
  EXPECT_EQ(log, (Log{"at the end @2", "stopped @2"}));
  log.clear();
  player->Play();
  h.Step();
  player->SetTime(player->Duration());
  h.Step();
  // The jump already put the time on 2.0, so the marker there counts as passed and only the stop
  // follows.
  EXPECT_EQ(log, (Log{"start @3", "stopped @4"})) << "nothing between the jump and the end";
}

TEST_F(Timelines, SpeedScalesTheTimeAndStopRaisesStopped) {
  player->SetSpeed(2.0);
  player->Play();
  h.Step(2);
  // Two frames of 0.25 s at speed 2 give 1.0.
  EXPECT_DOUBLE_EQ(player->Time(), 1.0);
  player->Stop();
  EXPECT_EQ(log.back(), "stopped @2");
  EXPECT_DOUBLE_EQ(player->Time(), 0.0);
  player->Stop();
  EXPECT_EQ(std::count(log.begin(), log.end(), "stopped @2"), 1) << "a stopped player does not stop again";
}

TEST_F(Timelines, CameraTrackOverridesTheBrainWhilePlayingOnly) {
  Object& main = e.CreateObject("Main Camera");
  main.SetTag(Camera::kMainTag);
  main.Add<Camera>();
  CameraBrain& brain = main.Add<CameraBrain>();
  Object& wide = e.CreateObject("Wide");
  wide.Add<VirtualCamera>().priority = 20;
  Object& close = e.CreateObject("Closeup");
  close.GetTransform().SetPosition({0, 1, -3});
  close.Add<VirtualCamera>().priority = 1;

  // Outside the shot the brain picks Wide, whose priority is higher; Closeup can show only through
  // this track. The checks fall at 0.25 (before), 0.75 (inside) and 1.5 (after).
  asset->tracks.push_back({"Camera", TrackKind::Camera, {}, {{0.5, 1.0, "Closeup"}}});
  player->SetAsset(asset);
  player->BindKind(TrackKind::Camera, &brain);
  player->Play();
  h.Step();
  EXPECT_EQ(Shown(brain), "Wide");
  h.Step(2);
  EXPECT_EQ(Shown(brain), "Closeup");
  EXPECT_EQ(main.GetTransform().Position(), (Vec3{0, 1, -3}));
  h.Step(3);
  EXPECT_EQ(Shown(brain), "Wide") << "after the shot";
}

}  // namespace
}  // namespace engine
