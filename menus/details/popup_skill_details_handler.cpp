/*
 * Shows one skill as a card with its level, upgrade, crafting, minting and ultimate details,
 * adapted to the scene it is opened in. `Setup` copies the skill, the stats and the owned instance
 * into fields first, and the helper steps then read those fields, so their order matters.
 * `m_SkillToUpgrade` separates a card the player owns from a mere definition, for which
 * `PlainCard` stands in. Max-level preview redraws the card without changing the stored skill, so
 * stopping it can restore the view. `ClosePopup` may refuse, during an animation or at certain
 * tutorial stages.
 */
#include "menus/details/popup_skill_details_handler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/session/persistent_auth_manager.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/presentation/tracking_data_configuration.h"
#include "core/audio/sound_id.h"
#include "core/text/composite_format.h"
#include "core/text/number_text.h"
#include "core/text/translation.h"
#include "core/utils/combat_view.h"
#include "core/utils/manager_access.h"
#include "core/utils/navigation.h"
#include "core/utils/scene_checks.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/card_layouts.h"
#include "fight/cards/card_sprites.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/cards/skill_visuals_level.h"
#include "fight/cards/spell_next_level_description_handler.h"
#include "fight/cards/spell_tracking_slot_handler.h"
#include "fight/controller/game_manager.h"
#include "fight/playback/visualization_manager.h"
#include "fight/widgets/gameplay_hud_manager.h"
#include "menus/details/skill_info_containers_handler.h"
#include "menus/details/upgrade_skill_handler.h"
#include "menus/links/hero_shell_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/tutorials/treasure_room_tutorial_manager.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "model/json/enum_names.h"
#include "model/player/player_data.h"
#include "model/server/server_config_data.h"
#include "net/session/server_data_manager.h"
#include "net/session/session_access.h"
#include "sim/combat/character.h"
#include "sim/match/simulator_state_snapshot.h"
#include "sim/values/culture_compare.h"
#include "ui/kit/controls.h"
#include "ui/popups/popups_manager.h"
#include "ui/toolkit/buttons/button_visuals.h"

namespace menus {

namespace {

using UrlKey = Model::ServerConfigData::UrlKey;

std::string FormatFirst(const std::string& pattern, const std::string& value) {
  return GameUtils::FormatComposite(pattern, {value});
}

// Null when the skill names no definition. Otherwise the lookup returns a reference, so the id is
// expected to exist in the game data.
const SkillDef* DefinitionOf(const Raid::Skill& skill) {
  if (!skill.m_SkillDefId) return nullptr;
  return &GameUtils::GameData().GetSkillById(*skill.m_SkillDefId);
}

}  // namespace

PopupSkillDetailsHandler::PopupSkillDetailsHandler(const SkillDetailsServices& services)
    : SkillDetailsServices(services) {
  RegisterCalls();
}

// Empty when no server data is seated; the callers turn that into an empty string.
std::optional<std::string> PopupSkillDetailsHandler::UrlOf(UrlKey key, const std::string& argument) const {
  const net::ServerDataManager* server = ui::kit::Seated(m_ServerData);
  return server != nullptr ? server->GetURL(key, {argument}) : std::nullopt;
}

// Reads the charges from the snapshot that playback is showing, so the bar agrees with the fight
// on screen. The owner is found by id among the stage characters. Outside playback, for a skill
// without an owner or for an owner not on stage, there is no value.
std::optional<int> PopupSkillDetailsHandler::ChargesInFight(const Raid::Skill& skill) const {
  const fight::GameManager* game = ui::kit::Seated(m_Fight);
  const fight::VisualizationManager* playback = game != nullptr ? game->m_VisualizationManager.Get() : nullptr;
  const Raid::SimulatorStateSnapshot* snapshot = playback != nullptr ? playback->m_CurrentSnapshot.get() : nullptr;
  if (snapshot == nullptr || !skill.m_OwnerId) return std::nullopt;
  for (const Raid::CharacterPtr& character : snapshot->m_StageCharacters) {
    if (character != nullptr && character->m_Id == skill.m_OwnerId) return character->m_UltimateCharges;
  }
  return std::nullopt;
}

void PopupSkillDetailsHandler::RegisterCalls() {
  RegisterCall("Close", &PopupSkillDetailsHandler::Close);
  RegisterCall("OnCraftButtonClicked", &PopupSkillDetailsHandler::OnCraftButtonClicked);
  RegisterCall("OnMintButtonClicked", &PopupSkillDetailsHandler::OnMintButtonClicked);
  RegisterCall("OnBuySpellClicked", &PopupSkillDetailsHandler::OnBuySpellClicked);
  RegisterCall("OnCollectibleIdClicked", &PopupSkillDetailsHandler::OnCollectibleIdClicked);
  RegisterCall("OnRunesButtonClicked", &PopupSkillDetailsHandler::OnRunesButtonClicked);
  RegisterCall("SkipUpgradeAnim", &PopupSkillDetailsHandler::SkipUpgradeAnim);
  RegisterCall("CenterCardOnGameplay", &PopupSkillDetailsHandler::CenterCardOnGameplay);
}

// The card drawn for a skill the player does not own: built from the definition alone, without the
// shown skill's level or rune. If no definition is known, a level 1 record without a rune takes
// its place.
SkillInstance PopupSkillDetailsHandler::PlainCard() const {
  const SkillDef* def = m_Skill != nullptr ? DefinitionOf(*m_Skill) : nullptr;
  return def != nullptr ? SkillInstance(*def) : SkillInstance(Raid::SkillInstanceData(1, 0, ""), std::nullopt);
}

// Uses the stored caster and target stats, so both must be assigned before it is called.
void PopupSkillDetailsHandler::ShowCard(const Raid::SkillPtr& skill) {
  fight::SkillVisualsHandler* card = m_SkillCard.Get();
  if (card == nullptr || skill == nullptr) return;
  card->SetupVisuals(*skill, false, false, false);
  card->SetupGameplay(skill, m_CasterStats, m_TargetStats, -1);
}

void PopupSkillDetailsHandler::Setup(const Raid::Skill& skill, const Raid::CharacterStats& caster,
                                     const Raid::CharacterStats& target, const SkillInstance* owned, bool showHeroOwner,
                                     bool readOnly, bool cardOnly) {
  const bool inFight = GameUtils::IsGameplaySceneLoaded();
  // The popup keeps its own copy, so the caller's skill may change or go away after `Setup`
  // returns. `skill` is still read further down, so it must not be an object that `m_Skill` alone
  // keeps alive.
  m_Skill = skill.ClonePtr();
  m_CasterStats = caster.Clone();
  m_TargetStats = target.Clone();
  m_ShowHeroOwner = showHeroOwner;
  m_ReadOnly = readOnly;
  m_CardOnly = cardOnly;
  ShowCard(m_Skill);
  // Extra levels do not count as the skill's own: level 12 with 2 extra levels is treated as 10
  // here, which decides whether the max-level preview is offered.
  const int ownLevel = skill.m_Level - skill.m_ExtraLevels;
  ui::kit::SetShown(m_ButtonMax, ownLevel <= kLastPreviewedLevel && !cardOnly && !inFight);
  SetupRarityAndOwner();
  SetupUltimate();
  ui::kit::SetShown(m_ContainerBackground, !cardOnly && !inFight);
  ui::kit::SetShown(m_ContainerInfo, !cardOnly && !inFight);
  // The steps below that read this field, among them `SetupNextLevelDescription` and
  // `SetupCollectibleInfo`, need it set first. A null `owned` also clears what an earlier showing
  // left in it.
  m_SkillToUpgrade = owned != nullptr ? std::optional<SkillInstance>(*owned) : std::nullopt;
  const bool upgradeView = InUpgradeView();
  ui::kit::SetShown(m_ContainerProgressBar, upgradeView);
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const std::string defId = skill.m_SkillDefId.value_or("");
  const int copies = player != nullptr ? player->GetSkillCopies(defId) : 0;
  ui::kit::SetText(m_CopiesText,
                   FormatFirst(GameUtils::GetTranslation("WEB3/TID_SPELLS_COPIES"), std::to_string(copies)));
  // The number of copies is told here only where the upgrade view is off, since that view has its
  // own container, and not in a web3 build, a card-only view or a fight.
  ui::kit::SetShown(m_CopiesText,
                    !upgradeView && !account::PersistentAuthManager::IsWeb3Build && !cardOnly && !inFight);
  ui::kit::SetShown(m_ButtonBuySpell,
                    owned == nullptr && !cardOnly && !inFight && account::PersistentAuthManager::IsWeb3Build);
  // Copies in hand without the upgrade view mean that the skill can be crafted: 3 copies give
  // true, 0 copies false. The choice of container further down reads this.
  m_Craftable = !upgradeView && copies > 0;
  if (UpgradeSkillHandler* panel = m_UpgradeSkillHandler.Get()) {
    // The panel gets its card before `SetupMaxUpgradeButton` runs, because that step asks the
    // panel whether a max upgrade is possible. The second argument tells it whether the card is
    // owned.
    if (m_SkillToUpgrade) {
      panel->Setup(*m_SkillToUpgrade, true);
    } else {
      panel->Setup(PlainCard(), false);
    }
  }
  if (m_SkillToUpgrade) {
    // An owned card without a definition has no rarity, and its level badge is then left as it
    // was.
    const RarityDef* rarity =
        m_SkillToUpgrade->m_SkillDef != nullptr ? m_SkillToUpgrade->m_SkillDef->GetRarityDef() : nullptr;
    if (fight::SkillVisualsLevel* badge = m_CurrentLevel.Get(); badge != nullptr && rarity != nullptr) {
      badge->Setup(*rarity, m_SkillToUpgrade->m_Level, 0);
    }
    if (readOnly) {
      const fight::SpellNextLevelDescriptionHandler* next = m_NextLevelDescription.Get();
      if (next != nullptr) ui::kit::SetShown(next->m_UpgradeButton, false);
    }
  } else if (fight::SkillVisualsHandler* card = m_SkillCard.Get()) {
    // The popup is reused, so a scale left on the card by an earlier showing is reset for a skill
    // the player does not own.
    card->GetObject().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
  }
  ui::kit::SetShown(m_ContainerCurrencies, upgradeView);
  ui::kit::SetText(m_CurrencySoft, GameUtils::FormatNumber("N0", player != nullptr ? player->m_SoftCurrency : 0));
  SetupNextLevelDescription();
  SetupMaxUpgradeButton();
  SetupCollectibleInfo();
  if (SkillInfoContainersHandler* containers = m_SkillInfoContainersHandler.Get()) {
    if (ui::ButtonVisuals* tracking = containers->m_TrackingButton.Get()) {
      // Tracking looks available for an owned collectible copy; a missing or ordinary copy gives
      // the button its disabled look.
      tracking->ForceNonInteractableVisuals(!(m_SkillToUpgrade && m_SkillToUpgrade->m_IsCollectible()));
    }
    using T = SkillInfoContainerType;
    // The cases are tried in order: a card above the last level with a step shows MAX whatever
    // else holds, then a craftable one shows CRAFT, and the rest show UPGRADE. A card exactly at
    // `kLastLevelWithStep` does not count as MAX.
    const T shown = m_SkillToUpgrade && m_SkillToUpgrade->m_Level > UpgradeSkillHandler::kLastLevelWithStep ? T::MAX
                    : m_Craftable                                                                           ? T::CRAFT
                                  : T::UPGRADE;
    containers->ShowUpgradeContainer(shown);
    // The buttons stay hidden until the tutorial is completed, and also when there is no player
    // data.
    ui::kit::SetShown(containers->m_ButtonsContainer, player != nullptr && player->IsTutorialCompleted());
  }
  if (inFight) {
    if (fight::GameplayHUDManager* hud = ui::kit::Seated(m_Huds)) hud->CloseAllOverviews();
  }
  // Undoes the shift made by `CenterCardOnGameplay`, so the column starts from its usual place
  // each time.
  if (engine::RectNode* layout = m_HorizontalLayout.Get()) layout->SetAnchoredPosition(m_CardColumnAt);
}

// Shows the skill again with the stats already held. They are cloned into locals because `Setup`
// overwrites the fields they come from while its parameters are in use. The owner, read-only and
// card-only flags all go back to false, so a special view does not survive a reload.
void PopupSkillDetailsHandler::Reload(const Raid::Skill& skill, const SkillInstance* owned) {
  const Raid::CharacterStats caster = m_CasterStats.Clone();
  const Raid::CharacterStats target = m_TargetStats.Clone();
  Setup(skill, caster, target, owned, false, false, false);
}

void PopupSkillDetailsHandler::SetupRarityAndOwner() {
  const SkillDef* def = m_Skill != nullptr ? DefinitionOf(*m_Skill) : nullptr;
  const RarityDef* rarity = def != nullptr ? def->GetRarityDef() : nullptr;
  // Without a rarity the gradient keeps the colour of the previous skill.
  if (engine::Image* gradient = m_GradientSkillRarityBackground.Get(); gradient != nullptr && rarity != nullptr) {
    gradient->SetColor(rarity->m_SpellMarkerColor);
  }
  ui::kit::SetShown(m_ContainerHeroOwner, m_ShowHeroOwner);
  if (!m_ShowHeroOwner || def == nullptr) return;
  const HeroDef* hero = def->m_ParentHero.Get();
  // The portrait is that of the hero's default variant, not of the one the player has selected.
  // With no hero or variant it is left untouched, and `ClosePopup` clears it between showings.
  const HeroVariantDef* variant = hero != nullptr ? hero->m_DefaultVariant.Get() : nullptr;
  if (engine::Image* portrait = m_ImageHeroOwner.Get(); portrait != nullptr && variant != nullptr) {
    fight::SetCardSprite(*portrait, variant->m_Cosmetics.m_ImageRound);
  }
}

// Returns a translation id, not a text, so the caller must translate it. The upper bounds are
// inclusive and a cheaper ultimate counts as faster: 1400 is fast, 1401 average, and anything
// above 1800 very slow.
std::string PopupSkillDetailsHandler::GetUltimateSpeedText(int ultimateCost) {
  if (ultimateCost <= 1200) return "HERO/TID_VERY_FAST";
  if (ultimateCost <= 1400) return "HERO/TID_FAST";
  if (ultimateCost <= 1600) return "HERO/TID_AVERAGE";
  if (ultimateCost <= 1800) return "HERO/TID_SLOW";
  return "HERO/TID_VERY_SLOW";
}

void PopupSkillDetailsHandler::SetupUltimate() {
  const Raid::Skill* skill = m_Skill.get();
  const bool ultimate = skill != nullptr && skill->m_IsUltimate;
  ui::kit::SetShown(m_ContainerUltimate, ultimate);
  if (!ultimate) return;
  const bool inFight = GameUtils::IsGameplaySceneLoaded();
  const int cost = skill->m_UltimateCost;
  // Outside a fight the charges equal the cost, so the bar is full. In a fight an unknown count is
  // taken as 0, so the bar is empty and not full.
  const int charges = inFight ? ChargesInFight(*skill).value_or(0) : cost;
  ui::kit::SetShown(m_TextUltimate, inFight);
  // A cost of 0 has no fraction: the bar shows full and no percentage.
  const float fraction = cost > 0 ? static_cast<float>(charges) / static_cast<float>(cost) : 1.0f;
  if (engine::Image* slider = m_SliderUltimate.Get()) slider->SetFillAmount(fraction);
  if (cost > 0) {
    // Rounded down so that 100% is not shown early: 1199 charges of 1200 give 99.9, shown as 99%.
    ui::kit::SetText(m_TextUltimate, std::to_string(static_cast<int>(std::floor(fraction * 100.0f))) + "%");
  } else {
    // Overrides the visibility set above, which would show the label in a fight even with no
    // percentage to put in it.
    ui::kit::SetShown(m_TextUltimate, false);
  }
  ui::kit::SetText(m_TextUltimateSpeed, FormatFirst(GameUtils::GetTranslation("HERO/TID_SPEED_X"),
                                                    GameUtils::GetTranslation(GetUltimateSpeedText(cost))));
  GameUtils::ShowUltimateCostSegments(&m_UltimateSeparators, cost);
}

void PopupSkillDetailsHandler::SetupNextLevelDescription() {
  if (m_Skill == nullptr) return;
  if (fight::SpellNextLevelDescriptionHandler* next = m_NextLevelDescription.Get()) {
    // Compares with one level up, from the owned card or else from the plain one, using the stats
    // held for the shown skill.
    next->Setup(m_SkillToUpgrade ? *m_SkillToUpgrade : PlainCard(), 1, m_CasterStats, m_TargetStats);
  }
  // Extra levels are taken off first, so a skill lifted to the top by them alone still shows its
  // next level.
  ui::kit::SetShown(m_ContainerNextLevel, m_Skill->m_Level - m_Skill->m_ExtraLevels < kTopLevel);
}

void PopupSkillDetailsHandler::SetupMaxUpgradeButton() {
  // Offered only where it does more than the one-level button would.
  const UpgradeSkillHandler* panel = m_UpgradeSkillHandler.Get();
  const bool offered = InUpgradeView() && panel != nullptr && panel->CanMaxUpgrade();
  if (fight::SpellNextLevelDescriptionHandler* next = m_NextLevelDescription.Get()) {
    engine::Object& description = next->GetObject();
    // The button has no reference of its own, so it is looked for by name among the direct
    // children of the description. One nested deeper, or renamed in the layout, would not be found
    // and would keep its state.
    for (std::size_t i = 0; i < description.ChildCount(); ++i) {
      engine::Object& child = description.Child(i);
      if (child.Name() == fight::CardControls::kMaxUpgradeButton) child.SetActive(offered);
    }
  }
}

// Needs the visible web3 build, an owned card, and a card that is not a collectible already.
bool PopupSkillDetailsHandler::IsMintable() const {
  return account::PersistentAuthManager::IsVisibleWeb3Build && m_SkillToUpgrade && !m_SkillToUpgrade->m_IsCollectible();
}

void PopupSkillDetailsHandler::SetupCollectibleInfo() {
  const bool mintable = IsMintable();
  if (SkillInfoContainersHandler* containers = m_SkillInfoContainersHandler.Get()) {
    if (ui::ButtonVisuals* mint = containers->m_MintButton.Get()) mint->ForceNonInteractableVisuals(!mintable);
  }
  // Made interactable again before it is shown, whatever state it was left in.
  if (mintable) ui::kit::SetInteractable(m_ButtonMint, true);
  ui::kit::SetShown(m_ButtonMint, mintable);
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const std::string defId = m_Skill != nullptr ? m_Skill->m_SkillDefId.value_or("") : std::string();
  if (mintable) {
    std::optional<std::string> pending;
    // A mint under way changes just the button's text to pending; the button itself stays shown.
    // The value written to `pending` is not used, only whether an entry was found.
    const bool isPending =
        player != nullptr && player->m_PendingMints.TryGetMint(Raid::CollectibleKind::SKILLS, defId, pending);
    ui::kit::SetText(m_ButtonMintText, GameUtils::GetTranslation(isPending ? "WEB3/TID_PENDING" : "WEB3/TID_MINT"));
  }
  const Model::SkillData* held = player != nullptr ? player->m_SkillData.Find(defId) : nullptr;
  // Shown when the player's data has an entry for the skill whose `m_Base` is null. Without an
  // entry, or without player data, the button is hidden.
  ui::kit::SetShown(m_ButtonCraft, held != nullptr && held->m_Base == nullptr);
}

// Lists the statistics recorded for the owned card. Lines are collected and sorted first and the
// container is filled afterwards. An early return leaves the container as it was, old lines
// included.
void PopupSkillDetailsHandler::SetupStats() {
  if (!m_SkillToUpgrade) return;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const TrackingDataConfiguration* configuration = GameUtils::GameData().GetTrackingDataConfiguration();
  if (player == nullptr || configuration == nullptr) return;
  const Model::SkillData::Instance record = player->GetSkillInstanceDataOf(*m_SkillToUpgrade);
  if (record == nullptr) return;
  struct Line {
    const TrackingDataConfiguration::TrackingData* visuals;
    int count;
    std::string label;
  };
  std::vector<Line> lines;
  for (const auto& [key, count] : record->m_Stats) {
    // A key that names no statistic is skipped.
    const std::optional<Raid::TrackingStat> stat = Model::Json::EnumFromName<Raid::TrackingStat>(key);
    if (!stat) continue;
    const auto* visuals = configuration->m_TrackingVisuals.Find(*stat);
    // A statistic without configured visuals gets no line, just like an unknown key.
    if (visuals != nullptr) lines.push_back({visuals, count, GameUtils::GetTranslationOrTerm(visuals->m_Tid)});
  }
  // Sorted by the translated label, so the order follows the player's language. Equal labels keep
  // the order in which the statistics were read.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const Line& a, const Line& b) { return Raid::CultureCompare(a.label, b.label) < 0; });
  engine::Object* container = m_TrackingContainer.Get();
  const engine::Object* prefab = m_SpellTrackingSlotHandler.Get();
  if (container == nullptr) return;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Existing children are reused before new ones are made: with 3 children and 5 lines, two are
    // instantiated; with 5 children and 3 lines, the last two are hidden by the loop at the end.
    // Without a prefab, filling stops when the children run out.
    engine::Object* line = i < container->ChildCount() ? &container->Child(i) : nullptr;
    if (line == nullptr && prefab != nullptr) line = &engine::Instantiate(*prefab, container);
    if (line == nullptr) break;
    if (auto* slot = line->Get<fight::SpellTrackingSlotHandler>()) {
      slot->Setup(lines[i].label, lines[i].count, nullptr);
      if (engine::Image* icon = slot->m_Icon.Get()) fight::SetCardSprite(*icon, lines[i].visuals->m_Image);
    }
    line->SetActive(true);
  }
  for (std::size_t i = lines.size(); i < container->ChildCount(); ++i) container->Child(i).SetActive(false);
}

void PopupSkillDetailsHandler::StartPreviewSkillAtMaxLevel() {
  // The flag makes a repeated start do nothing until the preview is stopped. A skill without a
  // definition id has nothing to build a top-level copy from.
  if (m_IsPreviewingMaxLevel || m_Skill == nullptr || !m_Skill->m_SkillDefId) return;
  m_IsPreviewingMaxLevel = true;
  const Raid::SkillInstanceData record(kTopLevel, 0, *m_Skill->m_SkillDefId);
  // The rune of the shown skill is kept, so the preview differs from it in level. `m_Skill` is not
  // changed, which lets `StopPreviewSkillAtMaxLevel` bring the old numbers back.
  const SkillInstance top(record, m_Skill->m_RuneId);
  if (fight::SkillVisualsHandler* card = m_SkillCard.Get())
    card->SetupGameplay(top.ToSimSkill(), m_CasterStats, m_TargetStats, -1);
}

void PopupSkillDetailsHandler::StopPreviewSkillAtMaxLevel() {
  if (!m_IsPreviewingMaxLevel) return;
  // Cleared before the card is looked up, so a missing card cannot leave the preview marked as
  // running and block the next start.
  m_IsPreviewingMaxLevel = false;
  fight::SkillVisualsHandler* card = m_SkillCard.Get();
  if (card == nullptr) return;
  // An owned card goes back to the stored skill; one not owned goes back to the plain card built
  // from its definition.
  const Raid::SkillPtr shown = m_SkillToUpgrade ? m_Skill : PlainCard().ToSimSkill();
  card->SetupGameplay(shown, m_CasterStats, m_TargetStats, -1);
}

void PopupSkillDetailsHandler::OnBuySpellClicked() {
  if (!account::PersistentAuthManager::IsWeb3Build || m_Skill == nullptr) return;
  // A skill without an id asks for the page with an empty argument, and a missing address is
  // passed on as an empty string.
  GameUtils::OpenMarketplaceUrl(UrlOf(UrlKey::TOLK_SPELL_PAGE, m_Skill->m_SkillDefId.value_or("")).value_or(""));
}

void PopupSkillDetailsHandler::OnCollectibleIdClicked() {
  // The collectible check has to come before the address is built, because `m_CollectibleData` is
  // dereferenced there without a test of its own.
  if (!account::PersistentAuthManager::IsWeb3Build || !m_SkillToUpgrade || !m_SkillToUpgrade->m_IsCollectible()) return;
  GameUtils::OpenMarketplaceUrl(
      UrlOf(UrlKey::TOLK_COLLECTIBLE_PAGE, m_SkillToUpgrade->m_CollectibleData->m_Id.value_or("")).value_or(""));
}

void PopupSkillDetailsHandler::OnRunesButtonClicked() {
  if (!GameUtils::IsMenusSceneLoaded()) return;
  MenusShellLinks* shell = ui::kit::Seated(m_Shell);
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Missing player data counts as an unfinished tutorial. The refusal appears in the shell's
  // banner and the popup stays open.
  if (player == nullptr || !player->IsTutorialCompleted()) {
    if (shell != nullptr) shell->ShowRefusal(TutorialLockTextId(), kRunesRefusalSeconds);
    return;
  }
  if (ui::PopupsManager* popups = m_Popups) popups->CloseLastShownPopup();
  // The hero's details are left before the rune store opens. If a step back does not change the
  // section the loop ends, so it cannot run forever.
  while (shell != nullptr && shell->CurrentSection() == SECTIONS::CHARACTER_DETAILS) {
    const SECTIONS before = shell->CurrentSection();
    shell->OnGoBack();
    if (shell->CurrentSection() == before) break;
  }
  GameUtils::OpenRuneStore();
}

// An empty text id changes visibility alone and keeps the old message in the label; `ClosePopup`
// hides the highlight that way.
void PopupSkillDetailsHandler::ShowTutorialHighlight(bool shown, const std::string& textId) {
  ui::kit::SetShown(m_ContainerTutorial, shown);
  ui::kit::SetShown(m_TextTapToClose, shown);
  if (!textId.empty()) ui::kit::SetText(m_TextTutorial, GameUtils::GetTranslationOrTerm(textId));
}

void PopupSkillDetailsHandler::CenterCardOnGameplay() {
  if (engine::RectNode* layout = m_HorizontalLayout.Get()) {
    // Measured from the stored place and not from the current one, so calling it twice does not
    // move the column twice.
    layout->SetAnchoredPosition({m_CardColumnAt.x, m_CardColumnAt.y + kGameplayPadding});
  }
}

// Moves the tutorial on only if it waits at exactly the given stage, so an action done early or
// repeated does not skip a step.
void PopupSkillDetailsHandler::ProgressChestRoomTutorial(int stage) const {
  if (!GameUtils::IsTreasureRoomSceneLoaded()) return;
  TreasureRoomTutorialManager* tutorial = ui::kit::Seated(m_ChestTutorial);
  if (tutorial != nullptr && tutorial->TutorialInProgress() && tutorial->GetTutorialStage() == stage) {
    tutorial->ProgressTutorial();
  }
}

// False means that the popup stays open. The animation and tutorial checks can each refuse before
// the base class closes anything, and the clean-up near the end runs once none of them has.
bool PopupSkillDetailsHandler::ClosePopup(bool byManager, bool runDefault) {
  // The first tap during an animation only moves it on.
  if (m_IsPlayingAnim) {
    m_SkipAnimRequested = true;
    return false;
  }
  if (GameUtils::IsTreasureRoomSceneLoaded()) {
    const TreasureRoomTutorialManager* tutorial = ui::kit::Seated(m_ChestTutorial);
    // Asked before the tutorial is moved on, so a refused close does not count as the step of
    // closing the details.
    if (tutorial != nullptr && tutorial->RefusesToCloseSkillDetails()) return false;
    ProgressChestRoomTutorial(TreasureRoomTutorialManager::kCloseSkillDetails);
  }
  const bool inFight = GameUtils::IsGameplaySceneLoaded();
  fight::GameManager* game = inFight ? ui::kit::Seated(m_Fight) : nullptr;
  if (inFight) {
    GameUtils::PlaySound(SoundId::CLOSE_SPELL_GAMEPLAY);
    if (game != nullptr) game->UpdateCardSorting();
  }
  if (GameUtils::IsMenusSceneLoaded()) {
    const MenusShellLinks* shell = ui::kit::Seated(m_Shell);
    const TutorialMenusManager* tutorial = shell != nullptr ? shell->MenusTutorial() : nullptr;
    // With tutorial index 1 in progress, the popup stays open at stages up to 4 and may close from
    // stage 5.
    if (tutorial != nullptr && tutorial->TutorialInProgress() && tutorial->m_TutorialIndex == 1 &&
        tutorial->GetTutorialStage() < 5) {
      return false;
    }
  }
  ShowTutorialHighlight(false, "");
  // The flag alone is dropped and the card is not redrawn; the next `Setup` draws it anew.
  m_IsPreviewingMaxLevel = false;
  // Without this, a later skill with no hero variant would show the previous hero's portrait.
  if (engine::Image* portrait = m_ImageHeroOwner.Get()) portrait->SetSprite(nullptr);
  return ui::PopupHandler::ClosePopup(byManager, runDefault);
}

ui::PopupTexts PopupSkillDetailsHandler::ShownTexts() const {
  ui::PopupTexts texts;
  const SkillDef* def = m_Skill != nullptr ? DefinitionOf(*m_Skill) : nullptr;
  if (def == nullptr) return texts;
  texts.title = GameUtils::GetTranslationOrTerm(def->m_NameTID);
  // The level text gets the full level and the extra levels separately, unlike the checks in
  // `Setup`, which subtract one from the other.
  texts.text = fight::SkillVisualsLevel::LevelText(m_Skill->m_Level, m_Skill->m_ExtraLevels, false);
  // A tutorial's message over the card.
  const engine::Object* tutorial = m_ContainerTutorial.Get();
  const engine::Label* message = m_TextTutorial.Get();
  // Hiding the highlight does not empty its label, so the message is reported only while the
  // container is active; otherwise an old one would be returned.
  if (tutorial != nullptr && tutorial->ActiveSelf() && message != nullptr) texts.subtext = message->VisibleText();
  return texts;
}

// ---- the chest-room tutorial's view ----

void PopupSkillDetailsHandler::ShowUpgradeTutorialMessage(bool show) {
  if (UpgradeSkillHandler* panel = m_UpgradeSkillHandler.Get()) panel->ShowTutorialMessage(show);
}

// Gives the place of the upgrade button, or null when the description, the button or its rect node
// is missing, so callers must check the result.
const engine::RectNode* PopupSkillDetailsHandler::UpgradeButton() const {
  const fight::SpellNextLevelDescriptionHandler* next = m_NextLevelDescription.Get();
  const engine::Button* button = next != nullptr ? next->m_UpgradeButton.Get() : nullptr;
  return button != nullptr ? button->GetObject().Get<engine::RectNode>() : nullptr;
}

const engine::RectNode* PopupSkillDetailsHandler::CloseButton() const {
  const engine::Button* button = m_CloseButton.Get();
  return button != nullptr ? button->GetObject().Get<engine::RectNode>() : nullptr;
}

}  // namespace menus
