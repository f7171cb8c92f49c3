// The fight screen's character HUDs bound to the battle's views: the views
// of the stage's characters, in the stage's order, take the HUDs of their
// side one after another and show their simulator characters.
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/object.h"
#include "fight/hud/character_hud_handler.h"
#include "fight/links/character_views_links.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/screen_controller_links.h"
#include "fight/scene/character_handler.h"
#include "fight/screen/raid_ui_manager.h"
#include "sim/combat/character.h"

namespace fight {

namespace {

// A battle view as the HUD binds it: its stage character, its floating
// text anchor, and the HUD it keeps from now on.
class ViewOnHud : public fight::HudCharacterView {
 public:
  ViewOnHud(fight::CharacterHandler& view, Raid::CharacterPtr character)
      : view_(view), character_(std::move(character)) {}
  std::shared_ptr<Raid::Character> GetRaidCharacter() const override { return character_; }
  engine::Object* GetFloatingTextSpawnPoint() const override { return view_.m_FloatingTextSpawnPoint.Get(); }
  void SetHUD(fight::CharacterHUDHandler* hud) override { view_.m_HUD = hud; }
  fight::CharacterHandler& Handler() const { return view_; }

 private:
  fight::CharacterHandler& view_;
  Raid::CharacterPtr character_;
};

fight::CharacterHandler* HandlerOf(const fight::CharacterView& view) {
  if (fight::CharacterHandler* handler = view.handler.Get()) return handler;
  const engine::Object* object = view.object.Get();
  return object != nullptr ? object->Get<fight::CharacterHandler>() : nullptr;
}

std::vector<fight::HudCharacterView*> Pointers(std::vector<ViewOnHud>& views) {
  std::vector<fight::HudCharacterView*> pointers;
  pointers.reserve(views.size());
  for (ViewOnHud& view : views) pointers.push_back(&view);
  return pointers;
}

}  // namespace

void RaidUIManager::LinkCharacterHUDs(const Raid::CharacterList& stage) {
  const fight::FightControllerLinks* game = fight::CurrentFightController();
  const fight::ScreenControllerLinks* handles = fight::CurrentScreenController();
  const CharacterViewsLinks* characters = game != nullptr ? game->FightCharacters() : nullptr;
  if (characters == nullptr) return;
  std::vector<ViewOnHud> players;
  std::vector<ViewOnHud> enemies;
  // In the stage's order: every view of the character's side with its id.
  for (const Raid::CharacterPtr& character : stage) {
    if (character == nullptr) continue;
    const std::vector<fight::CharacterView>& line =
        character->m_IsPlayer ? characters->PlayerViews() : characters->EnemyViews();
    for (const fight::CharacterView& view : line) {
      fight::CharacterHandler* handler = view.id == character->m_Id ? HandlerOf(view) : nullptr;
      if (handler == nullptr) continue;
      if (!character->m_IsPlayer) {
        handler->m_MaxHealth = character->m_Health;
        handler->m_CurrentHp = character->m_CurHP;
      }
      (character->m_IsPlayer ? players : enemies).emplace_back(*handler, character);
    }
  }
  SetupCharacterHUDs(Pointers(players), Pointers(enemies));
  // Each linked HUD feeds this screen's summary tab and drains its red bar
  // at the playback's speed.
  for (const std::vector<ViewOnHud>* side : {&players, &enemies}) {
    for (const ViewOnHud& linked : *side) {
      fight::CharacterHUDHandler* hud = linked.Handler().m_HUD.Get();
      if (hud == nullptr) continue;
      hud->m_TabSummaryHandler = m_TabSummaryHandler;
      if (handles != nullptr) hud->m_VisualizationManager = handles->FightVisualization();
    }
  }
}

}  // namespace fight
