// `Canvas`: the root of a UI tree (or a nested canvas with its own sorting),
// drawn over the screen either as an overlay or in front of a camera at a
// plane distance. Both screen-space modes lay out over the whole screen; a
// camera canvas is drawn before the overlays and names the camera whose
// view it fills. `UiScaler` sets a root canvas's scale factor from the screen
// size against a reference resolution.
#pragma once

#include <cstdint>

#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "engine/ui/ui_part.h"

namespace engine {

enum class CanvasMode : std::uint8_t { Overlay, Camera };

class Canvas final : public UiPart {
 public:
  Role PartRole() const override { return Role::Canvas; }

  CanvasMode Mode() const { return mode_; }
  void SetMode(CanvasMode mode) { mode_ = mode; }
  // The camera of a camera-space canvas (any camera component), or none.
  Component* CameraComponent() const { return camera_.Get(); }
  void SetCamera(Component* camera) { camera_ = Ref<Component>(camera); }
  float PlaneDistance() const { return planeDistance_; }
  void SetPlaneDistance(float distance) { planeDistance_ = distance; }

  // A root canvas, or a nested one that overrides the sorting, has its own
  // sorting order; other nested canvases take their parent canvas's.
  int SortingOrder() const;
  int OwnSortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value) { overrideSorting_ = value; }

  // The root canvas's: its scaler's when it has an enabled one, else its own.
  float ScaleFactor() const;
  // That of a root canvas, for a caller that knows this one is a root.
  float RootScaleFactor() const;
  void SetScaleFactor(float factor) { scaleFactor_ = factor; }
  float ReferencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void SetReferencePixelsPerUnit(float value) { referencePixelsPerUnit_ = value; }

  // No enabled canvas above it.
  bool IsRootCanvas() const;
  const Canvas* RootCanvas() const;
  Canvas* ParentCanvas() const;
  // Drawn as a batch of its own: a root, or a nested canvas overriding the
  // sorting.
  bool HasOwnBatch() const { return overrideSorting_ || IsRootCanvas(); }

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  CanvasMode mode_ = CanvasMode::Overlay;
  Ref<Component> camera_;
  float planeDistance_ = 100.0f;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  float scaleFactor_ = 1.0f;
  float referencePixelsPerUnit_ = 100.0f;
};

enum class ScaleMode : std::uint8_t { ConstantPixelSize, ScaleWithScreenSize };

class UiScaler final : public UiPart {
 public:
  Role PartRole() const override { return Role::Scaler; }

  ScaleMode Mode() const { return mode_; }
  void SetMode(ScaleMode mode) { mode_ = mode; }
  float ScaleFactor() const { return scaleFactor_; }
  void SetScaleFactor(float factor) { scaleFactor_ = factor; }
  Vec2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vec2 resolution) { referenceResolution_ = resolution; }
  // 0 matches the width, 1 the height, values between blend them
  // logarithmically.
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match) { match_ = match; }

  // The scale factor for a screen of this size.
  float ComputeScale(Vec2 screen) const;

 private:
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  float scaleFactor_ = 1.0f;
  Vec2 referenceResolution_{800.0f, 600.0f};
  float match_ = 0.0f;
};

}  // namespace engine
