/*
 * Lays out the raid popup's two pages and fills them from the player's current run and the raid
 * handed in. `BuildRaidLoreLayout` creates the controls and binds them to the handler's refs; the
 * constructor registers the methods the buttons call under the same control ids. `Setup` then
 * grows the perk rows, refills them and picks the opening page. It switches pages through the
 * methods the tab buttons use, so page and tab light change together.
 */
#include "fight/modes/popup_raid_lore_handler.h"

#include <string>

#include "content/defs/perk_def.h"
#include "content/defs/raid_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "fight/cards/perk_views.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "sim/values/ordered_dictionary.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/popups/popup_layouts.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace fight {

namespace {

using C = RaidLoreControls;
// A row holds the menus' perk entry (110 high) with a gap under it.
constexpr engine::Vec2 kRowSize{560.0f, 110.0f};
// Distance from one row's place to the next: 110 + 10 = 120, which puts the rows at y 180, 60, -60
// and so on.
constexpr float kRowHeight = kRowSize.y + 10.0f;

void Select(const engine::Ref<ui::ButtonVisuals>& tab) {
  if (ui::ButtonVisuals* button = tab.Get()) {
    button->m_StartSelected = true;
    button->ChangeSelectedState(ui::ButtonVisualState::CLICKED);
  }
}

// The shown page's tab keeps its light: as a selected button, not a hovered
// one, or the pointer leaving it would put it back to its resting look.
void LightTab(const engine::Ref<ui::ButtonVisuals>& lit, const engine::Ref<ui::ButtonVisuals>& other) {
  if (ui::ButtonVisuals* button = other.Get()) button->ChangeSelectedState(ui::ButtonVisualState::DEFAULT);
  if (ui::ButtonVisuals* button = lit.Get()) button->ChangeSelectedState(ui::ButtonVisualState::CLICKED);
}

}  // namespace

// Each key must equal the call name the layout passes to its button, here the control's own id; a
// key changed on one side only would leave that button without its method. `Close` is inherited.
PopupRaidLoreHandler::PopupRaidLoreHandler() {
  RegisterCall(C::kPowerTabButton, &PopupRaidLoreHandler::PowersTab);
  RegisterCall(C::kLoreTabButton, &PopupRaidLoreHandler::LoreTab);
  RegisterCall(C::kClose, &PopupRaidLoreHandler::Close);
}

// Can run again on the same popup, so everything it shows is set anew. The perks come from the
// player's progress; `raid` supplies only the two texts.
void PopupRaidLoreHandler::Setup(const RaidDef* raid) {
  SetupHeader(GameUtils::ToUpper(GameUtils::GetTranslation("MISC/TID_TEXT_RAIDS")),
              GameUtils::ToUpper(GameUtils::GetTranslation("POPUPS/TID_INFORMATION")));
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Without player data the list is empty, which leads to the lore page below.
  const std::vector<std::string> ids =
      player != nullptr ? player->m_RaidProgress.m_PowerIds : std::vector<std::string>();
  engine::Object* parent = m_ContainerPerkEntrySlots.Get();
  // Adds only the rows still missing. With one row present and three ids it makes rows 1 and 2, at
  // y 60 and -60; position and name both use the count before the new row is stored. An unbound
  // container adds none.
  while (parent != nullptr && m_PerkEntrySlots.size() < ids.size()) {
    const float y = -kRowHeight * static_cast<float>(m_PerkEntrySlots.size());
    m_PerkEntrySlots.emplace_back(
        &ui::kit::Panel(*parent, C::kPerkRow + std::to_string(m_PerkEntrySlots.size()), {0.0f, 180.0f + y}, kRowSize));
  }
  // Goes over all rows, not just the ids, so those left from a longer list are hidden: three rows
  // and one id leave rows 1 and 2 inactive.
  for (std::size_t i = 0; i < m_PerkEntrySlots.size(); ++i) {
    engine::Object* row = m_PerkEntrySlots[i].Get();
    if (row == nullptr) continue;
    row->SetActive(i < ids.size());
    if (i >= ids.size()) continue;
    const PerkDef* perk = GameUtils::GameData().FindPerkById(ids[i]);
    if (perk == nullptr) {
      GetEngine().GetJournal().Warning(kChannel, "no perk definition", {{"perk", ids[i]}});
      continue;
    }
    if (auto* entry = fight::PerkWidgetIn<fight::PerkEntryView>(*row, fight::PerkTemplates::kPerkEntry)) {
      entry->SetupRaidShop(*perk);
    }
  }
  // Decided by the ids, since the number of rows may still reflect an earlier opening.
  const bool perks = !ids.empty();
  ui::kit::SetShown(m_ContainerNoPerks, !perks);
  ui::kit::SetShown(m_ContainerPerkScroll, perks);
  if (perks) {
    Select(m_PowerTabButton);
    PowersTab();
  } else {
    Select(m_LoreTabButton);
    LoreTab();
  }
  // Written on every call, so a null raid also blanks the texts of an earlier opening.
  ui::kit::SetText(m_LoreTitle, raid != nullptr ? GameUtils::GetTranslation(raid->m_NameTID) : std::string());
  ui::kit::SetText(m_Lore, raid != nullptr ? GameUtils::GetTranslation(raid->m_DescriptionTID) : std::string());
}

// Switches whole pages only; the choice between the perk list and the no-perks text, made in
// `Setup`, lies inside this page and survives tab changes.
void PopupRaidLoreHandler::PowersTab() {
  ui::kit::SetShown(m_PowerTab, true);
  ui::kit::SetShown(m_LoreTab, false);
  LightTab(m_PowerTabButton, m_LoreTabButton);
}

void PopupRaidLoreHandler::LoreTab() {
  ui::kit::SetShown(m_PowerTab, false);
  ui::kit::SetShown(m_LoreTab, true);
  LightTab(m_LoreTabButton, m_PowerTabButton);
}

// Reports the raid's name as title whichever page is open; an unbound label leaves the result at
// its defaults.
ui::PopupTexts PopupRaidLoreHandler::ShownTexts() const {
  ui::PopupTexts texts;
  if (const engine::Label* title = m_LoreTitle.Get()) texts.title = title->Text();
  return texts;
}

// The handler is added before any button is made, because the buttons take it as the target of
// their calls.
void BuildRaidLoreLayout(engine::Object& root) {
  namespace kit = ui::kit;
  ui::BuildPopupWindow(root);
  auto& h = root.Add<PopupRaidLoreHandler>();
  h.m_PopupType = ui::PopupKind::RAID_INFO;
  // Makes one tab button and returns its visuals for binding. `id` serves both as control name and
  // as call name.
  const auto tab = [&root, &h](const char* id, const char* textId, float x) {
    engine::Button& button = kit::Button(root, id, textId, {x, 240.0f}, {300.0f, 70.0f}, h, id);
    auto& visuals = button.GetObject().Add<ui::ButtonVisuals>();
    visuals.m_Button = &button;
    visuals.m_ButtonBackground = button.GetObject().Get<engine::Image>();
    // The page shown lights its tab.
    visuals.m_ChangeBaseColor = true;
    visuals.m_BaseColorBackground = kit::palette::kTab;
    visuals.m_ClickedColorBackground = kit::palette::kTabLit;
    // Hovering uses the lit colour too, so a hovered tab looks like the selected one until the
    // pointer leaves it.
    visuals.m_HoveredColorBackground = kit::palette::kTabLit;
    return &visuals;
  };
  h.m_PowerTabButton = tab(C::kPowerTabButton, "RAIDS/TID_PERKS_UNLOCKED", -160.0f);
  h.m_LoreTabButton = tab(C::kLoreTabButton, "RAIDS/TID_LORE", 160.0f);
  engine::Object& powers = kit::Panel(root, C::kPowerTab, {0.0f, -40.0f}, {860.0f, 440.0f});
  h.m_PowerTab = &powers;
  // A child of the powers page, so it can be seen only while that page is shown.
  h.m_ContainerNoPerks =
      &kit::Label(powers, C::kNoPerks, "RAIDS/TID_NO_PERKS", {0.0f, 0.0f}, {800.0f, 80.0f}).GetObject();
  engine::Object& scroll = kit::Panel(powers, C::kPerkScroll, {0.0f, 0.0f}, {820.0f, 420.0f});
  h.m_ContainerPerkScroll = &scroll;
  // The rows' parent is the panel that `Setup` hides when there are no perks, so the rows
  // disappear with it.
  h.m_ContainerPerkEntrySlots = &scroll;
  engine::Object& lore = kit::Panel(root, C::kLoreTab, {0.0f, -40.0f}, {860.0f, 440.0f});
  h.m_LoreTab = &lore;
  engine::Label& title = kit::Label(lore, C::kTitle, "", {0.0f, 150.0f}, {800.0f, 70.0f});
  title.SetFontSize(44.0f);
  title.SetAlignment(engine::TextAlign::Center);
  h.m_LoreTitle = &title;
  engine::Label& text = kit::Label(lore, C::kLore, "", {0.0f, -20.0f}, {800.0f, 240.0f});
  text.SetAlignment(engine::TextAlign::Center);
  h.m_Lore = &text;
  kit::Button(root, C::kClose, "MISC/TID_BUTTON_CLOSE", {0.0f, -255.0f}, {260.0f, 70.0f}, h, C::kClose);
}

}  // namespace fight
