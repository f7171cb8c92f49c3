// `FightPlayback`: what the sound wrappers ask of the fight's playback: its
// debug switch that turns the fight's visuals (and with them its sounds) off.
#pragma once

class FightPlayback {
 public:
  virtual ~FightPlayback() = default;

  virtual bool IsNoVisuals() const = 0;
};
