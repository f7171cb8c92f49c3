// `QuestEntryHandler`: one row of a quest list: the quest's description, its
// progress as text and bar, its rewards (items by the player's Elo and
// battle pass experience, or a battle pass quest's picture and experience),
// a claim once complete and a reroll once per list and server day. The
// end-of-match popups show rows of it for the progress a match brought.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors/backend_response_code.h"
#include "core/slots/slot.h"
#include "engine/assets/asset_sprite.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/input/pointer_event.h"
#include "fight/modes/end_match_widgets.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"

class QuestDef;

namespace engine {
class Animator;
class Button;
class Image;
class Label;
class Object;
class UiGroup;
}  // namespace engine

namespace Model {
class PlayerServices;
}

namespace net {
class ServerDataManager;
}

namespace ui {
class AnimatedFlyingItemsManager;
class ImageProgressBarHandler;
class InfoTooltipProvider;
class PopupsManager;
}  // namespace ui

namespace Model {
class AchievementQuestsResponse;
class BattlepassUpdateResponse;
class PlayerData;
class TaskQuestsResponse;
}  // namespace Model

namespace net {
template <class R>
class BackendReply;
}  // namespace net

namespace menus {

class PopupQuestsHandler;

struct HomeProgress;

// What a quest row uses of the rest of the game, handed on to the rows by
// the quests popup's layout and the end-of-match template.
struct QuestEntryServices : ui::kit::Services<QuestEntryServices> {
  // A failed request's error.
  ui::PopupsManager* m_Popups = nullptr;
  // Whether a battle pass is active, which shows a quest's experience.
  net::ServerDataManager* m_ServerData = nullptr;
  // A claimed currency's flight into the balance.
  ui::AnimatedFlyingItemsManager* m_Flights = nullptr;
  // The home's pending balance animations of a claim.
  HomeProgress* m_Home = nullptr;
  // The session's day, which decides whether a quest may be rerolled.
  Slot<Model::PlayerServices>* m_PlayerServices = nullptr;
};

// The handles of `QuestEntryHandler` its layout binds, in one value the
// compiler copies.
struct QuestEntryRefs : ui::kit::Refs<QuestEntryRefs> {
  engine::Ref<engine::Animator> m_Animator;
  engine::Ref<engine::UiGroup> m_CanvasGroup;
  engine::Ref<engine::Object> m_ContainerQuest;
  engine::Ref<engine::Object> m_ContainerEmpty;
  engine::Ref<engine::Object> m_ContainerMain;
  engine::Ref<engine::Object> m_ContainerClaim;
  engine::Ref<engine::Label> m_TextProgressValue;
  engine::Ref<engine::Label> m_TextQuestDescription;
  engine::Ref<engine::Image> m_ImageProgressBar;
  engine::Ref<engine::Object> m_ContainerHoveredClaimVisuals;
  engine::Ref<ui::ImageProgressBarHandler> m_ImageProgressBarHandler;
  engine::Ref<engine::Image> m_ImageQuest;
  engine::Ref<engine::Object> m_ContainerReward1;
  engine::Ref<engine::Object> m_ContainerReward2;
  engine::Ref<engine::Image> m_ImageReward1;
  engine::Ref<engine::Image> m_ImageReward2;
  engine::Ref<engine::Label> m_TextReward1;
  engine::Ref<engine::Label> m_TextReward2;
  engine::Ref<engine::Object> m_ContainerReroll;
  engine::Ref<engine::Image> m_ImageReroll;
  engine::Ref<engine::Button> m_ButtonReroll;
  engine::Ref<ui::InfoTooltipProvider> m_RerollTooltip;

  // Only the end of a match's rows animate their bar.
  static constexpr std::array kOptional{std::string_view("m_ImageProgressBarHandler")};
};

class QuestEntryHandler : public engine::Component,
                          public fight::EndMatchQuestRow,
                          public engine::PointerEnterHandler,
                          public engine::PointerExitHandler,
                          public QuestEntryRefs,
                          public QuestEntryServices {
 public:
  static constexpr const char* kClaimTrigger = "claim";
  static constexpr const char* kRerollTrigger = "reroll";

  explicit QuestEntryHandler(const QuestEntryServices& services = {});
  QuestEntryHandler(const QuestEntryHandler&) = default;
  // A plain record of a quest a match completed, for a bulk claim.
  QuestEntryHandler(std::string questId, Raid::QuestCategory category);

  engine::Color m_RerollColorEnabled = engine::Color::White();
  engine::Color m_RerollColorDisabled{0.4f, 0.4f, 0.4f, 1.0f};
  engine::SpritePtr m_SpriteXP;
  engine::SpritePtr m_SpriteRunestones;
  engine::SpritePtr m_SpriteElementalCrystals;
  engine::SpritePtr m_SpriteHeroOrb;
  bool m_Interactable = true;
  bool m_EndOfMatchEntry = false;

  bool m_IsWeekly = false;
  bool m_Claimable = false;
  int32_t m_XpGranted = 0;
  engine::Ref<PopupQuestsHandler> m_QuestsHandler;
  BackendResponseCode m_RequestResult = BackendResponseCode::UNDEFINED;

  const std::optional<std::string>& QuestId() const { return m_QuestId; }
  Raid::QuestCategory Category() const { return m_Category; }

  void Setup(const QuestDef& quest, int progress, Raid::QuestCategory category, bool weekly, PopupQuestsHandler* owner);
  void Setup(const QuestEntryHandler& other);
  void SetupEndMatchQuest(const QuestDef& quest, int progress) override;
  ui::ImageProgressBarHandler* ProgressBar() override;
  void SetupEmpty();
  bool IsClaimable() const { return m_Claimable; }
  bool CanReroll() const;
  void OnClaim();
  void OnReroll();
  void OnAnimationClaimEnded();
  void OnAnimationRerollEnded();
  void OnPointerEnter(engine::PointerEvent& event) override;
  void OnPointerExit(engine::PointerEvent& event) override;
  // The row's press: a claim, on an interactable row.
  void OnPointerClick();

  // The row of rewards for `elo`: row 0 below every threshold.
  static int RewardRowForElo(const QuestDef& quest, int elo);

 private:
  void SetupProgress(const QuestDef& quest, int progress);
  void SetupRewards(const QuestDef& quest);
  engine::SpritePtr GetRewardSprite(Raid::ItemType type, const std::string& id) const;
  engine::Task ClaimQuest(std::string questId);
  engine::Task RerollQuest(std::string questId);
  // A claim's or a reroll's answer: its payload to `apply` with the
  // player, else its code to the failure.
  template <class R, class Payload>
  void Answer(const net::BackendReply<R>& reply,
              void (QuestEntryHandler::*apply)(Model::PlayerData& player, const Payload&));
  void OnTaskQuestsResponse(Model::PlayerData& player, const Model::TaskQuestsResponse& response);
  void OnBattlepassUpdateResponse(Model::PlayerData& player, const Model::BattlepassUpdateResponse& response);
  void OnAchievementQuestsResponse(Model::PlayerData& player, const Model::AchievementQuestsResponse& response);
  void OnRequestFailed(BackendResponseCode code);
  void SetClaimInProcess(bool value);

  std::optional<std::string> m_QuestId;
  Raid::QuestCategory m_Category = Raid::QuestCategory::TASK;
};

}  // namespace menus
