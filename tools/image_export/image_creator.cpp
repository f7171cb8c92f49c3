/*
 * Runs one renderer as a coroutine over its queue of cards. For each card it changes the shared
 * card view, waits a frame so that the new state is drawn, then records the screen and writes the
 * files. The manager follows the run through `working`, `written` and `failed`, so every way out
 * of the routine clears `working`, and a failure sets `failed` before that.
 */
#include "tools/image_export/image_creator.h"

#include <utility>

#include "content/convert/sim_data_converter.h"
#include "content/defs/hero_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_screen.h"
#include "fight/cards/skill_visuals_handler.h"
#include "sim/combat/skill.h"
#include "sim/records/character_stats.h"

namespace tools {

namespace {

constexpr const char* kChannel = "tools";

}  // namespace

engine::Task ImageCreator::ProcessOperations(std::vector<ExportOperation> incomingOperations) {
  working = true;
  written = 0;
  failed = false;
  operations = std::deque<ExportOperation>(incomingOperations.begin(), incomingOperations.end());
  // An empty list ends the routine before its first wait, so `working` is false again as soon as
  // the task has been started.
  if (operations.empty()) {
    working = false;
    co_return;
  }
  co_await engine::NextFrame();
  while (true) {
    // Copied, since a reference to the front would dangle after the pop.
    const ExportOperation operation = operations.front();
    operations.pop_front();
    const std::string name = ExportFileName(operation);
    if (operation.skill != nullptr) SetUpCard(*operation.skill, operation.level);
    // The engine draws the new card into the texture in this frame.
    co_await engine::NextFrame();
    if (!SaveRenderTexture(renderTexture, name)) {
      failed = true;
      working = false;
      co_return;
    }
    // Counts cards whose files were all written, not single files: a card that fails on its second
    // image is not counted.
    ++written;
    if (operations.empty()) break;
    co_await engine::NextFrame();
  }
  working = false;
}

void ImageCreator::SetUpTest(const std::string& skillId, int level) {
  const SkillDef* skill = nullptr;
  try {
    skill = &GameUtils::GameData().GetSkillById(skillId);
  } catch (const std::exception& error) {
    GetEngine().GetJournal().Error(kChannel, "ImageCreator: no skill " + skillId + ": " + error.what());
    return;
  }
  SetUpCard(*skill, level);
}

void ImageCreator::SetUpCard(const SkillDef& skill, int level) {
  SkillInstance card(skill);
  card.m_Level = level;
  const Raid::SkillPtr simSkill = SimDataConverter::CreateSkillFromInstance(card);
  if (fight::SkillVisualsHandler* face = skillHandler.Get()) {
    face->SetupVisuals(&skill);
    const HeroDef* hero = skill.m_ParentHero.Get();
    // The values on the card are worked out for a caster at hero level 1; a skill without a parent
    // hero gets default stats.
    const Raid::CharacterStats casterStats = hero != nullptr ? hero->GetStatsAtLevel(1) : Raid::CharacterStats{};
    face->SetupGameplay(simSkill, casterStats, Raid::CharacterStats{}, -1);
  }
  if (const RarityDef* rarity = skill.GetRarityDef()) {
    if (engine::Image* frame = skillLevelFrame.Get()) {
      engine::Color tint = rarity->m_UICosmeticsData.m_BannerRarityColor;
      tint.a = frame->GetColor().a;
      frame->SetColor(tint);
    }
    if (engine::Label* label = skillLevel.Get()) label->SetColor(rarity->m_UICosmeticsData.m_TextsColor);
  }
  if (engine::Label* label = skillLevel.Get()) label->SetText("Level " + std::to_string(level));
  // Nothing here activates the container again, so once this renderer has laid out a level-0 card,
  // its later cards have no combat values either.
  if (level == 0) {
    if (engine::Object* container = combatValueContainer.Get()) container->SetActive(false);
  }
}

std::vector<std::string> ImageCreator::FileNames(const std::string& name) const {
  if (large) return {name + "_large.png"};
  return {name + ".png", name + "_portrait.png"};
}

bool ImageCreator::SaveRenderTexture(const CardRenderTexture& texture, const std::string& name) {
  engine::Engine& engine = GetEngine();
  // Recorded once before the loop, so the normal and the portrait file show the same items.
  const engine::DrawList card = ItemsUnder(engine.Facility<engine::UiScreen>().Record(), texture.root.Get());
  for (const std::string& file : FileNames(name)) {
    if (!WriteCardImage(card, texture, outputFolder / file, engine.GetJournal())) return false;
    engine.GetJournal().Info(kChannel, "wrote SpellImages/Originals/" + file);
  }
  return true;
}

}  // namespace tools
