/*
 * Builds the section's object tree in code and connects each control to the component that reacts
 * to it. The popup handler is added to the root first, because the visors and the play bar store
 * their controls in its fields and bind clicks to its methods. Three visors follow, then the play
 * bar, the hero list's container and the template for its entries. Panels that depend on the mode
 * or on editing start hidden and are shown later by the handlers. Objects are also found by their
 * names, so the names used here must agree with the paths in CharacterSelectionControls.
 */
#include "menus/team_selection/character_selection_layout.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/perk_slot_handler.h"
#include "fight/hero_picker/character_selection_hero_slot.h"
#include "fight/hero_picker/character_selection_skill_handler.h"
#include "fight/hero_picker/character_selection_visor_handler.h"
#include "menus/perks/perk_slot_layout.h"
#include "menus/progression/progression_widgets_layout.h"
#include "menus/progression/win_streak_handler.h"
#include "menus/team_selection/container_character_visor.h"
#include "menus/team_selection/container_character_visor_skills.h"
#include "menus/team_selection/popup_character_selection_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = CharacterSelectionControls;

constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
constexpr engine::Vec2 kVisorSize{520.0f, 560.0f};
// Distance between visor centres. It exceeds the visor width of 520 by 80, and the outer visors
// end at 600 + 260 = 860 from the middle, inside the half screen of 960.
constexpr float kVisorSpacing = 600.0f;
constexpr float kSkillSide = 64.0f;
constexpr float kPerkSide = 50.0f;
constexpr engine::Vec2 kSlotSize{120.0f, 150.0f};
constexpr engine::Vec2 kSmallButton{150.0f, 56.0f};
constexpr engine::Color kVisorColour{0.09f, 0.1f, 0.15f, 0.92f};
constexpr engine::Color kBarColour{0.06f, 0.07f, 0.11f, 0.95f};
constexpr engine::Color kPlayColour{0.85f, 0.55f, 0.12f, 1.0f};
constexpr engine::Color kWarningColour{0.85f, 0.25f, 0.2f, 1.0f};
constexpr const char* kBlankSkill = "skill_icon_empty";

engine::Label& Line(engine::Object& parent, const char* id, engine::Vec2 at, engine::Vec2 size, float font) {
  return kit::TextLine(parent, id, at, size, font);
}

// Builds the picture first and the rune mark after it, so the mark lies on top. The mark's centre
// is at 64 / 2 - 10 = 22 on both axes, which puts its 20-unit square flush into the icon's corner.
// It starts hidden.
fight::CharacterSelectionSkillHandler& SkillIcon(engine::Object& parent, const std::string& id, engine::Vec2 at) {
  engine::Object& holder = kit::Panel(parent, id, at, {kSkillSide, kSkillSide});
  auto& icon = holder.Add<fight::CharacterSelectionSkillHandler>();
  icon.m_Image = &kit::Image(holder, "Picture", {0.0f, 0.0f}, {kSkillSide, kSkillSide});
  engine::Object& rune =
      kit::Panel(holder, "Runed", {kSkillSide / 2.0f - 10.0f, kSkillSide / 2.0f - 10.0f}, {20.0f, 20.0f}, false);
  kit::Image(rune, "Mark", {0.0f, 0.0f}, {20.0f, 20.0f}).SetColor(kPlayColour);
  icon.m_Runed = rune;
  icon.m_Sprite = kBlankSkill;
  return icon;
}

// A swap button showing an arrow.
engine::Button& SwapButton(engine::Object& parent, const char* id, const char* arrow, float x,
                           fight::CharacterSelectionVisorHandler& visor, float buttonIndex) {
  // The button gets an empty text and the arrow is a label of its own, so that the arrow can have
  // a larger font. The index reaches ButtonSwapClicked as a float, like the place in the other
  // click bindings.
  engine::Button& button = kit::Button(parent, id, "", {x, 0.0f}, {90.0f, 90.0f});
  Line(button.GetObject(), "Arrow", {0.0f, 0.0f}, {90.0f, 90.0f}, 40.0f).SetText(arrow);
  kit::OnClick(button, visor, "ButtonSwapClicked", buttonIndex);
  return button;
}

// Visor `place`: its buttons swap with the neighbours (index 0 swaps places
// 0 and 1, 1 and 2 swap place 1 left and right, 3 swaps 2 and 1).
fight::CharacterSelectionVisorHandler& BuildVisor(engine::Object& root, int place,
                                                  PopupCharacterSelectionHandler& popup) {
  // Places 0, 1 and 2 land at x = -600, 0 and 600.
  const float x = (static_cast<float>(place) - 1.0f) * kVisorSpacing;
  engine::Object& object = kit::Panel(root, C::kVisor + std::to_string(place), {x, 60.0f}, kVisorSize);
  kit::Image(object, "Background", {0.0f, 0.0f}, kVisorSize).SetColor(kVisorColour);
  // The visor component has to exist before the controls below, since their click bindings and the
  // fields that hold them refer to it.
  auto& visor = object.Add<fight::CharacterSelectionVisorHandler>(popup.m_Visor);
  // The pointer surface over the pedestal's hero, under the visor's
  // controls: a click edits that hero.
  engine::Object& pedestal = kit::Panel(object, C::kPedestal, {0.0f, 0.0f}, kVisorSize);
  ContainerCharacterVisorServices surfaceServices;
  surfaceServices.m_Shell = popup.m_Shell;
  surfaceServices.m_Heroes = popup.m_Heroes;
  auto& surface = pedestal.Add<ContainerCharacterVisor>(surfaceServices);
  // Fully transparent, so the hero behind stays visible while the area still covers the whole
  // visor.
  kit::Image(pedestal, "Area", {0.0f, 0.0f}, kVisorSize).SetColor(engine::Color::Clear());
  visor.m_CharacterVisor = pedestal;
  visor.m_TextHeroName = &Line(object, C::kVisorName, {0.0f, 240.0f}, {480.0f, 48.0f}, 34.0f);
  engine::Label& variant = Line(object, "Variant", {0.0f, 196.0f}, {480.0f, 36.0f}, 24.0f);
  variant.SetRichText(true);
  visor.m_TextVariantName = &variant;
  visor.m_TextLevel = &Line(object, "Level", {0.0f, 156.0f}, {480.0f, 36.0f}, 24.0f);
  visor.m_Ultimate = &SkillIcon(object, "Ultimate", {0.0f, 80.0f});
  engine::Object& deck = kit::Panel(object, C::kDeck, {0.0f, -20.0f}, {480.0f, 150.0f});
  auto& deckSkills = deck.Add<ContainerCharacterVisorSkills>();
  for (int i = 0; i < C::kDeckPlaces; ++i) {
    // Three columns and two rows, centred on the deck: the remainder picks x from -80, 0 and 80,
    // and the first three skills take the upper row. Skill 4 lands in the middle column of the
    // lower row, at (0, -38).
    const float sx = (static_cast<float>(i % 3) - 1.0f) * (kSkillSide + 16.0f);
    const float sy = i < 3 ? 38.0f : -38.0f;
    fight::CharacterSelectionSkillHandler& skill = SkillIcon(deck, "Skill" + std::to_string(i), {sx, sy});
    // Each icon is registered twice in the same order, as a handler with the visor and as a bare
    // picture with the deck. Both lists must keep the index equal to the deck place.
    visor.m_Skills.emplace_back(&skill);
    deckSkills.m_SkillsImages.push_back(skill.m_Image);
  }
  // While the member is edited: its skills are edited in its hero details.
  engine::Button& editSkills =
      kit::Button(deck, "EditSkills", "HERO/TID_BUTTON_EDIT_SKILLS", {190.0f, 0.0f}, {100.0f, 56.0f});
  kit::OnClick(editSkills, visor, "OnButtonCollectionClicked", static_cast<float>(place));
  editSkills.GetObject().SetActive(false);
  deckSkills.m_EditSkillsButton = &editSkills;
  // The hero's perk slots, in a column left of the deck (the skills' edit
  // button stands on its right).
  for (int i = 0; i < C::kPerkSlots; ++i) {
    // The slots stand at y = 90, 30 and -30. Their right edge is at -215 + 25 = -190, clear of the
    // leftmost skill icon, which begins at -112.
    const engine::Vec2 at{-215.0f, 90.0f - static_cast<float>(i) * (kPerkSide + 10.0f)};
    engine::Object& slot = kit::Panel(object, C::kPerkSlot + std::to_string(i), at, {kPerkSide, kPerkSide});
    BuildPerkSlot(slot, kPerkSide);
    // The panel is created plain, so the handler is looked up after BuildPerkSlot has filled it.
    visor.m_PerkSlots.emplace_back(slot.Get<fight::PerkSlotHandler>());
  }
  engine::Object& invalid = kit::Panel(object, C::kInvalidDeck, {0.0f, -125.0f}, {480.0f, 40.0f}, false);
  kit::Label(invalid, "Text", "WEB3/TID_INVALID_DECK_TEXT", {0.0f, 0.0f}, {480.0f, 40.0f}).SetColor(kWarningColour);
  visor.m_ContainerInvalidDeck = invalid;

  // The hero's edit button, above the rest of the visor.
  engine::Button& edit = kit::Button(object, C::kEdit, "PROFILE/TID_BUTTON_EDIT_AVATAR", {190.0f, 240.0f},
                                     {120.0f, 56.0f}, surface, "SelectCharacter");
  // The button belongs to the visor object but its click goes to the pedestal's surface. That
  // component therefore needs the reference to control a button outside its own object.
  surface.m_EditButton = &edit;

  engine::Object& buttons = kit::Panel(object, C::kVisorButtons, {0.0f, -210.0f}, {500.0f, 130.0f}, false);
  auto& buttonRefs = buttons.Add<ContainerCharacterVisorButtons>();
  // The outer places have no neighbour on one side, so their button is not built and its reference
  // stays unset. The swap indices written here fit exactly three places; a fourth would need new
  // ones in ButtonSwapClicked too.
  if (place > 0) {
    buttonRefs.m_LeftButton = &SwapButton(buttons, "SwapLeft", "<", -190.0f, visor, place == 1 ? 1.0f : 3.0f);
  }
  if (place < C::kTeamPlaces - 1) {
    buttonRefs.m_RightButton = &SwapButton(buttons, "SwapRight", ">", 190.0f, visor, place == 0 ? 0.0f : 2.0f);
  }
  engine::Button& details =
      kit::Button(buttons, "Details", "GAMEPLAY/TID_BUTTON_COLLECTION", {0.0f, 36.0f}, kSmallButton);
  kit::OnClick(details, visor, "OnButtonCollectionClicked", static_cast<float>(place));
  engine::Button& confirm = kit::Button(buttons, "Confirm", "MISC/TID_BUTTON_CONFIRM", {0.0f, -32.0f}, kSmallButton,
                                        visor, "OnConfirmButtonClicked");
  // The visor keeps the whole object of the confirm button, while the button container keeps the
  // button component.
  visor.m_ConfirmButton = confirm.GetObject();
  buttonRefs.m_ConfirmButton = &confirm;
  visor.m_VisorButtons = buttons;
  // The popup itself refers to the last visor's confirm button, so this depends on the visor at
  // place 2 being built.
  if (place == C::kTeamPlaces - 1) popup.m_RightVisorConfirmButton = confirm.GetObject().Get<engine::RectNode>();
  return visor;
}

// The hero list's template: the round portrait, the lock with the rating
// that unlocks the hero, the highlight, and the press that picks it.
void BuildHeroSlotTemplate(engine::Object& root, const fight::CharacterSelectionHeroSlotServices& services) {
  // Parked outside the screen and inactive: centred at -700 with a height of 150, its top edge is
  // at -625, below the screen's lower edge at -540.
  engine::Object& object = kit::Panel(root, C::kHeroSlotTemplate, {0.0f, -700.0f}, kSlotSize, false);
  auto& slot = object.Add<fight::CharacterSelectionHeroSlot>(services);
  engine::Object& highlight = kit::Panel(object, "Highlight", {0.0f, 0.0f}, kSlotSize, false);
  kit::Image(highlight, "Glow", {0.0f, 0.0f}, kSlotSize).SetColor(kPlayColour);
  slot.m_ImageHighlight = highlight;
  slot.m_HeroImage = &kit::Image(object, "Portrait", {0.0f, 12.0f}, {110.0f, 110.0f});
  // A greyed layer with the portrait's position and size, created after it so that it covers the
  // portrait. It stays hidden until the slot shows a locked hero.
  engine::Image& lock = kit::Image(object, "Locked", {0.0f, 12.0f}, {110.0f, 110.0f});
  lock.SetColor(kit::palette::kGreyed);
  lock.GetObject().SetActive(false);
  slot.m_ImageLocked = &lock;
  engine::Object& elo = kit::Panel(object, "Elo", {0.0f, -52.0f}, {120.0f, 46.0f}, false);
  engine::Label& needed = Line(elo, "Needed", {0.0f, 0.0f}, {120.0f, 46.0f}, 16.0f);
  needed.SetRichText(true);
  slot.m_ContainerElo = elo;
  slot.m_TextEloNeeded = &needed;
  // Created last so that it lies over the whole slot and takes the press wherever it lands. Its
  // image is made clear to keep the portrait and the highlight visible.
  kit::Button(object, "Press", "", {0.0f, 0.0f}, kSlotSize, slot, "SelectCharacter")
      .GetObject()
      .Get<engine::Image>()
      ->SetColor(engine::Color::Clear());
}

void BuildPlayBar(engine::Object& root, PopupCharacterSelectionHandler& popup) {
  // The bar has the same centre as the hero list, (0, -400), so the two must take turns: the list
  // while a member is edited, the bar otherwise.
  engine::Object& bar = kit::Panel(root, C::kPlayBar, {0.0f, -400.0f}, {1800.0f, 200.0f});
  kit::Image(bar, "Background", {0.0f, 0.0f}, {1800.0f, 200.0f}).SetColor(kBarColour);
  popup.m_ContainerPlayBar = bar;
  engine::Button& play = kit::Button(bar, "Play", "MAIN_MENU/TID_BUTTON_PLAY", {600.0f, 0.0f}, {420.0f, 120.0f}, popup,
                                     "OnPlayButtonClicked");
  engine::Image* background = play.GetObject().Get<engine::Image>();
  if (background != nullptr) background->SetColor(kPlayColour);
  // Greyed while a deck is invalid; the press still explains why.
  auto& visuals = play.GetObject().Add<ui::ButtonVisuals>();
  visuals.m_Button = &play;
  visuals.m_ButtonBackground = background;
  visuals.m_ChangeBaseColor = true;
  visuals.m_BaseColorBackground = kPlayColour;
  visuals.m_DisabledColorBackground = kit::palette::kGreyed;
  popup.m_PlayButton = &play;
  // Create and join overlap the play button's area, which runs from x = 390 to 810. The mode must
  // show either play or this pair.
  popup.m_CreateButton = &kit::Button(bar, "Create", "POPUPS/TID_INVITE_A_FRIEND", {420.0f, 0.0f}, {340.0f, 110.0f},
                                      popup, "OnCreateFriendlyMatch");
  popup.m_JoinButton =
      &kit::Button(bar, "Join", "MISC/TID_BUTTON_JOIN", {700.0f, 0.0f}, {200.0f, 110.0f}, popup, "OnJoinFriendlyMatch");

  // The three extra panels share one position and all start hidden. The mode decides which of them
  // is switched on.
  engine::Object& arena = kit::Panel(bar, "ExtraArena", {-500.0f, 0.0f}, {600.0f, 160.0f}, false);
  popup.m_WinStreakHandler = &BuildWinStreak(arena, "WinStreak", {0.0f, 0.0f});
  popup.m_ExtraDataArena = arena;
  engine::Object& raid = kit::Panel(bar, "ExtraRaid", {-500.0f, 0.0f}, {600.0f, 160.0f}, false);
  popup.m_RaidScoreText = &Line(raid, "Score", {0.0f, 30.0f}, {600.0f, 50.0f}, 30.0f);
  engine::Label& passes = Line(raid, "Passes", {0.0f, -30.0f}, {600.0f, 50.0f}, 26.0f);
  passes.SetRichText(true);
  popup.m_RaidPassesText = &passes;
  popup.m_ExtraDataRaid = raid;
  popup.m_ExtraDataNone = kit::Panel(bar, "ExtraNone", {-500.0f, 0.0f}, {600.0f, 160.0f}, false);
}

}  // namespace

// Call this once on a fresh root. The popup handler must be added before the helpers run, because
// they take it by reference and fill its fields.
void BuildCharacterSelectionLayout(engine::Object& root, const PopupCharacterSelectionServices& services) {
  root.Add<engine::RectNode>().SetSizeDelta(kScreen);
  auto& popup = root.Add<PopupCharacterSelectionHandler>(services);
  popup.m_GamemodeText = &Line(root, C::kTitle, {0.0f, 460.0f}, {1200.0f, 70.0f}, 48.0f);
  // Visors are appended in place order, so an index into m_Visors is also a team place.
  for (int place = 0; place < C::kTeamPlaces; ++place) popup.m_Visors.emplace_back(&BuildVisor(root, place, popup));
  BuildPlayBar(root, popup);
  engine::Object& slots = kit::Panel(root, C::kHeroSlots, {0.0f, -400.0f}, {1800.0f, 170.0f}, false);
  slots.Add<engine::HorizontalLayout>().SetSpacing(12.0f);
  popup.m_ContainerHeroSlots = slots;
  BuildHeroSlotTemplate(root, services.m_HeroSlot);
  // The template builder returns nothing, so the object is fetched by the name it was given. It
  // must be a direct child of the root under that name.
  popup.m_HeroSlotPrefab = root.FindChild(C::kHeroSlotTemplate);
}

}  // namespace menus
