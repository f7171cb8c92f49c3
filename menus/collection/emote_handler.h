// `EmoteHandler`: the emote bubble: one emote copy with its picture (still,
// or animated), a plain or foil bubble and a collectible's number. It is
// the collection's equipped slots and floating drag copy, and the fight's
// emote panel and bubbles (through the fight's emote views). On the
// collection it grows under the pointer while an emote is dragged and
// opens the emote's details when clicked.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "engine/input/pointer_event.h"
#include "fight/widgets/emote_view.h"
#include "sim/records/owned_items.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class EmoteDef;

namespace engine {
class Image;
class Label;
class Material;
}  // namespace engine

namespace ui {
class PopupsManager;
}

namespace menus {

// What a bubble uses of the rest of the game, handed in by the collection's
// layout or the fight's emote views.
struct EmoteHandlerServices : ui::kit::Services<EmoteHandlerServices> {
  // The emote details a click opens.
  ui::PopupsManager* m_Popups = nullptr;
};

// The handles of `EmoteHandler` its layout binds, in one value the
// compiler copies.
struct EmoteRefs : ui::kit::Refs<EmoteRefs> {
  engine::Ref<engine::Image> m_ContentImage;
  engine::Ref<engine::Object> m_CollectibleBanner;
  engine::Ref<engine::Label> m_CollectibleNumberText;
  engine::Ref<engine::Image> m_BubbleImage;
  engine::Ref<engine::Object> m_BubbleFoilContainer;
};

class EmoteHandler : public engine::Component,
                     public fight::EmoteView,
                     public engine::PointerEnterHandler,
                     public engine::PointerExitHandler,
                     public engine::PointerClickHandler,
                     public EmoteRefs,
                     public EmoteHandlerServices {
 public:
  static constexpr float kHoverScale = 1.1f;

  explicit EmoteHandler(const EmoteHandlerServices& services = {}) : EmoteHandlerServices(services) {}

  std::shared_ptr<engine::Material> m_AnimationMaterial;
  std::optional<Raid::EmoteInstanceData> m_EmoteData;
  const EmoteDef* m_EmoteDef = nullptr;
  bool m_ScaleOnHover = false;
  engine::Vec3 m_BaseScale{1.0f, 1.0f, 1.0f};
  bool m_OpensDetailsOnClick = false;

  // Without a definition the copy's own is looked up.
  void Setup(const Raid::EmoteInstanceData& emote, const EmoteDef* def) override;
  void SetupCollectionEmote(const Raid::EmoteInstanceData& emote, const EmoteDef* def);
  // Only another copy of the same emote replaces the shown one.
  void ChangeEmoteData(const Raid::EmoteInstanceData& emote);
  void ResetImage();
  void SetScaleOnHover(bool on);

  const std::optional<Raid::EmoteInstanceData>& EmoteData() const override { return m_EmoteData; }
  const EmoteDef* GetEmoteDef() const override { return m_EmoteDef; }

  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
  void OnPointerClick(engine::PointerEvent& event) override;

 private:
  // The animated picture, unless the bubble shows another emote by the
  // time it has loaded.
  void ShowAnimation();
};

// The fight's emote views: a bubble on each object the fight asks for, each
// handed the services the collection's registration hands the views
// (`Hand`; none before).
class EmoteBubbles : public fight::EmoteViews {
 public:
  explicit EmoteBubbles(engine::Engine& /*engine*/) {}
  void Hand(const EmoteHandlerServices& services) { services_ = services; }
  fight::EmoteView& ViewOn(engine::Object& object) override;

 private:
  EmoteHandlerServices services_;
};

}  // namespace menus
