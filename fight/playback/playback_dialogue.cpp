// Text over the fight: the dialogue panel's scripted conversations, the
// banner of generic and round messages, and the raid's speech bubbles.
#include "fight/playback/playback_dialogue.h"

#include <memory>
#include <string>
#include <utility>

#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/pointer_input.h"
#include "core/utils/sound.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/text/rich_text.h"
#include "fight/controller/game_manager.h"
#include "fight/playback/visualization_manager.h"
#include "fight/scene/character_handler.h"
#include "sim/records/sim_config.h"
#include "ui/kit/controls.h"

namespace fight {

namespace {

// The grey of the silent speaker's portrait.
constexpr float kDarkened = 118.0f / 255.0f;

// Strips the rich text marks, so that the journal holds the words the player reads.
std::string Visible(const std::string& text) { return engine::ParseRichText(text).visible; }

}  // namespace

// Stages count from 0 here and from 1 in the raid's data, so stage 0 looks up entry 1; the turn is
// passed on unchanged. Gives nothing when there is no game, no raid or no matching entry.
std::optional<std::string> PlaybackDialogue::GetStageDialogue(int stage, int turnInStage) const {
  fight::GameManager* game = face_->GetGameManager();
  const RaidDef* raid = game != nullptr ? game->m_RaidDef : nullptr;
  const RaidDialogueData* entry = raid != nullptr ? raid->FindDialogue(stage + 1, turnInStage) : nullptr;
  if (entry == nullptr) return std::nullopt;
  return entry->m_DialogueData;
}

// Without an address it still goes through WatchDialogue with null, which closes a panel left open
// by an earlier dialogue.
engine::Task PlaybackDialogue::WatchStageDialogue(std::optional<std::string> address) {
  if (!address || address->empty()) {
    co_await WatchDialogue(nullptr);
    co_return;
  }
  engine::Handle<DialogueData> load = face_->GetEngine().Facility<engine::Assets>().Load<DialogueData>(*address);
  // An invalid handle ends the wait too, so a load that cannot finish does not hold up the fight.
  // The null dialogue is then logged and passed on, which just closes the panel.
  co_await engine::Until([&load] { return load.IsDone() || !load.IsValid(); });
  // Named before the wait: g++ 12 destroys a class-type result of a
  // conditional written inside a co_await expression twice, and the
  // dialogue's asset would lose a reference its table still counts on.
  std::shared_ptr<const DialogueData> dialogue = load.Shared();
  if (dialogue == nullptr) GameUtils::GameLog::LogError("[VisualizationManager] No dialogue at " + *address);
  co_await WatchDialogue(std::move(dialogue));
}

// Shows the steps one after another, each until a tap, the end of its time, a surrender or
// autoplay. The fight's interface is hidden meanwhile, and the panel is closed at the end.
engine::Task PlaybackDialogue::WatchDialogue(std::shared_ptr<const DialogueData> dialogueData) {
  fight::GameManager* game = face_->GetGameManager();
  const bool training = face_->IsTraining();
  if (dialogueData == nullptr) {
    ShowDialogueStep(nullptr);
    co_return;
  }
  fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  // Remembered so that an interface that was already hidden before the dialogue is not switched on
  // after it.
  const bool uiActive = screen != nullptr && screen->IsUIActive();
  if (uiActive) screen->ShowUI(false);
  const int round = face_->Shown().m_CurrentRound;
  for (std::size_t i = 0; i < dialogueData->m_Dialogue.size(); ++i) {
    const std::string name = "Dialogue_" + std::to_string(i);
    // In training each step is reported twice under the same name and round: the fourth argument
    // is true when the step opens and false when it closes.
    if (training && game != nullptr) game->TrackTutorialStep(name, round, true, true, false);
    const DialogueData::DialogueStep& step = dialogueData->m_Dialogue[i];
    ShowDialogueStep(&step);
    face_->Journal("dialogue",
                   {{"step", std::to_string(i)},
                    {"left", step.m_TextLeft.empty() ? std::string() : GameUtils::GetTranslation(step.m_TextLeft)},
                    {"right", step.m_TextRight.empty() ? std::string() : GameUtils::GetTranslation(step.m_TextRight)}});
    float timer = VisualizationManager::kDialogueStepSeconds;
    while (true) {
      fight::GameManager* current = face_->GetGameManager();
      const bool tapped = GameUtils::CanProcessInput() && GameUtils::WasPointerPressedThisFrame(0);
      // Decided before the wait for the next frame and acted on after it. If the loop broke off at
      // once, the next step would see the same press in the same frame and be skipped as well.
      // Under autoplay each step therefore still lasts one frame.
      const bool leave =
          tapped || timer <= 0.0f || (current != nullptr && (current->m_Surrender || current->m_Autoplay));
      co_await engine::NextFrame();
      if (leave) break;
      // Counts plain frame time without the play speed factor, so a faster fight does not shorten
      // the time to read.
      timer -= face_->GetEngine().GetTime().Delta();
    }
    if (training) {
      if (fight::GameManager* current = face_->GetGameManager())
        current->TrackTutorialStep(name, round, true, false, false);
    }
  }
  if (uiActive) {
    if (fight::RaidUIManager* shown = game != nullptr ? game->m_RaidUIManager.Get() : nullptr) shown->ShowUI(true);
  }
  ShowDialogueStep(nullptr);
}

// Hides both portraits, both text boxes and the panel first, then switches on only what the step
// fills in. A speaker or a line from the previous step can therefore not stay on screen. A null
// step stops after the hiding, which is how the panel is closed.
void PlaybackDialogue::ShowDialogueStep(const DialogueData::DialogueStep* step) {
  for (engine::Image* image : {face_->m_DialogueLeftImage.Get(), face_->m_DialogueRightImage.Get()}) {
    if (image != nullptr) image->GetObject().SetActive(false);
  }
  for (engine::Object* box : {face_->m_DialogueLeftContainer.Get(), face_->m_DialogueRightContainer.Get(),
                              face_->m_ContainerDialogue.Get()}) {
    if (box != nullptr) box->SetActive(false);
  }
  if (step == nullptr) return;
  if (engine::Object* panel = face_->m_ContainerDialogue.Get()) panel->SetActive(true);
  const auto portrait = [this](engine::Ref<engine::Image>& image, engine::Ref<engine::Label>& name,
                               const std::string& address, const std::string& nameId, bool darken) {
    engine::Image* shown = image.Get();
    // A side without a portrait address gets neither a picture nor a name.
    if (address.empty() || shown == nullptr) return;
    shown->GetObject().SetActive(true);
    // The picture may finish loading after the image is gone, so the callback holds a tracked
    // reference and checks it instead of keeping the plain pointer.
    engine::Ref<engine::Image> kept(shown);
    face_->GetEngine().Facility<engine::Assets>().Load<engine::Sprite>(address).OnCompleted(
        [kept](const engine::Handle<engine::Sprite>& done) {
          if (engine::Image* target = kept.Get()) target->SetSprite(done.Shared());
        });
    // The silent speaker is multiplied down to about 0.46 of full brightness; the other is set
    // back to 1, since the image may still carry the dark tint of an earlier step.
    const float tint = darken ? kDarkened : 1.0f;
    shown->SetColor(engine::Color{tint, tint, tint, 1.0f});
    ui::kit::SetText(name, GameUtils::GetTranslationOrTerm(nameId));
  };
  portrait(face_->m_DialogueLeftImage, face_->m_DialogueNameLeftText, step->m_ImageLeft, step->m_TextLeftName,
           step->m_DarkenLeft);
  portrait(face_->m_DialogueRightImage, face_->m_DialogueNameRightText, step->m_ImageRight, step->m_TextRightName,
           step->m_DarkenRight);
  const auto line = [](engine::Ref<engine::Object>& box, engine::Ref<engine::Label>& label, const std::string& text) {
    if (text.empty()) return;
    if (engine::Object* shown = box.Get()) shown->SetActive(true);
    ui::kit::SetText(label, GameUtils::GetTranslation(text));
  };
  line(face_->m_DialogueLeftContainer, face_->m_DialogueLeftText, step->m_TextLeft);
  line(face_->m_DialogueRightContainer, face_->m_DialogueRightText, step->m_TextRight);
  if (!step->m_AudioClip.empty()) {
    face_->GetEngine()
        .Facility<engine::Assets>()
        .Load<engine::AudioClip>(step->m_AudioClip)
        .OnCompleted([](const engine::Handle<engine::AudioClip>& done) {
          if (done.Shared() != nullptr) GameUtils::PlayVoiceLine(done.Shared(), false);
        });
  }
}

// The empty banner kind makes ShowMessage journal this as a plain message and not as a banner.
engine::Task PlaybackDialogue::ShowGenericMessage(std::string text, bool paintRed, bool extraWait) {
  co_await ShowMessage(std::move(text), paintRed, extraWait, std::string());
}

engine::Task PlaybackDialogue::ShowMessage(std::string text, bool paintRed, bool extraWait, std::string bannerKind) {
  const Raid::SimConfig* config = face_->Config();
  // Leaves before the sound, the journal entry and the pause, so with visuals off a message takes
  // no time and leaves no trace.
  if (face_->m_DebugNoVisuals) co_return;
  // Against the game's enemies only red messages show (training aside).
  if (config != nullptr && config->IsPvE() && !paintRed && !config->IsTraining()) co_return;
  GameUtils::PlaySound(SoundId::STAGE_CHANGES);
  fight::GameManager* game = face_->GetGameManager();
  fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr;
  if (screen != nullptr) screen->ShowGenericMessage(true, &text, paintRed);
  const engine::Label* label = screen != nullptr ? screen->m_GenericMessageText.Get() : nullptr;
  // Prefers what the label really shows; without a label the text is stripped of its marks here.
  const std::string visible = label != nullptr ? label->VisibleText() : Visible(text);
  if (bannerKind.empty()) {
    face_->Journal("message", {{"text", visible}, {"red", paintRed ? "true" : "false"}});
  } else {
    face_->Journal("banner", {{"kind", bannerKind}, {"text", visible}});
  }
  co_await face_->Pause(extraWait ? 3.5f : 2.5f);
  // The screen may go away during the pause, so its reference is read again instead of using the
  // pointer from before.
  if (fight::RaidUIManager* shown = game != nullptr ? game->m_RaidUIManager.Get() : nullptr) {
    shown->ShowGenericMessage(false, nullptr, false);
  }
}

void PlaybackDialogue::SetupBubbleTextData() {
  fight::GameManager* game = face_->GetGameManager();
  const RaidDef* raid = game != nullptr ? game->m_RaidDef : nullptr;
  // Replaces whatever an earlier call left with an empty queue, even when there is no raid, so old
  // bubbles cannot carry over.
  face_->m_BubbleTextQueue.emplace();
  if (raid == nullptr) return;
  // Keeps the order of the raid's data. HandleBubbleText looks only at the front, so the entries
  // have to be sorted by stage and then by turn.
  for (const BubbleTextData& entry : raid->m_BubbleTextsConfig) face_->m_BubbleTextQueue->push_back(entry);
}

// Drops the entries whose moment has passed and shows the front one if it is due now. In stage 2,
// turn 3, a queue of (1,5), (2,1), (2,3), (3,1) loses the first two, shows (2,3) and keeps (3,1)
// for later.
void PlaybackDialogue::HandleBubbleText() {
  if (!face_->m_BubbleTextQueue || face_->m_BubbleTextQueue->empty()) return;
  std::deque<BubbleTextData>& queue = *face_->m_BubbleTextQueue;
  const int stage = face_->Shown().m_CurrentStage + 1;
  const int turn = face_->m_CurrentTurnInThisStage;
  while (!queue.empty() && queue.front().m_Stage < stage) queue.pop_front();
  if (queue.empty() || queue.front().m_Stage != stage) return;
  while (!queue.empty() && queue.front().m_Stage == stage && queue.front().m_TurnInStage < turn) queue.pop_front();
  if (queue.empty() || queue.front().m_Stage != stage || queue.front().m_TurnInStage != turn) return;
  // Copied, because pop_front destroys the element a reference would point to. The entry is
  // removed before its position is checked, so a bad one is logged once and does not block those
  // behind it.
  const BubbleTextData entry = queue.front();
  queue.pop_front();
  const std::vector<CharacterHandler*> heroes = face_->HeroViews();
  // The negative test comes first, because the cast to an unsigned size would turn -1 into a huge
  // number; the view is read only once the index is known to be in range.
  if (entry.m_CharacterPosition < 0 || static_cast<std::size_t>(entry.m_CharacterPosition) >= heroes.size() ||
      heroes[static_cast<std::size_t>(entry.m_CharacterPosition)] == nullptr) {
    GameUtils::GameLog::LogError("[VisualizationManager] A speech bubble over no character: position " +
                                 std::to_string(entry.m_CharacterPosition));
    return;
  }
  const CharacterHandler& view = *heroes[static_cast<std::size_t>(entry.m_CharacterPosition)];
  const std::string text = GameUtils::GetTranslation(entry.m_Text);
  face_->Journal("bubble", {{"id", view.m_Id}, {"text", Visible(text)}});
  fight::GameManager* game = face_->GetGameManager();
  if (fight::RaidUIManager* screen = game != nullptr ? game->m_RaidUIManager.Get() : nullptr) {
    screen->ShowBubbleTextOverCharacter(view, text);
  }
}

}  // namespace fight
