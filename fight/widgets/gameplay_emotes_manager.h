// `GameplayEmotesManager`: the emotes of a match against another player.
// It sets up the emote button and panel for the match type, keeps the
// match's mute switch (starting from the EMOTES setting, never written
// back), shows the player's own emote with a cooldown on the button, tells
// the backend, and shows the emotes the opponent sends.
#pragma once

#include <functional>
#include <vector>

#include "core/slots/slot.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/button.h"
#include "fight/widgets/emote_view.h"
#include "model/fight/match_models.h"
#include "sim/records/asset_id.h"
#include "sim/records/enums.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

class MemoryManager;
class Settings;

namespace engine {
class Engine;
}

namespace fight {

// What the emotes read of the fight and ask of the screen around them.
class EmotesFight {
 public:
  virtual ~EmotesFight() = default;
  virtual Raid::SimulationType MatchType() const = 0;
  // The device plays the second team of a sandbox match.
  virtual bool IsControllingPlayer2() const = 0;
  // The match data marks the opponent as a player.
  virtual bool IsAgainstPlayer() const = 0;
  // The signed-in player's equipped emotes in slot order.
  virtual std::vector<std::optional<Raid::EmoteInstanceData>> EquippedEmotes() const = 0;
  virtual void ShowInvalidActionBanner(const std::string& text, float seconds) = 0;
};

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct GameplayEmotesManagerRefs : ui::kit::Refs<GameplayEmotesManagerRefs> {
  engine::Ref<engine::Button> m_EmotesButton;
  engine::Ref<engine::Object> m_EmotesAvailableIcon;
  engine::Ref<engine::Object> m_EmotesPanel;
  // One object per equipped-emote position, each carrying an emote view.
  std::vector<engine::Ref<engine::Object>> m_EmotesPanelContent;
  engine::Ref<engine::Object> m_PlayerEmote;
  engine::Ref<engine::Object> m_EnemyEmote;
  engine::Ref<ui::UIAnimationHandler> m_PlayerEmotePop;
  engine::Ref<ui::UIAnimationHandler> m_EnemyEmotePop;
  engine::Ref<engine::Object> m_EmotesButtonCross;
  engine::Ref<engine::Object> m_EmotesMuteButtonContentOn;
  engine::Ref<engine::Object> m_EmotesMuteButtonContentOff;
  engine::Ref<engine::Button> m_MuteButton;
};

// What the emotes use of the rest of the game, handed in where the fight
// screen builds them (`FindEmotesServices`).
struct GameplayEmotesServices : ui::kit::Services<GameplayEmotesServices> {
  // The player's settings: emotes muted or not.
  Slot<Settings>* m_Settings = nullptr;
  // The screen's emote views, which show an emote on its slot or bubble.
  Slot<EmoteViews>* m_Views = nullptr;
  // The persistent root's memory manager, which loads the opponent's emote.
  ui::kit::Source<MemoryManager> m_Memory;
};

class GameplayEmotesManager : public engine::Component,
                              public GameplayEmotesManagerRefs,
                              public GameplayEmotesServices {
 public:
  static constexpr float kMutedBannerSeconds = 2.5f;

  explicit GameplayEmotesManager(const GameplayEmotesServices& services = {});
  GameplayEmotesManager(const GameplayEmotesManager&) = default;

  float m_EmoteDuration = 3.0f;
  float m_ClickEmoteButtonCooldown = 2.0f;
  Slot<EmotesFight> m_Fight;
  // Posts the emote to the backend; no answer is awaited.
  std::function<void(const Model::EmoteRequest&)> m_SendEmote;

  bool m_MuteEmotes = false;

  void SetupEmotes();
  void OnEmoteButtonClicked();
  void OnEmoteBackgroundClicked();
  void ToggleEmotesMute();
  void OnEmoteClicked(int slot);
  void OnEnemyEmoteReceived(const Raid::AssetId& emoteId);

 private:
  // A panel slot's button passes its index as the call's argument.
  void OnEmoteSlotClicked(float slot) { OnEmoteClicked(static_cast<int>(slot)); }
  void RefreshMuteVisuals();
  EmoteView* ViewOn(const engine::Ref<engine::Object>& object) const;
  void ShowOwnEmote(const Raid::EmoteInstanceData& emote, const EmoteDef* def);
  void ShowEnemyEmote(const Raid::EmoteInstanceData& emote, const EmoteDef* def);
  engine::Task OwnBubble(Raid::EmoteInstanceData emote, const EmoteDef* def);
  engine::Task EnemyBubble(Raid::EmoteInstanceData emote, const EmoteDef* def);
  // Sets the bubble up, shows it, pops it and plays the emote's sound.
  void PopBubble(const engine::Ref<engine::Object>& bubble, const engine::Ref<ui::UIAnimationHandler>& pop,
                 const Raid::EmoteInstanceData& emote, const EmoteDef* def);
  void Note(const std::string& line);

  engine::TaskHandle m_OwnTask;
  engine::TaskHandle m_EnemyTask;
};

// The emotes' services as the engine holds them.
GameplayEmotesServices FindEmotesServices(engine::Engine& engine);

}  // namespace fight
