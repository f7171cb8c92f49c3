// `PopupEndOfSeasonHandler`: the END_SEASON popup: after a season ends it
// shows the league the player's previous maximum reached, then, after a
// tap anywhere, counts that number to the reset value of 2400, and shows
// the new season's start with the league of 2400 and a button to close.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "ui/kit/refs.h"
#include "ui/popups/popup_handler.h"
#include "ui/popups/popup_setup.h"

namespace engine {
class Button;
class Label;
class UiGroup;
}  // namespace engine

namespace menus {

// The handles of `PopupEndOfSeasonHandler` its layout binds, in one value the
// compiler copies.
struct PopupEndOfSeasonRefs : ui::kit::Refs<PopupEndOfSeasonRefs> {
  engine::Ref<engine::Object> m_ContainerCongratulations;
  engine::Ref<engine::Label> m_TextTitle;
  engine::Ref<engine::Label> m_TextSubtitle;
  engine::Ref<engine::Object> m_ContainerClickAnywhere;
  engine::Ref<engine::Button> m_ContainerButton;
  std::vector<engine::Ref<engine::UiGroup>> m_CanvasGroups;
};

class PopupEndOfSeasonHandler : public ui::PopupHandler, public ui::EndOfSeasonSetup, public PopupEndOfSeasonRefs {
 public:
  static constexpr std::int32_t kResetElo = 2400;
  static constexpr float kCountSeconds = 1.0f;
  static constexpr float kFadeSeconds = 0.2f;
  static constexpr float kPauseSeconds = 0.25f;

  PopupEndOfSeasonHandler();
  PopupEndOfSeasonHandler(const PopupEndOfSeasonHandler&) = default;

  // `previousMaximum` in decimal; any other text counts as 2400, with a
  // warning.
  void Setup(const std::string& previousMaximum) override;
  void OnClose();
  bool ClosePopup(bool byManager, bool runDefault) override;
  // The player's own maximum, for a signed-in player.
  void DebugTest();
  ui::PopupTexts ShownTexts() const override;

 private:
  engine::Task PlaySeasonResetSequence(std::int32_t previousMaxElo);
  void SetCanvasGroupsAlpha(float alpha);
};

}  // namespace menus
