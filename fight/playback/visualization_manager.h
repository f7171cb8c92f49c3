// `VisualizationManager`: the fight's playback. LEAST FORM until the
// playback with its skill visualisation is built: it queues the
// simulator's snapshots, shows each at once (no animation) and, by the
// state a snapshot reports, calls the fight controller's entry for it,
// waiting for each input phase to end before it shows the next snapshot.
// Each request is journalled on "fight.playback".
// It also keeps the play speed that everything animated in the fight
// follows, the no-visuals switch (which the sound wrappers read through the
// fight-playback slot) and the forced skip of a stage.
#pragma once

#include <deque>
#include <memory>

#include "content/convert/active_fight_snapshot.h"
#include "core/slots/fight_playback.h"
#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "sim/match/simulator_state_snapshot.h"

class VisualizationManager : public engine::Component, public ActiveFightSnapshot, public FightPlayback {
 public:
  static constexpr const char* kChannel = "fight.playback";
  static constexpr const char* kSceneChannel = "fight.scene";
  static constexpr float BASE_SPEED = 1.25f;

  VisualizationManager() = default;
  VisualizationManager(const VisualizationManager&) = default;

  float m_PlaySpeed = BASE_SPEED;
  // Debug switch: states are played through without animations or sounds.
  bool m_DebugNoVisuals = false;
  // A forced skip to the next stage runs.
  bool m_SkippingStage = false;
  // The fight screen, hidden while a stage is skipped; a component that
  // implements RaidUiVisibility, or none.
  engine::Ref<engine::Component> m_RaidUiVisibility;
  // The looping sound of a dragged card; the card sets its volume.
  engine::Ref<engine::AudioPlayer> m_CardDraggingAudioSource;
  std::deque<Raid::SimulatorStateSnapshot> m_Queue;
  std::shared_ptr<const Raid::SimulatorStateSnapshot> m_CurrentSnapshot;

  void OnCreate() override;
  void OnDestroyed() override;

  // -1 steps the speed button's cycle; any other value becomes the speed.
  // Then every view follows.
  void OnPlaySpeedModified(float speed);
  // Every view of the player's side, then of the current enemies, gets the
  // play speed on its animation controller.
  void RefreshPlaySpeed();
  // The rest of the stage at speed 10, without visuals and with the raid UI
  // hidden; its end returns to speed 1 with visuals and the UI.
  void OnForceNextStage();
  void OnForceNextStageEnded();
  void OnDebugNoVisuals();

  bool IsNoVisuals() const override { return m_DebugNoVisuals; }

  // A new fight: the queue and the shown snapshot go.
  void Setup();
  // The simulator's callback: queues the snapshot.
  void VisualizationRequestOnStateChangeCallback(const Raid::SimulatorStateSnapshot& snapshot);
  // Starts draining the queue, once per fight.
  void StartProcessingVisualizationQueueCoroutine();
  bool IsProcessing() const { return processing_.IsRunning(); }

  const Raid::SimulatorStateSnapshot* CurrentSnapshot() const override { return m_CurrentSnapshot.get(); }

 private:
  engine::Task ProcessQueue();
  void ShowRaidUi(bool show);
  void JournalSpeed();
  engine::TaskHandle processing_;
};
