/*
 * Fills the entry screen of the weekly raid from the player's data, the server configuration and
 * the raid's definition, and answers its buttons. BuildRaidEntryScreen creates the controls and
 * binds them to the handler, and Setup must come after it because it writes through those handles.
 * Setup also stores the week's raid in m_Raid, which the lore button later passes on. The clicks
 * reach their methods through the ids registered in the constructor. Managers are looked up at the
 * moment of use, and when one is absent the step that needs it is skipped.
 */
#include "fight/modes/popup_raid_entry_handler.h"

#include <string>

#include "content/defs/element_def.h"
#include "content/defs/raid_def.h"
#include "content/describe/description_text_builder.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/card_text_format.h"
#include "fight/cards/perk_views.h"
#include "fight/hud/raid_modifier_icon_handler.h"
#include "fight/hud/raid_modifier_icon_layout.h"
#include "fight/modes/end_match_widgets.h"
#include "fight/modes/menus_links.h"
#include "fight/modes/mode_popups.h"
#include "fight/modes/raid_path_handler.h"
#include "fight/modes/weekly_raid.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "model/server/server_config_data.h"
#include "net/endpoints/player_self_api.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "net/session/session_managers.h"
#include "ui/kit/controls.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"
#include "ui/popups/popup_confirmation_options.h"
#include "ui/popups/popup_info_handlers.h"
#include "ui/popups/popup_setup.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/buttons/button_visuals.h"
#include "ui/tooltips/info_tooltip_provider.h"

namespace fight {

namespace {

using C = RaidEntryControls;

constexpr engine::Color kBackgroundColour{0.4f, 0.42f, 0.5f, 1.0f};

// The power id for the league in a weekly modifier list; empty when the
// list has no such entry.
std::string ModifierFor(const std::optional<std::vector<std::string>>& list, Raid::League league, const char* side,
                        engine::Engine& engine) {
  if (!list) return {};
  const auto index = static_cast<std::size_t>(league);
  if (index >= list->size()) {
    engine.GetJournal().Info(PopupRaidEntryHandler::kChannel, "weekly modifiers shorter than the league",
                             {{"side", side}, {"league", std::to_string(index)}});
    return {};
  }
  return (*list)[index];
}

}  // namespace

// Each id is also the call id that BuildRaidEntryScreen gives the matching button; the two must
// stay the same for a click to arrive.
PopupRaidEntryHandler::PopupRaidEntryHandler(const PopupRaidEntryServices& services)
    : PopupRaidEntryServices(services) {
  RegisterCall(C::kFight, &PopupRaidEntryHandler::StartButton);
  RegisterCall(C::kInfo, &PopupRaidEntryHandler::RaidInfo);
  RegisterCall(C::kLore, &PopupRaidEntryHandler::RaidInfoLore);
  RegisterCall(C::kRanking, &PopupRaidEntryHandler::OnRankingButtonClicked);
  RegisterCall(C::kTutorialOk, &PopupRaidEntryHandler::CloseTutorial);
}

// Without player data this stops before any control is written, though m_Raid has already been
// replaced. Without a weekly raid it carries on: the title is blank, the progress range is 0, and
// the background, boss icon and element are left as they were.
void PopupRaidEntryHandler::Setup() {
  engine::Engine& engine = GetEngine();
  const net::ServerDataManager* server = ui::kit::Seated(m_ServerData);
  m_Raid = fight::WeeklyRaid(server);
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) {
    engine.GetJournal().Warning(kChannel, "raid entry without the player's data");
    return;
  }
  if (m_Raid == nullptr)
    engine.GetJournal().Warning(kChannel, "no weekly raid", {{"raid", fight::WeeklyRaidId(server)}});
  if (m_Raid != nullptr && m_Raid->m_Image) {
    if (engine::Image* background = m_BackgroundImage.Get()) background->SetSprite(m_Raid->m_Image);
  }
  ui::kit::SetText(m_RaidTitle, m_Raid != nullptr ? GameUtils::GetTranslation(m_Raid->m_NameTID) : std::string());
  std::string league = DescriptionTextBuilder::GetLeagueName(player->m_LeaguePVE);
  // The division is added only when there is one, and not for the QUILLMAR league, whose name
  // stands alone.
  if (player->m_DivisionPVE != Raid::Division::NONE && player->m_LeaguePVE != Raid::League::QUILLMAR) {
    league += ' ';
    league += DescriptionTextBuilder::GetDivisionText(player->m_DivisionPVE);
  }
  ui::kit::SetText(m_League, league);
  if (engine::Object* holder = m_Medal.Get()) {
    // The medal view is obtained from the holder by its template, and a null result leaves the
    // medal out without affecting the rest of the screen.
    if (auto* medal = fight::PerkWidgetIn<fight::LeagueMedalView>(*holder, fight::EndMatchTemplates::kLeagueMedal)) {
      medal->SetUp(GameUtils::GameData().GetLeagueAssetsConfigurator(), player->m_LeaguePVE, player->m_DivisionPVE);
    }
  }
  const Model::RaidProgress& progress = player->m_RaidProgress;
  ui::kit::SetText(m_ScoreNum, GameUtils::GetTranslation("POPUPS/TID_SCORE") + ": " + std::to_string(progress.m_Score) +
                                   " <sprite name=ring_icon>");
  ui::kit::SetText(m_RemainingTickets, GameUtils::GetTranslation("GAMEPLAY/TID_BUTTON_PASSES") + ": " +
                                           std::to_string(player->m_RaidTickets) + "/" + std::to_string(m_MaxTickets) +
                                           " <sprite name=raid_entry_icon>");
  // Stages are stored from zero and shown from one, so a stored 0 reads as stage 1.
  ui::kit::SetText(m_StageNum,
                   GameUtils::GetTranslation("GAMEPLAY/TID_TEXT_STAGE") + " " + std::to_string(progress.m_Stage + 1));
  if (m_Raid != nullptr) {
    if (engine::Image* boss = m_RaidBossIcon.Get()) boss->SetSprite(engine::Sprite::Make(m_Raid->m_BossIcon, 96, 96));
  }
  if (engine::Slider* bar = m_ProgressBar.Get()) {
    // The bar works on the stored, zero-based stage, so its maximum is one less than the number of
    // stages. A raid of 20 stages has a maximum of 19, reached when the text above it says 20.
    bar->SetMaxValue(static_cast<float>(m_Raid != nullptr ? m_Raid->m_Stages - 1 : 0));
    bar->SetValue(static_cast<float>(progress.m_Stage));
  }
  // With no tickets the button is only drawn as disabled. Its click is still handled, because
  // StartButton answers it with the warning about missing tickets.
  if (ui::ButtonVisuals* fight = m_FightButton.Get()) fight->ForceNonInteractableVisuals(player->m_RaidTickets == 0);
  // The flag is read before it is set, and the old value decides whether the tutorial overlay is
  // shown. Setting it on the local player data as well as sending it to the server means that a
  // later Setup on the same data does not bring the overlay back.
  const bool firstVisit = !player->GetAccountFlag(Model::AccountFlag::RAIDS);
  if (firstVisit) {
    player->SetAccountFlag(Model::AccountFlag::RAIDS, true);
    net::PlayerSelfApi::SetAccountFlag(Model::AccountFlag::RAIDS);
  }
  ui::kit::SetShown(m_ContainerTutorial, firstVisit);
  const Model::ServerConfigData* config = server != nullptr ? server->GetServerConfigData() : nullptr;
  if (config != nullptr) {
    // Both sides are looked up with the player's own league, and both icons are set up with the
    // player's level. The last argument of the icon's Setup tells the player's side from the
    // enemy's.
    const std::string own = ModifierFor(config->m_WeeklyRaidPlayerModifiers, player->m_LeaguePVE, "player", engine);
    const std::string enemy = ModifierFor(config->m_WeeklyRaidEnemyModifiers, player->m_LeaguePVE, "enemy", engine);
    // An empty id skips the icon, which then keeps whatever it showed before.
    if (RaidModifierIconHandler* icon = m_ModifierPlayer.Get(); icon != nullptr && !own.empty()) {
      icon->Setup(own, player->m_Level, true);
    }
    if (RaidModifierIconHandler* icon = m_ModifierEnemy.Get(); icon != nullptr && !enemy.empty()) {
      icon->Setup(enemy, player->m_Level, false);
    }
  }
  ui::kit::SetText(m_TextGold, std::to_string(progress.m_Gold) + " <sprite name=currency_gold>");
  // One line per pass, numbered from one: scores of 120 and 80 give a line with 1 and 120, then a
  // line with 2 and 80. With no passes the string stays empty and the "no entries" text takes its
  // place.
  std::string scores;
  for (std::size_t k = 0; k < progress.m_PassScores.size(); ++k) {
    scores += fight::FormatCardText(
                  "RAIDS/TID_SCORE_PER_PASS", GameUtils::GetTranslation("RAIDS/TID_SCORE_PER_PASS"),
                  {std::to_string(k + 1), std::to_string(progress.m_PassScores[k]) + " <sprite name=ring_icon>"}) +
              "\n";
  }
  if (scores.empty()) scores = GameUtils::GetTranslation("RAIDS/TID_SCORE_NO_ENTRIES");
  // This is finished text and not a translation id, which works because the layout sets
  // m_TidIsText on the tooltip.
  if (ui::InfoTooltipProvider* tooltip = m_RaidTicketsTooltip.Get()) tooltip->m_TidTag = scores;
  // Integer division counts only completed areas: a stored stage of kStagesPerArea - 1 still gives
  // 0, and kStagesPerArea gives 1.
  const int cleared = progress.m_Stage / RaidPathControls::kStagesPerArea;
  ui::kit::SetText(m_TextAreas, GameUtils::GetTranslation("RAIDS/TID_AREAS") + " " + std::to_string(cleared) + "/" +
                                    std::to_string(RaidPathControls::kAreas));
  // The path is set up even when there is no weekly raid, so it has to accept a null one.
  if (RaidPathHandler* path = m_RaidPathHandler.Get()) path->Setup(m_Raid);
  if (m_Raid != nullptr) {
    if (const ElementDef* element = GameUtils::GameData().GetElementDef(m_Raid->m_Element)) {
      // The element's colour goes on the title and its image beside it. If the element has no
      // definition, both keep their earlier look.
      if (engine::Label* title = m_RaidTitle.Get()) title->SetColor(element->m_ElementColor);
      if (engine::Image* icon = m_RaidElement.Get()) icon->SetSprite(element->m_Image);
    }
  }
  engine.GetJournal().Info(kChannel, "raid entry",
                           {{"stage", std::to_string(progress.m_Stage + 1)},
                            {"area", std::to_string(cleared) + "/" + std::to_string(RaidPathControls::kAreas)},
                            {"league", league},
                            {"tickets", std::to_string(player->m_RaidTickets)}});
}

// With at least one ticket, this opens the team selection in the raids' play mode and then closes
// the entry screen. The ticket is not deducted here. Missing player data is treated like having no
// tickets and leads to the warning.
void PopupRaidEntryHandler::StartButton() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player != nullptr && player->m_RaidTickets != 0) {
    if (ModeSections* sections = ui::kit::Seated(m_Sections)) {
      sections->SetCharacterSelectionSection(ModeSections::kRaidsPlayMode);
    }
    CloseRaidEntry();
    return;
  }
  if (ui::PopupsManager* popups = ui::kit::Seated(m_Popups)) {
    ui::PopupConfirmationOptions options;
    options.title = GameUtils::GetTranslation("POPUPS/TID_TEXT_WARNING");
    options.text = GameUtils::GetTranslation("POPUPS/TID_ZERO_RAID_TICKETS");
    options.confirmText = GameUtils::GetTranslation("MISC/TID_BUTTON_CONFIRM");
    popups->ShowPopupConfirmation(std::move(options));
  }
}

// Closes one layer per call. While the tutorial overlay is active, the call hides it and returns
// false; otherwise it tells the memory manager that the raid entry is unloading and returns true.
// On a first visit it therefore takes two calls to leave, unless CloseTutorial has hidden the
// overlay already.
bool PopupRaidEntryHandler::CloseRaidEntry() {
  if (engine::Object* overlay = m_ContainerTutorial.Get(); overlay != nullptr && overlay->ActiveSelf()) {
    overlay->SetActive(false);
    return false;
  }
  if (MemoryManager* memory = ui::kit::Seated(m_Memory)) memory->OnRaidEntryUnload();
  return true;
}

void PopupRaidEntryHandler::RaidInfo() {
  if (ui::PopupsManager* popups = ui::kit::Seated(m_Popups)) {
    popups->Show<ui::PopupGenericInfoHandler>(ui::PopupKind::GENERIC_INFO,
                                              GameUtils::GetTranslation("RAIDS/TID_EVENTS_RAID"),
                                              GameUtils::GetTranslation("RAIDS/TID_EVENTS_RAID_EXPLAINED"));
  }
}

// Relies on Setup having stored the raid, and may pass null when there is none this week.
// ShowPopupRaidInfo copes with a missing popups manager, so no check is needed here.
void PopupRaidEntryHandler::RaidInfoLore() { fight::ShowPopupRaidInfo(ui::kit::Seated(m_Popups), m_Raid); }

void PopupRaidEntryHandler::OnRankingButtonClicked() {
  ui::PopupsManager* popups = ui::kit::Seated(m_Popups);
  ui::RankingSetup* ranking =
      popups != nullptr ? popups->Show<ui::RankingSetup>(ui::PopupKind::RANKING, false) : nullptr;
  // Without its tab buttons the popup shows the raid ranking only.
  if (ranking != nullptr) ranking->OnPvEButtonClicked();
}

// Hides the overlay alone. Unlike CloseRaidEntry, it never goes on to unload the screen.
void PopupRaidEntryHandler::CloseTutorial() { ui::kit::SetShown(m_ContainerTutorial, false); }

// Builds the controls under the root and returns the handler for the caller to run Setup on. Texts
// that depend on the player or the raid start blank, while fixed captions get their translation
// ids here.
PopupRaidEntryHandler& BuildRaidEntryScreen(engine::Object& root, const PopupRaidEntryServices& services) {
  namespace kit = ui::kit;
  // A root that already has a RectNode keeps its own size; only a root without one gets the 1920
  // by 1080 area that the positions below are laid out for.
  if (root.Get<engine::RectNode>() == nullptr) root.Add<engine::RectNode>().SetSizeDelta({1920.0f, 1080.0f});
  // The handler is added before any button because each button takes it as its click target.
  auto& h = root.Add<PopupRaidEntryHandler>(services);
  engine::Image& background = kit::Image(root, C::kBackground, {0.0f, 0.0f}, {1920.0f, 1080.0f});
  background.SetColor(kBackgroundColour);
  h.m_BackgroundImage = &background;
  // Creates a centred label with its own font size and returns its address, ready to be stored in
  // a handle.
  const auto text = [&root](const char* id, const char* textId, engine::Vec2 at, engine::Vec2 size, float font) {
    engine::Label& label = kit::Label(root, id, textId, at, size);
    label.SetFontSize(font);
    label.SetAlignment(engine::TextAlign::Center);
    return &label;
  };
  h.m_RaidTitle = text(C::kTitle, "", {0.0f, 440.0f}, {1000.0f, 100.0f}, 64.0f);
  h.m_RaidElement = &kit::Image(root, C::kElement, {-560.0f, 440.0f}, {80.0f, 80.0f});
  h.m_League = text(C::kLeague, "", {-620.0f, 300.0f}, {500.0f, 60.0f}, 36.0f);
  h.m_Medal = &kit::Panel(root, C::kMedal, {-620.0f, 180.0f}, {140.0f, 140.0f});
  h.m_StageNum = text(C::kStage, "", {0.0f, 300.0f}, {500.0f, 60.0f}, 40.0f);
  engine::Slider& bar = kit::Slider(root, C::kProgress, {0.0f, 240.0f}, {700.0f, 30.0f});
  h.m_ProgressBar = &bar;
  h.m_RaidBossIcon = &kit::Image(root, C::kBoss, {400.0f, 240.0f}, {96.0f, 96.0f});
  h.m_TextAreas = text(C::kAreas, "", {0.0f, 170.0f}, {500.0f, 50.0f}, 32.0f);
  h.m_RaidPathHandler = &BuildRaidPath(root, {0.0f, 70.0f});
  h.m_ScoreNum = text(C::kScore, "", {-300.0f, -60.0f}, {500.0f, 60.0f}, 34.0f);
  h.m_TextGold = text(C::kGold, "", {300.0f, -60.0f}, {500.0f, 60.0f}, 34.0f);
  engine::Label& tickets = *text(C::kTickets, "", {0.0f, -150.0f}, {600.0f, 60.0f}, 34.0f);
  // The tooltip sits on the ticket label's own object, so the scores per pass belong to the ticket
  // count.
  auto& tooltip = tickets.GetObject().Add<ui::InfoTooltipProvider>();
  tooltip.m_TidIsText = true;
  h.m_RemainingTickets = &tickets;
  h.m_RaidTicketsTooltip = &tooltip;
  h.m_ModifierPlayer = &fight::BuildRaidModifierIcon(root, C::kPlayerModifier, {-620.0f, -150.0f});
  h.m_ModifierEnemy = &fight::BuildRaidModifierIcon(root, C::kEnemyModifier, {620.0f, -150.0f});
  engine::Button& fight =
      kit::Button(root, C::kFight, "MISC/TID_BUTTON_FIGHT", {0.0f, -300.0f}, {360.0f, 110.0f}, h, C::kFight);
  // The handler keeps this visuals component and not the button, because Setup changes only the
  // look. It needs the button, its background image and the disabled colour filled in to do so.
  auto& visuals = fight.GetObject().Add<ui::ButtonVisuals>();
  visuals.m_Button = &fight;
  visuals.m_ButtonBackground = fight.GetObject().Get<engine::Image>();
  visuals.m_DisabledColorBackground = kit::palette::kDisabledButton;
  h.m_FightButton = &visuals;
  kit::Button(root, C::kInfo, "POPUPS/TID_INFORMATION", {-500.0f, -430.0f}, {260.0f, 80.0f}, h, C::kInfo);
  kit::Button(root, C::kLore, "RAIDS/TID_LORE", {-200.0f, -430.0f}, {260.0f, 80.0f}, h, C::kLore);
  kit::Button(root, C::kRanking, "RAIDS/TID_RANKINGS", {500.0f, -430.0f}, {260.0f, 80.0f}, h, C::kRanking);
  // The overlay covers the full screen area with a dimming image, an explanation and its own
  // confirm button. Setup decides on each run whether it is visible, so the handle bound at the
  // end is essential to the first visit.
  engine::Object& overlay = kit::Panel(root, C::kTutorial, {0.0f, 0.0f}, {1920.0f, 1080.0f}, false);
  kit::Image(overlay, "Dim", {0.0f, 0.0f}, {1920.0f, 1080.0f}).SetColor(kit::palette::kDim.WithAlpha(0.75f));
  engine::Label& explained =
      kit::Label(overlay, "Text", "RAIDS/TID_EVENTS_RAID_EXPLAINED", {0.0f, 60.0f}, {1200.0f, 200.0f});
  explained.SetAlignment(engine::TextAlign::Center);
  kit::Button(overlay, C::kTutorialOk, "MISC/TID_OK", {0.0f, -200.0f}, {260.0f, 90.0f}, h, C::kTutorialOk);
  h.m_ContainerTutorial = &overlay;
  return h;
}

}  // namespace fight
