// The camera chosen by hero: which camera a hero raises, and that nothing
// else moves.
#include "menus/hero_scene/use_camera_depending_on_hero.h"

#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/defs/hero_def.h"
#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/render/virtual_camera.h"

namespace menus {
namespace {

// Builds a chooser with a default camera and four hero entries. Braced lists are evaluated left to
// right, so cameras_ holds Default, Nobody, Own, Second, Other in that order, and the expected
// lists and the index in the second test rely on it.
class CameraByHero : public ::testing::Test {
 protected:
  CameraByHero() {
    for (const char* id : {"hero_0008", "hero_0002"}) {
      HeroDef& hero = heroes_.emplace_back();
      hero.m_Id = id;
    }
    engine::Object& root = h->CreateObject("HeroScene");
    chooser_ = &root.Add<UseCameraDependingOnHero>();
    chooser_->m_DefaultCamera = &Camera(root, "Default");
    // An entry without a hero, hero_0008 twice, hero_0002 once.
    chooser_->m_CameraForEachHero = {{nullptr, &Camera(root, "Nobody")},
                                     {&heroes_[0], &Camera(root, "Own")},
                                     {&heroes_[0], &Camera(root, "Second")},
                                     {&heroes_[1], &Camera(root, "Other")}};
  }
  engine::VirtualCamera& Camera(engine::Object& root, const std::string& name) {
    auto& camera = h->CreateObject(name, &root).Add<engine::VirtualCamera>();
    // Starting below kChosenPriority makes a raise visible as 10 turning into 20.
    camera.priority = 10;
    cameras_.push_back(&camera);
    return camera;
  }
  // "name=priority" of every camera.
  std::vector<std::string> Priorities() const {
    std::vector<std::string> out;
    for (const engine::VirtualCamera* camera : cameras_) {
      out.push_back(camera->GetObject().Name() + "=" + std::to_string(camera->priority));
    }
    return out;
  }

  engine::Harness h;
  // A deque does not move its elements when it grows at the end, so the hero pointers in the
  // entries would outlive a further emplace_back.
  std::deque<HeroDef> heroes_;
  UseCameraDependingOnHero* chooser_ = nullptr;
  std::vector<engine::VirtualCamera*> cameras_;
};

TEST_F(CameraByHero, TheFirstEntryOfTheHeroRaisesItsCameraElseTheDefault) {
  struct Case {
    const char* hero;
    std::vector<std::string> priorities;
  };
  // Own wins over Second because its entry comes first. hero_0005 has no entry and the empty id
  // matches no hero, so both end at Default.
  const Case cases[] = {
      {"hero_0008", {"Default=10", "Nobody=10", "Own=20", "Second=10", "Other=10"}},
      {"hero_0002", {"Default=10", "Nobody=10", "Own=10", "Second=10", "Other=20"}},
      {"hero_0005", {"Default=20", "Nobody=10", "Own=10", "Second=10", "Other=10"}},
      {"", {"Default=20", "Nobody=10", "Own=10", "Second=10", "Other=10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hero);
    // Setup does not lower the camera of an earlier case, so without this reset Own would still
    // read 20 in the hero_0002 case.
    for (engine::VirtualCamera* camera : cameras_) camera->priority = 10;
    chooser_->Setup(c.hero);
    EXPECT_EQ(Priorities(), c.priorities);
  }
}

TEST_F(CameraByHero, APriorityIsNeverLoweredAndEachRaiseIsJournalled) {
  // Index 2 is Own, the camera of hero_0008's first entry; at 40 it is already above the chosen
  // 20.
  cameras_[2]->priority = 40;
  // Cleared so that the counts below cover just the two Setup calls.
  h.GetJournal().Clear();
  chooser_->Setup("hero_0008");
  chooser_->Setup("hero_0002");
  EXPECT_EQ(Priorities(), (std::vector<std::string>{"Default=10", "Nobody=10", "Own=40", "Second=10", "Other=20"}));
  EXPECT_EQ(h.GetJournal().Count("menus.cutscene", "camera Own priority 40 -> 20"), 0u);
  EXPECT_EQ(h.GetJournal().Count("menus.cutscene", "camera Other priority 10 -> 20"), 1u);
}

TEST_F(CameraByHero, EnabledOutsideTheMenusItDoesNothing) {
  // Switching off first makes the second call a real change, which enables the chooser again now
  // that its cameras are in place.
  chooser_->SetEnabled(false);
  chooser_->SetEnabled(true);
  EXPECT_EQ(Priorities(), (std::vector<std::string>{"Default=10", "Nobody=10", "Own=10", "Second=10", "Other=10"}));
}

}  // namespace
}  // namespace menus
