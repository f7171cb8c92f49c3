// `InfoTooltipHandler`: one info tooltip instance on the root of a tooltip
// template: the box, its rich text and the four corner arrows. It places the
// box next to a provider, on the side the provider chooses, and fills in the
// text.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/services.h"

namespace engine {
class Label;
class Object;
class RectNode;
}  // namespace engine

namespace Model {
class PlayerData;
}

namespace ui {

class InfoTooltipProvider;

// What a tooltip uses of the rest of the game, handed in by the layout of
// its template (the info tooltip manager's part for its instances).
struct InfoTooltipHandlerServices : ui::kit::Services<InfoTooltipHandlerServices> {
  // The player whose level and experience the account level tooltip shows.
  ui::kit::Source<const Model::PlayerData> m_Player;
};

class InfoTooltipHandler : public engine::Component, public InfoTooltipHandlerServices {
 public:
  explicit InfoTooltipHandler(const InfoTooltipHandlerServices& services = {}) : InfoTooltipHandlerServices(services) {}

  static constexpr const char* kAccountLevelTid = "MAIN_MENU/TID_ACCOUNT_LEVEL_TOOLTIP";
  // Vertical gap between the anchor and the box, above and below it.
  static constexpr float kOffsetAbove = 10.0f;
  static constexpr float kOffsetBelow = -20.0f;

  engine::Ref<engine::RectNode> m_TextBox;
  engine::Ref<engine::Label> m_TooltipText;
  engine::Ref<engine::Object> TLArrow;
  engine::Ref<engine::Object> TRArrow;
  engine::Ref<engine::Object> BLArrow;
  engine::Ref<engine::Object> BRArrow;

  void SetUp(const std::string& text, InfoTooltipProvider* provider, bool isText, bool cameraSpace);
  void Move(InfoTooltipProvider* provider, bool cameraSpace);
  void MoveCameraSpace(InfoTooltipProvider* provider);
  void DisableTooltip();

  bool IsShown() const;

 private:
  std::string AccountLevelTooltip() const;
  void PlaceBox(bool right, bool top);
  void ShowArrow(bool right, bool top);
  void WriteText(const std::string& text);
};

}  // namespace ui
