// `PowerCard3DHandler`: the three-dimensional card of a power. Its picture
// and frame are textures on renderers (property "_BaseMap"), its name and
// description texts on a small canvas in front, a gem shows its rarity, two
// highlights show hover and selection, and an animator plays its "Hover",
// "Click", "Chosen" and "Discarded" looks. Under it a row of hero portraits
// gives the power to a hero. The fight's pointer handling hovers and
// selects it; the item details popup sets up the menus' card without
// portraits.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/render/material.h"
#include "fight/cards/offered_power.h"
#include "sim/combat/character_fwd.h"
#include "sim/records/power.h"
#include "ui/kit/refs.h"

class PowerDef;

namespace engine {
class Animator;
class Canvas;
class Label;
class Object;
class RectNode;
class Renderer;
}  // namespace engine

namespace fight {

class CharPowerSelector;
class PowerCard3DHandler;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct PowerCard3DRefs : ui::kit::Refs<PowerCard3DRefs> {
  engine::Ref<engine::Renderer> m_RendererImage;
  engine::Ref<engine::Renderer> m_FrameRenderer;
  engine::Ref<engine::Object> m_ContainerCanvasDesktop;
  engine::Ref<engine::Label> m_TextPowerName;
  engine::Ref<engine::Label> m_TextPowerDescription;
  engine::Ref<engine::Renderer> m_RendererImageMobile;
  engine::Ref<engine::Renderer> m_FrameRendererMobile;
  engine::Ref<engine::Object> m_ContainerCanvasMobile;
  engine::Ref<engine::Label> m_TextPowerNameMobile;
  engine::Ref<engine::Label> m_TextPowerDescriptionMobile;
  // The other cards of the same choice, this one left out.
  std::vector<engine::Ref<PowerCard3DHandler>> m_OtherPowers;
  engine::Ref<engine::Canvas> m_CanvasInteractable;
  engine::Ref<engine::Object> m_CommonGem;
  engine::Ref<engine::Object> m_RareGem;
  engine::Ref<engine::Object> m_EpicGem;
  engine::Ref<engine::Object> m_LegendaryGem;
  engine::Ref<engine::Object> m_HoverHighlight;
  engine::Ref<engine::Object> m_SelectedHighlight;
  engine::Ref<engine::Object> m_PowerChoices;
  std::vector<engine::Ref<CharPowerSelector>> m_ChoiceButtons;
  engine::Ref<engine::RectNode> m_ControlPivot;
  engine::Ref<engine::Object> m_ContainerKeywords;
  // Components that are keyword buttons (`KeywordButton`), in fill order.
  std::vector<engine::Ref<engine::Component>> m_KeywordButtons;
  // Its looks, by the bools "Hover", "Click", "Chosen" and "Discarded".
  engine::Ref<engine::Animator> m_CardAnimation;

  // The screen that places a choice of cards gives each the others; a lone
  // card (the menus' 3D item card, the template) has none.
  static constexpr std::array kOptional{std::string_view("m_OtherPowers")};
};

class PowerCard3DHandler : public engine::Component, public PowerCard3DRefs, public OfferedPowerServices {
 public:
  static constexpr const char* kBaseMap = "_BaseMap";

  explicit PowerCard3DHandler(const OfferedPowerServices& services = {}) : OfferedPowerServices(services) {}
  PowerCard3DHandler(const PowerCard3DHandler&) = default;

  engine::TextureRef m_LoadingTexture;
  engine::TextureRef m_FrameBase;
  engine::TextureRef m_FrameMech;
  engine::TextureRef m_FrameSpirit;
  // The fight's pointer handling hovers and selects only such cards.
  bool m_Interactable = false;

  std::optional<Raid::Power> m_Power;
  const PowerDef* m_PowerDef = nullptr;
  uint8_t m_PowerSlotId = 0;
  bool m_IsSelected = false;
  bool m_IsHovered = false;
  bool m_AnyCardIsSelected = false;
  // The pointer rests on one of the card's portraits (the portraits write it).
  bool m_CharPowerSelected = false;

  void Setup(const Raid::Power& power, uint8_t slotId);
  void Setup(const PowerDef& power, bool heroChoices, int level, bool noLoadingPicture);
  // Puts the power's picture on the card (the card's own definition when
  // none is given); a picture not loaded yet is loaded first.
  void SetImage(const PowerDef* power, engine::TextureRef texture);
  void Selected(bool selected);
  void SetHoverState(bool hovered);
  void SetChosenState(bool chosen);
  void ResetChosenState();
  void SendChoice(Raid::CharacterPtr hero);

  void OnDisabled() override;

 private:
  engine::Animator* Animation();
  void SetupKeywordButtons(const PowerDef& power, const std::string& levelDescription);
  void SetAll(const engine::Ref<engine::Renderer>& renderer, const engine::TextureRef& texture);
  // The texture a loaded sprite sits on, one per texture name.
  engine::TextureRef TextureOf(const engine::SpritePtr& sprite);

  std::vector<engine::TextureRef> madeTextures_;
};

}  // namespace fight
