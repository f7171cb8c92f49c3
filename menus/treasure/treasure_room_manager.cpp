/*
 * Runs a visit to the treasure room, from the first enable to the return to the menus. Setup makes
 * the screen, TakeVisit picks what to open, and the chest controller is then set up with the
 * current chest. A visit is either free, browsing the player's collection by kind and ELO index,
 * or forced, showing one chest or one finished loot taken from the helper manager's queue.
 * EarnLootOfCurrentChest claims the chest and adds its loot to the player, and AfterClaimingChest
 * moves on to the next chest or leaves. The forced flag and the current loot steer most of these
 * steps, so they are set before anything reads the current chest.
 */
#include "menus/treasure/treasure_room_manager.h"

#include <exception>
#include <memory>
#include <utility>

#include "content/defs/chest_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/errors/error_texts.h"
#include "core/log/game_log.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/scene_checks.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/while_alive.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "menus/treasure/chest_controller.h"
#include "menus/treasure/chest_item_controller.h"
#include "menus/treasure/container_chest_item_handler.h"
#include "menus/treasure/loot_order.h"
#include "menus/treasure/loot_to_player.h"
#include "menus/treasure/treasure_room_journal.h"
#include "menus/treasure/treasure_room_ui_manager.h"
#include "menus/tutorials/treasure_room_tutorial_manager.h"
#include "model/player/player_data.h"
#include "model/profile/profile_models.h"
#include "net/endpoints/inventory_api.h"
#include "net/rest/backend_reply.h"
#include "net/session/session_access.h"
#include "shell/achievements/achievements_manager.h"
#include "shell/scenes/game_scene_manager.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

using Mode = shell::TreasureRoomMode;

// An empty id gives null silently, as a forced visit may carry none. An unknown id makes the
// lookup throw, which is logged and also turned into null, so callers only have to check the
// pointer.
const ChestDef* FindChest(const std::string& id) {
  if (id.empty()) return nullptr;
  try {
    return &GameUtils::GameData().GetChestById(id);
  } catch (const std::exception& error) {
    GameUtils::GameLog::LogError("The treasure room knows no chest " + id + ": " + error.what());
    return nullptr;
  }
}

// The claim's answer into its record. A success without its loot reads as
// CONNECTION_ERROR here, as an answer that came empty does.
void TakeAnswer(ClaimRecord& record, const net::BackendReply<net::InventoryApi::LootReply>& reply) {
  // Two cases count as lootless: the reply is marked as empty, or it reports success but carries
  // no payload. Both must lose the success code, since FinishClaim would otherwise have no error
  // to show.
  const bool lootless = reply.emptyAnswer || (reply.Ok() && reply.Payload() == nullptr);
  record.code = lootless ? BackendResponseCode::CONNECTION_ERROR : reply.code;
  if (const Raid::Loot* loot = reply.Success()) record.loot = *loot;
}

}  // namespace

shell::TreasureRoomHelperManager* TreasureRoomManager::Queue() const { return ui::kit::Seated(m_Queue); }

void TreasureRoomManager::OnEnabled() {
  m_Collection.m_ChestInfos.clear();
  m_CurrentChestIndex = 0;
  m_CurrentEloIndex = 0;
  // The tutorial gets its reference on every enable, because OnDisabled takes it away again.
  if (TreasureRoomTutorialManager* tutorial = m_TutorialManager.Get()) tutorial->m_ChestRoom.Fill(*this);
  // Setup may run only once per room: TakeVisit removes a chest from the queue, so a second run
  // would skip one.
  if (setupStarted_) return;
  setupStarted_ = true;
  // The persistent root lives among the engine's persistent objects, not
  // in a scene of that name: it being there is what counts.
  if ((m_HasRoot && m_HasRoot()) || GameUtils::IsPersistentSceneLoaded()) {
    engine::StartTask(*this, Setup());
    return;
  }
  // Started on its own: the persistent scene first.
  engine::StartTask(*this, LoadPersistentScene());
}

engine::Task TreasureRoomManager::LoadPersistentScene() {
  // The load is additive, so this scene and the coroutine waiting in it stay alive while the
  // persistent scene comes in.
  const engine::SceneOp load = GetEngine().GetScenes().LoadAdditive(GameUtils::kPersistentScene);
  while (!load.IsDone()) co_await engine::NextFrame();
  AfterPersistentSceneLoad(load);
}

void TreasureRoomManager::AfterPersistentSceneLoad(const engine::SceneOp& load) {
  if (load.Succeeded()) {
    OnPersistentSceneLoaded();
  } else {
    GameUtils::GameLog::LogError("The treasure room could not load the persistent scene");
  }
}

void TreasureRoomManager::OnDisabled() {
  if (TreasureRoomTutorialManager* tutorial = m_TutorialManager.Get()) {
    // Cleared only if it still points here, so a room going away does not detach another that has
    // registered since.
    if (tutorial->m_ChestRoom.Get() == this) tutorial->m_ChestRoom.Clear();
  }
}

void TreasureRoomManager::OnPersistentSceneLoaded() { engine::StartTask(*this, Setup()); }

engine::Task TreasureRoomManager::Setup() {
  // The screen has to exist before the visit is taken: ForceChestOpening and SetCurrentChestUI
  // pass over a missing screen, and the first state would never be shown.
  if (m_UIManager.Get() == nullptr) {
    const engine::Handle<engine::Object> made = MakeScreen();
    while (!made.IsDone()) co_await engine::NextFrame();
    TakeScreen(made);
  }
  // The chest comes last, because GetCurrentChestDef depends on the forced id or the collection
  // that TakeVisit fills. When there is nothing to open the room is already leaving and the chest
  // is not set up.
  if (!TakeVisit()) co_return;
  if (ChestController* chest = m_ChestController.Get()) co_await chest->Setup(GetCurrentChestDef());
}

engine::Handle<engine::Object> TreasureRoomManager::MakeScreen() {
  const std::string& layout = GameUtils::IsMobile() ? m_PrefabUIMobile : m_PrefabUIDesktop;
  return GetEngine().Facility<engine::Assets>().InstantiateAsync(layout, m_Canvas.Get());
}

void TreasureRoomManager::TakeScreen(const engine::Handle<engine::Object>& made) {
  if (engine::Object* screen = made.Result()) m_UIManager = screen->GetInChildren<TreasureRoomUIManager>(true);
  if (m_UIManager.Get() == nullptr) GameUtils::GameLog::LogError("The treasure room has no screen");
}

// Chooses between the queue and the player's collection and returns false once it has sent the
// player back to the menus. The chest count goes into the journal and decides whether the visit
// goes on.
bool TreasureRoomManager::TakeVisit() {
  engine::Engine& engine = GetEngine();
  shell::TreasureRoomHelperManager* queue = Queue();
  // A missing queue counts as NORMAL, so any other mode implies that the queue exists and the
  // branch below may use it unchecked.
  const Mode mode = queue != nullptr ? queue->m_Status : Mode::NORMAL;
  int chests = 0;
  if (mode != Mode::NORMAL) {
    // Finished loot goes before queued chests. Chests queued beside it stay there, and
    // AfterClaimingChest takes them up afterwards.
    if (queue->m_PrecalculatedLoot) {
      SetForcedLoot(queue->m_VisualChestDefId.value_or(std::string()), *queue->m_PrecalculatedLoot);
      chests = 1;
    } else if (!queue->m_PlayerChests.empty()) {
      // Counted before the first chest is removed, so three queued chests are reported as 3.
      chests = static_cast<int>(queue->m_PlayerChests.size());
      // A copy, since the queue's front element is gone after the pop.
      const Model::PlayerChest chest = queue->m_PlayerChests.front();
      queue->m_PlayerChests.pop_front();
      SetForcedChest(chest.m_ChestId.value_or(std::string()), chest);
    }
  } else if (const Model::PlayerData* player = GameUtils::GetPlayerData()) {
    m_Collection.Build(*player);
    chests = GetAmountOfChests();
    SetCurrentChestUI();
    SetELOTag();
  }
  TreasureJournal(engine, "visit", {{"mode", TreasureRoomModeName(mode)}, {"chests", std::to_string(chests)}});
  if (chests == 0) {
    // Nothing to open: a source that queued nothing, or a collection
    // without chests.
    engine.GetJournal().Error(kTreasureChannel, "nothing to open", {{"mode", TreasureRoomModeName(mode)}});
    if (queue != nullptr) queue->Clear();
    LeaveRoom(static_cast<int>(Mode::NORMAL));
    return false;
  }
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player != nullptr && player->m_ShowTreasureRoomChestTutorial) {
    if (TreasureRoomTutorialManager* tutorial = m_TutorialManager.Get()) tutorial->LaunchTutorial();
  }
  return true;
}

// Dropping the current loot is what makes BeginClaim send a claim for this chest instead of taking
// it as already granted.
void TreasureRoomManager::SetForcedChest(const std::string& chestId, const Model::PlayerChest& chest) {
  ForceChestOpening(true);
  m_ForcedChestId = chestId;
  currentLoot_.reset();
  m_ForcedPlayerChest = chest;
}

// The counterpart of SetForcedChest: the loot is set and the player chest dropped, so BeginClaim
// finds the loot and sends no request.
void TreasureRoomManager::SetForcedLoot(const std::string& chestId, const Raid::Loot& loot) {
  ForceChestOpening(true);
  m_ForcedChestId = chestId;
  SetCurrentLoot(loot);
  m_ForcedPlayerChest.reset();
}

void TreasureRoomManager::MoveLeft(int step) {
  // A positive step goes left and a negative one right: from index 3, MoveLeft(2) leads to 1 and
  // MoveRight(1), passed on as -1, leads to 4. The ELO index restarts at 0 because each kind has
  // its own list of categories.
  m_CurrentChestIndex -= step;
  m_CurrentEloIndex = 0;
  SetCurrentChestUI();
  if (ChestController* chest = m_ChestController.Get()) chest->RefreshChest();
}

void TreasureRoomManager::MoveRight(int step) { MoveLeft(-step); }

void TreasureRoomManager::LeftElo() {
  --m_CurrentEloIndex;
  SetELOTag();
}

void TreasureRoomManager::RightElo() {
  ++m_CurrentEloIndex;
  SetELOTag();
}

void TreasureRoomManager::OpenLootButtonPressed() {
  if (ChestController* chest = m_ChestController.Get()) chest->OpenLootButtonPressed();
}

void TreasureRoomManager::MainButtonClicked() {
  if (ChestController* chest = m_ChestController.Get()) chest->ButtonClicked();
}

void TreasureRoomManager::BackToMenu() {
  // Ignored in a forced visit, which ends through AfterClaimingChest or OnChestError.
  if (!forced_) LeaveRoom(static_cast<int>(Mode::NORMAL));
}

void TreasureRoomManager::LeaveRoom(int mode) {
  TreasureJournal(GetEngine(), "leave", {{"mode", TreasureRoomModeName(static_cast<Mode>(mode))}});
  if (shell::GameSceneManager* scenes = ui::kit::Seated(m_Scenes)) scenes->LoadMenusScene(true, mode);
}

const ChestDef* TreasureRoomManager::GetCurrentChestDef() const {
  if (forced_) return FindChest(m_ForcedChestId);
  const std::vector<ChestInfo>& kinds = ChestInfos();
  // The sign is tested before the cast, since a negative index would turn into a huge unsigned
  // number. An index outside the list, or an empty list, gives null.
  if (m_CurrentChestIndex < 0 || static_cast<std::size_t>(m_CurrentChestIndex) >= kinds.size()) return nullptr;
  return kinds[static_cast<std::size_t>(m_CurrentChestIndex)].m_ChestDef;
}

std::optional<ChestInfo> TreasureRoomManager::GetCurrentChest() const {
  if (!forced_) {
    const std::vector<ChestInfo>& kinds = ChestInfos();
    if (m_CurrentChestIndex < 0 || static_cast<std::size_t>(m_CurrentChestIndex) >= kinds.size()) return std::nullopt;
    return kinds[static_cast<std::size_t>(m_CurrentChestIndex)];
  }
  const ChestDef* def = FindChest(m_ForcedChestId);
  if (def == nullptr) return std::nullopt;
  ChestInfo kind(*def);
  // A forced chest becomes a kind with a single ELO category. With forced loot there is no player
  // chest, the list stays empty and SetELOTag leaves the tag alone.
  if (m_ForcedPlayerChest) kind.m_EloCategories.push_back(MakeEloCategory(*m_ForcedPlayerChest));
  return kind;
}

std::optional<Model::PlayerChest> TreasureRoomManager::PeekCurrentPlayerChest() const {
  if (forced_ && m_ForcedPlayerChest) return m_ForcedPlayerChest;
  const Model::PlayerChest* chest = m_Collection.Peek(m_CurrentChestIndex, m_CurrentEloIndex);
  return chest != nullptr ? std::optional<Model::PlayerChest>(*chest) : std::nullopt;
}

// Removes the chest from the collection. A forced chest left the queue when it was made current,
// so here it is only returned and stays set.
std::optional<Model::PlayerChest> TreasureRoomManager::DequeuePlayerChest() {
  if (forced_ && m_ForcedPlayerChest) return m_ForcedPlayerChest;
  return m_Collection.Dequeue(m_CurrentChestIndex, m_CurrentEloIndex);
}

Model::ClaimPlayerChestRequest TreasureRoomManager::GetCurrentPlayerChestRequest() const {
  Model::ClaimPlayerChestRequest request;
  request.m_PlayerChest = PeekCurrentPlayerChest();
  return request;
}

// Zero both without loot and with loot that has no items; LootItemCount tells the two apart.
int TreasureRoomManager::GetAmountOfLootItems() const {
  return currentLoot_ && currentLoot_->m_LootItems ? static_cast<int>(currentLoot_->m_LootItems->size()) : 0;
}

// Ending the forced state also clears the queue, so anything still needed from it, such as its
// status, must be read before the call with false.
void TreasureRoomManager::ForceChestOpening(bool forced) {
  if (TreasureRoomUIManager* screen = m_UIManager.Get()) screen->ForceChestOpening(forced);
  forced_ = forced;
  if (!forced) {
    if (shell::TreasureRoomHelperManager* queue = Queue()) queue->Clear();
  }
}

void TreasureRoomManager::SetCurrentLoot(Raid::Loot loot) {
  // Sorted before it is stored, so the journal, the player's data and other readers all meet the
  // items in the same order.
  if (loot.m_LootItems) SortLootItems(*loot.m_LootItems);
  currentLoot_ = std::move(loot);
}

// The coroutines of the room only wait: their work is in plain functions
// (g++ 12 mishandles temporaries made inside a coroutine's frame).
engine::Task TreasureRoomManager::EarnLootOfCurrentChest() {
  // The record carries the request and the answer across the wait, independent of the room's
  // selection. A null record means the loot is already there and nothing is sent.
  const std::shared_ptr<ClaimRecord> record = BeginClaim();
  if (record == nullptr) co_return;
  auto call = net::InventoryApi::ClaimChest(record->request);
  // A missing payload is let through here because TakeAnswer judges it itself.
  const auto reply = co_await net::Reply(std::move(call), net::PayloadRule::Optional);
  TakeAnswer(*record, reply);
  FinishClaim(*record);
}

std::shared_ptr<ClaimRecord> TreasureRoomManager::BeginClaim() {
  engine::Engine& engine = GetEngine();
  const ChestDef* shown = GetCurrentChestDef();
  // If the definition is not found, the forced id still names the chest in the journal and in the
  // record.
  const std::string chestId = shown != nullptr ? shown->m_Id : m_ForcedChestId;
  TreasureJournal(engine, "open", {{"chest", chestId}});
  if (currentLoot_) {
    // The shop granted this loot already: nothing to claim.
    const std::vector<Raid::LootItem> items = currentLoot_->m_LootItems.value_or(std::vector<Raid::LootItem>{});
    TreasureJournal(engine, "loot", {{"chest", chestId}, {"items", LootItemsText(items)}});
    return nullptr;
  }
  auto record = std::make_shared<ClaimRecord>();
  record->chestId = chestId;
  // The request peeks at the selected chest, so it has to be made before DequeuePlayerChest;
  // afterwards the same indices would lead to another chest or to none.
  record->request = GetCurrentPlayerChestRequest();
  DequeuePlayerChest();
  // Emptied for each claim, so skills found in an earlier chest are not marked as new again.
  m_NewSkillsIds.clear();
  currentLoot_.reset();
  return record;
}

void TreasureRoomManager::FinishClaim(ClaimRecord& record) {
  engine::Engine& engine = GetEngine();
  // Both conditions are needed, as the loot is dereferenced below. On failure the player's data
  // stays untouched, and the popup's confirmation leads out of the room through OnChestError.
  if (record.code != BackendResponseCode::SUCCESS || !record.loot) {
    engine.GetJournal().Warning(kTreasureChannel, "claim failed",
                                {{"chest", record.chestId}, {"code", std::to_string(static_cast<int>(record.code))}});
    if (ui::PopupsManager* popups = m_Popups) {
      popups->ShowPopupConfirmation({.title = GameUtils::GetTranslationOrTerm("POPUPS/TID_TEXT_WARNING"),
                                     .text = GameUtils::GetErrorText(record.code),
                                     .confirmText = GameUtils::GetTranslationOrTerm("MISC/TID_OK"),
                                     .onConfirm = engine::WhileAlive(*this, &TreasureRoomManager::OnChestError)});
    }
    return;
  }
  Model::PlayerData* player = GameUtils::GetPlayerData();
  // The player's data gives up the chest only after a successful claim, using the recorded
  // request, because the selection may no longer point at it.
  if (player != nullptr) player->RemoveChest(record.request);
  SetCurrentLoot(std::move(*record.loot));
  // Read back after SetCurrentLoot so that the copy has the sorted order; loot without a list
  // becomes an empty one.
  const std::vector<Raid::LootItem> items = currentLoot_->m_LootItems.value_or(std::vector<Raid::LootItem>{});
  TreasureJournal(engine, "loot", {{"chest", record.chestId}, {"items", LootItemsText(items)}});
  if (player != nullptr) {
    for (const Raid::LootItem& item : items) AddLootItemToPlayer(item, *player, m_NewSkillsIds);
  }
  if (shell::AchievementsManager* achievements = ui::kit::Seated(m_Achievements))
    achievements->ProgressStat(shell::AchievementStat::CHESTS_OPENED, 1, false);
  // The claimed chest may have been the last of its kind or category, so the old indices could
  // point past the end. The first kind is chosen again; in a forced visit no collection was built
  // and the refresh does nothing.
  m_CurrentChestIndex = 0;
  m_CurrentEloIndex = 0;
  SetCurrentChestUI();
}

// A failed claim ends the whole visit: chests still queued are dropped too, and the room leaves in
// NORMAL mode even if another one started it.
void TreasureRoomManager::OnChestError() {
  currentLoot_.reset();
  if (shell::TreasureRoomHelperManager* queue = Queue()) queue->Clear();
  ForceChestOpening(false);
  LeaveRoom(static_cast<int>(Mode::NORMAL));
}

void TreasureRoomManager::AfterClaimingChest() {
  // The loot has to go first, otherwise the next chest's BeginClaim would take it for loot already
  // granted.
  currentLoot_.reset();
  Mode mode = Mode::NORMAL;
  shell::TreasureRoomHelperManager* queue = Queue();
  ChestController* chest = m_ChestController.Get();
  if (forced_) {
    // Read before the queue is cleared below, so the menus scene still learns which mode the visit
    // came from.
    mode = queue != nullptr ? queue->m_Status : Mode::NORMAL;
    if (queue != nullptr && !queue->m_PlayerChests.empty()) {
      const Model::PlayerChest next = queue->m_PlayerChests.front();
      queue->m_PlayerChests.pop_front();
      SetForcedChest(next.m_ChestId.value_or(std::string()), next);
      // The next forced chest reuses the room and its screen; only the chest controller is set up
      // again, as a task of its own.
      if (chest != nullptr) engine::StartTask(*chest, chest->Setup(GetCurrentChestDef()));
      return;
    }
    if (queue != nullptr) queue->Clear();
    ForceChestOpening(false);
  } else if (GetAmountOfChests() > 0) {
    if (chest != nullptr) engine::StartTask(*chest, chest->Setup(GetCurrentChestDef()));
    SetELOTag();
    return;
  }
  LeaveRoom(static_cast<int>(mode));
}

void TreasureRoomManager::SetCurrentChestUI() {
  if (ChestInfos().empty()) return;
  if (TreasureRoomUIManager* screen = m_UIManager.Get()) screen->SetCurrentChest(ChestInfos(), m_CurrentChestIndex);
  SetELOTag();
}

void TreasureRoomManager::SetELOTag() {
  const std::optional<ChestInfo> kind = GetCurrentChest();
  TreasureRoomUIManager* screen = m_UIManager.Get();
  if (!kind || screen == nullptr) return;
  const int count = static_cast<int>(kind->m_EloCategories.size());
  // With no category at the index the tag keeps its last content.
  if (m_CurrentEloIndex < 0 || m_CurrentEloIndex >= count) return;
  const EloCategory& category = kind->m_EloCategories[static_cast<std::size_t>(m_CurrentEloIndex)];
  // The two flags say whether a category follows and whether one precedes. With three categories,
  // index 0 gives true and false, index 1 gives true twice, and index 2 gives false and true.
  screen->SetELOTag(category.m_League, category.m_Division, static_cast<int>(category.m_Chests.size()),
                    m_CurrentEloIndex<count - 1, m_CurrentEloIndex> 0);
}

namespace {

// A control the tutorial may point at: only while it is shown.
const engine::RectNode* ShownControl(const engine::Ref<engine::Object>& control) {
  // An object that is active itself but sits under an inactive parent does not count as shown.
  const engine::Object* object = control.Get();
  return object != nullptr && object->ActiveInTree() ? object->Get<engine::RectNode>() : nullptr;
}

}  // namespace

const engine::RectNode* TreasureRoomManager::OpenLootButton() const {
  const TreasureRoomUIManager* screen = m_UIManager.Get();
  return screen != nullptr ? ShownControl(screen->m_OpenLootButton) : nullptr;
}

const engine::RectNode* TreasureRoomManager::ClaimButton() const {
  const TreasureRoomUIManager* screen = m_UIManager.Get();
  return screen != nullptr ? ShownControl(screen->m_ClaimButton) : nullptr;
}

void TreasureRoomManager::ShowTutorialMessage(bool show) {
  if (TreasureRoomUIManager* screen = m_UIManager.Get()) {
    if (engine::Object* message = screen->m_TutorialMessage.Get()) message->SetActive(show);
  }
}

// Returns -1 while there is no loot at all, so a caller can tell a claim still under way from loot
// with 0 items.
int TreasureRoomManager::LootItemCount() const { return currentLoot_ ? GetAmountOfLootItems() : -1; }

// Gives null until the item at this index has its label visible in the tree, and also for an index
// outside the chest's items. The card is found through the handler that BuildItemTextLayout puts
// on the label.
const engine::RectNode* TreasureRoomManager::ShownLootCard(int index) const {
  const ChestController* chest = m_ChestController.Get();
  if (chest == nullptr || index < 0 || static_cast<std::size_t>(index) >= chest->m_ChestItems.size()) return nullptr;
  const ChestItemController* item = chest->m_ChestItems[static_cast<std::size_t>(index)].Get();
  const engine::Object* label = item != nullptr ? item->m_ItemText.Get() : nullptr;
  if (label == nullptr || !label->ActiveInTree()) return nullptr;
  const auto* container = label->GetInChildren<ContainerChestItemHandler>(true);
  return container != nullptr ? container->m_CardTransform.Get() : nullptr;
}

}  // namespace menus
