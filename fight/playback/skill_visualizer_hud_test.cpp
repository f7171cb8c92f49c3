// What the skill visualiser shows on a character's HUD: the floating texts
// and status records of the snapshots it shows, on a view whose HUD is the
// fight's own (sample content, the HUD's template).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/defs/status_effect_def.h"
#include "content/lookup/game_data_lookup.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "fight/controller/game_manager.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/hud/combat_floating_text.h"
#include "fight/playback/skill_effect_templates.h"
#include "fight/playback/skill_visualizer_manager.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_handler.h"
#include "fight/scene/character_manager.h"
#include "fight/scene/character_view_template.h"
#include "fight/testing/hud_fixture.h"
#include "sim/combat/character.h"
#include "sim/match/simulator_state_snapshot.h"

namespace fight {

namespace {

using Raid::CombatEffectType;
using Raid::CombatStateSnapshot;

// Must be the id of a status in the sample content, since the fixture looks it up there; the same
// id is then searched for in the HUD lines.
constexpr const char* kStun = "status_effect_0002";

// One hero "hero" with its HUD, on the visualiser's character manager.
class SkillVisualizerHudTest : public fight_testing::HudFixture {
 protected:
  // Puts the character, visualisation and skill managers on one object and the hero's view on
  // another, joined through the GameManager's pointers and the manager's list of player views. The
  // id "hero" has to match in the character, the view, that list and the snapshots' target, as it
  // ties them together.
  SkillVisualizerHudTest() : hud(MakeHud()) {
    h.SetFrameTime(0.05f);
    fight::RegisterSkillEffectTemplates(e.Facility<engine::Assets>());
    character = Character("hero", 100, true, true);
    hud.Setup(GameUtils::GameData().GetHeroVariantById("hero_0001_variant_01"), nullptr, character, false);
    engine::Object& controller = e.CreateObject("GameManager");
    auto& characters = controller.Add<CharacterManager>(fight::FindCharacterManagerServices(controller.GetEngine()));
    playback = &controller.Add<VisualizationManager>(fight::FindVisualizationServices(controller.GetEngine()));
    skills = &controller.Add<SkillVisualizerManager>(fight::FindSkillVisualizerServices(controller.GetEngine()));
    fight::GameManager& game = controller.Add<fight::GameManager>();
    game.m_CharacterManager = &characters;
    game.m_VisualizationManager = playback;
    game.m_SkillVisualizerManager = skills;
    engine::Object& root = e.CreateObject("Character hero");
    // The view stays inactive until its id, health and HUD are set, so that work done on
    // activation does not meet them unset.
    root.SetActive(false);
    fight::BuildCharacterView(root, fight::FindCharacterViewServices(root.GetEngine()));
    view = root.Get<CharacterHandler>();
    view->m_Id = "hero";
    view->m_IsPlayer = true;
    view->m_CurrentHp = 100;
    view->m_MaxHealth = 100;
    view->m_HUD = &hud;
    root.SetActive(true);
    characters.m_PlayerViews.emplace_back("hero", true, engine::Ref<engine::Object>(&root),
                                          engine::Ref<CharacterHandler>(view));
    auto snapshot = std::make_shared<Raid::SimulatorStateSnapshot>();
    snapshot->m_StageCharacters = {character};
    playback->m_CurrentSnapshot = snapshot;
    // Loaded up front so the status's effects are at hand when a test first shows it.
    const StatusEffectDef& stun = GameUtils::GameData().GetStatusEffectById(kStun);
    stun.LoadVfx();
    stun.LoadSfx();
    h.Step(3);
    // Discards the lines written during setup, so a test reads just its own.
    TakeHudLines();
  }

  // The HUD's lines of one kind ("text", "status") after the snapshot is
  // shown and its texts have come out.
  std::vector<std::string> Show(const CombatStateSnapshot& snapshot, const std::string& kind) {
    // The visualiser gets the snapshot's address, so the caller's object should outlive the second
    // stepped here, 20 frames at 0.05 s.
    skills->VisualizeCombatStateSnapshot(&snapshot, false);
    h.StepFor(1.0f);
    std::vector<std::string> lines;
    for (const std::string& line : TakeHudLines()) {
      // A prefix match; the trailing space keeps one kind from matching a longer word that starts
      // with it.
      if (line.rfind("fight.hud: " + kind + " ", 0) == 0) lines.push_back(line);
    }
    return lines;
  }

  CharacterHUDHandler& hud;
  Raid::CharacterPtr character;
  // Borrowed from the engine objects built in the constructor; the fixture does not delete them.
  VisualizationManager* playback = nullptr;
  SkillVisualizerManager* skills = nullptr;
  CharacterHandler* view = nullptr;
};

// The final health of 100 equals the view's own, so showing the status does not alter the hero's
// health.
CombatStateSnapshot Status(bool dontShowText) {
  CombatStateSnapshot s;
  s.m_EffectType = CombatEffectType::STATUS_EFFECT;
  s.m_TargetId = "hero";
  s.m_HealthFinal = 100;
  s.m_StatusEffectContext = Raid::StatusEffectContext::GAINED;
  s.m_StatusEffect.m_Id = kStun;
  s.m_StatusEffect.m_Amount = Raid::Decimal(1);
  s.m_DontShowFloatingText = dontShowText;
  return s;
}

TEST_F(SkillVisualizerHudTest, SuppressingTheTextOfAGainedStatusLeavesItsRecordAndEffects) {
  for (const bool dontShowText : {false, true}) {
    SCOPED_TRACE(dontShowText ? "text suppressed" : "text shown");
    // The HUD lines are read on from the last, so the journal is kept.
    const std::size_t spawnedBefore = h.GetJournal().Count(SkillVisualizerManager::kChannel, "vfx spawn");
    const CombatStateSnapshot gained = Status(dontShowText);
    // Show is not used here because it keeps lines of one kind and drops the rest, while this test
    // needs texts and records from the same read.
    skills->VisualizeCombatStateSnapshot(&gained, false);
    h.StepFor(1.0f);
    std::size_t texts = 0;
    std::size_t records = 0;
    for (const std::string& line : TakeHudLines()) {
      if (line.rfind("fight.hud: text ", 0) == 0) ++texts;
      if (line.find("add=" + std::string(kStun)) != std::string::npos) ++records;
    }
    EXPECT_EQ(texts, dontShowText ? 0u : 1u);
    EXPECT_EQ(records, 1u);
    // The status's own effects play either way.
    EXPECT_EQ(h.GetJournal().Count(SkillVisualizerManager::kChannel, "vfx spawn") - spawnedBefore, 2u);
    // The next round starts without the status.
    Raid::CombatStateSnapshot lost = gained;
    lost.m_StatusEffectContext = Raid::StatusEffectContext::LOST;
    skills->VisualizeCombatStateSnapshot(&lost, false);
    h.StepFor(1.0f);
    // Drops the lines of the lost status, which would otherwise be read in the next round.
    TakeHudLines();
  }
}

// The hit's value is 100 minus the final health: 70 gives the text -30, and -5 gives -105. The
// unkillable hero ends at 1 health and is not dead, yet the text keeps the full 105 and carries
// the death mark.
TEST_F(SkillVisualizerHudTest, DamageTextsFollowTheHitWhateverTheHealthShown) {
  struct Case {
    const char* name;
    int healthFinal;
    bool unkillable;
    int shown;
    bool killMark;  // the text still tells the hit would have killed
  };
  for (const Case& c :
       {Case{"a plain hit", 70, false, 70, false}, Case{"a lethal hit on the unkillable", -5, true, 1, true}}) {
    SCOPED_TRACE(c.name);
    // The first case leaves the shared view at 70, so health is put back before the next hit.
    view->m_CurrentHp = 100;
    CombatStateSnapshot hit;
    hit.m_EffectType = CombatEffectType::DAMAGE;
    hit.m_TargetId = "hero";
    hit.m_Value = 100 - c.healthFinal;
    hit.m_HealthFinal = c.healthFinal;
    hit.m_TargetIsUnkillable = c.unkillable;
    EXPECT_EQ(Show(hit, "text"), std::vector<std::string>{"fight.hud: text id=hero kind=DAMAGE text=-" +
                                                          std::to_string(hit.m_Value) + " delay=0"});
    EXPECT_EQ(view->m_CurrentHp, c.shown);
    EXPECT_FALSE(view->m_IsDead);
    const std::string shown = "-" + std::to_string(hit.m_Value);
    std::vector<std::string> texts;
    for (const CombatFloatingText* floating : e.FindAll<CombatFloatingText>()) {
      const engine::Label* label = floating->m_FloatingText.Get();
      // Matching by prefix finds the label with or without the death mark, and the comparison
      // below decides which is right. The text has to be still active a second after the hit, as
      // Show has stepped that far.
      if (label != nullptr && floating->GetObject().ActiveInTree() && label->Text().rfind(shown, 0) == 0) {
        texts.push_back(label->Text());
      }
    }
    EXPECT_EQ(texts, std::vector<std::string>{c.killMark ? shown + CombatFloatingText::kDeathMark : shown});
  }
}

}  // namespace

}  // namespace fight
