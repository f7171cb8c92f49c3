/*
 * Carries a card from click to confirmed choice. The cards act on each other through
 * m_MulliganCards, and m_AnimPlayed is the lock they share in step: PlayAnim sets it on each card,
 * and SendMulliganConfirmation clears it on all of them once the chosen sequence has stopped.
 * Between the two, clicks and further confirmations return at once.
 */
#include "fight/cards/mulligan_card_handler.h"

#include <string>

#include "core/audio/sound_id.h"
#include "core/utils/sound.h"
#include "engine/core/engine.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/links/fight_controller_links.h"
#include "fight/links/phase_choice_links.h"
#include "sim/combat/skill.h"
#include "ui/kit/controls.h"
#include "ui/toolkit/animation/ui_animation_handler.h"

namespace fight {

MulliganCardHandler::MulliganCardHandler(const MulliganCardServices& services) : MulliganCardServices(services) {
  RegisterCall("OnConfirmMulliganClicked", &MulliganCardHandler::OnConfirmMulliganClicked);
}

std::string MulliganCardHandler::SkillId() const {
  const SkillVisualsHandler* face = m_SkillVisuals.Get();
  const Raid::SkillPtr& skill = face != nullptr ? face->m_Skill() : nullptr;
  return skill != nullptr ? skill->m_SkillDefId.value_or(std::string()) : std::string();
}

void MulliganCardHandler::OnPointerClick(engine::PointerEvent& /*event*/) {
  if (m_AnimPlayed) return;
  // The list may hold this card as well, so its own selection has to come after the loop.
  for (const engine::Ref<MulliganCardHandler>& card : m_MulliganCards) {
    if (MulliganCardHandler* other = card.Get()) other->SelectMulligan(false);
  }
  SelectMulligan(true);
  // The selecting click is what the select sound answers.
  PlayMulliganSelectSound();
  GetEngine().GetJournal().Info(kChannel, "mulligan select", {{"card", SkillId()}});
}

void MulliganCardHandler::SelectMulligan(bool selected) {
  ui::kit::SetShown(m_HighlightContainer, selected);
  ui::kit::SetShown(m_ConfirmButton, selected);
}

void MulliganCardHandler::OnConfirmMulliganClicked() {
  if (m_AnimPlayed) return;
  // Returns before anything is locked, so the player can still pick another card.
  if (SkillId().empty()) {
    if (fight::FightControllerLinks* game = ui::kit::Seated(m_Controller))
      game->ShowRefusal("MAIN_MENU/TID_TEXT_CHOOSE_SKILL");
    return;
  }
  // Must run before the loop: it sets this card's m_AnimPlayed, so the DISCARDED call that reaches
  // this card from the list returns early.
  PlayAnim(MulliganAnimType::SELECTED);
  for (const engine::Ref<MulliganCardHandler>& card : m_MulliganCards) {
    if (MulliganCardHandler* other = card.Get()) other->PlayAnim(MulliganAnimType::DISCARDED);
  }
  engine::StartTask(*this, SendWhenChosenSequenceEnds());
}

void MulliganCardHandler::PlayAnim(MulliganAnimType kind) {
  if (m_AnimPlayed) return;
  const auto found = m_Anims.find(kind);
  if (ui::UIAnimationHandler* animation = found != m_Anims.end() ? found->second.Get() : nullptr) {
    animation->PlaySequence();
  }
  // Set even when no sequence is bound for the kind, so such a card is locked too.
  m_AnimPlayed = true;
  ui::kit::SetShown(m_ConfirmButton, false);
}

engine::Task MulliganCardHandler::SendWhenChosenSequenceEnds() {
  const auto found = m_Anims.find(MulliganAnimType::SELECTED);
  ui::UIAnimationHandler* chosen = found != m_Anims.end() ? found->second.Get() : nullptr;
  // Without a bound sequence there is nothing to wait for, and the choice is sent straight away.
  if (chosen != nullptr) co_await engine::Until([&chosen] { return !chosen->IsPlayingSequence(); });
  SendMulliganConfirmation();
}

void MulliganCardHandler::SendMulliganConfirmation() {
  for (const engine::Ref<MulliganCardHandler>& card : m_MulliganCards) {
    if (MulliganCardHandler* other = card.Get()) other->m_AnimPlayed = false;
  }
  const std::string id = SkillId();
  // Zero-based place in the list, used for the journal alone; a card that isn't listed gets the
  // list's size, such as 3 for three cards.
  std::size_t option = 0;
  while (option < m_MulliganCards.size() && m_MulliganCards[option].Get() != this) ++option;
  GetEngine().GetJournal().Info(kChannel, "mulligan confirm", {{"option", std::to_string(option)}, {"card", id}});
  if (fight::PhaseChoiceLinks* choice = ui::kit::Seated(m_PhaseChoice)) choice->ConfirmMulligan(id);
}

void MulliganCardHandler::PlayMulliganSelectSound() { GameUtils::PlaySound(SoundId::MULLIGAN_SELECT_CARD); }

}  // namespace fight
