/*
 * Fills a flat power card from a definition and a level, and places it on the screen. Setup picks
 * the phone or the desktop half of the layout; the level's text goes two ways, formatted onto the
 * card and unformatted to the keyword buttons. It leaves the definition in m_PowerDef, which
 * ShowItemDetails needs later, while hasKeywords_ follows the keyword container. Effect cards are
 * a pool that is hidden and refilled, growing when a list needs more. Move sets the position first
 * and then lets ClampToScreen correct it.
 */
#include "fight/cards/power_card_handler.h"

#include <set>

#include "content/defs/power_def.h"
#include "content/defs/rarity_def.h"
#include "content/describe/description_text_builder.h"
#include "content/describe/keyword_button.h"
#include "content/describe/keyword_descriptions.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/card_sprites.h"
#include "fight/cards/effect_card_handler.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/geometry/ui_mesh_renderer.h"

namespace fight {

namespace {

void SetIcon(engine::Image& icon, const PowerDef& power, bool squared) {
  if (squared) {
    fight::SetCardSprite(icon, power.m_SquareSprite);
  } else {
    icon.SetSprite(power.m_Image);
  }
}

}  // namespace

PowerCardHandler::PowerCardHandler(const PowerCardServices& services) : PowerCardServices(services) {
  RegisterCall("ShowItemDetails", &PowerCardHandler::ShowItemDetails);
}

void PowerCardHandler::Setup(const PowerDef& power, bool keywords, int level) {
  // Kept by address for ShowItemDetails, so the definition has to outlive the card's use of it.
  m_PowerDef = &power;
  const std::string levelDescription = power.GetDescription(level);
  const std::string shown = DescriptionTextBuilder::FormatPowerDescription(power, level, levelDescription);
  const std::string name = GameUtils::GetTranslation(power.m_NameTID);
  const bool mobile = GameUtils::IsMobile();
  ui::kit::SetShown(m_ContainerDesktop, !mobile);
  ui::kit::SetShown(m_ContainerMobile, mobile);
  ui::kit::SetText(mobile ? m_TextPowerNameMobile : m_TextPowerName, name);
  ui::kit::SetText(mobile ? m_TextPowerDescriptionMobile : m_TextPowerDescription, shown);
  engine::Image* hiddenIcon = (mobile ? m_ImageIcon : m_ImageIconMobile).Get();
  engine::Image* icon = (mobile ? m_ImageIconMobile : m_ImageIcon).Get();
  // Hiding comes before showing, so a layout whose two handles name the same image still ends with
  // it visible.
  if (hiddenIcon != nullptr) hiddenIcon->GetObject().SetActive(false);
  if (icon != nullptr) {
    icon->GetObject().SetActive(true);
    SetIcon(*icon, power, mobile ? m_MobileUseSquared : m_DesktopUseSquared);
  }
  const std::string* frame = mobile ? &m_FrameBaseMobile : &m_FrameBase;
  const engine::TextureRef* texture = mobile ? &m_TextureFrameBaseMobile : &m_TextureFrameBase;
  if (power.m_ModificationType == Raid::ModificationType::SPIRIT) {
    frame = mobile ? &m_FrameSpiritMobile : &m_FrameSpirit;
    texture = mobile ? &m_TextureFrameSpiritMobile : &m_TextureFrameSpirit;
  } else if (power.m_ModificationType == Raid::ModificationType::MECH) {
    frame = mobile ? &m_FrameMechMobile : &m_FrameMech;
    texture = mobile ? &m_TextureFrameMechMobile : &m_TextureFrameMech;
  }
  // One frame image serves both halves and takes the sprite of the half in use; the meshes are
  // separate, so only that half's mesh is updated.
  if (engine::Image* image = m_ImageFrame.Get()) fight::SetCardSprite(*image, *frame);
  if (ui::UIMeshRenderer* mesh = (mobile ? m_MeshRendererFrameMobile : m_MeshRendererFrameDesktop).Get()) {
    mesh->UpdateTexture(*texture);
  }
  if (engine::Image* rarity = m_ImageRarity.Get()) {
    const RarityDef* rarityDef = power.GetRarityDef();
    fight::SetCardSprite(*rarity, rarityDef != nullptr ? rarityDef->m_PowerFrame : std::string());
  }
  GetObject().SetActive(true);
  // An empty list hides the effect cards left from an earlier power and makes none.
  ShowEffectCards({});
  if (keywords) {
    SetupKeywordButtons(power, levelDescription);
  } else {
    ShowKeywords(false);
  }
  ui::kit::SetShown(m_ControlPivot, keywords);
}

void PowerCardHandler::ShowKeywords(bool show) {
  engine::Object* container = m_ContainerKeywords.Get();
  if (container == nullptr) return;
  container->SetActive(show);
  hasKeywords_ = show;
}

void PowerCardHandler::SetupKeywordButtons(const PowerDef& power, const std::string& levelDescription) {
  std::vector<KeywordButton*> buttons;
  for (const engine::Ref<engine::Component>& button : m_KeywordButtons) {
    if (auto* keywordButton = dynamic_cast<KeywordButton*>(button.Get())) buttons.push_back(keywordButton);
  }
  if (buttons.empty() || (GameUtils::IsMobile() && m_MobileHideKeywords)) return;
  engine::Object* container = m_ContainerKeywords.Get();
  DescriptionTextBuilder::SetupPowerKeywordButtons(power, levelDescription, buttons, container, 1.0f);
  // The builder shows the container for a button taken and hides it for
  // none: the flag follows it.
  if (container != nullptr) hasKeywords_ = container->ActiveSelf();
}

// Refills the pool by slot: with one card in it and three keywords to show, slot 0 reuses the
// card, slots 1 and 2 make one each and append it, and the next call finds three. Without a prefab
// the keywords beyond the pool get no card.
void PowerCardHandler::ShowEffectCards(const KeywordList& keywords) {
  for (const engine::Ref<EffectCardHandler>& card : m_EffectCards) ui::kit::SetShown(card, false);
  std::size_t count = m_EffectCards.size();
  std::size_t slot = 0;
  std::set<std::string, std::less<>> shown;
  for (const auto& [tag, keyword] : keywords) {
    // The insert stands last, so keywords without a tooltip never enter the set. Two tags with the
    // same identifier give one card, under the first tag, and the repeated one takes no slot.
    if (keyword == nullptr || !keyword->m_ShowAsTooltip || !shown.insert(keyword->m_Identifier).second) continue;
    EffectCardHandler* card = nullptr;
    if (slot < count) {
      card = m_EffectCards[slot].Get();
    } else if (const engine::Object* prefab = m_EffectCardPrefab.Get()) {
      engine::RectNode* parent = m_EffectCardsParent.Get();
      engine::Object& made = GetEngine().Instantiate(*prefab, parent != nullptr ? &parent->GetObject() : nullptr);
      card = made.GetInChildren<EffectCardHandler>(true);
      m_EffectCards.emplace_back(card);
      ++count;
    }
    if (card != nullptr) {
      card->GetObject().SetActive(true);
      card->SetUp(tag, *keyword, nullptr);
    }
    ++slot;
  }
}

void PowerCardHandler::ResetTool() {
  if (engine::Image* icon = m_ImageIcon.Get()) icon->SetSprite(nullptr);
  ui::kit::SetText(m_TextPowerName, std::string());
  ui::kit::SetText(m_TextPowerDescription, std::string());
}

void PowerCardHandler::Move(const engine::RectNode* target, float offset, float margin, bool worldSpace) {
  engine::RectNode* rect = m_RectTransform.Get();
  if (rect == nullptr || target == nullptr) return;
  engine::Vec3 anchor = target->GetObject().GetTransform().Position();
  if (worldSpace) {
    if (const engine::Camera* camera = GameUtils::GetUICamera()) anchor = camera->WorldToScreenPoint(anchor);
  }
  // The centre goes half the height plus the offset below the target: for a target at y 600, a
  // height of 200 and an offset of 20, it lands on 480. ClampToScreen reads this position back, so
  // it has to be set first.
  rect->GetObject().GetTransform().SetPosition({anchor.x, anchor.y - (rect->SizeDelta().y * 0.5f + offset), anchor.z});
  ClampToScreen(*rect, margin);
}

void PowerCardHandler::ClampToScreen(engine::RectNode& rect, float margin) {
  const engine::ScreenInfo& screen = rect.GetEngine().GetScreen();
  const auto w = static_cast<float>(screen.width);
  const auto h = static_cast<float>(screen.height);
  // On a 960 by 540 screen both ratios are 0.5: a card 400 wide has halfW 100, a margin of 20
  // gives mX 10, and a centre at x 900 reaches 1000, 50 past the limit of 950, so it moves to 850.
  const float sx = w / kReferenceWidth;
  const float sy = h / kReferenceHeight;
  const engine::Vec2 size = rect.SizeDelta();
  const float halfH = size.y * sy * 0.5f;
  const float halfW = size.x * sx * 0.5f;
  const float mY = margin * sy;
  const float mX = margin * sx;
  engine::Transform& transform = rect.GetObject().GetTransform();
  engine::Vec3 at = transform.Position();
  // Bottom is corrected after top and left after right, so for a card larger than the space the
  // later check wins: its lower left corner keeps the margin and the rest runs over.
  if (at.y + halfH > h - mY) at.y -= (at.y + halfH) - (h - mY);
  if (at.y - halfH < mY) at.y += mY - (at.y - halfH);
  if (at.x + halfW > w - mX) at.x -= (at.x + halfW) - (w - mX);
  if (at.x - halfW < mX) at.x += mX - (at.x - halfW);
  transform.SetPosition(at);
}

void PowerCardHandler::ShowItemDetails() {
  if (m_PowerDef == nullptr) return;
  if (ui::PopupsManager* popups = ui::kit::Seated(m_Popups))
    popups->Show<ui::ItemDetailsSetup>(ui::PopupKind::ITEM_DETAILS, m_PowerDef, true);
}

}  // namespace fight
