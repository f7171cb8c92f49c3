// `PlaybackDialogue`: the fight's dialogue panel, its messages and banners,
// and the raid's speech bubbles.
#pragma once

#include "fight/playback/playback_part.h"

namespace fight {

class PlaybackDialogue : public PlaybackPart {
 public:
  using PlaybackPart::PlaybackPart;

  engine::Task WatchDialogue(std::shared_ptr<const DialogueData> dialogueData);
  engine::Task ShowGenericMessage(std::string text, bool paintRed, bool extraWait);
  void SetupBubbleTextData();
  void HandleBubbleText();
  // The dialogue of a stage (0-based) and turn; none when not configured.
  std::optional<std::string> GetStageDialogue(int stage, int turnInStage) const;
  void ShowDialogueStep(const DialogueData::DialogueStep* step);
  // The dialogue at that address loaded, then watched; none watches nothing.
  engine::Task WatchStageDialogue(std::optional<std::string> address);
  // The banner of a round (its kind) or a plain message (no kind).
  engine::Task ShowMessage(std::string text, bool paintRed, bool extraWait, std::string bannerKind);
};

}  // namespace fight
