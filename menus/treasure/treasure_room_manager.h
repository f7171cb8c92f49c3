// `TreasureRoomManager`: the controller of the treasure room scene. It
// decides which chest stands in front (the next queued one in a forced
// visit, else the player's collection in a carousel), claims it from the
// backend, writes the loot into the player's data, hands the loot to the
// chest for the reveal and decides where the player goes next: the next
// chest, or back to the menus on the screen the chests came from. It is
// also the room the chest-room tutorial points into.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/singleton.h"
#include "core/errors/backend_response_code.h"
#include "engine/assets/asset_handle.h"
#include "engine/core/scene_op.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/treasure/chest_collection.h"
#include "menus/tutorials/chest_room_tutorial_view.h"
#include "model/player/player_records.h"
#include "model/profile/profile_models.h"
#include "sim/records/loot.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class ChestDef;
class TreasureRoomTutorialManager;

namespace engine {
class Object;
}

namespace shell {
class AchievementsManager;
class GameSceneManager;
class TreasureRoomHelperManager;
}  // namespace shell

namespace ui {
class PopupsManager;
}

namespace menus {

class ChestController;
class TreasureRoomUIManager;

// A chest's claim: what is asked, and what the backend answered.
struct ClaimRecord {
  std::string chestId;
  Model::ClaimPlayerChestRequest request;
  BackendResponseCode code = BackendResponseCode::UNDEFINED;
  std::optional<Raid::Loot> loot;
};

// The handles of `TreasureRoomManager` its layout binds, in one value the
// compiler copies.
struct TreasureRoomManagerRefs : ui::kit::Refs<TreasureRoomManagerRefs> {
  engine::Ref<TreasureRoomUIManager> m_UIManager;
  engine::Ref<ChestController> m_ChestController;
  engine::Ref<TreasureRoomTutorialManager> m_TutorialManager;
  engine::Ref<engine::Object> m_Canvas;

  // Found on the room's screen once the room has made it.
  static constexpr std::array kOptional{std::string_view("m_UIManager")};
};

// What the room uses of the rest of the game, handed in by its scene.
struct TreasureRoomManagerServices : ui::kit::Services<TreasureRoomManagerServices> {
  // Whether the persistent root stands: the room started on its own loads
  // the persistent scene first.
  std::function<bool()> m_HasRoot;
  // The queue of chests or loot the room was entered for.
  ui::kit::Source<shell::TreasureRoomHelperManager> m_Queue;
  // The game's scenes, for the way back to the menus.
  ui::kit::Source<shell::GameSceneManager> m_Scenes;
  // The achievements a claimed chest counts towards.
  ui::kit::Source<shell::AchievementsManager> m_Achievements;
  // The warning of a claim that failed.
  ui::PopupsManager* m_Popups = nullptr;
};

class TreasureRoomManager : public Singleton<TreasureRoomManager>,
                            public tutorials::ChestRoomTutorialView,
                            public TreasureRoomManagerRefs,
                            public TreasureRoomManagerServices {
 public:
  explicit TreasureRoomManager(const TreasureRoomManagerServices& services = {})
      : TreasureRoomManagerServices(services) {}
  TreasureRoomManager(const TreasureRoomManager&) = default;

  std::string m_PrefabUIDesktop;
  std::string m_PrefabUIMobile;

  ChestCollection m_Collection;
  std::string m_ForcedChestId;
  std::optional<Model::PlayerChest> m_ForcedPlayerChest;
  int m_CurrentChestIndex = 0;
  int m_CurrentEloIndex = 0;
  std::vector<std::string> m_NewSkillsIds;

  bool IsForcedChest() const { return forced_; }
  const std::optional<Raid::Loot>& CurrentLoot() const { return currentLoot_; }
  const std::vector<ChestInfo>& ChestInfos() const { return m_Collection.m_ChestInfos; }

  // The screen's moves.
  void MoveLeft(int step);
  void MoveRight(int step);
  void LeftElo();
  void RightElo();
  void OpenLootButtonPressed();
  void MainButtonClicked();
  void BackToMenu();

  const ChestDef* GetCurrentChestDef() const;
  // The kind in front (a forced chest's own); none outside the carousel.
  std::optional<ChestInfo> GetCurrentChest() const;
  std::optional<Model::PlayerChest> PeekCurrentPlayerChest() const;
  std::optional<Model::PlayerChest> DequeuePlayerChest();
  Model::ClaimPlayerChestRequest GetCurrentPlayerChestRequest() const;
  int GetAmountOfChests() const { return m_Collection.GetAmountOfChests(); }
  int GetAmountOfLootItems() const;
  void ForceChestOpening(bool forced);
  void SetCurrentLoot(Raid::Loot loot);
  engine::Task EarnLootOfCurrentChest();
  void AfterClaimingChest();
  void SetCurrentChestUI();
  void SetELOTag();
  void OnChestError();

  // What the chest-room tutorial reads of the room.
  const engine::RectNode* OpenLootButton() const override;
  const engine::RectNode* ClaimButton() const override;
  void ShowTutorialMessage(bool show) override;
  int LootItemCount() const override;
  const engine::RectNode* ShownLootCard(int index) const override;

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  engine::Task Setup();
  engine::Handle<engine::Object> MakeScreen();
  void TakeScreen(const engine::Handle<engine::Object>& made);
  // Takes the queued chest or loot, or builds the collection; false when
  // there is nothing to open (the room is left).
  bool TakeVisit();
  engine::Task LoadPersistentScene();
  void AfterPersistentSceneLoad(const engine::SceneOp& load);
  void OnPersistentSceneLoaded();
  std::shared_ptr<ClaimRecord> BeginClaim();
  void FinishClaim(ClaimRecord& record);
  void SetForcedChest(const std::string& chestId, const Model::PlayerChest& chest);
  void SetForcedLoot(const std::string& chestId, const Raid::Loot& loot);
  // Back to the menus with `mode`'s return screen.
  void LeaveRoom(int mode);
  shell::TreasureRoomHelperManager* Queue() const;

  bool forced_ = false;
  std::optional<Raid::Loot> currentLoot_;
  bool setupStarted_ = false;
};

}  // namespace menus
