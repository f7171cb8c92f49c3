// `HeroTimelineLinks`: what the menus frame asks of the hero scene's
// cutscene controller: a timeline prepared for a hero (and skin), whether
// it is, its play as the controller's own task, whether it may be skipped
// or has finished, and its stop. `HeroUnlockedPopupLinks` and
// `SkinPreviewPopupLinks`: what the cutscenes ask of the hero scene's two
// popups (the unlocked popup's set-up for a skin and its closing, the
// preview's hand-over). The frame shows and reaches them through these,
// without naming their classes.
// Answered by `HeroUnlockedTimelineController`, `PopupCharacterUnlockedHandler`, `PopupPreviewSkinHandler`.
#pragma once

#include "engine/core/task.h"

class HeroDef;
class HeroVariantDef;

namespace menus {

// Which timeline a hero cutscene plays.
enum class HeroCutsceneType : int { UNLOCK = 0, COLLECTION = 1, SKIN_PREVIEW = 2, SKIN_UNLOCKED = 3 };

class HeroTimelineLinks {
 public:
  virtual ~HeroTimelineLinks() = default;

  // Ends once the timeline of `type` for `hero` (and `skin`, or none)
  // sits in the director at time 0, or at once when it cannot be loaded.
  virtual engine::Task Prepare(const HeroDef& hero, const HeroVariantDef* skin, HeroCutsceneType type) = 0;
  // Whether the last preparation put a timeline in the director.
  virtual bool IsPrepared() const = 0;
  // Plays the prepared timeline as the controller's own task.
  virtual void StartPlaying() = 0;
  // The timeline reached its skip point, or its end.
  virtual bool MayBeSkipped() const = 0;
  virtual bool HasFinished() const = 0;
  // The director stops.
  virtual void StopTimeline() = 0;

 protected:
  HeroTimelineLinks() = default;
  HeroTimelineLinks(const HeroTimelineLinks&) = default;
  HeroTimelineLinks& operator=(const HeroTimelineLinks&) = default;
};

class HeroUnlockedPopupLinks {
 public:
  virtual ~HeroUnlockedPopupLinks() = default;
  // The popup names `skin` as unlocked (`fromShop`: its close goes back to
  // the shop's tab); the popups manager's show calls it.
  virtual void Setup(const HeroVariantDef& skin, bool fromShop) = 0;
  // Whether a press may close the popup.
  virtual void MakeClosable(bool closable) = 0;

 protected:
  HeroUnlockedPopupLinks() = default;
  HeroUnlockedPopupLinks(const HeroUnlockedPopupLinks&) = default;
  HeroUnlockedPopupLinks& operator=(const HeroUnlockedPopupLinks&) = default;
};

class SkinPreviewPopupLinks {
 public:
  virtual ~SkinPreviewPopupLinks() = default;
  // The cutscene hands the hero over to the popup.
  virtual void EndOfCutscene() = 0;

 protected:
  SkinPreviewPopupLinks() = default;
  SkinPreviewPopupLinks(const SkinPreviewPopupLinks&) = default;
  SkinPreviewPopupLinks& operator=(const SkinPreviewPopupLinks&) = default;
};

}  // namespace menus
