// `TolkTooltipManager`: the persistent manager of the enlarged card
// tooltips: one skill card and one power card, made once at set-up and
// reused. A cast waits the manager's real-time delay (none for a card of the
// fight hand, which the enlarged card covers), fills the card, places it
// beside, above or below its source inside the screen margin and fades it
// in. A source that goes away loses its tooltip on the next frame; a card
// that went with a scene change (its container did not outlive the scene)
// is seen as gone, and its shows warn instead. Shows and hides are
// journalled on "ui.tooltips".
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "core/base/manager.h"
#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/core/vector_math.h"
#include "engine/ui/rect_node.h"
#include "sim/combat/character_fwd.h"
#include "sim/records/character_stats.h"
#include "sim/records/status_effect_data.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/tooltips/card_views.h"

namespace engine {
class Object;
class UiGroup;
}  // namespace engine

namespace Model {
class PlayerData;
}

namespace ui {

class GameManagerView;
class TolkTooltipManager;
class TooltipHandler;

// What the card tooltips use of the rest of the game, handed in by the
// layer's registration.
struct TolkTooltipManagerServices : ui::kit::Services<TolkTooltipManagerServices> {
  // The engine's seat of this manager, which it fills as it is created.
  Slot<TolkTooltipManager>* m_Seat = nullptr;
  // The fight while one runs: its card drag and its match level.
  Slot<GameManagerView>* m_Fight = nullptr;
  // The signed-in player, whose level a power card shows outside a fight.
  ui::kit::Source<const Model::PlayerData> m_Player;
};

// The handles of `TolkTooltipManager` its layout binds, in one value the
// compiler copies.
struct TolkTooltipManagerRefs : ui::kit::Refs<TolkTooltipManagerRefs> {
  engine::Ref<TooltipHandler> m_CurrentContentProvider;
  engine::Ref<engine::Object> m_TooltipContainer;
  engine::Ref<engine::Object> m_CardTemplate;
  engine::Ref<engine::RectNode> m_CardTransform;
  engine::Ref<engine::Object> m_Card;
  engine::Ref<engine::Object> m_PowerCard;

  static constexpr std::array kOptional{// The hovered source, while a tooltip shows.
                                        std::string_view("m_CurrentContentProvider"),
                                        // Falls back to the registered card templates.
                                        std::string_view("m_CardTemplate"),
                                        // The cards the set-up makes from the templates.
                                        std::string_view("m_CardTransform"), std::string_view("m_Card"),
                                        std::string_view("m_PowerCard")};
};

class TolkTooltipManager : public Manager, public TolkTooltipManagerRefs, public TolkTooltipManagerServices {
 public:
  static constexpr const char* kTrackingName = "15_TooltipManager";

  explicit TolkTooltipManager(const TolkTooltipManagerServices& services = {}) : TolkTooltipManagerServices(services) {}

  float m_ScreenMargin = 10.0f;
  float m_Spacing = 20.0f;
  float m_Delay = 0.5f;
  bool m_MouseHovering = false;
  engine::Ref<engine::Object> m_CardTemplateMobile;
  engine::Ref<engine::Object> m_PowerCardTemplate;

  engine::Task Setup() override;
  void CastSkillTooltip(TooltipHandler* source, Raid::SkillPtr skill, const ui::SkillDescription& description,
                        const Raid::CharacterStats& baseStats, const Raid::CharacterStats& skillStats,
                        const std::vector<Raid::StatusEffectData>& effects, bool isGameplayCard, bool moveToSide,
                        bool blockCard, bool showPlayableHighlight, bool cameraSpace);
  void CastPowerTooltip(TooltipHandler* source, const PowerDef* power, bool cameraSpace);
  void DisableSkillTooltip();

  const Raid::SkillPtr& RaidSkill() const { return m_RaidSkill; }
  const PowerDef* GetPowerDef() const { return m_PowerDef; }
  engine::RectNode* CardTransform() const { return m_CardTransform.Get(); }
  engine::RectNode* PowerCardTransform() const { return m_PowerCardTransform.Get(); }
  engine::RectNode* EffectColumn() const { return m_EffectColumn.Get(); }
  // The cards' views; none once a card is gone (made under a container
  // that a scene change took).
  ui::CardHandlerView* Card() const;
  ui::PowerCardHandlerView* PowerCard() const;

  void OnCreate() override;
  void OnUpdate() override;

 private:
  engine::Task ShowSkillTooltip();
  engine::Task ShowPowerTooltip();
  engine::Task MoveCardUpwards();
  void HidePowerTooltip();
  void PositionSkillCard();
  void SetEffectPositions(bool cardOnLeft);
  void KeepInsideScreen(engine::RectNode& rect, float margin, engine::Vec2 size) const;
  void ApplyMobileScale(bool enlarge, float cardScale, float effectScale);
  bool IsFightHandCard() const;
  void StopShowTask();
  engine::UiGroup* CardGroup() const;
  engine::UiGroup* PowerCardGroup() const;
  // A show that finds its card gone says so, unless the card never was.
  void WarnIfGone(const engine::Ref<engine::Object>& card, const char* which) const;
  void Journal(std::string text) const;

  engine::Ref<TooltipHandler> m_PendingProvider;
  float m_ProviderAlpha = 1.0f;
  engine::TaskHandle m_ShowTask;
  bool m_IsCameraSpace = false;
  engine::Ref<engine::RectNode> m_EffectColumn;
  // The card views as the components they are, so that a card destroyed
  // with its container is seen as gone (read through Card() and PowerCard()).
  engine::Ref<engine::Component> m_CardHandler;
  Raid::SkillPtr m_RaidSkill;
  ui::SkillDescription m_Description;
  Raid::CharacterStats m_SkillStats;
  Raid::CharacterStats m_BaseStats;
  std::vector<Raid::StatusEffectData> m_AttachedStatusEffects;
  bool m_BlockCard = false;
  bool m_ShowPlayableHighlight = false;
  engine::TaskHandle m_MoveUpTask;
  bool m_IsGameplayCard = false;
  bool m_MoveToSide = false;
  int m_ManaCost = 0;
  engine::Ref<engine::Component> m_PowerHandler;
  engine::Ref<engine::RectNode> m_PowerCardTransform;
  const PowerDef* m_PowerDef = nullptr;
};

Slot<TolkTooltipManager>& TolkTooltipManagerSlot(engine::Engine& engine);

}  // namespace ui
