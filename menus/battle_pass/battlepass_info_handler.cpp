/*
 * Runs an information panel that shows one of three pages at a time and previews a skill on two
 * cards. The constructor registers the public actions by name, which is how the layout's buttons
 * reach them. `Setup` makes both cards and fills them from a single skill object whose cosmetic
 * level is raised in between, so its steps depend on their order. `Show` and the tab actions all
 * go through `ShowPage`, and need no cards to work.
 */
#include "menus/battle_pass/battlepass_info_handler.h"

#include <stdexcept>

#include "content/convert/sim_data_converter.h"
#include "content/defs/hero_def.h"
#include "content/defs/skill_def.h"
#include "content/describe/descriptions_holder.h"
#include "content/describe/skill_descriptions.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/templates.h"
#include "fight/cards/card_handler.h"
#include "fight/cards/card_layouts.h"
#include "model/player/definition_finders.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "sim/combat/skill.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

// Gives an empty description when the holder or its skill descriptions are absent, so a card can
// still be filled without texts.
ui::SkillDescription Described(const Raid::Skill& skill) {
  ui::SkillDescription description;
  const DescriptionsHolder* holder = GameUtils::GameData().GetDescriptionsHolder();
  if (holder == nullptr || holder->m_SkillDescriptions == nullptr) return description;
  const KeywordedDescription keyworded = holder->m_SkillDescriptions->GetKeywordedDescription(&skill, true);
  description.first = keyworded.first;
  for (const auto& [tag, configuration] : keyworded.second) {
    // A keyword without a configuration is dropped because the pointer is dereferenced here; the
    // text in `first` is left as it was.
    if (configuration != nullptr) description.second.emplace_back(tag, *configuration);
  }
  return description;
}

// The large card made in `container` from its template, once.
void MakeCard(engine::Engine& engine, const engine::Ref<engine::Object>& container,
              engine::Ref<fight::CardHandler>& card) {
  engine::Object* parent = container.Get();
  // A card already made is kept, so running `Setup` again refills it rather than adding a second
  // one to the container.
  if (card.Get() != nullptr || parent == nullptr) return;
  const engine::Object* original = engine.GetTemplates().Get(fight::CardTemplates::kLargeCard);
  if (original == nullptr) return;
  card = engine.Instantiate(*original, parent).Get<fight::CardHandler>();
}

}  // namespace

BattlepassInfoHandler::BattlepassInfoHandler() {
  // These strings must match the call names the layout gives its buttons.
  RegisterCall("Show", &BattlepassInfoHandler::Show);
  RegisterCall("Hide", &BattlepassInfoHandler::Hide);
  RegisterCall("OnQuestsClicked", &BattlepassInfoHandler::OnQuestsClicked);
  RegisterCall("OnVanityClicked", &BattlepassInfoHandler::OnVanityClicked);
  RegisterCall("OnPurchaseClicked", &BattlepassInfoHandler::OnPurchaseClicked);
}

void BattlepassInfoHandler::Setup() {
  // The large card's template, registered once per engine.
  fight::RegisterCardTemplates(GetEngine());
  MakeCard(GetEngine(), m_NonUpgradedCardContainer, m_NonUpgradedCard);
  MakeCard(GetEngine(), m_UpgradedCardContainer, m_UpgradedCard);
  const SkillDef* def = Model::FindSkillDef(std::string(kPreviewSkillId));
  // The cards exist by now, so a missing skill leaves them in place but unfilled, with the reason
  // in the journal.
  if (def == nullptr) {
    GetEngine().GetJournal().Error("menus.battlepass", std::string("no preview skill ") + kPreviewSkillId);
    return;
  }
  Raid::SkillPtr skill = SimDataConverter::CreateSkill(*def);
  if (!skill) return;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  const HeroDef* hero = def->m_ParentHero.Get();
  // Stats fall back in two steps: without player data the hero is taken at level 1, and a skill
  // without a parent hero gets default stats.
  const Raid::CharacterStats stats =
      hero != nullptr ? hero->GetStatsAtLevel(player != nullptr ? player->m_Level : 1) : Raid::CharacterStats();
  const Raid::CharacterStats bonus;
  // The plain card is filled before the level is raised, and only then.
  if (fight::CardHandler* plain = m_NonUpgradedCard.Get()) {
    plain->SetAndPrompt(*skill, Described(*skill), stats, bonus, def->m_ManaCost, true, false, false, false);
  }
  // Changes the same object the plain card was filled from. `Described` runs again below so that
  // the second text is read from the raised skill.
  skill->m_CosmeticLevel = kUpgradedCosmeticLevel;
  if (fight::CardHandler* upgraded = m_UpgradedCard.Get()) {
    upgraded->SetAndPrompt(*skill, Described(*skill), stats, bonus, def->m_ManaCost, true, false, false, false);
  }
}

void BattlepassInfoHandler::Show() {
  // The page is chosen before the panel is activated, so it reopens on the quests whichever tab
  // was left open.
  OnQuestsClicked();
  GetObject().SetActive(true);
}

void BattlepassInfoHandler::Hide() { GetObject().SetActive(false); }

void BattlepassInfoHandler::ShowPage(const engine::Ref<engine::Object>& page) {
  // Pages are compared by the object they point to, so showing one hides the other two in the same
  // pass.
  for (const engine::Ref<engine::Object>* each : {&m_PanelQuests, &m_PanelVanity, &m_PanelPurchase}) {
    ui::kit::SetShown(*each, each->Get() == page.Get());
  }
}

void BattlepassInfoHandler::OnQuestsClicked() { ShowPage(m_PanelQuests); }
void BattlepassInfoHandler::OnVanityClicked() { ShowPage(m_PanelVanity); }
void BattlepassInfoHandler::OnPurchaseClicked() { ShowPage(m_PanelPurchase); }

}  // namespace menus
