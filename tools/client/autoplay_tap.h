// With --autoplay, the headless client plays its fights unattended: while
// a fight controller exists the game clock runs at the autoplay pace (the
// playback's waits and animations shortened alike), and the fight's waits
// for any press are answered: while the controller marks one, it taps the
// middle of the screen once ("client: autoplay tap PATH", the path of what
// lies there, "screen" when nothing does) and lets go on the next frame.
#pragma once

namespace engine {
class Engine;
}

namespace tools {

class AutoplayTap {
 public:
  // Game seconds per real second during a fight.
  static constexpr float kFightPace = 10.0f;

  explicit AutoplayTap(bool autoplay) : autoplay_(autoplay) {}

  void BeforeFrame(engine::Engine& engine);

 private:
  bool autoplay_ = false;
  bool down_ = false;
  // One tap per wait: a new wait must begin before the next tap.
  bool tapped_ = false;
};

}  // namespace tools
