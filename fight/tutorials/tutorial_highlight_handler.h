// `TutorialHighlightHandler`: one highlightable element of the fight screen
// for the in-fight tutorial. While on, its highlight objects (frames,
// glows) show, its own canvas is lifted above the tutorial's dimming, and
// the fight screen's clicking hand may point at it.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "ui/kit/services.h"

namespace fight {

class CardScreenLinks;

// What the element uses of the rest of the fight, handed in by the
// tutorial overlay's builder.
struct TutorialHighlightServices : ui::kit::Services<TutorialHighlightServices> {
  // The fight screen whose clicking hand points at a clicking-hand element.
  CardScreenLinks* m_Screen = nullptr;
};

class TutorialHighlightHandler : public engine::Component, public TutorialHighlightServices {
 public:
  // Above the fight's tutorial dimming, drawn at 11.
  static constexpr int kDefaultHighlightValue = 14;

  explicit TutorialHighlightHandler(const TutorialHighlightServices& services = {})
      : TutorialHighlightServices(services) {}
  TutorialHighlightHandler(const TutorialHighlightHandler&) = default;

  std::vector<engine::Ref<engine::Object>> m_Highlights;
  // The element's own canvas; may be absent.
  engine::Ref<engine::Canvas> m_Canvas;
  bool m_ClickingHand = false;
  int m_HighlightValue = kDefaultHighlightValue;

  bool m_IsHighlighted = false;
  bool m_SavedOverrideSorting = false;
  int m_SavedSortingOrder = 0;

  // keepSorting leaves the canvas as it is; keepObjects leaves the highlight
  // objects as they are.
  void ShowHighlight(bool show, bool keepSorting, bool keepObjects);
};

}  // namespace fight
