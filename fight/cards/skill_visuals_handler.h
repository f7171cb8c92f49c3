// `SkillVisualsHandler`: the face of a skill card, wherever one is drawn
// (fight hand and timeline, the large card, mulligan and reward cards, the
// combat log, the menus and their popups, the card image exporter). It owns
// the widgets its template wires and fills them from a skill in two calls:
// `SetupVisuals` writes what the definition and its cosmetics decide (name,
// picture, frame, mana gem and cost, instant mark, rune, collectible mark,
// mask and trail, the level badge at the initial level); `SetupGameplay`
// writes what the fight decides (combat value badges, the real level, the
// description with computed values, keyword buttons, the current mana
// cost, the keyword effect cards) and remembers the skill and the owner's
// stats. `CustomSet` fills the face for a pseudo-card that is no skill.
//
// Each operation writes only the widgets it names; a widget the template
// leaves unassigned is skipped. A content fault (an unknown id, a cosmetic
// level the element has no look for, a missing keyword or status effect)
// is one error line naming the skill; the set-up stops there and what it
// wrote stays.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/describe/keyword_list.h"
#include "core/slots/slot.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "fight/cards/drawn_gameplay.h"
#include "fight/cards/keyword_button_handler.h"
#include "fight/cards/perk_slot_handler.h"
#include "sim/combat/character_fwd.h"
#include "sim/records/character_stats.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class SkillDef;
class KeywordButton;

namespace Raid {
class CollectibleData;
class Skill;
}  // namespace Raid

namespace engine {
class Image;
class Label;
class Object;
}  // namespace engine

namespace core {
class TextTable;
}

namespace ui {
class PopupsManager;
}

namespace fight {

class CardScreenLinks;
class EffectCardHandler;
class PerkSlotHandler;
class SkillVisualsCombatValue;
class SkillVisualsLevel;
class TutorialRulesLinks;

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct SkillVisualsRefs : ui::kit::Refs<SkillVisualsRefs> {
  engine::Ref<engine::Label> m_SkillName;
  engine::Ref<engine::Label> m_SkillDescription;
  engine::Ref<engine::Image> m_SkillImage;
  engine::Ref<engine::Image> m_SkillFrame;
  engine::Ref<SkillVisualsLevel> m_ContainerLevel;
  engine::Ref<engine::Image> m_ManaImage;
  engine::Ref<engine::Object> m_ManaGlow;
  engine::Ref<engine::Label> m_TextManaCost;
  engine::Ref<engine::Image> m_InstantImage;
  engine::Ref<engine::Image> m_InnerVFX;
  engine::Ref<engine::Image> m_MaskVFX;
  // Parent of the trail effect.
  engine::Ref<engine::Object> m_TrailContainer;
  engine::Ref<PerkSlotHandler> m_PerkSlot;
  engine::Ref<SkillVisualsCombatValue> m_CombatValue;
  engine::Ref<SkillVisualsCombatValue> m_SecondCombatValue;
  // Holds the keyword effect cards among its descendants.
  engine::Ref<engine::Object> m_ContainerTooltips;
  // Those cards in order, where the container's builder named them; else
  // they are looked for below the container at each set-up.
  std::vector<engine::Ref<EffectCardHandler>> m_EffectCards;
  engine::Ref<engine::Object> m_ContainerKeywords;
  engine::Ref<engine::Image> m_ImageKeywordsFrame;
  // Components that are keyword buttons (KeywordButton); the description
  // builder fills them.
  std::vector<engine::Ref<engine::Component>> m_KeywordButtons;
  std::vector<engine::Ref<engine::Image>> m_ImagesToDesaturate;
  // Gamepad selection marker; no operation here drives it.
  engine::Ref<engine::Object> m_GamepadSelector;
  engine::Ref<engine::Object> m_CollectibleIcon;
  engine::Ref<engine::Label> m_TextCollectibleNumber;

  // A face without a keyword column or tooltips (the hand's, the combat
  // log's) lays none out; the buttons, effect cards and images to grey are
  // filled as a skill is set.
  static constexpr std::array kOptional{
      std::string_view("m_ContainerTooltips"), std::string_view("m_EffectCards"),
      std::string_view("m_ContainerKeywords"), std::string_view("m_ImageKeywordsFrame"),
      std::string_view("m_KeywordButtons"),    std::string_view("m_ImagesToDesaturate")};
  // The small faces: the timeline's chosen cards and the ultimate's icon
  // show the card's picture, cost and combat values; the results' best
  // card its picture and cost alone.
  static constexpr std::array kSmallFace{
      std::string_view("m_SkillName"),         std::string_view("m_SkillImage"),     std::string_view("m_SkillFrame"),
      std::string_view("m_ManaImage"),         std::string_view("m_TextManaCost"),   std::string_view("m_InstantImage"),
      std::string_view("m_MaskVFX"),           std::string_view("m_TrailContainer"), std::string_view("m_CombatValue"),
      std::string_view("m_SecondCombatValue"), std::string_view("m_GamepadSelector")};
  static constexpr std::array kPictureFace{
      std::string_view("m_SkillName"), std::string_view("m_SkillImage"),     std::string_view("m_SkillFrame"),
      std::string_view("m_ManaImage"), std::string_view("m_TextManaCost"),   std::string_view("m_InstantImage"),
      std::string_view("m_MaskVFX"),   std::string_view("m_TrailContainer"), std::string_view("m_GamepadSelector")};
  static constexpr std::array kForms{std::span<const std::string_view>(kSmallFace),
                                     std::span<const std::string_view>(kPictureFace)};
};

// What the face uses of the rest of the game, handed in by its layout's
// caller.
struct SkillVisualsServices : ui::kit::Services<SkillVisualsServices> {
  // What the tutorial lets a click in a fight open.
  Slot<TutorialRulesLinks>* m_TutorialRules = nullptr;
  // The fight screen: the default trail, the release effect and the
  // summary tab the details go over.
  Slot<CardScreenLinks>* m_CardScreen = nullptr;
  // The popups: the skill's details.
  ui::kit::Source<ui::PopupsManager> m_Popups;
  // The text table the face's texts are read from: a drawing is kept only
  // while it and its language stay the same.
  ui::kit::Source<core::TextTable> m_Texts;
  // Handed to the rune badge and to the keyword buttons.
  PerkSlotServices m_Rune;
  KeywordButtonServices m_Keywords;
};

class SkillVisualsHandler : public engine::Component, public SkillVisualsRefs, public SkillVisualsServices {
 public:
  // Values written into the template by its builder.
  static constexpr float kDefaultMobileTooltipsScale = 1.2f;

  // Registers the calls templates bind: "OpenSkillDetails" and
  // "PlayReleaseAnimation".
  explicit SkillVisualsHandler(const SkillVisualsServices& services = {});
  SkillVisualsHandler(const SkillVisualsHandler&) = default;

  // The element's gameplay trail (else its collection trail), and the
  // fight's default trail when the element has none.
  bool m_GameplayTrail = false;
  // Always the square picture and the element's timeline frames.
  bool m_UseSquareVersion = false;
  // A click on the card opens the skill details popup.
  bool m_ClickToOpenDetails = false;
  // The size handed to the keyword buttons.
  float m_MobileTooltipsScale = kDefaultMobileTooltipsScale;

  // The skill and stats of the last SetupGameplay (none after CustomSet);
  // others read which skill a face shows here.
  const Raid::SkillPtr& m_Skill() const { return skill_; }
  const std::optional<Raid::CharacterStats>& m_OwnerBaseStats() const { return baseStats_; }
  const std::optional<Raid::CharacterStats>& m_OwnerStatChanges() const { return statChanges_; }
  // The trail effect under m_TrailContainer, owned by the face.
  engine::Object* m_TrailInstance() const { return trailInstance_.Get(); }

  // The definition of the skill's id at the skill's cosmetic level (0 when
  // `ignoreCosmeticLevel`), with its collectible data and rune.
  void SetupVisuals(const Raid::Skill& skill, bool squarePicture = false, bool skipTrail = false,
                    bool ignoreCosmeticLevel = false);
  // Nothing happens for a missing definition.
  void SetupVisuals(const SkillDef* skill, const Raid::CollectibleData* collectible = nullptr,
                    bool squarePicture = false, int cosmeticLevel = 0, const std::string& runeId = {},
                    bool skipTrail = false);
  // `manaCost` is the current cost after discounts; -1 shows none (the
  // cost SetupVisuals wrote stays).
  void SetupGameplay(const Raid::SkillPtr& skill, const Raid::CharacterStats& baseStats,
                     const Raid::CharacterStats& statChanges, int manaCost);
  // The drawing a card of the fight's hand makes of itself, again at every
  // change of its cost, greying or discount: SetupVisuals of `definition`
  // with the skill's collectible data, cosmetic level and rune, then
  // SetupGameplay. The combat values, description, keyword buttons and
  // effect cards depend on the skill, the owner's stats and the face only;
  // when those are what the previous such drawing had, it reported no
  // error and nothing else has set the face up since, they are left as that
  // drawing wrote them. Everything else is written as SetupGameplay would.
  void DrawHandCard(const SkillDef* definition, const Raid::SkillPtr& skill, const Raid::CharacterStats& baseStats,
                    const Raid::CharacterStats& statChanges, int manaCost);
  // For a writer of the face's widgets from outside its own set-ups: the
  // next DrawHandCard draws everything.
  void ForgetDrawnGameplay() { drawnGameplay_.Forget(); }
  // A pseudo-card: `label` upper-cased as its description, the frame of
  // the element's cosmetic level; mana -1 hides the gem. The last flag is
  // accepted and not read.
  void CustomSet(const std::string& label, const engine::SpritePtr& picture, Raid::Element element, int cosmeticLevel,
                 int manaCost, bool instant, bool unused = false);
  // Fills the tooltip container again for the skill of the last
  // SetupGameplay: for a container given to a face after its set-up.
  void RefreshEffectCardTooltips();
  // Greys the images of m_ImagesToDesaturate out, or gives them their
  // default look back.
  void Desaturate(bool on);
  // Name gradient and glow, inner and mask effects, trail, level badge and
  // rune slot go.
  void HideAllSkillVisuals();
  // The main combat value badge only.
  void HideCombatValues();
  // Bound to the card's click: the skill details popup of the shown skill.
  void OpenSkillDetails();
  // Bound in templates and animations: the fight's release effect, at the
  // card.
  void PlayReleaseAnimation();

 protected:
  // What SetupGameplay and the large card both remember.
  void RememberSkill(const Raid::SkillPtr& skill, const Raid::CharacterStats& baseStats,
                     const Raid::CharacterStats& statChanges);
  void ForgetSkill() {
    skill_.reset();
    drawnGameplay_.Forget();
  }
  void DestroyTrail();
  // The bodies of the two set-ups, for a subclass that runs them inside
  // its own set-up: they throw a content fault instead of reporting it.
  // FillGameplay shows the remembered skill.
  void FillVisuals(const SkillDef& skill, const Raid::CollectibleData* collectible, bool squarePicture,
                   int cosmeticLevel, const std::string& runeId, bool skipTrail);
  // `keepDrawn`: the skill-decided parts are left as they are. False when
  // the disabled combat value stopped the set-up.
  bool FillGameplay(const SkillDef& definition, int manaCost, bool keepDrawn = false);

 private:
  void FillTrail(const SkillDef& skill, int cosmeticLevel);
  void FillCombatValues(const SkillDef& definition, bool& stopped, bool keepDrawn);
  void ShowCurrentManaCost(int cost);
  // The widgets the skill-decided parts write, as the face names them now;
  // none when the effect cards are looked for at each set-up.
  std::vector<const void*> SkillPartsWidgets() const;
  // `described`: the skill's keyworded description when the caller has it.
  void SetupEffectCardTooltips(const Raid::Skill& skill, const KeywordedDescription* described = nullptr);
  std::vector<KeywordButton*> KeywordButtons() const;

  Raid::SkillPtr skill_;
  std::optional<Raid::CharacterStats> baseStats_;
  std::optional<Raid::CharacterStats> statChanges_;
  engine::Ref<engine::Object> trailInstance_;
  fight::DrawnGameplay drawnGameplay_;
};

}  // namespace fight
