// `PowerCardHandler`: the flat card of a power (an item a hero carries into
// a fight): name, icon, the description of one level, a frame by the
// power's modification type, the rarity frame and, when asked, a keyword
// button per explained keyword. One template holds a desktop and a phone
// layout; every set-up picks one. The power tooltip moves it below the
// hovered element and keeps it on the screen.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/describe/keyword_list.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/render/material.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/keyword_button_handler.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/tooltips/card_views.h"

class KeywordButton;
class PowerDef;

namespace engine {
class Image;
class Label;
class Object;
class RectNode;
}  // namespace engine

namespace ui {
class PopupsManager;
class UIMeshRenderer;
}  // namespace ui

namespace fight {

class EffectCardHandler;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct PowerCardRefs : ui::kit::Refs<PowerCardRefs> {
  engine::Ref<engine::Image> m_ImageRarity;
  engine::Ref<engine::Image> m_ImageFrame;
  engine::Ref<ui::UIMeshRenderer> m_MeshRendererFrameDesktop;
  engine::Ref<ui::UIMeshRenderer> m_MeshRendererFrameMobile;
  engine::Ref<engine::UiGroup> m_CanvasGroup;
  engine::Ref<engine::RectNode> m_RectTransform;
  // The keyword column; shown exactly when keyword buttons were asked for.
  engine::Ref<engine::RectNode> m_ControlPivot;
  engine::Ref<engine::RectNode> m_EffectCardsParent;
  engine::Ref<engine::Object> m_EffectCardPrefab;
  std::vector<engine::Ref<EffectCardHandler>> m_EffectCards;
  engine::Ref<engine::Object> m_ContainerKeywords;
  engine::Ref<engine::Image> m_ImageKeywordsFrame;
  // Components that are keyword buttons (`KeywordButton`), in fill order.
  std::vector<engine::Ref<engine::Component>> m_KeywordButtons;
  engine::Ref<engine::Object> m_ContainerDesktop;
  engine::Ref<engine::Label> m_TextPowerName;
  engine::Ref<engine::Label> m_TextPowerDescription;
  engine::Ref<engine::Image> m_ImageIcon;
  engine::Ref<engine::Object> m_ContainerMobile;
  engine::Ref<engine::Label> m_TextPowerNameMobile;
  engine::Ref<engine::Label> m_TextPowerDescriptionMobile;
  engine::Ref<engine::Image> m_ImageIconMobile;

  // The effect cards are made as a power needs them; a layout without
  // frame meshes keeps the frame image alone.
  static constexpr std::array kOptional{std::string_view("m_EffectCards"),
                                        std::string_view("m_MeshRendererFrameDesktop"),
                                        std::string_view("m_MeshRendererFrameMobile")};
};

// What the card uses of the rest of the game, handed in by its template's
// registration.
struct PowerCardServices : ui::kit::Services<PowerCardServices> {
  // The popups: the item's details.
  ui::kit::Source<ui::PopupsManager> m_Popups;
  // Handed to the keyword buttons.
  KeywordButtonServices m_Keywords;
};

class PowerCardHandler : public engine::Component,
                         public ui::PowerCardHandlerView,
                         public PowerCardRefs,
                         public PowerCardServices {
 public:
  static constexpr float kReferenceWidth = 1920.0f;
  static constexpr float kReferenceHeight = 1080.0f;

  explicit PowerCardHandler(const PowerCardServices& services = {});
  PowerCardHandler(const PowerCardHandler&) = default;

  // Frame sprites by address, desktop then phone: base (and any unknown
  // modification type), mech, spirit.
  std::string m_FrameBase, m_FrameMech, m_FrameSpirit;
  std::string m_FrameBaseMobile, m_FrameMechMobile, m_FrameSpiritMobile;
  engine::TextureRef m_TextureFrameBase, m_TextureFrameMech, m_TextureFrameSpirit;
  engine::TextureRef m_TextureFrameBaseMobile, m_TextureFrameMechMobile, m_TextureFrameSpiritMobile;
  bool m_DesktopUseSquared = false;
  bool m_MobileUseSquared = false;
  bool m_MobileHideKeywords = false;

  // The definition of the last set-up.
  const PowerDef* m_PowerDef = nullptr;
  bool HasKeywords() const { return hasKeywords_; }

  void Setup(const PowerDef& power, bool keywords, int level) override;
  void ResetTool() override;
  void Move(const engine::RectNode* target, float offset, float margin, bool worldSpace) override;
  engine::UiGroup* GetCanvasGroup() const override { return m_CanvasGroup.Get(); }
  // Opens the item details of the card's power; bound to the card's control.
  void ShowItemDetails();

  // Keeps a rectangle whose pivot is its centre inside the screen less the
  // margin (reference pixels, scaled by the screen's ratio on each axis).
  static void ClampToScreen(engine::RectNode& rect, float margin);

 private:
  void ShowKeywords(bool show);
  void SetupKeywordButtons(const PowerDef& power, const std::string& levelDescription);
  void ShowEffectCards(const KeywordList& keywords);

  bool hasKeywords_ = false;
};

}  // namespace fight
