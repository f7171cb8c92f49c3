/*
 * Builds the object trees of card faces, effect cards and their containers in code, and stores
 * references to the parts in the handlers that later fill them. BuildFace is the main path: it
 * copies the layout's settings, builds a tall or a square face, then adds keywords, tooltips, the
 * selector and the details button as the layout asks. Sizes and offsets are mostly shares of the
 * face's size, measured from the parent's centre with y upwards. Children made later lie over
 * earlier ones, so the order of the calls is part of the look.
 */
#include "fight/cards/face_layout.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/effect_card_handler.h"
#include "fight/cards/keyword_button_layout.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/cards/skill_visuals_combat_value.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/cards/skill_visuals_level.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

using C = CardControls;
namespace kit = ui::kit;

constexpr engine::Color kPanelColor{0.12f, 0.12f, 0.16f, 0.92f};
constexpr engine::Color kBadgeColor{0.08f, 0.08f, 0.1f, 0.85f};
constexpr int kLevelMarkers = 3;

// The sprite is made at the image's own size, so a change of size needs to be made in one place
// only.
engine::Image& SpriteImage(engine::Object& parent, const std::string& id, engine::Vec2 at, engine::Vec2 size,
                           const std::string& sprite) {
  engine::Image& image = kit::Image(parent, id, at, size);
  image.SetSprite(LayoutSprite(sprite, size.x, size.y));
  return image;
}

// Every sprite the badge may switch between is assigned here, as a square of the badge's height.
// The background is created before the text so that it lies beneath it.
SkillVisualsCombatValue& BuildCombatValue(engine::Object& parent, const std::string& id, engine::Vec2 at,
                                          engine::Vec2 size) {
  engine::Object& object = kit::Panel(parent, id, at, size);
  auto& badge = object.Add<SkillVisualsCombatValue>();
  engine::Image& background = kit::Image(object, C::kBadgeBackground, {0.0f, 0.0f}, size);
  background.SetColor(kBadgeColor);
  badge.m_BackgroundImage = &background;
  const float icon = size.y;
  badge.m_SpriteDamage = LayoutSprite("combat_damage", icon, icon);
  badge.m_SpriteHeal = LayoutSprite("combat_heal", icon, icon);
  badge.m_SpriteShield = LayoutSprite("combat_shield", icon, icon);
  badge.m_SpriteMaxHealth = LayoutSprite("combat_max_health", icon, icon);
  badge.m_SpriteDebuff = LayoutSprite("combat_debuff", icon, icon);
  badge.m_SpriteBuff = LayoutSprite("combat_buff", icon, icon);
  badge.m_SpriteOther = LayoutSprite("combat_other", icon, icon);
  badge.m_Text = &CardLabel(object, C::kBadgeText, {0.0f, 0.0f}, size, size.y * 0.75f);
  // Starts hidden: the badge appears only once something activates it for a value.
  object.SetActive(false);
  return badge;
}

// For a face of 200 by 300 the picture is 180 by 135, centred 66 above the middle. Its top edge is
// then at 133.5, inside the face's 150.
void BuildTallFace(engine::Object& root, SkillVisualsHandler& face, const FaceLayout& layout) {
  const float w = layout.size.x;
  const float h = layout.size.y;
  const engine::Vec2 art{w * 0.9f, h * 0.45f};
  const engine::Vec2 artAt{0.0f, h * 0.22f};
  // The frame lies under the picture, so that the picture reads whole.
  face.m_SkillFrame = &kit::Image(root, C::kFrame, {0.0f, 0.0f}, layout.size);
  face.m_SkillImage = &kit::Image(root, C::kPicture, artAt, art);
  engine::Image& mask = kit::Image(root, C::kMask, artAt, art);
  // The effect images share the picture's place and size but begin inactive, so they do not cover
  // it until they are switched on.
  mask.GetObject().SetActive(false);
  face.m_MaskVFX = &mask;
  engine::Image& inner = kit::Image(root, C::kInnerVfx, artAt, art);
  inner.GetObject().SetActive(false);
  face.m_InnerVFX = &inner;

  const float gem = w * 0.24f;
  // With a width of 200 the gem is 48 wide and centred at -76, so its left edge meets the face's
  // edge at -100. The glow is 1.4 times as large and is created first, so it shows as a rim around
  // the gem.
  const engine::Vec2 gemAt{-w * 0.38f, h * 0.41f};
  engine::Image& glow = SpriteImage(root, C::kManaGlow, gemAt, {gem * 1.4f, gem * 1.4f}, "card_mana_glow");
  glow.GetObject().SetActive(false);
  face.m_ManaGlow = &glow.GetObject();
  face.m_ManaImage = &SpriteImage(root, C::kManaGem, gemAt, {gem, gem}, "card_mana_gem");
  face.m_TextManaCost = &CardLabel(root, C::kManaCost, gemAt, {gem, gem}, gem * 0.6f);
  face.m_InstantImage = &SpriteImage(root, C::kInstant, {w * 0.38f, h * 0.41f}, {w * 0.17f, w * 0.17f}, "card_instant");

  // Without combat values neither badge is built and this function leaves both references
  // untouched. The same holds for the level and the description below.
  if (layout.combatValues) {
    // On a width of 200 each badge is 72 wide and centred 56 from the middle, which leaves 40 free
    // between the two.
    const engine::Vec2 badge{w * 0.36f, h * 0.11f};
    face.m_CombatValue = &BuildCombatValue(root, C::kCombatValue, {-w * 0.28f, 0.0f}, badge);
    face.m_SecondCombatValue = &BuildCombatValue(root, C::kSecondCombatValue, {w * 0.28f, 0.0f}, badge);
  }

  engine::Label& name = CardLabel(root, C::kName, {0.0f, -h * 0.1f}, {w * 0.9f, h * 0.09f}, h * 0.055f);
  name.SetStyles(engine::FontStyles::Bold);
  face.m_SkillName = &name;
  if (layout.level) {
    face.m_ContainerLevel =
        &BuildLevelBadge(root, {0.0f, -h * 0.18f}, {w * 0.8f, h * 0.06f}, layout.levelText, h * 0.04f);
  }
  if (layout.description) {
    face.m_SkillDescription = &CardLabel(root, C::kDescription, {0.0f, -h * 0.34f}, {w * 0.88f, h * 0.24f}, h * 0.04f);
  }

  engine::Object& collectible = kit::Panel(root, C::kCollectible, {w * 0.3f, -h * 0.47f}, {w * 0.34f, h * 0.05f});
  collectible.Add<engine::Image>().SetColor(kBadgeColor);
  face.m_TextCollectibleNumber =
      &CardLabel(collectible, C::kCollectibleNumber, {0.0f, 0.0f}, {w * 0.34f, h * 0.05f}, h * 0.035f);
  // The number is a child of this panel, so the one flag hides badge and number together.
  collectible.SetActive(false);
  face.m_CollectibleIcon = &collectible;

  const float rune = w * 0.16f;
  engine::Object& slotObject = kit::Panel(root, C::kRuneSlot, {-w * 0.38f, -h * 0.45f}, {rune, rune});
  auto& slot = slotObject.Add<PerkSlotHandler>(face.m_Rune);
  slot.m_ImageRune = &kit::Image(slotObject, C::kRuneImage, {0.0f, 0.0f}, {rune, rune});
  slotObject.SetActive(false);
  face.m_PerkSlot = &slot;
}

// Of the optional parts only the combat values are looked at here: the layout's level and
// description settings have no effect on a square face. It also gets no mana glow, inner effect,
// collectible badge or rune slot.
void BuildSquareFace(engine::Object& root, SkillVisualsHandler& face, const FaceLayout& layout) {
  const float w = layout.size.x;
  const float h = layout.size.y;
  const engine::Vec2 art{w * 0.86f, h * 0.86f};
  face.m_SkillFrame = &kit::Image(root, C::kFrame, {0.0f, 0.0f}, layout.size);
  face.m_SkillImage = &kit::Image(root, C::kPicture, {0.0f, 0.0f}, art);
  engine::Image& mask = kit::Image(root, C::kMask, {0.0f, 0.0f}, art);
  mask.GetObject().SetActive(false);
  face.m_MaskVFX = &mask;
  const float gem = w * 0.3f;
  // The gem sticks out a little: at a width of 100 it is 30 wide and centred at -38, so it reaches
  // -53 while the face ends at -50.
  const engine::Vec2 gemAt{-w * 0.38f, h * 0.38f};
  face.m_ManaImage = &SpriteImage(root, C::kManaGem, gemAt, {gem, gem}, "card_mana_gem");
  face.m_TextManaCost = &CardLabel(root, C::kManaCost, gemAt, {gem, gem}, gem * 0.6f);
  face.m_InstantImage = &SpriteImage(root, C::kInstant, {w * 0.38f, h * 0.38f}, {w * 0.24f, w * 0.24f}, "card_instant");
  if (layout.combatValues) {
    const engine::Vec2 badge{w * 0.46f, h * 0.22f};
    face.m_CombatValue = &BuildCombatValue(root, C::kCombatValue, {-w * 0.26f, -h * 0.38f}, badge);
    face.m_SecondCombatValue = &BuildCombatValue(root, C::kSecondCombatValue, {w * 0.26f, -h * 0.38f}, badge);
  }
  // The name hangs below the face: its box runs from 0.52 to 0.72 of the height under the centre,
  // past the edge at 0.5, and is wider than the face.
  face.m_SkillName = &CardLabel(root, C::kName, {0.0f, -h * 0.62f}, {w * 1.3f, h * 0.2f}, h * 0.13f);
}

}  // namespace

engine::SpritePtr LayoutSprite(const std::string& name, float width, float height) {
  return engine::Sprite::Make(name, width, height);
}

// The label starts empty and centred both ways; callers that need another alignment change it
// afterwards.
engine::Label& CardLabel(engine::Object& parent, const std::string& id, engine::Vec2 at, engine::Vec2 size,
                         float fontSize) {
  engine::Label& label = kit::Label(parent, id, "", at, size);
  label.SetFontSize(fontSize);
  label.SetAlignment(engine::TextAlign::Center);
  label.SetVerticalAlign(engine::VerticalAlign::Middle);
  return label;
}

SkillVisualsLevel& BuildLevelBadge(engine::Object& parent, engine::Vec2 at, engine::Vec2 size, bool withText,
                                   float fontSize) {
  engine::Object& object = kit::Panel(parent, C::kLevel, at, size);
  auto& badge = object.Add<SkillVisualsLevel>();
  const float marker = size.y * 0.8f;
  // Without text the three markers are centred: at a badge height of 10 they are 8 wide and sit at
  // -9.6, 0 and 9.6. With text the row starts near the left edge to make room for the label.
  // Another marker count would need another offset to stay centred.
  const float left = withText ? -size.x * 0.42f : -marker * 1.2f;
  for (int i = 0; i < kLevelMarkers; ++i) {
    engine::Image& image =
        SpriteImage(object, C::kMarker + std::to_string(i), {left + static_cast<float>(i) * marker * 1.2f, 0.0f},
                    {marker, marker}, "card_rarity_marker");
    // The list is filled from left to right, so an index in it is also a position in the row.
    badge.m_RarityImages.emplace_back(&image);
  }
  if (withText) {
    badge.m_TextLevel = &CardLabel(object, C::kLevelText, {size.x * 0.12f, 0.0f}, {size.x * 0.7f, size.y}, fontSize);
  }
  return badge;
}

EffectCardHandler& BuildEffectCard(engine::Object& root) {
  // BuildEffectTooltips repeats this size in its numbers: 55 is half the height and 116 is the
  // height plus a gap of 6. Change them together.
  constexpr engine::Vec2 size{220.0f, 110.0f};
  root.Add<engine::RectNode>().SetSizeDelta(size);
  root.Add<engine::Image>().SetColor(kPanelColor);
  auto& card = root.Add<EffectCardHandler>();
  card.m_EffectIcon = &kit::Image(root, C::kEffectIcon, {-82.0f, 28.0f}, {40.0f, 40.0f});
  engine::Label& title = CardLabel(root, C::kEffectTitle, {22.0f, 28.0f}, {160.0f, 36.0f}, 20.0f);
  // Overrides the centring of CardLabel so that the title begins beside the icon.
  title.SetAlignment(engine::TextAlign::Left);
  card.m_EffectTitle = &title;
  card.m_EffectDescription = &CardLabel(root, C::kEffectDescription, {0.0f, -22.0f}, {204.0f, 60.0f}, 14.0f);
  return card;
}

engine::Object& BuildEffectTooltips(engine::Object& root, SkillVisualsHandler& face, engine::Vec2 faceSize, int count) {
  const float h = faceSize.y;
  // The offset of 125 is half the panel's width plus a gap of 15 to the face's right edge. The
  // panel starts inactive, as does each card in it, so both have to be activated before a card is
  // seen.
  engine::Object& tooltips = kit::Panel(root, C::kTooltips, {faceSize.x * 0.5f + 125.0f, 0.0f}, {220.0f, h}, false);
  // Drops references from an earlier build, so that index i in the list is the card made in round
  // i.
  face.m_EffectCards.clear();
  for (int i = 0; i < count; ++i) {
    engine::Object& card = root.GetEngine().CreateObject("EffectCard" + std::to_string(i), &tooltips);
    face.m_EffectCards.emplace_back(&BuildEffectCard(card));
    if (engine::RectNode* node = card.Get<engine::RectNode>()) {
      // The first card's top edge lines up with the panel's: at a face height of 300 the centres
      // are at 95, then -21, and so on downwards.
      node->SetAnchoredPosition({0.0f, h * 0.5f - 55.0f - static_cast<float>(i) * 116.0f});
    }
    card.SetActive(false);
  }
  face.m_ContainerTooltips = &tooltips;
  return tooltips;
}

void BuildFace(engine::Object& root, SkillVisualsHandler& face, const FaceLayout& layout) {
  // A root that already has a node keeps its size; the children are still laid out from
  // layout.size, so the two should agree.
  if (root.Get<engine::RectNode>() == nullptr) root.Add<engine::RectNode>().SetSizeDelta(layout.size);
  face.m_UseSquareVersion = layout.square;
  face.m_GameplayTrail = layout.gameplayTrail;
  face.m_ClickToOpenDetails = layout.clickToOpenDetails;
  // Created before the face, so the trail lies behind it.
  face.m_TrailContainer = &kit::Panel(root, C::kTrail, {0.0f, 0.0f}, layout.size);
  if (layout.square) {
    BuildSquareFace(root, face, layout);
  } else {
    BuildTallFace(root, face, layout);
  }
  const float w = layout.size.x;
  const float h = layout.size.y;
  if (layout.keywords) {
    engine::Object& keywords = kit::Panel(root, C::kKeywords, {0.0f, -h * 0.58f}, {w, h * 0.12f}, false);
    // The frame has to be made before the row of buttons, or it would cover them.
    face.m_ImageKeywordsFrame = &kit::Image(keywords, C::kKeywordsFrame, {0.0f, 0.0f}, {w, h * 0.12f});
    face.m_ContainerKeywords = &keywords;
    BuildKeywordButtonRow(keywords, kCardKeywordButtons, face.m_KeywordButtons, face.m_Keywords);
  }
  if (layout.effectCards > 0) BuildEffectTooltips(root, face, layout.size, layout.effectCards);
  engine::Image& selector = kit::Image(root, C::kGamepadSelector, {0.0f, 0.0f}, {w + 12.0f, h + 12.0f});
  selector.GetObject().SetActive(false);
  face.m_GamepadSelector = &selector.GetObject();
  if (layout.desaturate) {
    // Runs after the face is built, because the three references are filled there; an empty one is
    // left out. The images are appended to whatever the list already holds.
    for (const engine::Ref<engine::Image>& image : {face.m_SkillImage, face.m_SkillFrame, face.m_ManaImage}) {
      if (image.Get() != nullptr) face.m_ImagesToDesaturate.push_back(image);
    }
  }
  if (layout.clickToOpenDetails) {
    // Made last and as large as the face, so it lies over the other parts and takes clicks
    // anywhere on the card.
    engine::Button& details = kit::Button(root, C::kDetailsButton, "", {0.0f, 0.0f}, layout.size);
    // The image is made transparent rather than removed, so the button has no look of its own
    // above the face.
    if (engine::Image* hit = details.GetObject().Get<engine::Image>()) hit->SetColor(engine::Color::Clear());
    // The method is given as a string, so the compiler does not notice when the two names drift
    // apart.
    kit::OnClick(details, face, "OpenSkillDetails");
  }
}

// Only the outer panel takes the active flag; the list inside is left on, so switching the column
// shows or hides both.
EffectColumn BuildEffectColumn(engine::Object& root, const std::string& name, engine::Vec2 at, engine::Vec2 size,
                               bool active) {
  engine::Object& column = kit::Panel(root, name, at, size, active);
  engine::Object& list = kit::Panel(column, CardControls::kEffectCards, {0.0f, 0.0f}, size);
  auto& stack = list.Add<engine::VerticalLayout>();
  stack.SetSpacing(10.0f);
  stack.SetChildAlignment(engine::Alignment::UpperCenter);
  // The layout only places the cards and neither resizes nor stretches them. With cards 110 high
  // and the spacing of 10, their top edges lie 120 apart.
  stack.SetChildControlWidth(false);
  stack.SetChildControlHeight(false);
  stack.SetChildForceExpandWidth(false);
  stack.SetChildForceExpandHeight(false);
  // The values are matched to the fields by position: the column, its node, the list's node, then
  // the template for the cards. Reordering the fields of EffectColumn could swap the two nodes
  // without a compile error.
  return {&column, column.Get<engine::RectNode>(), list.Get<engine::RectNode>(),
          root.GetEngine().GetTemplates().Get(CardTemplates::kEffectCard)};
}

}  // namespace fight
