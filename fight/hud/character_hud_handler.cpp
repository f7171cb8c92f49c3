/*
 * Drives one fighter's bar in a fight: name, health, shield, ultimate charge, status icons and
 * floating texts. Both Setup overloads end in SetupCommon, which binds the character and anchor
 * that later calls read, so set-up comes first. UpdateHUD then writes real values, while the
 * SetPrediction methods write a planned round's values over the same label and bars. Status
 * changes edit m_StatusRecords, and RefreshStatusDisplay copies that list to the icons, the hero
 * overview and the tab. A floating text is either spawned at once or held by Queue until
 * ProcessFloatingTexts replays it through the Show method it came from.
 */
#include "fight/hud/character_hud_handler.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <variant>

#include "content/defs/enemy_def.h"
#include "content/defs/hero_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/perk_def.h"
#include "content/defs/status_effect_def.h"
#include "content/describe/enum_names.h"
#include "content/lookup/game_data_lookup.h"
#include "content/tutorial/tutorial_data.h"
#include "core/log/game_log.h"
#include "core/settings/settings.h"
#include "core/slots/fight_playback.h"
#include "core/slots/manager_slots.h"
#include "core/text/translation.h"
#include "core/utils/combat_view.h"
#include "core/utils/geometry.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/templates.h"
#include "fight/cards/perk_views.h"
#include "fight/cards/playback_visuals.h"
#include "fight/hud/combat_floating_text.h"
#include "fight/hud/hero_overview_handler.h"
#include "fight/hud/status_texts.h"
#include "fight/hud/tab_item_handler.h"
#include "fight/hud/tab_summary_handler.h"
#include "fight/hud/ultimate_feedback_handler.h"
#include "fight/hud/ultimate_progress_bar_handler.h"
#include "fight/links/character_views_links.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/fight_playback_links.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_handler.h"
#include "sim/combat/character.h"
#include "sim/combat/skill.h"
#include "sim/match/sim_board.h"
#include "sim/match/simulator.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

// A reference that yields null is skipped, so a HUD template may lack a bar without a test at each
// call.
void SetFill(const engine::Ref<engine::Image>& bar, float value) {
  if (engine::Image* image = bar.Get()) image->SetFillAmount(value);
}

// A missing bar reads as empty. DrainRedHealthBar relies on this: 0 is not above its target, so
// its loop ends at once.
float Fill(const engine::Ref<engine::Image>& bar) {
  const engine::Image* image = bar.Get();
  return image != nullptr ? image->FillAmount() : 0.0f;
}

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
  if (engine::Object* o = object.Get()) o->SetActive(active);
}

// Switches the whole object that carries the graphic, children included, rather than just the
// graphic.
template <class G>
void SetObjectActive(const engine::Ref<G>& graphic, bool active) {
  if (G* g = graphic.Get()) g->GetObject().SetActive(active);
}

// A maximum of 0 or less gives 0 instead of a division by zero. The result has no upper limit: a
// shield of 150 on a maximum of 100 gives 1.5.
float Ratio(float value, int maxHealth) { return maxHealth > 0 ? value / static_cast<float>(maxHealth) : 0.0f; }

// The fallback covers three cases: no settings in the slot, no value stored for the id, and a
// stored value that is not a bool.
bool Setting(engine::Engine& engine, SettingId id, bool fallback) {
  const Settings* settings = SlotsOf(engine).settings.Get();
  if (settings == nullptr) return fallback;
  const std::optional<SettingValue> value = settings->GetSettings(id);
  if (!value.has_value()) return fallback;
  const bool* on = std::get_if<bool>(&*value);
  return on != nullptr ? *on : fallback;
}

// Stream formatting drops trailing zeros: 0.5 becomes "0.5", where std::to_string would give
// "0.500000".
std::string Seconds(float seconds) {
  std::ostringstream text;
  text << seconds;
  return text.str();
}

// A hero's HUD names the hero, not its variant.
std::string HeroName(const HeroVariantDef& variant) {
  // The hero is looked up under the variant's id. A variant without a hero of that id makes the
  // lookup throw, and its own name is used instead.
  try {
    return GameUtils::GetTranslationOrTerm(GameUtils::GameData().GetHeroById(variant.m_Id).m_NameTID);
  } catch (const std::out_of_range&) {
    return GameUtils::GetTranslationOrTerm(variant.m_NameTID);
  }
}

}  // namespace

CharacterHUDHandler::CharacterHUDHandler() = default;

// --- Set-up ---------------------------------------------------------------------

void CharacterHUDHandler::Setup(const HeroVariantDef& def, engine::Object* anchor,
                                std::shared_ptr<Raid::Character> character, bool isEnemy) {
  m_DefId = def.m_Id;
  m_IsEnemy = isEnemy;
  // Two-team matches show the item row; a training match unless its
  // tutorial skips the items.
  bool itemRow = m_SimConfig.IsPvP();
  // With a tutorial entry for this raid, m_SkipItems alone decides. Without one the two-team
  // answer from above stands.
  if (m_SimConfig.IsAnyTraining()) {
    if (const TutorialData::TutorialConfig* tutorial = TutorialConfig()) itemRow = !tutorial->m_SkipItems;
  }
  SetActive(m_ContainerItemPVP, itemRow);
  // Cleared first, because a HUD can be bound again to a character without an ultimate and must
  // not keep the former one's cost.
  m_UltimateImage = nullptr;
  m_UltimateCost = 0;
  if (character != nullptr && character->m_Ultimate != nullptr) {
    m_UltimateCost = character->m_Ultimate->m_UltimateCost;
    std::vector<engine::Object*> segments;
    for (const engine::Ref<engine::Object>& segment : m_UltimateSegments) segments.push_back(segment.Get());
    GameUtils::ShowUltimateCostSegments(&segments, m_UltimateCost);
    if (UltimateProgressBarHandler* ring = m_UltimateProgressBar.Get()) {
      ring->Setup(static_cast<float>(m_UltimateCost), kUltimateSegmentCharges);
    }
  }
  SetActive(m_ContainerUltimateReadyPrediction, false);
  SetActive(m_LegendaryPerk, false);
  // SetupLegendaryPerk reads the perks and the id from m_Character, so the member is set here,
  // ahead of SetupCommon, which assigns it again.
  m_Character = character;
  SetupLegendaryPerk(def);
  // Read into locals before the call below: it moves the character away, and C++ does not fix the
  // order in which arguments are evaluated.
  const int hp = character != nullptr ? character->m_CurHP : 0;
  const int shield = character != nullptr ? character->m_CurShield : 0;
  SetupCommon(HeroName(def), std::to_string(hp), shield, anchor, std::move(character));
}

void CharacterHUDHandler::Setup(const EnemyDef& def, engine::Object* anchor,
                                std::shared_ptr<Raid::Character> character) {
  m_DefId = def.m_Id;
  m_IsEnemy = true;
  SetActive(m_ContainerItemPVP, false);
  SetActive(m_ContainerUltimate, false);
  ShowUltimateReadyVisuals(false);
  SetActive(m_LegendaryPerk, false);
  const int hp = character != nullptr ? character->m_CurHP : 0;
  const int shield = character != nullptr ? character->m_CurShield : 0;
  // The enemy's own name, shown as it stands.
  SetupCommon(def.Name, std::to_string(hp), shield, anchor, std::move(character));
}

// Shows the first legendary perk in the character's list; further ones are ignored. Setup has
// already hidden the holder, so each early return leaves it hidden.
void CharacterHUDHandler::SetupLegendaryPerk(const HeroVariantDef& variant) {
  if (m_Character == nullptr || m_SimConfig.IsRaidPvE()) return;
  const auto legendary = std::find_if(m_Character->m_Perks.begin(), m_Character->m_Perks.end(), [](const auto& perk) {
    return perk.has_value() && perk->m_Rarity == Raid::RarityType::LEGENDARY;
  });
  if (legendary == m_Character->m_Perks.end()) return;
  const PerkDef* perk = nullptr;
  try {
    // An id without a definition throws. The perk is then logged and left out, and the rest of the
    // set-up goes on.
    perk = &GameUtils::GameData().GetPerkById((*legendary)->m_Id.value_or(""));
  } catch (const std::out_of_range&) {
    GameUtils::GameLog::LogError("CharacterHUDHandler: legendary perk '" + (*legendary)->m_Id.value_or("") + "' of " +
                                 CharacterId() + " has no definition");
    return;
  }
  engine::Object* holder = m_LegendaryPerk.Get();
  if (holder == nullptr) return;
  // A slot view left by an earlier set-up is filled again; a new one is instantiated when the
  // holder has none.
  fight::PerkSlotView* slot = holder->GetInChildren<fight::PerkSlotView>(true);
  if (slot == nullptr) {
    engine::Templates& templates = GetEngine().GetTemplates();
    if (!templates.IsRegistered(fight::PerkTemplates::kPerkSlot)) {
      GetEngine().GetJournal().Warning(kChannel, "no perk slot template: the legendary perk stays hidden",
                                       {{"id", CharacterId()}, {"template", fight::PerkTemplates::kPerkSlot}});
      return;
    }
    if (const engine::Object* original = templates.Get(fight::PerkTemplates::kPerkSlot)) {
      slot = GetEngine().Instantiate(*original, holder).GetInChildren<fight::PerkSlotView>(true);
    }
  }
  if (slot == nullptr) return;
  // The holder is shown once a slot is certain to exist, so an empty frame does not appear.
  holder->SetActive(true);
  slot->Setup(*perk, variant.GetPerkUnlockInfo(perk, nullptr), Raid::RarityType::LEGENDARY);
}

// The shared half of both set-ups. It wipes what the former character left behind (drain, waiting
// texts, icons) before showing the new one, and activates the object near the end, when its
// contents are filled.
void CharacterHUDHandler::SetupCommon(const std::string& name, const std::string& healthText, int shield,
                                      engine::Object* anchor, std::shared_ptr<Raid::Character> character) {
  // A drain still running would go on moving the red bar for the former character. Its state
  // returns to IDLE below, without which UpdateHealth would not start another.
  if (m_HealthDrainTask.IsRunning()) GetEngine().StopTask(m_HealthDrainTask);
  m_HealthDrainTask = {};
  m_FloatingTextQueue.clear();
  const int maxHealth = character != nullptr ? character->m_Health : 0;
  const int hp = character != nullptr ? character->m_CurHP : 0;
  ui::kit::SetText(m_Name, name);
  // The maximum follows in smaller type: 80 of 120 gives "80<size=70%>/120</size>".
  ui::kit::SetText(m_HealthValue, healthText + "<size=70%>/" + std::to_string(maxHealth) + "</size>");
  const float ratio = Ratio(static_cast<float>(hp), maxHealth);
  SetFill(m_HealthBar, ratio);
  // The red bar starts level with the health bar, so there is no loss to drain right after a
  // set-up.
  SetFill(m_HealthBarRed, ratio);
  SetHealthBarSprite(m_HealthBarImage.Get(), ratio);
  m_FloatingTextAnchor = anchor;
  // From here on m_Character is the new one. RebuildStatusRecords, TutorialConfig's fallback
  // HasUltimate and the final ResizePanel call depend on it or on what it holds, so they follow.
  m_Character = std::move(character);
  // A HUD is bound anew to each stage's characters: it shows the icons of
  // the character it now follows, never those of the one it followed.
  RebuildStatusRecords(m_Character != nullptr ? GameUtils::GetStatusEffectInfos(m_Character.get())
                                              : std::vector<Raid::StatusEffectView>{});
  // RebuildStatusRecords keeps just the entries that have a definition, so the pointer needs no
  // null test. An invisible status is not in the list and does not light the immunity bar.
  SetActive(m_HealthBarImmune, std::any_of(m_StatusRecords.begin(), m_StatusRecords.end(), [](const auto& record) {
              return record.m_StatusEffectDef->m_Effect == Raid::StatusEffectType::INVINCIBLE;
            }));
  RefreshStatusDisplay();
  m_HealthDrainState = HealthDrainState::IDLE;
  m_TargetHealthRatio = 0.0f;
  // The set-up's shield is out of 100, not of the maximum health.
  SetFill(m_HealthBarShield, static_cast<float>(shield) / 100.0f);
  SetActive(m_ContainerHealthBarShield, shield > 0);
  // A slot that already holds an item keeps it. An empty one gets the blank look of the board's
  // modification type, or of NONE when there is no controller, simulator or board yet.
  if (TabItemHandler* slot = m_ItemSlot.Get(); slot != nullptr && slot->IsEmpty()) {
    const fight::FightControllerLinks* game = fight::CurrentFightController();
    const Raid::Simulator* simulator = game != nullptr ? game->MatchSimulator() : nullptr;
    const Raid::SimBoard* board = simulator != nullptr ? simulator->m_SimBoard.get() : nullptr;
    slot->SetBlank(board != nullptr ? board->m_PowerModificationType : Raid::ModificationType::NONE);
  }
  // Called directly rather than through RecalculatePosition, which skips a hidden object: this one
  // may not be active until further down.
  FollowAnchor();
  // A tutorial's flags take precedence over the character's own ultimate. m_EnableUltimates, set
  // here, later gates the feedback, the ready visuals and the prediction message.
  if (const TutorialData::TutorialConfig* tutorial = TutorialConfig()) {
    m_ClickDisabled = tutorial->m_DisableClickHUD || tutorial->m_DisableUltimates;
    m_EnableUltimates = !tutorial->m_DisableUltimates;
  } else {
    m_EnableUltimates = HasUltimate();
  }
  SetActive(m_ContainerUltimate, m_EnableUltimates);
  GetObject().SetActive(true);
  ResizePanel(shield > 0, m_Character != nullptr && m_Character->m_IsHero);
}

// The height is built up from the base size on each call, so repeated calls do not add up. With
// both parts shown it is base plus shield plus ultimate; the width is kept.
void CharacterHUDHandler::ResizePanel(bool shieldShown, bool ultimateShown) {
  engine::RectNode* panel = m_Panel.Get();
  if (panel == nullptr) return;
  float height = m_PanelSizeBase;
  if (shieldShown) height += m_PanelSizeExtraShield;
  if (ultimateShown) height += m_PanelSizeExtraUlti;
  panel->SetSizeDelta({panel->SizeDelta().x, height});
}

// --- Health, shield and ultimate ---------------------------------------------------

bool CharacterHUDHandler::UpdateHUD(HudCharacterValues& view, bool animateRedBar, bool delayedRedBar) {
  // A hero reported dead is checked against its live character, and the passed values are
  // corrected in place, so the caller sees the change too. A hero who is alive after all is then
  // drawn with its real health.
  if (view.m_IsDead && view.m_IsHero && view.m_Character != nullptr) {
    view.m_IsDead = !view.m_Character->m_IsAlive;
    view.m_CurrentHp = view.m_Character->m_CurHP;
    view.m_MaxHealth = view.m_Character->m_Health;
  }
  // The order matters, as both calls write m_HealthValue. With 80 health, 30 shield and a maximum
  // of 120, UpdateHealth writes 80 and UpdateShield then replaces it with 110 in the shield
  // colour. The other way round the shield would drop out of the number.
  UpdateHealth(view.m_CurrentHp, view.m_MaxHealth, animateRedBar, delayedRedBar);
  UpdateShield(view.m_CurrentShield, view.m_CurrentHp, view.m_MaxHealth);
  // True just in the call in which the ultimate becomes ready, not on later calls while it stays
  // ready.
  return SetUltimateCharges(view.m_UltimateCharges);
}

void CharacterHUDHandler::UpdateHealth(int hp, int maxHealth, bool animateRedBar, bool delayedRedBar) {
  if (maxHealth <= 0) {
    GameUtils::GameLog::LogError("CharacterHUDHandler: " + CharacterId() + " has a maximum health of " +
                                 std::to_string(maxHealth));
  }
  // The inner max keeps the upper bound from falling below 0, since std::clamp with crossed bounds
  // is undefined. A bad maximum is logged above and then shown as 0 health on an empty bar.
  const int shown = std::clamp(hp, 0, std::max(maxHealth, 0));
  ui::kit::SetText(m_HealthValue, HealthText(shown, maxHealth, 0));
  const float ratio = Ratio(static_cast<float>(shown), maxHealth);
  if (m_HealthBar.Get() != nullptr) {
    SetFill(m_HealthBar, ratio);
    SetHealthBarSprite(m_HealthBarImage.Get(), ratio);
  }
  if (m_HealthBarRed.Get() == nullptr || !animateRedBar) return;
  // Stored before the state is tested: a drain that is already waiting or running reads this
  // member each frame, so a second hit lengthens the drain instead of starting a new one.
  m_TargetHealthRatio = ratio;
  // On a visible HUD a delayed request starts a drain if none is under way, and an undelayed one
  // jumps to the target unless a drain is under way. A hidden HUD skips both branches and jumps.
  if (GetObject().ActiveInTree()) {
    if (delayedRedBar) {
      if (m_HealthDrainState == HealthDrainState::IDLE)
        m_HealthDrainTask = engine::StartTask(*this, DrainRedHealthBar());
      return;
    }
    if (m_HealthDrainState != HealthDrainState::IDLE) return;
  }
  SetFill(m_HealthBarRed, m_TargetHealthRatio);
}

// The shield is not added here: the caller passes the sum as the value, and the shield merely
// decides the colour. A value of 110 with shield 30 comes out coloured, with shield 0 plain.
std::string CharacterHUDHandler::HealthText(int value, int maxHealth, int shield) const {
  std::string text = std::to_string(value);
  if (shield > 0) text = kShieldColourTag + text + "</color>";
  return text + "<size=70%>/" + std::to_string(maxHealth) + "</size>";
}

// Both limits belong to the lower colour. Of 120 health, 12 is red, 13 to 60 is yellow and 61
// upwards is green.
void CharacterHUDHandler::SetHealthBarSprite(engine::Image* image, float ratio) const {
  if (image == nullptr) return;
  if (ratio <= 0.1f) {
    image->SetSprite(m_HealthBarRedSprite);
  } else if (ratio <= 0.5f) {
    image->SetSprite(m_HealthBarYellowSprite);
  } else {
    image->SetSprite(m_HealthBarGreenSprite);
  }
}

// Waits m_RedBarDelay seconds, then lowers the red bar frame by frame to m_TargetHealthRatio. The
// state stays away from IDLE until it ends, which is what keeps UpdateHealth from starting a
// second one.
engine::Task CharacterHUDHandler::DrainRedHealthBar() {
  m_HealthDrainState = HealthDrainState::WAITING_TO_PROCESS;
  float timer = m_RedBarDelay;
  while (timer > 0.0f) {
    timer -= GetEngine().GetTime().Delta();
    co_await engine::NextFrame();
  }
  m_HealthDrainState = HealthDrainState::PROCESSING;
  // The target is read anew in each pass, so damage taken meanwhile is drained in the same run.
  // Healing above the red bar ends the loop.
  while (Fill(m_HealthBarRed) > m_TargetHealthRatio) {
    // A HUD linked to the fight's playback follows the speed of the one in the slot.
    const fight::FightPlaybackLinks* playback =
        m_VisualizationManager ? fight::FightPlaybackSlot(GetEngine()).Get() : nullptr;
    const float speed = playback != nullptr ? playback->PlaySpeed() : 1.0f;
    const float fall = m_RedBarSpeed * GetEngine().GetTime().Delta() * speed;
    // The max stops the last step at the target: from 0.52 with a target of 0.50 and a fall of
    // 0.05 the bar lands on 0.50, not 0.47.
    SetFill(m_HealthBarRed, std::max(m_TargetHealthRatio, Fill(m_HealthBarRed) - fall));
    co_await engine::NextFrame();
  }
  m_HealthDrainState = HealthDrainState::IDLE;
  // Needed after healing too: the loop just lowers the bar, and this raises it to a target that
  // has moved above it.
  SetFill(m_HealthBarRed, m_TargetHealthRatio);
  m_HealthDrainTask = {};
  // An enemy's HUD goes once its bar is empty; a hero's stays.
  if (m_TargetHealthRatio == 0.0f && (m_Character == nullptr || !m_Character->m_IsHero)) GetObject().SetActive(false);
}

// Finishes by hand what the stopped tasks can no longer do. A drain cut short jumps to its target,
// and its state must return to IDLE or later hits would wait for a task that is gone.
void CharacterHUDHandler::OnDisabled() {
  if (m_HealthDrainState != HealthDrainState::IDLE) {
    SetFill(m_HealthBarRed, m_TargetHealthRatio);
    m_HealthDrainState = HealthDrainState::IDLE;
  }
  // The cooldown's end and the queue's task stop with the object: a hidden
  // HUD starts afresh instead of queueing every later text for ever.
  m_FloatingTextCooldown = false;
  m_ProcessingFloatingTexts = false;
}

// Completes UpdateHealth: the number becomes health plus shield, and the shield bar is measured
// against the maximum health.
void CharacterHUDHandler::UpdateShield(int shield, int hp, int maxHealth) {
  // Below 1 health the shield counts for nothing: 0 health with 30 shield shows 0, not 30.
  const int shown = hp < 1 ? 0 : std::max(0, hp + shield);
  SetFill(m_HealthBarShield, Ratio(static_cast<float>(shield), maxHealth));
  SetActive(m_ContainerHealthBarShield, shield > 0);
  ui::kit::SetText(m_HealthValue, HealthText(shown, maxHealth, shield));
  // The height follows whether the ultimate container is switched on at this moment, since other
  // methods hide and show it during the fight.
  const engine::Object* ultimate = m_ContainerUltimate.Get();
  ResizePanel(shield > 0, ultimate != nullptr && ultimate->ActiveSelf());
}

// Null stands for no tutorial, and the callers treat it as such. A match without a raid id is
// looked up under the empty id.
const TutorialData::TutorialConfig* CharacterHUDHandler::TutorialConfig() const {
  const TutorialData* data = GameUtils::GameData().GetTutorialData();
  return data != nullptr ? data->GetTutorialConfig(m_SimConfig.m_RaidDefId.value_or(std::string())) : nullptr;
}

bool CharacterHUDHandler::HasUltimate() const { return m_Character != nullptr && m_Character->m_Ultimate != nullptr; }

std::string CharacterHUDHandler::CharacterId() const { return m_Character != nullptr ? m_Character->m_Id : ""; }

// Makes the bar, glow, segments and ring match the new count, and returns whether this call took
// the ultimate from not ready to ready. Characters without an ultimate return false untouched.
bool CharacterHUDHandler::SetUltimateCharges(int charges) {
  if (!HasUltimate()) return false;
  // Must run before m_ShownUltimateCharges is overwritten below, because it works out the gain
  // from the old count.
  PlayUltimateFeedback(charges);
  const int previous = m_ShownUltimateCharges;
  m_ShownUltimateCharges = charges;
  SetActive(m_ContainerUltimateReadyPrediction, false);
  SetObjectActive(m_ImageUltimateReadyGlow, charges >= m_UltimateCost);
  SetActive(m_ContainerSegments, charges < m_UltimateCost);
  SetFill(m_UltimateSlider,
          m_UltimateCost > 0 ? static_cast<float>(charges) / static_cast<float>(m_UltimateCost) : 0.0f);
  SetRingCharges(static_cast<float>(charges));
  // With a cost of 6, going from 4 to 6 returns true; going from 6 to 7, or setting 6 again,
  // returns false.
  const bool ready = charges >= m_UltimateCost && previous < m_UltimateCost;
  GetEngine().GetJournal().Info(
      kChannel, "ultimate",
      {{"id", CharacterId()}, {"charges", std::to_string(charges)}, {"ready", ready ? "true" : "false"}});
  return ready;
}

// A falling count plays nothing. With a cost of 6, 4 to 6 shows the ready effect for any
// character, while 2 to 5 shows a gain of 3 for the player's characters alone. m_Character is not
// tested because SetUltimateCharges has already done so.
void CharacterHUDHandler::PlayUltimateFeedback(int charges) {
  if (charges < m_ShownUltimateCharges) return;
  UltimateFeedbackHandler* feedback = m_UltimateFeedbackHandler.Get();
  // A hidden bar (the fight's end hides them all) plays no feedback.
  if (feedback == nullptr || !m_EnableUltimates || !feedback->IsActiveAndEnabled()) return;
  if (m_ShownUltimateCharges < m_UltimateCost && charges >= m_UltimateCost) {
    feedback->ShowReady();
  } else if (m_Character->m_IsPlayer) {
    feedback->ShowFeedback(charges - m_ShownUltimateCharges, true);
  }
}

// Hiding works in every case; showing also needs m_EnableUltimates.
void CharacterHUDHandler::ShowUltimateReadyVisuals(bool show) {
  SetActive(m_ContainerUltiReady_Glow, show && m_EnableUltimates);
  SetActive(m_ContainerUltiReady_Message, show && m_EnableUltimates);
}

// Just hides. The prediction message is switched on by SetPredictionUltimateCharges, which knows
// whether the planned charges reach the cost.
void CharacterHUDHandler::ShowUltimatePredictionVisuals(bool show) {
  if (!show) SetActive(m_ContainerUltimateReadyPrediction, false);
}

// Empties the bar over one second of game time, then swaps the container for the ready visuals and
// highlights the model. It changes the display without touching m_ShownUltimateCharges.
engine::Task CharacterHUDHandler::AnimateEmptyUltimateBar() {
  constexpr float kDuration = 1.0f;
  float timer = 0.0f;
  GameUtils::PlaySound(SoundId::ULTIMATE_READY);
  while (timer < kDuration) {
    timer += GetEngine().GetTime().Delta();
    // The last frame can overshoot: a timer of 1.02 gives -0.02. The lines after the loop
    // therefore set the bar and ring to exactly 0.
    const float value = 1.0f - timer / kDuration;
    SetFill(m_UltimateSlider, value);
    SetRingCharges(value * static_cast<float>(m_UltimateCost));
    // The glow keeps its alpha until 0.4 of the bar is left and then fades with it: at 0.2 the
    // alpha is 0.5. The clamp catches the overshoot of the last frame.
    if (engine::Image* glow = m_ImageUltimateReadyGlow.Get(); glow != nullptr && value < 0.4f) {
      glow->SetColor(glow->GetColor().WithAlpha(std::clamp(value / 0.4f, 0.0f, 1.0f)));
    }
    co_await engine::NextFrame();
  }
  SetFill(m_UltimateSlider, 0.0f);
  SetRingCharges(0.0f);
  SetActive(m_ContainerUltimate, false);
  ShowUltimateReadyVisuals(true);
  if (engine::Image* glow = m_ImageUltimateReadyGlow.Get()) glow->SetColor(glow->GetColor().WithAlpha(0.0f));
  // The shield's share of the height is read back from its bar's fill, as no shield value is at
  // hand here. The ultimate's share goes because its container was hidden above.
  ResizePanel(Fill(m_HealthBarShield) > 0.0f, false);
  // The character's model takes the highlight of a cast ultimate.
  if (AnimationController* model = Model()) model->SetHighlightVisuals(true);
}

void CharacterHUDHandler::SetRingCharges(float charges) {
  if (UltimateProgressBarHandler* ring = m_UltimateProgressBar.Get()) ring->SetValue(charges);
}

void CharacterHUDHandler::SetRingPrediction(float charges) {
  if (UltimateProgressBarHandler* ring = m_UltimateProgressBar.Get()) ring->SetPredictionValue(charges);
}

// Goes from the fight controller to the character views to this character's view. A break at any
// step gives null, and an empty id is not looked up.
AnimationController* CharacterHUDHandler::Model() const {
  const fight::FightControllerLinks* game = fight::CurrentFightController();
  const CharacterViewsLinks* characters = game != nullptr ? game->FightCharacters() : nullptr;
  const std::string id = CharacterId();
  const CharacterHandler* view =
      characters != nullptr && !id.empty() ? characters->GetCharacterHandlerById(id) : nullptr;
  return view != nullptr ? view->m_AnimationController.Get() : nullptr;
}

void CharacterHUDHandler::ShowHUD(bool show) { GetObject().SetActive(show); }

// The values are written before the object is switched on, so the bar does not appear with old
// numbers. The red bar is left as it is, and the ready result of UpdateHUD is dropped.
void CharacterHUDHandler::ShowHUD(HudCharacterValues* view, bool show) {
  if (view != nullptr && show) UpdateHUD(*view, false, false);
  GetObject().SetActive(show);
}

void CharacterHUDHandler::RecalculatePosition() {
  if (GetObject().ActiveInTree()) FollowAnchor();
}

// Just the horizontal position follows the character; height and depth stay as laid out. A fixed
// HUD, or one without an anchor, stays where it is.
void CharacterHUDHandler::FollowAnchor() {
  if (m_PositionIsFixed) return;
  const engine::Object* anchor = m_FloatingTextAnchor.Get();
  if (anchor == nullptr) return;
  engine::Transform& transform = GetObject().GetTransform();
  engine::Vec3 position = transform.Position();
  position.x = GameUtils::WorldToUIWorldPoint(anchor->GetTransform().Position()).x;
  transform.SetPosition(position);
}

std::string CharacterHUDHandler::CharacterDefId() const {
  return m_Character != nullptr ? m_Character->m_DefId.value_or("") : std::string();
}

// With show false the slot keeps what it holds; it is not emptied.
void CharacterHUDHandler::AddItem(const std::string& powerId, bool show) {
  if (!show) return;
  // The slot shows the item and gives it its card tooltip.
  if (TabItemHandler* slot = m_ItemSlot.Get()) slot->SetItem(powerId);
}

void CharacterHUDHandler::ShowVulnerableLabel(bool show) { SetActive(m_ImageVulnerable, show); }

// --- Status icons --------------------------------------------------------------------

void CharacterHUDHandler::AddOrDeleteStatusEffect(const Raid::StatusEffectView& entry, bool add) {
  const std::string id = entry.m_Id.value_or("");
  const StatusEffectDef* def = fight::FindStatusEffect(id);
  // Unknown and invisible statuses have no icon, so adding or removing them changes nothing and
  // logs no error.
  if (def == nullptr || def->m_IsInvisible) return;
  // Looks for the icon this entry belongs to: same id and same expiration. Two-round statuses must
  // also share their first round, so one gained in round 3 and one gained in round 4 keep separate
  // icons.
  auto match = m_StatusRecords.end();
  for (auto record = m_StatusRecords.begin(); record != m_StatusRecords.end(); ++record) {
    if (record->m_StatusEffectDef == nullptr || record->m_StatusEffectDef->m_Id != id) continue;
    if (record->m_Status.m_Expiration != entry.m_Expiration) continue;
    if (entry.m_Expiration == Raid::Expiration::TWO_ROUNDS && record->m_Status.m_FirstRound != entry.m_FirstRound) {
      continue;
    }
    // Guaranteed and plain instances are told apart on removal. On adding they may still merge, by
    // the rule below.
    if (!add && record->m_Status.m_IsGuaranteed != entry.m_IsGuaranteed) continue;
    match = record;
    break;
  }
  if (match != m_StatusRecords.end()) {
    if (add) {
      // The simulator joins the guarantees of a status with an amount; one
      // without an amount stays the instance it first was, and expires as
      // such.
      const bool guaranteed = match->m_Status.m_IsGuaranteed || (def->m_HasAmount && entry.m_IsGuaranteed);
      // Adding to a present status sums the amounts: 2 on the icon and 3 more make 5.
      match->UpdateValues(entry.m_Expiration, entry.m_Amount + match->m_Status.m_Amount, guaranteed, entry.m_FirstRound,
                          CharacterId());
    } else {
      m_StatusRecords.erase(match);
    }
  } else if (add) {
    m_StatusRecords.emplace_back(true, def, entry, CharacterId(), false);
  } else {
    // A removal without a matching record changes no icon, but the refresh and the journal entry
    // below still happen.
    GameUtils::GameLog::LogError(
        "Trying to destroy the status effect " + id + ", but it's not present in the visualization", true);
  }
  if (def->m_Effect == Raid::StatusEffectType::INVINCIBLE) SetActive(m_HealthBarImmune, add);
  RefreshStatusDisplay();
  GetEngine().GetJournal().Info(
      kChannel, "status",
      {{"id", CharacterId()}, {add ? "add" : "remove", id}, {"icons", std::to_string(m_StatusRecords.size())}});
}

// Brings the icons in line with the character's real statuses. Icons and entries are compared
// position by position, so a different order or count also leads to a rebuild.
void CharacterHUDHandler::RefreshStatusEffectVisuals(const Raid::Character& character) {
  const std::vector<Raid::StatusEffectView> entries = GameUtils::GetStatusEffectInfos(&character);
  bool same = m_DisplayedStatusEffects.size() == entries.size();
  for (std::size_t i = 0; same && i < entries.size(); ++i) {
    const StatusEffectHandler* slot = m_DisplayedStatusEffects[i].Get();
    const Raid::StatusEffectView& entry = entries[i];
    same = slot != nullptr && slot->m_StatusEffectDef != nullptr && slot->m_StatusEffectDef->m_Id == entry.m_Id &&
           slot->m_Expiration == entry.m_Expiration && slot->m_Amount == entry.m_Amount.ToFloat() &&
           slot->m_Guaranteed == entry.m_IsGuaranteed && slot->m_FirstRound == entry.m_FirstRound;
  }
  // The display is refreshed in either case, as the overview and the tab also take their content
  // from it.
  if (!same) RebuildStatusRecords(entries);
  RefreshStatusDisplay();
}

// The entries' order becomes the icons' order. Left-out entries leave no gap, so a record's index
// can differ from its entry's. The caller has to refresh the display afterwards.
void CharacterHUDHandler::RebuildStatusRecords(const std::vector<Raid::StatusEffectView>& entries) {
  ClearStatusRecords();
  for (const Raid::StatusEffectView& entry : entries) {
    const StatusEffectDef* def = fight::FindStatusEffect(entry.m_Id.value_or(""));
    if (def == nullptr || def->m_IsInvisible) continue;
    m_StatusRecords.emplace_back(true, def, entry, CharacterId(), false);
  }
}

// The icons are filled first because the later steps build on them: the tab receives those slots,
// and the extra marker replaces the last one, which filling them afterwards would undo.
void CharacterHUDHandler::RefreshStatusDisplay(bool withSummaryTab) {
  ApplyStatusRecordsToIcons();
  if (HeroOverviewHandler* overview = m_HeroOverview.Get())
    overview->UpdateStatusEffects(m_StatusRecords, CharacterId());
  if (withSummaryTab) UpdateTABStatus();
  ShowExtraStatusIndicator();
  UpdateStatusLayout();
}

// Slot i shows record i, and slots past the end of the list are hidden. Records beyond the last
// slot stay in the list without an icon.
void CharacterHUDHandler::ApplyStatusRecordsToIcons() {
  for (std::size_t i = 0; i < m_DisplayedStatusEffects.size(); ++i) {
    StatusEffectHandler* slot = m_DisplayedStatusEffects[i].Get();
    if (slot == nullptr) continue;
    if (i < m_StatusRecords.size()) {
      slot->SetStatusEffect(m_StatusRecords[i]);
      slot->GetObject().SetActive(true);
    } else {
      slot->GetObject().SetActive(false);
    }
  }
}

// When not all records fit, the last slot becomes a marker for the rest: with 6 slots and 8
// records, 5 icons show and the sixth slot stands for 3 records. It needs no undoing, as the next
// refresh fills the slot afresh.
void CharacterHUDHandler::ShowExtraStatusIndicator() {
  if (m_DisplayedStatusEffects.empty() || m_StatusRecords.size() <= m_DisplayedStatusEffects.size()) return;
  if (StatusEffectHandler* last = m_DisplayedStatusEffects.back().Get()) {
    last->MakeExtraStatus(CharacterId(), m_ExtraStatusSprite);
  }
}

void CharacterHUDHandler::UpdateStatusLayout() {
  SetActive(m_StatusEffectsContainerTransform, !m_StatusRecords.empty());
  // A single icon gets a one-wide grid, any other number a two-wide one.
  if (engine::GridLayout* grid = m_StatusLayout.Get()) grid->SetConstraintCount(m_StatusRecords.size() == 1 ? 1 : 2);
}

// Empties the list and hides the container, but leaves the slots as they were until
// RefreshStatusDisplay runs.
void CharacterHUDHandler::ClearStatusRecords() {
  m_StatusRecords.clear();
  UpdateStatusLayout();
}

// Collects the first filled slots, up to kTabStatusSlots, and hands them to the tab if there is
// one. Missing slots do not count towards the limit. The list is returned either way.
std::vector<StatusEffectHandler*> CharacterHUDHandler::UpdateTABStatus() const {
  std::vector<StatusEffectHandler*> slots;
  for (std::size_t i = 0; i < m_StatusRecords.size() && i < m_DisplayedStatusEffects.size(); ++i) {
    if (slots.size() == kTabStatusSlots) break;
    if (StatusEffectHandler* slot = m_DisplayedStatusEffects[i].Get()) slots.push_back(slot);
  }
  if (TabSummaryHandler* tab = m_TabSummaryHandler.Get(); tab != nullptr && m_Character != nullptr) {
    tab->UpdateCharacterStatusEffects(CharacterId(), m_Character->m_IsPlayer,
                                      m_Character->m_BossIdName != Raid::BossIdName::NONE, slots);
  }
  return slots;
}

// --- Floating texts ------------------------------------------------------------------

bool CharacterHUDHandler::ShowsNumbers() const {
  return !fight::PlaybackHasNoVisuals(GetEngine()) && Setting(GetEngine(), SettingId::FTEXTS_SHOW_COMBAT_NUMBERS, true);
}

bool CharacterHUDHandler::ShowsGained() const {
  return !fight::PlaybackHasNoVisuals(GetEngine()) &&
         Setting(GetEngine(), SettingId::FTEXTS_SHOW_COMBAT_EFFECTS_GAINED, true);
}

// Texts for lost effects are off by default, unlike the other two kinds: a player without a stored
// setting sees numbers and gains but no losses.
bool CharacterHUDHandler::ShowsLost() const {
  return !fight::PlaybackHasNoVisuals(GetEngine()) &&
         Setting(GetEngine(), SettingId::FTEXTS_SHOW_COMBAT_EFFECTS_LOST, false);
}

// Tells a Show method whether its request is dealt with. True means it was queued or dropped and
// the caller must stop; false means no cooldown is running and the caller spawns the text itself.
bool CharacterHUDHandler::Queue(FloatingTextRequest request) {
  // A hidden bar shows no texts (a scripted story keeps some bars hidden):
  // the request is taken and dropped.
  if (!IsActiveAndEnabled()) return true;
  if (!m_FloatingTextCooldown) return false;
  // A request that is queued again during a replay keeps its first time, so the delay in the
  // journal covers the whole wait.
  request.m_AskedAt = replayAskedAt_ >= 0.0f ? replayAskedAt_ : GetEngine().GetTime().SinceStart();
  m_FloatingTextQueue.push_back(std::move(request));
  // One loop serves the whole queue. A second one would have two tasks taking from it.
  if (!m_ProcessingFloatingTexts) engine::StartTask(*this, ProcessFloatingTexts());
  return true;
}

// The pattern of all Show methods: test the setting, pack the arguments into a request, offer it
// to Queue, and spawn if Queue declines. A replay comes through here again, so a setting switched
// off in the meantime also stops texts that were waiting.
void CharacterHUDHandler::ShowFloatingCombatText(const std::string& text, bool critical, bool effective,
                                                 bool unkillable, bool instakill, bool kill, Raid::TypeOfSkill kind,
                                                 const std::string& statusId) {
  if (!ShowsNumbers()) return;
  FloatingTextRequest request;
  request.m_Kind = FloatingTextRequest::Kind::COMBAT;
  request.m_Text = text;
  request.m_IsCritical = critical;
  request.m_IsEffective = effective;
  request.m_IsUnkillable = unkillable;
  request.m_IsInstakill = instakill;
  request.m_IsKill = kill;
  request.m_SkillType = kind;
  request.m_TextStatusId = statusId;
  if (Queue(request)) return;
  // The name of the skill kind goes to the journal; the text's look comes from the Setup call
  // below.
  const std::string kindName(DescriptionNames::NameOf(kind));
  if (CombatFloatingText* floating = SpawnFloatingText(kindName.c_str(), text, replayAskedAt_)) {
    floating->Setup(text, critical, effective, unkillable, instakill, kill, kind, statusId, true, true);
  }
}

void CharacterHUDHandler::ShowFloatingStatusEffectText(const std::string& statusId, int amount, bool gained) {
  if (!(gained ? ShowsGained() : ShowsLost())) return;
  FloatingTextRequest request;
  request.m_Kind = FloatingTextRequest::Kind::STATUS_EFFECT;
  request.m_StatusId = statusId;
  request.m_Amount = amount;
  request.m_Gained = gained;
  if (Queue(request)) return;
  const StatusEffectDef* def = fight::FindStatusEffect(statusId);
  // Tested before spawning, so an unknown status neither leaves an empty text on screen nor starts
  // a cooldown.
  if (def == nullptr) return;
  if (CombatFloatingText* floating =
          SpawnFloatingText(gained ? "STATUS_GAINED" : "STATUS_LOST", statusId, replayAskedAt_)) {
    floating->Setup(*def, amount, gained, true);
  }
}

// Follows the setting for gained effects. The request is stored as an ordinary status text, and
// its filled blocker id is what leads Replay back here.
void CharacterHUDHandler::ShowBlockedStatusText(const std::string& statusId, const std::string& blockerStatusId) {
  if (!ShowsGained()) return;
  FloatingTextRequest request;
  request.m_Kind = FloatingTextRequest::Kind::STATUS_EFFECT;
  request.m_StatusId = statusId;
  request.m_BlockerStatusId = blockerStatusId;
  if (Queue(request)) return;
  const StatusEffectDef* blocked = fight::FindStatusEffect(statusId);
  const StatusEffectDef* blocker = fight::FindStatusEffect(blockerStatusId);
  if (blocked == nullptr || blocker == nullptr) return;
  if (CombatFloatingText* floating = SpawnFloatingText("BLOCKED", statusId, replayAskedAt_)) {
    floating->Setup(*blocked, *blocker, true);
  }
}

void CharacterHUDHandler::ShowFloatingStatChangesText(const Raid::CharacterStats& changes,
                                                      const Raid::CharacterStats& /*ignored*/) {
  const std::pair<int, const char*> stats[] = {{changes.m_Health, "HP"},
                                               {changes.m_Attack, "ATK"},
                                               {changes.m_Support, "SUPP"},
                                               {changes.m_CritChance, "CRIT"},
                                               {changes.m_CritDamage, "CRIT DMG"}};
  // Each changed stat gets its own text. For +10 health and +5 attack on a visible HUD with no
  // cooldown running, "HP" spawns at once and starts the cooldown, so "ATK" waits in the queue.
  for (const auto& [value, label] : stats) {
    if (value != 0) ShowFloatingIndividualStatText(value, label);
  }
}

void CharacterHUDHandler::ShowFloatingIndividualStatText(int amount, const std::string& statLabel) {
  if (!ShowsGained()) return;
  FloatingTextRequest request;
  request.m_Kind = FloatingTextRequest::Kind::STAT_CHANGES;
  request.m_StatAmount = amount;
  request.m_StatLabel = statLabel;
  if (Queue(request)) return;
  if (CombatFloatingText* floating = SpawnFloatingText("STAT", statLabel, replayAskedAt_)) {
    floating->Setup(amount, statLabel, true);
  }
}

// Takes a text from the pool or instantiates one, starts the cooldown and plans its destruction.
// The caller still has to call Setup on the result. Null means there is no text to fill, and no
// cooldown has started.
CombatFloatingText* CharacterHUDHandler::SpawnFloatingText(const char* kind, const std::string& text, float askedAt) {
  engine::Object* object = nullptr;
  // Pooled texts may have been destroyed since they were handed in. Their references yield null
  // and are thrown away until a living one turns up or the pool is empty.
  while (!m_FloatingTextPool.empty() && object == nullptr) {
    object = m_FloatingTextPool.front().Get();
    m_FloatingTextPool.erase(m_FloatingTextPool.begin());
  }
  if (object != nullptr) {
    // A pooled text may still wait for its earlier destruction.
    GetEngine().CancelTimedDestroy(*object);
  } else {
    const engine::Object* prefab = m_FloatingCombatPrefab.Get();
    if (prefab == nullptr) {
      GameUtils::GameLog::LogError("CharacterHUDHandler: no floating text template on " + GetObject().Name());
      return nullptr;
    }
    object = &GetEngine().Instantiate(*prefab, m_FloatingCombatTextsContainer.Get());
    if (const engine::Object* anchor = m_FloatingTextAnchor.Get()) {
      // The lift of one unit is added in world space, before the conversion to the UI. Without an
      // anchor the same lift is added to the new object's own position.
      const engine::Vec3 point = anchor->GetTransform().Position() + engine::Vec3{0.0f, 1.0f, 0.0f};
      object->GetTransform().SetPosition(GameUtils::WorldToUIWorldPoint(point));
    } else {
      object->GetTransform().SetPosition(object->GetTransform().Position() + engine::Vec3{0.0f, 1.0f, 0.0f});
    }
  }
  auto* floating = object->Get<CombatFloatingText>();
  if (floating == nullptr) {
    GameUtils::GameLog::LogError("CharacterHUDHandler: the floating text template has no CombatFloatingText");
    GetEngine().Destroy(*object);
    return nullptr;
  }
  // Set once a text really exists, so a failed spawn does not hold up the next one.
  m_FloatingTextCooldown = true;
  // The end is also kept as a time, because ProcessFloatingTexts may look before
  // EndFloatingTextCooldown has resumed.
  cooldownEndsAt_ = GetEngine().GetTime().SinceStart() + m_FloatingTextInterval;
  engine::StartTask(*this, EndFloatingTextCooldown());
  GetEngine().Destroy(*object, kFloatingTextLifetime);
  JournalText(kind, text, askedAt);
  return floating;
}

// Clears the flag when no queue is being worked through. Without it, a lone text would leave the
// cooldown on and the next one would be queued for no reason.
engine::Task CharacterHUDHandler::EndFloatingTextCooldown() {
  co_await engine::Seconds(m_FloatingTextInterval);
  m_FloatingTextCooldown = false;
}

void CharacterHUDHandler::JournalText(const char* kind, const std::string& text, float askedAt) const {
  const float now = GetEngine().GetTime().SinceStart();
  // A negative time marks a text shown directly, with a delay of 0. One asked for at 12.0 and
  // shown at 12.5 is logged with 0.5.
  const float delay = askedAt >= 0.0f ? now - askedAt : 0.0f;
  GetEngine().GetJournal().Info(kChannel, "text",
                                {{"id", CharacterId()}, {"kind", kind}, {"text", text}, {"delay", Seconds(delay)}});
}

// Shows the waiting texts oldest first, one per cooldown, and ends when the queue is empty. Queue
// starts it again for the next request that has to wait.
engine::Task CharacterHUDHandler::ProcessFloatingTexts() {
  m_ProcessingFloatingTexts = true;
  while (!m_FloatingTextQueue.empty()) {
    // The cooldown's own task may resume after this one in the frame its
    // time runs out; the time decides, so texts keep their interval.
    co_await engine::Until([this] {
      if (GetEngine().GetTime().SinceStart() >= cooldownEndsAt_) m_FloatingTextCooldown = false;
      return !m_FloatingTextCooldown;
    });
    // SetupCommon may have cleared the queue during the wait, and front() on an empty queue is
    // undefined.
    if (m_FloatingTextQueue.empty()) break;
    // Copied and removed before the replay, as the Show method can push into the same queue.
    const FloatingTextRequest request = m_FloatingTextQueue.front();
    m_FloatingTextQueue.pop_front();
    // The cooldown has just been cleared, so on a visible HUD Queue declines the request and the
    // text spawns, which starts the next cooldown.
    Replay(request);
  }
  m_ProcessingFloatingTexts = false;
}

// Calls the Show method the request came from. While it runs, replayAskedAt_ carries the original
// time to Queue and JournalText.
void CharacterHUDHandler::Replay(const FloatingTextRequest& request) {
  replayAskedAt_ = request.m_AskedAt;
  switch (request.m_Kind) {
    case FloatingTextRequest::Kind::COMBAT:
      ShowFloatingCombatText(request.m_Text, request.m_IsCritical, request.m_IsEffective, request.m_IsUnkillable,
                             request.m_IsInstakill, request.m_IsKill, request.m_SkillType, request.m_TextStatusId);
      break;
    case FloatingTextRequest::Kind::STATUS_EFFECT:
      if (request.m_BlockerStatusId.empty()) {
        ShowFloatingStatusEffectText(request.m_StatusId, request.m_Amount, request.m_Gained);
      } else {
        ShowBlockedStatusText(request.m_StatusId, request.m_BlockerStatusId);
      }
      break;
    case FloatingTextRequest::Kind::STAT_CHANGES:
      ShowFloatingIndividualStatText(request.m_StatAmount, request.m_StatLabel);
      break;
    default:
      GameUtils::GameLog::LogError("ProcessFloatingTexts: floating text with an unhandled type (" +
                                       std::to_string(static_cast<int>(request.m_Kind)) + ").",
                                   true);
      break;
  }
  // Back to the mark for direct texts; otherwise later ones would be logged with this request's
  // waiting time.
  replayAskedAt_ = -1.0f;
}

// Offers a finished text for reuse. Its timed destruction still runs until SpawnFloatingText
// cancels it, so a text that is not reused in time goes away by itself.
void CharacterHUDHandler::OnFloatingTextReachedPos(engine::Object* text) {
  if (text != nullptr) m_FloatingTextPool.emplace_back(text);
}

// --- Previews of a planned round --------------------------------------------------

void CharacterHUDHandler::SetPredictionUltimateCharges(int charges) {
  if (!HasUltimate()) return;
  const float cost = static_cast<float>(m_UltimateCost);
  const float fraction = m_UltimateCost > 0 ? static_cast<float>(charges) / cost : 0.0f;
  // Nothing changes in the planned round: the real bar is shown and the prediction emptied.
  // Charges exactly at the cost replace the container with the ready visuals.
  if (charges == m_ShownUltimateCharges) {
    if (charges == m_UltimateCost) {
      SetActive(m_ContainerUltimate, false);
      ShowUltimateReadyVisuals(true);
    }
    SetFill(m_UltimatePredictionSlider, 0.0f);
    SetFill(m_UltimateSlider, fraction);
    SetRingCharges(static_cast<float>(charges));
    SetRingPrediction(0.0f);
    SetActive(m_ContainerUltimateReadyPrediction, false);
    SetObjectActive(m_ImageUltimateReadyGlow, charges >= m_UltimateCost);
    SetActive(m_ContainerSegments, charges < m_UltimateCost);
    return;
  }
  // With a tutorial entry m_EnableUltimates decides; without one the container is shown.
  SetActive(m_ContainerUltimate, TutorialConfig() == nullptr || m_EnableUltimates);
  ShowUltimateReadyVisuals(false);
  // When the plan spends charges, the real bar is emptied so that the lower prediction is not
  // hidden by it. When it gains charges, the real bar keeps its fill: with a cost of 6 and 3
  // shown, a plan of 5 adds a prediction of 5/6.
  if (charges < m_ShownUltimateCharges) {
    SetFill(m_UltimateSlider, 0.0f);
    SetRingCharges(0.0f);
    SetObjectActive(m_ImageUltimateReadyGlow, false);
    SetActive(m_ContainerSegments, true);
  } else {
    SetObjectActive(m_ImageUltimateReadyGlow, charges >= m_UltimateCost);
    SetActive(m_ContainerSegments, charges < m_UltimateCost);
  }
  SetFill(m_UltimatePredictionSlider, fraction);
  SetRingPrediction(static_cast<float>(charges));
  SetActive(m_ContainerUltimateReadyPrediction, charges >= m_UltimateCost && m_EnableUltimates);
}

// Splits the display by direction. From 0.8 to 0.5, the red prediction bar is filled to 0.8 and
// the health bar to 0.5. From 0.5 to 0.8, the health bar is emptied and the prediction bar filled
// to 0.8. No change counts as a loss with both bars equal.
void CharacterHUDHandler::SetPredictionHealth(int hp, int maxHealth, float currentRatio) {
  const int shown = std::clamp(hp, 0, std::max(maxHealth, 0));
  ui::kit::SetText(m_HealthValue, HealthText(shown, maxHealth, 0));
  const float predicted = Ratio(static_cast<float>(shown), maxHealth);
  if (predicted <= currentRatio) {
    SetFill(m_PredictionHealthBarRed, currentRatio);
    SetFill(m_PredictionHealthBar, 0.0f);
    SetFill(m_HealthBar, predicted);
    SetHealthBarSprite(m_HealthBarImage.Get(), predicted);
  } else {
    SetFill(m_PredictionHealthBarRed, 0.0f);
    SetFill(m_PredictionHealthBar, predicted);
    SetFill(m_HealthBar, 0.0f);
    SetHealthBarSprite(m_PredictionHealthBarImage.Get(), predicted);
  }
}

// A growing shield is drawn on the prediction bar with the real one emptied; an equal or smaller
// one is drawn on the real bar. The number follows UpdateShield's rule and replaces what
// SetPredictionHealth wrote, so this call belongs after that one.
void CharacterHUDHandler::SetPredictionShield(int shield, int hp, int maxHealth, int currentShield) {
  if (currentShield < shield) {
    SetFill(m_HealthBarShield, 0.0f);
    SetActive(m_ContainerHealthBarShield, true);
    SetFill(m_PredictionHealthBarShield, Ratio(static_cast<float>(shield), maxHealth));
  } else {
    SetFill(m_PredictionHealthBarShield, 0.0f);
    SetActive(m_ContainerHealthBarShield, shield > 0);
    SetFill(m_HealthBarShield, Ratio(static_cast<float>(shield), maxHealth));
  }
  const int shown = hp < 1 ? 0 : std::max(0, hp + shield);
  ui::kit::SetText(m_HealthValue, HealthText(shown, maxHealth, shield));
  const engine::Object* ultimate = m_ContainerUltimate.Get();
  // Room for the shield is kept if there is one now or in the plan, so the panel does not shrink
  // while a shield is predicted to run out.
  ResizePanel(currentShield > 0 || shield > 0, ultimate != nullptr && ultimate->ActiveSelf());
}

// Replaces the records with the planned round's statuses and flags those that differ from the
// present. RefreshStatusEffectVisuals with the real character brings the present ones back.
void CharacterHUDHandler::SetPredictionStatusEffectVisuals(const Raid::Character& current,
                                                           const Raid::Character& predicted) {
  const std::vector<Raid::StatusEffectView> now = GameUtils::GetStatusEffectInfos(&current);
  const std::vector<Raid::StatusEffectView> planned = GameUtils::GetStatusEffectInfos(&predicted);
  ClearStatusRecords();
  for (const Raid::StatusEffectView& entry : planned) {
    const StatusEffectDef* def = fight::FindStatusEffect(entry.m_Id.value_or(""));
    if (def == nullptr || def->m_IsInvisible) continue;
    // A status counts as unchanged when id, guarantee, expiration and amount all match, so one
    // going from 2 to 3 is flagged. The first round is compared for two-round statuses alone.
    const bool counterpart = std::any_of(now.begin(), now.end(), [&entry](const Raid::StatusEffectView& other) {
      return other.m_Id == entry.m_Id && other.m_IsGuaranteed == entry.m_IsGuaranteed &&
             other.m_Expiration == entry.m_Expiration && other.m_Amount == entry.m_Amount &&
             (entry.m_Expiration != Raid::Expiration::TWO_ROUNDS || other.m_FirstRound == entry.m_FirstRound);
    });
    m_StatusRecords.emplace_back(true, def, entry, CharacterId(), !counterpart);
  }
  // The summary tab is left out, so no planned statuses are sent to it.
  RefreshStatusDisplay(false);
}

void CharacterHUDHandler::ShowPredictionVisuals(bool show) {
  SetActive(m_PredictionVisuals, show);
  SetObjectActive(m_PredictionHealthBarRed, show);
  SetObjectActive(m_PredictionHealthBar, show);
  SetObjectActive(m_PredictionHealthBarShield, show);
  // The red drain bar gives way to the prediction's own red bar. Its fill is set to the target, so
  // it comes back level, without a leftover loss.
  SetObjectActive(m_HealthBarRed, !show);
  SetFill(m_HealthBarRed, m_TargetHealthRatio);
  if (UltimateProgressBarHandler* ring = m_UltimateProgressBar.Get()) ring->SetPredictionStatus(show);
}

// Also journals the whole prediction as it now stands. The health text and the layer's state are
// read here, so set both before this call for the entry to match the screen.
void CharacterHUDHandler::ShowPredictionSkull(bool show) {
  SetActive(m_PredictionSkull, show);
  const engine::Label* health = m_HealthValue.Get();
  const engine::Object* layer = m_PredictionVisuals.Get();
  const bool shown = layer != nullptr && layer->ActiveSelf();
  const std::string line = "prediction id=" + CharacterId() +
                           " health=" + (health != nullptr ? health->VisibleText() : std::string()) +
                           " shown=" + (shown ? "true" : "false") + " skull=" + (show ? "true" : "false");
  // A repeated call with the same result writes no second entry.
  if (line == journalledPrediction_) return;
  journalledPrediction_ = line;
  GetEngine().GetJournal().Info(kChannel, line);
}

}  // namespace fight
