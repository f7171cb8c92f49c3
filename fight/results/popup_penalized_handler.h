// `PopupPenalizedHandler`: the popup of a queue refused because the player
// is penalised. It shows the penalty's texts and counts the time left until
// the penalty's end (Unix milliseconds, on the server's clock) every frame,
// and closes itself once the server clock has passed that end.
#pragma once

#include <cstdint>
#include <string>

#include "core/slots/slot.h"
#include "engine/core/object.h"
#include "engine/core/task.h"
#include "engine/core/tracked.h"
#include "engine/ui/label.h"
#include "fight/matchmaking/search_popups.h"
#include "ui/kit/refs.h"
#include "ui/kit/services.h"
#include "ui/popups/popup_handler.h"

class ServerClock;

namespace fight {

struct PenalizedControls {
  static constexpr const char* kTitle = "PenaltyTitle";
  static constexpr const char* kText = "PenaltyText";
  static constexpr const char* kTimeLeft = "PenaltyTimeLeft";
  static constexpr const char* kTip = "PenaltyTip";
  static constexpr const char* kConfirm = "PenaltyConfirm";
  static constexpr const char* kCancel = "PenaltyCancel";
};

// The handles its layout binds, in one value: a copy (a template's
// instance) copies every one of them.
struct PopupPenalizedRefs : ui::kit::Refs<PopupPenalizedRefs> {
  engine::Ref<engine::Object> m_ButtonConfirm;
  engine::Ref<engine::Object> m_ButtonCancel;
  engine::Ref<engine::Object> m_Tip;
  engine::Ref<engine::Label> m_TitleMesh;
  engine::Ref<engine::Label> m_TextMesh;
  engine::Ref<engine::Label> m_TextTimeLeft;
  engine::Ref<engine::Label> m_ConfirmMesh;
};

// What the popup uses of the rest of the game, handed in by its
// registration (`RegisterResultPopups`).
struct PopupPenalizedServices : ui::kit::Services<PopupPenalizedServices> {
  // The server's clock the penalty's end is counted on.
  Slot<ServerClock>* m_Clock = nullptr;
};

class PopupPenalizedHandler : public ui::PopupHandler,
                              public PenalizedSetup,
                              public PopupPenalizedRefs,
                              public PopupPenalizedServices {
 public:
  static constexpr const char* kChannel = "fight.results";

  explicit PopupPenalizedHandler(const PopupPenalizedServices& services = {});

  void Setup(const std::string& title, const std::string& text, const std::string& confirmLabel,
             std::int64_t penaltyEndMs) override;

  std::int64_t m_PenaltyEnd = 0;

  ui::PopupTexts ShownTexts() const override;

 private:
  engine::Task CountDown();
};

// The popup's layout (registered for PENALIZED).
void BuildPenalizedLayout(engine::Object& root, const PopupPenalizedServices& services);

}  // namespace fight
