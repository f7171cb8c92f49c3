/*
 * Builds the node tree of the summary tab in code and binds its nodes to the handlers that later
 * drive them. FillSummaryTab prepares the tab object with its size, canvas, background and title,
 * then calls BuildSummaryTab, which adds the handler and calls BuildSummaryBlock for three allies,
 * three enemies and one boss. The helpers before them each make one kind of part and return it,
 * and the caller stores its address in a field of a handler. Apart from the title, the texts start
 * empty here.
 */
#include "fight/hud/tab_summary_layout.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/slider.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/hud/hud_templates.h"
#include "fight/hud/stats_labels.h"
#include "fight/hud/stats_summary_handler.h"
#include "fight/hud/status_effect_handler.h"
#include "fight/hud/tab_character_hud_handler.h"
#include "fight/hud/tab_item_handler.h"
#include "fight/hud/tab_item_layout.h"
#include "fight/hud/tab_skill_handler.h"
#include "fight/hud/tab_summary_handler.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"

namespace fight {

namespace {

using C = TabSummaryControls;

// Blocks are stacked 180 apart, so a height of 170 leaves a gap of 10. A taller block needs a
// larger step in both block loops of BuildSummaryTab.
constexpr engine::Vec2 kBlockSize{560.0f, 170.0f};
constexpr engine::Color kBlockColour{0.1f, 0.12f, 0.18f, 0.95f};
constexpr engine::Color kHeaderColour{0.16f, 0.18f, 0.26f, 1.0f};
constexpr engine::Color kEmptySlotColour{0.22f, 0.25f, 0.33f, 1.0f};
constexpr float kSkillSide = 48.0f;
constexpr float kItemSide = 36.0f;
constexpr float kTabStatusSide = 26.0f;
constexpr engine::Color kHealthBarColour{0.3f, 0.85f, 0.35f, 1.0f};

// Makes an empty label for a handler to write into, centred vertically in its box.
engine::Label& Text(engine::Object& parent, const char* id, engine::Vec2 at, engine::Vec2 size, float fontSize,
                    engine::TextAlign align = engine::TextAlign::Left) {
  engine::Label& label = ui::kit::Label(parent, id, "", at, size);
  label.SetFontSize(fontSize);
  label.SetAlignment(align);
  label.SetVerticalAlign(engine::VerticalAlign::Middle);
  return label;
}

// Turns a kit slider into a bar that only displays: input is off, the handle is hidden and the
// fill takes the given colour. Handle and fill are looked up by child name, and a slider that
// lacks one of them just skips that step.
engine::Slider& Bar(engine::Object& parent, const char* id, engine::Vec2 at, engine::Vec2 size, engine::Color fill) {
  engine::Slider& bar = ui::kit::Slider(parent, id, at, size);
  bar.SetInteractable(false);
  if (engine::Object* handle = bar.GetObject().FindChild("Handle")) handle->SetActive(false);
  engine::Object* part = bar.GetObject().FindChild("Fill");
  if (engine::Image* image = part != nullptr ? part->Get<engine::Image>() : nullptr) image->SetColor(fill);
  return bar;
}

TabItemHandler& ItemSlot(engine::Object& parent, const std::string& id, engine::Vec2 at) {
  return BuildTabItemSlot(parent, id, at, kItemSide, 6.0f);
}

// Builds the left part of a block. Positions inside are relative to this panel, which is 240 wide
// around x = -150 and so ends at -30 in the block. The first stat column, 100 wide around 30,
// starts at -20, so the panel has 10 units left to grow.
TabCharacterHUDHandler& CharacterTab(engine::Object& block) {
  engine::Object& root = ui::kit::Panel(block, "CharacterTab", {-150.0f, 20.0f}, {240.0f, 120.0f});
  TabCharacterHUDHandler& tab = root.Add<TabCharacterHUDHandler>();
  tab.m_HeroImage = &ui::kit::Image(root, "Portrait", {-82.0f, 18.0f}, {70.0f, 70.0f});
  tab.m_ElementIcon = &ui::kit::Image(root, "Element", {-56.0f, 46.0f}, {24.0f, 24.0f});
  engine::Slider& health = Bar(root, C::kHealth, {62.0f, 40.0f}, {120.0f, 16.0f}, kHealthBarColour);
  tab.m_HealthBar = &health;
  // This is the same child that Bar tinted. If the slider has no such child, the handler is left
  // without a bar image.
  if (engine::Object* fill = health.GetObject().FindChild("Fill")) tab.m_HealthBarImage = fill->Get<engine::Image>();
  tab.m_HealthBarGreenSprite = engine::Sprite::Make("health_bar_green", 120.0f, 16.0f);
  tab.m_HealthBarYellowSprite = engine::Sprite::Make("health_bar_yellow", 120.0f, 16.0f);
  tab.m_HealthBarRedSprite = engine::Sprite::Make("health_bar_red", 120.0f, 16.0f);
  tab.m_HealthValue = &Text(root, "HealthValue", {62.0f, 18.0f}, {120.0f, 26.0f}, 20.0f);
  // Bar and value hang under one container, so switching that container shows or hides both. The
  // bar ends at -20 + 45 = 25, just where the value's box begins (45 - 20).
  engine::Object& shield = ui::kit::Panel(root, C::kShield, {62.0f, -4.0f}, {120.0f, 22.0f}, false);
  tab.m_ContainerShield = &shield;
  tab.m_ShieldBar = &Bar(shield, "ShieldBar", {-20.0f, 0.0f}, {90.0f, 10.0f}, ui::kit::palette::kShieldBar);
  tab.m_ShieldValue = &Text(shield, "ShieldValue", {45.0f, 0.0f}, {40.0f, 22.0f}, 18.0f);
  // The count comes from the handler's own constant, so the list and the handler agree on it.
  // Icons 26 wide at a step of 28 leave a gap of 2: the first sits at -104, the second at -76.
  for (std::size_t k = 0; k < TabCharacterHUDHandler::kStatusIcons; ++k) {
    const float x = -104.0f + 28.0f * static_cast<float>(k);
    StatusEffectHandler& icon = BuildStatusIcon(root, "Status" + std::to_string(k), {x, -40.0f});
    // Scaled, not resized: the icon's picture and frames keep their own size.
    const float scale = kTabStatusSide / kStatusIconSide;
    icon.GetObject().GetTransform().SetLocalScale({scale, scale, 1.0f});
    // Blank until a status comes: a block without items never blanks them.
    icon.SetBlank();
    tab.m_StatusEffects.emplace_back(&icon);
  }
  // The single slot spans 82 to 118 and the row of three spans -2 to 114, so the two containers
  // overlap. They are alternatives, and showing both would put one over the other.
  engine::Object& pvp = ui::kit::Panel(root, "ItemsPvp", {100.0f, -40.0f}, {kItemSide, kItemSide});
  tab.m_ContainerItemPVP = &pvp;
  tab.m_ItemPVP = &ItemSlot(pvp, C::kItemPvp, {0.0f, 0.0f});
  engine::Object& pve = ui::kit::Panel(root, "ItemsPve", {56.0f, -40.0f}, {3.0f * kItemSide + 8.0f, kItemSide});
  tab.m_ContainerItemsPVE = &pve;
  for (int k = 0; k < kSummaryPveItems; ++k) {
    // Subtracting 1 centres three slots: at a step of 40 they sit at -40, 0 and 40, and their
    // outer edges at -58 and 58 fill the container's width of 116. Another number of slots needs
    // another offset and width.
    const float x = (static_cast<float>(k) - 1.0f) * (kItemSide + 4.0f);
    tab.m_ItemsPVE.emplace_back(&ItemSlot(pve, C::kItemPve + std::to_string(k), {x, 0.0f}));
  }
  return tab;
}

// Builds one icon with a number beside it. The icon is fixed here, while the number stays empty
// until something is written through m_number.
StatHandler& Stat(engine::Object& parent, const std::string& id, engine::Vec2 at, const char* icon) {
  engine::Object& root = ui::kit::Panel(parent, id, at, {100.0f, 26.0f});
  StatHandler& stat = root.Add<StatHandler>();
  engine::Image& picture = ui::kit::Image(root, "Icon", {-38.0f, 0.0f}, {22.0f, 22.0f});
  picture.SetSprite(engine::Sprite::Make(icon, 22.0f, 22.0f));
  stat.m_icon = &picture;
  stat.m_number = &Text(root, "Number", {14.0f, 0.0f}, {76.0f, 26.0f}, 20.0f);
  return stat;
}

// Builds a skill slot as a button that carries its handler on the same object. The click is bound
// by the method's name as a string, so renaming ShowSkillDetails means changing the string too.
TabSkillHandler& SkillSlot(engine::Object& parent, const std::string& id, engine::Vec2 at) {
  engine::Button& button = ui::kit::Button(parent, id, "", at, {kSkillSide, kSkillSide});
  TabSkillHandler& slot = button.GetObject().Add<TabSkillHandler>();
  ui::kit::OnClick(button, slot, "ShowSkillDetails");
  slot.m_Border = button.GetObject().Get<engine::Image>();
  // An undiscovered skill's slot reads as an empty socket.
  if (engine::Image* border = slot.m_Border.Get()) border->SetColor(kEmptySlotColour);
  // The picture is 6 smaller than the slot, which leaves 3 of the border visible on each side. It
  // starts hidden, so an empty slot shows the border's colour instead of a blank picture.
  engine::Image& picture =
      ui::kit::Image(button.GetObject(), "Picture", {0.0f, 0.0f}, {kSkillSide - 6.0f, kSkillSide - 6.0f});
  picture.GetObject().SetActive(false);
  slot.m_Sprite = &picture;
  slot.m_Level = &Text(button.GetObject(), "Level", {14.0f, -16.0f}, {24.0f, 18.0f}, 16.0f, engine::TextAlign::Right);
  return slot;
}

// Builds a row of life icons, all on the `empty` sprite, and appends them to `icons` from left to
// right, so an index in the list is a place in the row. The icons sit at -38, 0, 38 and so on. A
// second call with the same list would add to it, not replace it.
engine::Object& Lives(engine::Object& parent, const char* id, engine::Vec2 at,
                      std::vector<engine::Ref<engine::Image>>& icons, const engine::SpritePtr& empty) {
  engine::Object& root = ui::kit::Panel(parent, id, at, {120.0f, 36.0f});
  for (std::size_t k = 0; k < TabSummaryHandler::kLifeIcons; ++k) {
    engine::Image& icon = ui::kit::Image(root, "Life" + std::to_string(k),
                                         {-38.0f + 38.0f * static_cast<float>(k), 0.0f}, {32.0f, 32.0f});
    icon.SetSprite(empty);
    icons.emplace_back(&icon);
  }
  return root;
}

// Hands the label back through `count`, because the return value is the container that the caller
// binds separately.
engine::Object& Kills(engine::Object& parent, const char* id, engine::Vec2 at, engine::Ref<engine::Label>& count) {
  engine::Object& root = ui::kit::Panel(parent, id, at, {160.0f, 40.0f}, false);
  engine::Image& skull = ui::kit::Image(root, "Skull", {-50.0f, 0.0f}, {32.0f, 32.0f});
  skull.SetSprite(engine::Sprite::Make("kill_skull", 32.0f, 32.0f));
  count = &Text(root, "Count", {20.0f, 0.0f}, {100.0f, 40.0f}, 28.0f);
  return root;
}

// Builds one player's header line. The name's box ends at 30, the trophies span 40 to 180 and the
// level 210 to 270, so a wider name box has only 10 units before it meets the trophies.
StatsPlayerHandler& PlayerHeader(engine::Object& parent, const char* id, engine::Vec2 at) {
  engine::Object& root = ui::kit::Panel(parent, id, at, {560.0f, 50.0f});
  ui::kit::Image(root, "Background", {0.0f, 0.0f}, {560.0f, 50.0f}).SetColor(kHeaderColour);
  StatsPlayerHandler& header = root.Add<StatsPlayerHandler>();
  header.m_PlayerName = &Text(root, "Name", {-120.0f, 0.0f}, {300.0f, 44.0f}, 26.0f);
  header.m_Trophies = &Text(root, "Trophies", {110.0f, 0.0f}, {140.0f, 44.0f}, 24.0f);
  header.m_Level = &Text(root, "Level", {240.0f, 0.0f}, {60.0f, 44.0f}, 24.0f);
  return header;
}

}  // namespace

// Builds one character block, the same for allies, enemies and the boss, at an offset within
// `parent`. The background is made before the parts that lie on it. Stats, skills and perks are
// appended in index order, so their places on screen follow their places in the handler's lists.
StatsSummaryHandler& BuildSummaryBlock(engine::Object& parent, const char* id, float x, float y) {
  engine::Object& root = ui::kit::Panel(parent, id, {x, y}, kBlockSize);
  ui::kit::Image(root, "Background", {0.0f, 0.0f}, kBlockSize).SetColor(kBlockColour);
  StatsSummaryHandler& block = root.Add<StatsSummaryHandler>();
  block.m_CharacterHUD = &CharacterTab(root);
  // This order fixes which stat each entry of m_Stats shows, so the code that fills the numbers
  // has to keep to it.
  const char* icons[] = {"stat_attack", "stat_healing", "stat_crit_chance", "stat_crit_damage"};
  for (int k = 0; k < 4; ++k) {
    // The remainder picks the column and the quotient the row: k = 3 gives column 1 and row 1, at
    // (140, 30).
    const engine::Vec2 at{30.0f + 110.0f * static_cast<float>(k % 2), 60.0f - 30.0f * static_cast<float>(k / 2)};
    block.m_Stats.emplace_back(&Stat(root, "Stat" + std::to_string(k), at, icons[k]));
  }
  engine::Object& skills = ui::kit::Panel(root, "Skills", {110.0f, -50.0f}, {5.0f * (kSkillSide + 4.0f), kSkillSide});
  block.m_SkillsContainer = &skills;
  for (int k = 0; k < kSummarySkillSlots; ++k) {
    // Subtracting 2 centres five slots: at a step of 52 they run from -104 to 104. This 2 and the
    // 5 in the container's width both have to change with kSummarySkillSlots.
    const float at = (static_cast<float>(k) - 2.0f) * (kSkillSide + 4.0f);
    block.m_Skills.emplace_back(&SkillSlot(skills, C::kSkill + std::to_string(k), {at, 0.0f}));
  }
  engine::Engine& engine = root.GetEngine();
  // Registration comes before the lookup, which reads the template it provides. It runs once per
  // block, so seven times for a whole tab.
  RegisterCardTemplates(engine);
  // Without the template the block is still built, and m_UltimateContainer stays unset.
  if (const engine::Object* card = engine.GetTemplates().Get(CardTemplates::kSummaryCard)) {
    engine::Object& ultimate = engine::Instantiate(*card, &root);
    ultimate.SetName("Ultimate");
    if (engine::RectNode* rect = ultimate.Get<engine::RectNode>()) {
      rect->SetAnchoredPosition({245.0f, 20.0f});
      ultimate.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
    }
    block.m_UltimateContainer = ultimate.Get<SkillVisualsHandler>();
  }
  for (int k = 0; k < kSummaryPerkSlots; ++k) {
    // Slots 36 wide sit at 30, 72 and 114, with gaps of 6.
    const float at = 30.0f + 42.0f * static_cast<float>(k);
    block.m_PerkSlots.emplace_back(&ui::kit::Panel(root, "Perk" + std::to_string(k), {at, 0.0f}, {36.0f, 36.0f}));
  }
  // Beside the portrait, clear of its picture, before the health bar.
  engine::Object& level = ui::kit::Panel(root, "HeroLevel", {-178.0f, 38.0f}, {26.0f, 30.0f});
  // In the block's coordinates the portrait ends at -197 and the health bar starts at -148. The
  // level's box spans -191 to -165, so moving any of the three means checking the other two.
  block.m_ContainerHeroLevel = &level;
  block.m_HeroLevelText = &Text(level, "Level", {0.0f, 0.0f}, {26.0f, 30.0f}, 22.0f, engine::TextAlign::Center);
  return block;
}

// Adds the handler to `tab` and binds its parts. It sets neither size nor canvas, so a caller that
// does not come through FillSummaryTab has to provide them.
TabSummaryHandler& BuildSummaryTab(engine::Object& tab) {
  TabSummaryHandler& summary = tab.Add<TabSummaryHandler>();
  engine::Object& rounds = ui::kit::Panel(tab, C::kRound, {-470.0f, 300.0f}, {240.0f, 80.0f});
  StatsRoundsHandler& roundLine = rounds.Add<StatsRoundsHandler>();
  roundLine.m_Rounds = &Text(rounds, "Text", {0.0f, 0.0f}, {240.0f, 80.0f}, 26.0f);
  summary.m_RoundAndStage = &roundLine;
  summary.m_SpeedTokenFirst = engine::Sprite::Make("speed_token_first", 56.0f, 56.0f);
  summary.m_SpeedTokenSecond = engine::Sprite::Make("speed_token_second", 56.0f, 56.0f);
  // Right of the title, clear of its text.
  summary.m_SpeedToken = &ui::kit::Image(tab, C::kSpeedToken, {250.0f, 300.0f}, {56.0f, 56.0f});
  summary.m_Player1 = &PlayerHeader(tab, C::kPlayer1, {-300.0f, 240.0f});
  summary.m_Player2 = &PlayerHeader(tab, C::kPlayer2, {300.0f, 240.0f});
  for (int k = 0; k < kSummaryBlocksPerSide; ++k) {
    const float y = 110.0f - 180.0f * static_cast<float>(k);
    // The id is a temporary string that lives until the end of this statement, so its pointer is
    // valid during the call but must not be kept beyond it.
    summary.m_SummaryP1.emplace_back(&BuildSummaryBlock(tab, (C::kAllyBlock + std::to_string(k)).c_str(), -300.0f, y));
  }
  // The enemy blocks get a panel of their own so that they can be switched as one against the boss
  // panel, which has the same place and size.
  engine::Object& enemies = ui::kit::Panel(tab, C::kEnemyTab, {300.0f, -70.0f}, {580.0f, 540.0f});
  summary.m_EnemyTab = &enemies;
  for (int k = 0; k < kSummaryBlocksPerSide; ++k) {
    // The panel lies at y = -70, so 180, 0 and -180 become 110, -70 and -250 on the tab, level
    // with the ally blocks.
    const float y = 180.0f - 180.0f * static_cast<float>(k);
    summary.m_SummaryP2.emplace_back(
        &BuildSummaryBlock(enemies, (C::kEnemyBlock + std::to_string(k)).c_str(), 0.0f, y));
  }
  engine::Object& boss = ui::kit::Panel(tab, C::kBossTab, {300.0f, -70.0f}, {580.0f, 540.0f}, false);
  summary.m_BossTab = &boss;
  summary.m_BossName = &Text(boss, C::kBossName, {0.0f, 220.0f}, {560.0f, 50.0f}, 32.0f, engine::TextAlign::Center);
  summary.m_BossStats = &BuildSummaryBlock(boss, "BossBlock", 0.0f, 100.0f);
  // The empty sprite has to exist before the two Lives calls, which put it on their icons at once.
  summary.m_EmptyLive = engine::Sprite::Make("life_empty", 32.0f, 32.0f);
  summary.m_FilledLive = engine::Sprite::Make("life_filled", 32.0f, 32.0f);
  summary.m_ContainerPlayerLives =
      &Lives(tab, C::kPlayerLives, {-500.0f, -330.0f}, summary.m_PlayerLives, summary.m_EmptyLive);
  summary.m_ContainerEnemyLives =
      &Lives(tab, C::kEnemyLives, {500.0f, -330.0f}, summary.m_EnemyLives, summary.m_EmptyLive);
  // The kill counters take the same spots as the lives, so on each side only one of the two can be
  // shown without overlap.
  summary.m_ContainerPlayerKills = &Kills(tab, C::kPlayerKills, {-500.0f, -330.0f}, summary.m_PlayerKills);
  summary.m_ContainerEnemyKills = &Kills(tab, C::kEnemyKills, {500.0f, -330.0f}, summary.m_EnemyKills);
  return summary;
}

// Prepares `tab` and then fills it; meant to run once per object, since it adds a canvas and,
// through BuildSummaryTab, a handler.
TabSummaryHandler& FillSummaryTab(engine::Object& tab) {
  ui::kit::SizeNode(tab, kSummaryTabSize);
  engine::Canvas& own = tab.Add<engine::Canvas>();
  // With the override on, the tab sorts by its own order, set next, instead of following the
  // canvas above it.
  own.SetOverrideSorting(true);
  own.SetSortingOrder(TabSummaryHandler::kRestingSortingOrder);
  ui::kit::Image(tab, "Background", {0.0f, 0.0f}, kSummaryTabSize).SetColor(ui::kit::palette::kBanner);
  engine::Label& title = ui::kit::Label(tab, "Title", "GAMEPLAY/TID_SUMMARY", {0.0f, 310.0f}, {400.0f, 50.0f});
  title.SetFontSize(36.0f);
  title.SetAlignment(engine::TextAlign::Center);
  title.SetVerticalAlign(engine::VerticalAlign::Middle);
  return BuildSummaryTab(tab);
}

}  // namespace fight
