/*
 * Builds the object trees of the flat power card, the hero portrait, the offered item card and the
 * 3D card, and registers each as a template. `RegisterPowerCardTemplates` stores a builder per
 * template together with the services it needs, and a builder fills the root object it is handed.
 * Each one adds its handler to the root, creates the parts and stores references to them in the
 * handler's fields, which is how the handler reaches them later. The item card instantiates the
 * flat card and both offered cards instantiate portraits by template name, so those templates must
 * be registered by the time an offered card is made.
 */
#include "fight/cards/power_card_layouts.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/sequencer.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_group.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/card_seats.h"
#include "fight/cards/char_power_selector.h"
#include "fight/cards/face_layout.h"
#include "fight/cards/item_card_handler.h"
#include "fight/cards/keyword_button_layout.h"
#include "fight/cards/power_card_3d_handler.h"
#include "fight/cards/power_card_handler.h"
#include "fight/cards/targeting_layers.h"
#include "ui/kit/animation_kit.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

namespace {

using C = PowerCardControls;
namespace kit = ui::kit;

constexpr engine::Color kPanelColor{0.1f, 0.1f, 0.14f, 0.94f};
constexpr engine::Color kDetailsButtonColor{0.3f, 0.5f, 0.85f, 0.9f};
constexpr engine::Color kPortraitHighlightColor{1.0f, 0.9f, 0.45f, 0.55f};
// Alpha 0: the chosen highlight starts out invisible through its colour, while its object stays
// active. The selected highlight is switched off as an object instead.
constexpr engine::Color kChosenHighlightColor{0.45f, 1.0f, 0.55f, 0.0f};

// One layout's name, icon and description.
void PowerTexts(engine::Object& container, PowerCardHandler& card, bool mobile) {
  // Runs once for each layout and fills that layout's own three handler fields, picked by
  // `mobile`. Positions are measured from the centre of the card as shares of its size: on a card
  // of 300 by 420 the name sits at y = 168, and the icon is 150 wide on the desktop and 126 on the
  // phone.
  const float w = kPowerCardWidth;
  const float h = kPowerCardHeight;
  // The phone layout reads from further away: larger texts, a smaller icon.
  const float nameSize = mobile ? 30.0f : 26.0f;
  const float descriptionSize = mobile ? 22.0f : 18.0f;
  const float icon = mobile ? w * 0.42f : w * 0.5f;
  engine::Label& name = CardLabel(container, C::kName, {0.0f, h * 0.4f}, {w * 0.85f, h * 0.1f}, nameSize);
  engine::Image& image = kit::Image(container, C::kIcon, {0.0f, h * 0.14f}, {icon, icon});
  engine::Label& description =
      CardLabel(container, C::kDescription, {0.0f, -h * 0.26f}, {w * 0.85f, h * 0.36f}, descriptionSize);
  (mobile ? card.m_TextPowerNameMobile : card.m_TextPowerName) = &name;
  (mobile ? card.m_ImageIconMobile : card.m_ImageIcon) = &image;
  (mobile ? card.m_TextPowerDescriptionMobile : card.m_TextPowerDescription) = &description;
}

void PowerCard(engine::Object& root, const PowerCardServices& services) {
  const float w = kPowerCardWidth;
  const float h = kPowerCardHeight;
  // The rectangle has to be added before `m_RectTransform` is fetched from the root two lines
  // below.
  root.Add<engine::RectNode>().SetSizeDelta({w, h});
  auto& card = root.Add<PowerCardHandler>(services);
  card.m_RectTransform = root.Get<engine::RectNode>();
  card.m_CanvasGroup = &root.Add<engine::UiGroup>();
  kit::Image(root, "Background", {0.0f, 0.0f}, {w, h}).SetColor(kPanelColor);
  card.m_ImageFrame = &kit::Image(root, C::kFrame, {0.0f, 0.0f}, {w, h});
  // The strip is 24 high and its centre lies 12 below the card's top edge, so the two upper edges
  // line up.
  card.m_ImageRarity = &kit::Image(root, C::kRarity, {0.0f, h * 0.5f - 12.0f}, {w * 0.6f, 24.0f});
  // Three frames by modification type for each layout: names ending in 0 serve the desktop and
  // those ending in 1 the phone.
  card.m_FrameBase = "sprite_frame_normal_0";
  card.m_FrameMech = "sprite_frame_fire_0";
  card.m_FrameSpirit = "sprite_frame_water_0";
  card.m_FrameBaseMobile = "sprite_frame_normal_1";
  card.m_FrameMechMobile = "sprite_frame_fire_1";
  card.m_FrameSpiritMobile = "sprite_frame_water_1";
  engine::Object& desktop = kit::Panel(root, C::kDesktop, {0.0f, 0.0f}, {w, h});
  PowerTexts(desktop, card, false);
  card.m_ContainerDesktop = &desktop;
  // Starts hidden, so a new card shows the desktop layout until a set-up switches the two
  // containers.
  engine::Object& mobile = kit::Panel(root, C::kMobile, {0.0f, 0.0f}, {w, h}, false);
  PowerTexts(mobile, card, true);
  card.m_ContainerMobile = &mobile;
  // Keyword buttons stand in a row under the card.
  engine::Object& keywords = kit::Panel(root, C::kKeywords, {0.0f, -h * 0.5f - 40.0f}, {w, 70.0f}, false);
  // Fills the panel exactly. On a card 420 high the row's centre is at -250, so it runs from -215
  // to -285 and leaves a gap of 5 under the card's edge at -210.
  engine::Image& keywordsFrame = kit::Image(keywords, C::kKeywordsFrame, {0.0f, 0.0f}, {w, 70.0f});
  keywordsFrame.SetColor(kPanelColor);
  card.m_ImageKeywordsFrame = &keywordsFrame;
  card.m_ContainerKeywords = &keywords;
  BuildKeywordButtonRow(keywords, kCardKeywordButtons, card.m_KeywordButtons, services.m_Keywords);
  // The column starts hidden. With a card 300 wide its centre is at 275 and its left edge at 160,
  // which leaves 10 between it and the card.
  const EffectColumn column = BuildEffectColumn(root, C::kColumn, {w * 0.5f + 125.0f, 0.0f}, {230.0f, h}, false);
  card.m_ControlPivot = column.pivot;
  card.m_EffectCardsParent = column.list;
  card.m_EffectCardPrefab = column.prefab;
  // A square of 32 in the upper right corner, 6 in from both edges. The click is bound to the
  // handler's method by its name as text, so renaming that method means changing this string as
  // well.
  engine::Button& details =
      kit::Button(root, C::kDetails, "", {w * 0.5f - 22.0f, h * 0.5f - 22.0f}, {32.0f, 32.0f}, card, "ShowItemDetails");
  if (auto* face = details.GetObject().Get<engine::Image>()) face->SetColor(kDetailsButtonColor);
}

// Shared length of all the sequences here. `Sequence` writes it over whatever duration the step
// came with.
constexpr float kSequenceSeconds = 0.3f;
constexpr float kPortraitSize = 84.0f;

// A sequence on its own object, played on request (or whenever the object
// is shown).
ui::UIAnimationHandler& Sequence(engine::Object& object, engine::SequencerStep step, bool onEnable = false) {
  // The sequencer and its handler are put on the same object, so the pointer set below stays good
  // for as long as the handler exists.
  auto& sequencer = object.Add<engine::Sequencer>();
  // The step was passed by value, so the caller's own step keeps its duration.
  step.duration = kSequenceSeconds;
  sequencer.steps.push_back(std::move(step));
  auto& handler = object.Add<ui::UIAnimationHandler>();
  handler.m_PlayMode =
      onEnable ? ui::UIAnimationHandler::PlayMode::ON_ENABLE : ui::UIAnimationHandler::PlayMode::NOTHING;
  handler.m_AmimatorSequencerController = &sequencer;
  return handler;
}

// The step keeps a plain pointer to the object it scales. Both callers put the sequence on a child
// of that object, so it does not outlive its target. Depth is left at 0 because these cards are
// flat.
engine::SequencerStep Punch(engine::Object& object, float amount) {
  engine::SequencerStep punch;
  punch.kind = engine::SequencerStep::Kind::PunchScale;
  punch.object = &object;
  punch.vector = {amount, amount, 0.0f};
  return punch;
}

// A round hero portrait: its border, the picture and the highlight over it.
void HeroPortrait(engine::Object& root) {
  root.Add<engine::RectNode>().SetSizeDelta({kPortraitSize, kPortraitSize});
  auto& portrait = root.Add<CharPowerSelector>();
  // The picture is 10 smaller than the border image, which leaves a ring 5 wide all round. The
  // highlight is 12 larger and stands out by 6 on each side.
  portrait.m_Border = &kit::Image(root, C::kBorder, {0.0f, 0.0f}, {kPortraitSize, kPortraitSize});
  portrait.m_Sprite = &kit::Image(root, C::kSprite, {0.0f, 0.0f}, {kPortraitSize - 10.0f, kPortraitSize - 10.0f});
  engine::Image& highlight =
      kit::Image(root, C::kHighlight, {0.0f, 0.0f}, {kPortraitSize + 12.0f, kPortraitSize + 12.0f});
  highlight.SetColor(kPortraitHighlightColor);
  highlight.GetObject().SetActive(false);
  portrait.m_Highlight = &highlight;
}

// The row of portraits under a card, hidden; its own group takes the hits.
engine::Object& PortraitRow(engine::Object& parent, engine::Vec2 at,
                            std::vector<engine::Ref<CharPowerSelector>>& buttons) {
  // All the portraits plus a gap of 20 between neighbours, so one gap fewer than portraits. Three
  // of them, for example, would give 252 + 40 = 292 and stand at x = -104, 0 and 104.
  const float width = kPortraitSize * static_cast<float>(kChoicePortraits) + 20.0f * (kChoicePortraits - 1);
  engine::Object& row = kit::Panel(parent, C::kPowerChoices, at, {width, kPortraitSize});
  row.Add<engine::UiGroup>();
  // The portrait template must be registered by now, because the result is dereferenced in the
  // loop without a check.
  const engine::Object* portraitTemplate = parent.GetEngine().GetTemplates().Get(PowerCardTemplates::kHeroPortrait);
  for (int i = 0; i < kChoicePortraits; ++i) {
    engine::Object& portrait = parent.GetEngine().Instantiate(*portraitTemplate, &row);
    portrait.SetName(std::string(C::kPortrait) + std::to_string(i));
    portrait.GetTransform().SetLocalPosition(
        {-width * 0.5f + kPortraitSize * 0.5f + (kPortraitSize + 20.0f) * static_cast<float>(i), 0.0f, 0.0f});
    // Appended in order from left to right, so the index in `buttons` equals the number in the
    // portrait's name. The list is not cleared first, so the caller should hand in an empty one.
    buttons.emplace_back(portrait.Get<CharPowerSelector>());
  }
  // Hidden only once it is filled, and the portraits themselves stay active. Showing the row is
  // then enough to show them all.
  row.SetActive(false);
  return row;
}

// An offered power of the item choice: the flat card, which grows on hover,
// with its highlights, the hero portraits below it and the two result
// sequences.
void ItemCard(engine::Object& root, const OfferedPowerServices& services) {
  const float w = kPowerCardWidth;
  const float h = kPowerCardHeight;
  // Taller than the flat card by one portrait and 30 more. The card itself stays centred on the
  // root.
  root.Add<engine::RectNode>().SetSizeDelta({w, h + kPortraitSize + 30.0f});
  auto& item = root.Add<ItemCardHandler>(services);
  // This group sits on the root, above the card, the highlights and the portraits alike, and it is
  // what the discard sequence fades.
  item.m_CardGroup = &root.Add<engine::UiGroup>();
  item.m_Root = &root;
  engine::Image& selected = kit::Image(root, C::kSelectedHighlight, {0.0f, 0.0f}, {w + 26.0f, h + 26.0f});
  selected.SetColor(kit::palette::kHighlight.WithAlpha(0.9f));
  selected.GetObject().SetActive(false);
  item.m_SelectedHighlight = &selected.GetObject();
  engine::Image& chosen = kit::Image(root, C::kChosenHighlight, {0.0f, 0.0f}, {w + 40.0f, h + 40.0f});
  chosen.SetColor(kChosenHighlightColor);
  item.m_ChosenHighlight = &chosen;
  // A complete flat card with its own handler, made from the registered template. The item's
  // handler holds on to both the object and that inner handler.
  engine::Object& card =
      root.GetEngine().Instantiate(*root.GetEngine().GetTemplates().Get(PowerCardTemplates::kPowerCard), &root);
  card.SetName(C::kCard);
  item.m_CardTransform = &card;
  item.m_PowerCard = card.Get<PowerCardHandler>();
  // The row's top edge lies 20 below the card: for a height of 420 its centre is at -210 - 42 - 20
  // = -272.
  engine::Object& row = PortraitRow(root, {0.0f, -h * 0.5f - kPortraitSize * 0.5f - 20.0f}, item.m_ChoiceButtons);
  item.m_PowerChoices = &row;
  item.m_ChoicesGroup = row.Get<engine::UiGroup>();
  // Lives on a child of the row and plays whenever it is shown, so showing the row is what starts
  // it. `PortraitRow` has already hidden the row at this point, so it does not play while the card
  // is being built.
  item.m_ChoicesOpening = &Sequence(root.GetEngine().CreateObject(C::kOpenSequence, &row), Punch(row, 0.12f), true);
  engine::SequencerStep fade;
  fade.kind = engine::SequencerStep::Kind::Fade;
  // The group must have been stored in the handler before this line, as the step takes its target
  // from there.
  fade.component = item.m_CardGroup.Get();
  fade.value = 0.35f;
  // The punch scales the whole root, portraits and highlights included, and not just the card
  // inside it.
  item.m_Anims[ItemCardHandler::ItemAnimType::SELECTED] =
      &Sequence(root.GetEngine().CreateObject(C::kSelectedSequence, &root), Punch(root, 0.15f));
  item.m_Anims[ItemCardHandler::ItemAnimType::DISCARDED] =
      &Sequence(root.GetEngine().CreateObject(C::kDiscardedSequence, &root), fade);
}

// A small texture of 4 by 4 that is told apart only by its name.
std::shared_ptr<engine::Texture> Texture(const std::string& name) {
  return std::make_shared<engine::Texture>(name, 4, 4);
}

// A renderer on its own object, with a material of its own name.
engine::Renderer& CardRenderer(engine::Object& parent, const std::string& id) {
  engine::Object& object = parent.GetEngine().CreateObject(id, &parent);
  auto& renderer = object.Add<engine::Renderer>();
  // Every renderer gets a new material, even for the same id on another card, so giving one card a
  // picture does not change the others.
  renderer.SetSharedMaterial(std::make_shared<engine::Material>(
      parent.GetEngine().Facility<engine::ShaderLibrary>().Find(engine::kUiDefaultShader), id));
  return renderer;
}

// One layout's canvas of name and description.
engine::Object& CardCanvas(engine::Object& parent, const std::string& id, engine::Ref<engine::Label>& name,
                           engine::Ref<engine::Label>& description, bool shown) {
  // Hands the two labels back through the reference parameters, so the caller can pass the
  // handler's fields directly.
  engine::Object& canvas = parent.GetEngine().CreateObject(id, &parent);
  canvas.Add<engine::RectNode>().SetSizeDelta({kPowerCardWidth, kPowerCardHeight});
  name = &CardLabel(canvas, C::kName, {0.0f, kPowerCardHeight * 0.4f}, {kPowerCardWidth * 0.85f, 40.0f}, 26.0f);
  description = &CardLabel(canvas, C::kDescription, {0.0f, -kPowerCardHeight * 0.26f},
                           {kPowerCardWidth * 0.85f, kPowerCardHeight * 0.36f}, 18.0f);
  canvas.SetActive(shown);
  return canvas;
}

// The 3D card's looks, shared by every card: at rest it turns slowly; the
// pointer on it lifts it ("Hover"), a selection holds it up ("Click"),
// and the end of the choice plays it chosen or discarded and holds that
// look until both are cleared (chosen wins when both are asked).
std::shared_ptr<const engine::AnimatorController> PowerCard3DController() {
  using S = PowerCard3DStates;
  // A local static: the first call builds the controller and later ones return the same object. It
  // is handed out as const because a change would reach every card that uses it.
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto made = std::make_shared<engine::AnimatorController>();
    engine::AnimatorController& c = *made;
    c.name = "PowerCard3D";
    // The four switches carry the same names as the states they lead to, so `S::kHover` is a
    // parameter inside `WhenBool` and a state elsewhere.
    kit::AddBools(c, {S::kHover, S::kClick, S::kChosen, S::kDiscarded});
    const auto look = [&c](const char* name, float seconds, bool loop) {
      // The clips hold a name, a length and whether they repeat. Only the resting look loops.
      kit::AddState(c, name, std::make_shared<engine::AnimationClip>(std::string("PowerCard3D") + name, seconds, loop));
    };
    look(S::kIdle, 4.0f, true);
    look(S::kHover, 0.25f, false);
    look(S::kClick, 0.25f, false);
    look(S::kChosen, 0.6f, false);
    look(S::kDiscarded, 0.6f, false);
    c.defaultState = S::kIdle;
    kit::AddTransition(c, "", S::kChosen, {kit::WhenBool(S::kChosen, true)});
    // The extra condition keeps this from applying together with the transition above: with both
    // switches on, only the chosen one matches.
    kit::AddTransition(c, "", S::kDiscarded, {kit::WhenBool(S::kDiscarded, true), kit::WhenBool(S::kChosen, false)});
    for (const char* end : {S::kChosen, S::kDiscarded}) {
      // Both switches must be off. Clearing only one of them leaves the card in its end look.
      kit::AddTransition(c, end, S::kIdle, {kit::WhenBool(S::kChosen, false), kit::WhenBool(S::kDiscarded, false)});
    }
    // With hover and click both on, the card ends in the click look either way, since the hover
    // look also leads on to it.
    kit::AddTransition(c, S::kIdle, S::kClick, {kit::WhenBool(S::kClick, true)});
    kit::AddTransition(c, S::kIdle, S::kHover, {kit::WhenBool(S::kHover, true)});
    kit::AddTransition(c, S::kHover, S::kClick, {kit::WhenBool(S::kClick, true)});
    kit::AddTransition(c, S::kHover, S::kIdle, {kit::WhenBool(S::kHover, false)});
    // When a selection ends, the pointer decides where the card goes: to the hover look if it is
    // still on the card, otherwise to rest. The two conditions exclude each other.
    kit::AddTransition(c, S::kClick, S::kHover, {kit::WhenBool(S::kClick, false), kit::WhenBool(S::kHover, true)});
    kit::AddTransition(c, S::kClick, S::kIdle, {kit::WhenBool(S::kClick, false), kit::WhenBool(S::kHover, false)});
    return made;
  }();
  return controller;
}

// The 3D card: picture and frame renderers per layout, the texts' canvases,
// the gems and highlights, the hero portraits and the animator's four looks.
void PowerCard3D(engine::Object& root, const OfferedPowerServices& services, const KeywordButtonServices& keywords) {
  engine::Engine& engine = root.GetEngine();
  auto& card = root.Add<PowerCard3DHandler>(services);
  engine::Animator& animator = root.Add<engine::Animator>();
  animator.SetController(PowerCard3DController());
  card.m_CardAnimation = &animator;
  card.m_RendererImage = &CardRenderer(root, C::kPicture);
  card.m_FrameRenderer = &CardRenderer(root, C::kFrame);
  card.m_RendererImageMobile = &CardRenderer(root, C::kPictureMobile);
  card.m_FrameRendererMobile = &CardRenderer(root, C::kFrameMobile);
  card.m_FrameRendererMobile.Get()->GetObject().SetActive(false);
  card.m_FrameBase = Texture("power_frame_base");
  card.m_FrameMech = Texture("power_frame_mech");
  card.m_FrameSpirit = Texture("power_frame_spirit");
  card.m_LoadingTexture = Texture("power_picture_loading");
  // The labels of each layout go straight into the handler's fields. The desktop canvas starts
  // shown and the phone one hidden.
  card.m_ContainerCanvasDesktop =
      &CardCanvas(root, C::kCanvasDesktop, card.m_TextPowerName, card.m_TextPowerDescription, true);
  card.m_ContainerCanvasMobile =
      &CardCanvas(root, C::kCanvasMobile, card.m_TextPowerNameMobile, card.m_TextPowerDescriptionMobile, false);
  engine::Object& interactable = engine.CreateObject(C::kCanvasInteractable, &root);
  // One portrait and 40 more than the card's height. The portraits, the column and the keyword row
  // all hang under this object, apart from the renderers.
  interactable.Add<engine::RectNode>().SetSizeDelta({kPowerCardWidth, kPowerCardHeight + kPortraitSize + 40.0f});
  card.m_CanvasInteractable = &interactable.Add<engine::Canvas>();
  // Pairs each gem's object name with the address of its handler field, so a single loop can
  // create and store them. All start hidden, so none shows before a rarity is known.
  for (auto [id, gem] : {std::pair{C::kCommonGem, &card.m_CommonGem}, std::pair{C::kRareGem, &card.m_RareGem},
                         std::pair{C::kEpicGem, &card.m_EpicGem}, std::pair{C::kLegendaryGem, &card.m_LegendaryGem}}) {
    engine::Object& object = engine.CreateObject(id, &root);
    object.SetActive(false);
    *gem = &object;
  }
  for (auto [id, highlight] : {std::pair{C::kHoverHighlight, &card.m_HoverHighlight},
                               std::pair{C::kSelectedHighlight, &card.m_SelectedHighlight}}) {
    engine::Object& object = engine.CreateObject(id, &root);
    object.SetActive(false);
    *highlight = &object;
  }
  card.m_PowerChoices =
      &PortraitRow(interactable, {0.0f, -kPowerCardHeight * 0.5f - kPortraitSize * 0.5f - 20.0f}, card.m_ChoiceButtons);
  // Only an empty, hidden panel here. Unlike the flat card, this one gets no list of effect cards,
  // just the pivot.
  engine::Object& column =
      kit::Panel(interactable, C::kColumn, {kPowerCardWidth * 0.5f + 125.0f, 0.0f}, {230.0f, kPowerCardHeight}, false);
  card.m_ControlPivot = column.Get<engine::RectNode>();
  engine::Object& row =
      kit::Panel(interactable, C::kKeywords, {0.0f, -kPowerCardHeight * 0.5f - 40.0f}, {kPowerCardWidth, 70.0f}, false);
  card.m_ContainerKeywords = &row;
  BuildKeywordButtonRow(row, kCardKeywordButtons, card.m_KeywordButtons, keywords);
  // What the pointer's ray through the UI camera hits: two levels under
  // the card, as the fight's pointer looks for it.
  engine::Object& body = engine.CreateObject(C::kBody, &root);
  engine::Object& hit = engine.CreateObject(C::kHitArea, &body);
  // The layer and the collider go on the inner object, not on the body between it and the root, so
  // keep this nesting if the tree is changed.
  hit.SetLayer(kUiLayer);
  hit.Add<engine::BoxCollider>().size = {kPowerCardWidth, kPowerCardHeight, 10.0f};
  // Comes out of the template inactive, so whoever instantiates the card has to activate it. Doing
  // this last means the whole tree is built first.
  root.SetActive(false);
}

}  // namespace

// May be called repeatedly: the flat card's template stands for all four, which are registered
// together, so a second call returns without doing anything.
void RegisterPowerCardTemplates(engine::Engine& engine) {
  engine::Templates& templates = engine.GetTemplates();
  if (templates.IsRegistered(PowerCardTemplates::kPowerCard)) return;
  // The seats are looked up once, at registration, and the services drawn from them are copied
  // into the builders. Whatever fills the seats should be in place before this call.
  const CardSeats seats = FindCardSeats(engine);
  templates.Register(PowerCardTemplates::kPowerCard,
                     [services = PowerCardServicesOf(seats)](engine::Object& root) { PowerCard(root, services); });
  // Needs no services, so the function is registered as it is. It may come before or after the
  // cards that use it, since they look it up only when one of them is built.
  templates.Register(PowerCardTemplates::kHeroPortrait, HeroPortrait);
  templates.Register(PowerCardTemplates::kItemCard,
                     [services = OfferedPowerServicesOf(seats)](engine::Object& root) { ItemCard(root, services); });
  templates.Register(PowerCardTemplates::kPowerCard3D,
                     [services = OfferedPowerServicesOf(seats), keywords = KeywordButtonServicesOf(seats)](
                         engine::Object& root) { PowerCard3D(root, services, keywords); });
}

}  // namespace fight
