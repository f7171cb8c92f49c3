// `TrophiesProgressBarHandler`: the trophy bar of the end-of-match PvP
// popup. It fills segment by segment along the road, from the trophies the
// player had when the match started to the trophies he has now; from the
// top league on it shows the season's Quillmar chest instead, with a
// counter current/next that counts up to the player's trophies.
#pragma once

#include <cstdint>

#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "fight/modes/end_match_widgets.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/toolkit/progress/image_progress_bar_handler.h"

class ChestDef;
class MemoryManager;

namespace net {
class ServerDataManager;
}

namespace menus {

class HomeLink;

// What the trophy bar uses of the rest of the game.
struct TrophiesProgressBarServices : ui::kit::Services<TrophiesProgressBarServices> {
  // The Quillmar chest's picture, loaded while the bar shows it.
  MemoryManager* m_Memory = nullptr;
  // The season's Quillmar chest record.
  net::ServerDataManager* m_ServerData = nullptr;
  // The trophies the home kept from before the match.
  HomeLink* m_Home = nullptr;
};

// The handles of `TrophiesProgressBarHandler` its layout binds, in one value the
// compiler copies.
struct TrophiesProgressBarRefs : ui::kit::Refs<TrophiesProgressBarRefs> {
  engine::Ref<engine::Object> m_ProgressBarContainer;
  engine::Ref<engine::Object> m_QuillmarChestContainer;
  engine::Ref<engine::Label> m_TextCurrentChestELO;
  engine::Ref<engine::Image> m_QuillmarChestImage;
};

class TrophiesProgressBarHandler : public ui::ImageProgressBarHandler,
                                   public fight::TrophyBarView,
                                   public TrophiesProgressBarRefs,
                                   public TrophiesProgressBarServices {
 public:
  static constexpr float kSegmentSeconds = 1.5f;
  static constexpr const char* kChannel = "menus.progression";

  explicit TrophiesProgressBarHandler(const TrophiesProgressBarServices& services = {})
      : TrophiesProgressBarServices(services) {}
  TrophiesProgressBarHandler(const TrophiesProgressBarHandler&) = default;

  float m_Duration = 2.0f;
  float m_SecondAnimDuration = 1.0f;
  const ChestDef* m_QuillmarChestDef = nullptr;
  std::int32_t m_NextChestELO = 0;
  std::int32_t m_AnimationArenaIndex = 0;
  float m_DisplayedELO = 0.0f;

  // The segment fill, for the caller to run.
  engine::Task InitializeBar(int arenaIndex) override;
  // The chest view: from the top league's threshold (`startAtThreshold`) or
  // from the trophies stored at the match's start.
  void GetQuillmarChestELO(bool startAtThreshold) override;

  void OnDisabled() override;

 private:
  engine::Task ChestTask();
  engine::Task CountUp();
  void WriteChestCounter();
};

}  // namespace menus
