/*
 * Runs one emote tile of the collection: it paints the locked, unlocked or equipped look, answers
 * clicks and routes drags. A setup method stores the scroll view, binds the emote and the
 * collection, then applies the look, in that order, because later paints override earlier ones.
 * m_IsLocked carries the result of setup into the drag events, and m_IsScrollDrag carries the
 * choice made when a drag begins through to its end. Clicks and drops are passed on to the popups
 * or the collection handler.
 */
#include "menus/collection/collection_emote_slot.h"

#include <string>
#include <vector>

#include "content/defs/emote_def.h"
#include "core/slots/input_control.h"
#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "menus/collection/collection_handler.h"
#include "menus/collection/emote_handler.h"
#include "menus/perks/perk_drag_controller.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

// Halves the colour channels but keeps full alpha, so an equipped emote is dimmed without turning
// transparent.
constexpr engine::Color kEquippedGrey{0.5f, 0.5f, 0.5f, 1.0f};

// An empty seat counts as no drag.
bool DraggingAnything(const Slot<InputControl>* seat) {
  const InputControl* input = ui::kit::Seated(seat);
  return input != nullptr && input->IsDraggingAnything();
}

}  // namespace

// Number 7 shows as "#7". An emote that isn't collectible clears the text, so a tile bound again
// keeps no old number. The plain bubble and the foil bubble are alternatives, switched by the same
// flag.
void CollectionEmoteSlot::ShowCollectible(const std::optional<Raid::EmoteInstanceData>& emote) {
  const bool collectible = emote && emote->IsCollectible();
  if (engine::Label* number = m_CollectibleNumberText.Get()) {
    std::string text;
    if (collectible) {
      text = "#";
      text += std::to_string(emote->m_Collectible->m_Number);
    }
    number->SetText(text);
  }
  ui::kit::SetShown(m_CollectibleFrameImage, collectible);
  ui::kit::SetEnabled(m_BubbleImage, !collectible);
  ui::kit::SetShown(m_BubbleFoilImage, collectible);
}

// Keeps the definition by address, so it must outlive the tile, but takes its own copy of the
// instance data.
void CollectionEmoteSlot::Bind(const EmoteDef& def, CollectionHandler& collection,
                               const std::optional<Raid::EmoteInstanceData>& emote) {
  m_EmoteDef = &def;
  m_EmoteData = emote;
  m_CollectionHandler = &collection;
  ShowCollectible(emote);
  ui::kit::SetEnabled(m_BubbleFoilEffectImage, emote && emote->IsCollectible());
  // Tiles never animate.
  if (engine::Image* picture = m_ContentImage.Get()) picture->SetSprite(def.m_Image);
}

// The collectible frame isn't among these images, which is why SetEquipped and SetUnequipped tint
// it themselves.
void CollectionEmoteSlot::PaintGraphics(const std::shared_ptr<engine::Material>& material, engine::Color colour) {
  for (const engine::Ref<engine::Image>& ref :
       {m_ContentImage, m_BubbleImage, m_BubbleFoilImage, m_StackedBubbleImage}) {
    if (engine::Image* image = ref.Get()) {
      image->SetMaterial(material);
      image->SetColor(colour);
    }
  }
}

// Binding without instance data also removes the collectible look a previous emote may have left.
void CollectionEmoteSlot::SetupLockedEmote(const EmoteDef& def, CollectionHandler& collection,
                                           engine::ScrollView* scroll) {
  m_ScrollRect = scroll;
  Bind(def, collection, std::nullopt);
  ui::kit::SetShown(m_LockImage, true);
  ui::kit::SetShown(m_CheckImage, false);
  PaintGraphics(m_GrayMaterial, engine::Color::White());
  m_IsLocked = true;
}

// Bind has to come first: it can switch the foil effect on, which SetEquipped then turns off, and
// the stack check needs the definition and collection it stores.
void CollectionEmoteSlot::SetupUnlockedEmote(const EmoteDef& def, CollectionHandler& collection,
                                             engine::ScrollView* scroll, const Raid::EmoteInstanceData& emote,
                                             bool equipped) {
  m_ScrollRect = scroll;
  Bind(def, collection, emote);
  if (equipped) {
    SetEquipped();
  } else {
    SetUnequipped();
  }
  SetBubbleStackedVisuals();
}

void CollectionEmoteSlot::SetupEmoteInGroup(const EmoteDef& def, CollectionHandler& collection,
                                            engine::ScrollView* scroll, const Raid::EmoteInstanceData& emote,
                                            bool equipped) {
  // Must be cleared before the shared setup, whose last step reads it to decide whether to touch
  // the stacked bubble.
  m_IsMainListSlot = false;
  SetupUnlockedEmote(def, collection, scroll, emote, equipped);
}

// Exchanges the instance data on a tile that is already bound; definition and picture stay as they
// are.
void CollectionEmoteSlot::UpdateEmoteGroup(const Raid::EmoteInstanceData& emote) {
  m_EmoteData = emote;
  ShowCollectible(m_EmoteData);
  SetEquipped();
}

void CollectionEmoteSlot::SetUnlockedVisuals() {
  ui::kit::SetShown(m_LockImage, false);
  PaintGraphics(m_ColorMaterial, engine::Color::White());
  m_IsLocked = false;
}

// The shared unlocked look paints everything white, so the grey has to follow it; the other way
// round the dimming would be lost.
void CollectionEmoteSlot::SetEquipped() {
  SetUnlockedVisuals();
  ui::kit::SetShown(m_CheckImage, true);
  PaintGraphics(m_ColorMaterial, kEquippedGrey);
  if (engine::Image* frame = m_CollectibleFrameImage.Get()) frame->SetColor(kEquippedGrey);
  ui::kit::SetEnabled(m_BubbleFoilEffectImage, false);
}

void CollectionEmoteSlot::SetUnequipped() {
  SetUnlockedVisuals();
  ui::kit::SetShown(m_CheckImage, false);
  if (engine::Image* frame = m_CollectibleFrameImage.Get()) frame->SetColor(engine::Color::White());
  ui::kit::SetEnabled(m_BubbleFoilEffectImage, true);
}

// Returns -1 when the tile isn't bound or the collection has no entry for this emote, which
// OnPointerClick tells apart from an entry with few copies.
int CollectionEmoteSlot::GroupSize() const {
  const CollectionHandler* collection = m_CollectionHandler.Get();
  if (collection == nullptr || m_EmoteDef == nullptr || !collection->m_EmotesDict.ContainsKey(m_EmoteDef->m_Id)) {
    return -1;
  }
  return static_cast<int>(collection->m_EmotesDict.At(m_EmoteDef->m_Id).size());
}

// Two copies show the stack, one doesn't. Tiles inside a group leave the bubble alone.
void CollectionEmoteSlot::SetBubbleStackedVisuals() {
  if (!m_IsMainListSlot) return;
  ui::kit::SetShown(m_StackedBubbleImage, GroupSize() > 1);
}

void CollectionEmoteSlot::RefreshEmote() {
  CollectionHandler* collection = m_CollectionHandler.Get();
  if (collection == nullptr || m_EmoteDef == nullptr) return;
  Bind(*m_EmoteDef, *collection, m_EmoteData);
}

void CollectionEmoteSlot::ResetImage() {
  if (engine::Image* picture = m_ContentImage.Get(); picture != nullptr && m_EmoteDef != nullptr) {
    picture->SetSprite(m_EmoteDef->m_Image);
  }
}

// Without an entry in the collection the details open with no instance data. A single copy, or a
// tile inside a group, opens the details of its own instance. A main list tile with two or more
// copies opens the group instead. Clicks are dropped while something is being dragged.
void CollectionEmoteSlot::OnPointerClick(engine::PointerEvent& /*event*/) {
  if (DraggingAnything(m_Input) || m_IsScrollDrag || m_EmoteDef == nullptr) return;
  ui::PopupsManager* popups = m_Popups;
  const int copies = GroupSize();
  if (copies < 0) {
    if (popups != nullptr) popups->Show<ui::EmoteDetailsSetup>(ui::PopupKind::EMOTE_DETAILS, nullptr, m_EmoteDef);
    return;
  }
  if (copies < 2 || !m_IsMainListSlot) {
    if (popups != nullptr)
      popups->Show<ui::EmoteDetailsSetup>(ui::PopupKind::EMOTE_DETAILS, m_EmoteData ? &*m_EmoteData : nullptr,
                                          m_EmoteDef);
    return;
  }
  if (CollectionHandler* collection = m_CollectionHandler.Get()) {
    collection->ShowEmoteGroup(m_EmoteDef->m_Id, collection->m_EmotesDict.At(m_EmoteDef->m_Id));
  }
}

// Taking the handler as a member pointer lets the three drag events share one null check.
void CollectionEmoteSlot::HandToScroll(engine::PointerEvent& event,
                                       void (engine::ScrollView::*handler)(engine::PointerEvent&)) {
  if (engine::ScrollView* scroll = m_ScrollRect.Get()) (scroll->*handler)(event);
}

// A drag that is taken and not vertical moves the emote. A vertical one scrolls the list, as does
// a drag on a locked tile that wasn't taken; any other is ignored.
void CollectionEmoteSlot::OnBeginDrag(engine::PointerEvent& event) {
  const bool taken = GameUtils::TryBeginMainDrag(*this, event, m_IsLocked);
  if (taken && !PerkDragController::IsVerticalDrag(event)) {
    if (CollectionHandler* collection = m_CollectionHandler.Get()) collection->OnBeginDrag(*this);
    return;
  }
  if (taken || m_IsLocked) {
    HandToScroll(event, &engine::ScrollView::OnBeginDrag);
    // Fixes the choice for the whole gesture, so a scroll that later turns sideways doesn't become
    // an emote drag.
    m_IsScrollDrag = true;
  }
}

void CollectionEmoteSlot::OnDrag(engine::PointerEvent& event) {
  const bool mine = GameUtils::IsMainDragEvent(*this, event, m_IsLocked);
  if (mine && !m_IsScrollDrag) {
    if (CollectionHandler* collection = m_CollectionHandler.Get()) collection->OnDrag(event);
    return;
  }
  if (mine || m_IsLocked) HandToScroll(event, &engine::ScrollView::OnDrag);
}

void CollectionEmoteSlot::OnEndDrag(engine::PointerEvent& event) {
  const bool ended = GameUtils::EndMainDrag(*this, event, m_IsLocked);
  if (ended && !m_IsScrollDrag) {
    CollectionHandler* collection = m_CollectionHandler.Get();
    if (collection == nullptr) return;
    // The collection closes its own drag before a target is looked for, so this happens even when
    // the drop lands on no bubble.
    collection->OnEndDrag();
    // Only the first bubble under the pointer takes the drop.
    for (const engine::Ref<engine::Object>& hovered : event.hovered) {
      const engine::Object* object = hovered.Get();
      EmoteHandler* bubble = object != nullptr ? object->Get<EmoteHandler>() : nullptr;
      if (bubble == nullptr) continue;
      collection->SwapEmotes(*this, *bubble);
      if (!m_IsMainListSlot && m_EmoteData) collection->UpdateEmoteGroupVisual(*m_EmoteData);
      break;
    }
    return;
  }
  if (ended || m_IsLocked) {
    HandToScroll(event, &engine::ScrollView::OnEndDrag);
    // Lets clicks and emote drags through again after the scroll.
    m_IsScrollDrag = false;
  }
}

void CollectionEmoteSlot::OnDisabled() {
  // A tile disabled in mid-drag would otherwise leave the input marked as dragging, and
  // OnPointerClick ignores clicks while it is.
  if (InputControl* input = ui::kit::Seated(m_Input)) input->SetDraggingAnything(false);
  m_MainDrag = false;
  if (CollectionHandler* collection = m_CollectionHandler.Get()) collection->OnEndDrag();
}

}  // namespace menus
