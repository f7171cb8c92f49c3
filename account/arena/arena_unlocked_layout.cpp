/*
 * Builds the arena-unlocked popup's object tree and stores the parts the handler changes later in
 * its fields. Two sibling sections hang under the root, one for each mode, and the handler shows
 * one while hiding the other. Texts and most sprites are left for the handler to fill.
 */
#include "account/arena/arena_unlocked_layout.h"

#include <string>

#include "account/arena/popup_arena_unlocked_handler.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/layout_nodes.h"
#include "ui/popups/popup_layouts.h"

namespace account {

namespace {

engine::Image& ImageAt(engine::Object& parent, const std::string& name, engine::Vec2 size, engine::Vec2 at) {
  return ui::AddLayoutNode(parent, name, size, at).Add<engine::Image>();
}

}  // namespace

void BuildArenaUnlockedLayout(engine::Object& root, const PopupArenaUnlockedServices& services) {
  // Switched off before anything is added, so the half-built popup is not shown; nothing here
  // switches it on again.
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta({1920.0f, 1080.0f});
  auto& h = root.Add<PopupArenaUnlockedHandler>(services);
  h.m_PopupType = ui::PopupKind::ARENA_UNLOCKED;

  engine::Object& arena = ui::AddLayoutNode(root, "ArenaSection", {1920, 1080}, {0, 0});
  h.m_ArenaSection = &arena;
  h.m_BackgroundImage = &ImageAt(arena, "Background", {1920, 1080}, {0, 0});
  h.m_DioramaImage = &ImageAt(arena, "Diorama", {900, 600}, {0, 40});
  h.m_TitleText = &ui::AddLayoutLabel(arena, "Title", {1200, 100}, {0, 400});

  engine::Object& road = ui::AddLayoutNode(root, "QuillmarRoadSection", {1200, 800}, {0, 0});
  h.m_QuillmarRoadSection = &road;
  // Both road images share one size and position because the handler's SetupImage shows exactly
  // one of them.
  h.m_SeasonalImage = &ImageAt(road, "SeasonalImage", {700, 500}, {0, 80});
  h.m_QuillmarImage = &ImageAt(road, "QuillmarImage", {700, 500}, {0, 80});
  h.m_EndlessRoadDescriptionText = &ui::AddLayoutLabel(road, "Description", {1100, 120}, {0, -280});

  // A child of the root, not of a section, so the button stays whichever section is hidden.
  engine::Object& close = ui::AddLayoutNode(root, "Close", {300, 90}, {0, -470});
  close.Add<engine::Image>();
  ui::kit::OnClick(close.Add<engine::Button>(), h, "Close");
  ui::AddPopupCaption(close, "MISC/TID_OK", {300, 90});
}

}  // namespace account
