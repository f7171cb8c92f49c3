// `VideoManager`: the cinematic video of the persistent scene. It reads the
// SHOW_CINEMATICS setting and whether the first cinematic was seen when it
// starts (nothing in this client starts a cinematic) and keeps its
// container hidden; stopping a video puts the canvases back in their
// order, hides the container, frees the video's texture, lifts the soft
// input block and applies the audio volumes again.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"

namespace engine {
class Canvas;
class Object;
class VideoPlayer;
}  // namespace engine

namespace shell {

class VideoManager : public engine::Component {
 public:
  static constexpr const char* kFirstCinematicSeenKey = "FirstCinematicSeen";

  engine::Ref<engine::Object> m_ContainerVideo;
  engine::Ref<engine::Canvas> m_CanvasVideo;
  engine::Ref<engine::Canvas> m_CanvasAlwaysVisible;
  engine::Ref<engine::VideoPlayer> m_VideoPlayer;
  std::string m_FirstCinematic;
  std::string m_SecondCinematic;
  bool m_Skip = false;

  bool m_ShowCinematics = false;
  bool m_FirstCinematicSeen = false;

  void OnStart() override;
  void StopVideo();
};

}  // namespace shell
