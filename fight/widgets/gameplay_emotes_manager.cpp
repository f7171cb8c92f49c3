/*
 * Runs the emotes of a fight: the panel of equipped emotes, the mute switch, and the bubbles for
 * the local player and the opponent. SetupEmotes decides whether the match allows emotes and fills
 * the panel. A click then goes through OnEmoteClicked to a bubble and, against a player, on to the
 * server; a received emote takes OnEnemyEmoteReceived, which may load images first. Each bubble is
 * driven by its own task, and starting a new one stops its predecessor. m_MuteEmotes is shared by
 * both directions and blocks sending as well as receiving.
 */
#include "fight/widgets/gameplay_emotes_manager.h"

#include "fight/widgets/emotes_layout.h"

#include <stdexcept>

#include "content/defs/emote_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "core/audio/sound_id.h"
#include "core/settings/settings.h"
#include "core/text/translation.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/while_alive.h"
#include "net/endpoints/matches_api.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

bool EmotesAllowed(Raid::SimulationType type) {
  return type != Raid::SimulationType::RAID_PVE && type != Raid::SimulationType::TRAINING &&
         type != Raid::SimulationType::TRAINING_ARENA;
}

// A missing settings service, a missing value and a value of another type all count as off, so
// emotes start muted in those cases. The type test also keeps std::get from throwing.
bool EmotesSetting(const Settings* settings) {
  const std::optional<SettingValue> value =
      settings != nullptr ? settings->GetSettings(SettingId::EMOTES) : std::nullopt;
  return value && std::holds_alternative<bool>(*value) && std::get<bool>(*value);
}

}  // namespace

// The names registered here must be the ones the layout binds to its buttons, which is why both
// take them from EmotesControls.
GameplayEmotesManager::GameplayEmotesManager(const GameplayEmotesServices& services)
    : GameplayEmotesServices(services), m_SendEmote(&net::MatchesApi::SendEmote) {
  using C = fight::EmotesControls;
  RegisterCall(C::kOpenPanel, &GameplayEmotesManager::OnEmoteButtonClicked);
  RegisterCall(C::kClosePanel, &GameplayEmotesManager::OnEmoteBackgroundClicked);
  RegisterCall(C::kToggleMute, &GameplayEmotesManager::ToggleEmotesMute);
  RegisterCall(C::kEmoteClicked, &GameplayEmotesManager::OnEmoteSlotClicked);
}

void GameplayEmotesManager::Note(const std::string& line) { GetEngine().GetJournal().Info("fight", "emotes: " + line); }

// Gives null when the object is gone or no layer has filled the views slot, so callers have to
// check. The first call for an object also adds the view to it.
EmoteView* GameplayEmotesManager::ViewOn(const engine::Ref<engine::Object>& object) const {
  engine::Object* target = object.Get();
  EmoteViews* views = ui::kit::Seated(m_Views);
  return target != nullptr && views != nullptr ? &views->ViewOn(*target) : nullptr;
}

void GameplayEmotesManager::SetupEmotes() {
  const EmotesFight* fight = m_Fight.Get();
  if (fight == nullptr || !EmotesAllowed(fight->MatchType())) {
    ui::kit::SetShown(m_EmotesAvailableIcon, false);
    // Turning off the button keeps the panel from being opened through it; the slots are left as
    // they were built.
    ui::kit::SetInteractable(m_EmotesButton, false);
    return;
  }
  // The setting says whether emotes are on, the member whether they are muted, hence the negation.
  // A later ToggleEmotesMute changes the member alone, so another SetupEmotes goes back to the
  // setting.
  m_MuteEmotes = !EmotesSetting(ui::kit::Seated(m_Settings));
  RefreshMuteVisuals();

  const std::vector<std::optional<Raid::EmoteInstanceData>> equipped = fight->EquippedEmotes();
  if (ui::kit::Seated(m_Views) == nullptr)
    GetEngine().GetJournal().Warning("fight", "emotes: no emote views; the panel stays empty");
  for (std::size_t k = 0; k < m_EmotesPanelContent.size(); ++k) {
    // Slots match equipped emotes by index and gaps are not closed up. With three equipped places
    // of which the second is empty, slots 0 and 2 are shown while 1 and 3 are hidden.
    const bool has = k < equipped.size() && equipped[k].has_value();
    ui::kit::SetShown(m_EmotesPanelContent[k], has);
    if (!has) continue;
    if (EmoteView* view = ViewOn(m_EmotesPanelContent[k])) view->Setup(*equipped[k], nullptr);
  }
}

void GameplayEmotesManager::RefreshMuteVisuals() {
  ui::kit::SetShown(m_EmotesButtonCross, m_MuteEmotes);
  ui::kit::SetShown(m_EmotesMuteButtonContentOn, m_MuteEmotes);
  ui::kit::SetShown(m_EmotesMuteButtonContentOff, !m_MuteEmotes);
}

void GameplayEmotesManager::OnEmoteButtonClicked() {
  Note("panel opened");
  GameUtils::PlaySound(SoundId::EMOTE_PANEL);
  ui::kit::SetShown(m_EmotesPanel, true);
}

void GameplayEmotesManager::OnEmoteBackgroundClicked() {
  Note("panel closed");
  GameUtils::PlaySound(SoundId::EMOTE_PANEL);
  ui::kit::SetShown(m_EmotesPanel, false);
}

void GameplayEmotesManager::ToggleEmotesMute() {
  // Muting closes the panel, unmuting opens it.
  ui::kit::SetShown(m_EmotesPanel, m_MuteEmotes);
  // Flipped after the panel has been set from the old value: true before the flip means unmuting,
  // which shows the panel. The visuals and the sound below need the new value.
  m_MuteEmotes = !m_MuteEmotes;
  RefreshMuteVisuals();
  GameUtils::PlaySound(m_MuteEmotes ? SoundId::EMOTE_MUTE : SoundId::EMOTE_UNMUTE);
}

void GameplayEmotesManager::OnEmoteClicked(int slot) {
  Note("emote " + std::to_string(slot) + " clicked");
  EmotesFight* fight = m_Fight.Get();
  if (m_MuteEmotes) {
    if (fight != nullptr)
      fight->ShowInvalidActionBanner(GameUtils::GetTranslation("GAMEPLAY/TID_EMOTES_MUTED"), kMutedBannerSeconds);
    return;
  }
  // The panel closes before the slot is checked, so it goes away even when the slot holds nothing.
  ui::kit::SetShown(m_EmotesPanel, false);
  // The index comes from a button's argument, so it is checked against both ends before use.
  const EmoteView* view = slot >= 0 && static_cast<std::size_t>(slot) < m_EmotesPanelContent.size()
                              ? ViewOn(m_EmotesPanelContent[static_cast<std::size_t>(slot)])
                              : nullptr;
  if (view == nullptr || !view->EmoteData()) {
    GetEngine().GetJournal().Warning("fight", "emotes: slot " + std::to_string(slot) + " holds no emote");
    return;
  }
  // A copy, so that the emote no longer depends on the slot's view while a bubble is set up and
  // the request is built.
  const Raid::EmoteInstanceData emote = *view->EmoteData();
  const EmoteDef* def = view->GetEmoteDef();
  GameUtils::PlaySound(SoundId::EMOTE_PLAYED);
  // When the local side controls player 2, its emotes belong in the opponent's bubble. That path
  // runs EnemyBubble, which neither disables the emote button nor waits for a cooldown.
  if (fight != nullptr && fight->IsControllingPlayer2())
    ShowEnemyEmote(emote, def);
  else
    ShowOwnEmote(emote, def);
  if (fight != nullptr && fight->IsAgainstPlayer() && m_SendEmote) {
    Model::EmoteRequest request;
    request.emoteId = emote.GetAssetId();
    m_SendEmote(request);
  }
}

void GameplayEmotesManager::OnEnemyEmoteReceived(const Raid::AssetId& emoteId) {
  if (m_MuteEmotes) return;
  Raid::EmoteInstanceData emote;
  emote.m_DefId = emoteId.m_DefId;
  // Only a collectible emote gets collectible data; otherwise the definition id alone identifies
  // it.
  if (emoteId.IsCollectible()) {
    auto collectible = std::make_shared<Raid::CollectibleData>();
    collectible->m_Id = emoteId.m_CollectibleId;
    emote.m_Collectible = collectible;
  }
  const EmoteDef* def = nullptr;
  // The id comes from the opponent's client, and an unknown one makes the lookup throw. It is
  // caught here so that it costs one emote and a warning, not the fight.
  try {
    def = &GameUtils::GameData().GetEmoteById(emoteId.m_DefId.value_or(""));
  } catch (const std::out_of_range&) {
    GetEngine().GetJournal().Warning(
        "fight", "emotes: the opponent's emote '" + emoteId.m_DefId.value_or("") + "' has no definition; ignored");
    return;
  }
  MemoryManager* memory = ui::kit::Seated(m_Memory);
  // Without a memory manager there is nothing to load the images with, so the bubble is shown at
  // once.
  if (memory == nullptr) {
    ShowEnemyEmote(emote, def);
    return;
  }
  // The callback may run after this method has returned, so it holds copies of the emote and the
  // definition pointer and receives the manager as an argument instead of capturing `this`.
  engine::StartTask(*this,
                    memory->LoadEmoteImages(*def, engine::WhileAlive(*this, [emote, def](GameplayEmotesManager& self) {
                      self.ShowEnemyEmote(emote, def);
                    })));
}

void GameplayEmotesManager::ShowOwnEmote(const Raid::EmoteInstanceData& emote, const EmoteDef* def) {
  // The earlier task is stopped so that its pending steps cannot hide the new bubble or enable the
  // button too soon.
  GetEngine().StopTask(m_OwnTask);
  m_OwnTask = engine::StartTask(*this, OwnBubble(emote, def));
}

void GameplayEmotesManager::ShowEnemyEmote(const Raid::EmoteInstanceData& emote, const EmoteDef* def) {
  // A new emote of the opponent restarts the bubble.
  GetEngine().StopTask(m_EnemyTask);
  m_EnemyTask = engine::StartTask(*this, EnemyBubble(emote, def));
}

void GameplayEmotesManager::PopBubble(const engine::Ref<engine::Object>& bubble,
                                      const engine::Ref<ui::UIAnimationHandler>& pop,
                                      const Raid::EmoteInstanceData& emote, const EmoteDef* def) {
  // Set up before it is shown, so the bubble never appears with the previous emote. The pop starts
  // last, on a visible object.
  if (EmoteView* view = ViewOn(bubble)) view->Setup(emote, def);
  ui::kit::SetShown(bubble, true);
  if (ui::UIAnimationHandler* animation = pop.Get()) animation->PlaySequence();
  if (def != nullptr)
    def->m_SoundHandler.LoadAsset([](const engine::AudioClipRef& clip) {
      // The clip arrives through a callback and may be null, in which case the emote stays silent.
      if (clip != nullptr) GameUtils::PlaySound(clip);
    });
}

// Takes the emote by value because a coroutine goes on after its caller has returned, when a
// reference could dangle. With the layout's times, the button goes off at 0 s, the bubble hides at
// 3 s and the button comes back at 5 s.
engine::Task GameplayEmotesManager::OwnBubble(Raid::EmoteInstanceData emote, const EmoteDef* def) {
  ui::kit::SetInteractable(m_EmotesButton, false);
  PopBubble(m_PlayerEmote, m_PlayerEmotePop, emote, def);
  co_await engine::Seconds(m_EmoteDuration);
  ui::kit::SetShown(m_PlayerEmote, false);
  co_await engine::Seconds(m_ClickEmoteButtonCooldown);
  ui::kit::SetInteractable(m_EmotesButton, true);
}

engine::Task GameplayEmotesManager::EnemyBubble(Raid::EmoteInstanceData emote, const EmoteDef* def) {
  PopBubble(m_EnemyEmote, m_EnemyEmotePop, emote, def);
  Note("enemy emote shown id=" + emote.m_DefId.value_or(""));
  co_await engine::Seconds(m_EmoteDuration);
  ui::kit::SetShown(m_EnemyEmote, false);
}

}  // namespace fight
