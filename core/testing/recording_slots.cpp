#include "core/testing/recording_slots.h"

#include <utility>

namespace core_testing {

int RecordingPlayer::GetSkillCopies(std::string_view skillId) const {
  const auto it = skillCopies.find(skillId);
  return it != skillCopies.end() ? it->second : 0;
}

void RecordingPopups::ShowPopupGameplayServerError(const std::string& text, std::function<void()> retry) {
  // The line is built before the move below, because it tells whether `retry` holds a function.
  calls.push_back("ShowPopupGameplayServerError " + text + (retry ? " retry" : " no-retry"));
  lastRetry = std::move(retry);
}

void RecordingPopups::ShowPopupConfirmation(ConfirmationPopup popup) {
  calls.push_back("ShowPopupConfirmation " + popup.titleId + " " + popup.textId + " " + popup.acceptId + " " +
                  popup.cancelId);
  lastConfirmation = std::move(popup);
}

void RecordingAudio::PlayAudioSource(engine::AudioPlayer* source, bool loop, const engine::AudioClipRef& clip,
                                     bool oneShot) {
  // A null source is ignored and leaves no line in `calls`.
  if (source == nullptr) return;
  if (!oneShot) {
    source->Stop();
    // Without a clip the source keeps its own, and the log line below then names that one.
    if (clip) source->clip = clip;
  }
  source->loop = loop;
  calls.push_back("PlayAudioSource " + Name(oneShot ? clip : source->clip) + (loop ? " loop" : " once") +
                  (oneShot ? " shot" : " play"));
  if (oneShot) {
    source->PlayOneShot(clip);
  } else {
    source->Play();
  }
}

engine::AudioClipRef RecordingAudio::GetSound(SoundId id) const {
  const auto it = sounds.find(id);
  return it != sounds.end() ? it->second : nullptr;
}

// The card is content's: core records only that the opener was reached.
void RecordingMenus::GoToSkill(const SkillInstance& /*skill*/) { calls.emplace_back("GoToSkill"); }

void RecordingMenus::SetProfileSection() {
  calls.emplace_back("SetProfileSection");
  // The section is switched before Setup runs, so a profile that asks for the current section
  // during its setup already gets the new one.
  section = kProfileSection;
  if (profile != nullptr) profile->Setup();
}

void RecordingMenus::OnGoBack() {
  calls.emplace_back("OnGoBack");
  if (section != kProfileSection) return;
  // With no profile there is nothing to ask and home is reached at once; a CloseProfile that
  // returns false keeps the profile section current.
  if (profile == nullptr || profile->CloseProfile()) section = kHomeSection;
}

std::string RecordingServerData::GetURL(std::string_view key) const {
  const auto it = urls.find(key);
  return it != urls.end() ? it->second : std::string();
}

void RecordingSlots::FillAll(engine::Engine& engine, bool withServerClock) {
  ManagerSlots& slots = SlotsOf(engine);
  slots.player.Fill(player);
  slots.tracking.Fill(tracking);
  slots.popups.Fill(popups);
  slots.input.Fill(input);
  slots.audio.Fill(audio);
  slots.fightPlayback.Fill(fightPlayback);
  slots.orientation.Fill(orientation);
  slots.backendTarget.Fill(backendTarget);
  slots.serverData.Fill(serverData);
  slots.menus.Fill(menus);
  slots.storeCurrency.Fill(storeCurrency);
  slots.authentication.Fill(authentication);
  slots.browser.Fill(browser);
  slots.cameras.Fill(cameras);
  // Without the flag the clock's slot is left as it was, not emptied.
  if (withServerClock) slots.serverClock.Fill(serverClock);
}

}  // namespace core_testing
