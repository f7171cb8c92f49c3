// `ScreenBanners`: what the fight screen writes over the battle: the
// generic message, the invalid-action banner, "press any key", the
// alteration's banner, the raid's and the boss's titles, the speech bubble
// over a character, and the card-played views used in rotation.
#pragma once

#include <memory>
#include <string>

#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "fight/hud/card_played_handler.h"
#include "fight/screen/screen_part.h"

namespace Raid {
class Skill;
class SimulatorStateSnapshot;
}  // namespace Raid

namespace engine {
class Label;
}

namespace fight {

class CharacterHandler;

class ScreenBanners : public ScreenPart {
 public:
  using ScreenPart::ScreenPart;

  // ---- messages, titles and banners ----
  void ShowGenericMessage(bool show, const std::string* text, bool alert);
  void ShowInvalidActionMessage(bool show, const std::string& text, float seconds);
  void ShowPressAnyKeyToSkipText(bool show);
  // The speech bubble at the interface point above the view's head.
  void ShowBubbleTextOverCharacter(const fight::CharacterHandler& view, const std::string& text);
  void HideBubbleText();
  // The board's alteration until its time is up or any input is pressed.
  engine::Task ShowAlteration();
  engine::Task ShowTitle(engine::Ref<engine::Label> title, std::string text, float seconds);

  // ---- card-played views ----
  fight::CardPlayedHandler* GetCurrentLastCardPlayed() const;
  void SetupLastCardPlayedSkill(const std::shared_ptr<const Raid::Skill>& skill,
                                const Raid::SimulatorStateSnapshot& snapshot, bool flag, bool playerSide);
  void SetupLastCardPlayedCustom(fight::CustomLogKind kind, const Raid::SimulatorStateSnapshot& snapshot);
  void IncreaseLastCardPlayed();
  void CancelPreviousLastCardPlayed();
};

}  // namespace fight
