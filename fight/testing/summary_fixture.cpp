/*
 * Sets up the summary tab on a fight scene whose characters the test adds one by one. Ally(),
 * Foe() and NextStage() each make a simulation character and pass it to AddView(), which creates
 * the matching view and files both: the character in the shared snapshot, the view in one of the
 * character manager's lists. Sim() leads back from a view to its character, so a test can change
 * the state behind it.
 */
#include "fight/testing/summary_fixture.h"

#include "engine/core/object.h"
#include "fight/hud/tab_summary_layout.h"
#include "fight/scene/character_view_template.h"
#include "fight/testing/recording_perk_views.h"
#include "sim/combat/character.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "ui/kit/layout_kit.h"

namespace fight_testing {

SummaryFixture::SummaryFixture(Raid::SimulationType type) : scene(BuildGameplayScene(e, type)) {
  // Registered before the tab is built, so that perk widgets it makes are the recording ones.
  RegisterRecordingPerkTemplates(e);
  engine::Object& controller = scene.game->GetObject();
  characters = &controller.Add<fight::CharacterManager>(fight::FindCharacterManagerServices(controller.GetEngine()));
  playback = &controller.Add<fight::VisualizationManager>(fight::FindVisualizationServices(controller.GetEngine()));
  scene.game->m_CharacterManager = characters;
  scene.game->m_VisualizationManager = playback;
  // The playback shares this snapshot object, so characters added to it later are seen there
  // without setting it again.
  playback->m_CurrentSnapshot = snapshot;
  engine::Object& root = ui::kit::Panel(*canvasObject, "Summary", {0.0f, 0.0f}, {1200.0f, 700.0f}, false);
  tab = &fight::BuildSummaryTab(root);
  scene.raidUi->m_TabSummaryHandler = tab;
}

fight::CharacterHandler& SummaryFixture::AddView(Raid::CharacterPtr character, const std::string& viewDefId,
                                                 std::vector<fight::CharacterManager::View>& views) {
  engine::Object& object = e.CreateObject(character->m_Id);
  fight::CharacterHandler& view =
      object.Add<fight::CharacterHandler>(fight::FindCharacterViewServices(object.GetEngine()).m_Handler);
  view.Setup(character->m_Id, viewDefId, character->m_Health, character->m_IsHero, character->m_IsPlayer, {});
  // The move comes last because it empties `character`: the object's name and the view's setup
  // above still read from it. From here on, the snapshot holds the character.
  snapshot->m_StageCharacters.push_back(std::move(character));
  views.emplace_back(view.m_Id, view.m_IsPlayer, &object, &view);
  return view;
}

fight::CharacterHandler& SummaryFixture::Ally(const std::string& id, const std::string& variant) {
  Raid::CharacterPtr hero = Character(id, 100, true, true);
  // The definition id is the part before "_variant": "hero_0001_variant_01" gives "hero_0001". An
  // id without that part is kept whole, as find() then returns npos.
  hero->m_DefId = variant.substr(0, variant.find("_variant"));
  hero->m_VariantDefId = variant;
  hero->m_BaseStats = heroStats;
  hero->m_Level = 1;
  return AddView(std::move(hero), variant, characters->m_PlayerViews);
}

fight::CharacterHandler& SummaryFixture::Foe(const std::string& id, const std::string& defId, bool hero) {
  Raid::CharacterPtr foe = Character(id, 80, hero, false);
  // For a hero, `defId` is really a variant id and is cut as in Ally(); other enemies use it
  // unchanged and get no variant. The view receives the full id in both cases.
  foe->m_DefId = hero ? defId.substr(0, defId.find("_variant")) : defId;
  if (hero) foe->m_VariantDefId = defId;
  return AddView(std::move(foe), defId, characters->m_EnemyViews);
}

// Only the view list sets these apart: the character joins the same `m_StageCharacters` as those
// already on stage.
fight::CharacterHandler& SummaryFixture::NextStage(const std::string& id, const std::string& defId) {
  Raid::CharacterPtr foe = Character(id, 60, false, false);
  foe->m_DefId = defId;
  return AddView(std::move(foe), defId, characters->m_NextStageViews);
}

// Looks up by id and returns the first match, so ids must be unique across allies, foes and the
// next stage. A view not made through this fixture aborts the test program.
Raid::Character& SummaryFixture::Sim(const fight::CharacterHandler& view) {
  for (const Raid::CharacterPtr& character : snapshot->m_StageCharacters) {
    if (character->m_Id == view.m_Id) return *character;
  }
  std::abort();
}

void SummaryFixture::PlayAsPlayer2() {
  // Puts a fresh, empty board in place of any earlier one, so call this before setting anything
  // else on the simulator's board.
  scene.game->m_Simulator->m_SimBoard = std::make_shared<Raid::SimBoard>();
  scene.game->m_Simulator->m_SimBoard->m_Player1 = false;
}

}  // namespace fight_testing
