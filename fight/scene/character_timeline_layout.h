// The camera timelines of a battle character view, made in code: a camera
// holder under the view's root with an over-the-shoulder camera (following
// and looking at the character) and a camera behind it (looking at the
// character), the director that plays them and one short timeline a kind,
// whose camera track shows that kind's camera.
#pragma once

namespace engine {
class Object;
}  // namespace engine

namespace fight {

class CharacterTimelineController;

inline constexpr const char* kCharacterCameraHolder = "CameraHolder";
inline constexpr const char* kShoulderCloseupCamera = "ShoulderCloseupCamera";
inline constexpr const char* kBackTrackCamera = "BackTrackCamera";

// Adds the controller and its cameras to `root`, aimed at `characterRoot`.
CharacterTimelineController& BuildCharacterTimeline(engine::Object& root, engine::Object& characterRoot);

}  // namespace fight
