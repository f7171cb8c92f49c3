// `HeroUnlockedTimelineController`: the hero scene's player of the hero
// cutscenes (a hero unlocked, the hero presented from the collection, a
// skin previewed or unlocked). It loads the hero's timeline, binds the
// camera and animation tracks to the scene's camera, camera rig and shown
// hero, plays it and reports its end; its markers open the hero-unlocked
// popup with the final camera, and tell the menus that the player may skip.
#pragma once

#include <string>

#include "core/slots/slot.h"
#include "engine/anim/timeline.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/links/hero_cutscene_links.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class HeroDef;
class HeroVariantDef;

namespace engine {
class Animator;
class CameraBrain;
class Engine;
class TimelinePlayer;
class VirtualCamera;
}  // namespace engine

namespace ui {
class PopupsManager;
}

namespace menus {

class HeroShellLinks;
class HeroTimelines;

// A marker of the hero cutscenes: what it triggers and its notification
// options (retroactive 2, emit once 4; never the edit-mode option).
class HeroUnlockedTimelineMarker : public engine::TimelineMarker {
 public:
  enum class TimelineEvent : int { SHOW_TEXTS = 0, CLICK_TO_SKIP = 1 };

  HeroUnlockedTimelineMarker(double markerTime, TimelineEvent event, bool emitOnce, bool retroactive)
      : engine::TimelineMarker(markerTime, (retroactive ? kRetroactive : 0) | (emitOnce ? kEmitOnce : 0)),
        m_Event(event),
        m_EmitOnce(emitOnce),
        m_Retroactive(retroactive) {}

  TimelineEvent Event() const { return m_Event; }

  TimelineEvent m_Event;
  bool m_EmitOnce;
  bool m_Retroactive;
};

// The handles of `HeroUnlockedTimelineController` its layout binds, in one value the
// compiler copies.
struct HeroUnlockedTimelineControllerRefs : ui::kit::Refs<HeroUnlockedTimelineControllerRefs> {
  engine::Ref<engine::TimelinePlayer> m_PlayableDirector;
  engine::Ref<engine::Animator> m_Camera;
  engine::Ref<engine::VirtualCamera> m_UnlockFinalCamera;
  engine::Ref<engine::VirtualCamera> m_RivariUnlockFinalCamera;
};

// What the cutscene controller uses of the rest of the game, handed in by
// the hero scene's builder.
struct HeroUnlockedTimelineControllerServices : ui::kit::Services<HeroUnlockedTimelineControllerServices> {
  // The hero timelines, held while a cutscene of theirs is prepared.
  HeroTimelines* m_Timelines = nullptr;
  // The menus shell's face to the hero screens: the details' hero model,
  // whose animator plays the hero's track.
  Slot<HeroShellLinks>* m_Heroes = nullptr;
  // The hero-unlocked popup the unlock cutscene opens.
  ui::kit::Source<ui::PopupsManager> m_Popups;
};

class HeroUnlockedTimelineController : public engine::Component,
                                       public engine::TimelineReceiver,
                                       public HeroTimelineLinks,
                                       public HeroUnlockedTimelineControllerRefs,
                                       public HeroUnlockedTimelineControllerServices {
 public:
  using CutsceneType = HeroCutsceneType;
  static constexpr int kFinalCameraPriority = 150;
  // The marker track's name in the hero timelines.
  static constexpr const char* kMarkerTrack = "HeroUnlockedTimelineTrack";

  explicit HeroUnlockedTimelineController(const HeroUnlockedTimelineControllerServices& services = {})
      : HeroUnlockedTimelineControllerServices(services) {}

  bool m_ClickToSkip = false;
  bool m_TimelineFinished = false;
  CutsceneType m_Type = CutsceneType::UNLOCK;
  const HeroDef* m_Hero = nullptr;
  const HeroVariantDef* m_Skin = nullptr;
  engine::Ref<engine::CameraBrain> m_CameraBrain;
  std::string m_TimelineRef;

  // Ends once the chosen timeline sits in the director at time 0; a
  // timeline that cannot be loaded ends it at once with an error line.
  engine::Task Prepare(const HeroDef& hero, const HeroVariantDef* skin, CutsceneType type) override;
  // Binds the tracks, starts the director and ends when it stops; ends at
  // once when no timeline is prepared.
  engine::Task Play();
  void Setup() { m_TimelineFinished = false; }
  // Whether the last Prepare put a timeline in the director.
  bool IsPrepared() const override { return prepared_; }
  void StartPlaying() override;
  bool MayBeSkipped() const override { return m_ClickToSkip; }
  bool HasFinished() const override { return m_TimelineFinished; }
  void StopTimeline() override;

  void OnNotify(const engine::TimelineMarker& marker) override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::Task FindCameraBrain();
  void RaiseFinalCamera();
  bool prepared_ = false;
  bool holding_ = false;
};

// The cutscene controller of the loaded hero scene; null while none.
HeroUnlockedTimelineController* HeroTimelineControllerOf(engine::Engine& engine);

}  // namespace menus
