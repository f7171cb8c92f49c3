/*
 * Builds the whole skill details popup in code and stores each control it makes in the handler
 * field that the popup's logic later reads. Two handlers share the tree: the popup handler on the
 * root, and the tab handler on the info panel, which holds the containers and their tab buttons.
 * The work runs from the card templates and the root to the card column, the tabs and containers,
 * and last the controls that lie on top. Clicks are bound by method name as text, so renaming a
 * bound handler method means changing the string here too. Parts made from a template are skipped
 * when it isn't registered, which leaves their fields unset.
 */
#include "menus/details/skill_details_layout.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/ui_graphic.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/face_layout.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/cards/skill_visuals_level.h"
#include "fight/cards/spell_next_level_description_handler.h"
#include "fight/cards/spell_upgrade_info.h"
#include "menus/details/popup_skill_details_handler.h"
#include "menus/details/skill_info_containers_handler.h"
#include "menus/details/upgrade_skill_handler.h"
#include "menus/details/upgrade_skill_max_button.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/popups/popup_kind.h"
#include "ui/toolkit/buttons/button_visuals.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = SkillDetailsControls;

constexpr engine::Vec2 kWindow{1600.0f, 960.0f};
// Shared by the panel that holds the containers and by every container in it, so they cover the
// same area and can replace one another.
constexpr engine::Vec2 kContainer{880.0f, 700.0f};
constexpr engine::Vec2 kTab{200.0f, 64.0f};
constexpr engine::Vec2 kBar{420.0f, 34.0f};
constexpr engine::Vec2 kCardColumnAt{-470.0f, 10.0f};
constexpr float kCardScale = 0.9f;
// Counts the dividing lines, not the parts between them: ten lines give eleven parts.
constexpr int kUltimateSegments = 10;
constexpr engine::Color kPanel{0.11f, 0.13f, 0.19f, 1.0f};
// Also the base colour of the buttons that aren't tabs, such as runes, mint and close.
constexpr engine::Color kTabColour{0.2f, 0.26f, 0.38f, 1.0f};
constexpr engine::Color kMark{0.95f, 0.8f, 0.3f, 1.0f};
// Mostly transparent, so what lies under an effect can still be seen.
constexpr engine::Color kEffect{0.5f, 0.9f, 1.0f, 0.35f};
// The ultimate's bar, cut into its segments.
constexpr engine::Color kUltimateFill{0.95f, 0.55f, 0.2f, 1.0f};
constexpr engine::Color kSegmentLine{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color kUpgradeArrow{0.85f, 1.0f, 0.3f, 1.0f};
constexpr engine::Color kTutorialBand{0.1f, 0.1f, 0.1f, 0.9f};

engine::Object& Effect(engine::Object& parent, const char* id, engine::Vec2 at, engine::Vec2 size) {
  engine::Object& effect = kit::Panel(parent, id, at, size, false);
  engine::Image& image = effect.Add<engine::Image>();
  image.SetColor(kEffect);
  // An effect lies over working controls, and without this it would catch the clicks meant for
  // them.
  image.SetRaycastTarget(false);
  return effect;
}

engine::Image& FilledBar(engine::Object& parent, const char* id, engine::Vec2 size) {
  engine::Image& bar = kit::Image(parent, id, {0.0f, 0.0f}, size);
  // The bar keeps its full size, and its level is shown by how much of the image is filled from
  // the side. Whoever holds the image sets the amount, not the width.
  bar.SetType(engine::ImageType::Filled);
  bar.SetFillMethod(engine::FillMethod::Horizontal);
  bar.SetRaycastTarget(false);
  return bar;
}

// Gives a button its colour handling. The base colour goes to both the image and the visuals, so
// the two agree from the start. Each call adds a component, so call it once per button; the result
// is returned for callers that keep it or, like the mint button, add a loading sign.
ui::ButtonVisuals& Visuals(engine::Button& button, engine::Color base) {
  // A button without an image still gets its visuals, only with no background to colour.
  auto* background = button.GetObject().Get<engine::Image>();
  if (background != nullptr) background->SetColor(base);
  auto& visuals = button.GetObject().Add<ui::ButtonVisuals>();
  visuals.m_Button = &button;
  visuals.m_ButtonBackground = background;
  visuals.m_ChangeBaseColor = true;
  visuals.m_BaseColorBackground = base;
  visuals.m_DisabledColorBackground = kit::palette::kGreyed;
  return visuals;
}

engine::Object& SelectedMark(engine::Object& tab) {
  // Sits right under the tab: a tab 64 high ends at -32, and a mark 8 high centred on -36 covers
  // -32 to -40.
  engine::Object& mark = kit::Panel(tab, "Selected", {0.0f, -36.0f}, {kTab.x, 8.0f}, false);
  mark.Add<engine::Image>().SetColor(kMark);
  return mark;
}

// The card, its level, the owner, the ultimate and the copies.
void BuildCardColumn(engine::Object& root, PopupSkillDetailsHandler& h) {
  engine::Engine& engine = root.GetEngine();
  engine::Object& column = kit::Panel(root, "CardColumn", kCardColumnAt, {560.0f, 900.0f});
  h.m_HorizontalLayout = column.Get<engine::RectNode>();
  // Must be the position the column was built at, since the handler keeps it next to the column's
  // rect.
  h.m_CardColumnAt = kCardColumnAt;
  engine::Object& background = kit::Panel(column, "CardBackground", {0.0f, 80.0f}, {520.0f, 660.0f});
  engine::Image& gradient = background.Add<engine::Image>();
  gradient.SetRaycastTarget(false);
  h.m_GradientSkillRarityBackground = &gradient;
  h.m_ContainerBackground = background;
  // Without the template the popup is built with no card and m_SkillCard stays unset, so users of
  // that field have to check it, as PlayUpgradeAnim does.
  if (const engine::Object* face = engine.GetTemplates().Get(fight::CardTemplates::kExportCard)) {
    engine::Object& card = engine::Instantiate(*face, &column);
    card.SetName(C::kCard);
    // The same position as the card background, so the scaled card is centred on it.
    if (auto* rect = card.Get<engine::RectNode>()) rect->SetAnchoredPosition({0.0f, 80.0f});
    card.GetTransform().SetLocalScale({kCardScale, kCardScale, 1.0f});
    h.m_SkillCard = card.Get<fight::SkillVisualsHandler>();
  }
  fight::SkillVisualsLevel& level = fight::BuildLevelBadge(column, {0.0f, -250.0f}, {320.0f, 34.0f}, true, 24.0f);
  level.GetObject().SetName(C::kLevel);
  h.m_CurrentLevel = &level;
  engine::Object& owner = kit::Panel(column, C::kHeroOwner, {-220.0f, 380.0f}, {96.0f, 96.0f}, false);
  h.m_ImageHeroOwner = &kit::Image(owner, "Portrait", {0.0f, 0.0f}, {96.0f, 96.0f});
  h.m_ContainerHeroOwner = owner;

  engine::Object& ultimate = kit::Panel(column, C::kUltimate, {0.0f, -320.0f}, {460.0f, 90.0f}, false);
  kit::Image(ultimate, "Back", {0.0f, 10.0f}, kBar).SetColor(kPanel);
  engine::Object& barHolder = kit::Panel(ultimate, "Bar", {0.0f, 10.0f}, kBar);
  engine::Image& fill = FilledBar(barHolder, "Fill", kBar);
  fill.SetColor(kUltimateFill);
  h.m_SliderUltimate = &fill;
  for (int i = 0; i < kUltimateSegments; ++i) {
    // Dividing by the count plus one keeps the lines off the bar's ends. On a bar 420 wide the
    // first lies at -210 + 420 / 11, about -172, and the tenth at about 172.
    const float x = -kBar.x * 0.5f + kBar.x * static_cast<float>(i + 1) / static_cast<float>(kUltimateSegments + 1);
    engine::Object& segment = kit::Panel(ultimate, "Segment" + std::to_string(i), {x, 10.0f}, {3.0f, kBar.y}, false);
    segment.Add<engine::Image>().SetColor(kSegmentLine);
    // Stored from left to right, so an index in the list is also the line's place on the bar.
    h.m_UltimateSeparators.push_back(&segment);
  }
  h.m_TextUltimate = &kit::TextLine(ultimate, "Percent", {0.0f, 10.0f}, {200.0f, 30.0f}, 22.0f);
  h.m_TextUltimateSpeed = &kit::TextLine(ultimate, "Speed", {0.0f, -28.0f}, {420.0f, 30.0f}, 22.0f);
  h.m_ContainerUltimate = ultimate;

  h.m_CopiesText = &kit::TextLine(column, "Copies", {0.0f, -390.0f}, {460.0f, 34.0f}, 24.0f);
  engine::Button& buy =
      kit::Button(column, "Buy", "WEB3/TID_BUY", {0.0f, -430.0f}, {260.0f, 56.0f}, h, "OnBuySpellClicked");
  // Starts hidden and is left for the handler to show; the craft and mint animations hide it again
  // together with the copies line.
  buy.GetObject().SetActive(false);
  h.m_ButtonBuySpell = &buy;
  // The hold-to-preview of the card at its top level.
  engine::Object& preview = kit::Panel(column, C::kPreviewMax, {220.0f, 380.0f}, {110.0f, 56.0f}, false);
  preview.Add<engine::Image>().SetColor(kTabColour);
  kit::Label(preview, "Caption", "SKILLS/TID_BUTTON_MAX_UPGRADE", {0.0f, 0.0f}, {110.0f, 56.0f});
  // Not a kit button with a bound click: the component on this panel handles the press itself and
  // needs the popup to act on.
  preview.Add<UpgradeSkillMaxButton>().m_PopupSkillDetails = &h;
  h.m_ButtonMax = preview;
}

// The upgrade panel: the copies bar, its marks and the after-upgrade bar.
UpgradeSkillHandler& BuildProgress(engine::Object& container, PopupSkillDetailsHandler& h) {
  engine::Object& progress = kit::Panel(container, C::kProgress, {0.0f, -120.0f}, {kBar.x + 80.0f, 70.0f});
  // The handler sits on the very object that is stored as m_ContainerProgressBar below. Hiding
  // that container therefore hides the handler's own object, which is why the popup and not the
  // panel runs the task that fills the bar.
  auto& panel = progress.Add<UpgradeSkillHandler>();
  engine::Object& bars = kit::Panel(progress, "Bars", {0.0f, 0.0f}, kBar);
  engine::Image& back = kit::Image(bars, "Back", {0.0f, 0.0f}, kBar);
  back.SetColor(kPanel);
  engine::Image& fill = FilledBar(bars, "Fill", kBar);
  panel.m_ImageProgressBar = &fill;
  panel.m_ContainerProgression = bars;
  panel.m_ProgressBarVisuals = {engine::Ref<engine::Object>(&back.GetObject())};
  panel.m_TextProgressBar = &kit::TextLine(progress, "Text", {0.0f, 0.0f}, kBar, 22.0f);
  engine::Label& unlocking = kit::TextLine(progress, "Unlocking", {0.0f, 0.0f}, {kBar.x + 60.0f, 60.0f}, 20.0f);
  // Only the label component is switched off while its object stays active, so it has to be
  // brought back with SetEnabled, not SetActive.
  unlocking.SetEnabled(false);
  panel.m_TextUnlocking = &unlocking;
  // Stands just outside the bar: the bar ends at 210, and the arrow, 30 wide around 234, covers
  // 219 to 249, still within the panel's half width of 250.
  engine::Image& arrow = kit::Image(progress, "Arrow", {kBar.x * 0.5f + 24.0f, 0.0f}, {30.0f, 30.0f});
  arrow.SetColor(kUpgradeArrow);
  // The arrow is off twice, by its animator and by its object. Both have to be switched on before
  // it is seen moving.
  arrow.GetObject().Add<engine::Animator>().SetEnabled(false);
  arrow.GetObject().SetActive(false);
  panel.m_UpgradeArrow = &arrow;
  // Sixteen units larger than the bar each way, so the glow shows as a rim of 8 on every side.
  panel.m_UpgradeableBarFX = Effect(progress, "Glow", {0.0f, 0.0f}, {kBar.x + 16.0f, kBar.y + 16.0f});
  // The bar the after-upgrade animation drains.
  engine::Object& drain = kit::Panel(progress, "Drain", {0.0f, 0.0f}, kBar, false);
  // A second bar with the same place and size as the usual one, so the animation can take over
  // without a visible jump.
  auto& drainBar = drain.Add<ui::ImageProgressBarHandler>();
  engine::Image& drainFill = FilledBar(drain, "Main", kBar);
  // Uses the handler's own colour constant, so a change there reaches this bar as well.
  drainFill.SetColor(UpgradeSkillHandler::kCopiesEnoughColour.ToColor());
  drainBar.m_MainProgressImage = &drainFill;
  drainBar.m_Text = &kit::TextLine(drain, "Text", {0.0f, 0.0f}, kBar, 22.0f);
  panel.m_ProgressBarHandler = &drainBar;
  h.m_UpgradeSkillHandler = &panel;
  h.m_ContainerProgressBar = progress;
  return panel;
}

void BuildUpgradeContainer(engine::Object& containers, PopupSkillDetailsHandler& h, SkillInfoContainersHandler& tabs) {
  engine::Engine& engine = containers.GetEngine();
  engine::Object& upgrade = kit::Panel(containers, C::kUpgradeContainer, {0.0f, 0.0f}, kContainer, false);
  tabs.m_UpgradeContainer = upgrade;
  // Made before the progress panel, which receives a copy of the reference further down; in the
  // other order the panel would keep an unset one. Without the template both stay unset.
  if (const engine::Object* next = engine.GetTemplates().Get(fight::CardTemplates::kNextLevelDescription)) {
    engine::Object& made = engine::Instantiate(*next, &upgrade);
    made.SetName(C::kNextLevel);
    if (auto* rect = made.Get<engine::RectNode>()) rect->SetAnchoredPosition({0.0f, 150.0f});
    h.m_NextLevelDescription = made.Get<fight::SpellNextLevelDescriptionHandler>();
    h.m_ContainerNextLevel = made;
    if (fight::SpellNextLevelDescriptionHandler* description = h.m_NextLevelDescription.Get()) {
      // The upgrade button comes with the template and has to get its visuals here, unlike the
      // buttons made in this function.
      if (engine::Button* button = description->m_UpgradeButton.Get()) Visuals(*button, kTabColour);
    }
  }
  UpgradeSkillHandler& panel = BuildProgress(upgrade, h);
  panel.m_NextLevelDescription = h.m_NextLevelDescription;
  engine::Object& currencies = kit::Panel(upgrade, C::kCurrencies, {0.0f, -200.0f}, {420.0f, 50.0f}, false);
  kit::Label(currencies, "Caption", "MISC/TID_RUNESTONES", {-90.0f, 0.0f}, {260.0f, 44.0f}).SetFontSize(26.0f);
  h.m_CurrencySoft = &kit::TextLine(currencies, "Soft", {140.0f, 0.0f}, {160.0f, 44.0f}, 26.0f);
  h.m_ContainerCurrencies = currencies;
  // The returned visuals aren't kept, as no field refers to this button; only its click, bound by
  // name, leads back to the popup.
  Visuals(kit::Button(upgrade, C::kRunes, "SKILLS/TID_BUTTON_RUNES", {0.0f, -280.0f}, {260.0f, 56.0f}, h,
                      "OnRunesButtonClicked"),
          kTabColour);
  if (const engine::Object* info = engine.GetTemplates().Get(fight::CardTemplates::kUpgradeInfo)) {
    engine::Object& made = engine::Instantiate(*info, &upgrade);
    made.SetName(C::kUpgradeInfo);
    if (auto* rect = made.Get<engine::RectNode>()) rect->SetAnchoredPosition({0.0f, 150.0f});
    // Shares its position with the next-level description, so it starts hidden and is shown by
    // SetUpgradeInfo during the level-up animation.
    made.SetActive(false);
    h.m_ContainerUpgradeInfo = made.Get<fight::SpellUpgradeInfo>();
  }
  h.m_OnUpgradeVFX = Effect(upgrade, "UpgradeVFX", {0.0f, 150.0f}, {440.0f, 300.0f});
}

void BuildOtherContainers(engine::Object& containers, PopupSkillDetailsHandler& h, SkillInfoContainersHandler& tabs) {
  engine::Engine& engine = containers.GetEngine();
  engine::Object& cosmetics = kit::Panel(containers, C::kCosmeticsContainer, {0.0f, 0.0f}, kContainer, false);
  // These three arrays and the loop bound go together by index. A further panel needs an entry in
  // each of them, and a bound name has to match a method of the tab handler.
  const char* panels[][2] = {
      {"Cosmetics", "SKILLS/TID_COSMETICS"}, {"Frames", "SKILLS/TID_FRAMES"}, {"Skins", "SKILLS/TID_SKINS"}};
  const char* calls[] = {"ShowCosmeticsPanel", "ShowFramesPanel", "ShowSkinsPanel"};
  engine::Ref<engine::Object>* refs[] = {&tabs.m_CosmeticsPanel, &tabs.m_FramesPanel, &tabs.m_SkinsPanel};
  for (int i = 0; i < 3; ++i) {
    // The suffix keeps the names apart: "FramesButton" opens the panel called "Frames". The
    // buttons stand at -220, 0 and 220, which leaves gaps of 20 between widths of 200.
    kit::Button(cosmetics, std::string(panels[i][0]) + "Button", panels[i][1],
                {-220.0f + 220.0f * static_cast<float>(i), 280.0f}, kTab, tabs, calls[i]);
    // Only the first panel is created with the flag set, so the cosmetics container opens on that
    // one.
    engine::Object& panel = kit::Panel(cosmetics, panels[i][0], {0.0f, -40.0f}, {820.0f, 560.0f}, i == 0);
    kit::Label(panel, "Caption", panels[i][1], {0.0f, 0.0f}, {600.0f, 60.0f});
    *refs[i] = panel;
  }
  tabs.m_CosmeticsContainer = cosmetics;

  engine::Object& tracking = kit::Panel(containers, C::kTrackingContainer, {0.0f, 0.0f}, kContainer, false);
  engine::Object& lines = kit::Panel(tracking, "Lines", {0.0f, 0.0f}, {640.0f, 660.0f});
  auto& grid = lines.Add<engine::GridLayout>();
  // Two cells and one gap take 620 of the 640 wide list. Eight rows need 8 * 70 + 7 * 8 = 616 of
  // its 660, so sixteen lines fit and a ninth row would run over.
  grid.SetCellSize({300.0f, 70.0f});
  grid.SetConstraint(engine::GridConstraint::FixedColumnCount);
  grid.SetConstraintCount(2);
  grid.SetSpacing({20.0f, 8.0f});
  h.m_TrackingContainer = lines;
  if (const engine::Object* slot = engine.GetTemplates().Get(fight::CardTemplates::kTrackingSlot)) {
    // The line template, kept hidden outside the list.
    engine::Object& made = engine::Instantiate(*slot, &tracking);
    made.SetName("TrackingLine");
    made.SetActive(false);
    h.m_SpellTrackingSlotHandler = made;
  }
  tabs.m_TrackingContainer = tracking;

  engine::Object& mint = kit::Panel(containers, C::kMintContainer, {0.0f, 0.0f}, kContainer, false);
  kit::Label(mint, "Caption", "WEB3/TID_MINT_INFO", {0.0f, 120.0f}, {760.0f, 120.0f});
  engine::Button& mintButton =
      kit::Button(mint, "Mint", "", {0.0f, -120.0f}, {300.0f, 70.0f}, h, "OnMintButtonClicked");
  ui::ButtonVisuals& mintVisuals = Visuals(mintButton, kTabColour);
  h.m_ButtonMint = &mintButton;
  // The button is made with an empty caption and gets its own text line, so the popup can hide the
  // text and show the loading sign in the same place during a request.
  h.m_ButtonMintText = &kit::TextLine(mintButton.GetObject(), "Text", {0.0f, 0.0f}, {300.0f, 70.0f}, 26.0f);
  engine::Object& loading =
      kit::Label(mintButton.GetObject(), "Loading", "MISC/TID_LOADING", {0.0f, 0.0f}, {300.0f, 70.0f}).GetObject();
  loading.SetActive(false);
  // The loading sign is known to both the button's visuals and the popup, which switches it
  // directly.
  mintVisuals.m_Loading = loading;
  h.m_ButtonMintLoading = loading;
  h.m_OnMintVFX = Effect(mint, "MintVFX", {0.0f, 0.0f}, {600.0f, 400.0f});
  tabs.m_MintContainer = mint;

  engine::Object& craft = kit::Panel(containers, C::kCraftContainer, {0.0f, 0.0f}, kContainer, false);
  kit::Label(craft, "Caption", "WEB3/TID_CRAFT_INFO", {0.0f, 120.0f}, {760.0f, 120.0f});
  h.m_ButtonCraft =
      &kit::Button(craft, "Craft", "WEB3/TID_CRAFT", {0.0f, -120.0f}, {300.0f, 70.0f}, h, "OnCraftButtonClicked");
  // Lies inside the craft container, so it can be seen only while that container is shown.
  h.m_OnCraftVFX = Effect(craft, "CraftVFX", {0.0f, 0.0f}, {600.0f, 400.0f});
  tabs.m_CraftContainer = craft;

  engine::Object& max = kit::Panel(containers, C::kMaxContainer, {0.0f, 0.0f}, kContainer, false);
  kit::Label(max, "Caption", "INFO/TID_MAX_LEVEL", {0.0f, 0.0f}, {600.0f, 80.0f}).SetFontSize(40.0f);
  tabs.m_MaxContainer = max;
}

void BuildTabs(engine::Object& column, SkillInfoContainersHandler& tabs) {
  engine::Object& row = kit::Panel(column, C::kTabs, {0.0f, 400.0f}, {880.0f, kTab.y});
  // The five arrays are matched by index, so the order must be the same in all of them. The tabs
  // stand at -330, -110, 110 and 330 and fill 860 of the row's 880. Crafting and the top level
  // have containers but no tab here, so the player can't open them from this row.
  const char* ids[] = {"Upgrade", "Cosmetics", "Tracking", "Mint"};
  const char* texts[] = {"SKILLS/TID_TAB_UPGRADE", "SKILLS/TID_TAB_COSMETICS", "SKILLS/TID_TAB_TRACKING",
                         "WEB3/TID_MINT"};
  const char* calls[] = {"ShowUpgradeContainer", "ShowCosmeticsContainer", "ShowTrackingContainer",
                         "ShowMintContainer"};
  engine::Ref<ui::ButtonVisuals>* buttons[] = {&tabs.m_UpgradeButton, &tabs.m_CosmeticsButton, &tabs.m_TrackingButton,
                                               &tabs.m_MintButton};
  engine::Ref<engine::Object>* marks[] = {&tabs.m_UpgradeButtonSelected, &tabs.m_CosmeticsButtonSelected,
                                          &tabs.m_TrackingButtonSelected, &tabs.m_MintButtonSelected};
  for (int i = 0; i < 4; ++i) {
    engine::Button& tab =
        kit::Button(row, ids[i], texts[i], {-330.0f + 220.0f * static_cast<float>(i), 0.0f}, kTab, tabs, calls[i]);
    *buttons[i] = &Visuals(tab, kTabColour);
    *marks[i] = SelectedMark(tab.GetObject());
  }
  tabs.m_ButtonsContainer = row;
}

}  // namespace

// Expects a bare root: the handler, the rect and the background image are all added here. The
// order of the steps matters, because later ones read fields that earlier ones have filled.
void BuildSkillDetailsLayout(engine::Object& root, const SkillDetailsServices& services) {
  // Has to come first, as the card column and the upgrade container look their templates up and
  // silently leave out what they don't find.
  fight::RegisterCardTemplates(root.GetEngine());
  auto& h = root.Add<PopupSkillDetailsHandler>(services);
  h.m_PopupType = ui::PopupKind::SKILL_DETAILS;
  // Everything below is built under an inactive root, and nothing in this function activates it,
  // so the popup stays hidden until it is opened.
  root.SetActive(false);
  root.Add<engine::RectNode>().SetSizeDelta(kWindow);
  root.Add<engine::Image>().SetColor(kit::palette::kDetailsWindow);
  BuildCardColumn(root, h);

  engine::Object& info = kit::Panel(root, C::kInfo, {330.0f, 0.0f}, {900.0f, 900.0f});
  h.m_ContainerInfo = info;
  auto& tabs = info.Add<SkillInfoContainersHandler>(services.m_Tabs);
  // The two handlers refer to each other. The tab handler must exist before BuildTabs, which binds
  // the tab clicks to it and fills its fields.
  tabs.m_Popup = &h;
  h.m_SkillInfoContainersHandler = &tabs;
  BuildTabs(info, tabs);
  // Moved down to leave room for the tabs: 700 high around -40, it ends at 310, while the selected
  // mark under the tab row reaches down to 360.
  engine::Object& containers = kit::Panel(info, "Containers", {0.0f, -40.0f}, kContainer);
  containers.Add<engine::Image>().SetColor(kPanel);
  BuildUpgradeContainer(containers, h, tabs);
  BuildOtherContainers(containers, h, tabs);

  engine::Button& close =
      kit::Button(root, C::kClose, "MISC/TID_BUTTON_CLOSE", {680.0f, -440.0f}, {200.0f, 56.0f}, h, "Close");
  Visuals(close, kTabColour);
  h.m_CloseButton = &close;
  engine::Object& tutorial = kit::Panel(root, C::kTutorial, {0.0f, -430.0f}, {1000.0f, 80.0f}, false);
  tutorial.Add<engine::Image>().SetColor(kTutorialBand);
  h.m_TextTutorial = &kit::TextLine(tutorial, "Text", {0.0f, 0.0f}, {980.0f, 70.0f}, 24.0f);
  h.m_ContainerTutorial = tutorial;
  // The upgrade step of the chest-room tutorial writes into the popup's own.
  if (UpgradeSkillHandler* upgrade = h.m_UpgradeSkillHandler.Get()) {
    upgrade->m_TextTutorial = h.m_TextTutorial;
    upgrade->m_ContainerTutorial = tutorial;
  }
  h.m_TextTapToClose =
      kit::Label(root, "TapToClose", "POPUPS/TID_TAP_TO_CLOSE", {0.0f, -470.0f}, {600.0f, 30.0f}).GetObject();
  h.m_TextTapToClose.Get()->SetActive(false);
  // Over everything while an animation waits for the player's tap.
  engine::Button& skip = kit::Button(root, C::kSkipAnim, "", {0.0f, 0.0f}, kWindow, h, "SkipUpgradeAnim");
  // The image is made invisible rather than removed, so the button keeps its surface over the
  // whole window for the tap.
  if (auto* image = skip.GetObject().Get<engine::Image>()) image->SetColor(engine::Color::Clear());
  skip.GetObject().SetActive(false);
  // The level-up, craft and mint animations show this object while they play. Its click runs
  // SkipUpgradeAnim, which sets the flag they wait for, so without it they would not finish.
  h.m_SkipAnimContainer = skip.GetObject();
}

}  // namespace menus
