// `Image`: a graphic that draws a sprite (or a plain tinted rectangle): as
// one quad, or filled part-way (horizontally, vertically, or radially over
// 360 degrees from an origin, clockwise by default) with the amount clamped
// to 0..1; optionally keeping the sprite's proportions inside its rectangle.
// Its natural size, for layouts, is the sprite's size. Sliced and tiled
// images are drawn as one quad over the rectangle.
#pragma once

#include <cstdint>

#include "engine/assets/asset_sprite.h"
#include "engine/ui/ui_graphic.h"

namespace engine {

enum class ImageType : std::uint8_t { Simple, Sliced, Tiled, Filled };
enum class FillMethod : std::uint8_t { Horizontal, Vertical, Radial360 };
// For Radial360: Bottom 0, Right 1, Top 2, Left 3. Horizontal: Left 0,
// Right 1. Vertical: Bottom 0, Top 1.
enum class FillOrigin : std::uint8_t { Bottom = 0, Right = 1, Top = 2, Left = 3 };

class Image : public Graphic {
 public:
  Image() = default;
  Image(const Image&) = default;

  const char* DrawKind() const override { return "Image"; }
  void Describe(DrawItem& item, const Rect& nodeRect) const override;
  int LayoutPriority() const override { return 0; }
  LayoutSizes LayoutInput(Axis axis) const override;
  Rect DrawnRectIn(const Rect& nodeRect) const override;

  const SpritePtr& GetSprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite);
  ImageType Type() const { return type_; }
  void SetType(ImageType type);
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method);
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin);
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool clockwise);
  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value);
  float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
  void SetPixelsPerUnitMultiplier(float value) { pixelsPerUnitMultiplier_ = value; }
  // Sprite pixels per canvas unit (the sprite's against its canvas's
  // reference).
  float PixelsPerUnit() const;
  // Sizes the rectangle to the sprite (anchors joined at their minimum).
  void SetNativeSize();

 protected:
  void PopulateMesh(VertexBuilder& builder, const Rect& rect) const override;

 private:
  void PopulateRadial(VertexBuilder& builder, const Rect& rect) const;

  SpritePtr sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = static_cast<int>(FillOrigin::Top);
  bool fillClockwise_ = true;
  float fillAmount_ = 1.0f;
  bool preserveAspect_ = false;
  float pixelsPerUnitMultiplier_ = 1.0f;
};

}  // namespace engine
