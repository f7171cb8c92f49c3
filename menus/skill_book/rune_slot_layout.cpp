/*
 * Builds a rune slot under the given parent as a button with two pictures and a text line over it,
 * and stores those three in the handler's refs, where a later Setup fills them.
 */
#include "menus/skill_book/rune_slot_layout.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "menus/skill_book/rune_slot_handler.h"
#include "ui/kit/layout_kit.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = RuneSlotControls;

constexpr float kArtSide = 120.0f;
constexpr float kRuneSide = 48.0f;
// The extra 44 units of height hold the chance line below the picture, making 120 by 164.
constexpr engine::Vec2 kSlot{kArtSide, kArtSide + 44.0f};
constexpr engine::Color kButtonColour{0.08f, 0.08f, 0.12f, 0.9f};

}  // namespace

RuneSlotHandler& BuildRuneSlot(engine::Object& parent, const std::string& id, engine::Vec2 at) {
  engine::Object& slot = kit::Panel(parent, id, at, kSlot);
  auto& handler = slot.Add<RuneSlotHandler>();
  // The button lies under the pictures, which take no pointer hits.
  engine::Button& open = kit::Button(slot, C::kOpen, "", {0.0f, 0.0f}, kSlot, handler, "OpenSpellDetails");
  if (auto* back = open.GetObject().Get<engine::Image>()) back->SetColor(kButtonColour);
  engine::Image& art = kit::Image(slot, C::kArt, {0.0f, 22.0f}, {kArtSide, kArtSide});
  art.SetRaycastTarget(false);
  handler.m_ImageArt = &art;
  // (120 - 48) / 2 = 36, so the rune sits at (36, -14), its edges flush with the art's lower right
  // corner.
  const float corner = (kArtSide - kRuneSide) * 0.5f;
  engine::Image& rune = kit::Image(slot, C::kRune, {corner, 22.0f - corner}, {kRuneSide, kRuneSide});
  rune.SetRaycastTarget(false);
  handler.m_ImageRune = &rune;
  handler.m_TextChance = &kit::TextLine(slot, C::kChance, {0.0f, -kSlot.y * 0.5f + 18.0f}, {kArtSide, 34.0f}, 24.0f);
  return handler;
}

}  // namespace menus
