// `BattleToMasterSectionHandler`: the menus' battle-to-master section,
// opened from the battle pass screen: the top ten of the current battle
// pass's leaderboard with the time of its last update, a warning box while
// it loads or after a failure, and, beside the list, the skin the pass gives
// to the first place, which the player turns by dragging. Enabling the
// section asks for the leaderboard unless the one shown is the board the
// server configuration announces.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/slots/slot.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "menus/links/leaderboard_links.h"
#include "menus/links/section_screen.h"
#include "menus/rankings/leaderboard_rows.h"
#include "menus/rankings/leaderboard_view.h"
#include "model/replies/vorn_response.h"
#include "model/season/season_models.h"
#include "net/rest/rest_outcome.h"
#include "ui/kit/services.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

class AddressableManager;

namespace net {
class ServerDataManager;
}

namespace menus {

class ContainerCharacterRotator;
class DetailsViewLinks;
class MenusManager;
class MenusShellLinks;

// What the leaderboard section uses of the rest of the game.
struct BattleToMasterSectionServices : ui::kit::Services<BattleToMasterSectionServices> {
  // The menus' back action, while the menus are loaded.
  Slot<MenusShellLinks>* m_Shell = nullptr;
  // The hero details' 3D view the first-place skin stands in.
  Slot<DetailsViewLinks>* m_DetailsView = nullptr;
  // The skin's model, loaded and released.
  AddressableManager* m_Addressables = nullptr;
  // The active battle pass and the board's announced update time.
  net::ServerDataManager* m_ServerData = nullptr;
};

class BattleToMasterSectionHandler : public SectionScreen,
                                     public LeaderboardLinks,
                                     public LeaderboardRefs,
                                     public BattleToMasterSectionServices {
 public:
  using LeaderboardReply = Model::VornResponse<Model::RankingResponse>;

  // The first-place skins of this hero stand taller than the others.
  static constexpr const char* kTallHeroId = "hero_0008";
  static constexpr float kTallHeroScale = 0.7f;
  static constexpr float kSpawnSeconds = 1.0f;

  engine::Ref<ContainerCharacterRotator> m_CharacterRotator;
  // The update time of the board last shown, epoch milliseconds.
  std::int64_t m_LastRankingUpdate = 0;
  bool m_IsRequesting = false;

  explicit BattleToMasterSectionHandler(const BattleToMasterSectionServices& services = {});
  BattleToMasterSectionHandler(const BattleToMasterSectionHandler&) = default;

  void OnEnabled() override;

  // The section sets itself up when it is enabled; as its opener asks it,
  // the same: the warning box hidden and the board asked for when due.
  void Setup() override;
  bool Close() override;
  // The section's back button: the menus' back action.
  void GoBack();

  // The request is due with an active battle pass, none running and a
  // board shown that is not the announced one.
  bool ShouldRequestLeaderboard() const;
  void RequestLeaderboard();
  void OnRequestLeaderboardSuccesfully(const LeaderboardReply& response);
  void OnRequestLeaderboardFailed(BackendResponseCode code);
  // An absent list keeps the rows shown.
  void SetUpRanking(std::int64_t updatedTime, const std::optional<LeaderboardEntries>& ranking);
  void ClearRanking();

  // The first-place skin under the menu shell's 3D hero container; nothing
  // for an empty or unknown id or without the menus scene.
  void SetupSkin(const std::string& variantId) override;
  void OnSkinLoaded(engine::Object& hero);
  // Gives back the skins under the container; the container's own lights
  // stay.
  void UnloadSkin() override;

 private:
  // Waits for the running request in a task of the section, unless one
  // already does; the request outlives a hidden section.
  void WaitForLeaderboard();
  engine::Task ShowLeaderboard(net::BackendCall<LeaderboardReply> call);

  std::optional<net::BackendCall<LeaderboardReply>> m_Leaderboard;
  engine::TaskHandle m_Waiting;
};

// The leaderboard `shell` holds; null while none.
BattleToMasterSectionHandler* LeaderboardOf(const MenusManager& shell);

}  // namespace menus
