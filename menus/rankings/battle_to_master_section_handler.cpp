/*
 * Shows the leaderboard of the active battle pass and, beside it, a hero skin in the shared 3D
 * details view. Enabling the section runs Setup, which either asks for the board or waits again
 * for a request still running; the answer passes through ShowLeaderboard to the success or failure
 * handler, and both clear `m_IsRequesting`. The skin follows its own path: SetupSkin starts a
 * delayed load, OnSkinLoaded dresses the model, and UnloadSkin empties the view. The two paths
 * share no state, so either can end first.
 */
#include "menus/rankings/battle_to_master_section_handler.h"

#include <utility>
#include <vector>

#include "content/database/addressable_manager.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "core/errors/error_texts.h"
#include "core/scene/character_rotator.h"
#include "core/text/translation.h"
#include "core/utils/scene_checks.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "engine/core/while_alive.h"
#include "engine/ui/label.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_handler.h"
#include "menus/frame/container_character_rotator.h"
#include "menus/frame/menus_manager.h"
#include "menus/links/details_view_links.h"
#include "menus/links/menus_shell_links.h"
#include "menus/rankings/leaderboard_request.h"
#include "model/player/definition_finders.h"
#include "net/endpoints/battlepass_api.h"
#include "net/rest/backend_reply.h"
#include "net/session/server_data_manager.h"
#include "ui/kit/controls.h"

namespace menus {

namespace {

constexpr const char* kChannel = "menus.rankings";

// Without a server manager the id is empty, which ShouldRequestLeaderboard takes as no active
// pass.
std::string ActiveBattlepass(const net::ServerDataManager* server) {
  return server != nullptr ? server->GetActiveBattlepass() : std::string();
}

}  // namespace

BattleToMasterSectionHandler::BattleToMasterSectionHandler(const BattleToMasterSectionServices& services)
    : BattleToMasterSectionServices(services) {
  RegisterCall("GoBack", &BattleToMasterSectionHandler::GoBack);
}

void BattleToMasterSectionHandler::OnEnabled() { Setup(); }

void BattleToMasterSectionHandler::Setup() {
  ui::kit::SetShown(m_ContainerWarning, false);
  if (m_IsRequesting) {
    // Hidden before the answer came: the same request is waited for again.
    WaitForLeaderboard();
    return;
  }
  RequestLeaderboard();
}

// Only hides the section. The skin stays in the container until UnloadSkin, and a running request
// is kept for the next Setup.
bool BattleToMasterSectionHandler::Close() {
  GetObject().SetActive(false);
  return true;
}

void BattleToMasterSectionHandler::GoBack() {
  if (MenusShellLinks* shell = ui::kit::Seated(m_Shell)) shell->OnGoBack();
}

bool BattleToMasterSectionHandler::ShouldRequestLeaderboard() const {
  // The times are compared for difference, not for age: a shown board of time 99 against an
  // announced 100 is asked for again at each opening, and so is one of 101. Before a first board
  // the shown time is 0.
  return !ActiveBattlepass(m_ServerData).empty() && m_LastRankingUpdate != AnnouncedPvpRanking(m_ServerData) &&
         !m_IsRequesting;
}

void BattleToMasterSectionHandler::RequestLeaderboard() {
  if (!ShouldRequestLeaderboard()) return;
  ShowLeaderboardLoading(*this);
  // Set before the wait starts, because the answer's handlers clear it; set afterwards, it could
  // stay true once the answer was in.
  m_IsRequesting = true;
  m_Leaderboard = net::BattlepassApi::GetLeaderboard(ActiveBattlepass(m_ServerData));
  WaitForLeaderboard();
}

void BattleToMasterSectionHandler::WaitForLeaderboard() {
  // The call is copied into the task and also stays in `m_Leaderboard`, so a later Setup can wait
  // for the same request without sending another.
  if (m_Leaderboard && !m_Waiting.IsRunning()) m_Waiting = engine::StartTask(*this, ShowLeaderboard(*m_Leaderboard));
}

engine::Task BattleToMasterSectionHandler::ShowLeaderboard(net::BackendCall<LeaderboardReply> call) {
  // With the payload optional, a success that carries no board still arrives as an envelope and is
  // handled as a success.
  const auto reply = co_await net::Reply(std::move(call), net::PayloadRule::Optional);
  if (reply.envelope != nullptr) {
    OnRequestLeaderboardSuccesfully(*reply.envelope);
  } else {
    // An empty answer is as good as none.
    OnRequestLeaderboardFailed(reply.emptyAnswer ? BackendResponseCode::CONNECTION_ERROR : reply.code);
  }
}

void BattleToMasterSectionHandler::OnRequestLeaderboardSuccesfully(const LeaderboardReply& response) {
  if (!response.IsSuccess()) {
    OnRequestLeaderboardFailed(response.code);
    return;
  }
  ui::kit::SetShown(m_ContainerWarning, false);
  if (response.payload) {
    SetUpRanking(response.payload->m_UpdatedTime, response.payload->m_Ranking);
  } else {
    // A success without a board says nothing new: the rows stay.
    ui::kit::SetText(m_LastUpdate, GameUtils::GetTranslation("INFO/TID_CANT_RETRIEVE_UPDATE"));
  }
  // Left true, this would make the next Setup wait on the finished call instead of asking anew.
  m_IsRequesting = false;
}

void BattleToMasterSectionHandler::OnRequestLeaderboardFailed(BackendResponseCode code) {
  ShowLeaderboardFailure(*this, code);
  m_IsRequesting = false;
}

void BattleToMasterSectionHandler::SetUpRanking(std::int64_t updatedTime,
                                                const std::optional<LeaderboardEntries>& ranking) {
  // Failures and answers without a board never reach this line, so they leave the time of the last
  // board in place and the next opening can ask again.
  m_LastRankingUpdate = updatedTime;
  ui::kit::SetShown(m_LastUpdate, true);
  if (!ranking) {
    ui::kit::SetText(m_LastUpdate, GameUtils::GetTranslation("INFO/TID_CANT_RETRIEVE_UPDATE"));
    return;
  }
  ClearRanking();
  ui::kit::SetText(m_LastUpdate, LastUpdateText(updatedTime));
  AddLeaderboardRows(m_RankingContainer.Get(), m_RankingPrefab.Get(), *ranking, LeaderboardKind::BATTLE_TO_MASTER);
}

void BattleToMasterSectionHandler::ClearRanking() { ClearRows(m_RankingContainer.Get()); }

BattleToMasterSectionHandler* LeaderboardOf(const MenusManager& shell) {
  // The cast gives null both for an empty reference and for a section of another type.
  return dynamic_cast<BattleToMasterSectionHandler*>(shell.m_BattleToMasterManager.Get());
}

void BattleToMasterSectionHandler::SetupSkin(const std::string& variantId) {
  if (variantId.empty() || !GameUtils::IsMenusSceneLoaded()) return;
  DetailsViewLinks* view = ui::kit::Seated(m_DetailsView);
  const HeroVariantDef* variant = Model::FindHeroVariantDef(variantId);
  if (view == nullptr || variant == nullptr) {
    GetEngine().GetJournal().Warning(kChannel, "no skin " + variantId + " to show");
    return;
  }
  // Set before the load starts, because OnSkinLoaded reads the hero back from the view to choose
  // the model's scale.
  view->SetDisplayedHero(variant->m_ParentHero.Get());
  AddressableManager* addressables = m_Addressables;
  engine::Object* container = view->DetailsModelContainer();
  if (addressables == nullptr || container == nullptr || variant->m_PrefabReference.empty() ||
      !GetEngine().Facility<engine::Assets>().IsValidKey(variant->m_PrefabReference)) {
    GetEngine().GetJournal().Warning(kChannel, "skin " + variantId + " has no model");
    return;
  }
  // The container is the hero details' 3D view: it shows while a skin
  // stands in it.
  view->Set3DHeroDetailsVisibility(true);
  addressables->InstantiateAssetWithDelay(variant->m_PrefabReference, container,
                                          engine::WhileAlive(*this, &BattleToMasterSectionHandler::OnSkinLoaded));
}

void BattleToMasterSectionHandler::OnSkinLoaded(engine::Object& hero) {
  // The section may have been left while the model was loading. The model then already stands in
  // the container, and UnloadSkin removes it along with the displayed hero.
  if (!GetObject().ActiveInTree()) {
    UnloadSkin();
    return;
  }
  auto& rotator = hero.Add<CharacterRotator>();
  const DetailsViewLinks* view = ui::kit::Seated(m_DetailsView);
  const HeroDef* shown = view != nullptr ? view->DisplayedHero() : nullptr;
  // A `hero_0008` skin gets 0.7 and a `hero_0007` skin 1.0; with no displayed hero the scale is
  // also 1.0.
  const float scale = shown != nullptr && shown->m_Id == kTallHeroId ? kTallHeroScale : 1.0f;
  hero.GetTransform().SetLocalScale({scale, scale, scale});
  if (ContainerCharacterRotator* surface = m_CharacterRotator.Get()) {
    surface->GetObject().SetActive(true);
    surface->SetCharacterRotator(&rotator);
  }
  fight::CharacterHandler* character = hero.Get<fight::CharacterHandler>();
  // A model without this component stays visible and turnable; it only goes without the shadow and
  // the spawn effect.
  if (character == nullptr) return;
  ui::kit::SetShown(character->m_ShadowFX, true);
  if (fight::AnimationController* animation = character->m_AnimationController.Get()) {
    engine::StartTask(*this, animation->PerformSpawnEffect(true, kSpawnSeconds));
  }
}

void BattleToMasterSectionHandler::UnloadSkin() {
  if (!GameUtils::IsMenusSceneLoaded()) return;
  DetailsViewLinks* view = ui::kit::Seated(m_DetailsView);
  if (view == nullptr) return;
  if (engine::Object* container = view->DetailsModelContainer()) {
    // Collected before releasing, since removing a child while walking the container could shift
    // the next one into its index and skip it. Children below the start index belong to the
    // container.
    std::vector<engine::Object*> models;
    for (std::size_t i = DetailsViewLinks::kDetailsModelIndex; i < container->ChildCount(); ++i) {
      models.push_back(&container->Child(i));
    }
    AddressableManager* addressables = m_Addressables;
    for (engine::Object* model : models) {
      if (addressables != nullptr) {
        addressables->ReleaseInstance(*model);
      } else {
        GetEngine().Destroy(*model);
      }
    }
  }
  view->Set3DHeroDetailsVisibility(false);
  view->SetDisplayedHero(nullptr);
  // Detaches the drag surface from the model that has just been given back.
  if (ContainerCharacterRotator* surface = m_CharacterRotator.Get()) surface->SetCharacterRotator(nullptr);
}

}  // namespace menus
