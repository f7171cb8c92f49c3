// The emote widget as the fight screen uses it, and the slot through which
// the layer that owns the widget puts it on the screen's objects: the slots
// of the emote panel and the two bubbles. Until that layer fills the slot
// the fight shows no emote pictures.
#pragma once

#include <optional>

#include "core/slots/slot.h"
#include "sim/records/owned_items.h"

class EmoteDef;

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace fight {

class EmoteView {
 public:
  virtual ~EmoteView() = default;
  // Binds and shows the emote; without a definition the view looks it up.
  virtual void Setup(const Raid::EmoteInstanceData& emote, const EmoteDef* def) = 0;
  // What the view was set up with (none before its first set-up).
  virtual const std::optional<Raid::EmoteInstanceData>& EmoteData() const = 0;
  virtual const EmoteDef* GetEmoteDef() const = 0;
};

class EmoteViews {
 public:
  virtual ~EmoteViews() = default;
  // The emote view on `object`, added there the first time.
  virtual EmoteView& ViewOn(engine::Object& object) = 0;
};

// The fight screen's slots an engine keeps (`engine.Facility<FightScreenSlots>()`).
struct FightScreenSlots {
  explicit FightScreenSlots(engine::Engine& /*engine*/) {}
  Slot<EmoteViews> emoteViews;
};

}  // namespace fight
