// `ui::CameraBackdrop`: the persistent UI's camera background as a screen
// sets it (the home screen's arena picture): a picture fitted at an aspect
// ratio, and taken away again. The persistent UI manager answers it; a
// screen is handed it among its services.
#pragma once

#include "engine/assets/asset_sprite.h"

namespace ui {

class CameraBackdrop {
 public:
  virtual ~CameraBackdrop() = default;

  // Shows `sprite` (the default picture for none), fitted at `aspectRatio`.
  virtual void ShowCameraBackground(engine::SpritePtr sprite, float aspectRatio) = 0;
  // Back to the default picture, fitted at `aspectRatio`; nothing while no
  // camera background is laid out.
  virtual void ResetCameraBackground(float aspectRatio) = 0;

 protected:
  CameraBackdrop() = default;
  CameraBackdrop(const CameraBackdrop&) = default;
  CameraBackdrop& operator=(const CameraBackdrop&) = default;
};

}  // namespace ui
