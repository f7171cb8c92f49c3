// The running client's fight: every character view it brings on carries its
// camera timelines, which find the main camera's brain, and a skill with a
// camera effect shows its caster's own camera through that brain.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/utils/manager_access.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "fight/controller/game_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/character_timeline_controller.h"
#include "fight/scene/character_timeline_layout.h"
#include "shell/root/persistent_managers.h"
#include "tools/client/client_run_fixture.h"

namespace {

using tools::client_testing::ClientCommand;
using tools::client_testing::ClientRun;

// What the watch gathers over the whole run, read by the test once the client has ended.
struct CamerasSeen {
  // Per view id: whether its timelines ever held the main camera's brain.
  std::map<std::string, bool> brainFound;
  std::set<std::string> withoutTimelines;
  // The character cameras the main camera showed, by the caster's id.
  std::set<std::string> shownBy;
};

// Samples the fight on every frame, since views and cameras come and go during the run and nothing
// of them is left to inspect afterwards.
class CharacterCameraWatch : public engine::Component {
 public:
  CharacterCameraWatch() = default;
  CharacterCameraWatch(const CharacterCameraWatch&) = default;

  // Not owned; it has to be set before the first update, which uses it unchecked.
  CamerasSeen* seen = nullptr;

  void OnUpdate() override {
    const GameManager* game = GameManager::Instance();
    const fight::CharacterManager* views = game != nullptr ? game->m_CharacterManager.Get() : nullptr;
    engine::Camera* camera = GameUtils::GetMainCamera();
    const engine::CameraBrain* brain = camera != nullptr ? camera->GetObject().Get<engine::CameraBrain>() : nullptr;
    if (views == nullptr || brain == nullptr) return;
    for (const auto* side : {&views->m_PlayerViews, &views->m_EnemyViews}) {
      for (const fight::CharacterManager::View& view : *side) {
        const fight::CharacterHandler* handler = view.handler.Get();
        // Views that are not active in the scene are not judged.
        if (handler == nullptr || !handler->GetObject().ActiveInTree()) continue;
        const fight::CharacterTimelineController* timeline = handler->m_CharacterTimelineController.Get();
        if (timeline == nullptr) {
          seen->withoutTimelines.insert(view.id);
          continue;
        }
        // The lookup creates a false entry, so a view that never finds the brain still appears in
        // the map and fails the test. One hit is enough: a later frame cannot turn true back to
        // false.
        bool& found = seen->brainFound[view.id];
        found = found || timeline->m_MainCameraBrain.Get() == brain;
      }
    }
    const engine::VirtualCamera* shown = brain->ActiveVirtualCamera();
    if (shown == nullptr) return;
    const std::string& name = shown->GetObject().Name();
    // Any camera other than these two character cameras is ignored.
    if (name != fight::kShoulderCloseupCamera && name != fight::kBackTrackCamera) return;
    // The caster's handler is looked for two levels above the camera: its parent, then that one's
    // parent.
    const engine::Object* holder = shown->GetObject().Parent();
    const engine::Object* root = holder != nullptr ? holder->Parent() : nullptr;
    const fight::CharacterHandler* caster = root != nullptr ? root->Get<fight::CharacterHandler>() : nullptr;
    // A camera without a handler is recorded as "?", which is no view's id and so fails the last
    // check of the test.
    seen->shownBy.insert(caster != nullptr ? caster->m_Id : std::string("?"));
  }
};

class CharacterCamerasRun : public ClientCommand {};

TEST_F(CharacterCamerasRun, EveryViewFindsTheMainCamerasBrainAndAnUltimateShowsItsCastersCamera) {
  CamerasSeen seen;
  // The watch sits on the persistent root, so it is in place before the fight begins. It writes to
  // the local `seen`, which must outlive the run.
  onRoot_ = [&seen](shell::PersistentManagers& root) { root.GetObject().Add<CharacterCameraWatch>().seen = &seen; };
  const ClientRun run = Client(FromTheMenus("sandbox"));
  // Drops the hook, which refers to a local of this test.
  onRoot_ = nullptr;
  ASSERT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_EQ(seen.withoutTimelines, std::set<std::string>{});
  // Three heroes on each of two sides make six ids.
  EXPECT_EQ(seen.brainFound.size(), 6u) << "three heroes a side";
  for (const auto& [id, found] : seen.brainFound) EXPECT_TRUE(found) << id;
  // The sandbox's heroes cast ultimates with a camera effect.
  EXPECT_FALSE(seen.shownBy.empty()) << "no caster's camera was shown";
  for (const std::string& caster : seen.shownBy) EXPECT_TRUE(seen.brainFound.count(caster) != 0) << caster;
}

}  // namespace
