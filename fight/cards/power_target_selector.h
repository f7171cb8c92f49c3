// `PowerTargetSelector`: a row of portraits of the player's heroes in a
// fight, in which the player picks the hero that takes the power chosen
// before. Heroes that cannot take another item are greyed and refused with
// a notification. Journalled on "fight.powers" as "target portraits
// heroes=ID:open|full,…" and "target portrait slot=N hero=ID takes
// power=ID" (or "refused").
#pragma once

#include <vector>

#include "core/slots/slot.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "ui/kit/services.h"

class HeroDef;

namespace engine {
class Image;
}

namespace shell {
class UiNotifications;
}

namespace fight {

class FightControllerLinks;
class PhaseChoiceLinks;

// What the row uses of the fight, handed in by its layout's caller.
struct PowerTargetSelectorServices : ui::kit::Services<PowerTargetSelectorServices> {
  // The fight controller: the stage's heroes.
  Slot<FightControllerLinks>* m_Controller = nullptr;
  // The choice phases: the chosen power and the hero that takes it.
  Slot<PhaseChoiceLinks>* m_PhaseChoice = nullptr;
  // The notification banner a refusal shows on.
  ui::kit::Source<shell::UiNotifications> m_Notifications;
};

class PowerTargetSelector : public engine::Component, public PowerTargetSelectorServices {
 public:
  static constexpr engine::Color kCanTake{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kCannotTake{0.2f, 0.2f, 0.2f, 1.0f};

  // Registers "Setup" and "OnSlotClicked", which its screen's controls call.
  explicit PowerTargetSelector(const PowerTargetSelectorServices& services = {});
  PowerTargetSelector(const PowerTargetSelector&) = default;

  // One portrait per hero slot; a slot counts only the player's heroes.
  std::vector<engine::Ref<engine::Image>> m_HeroImages;
  std::vector<const HeroDef*> m_HeroDefs;

  void Setup();
  void OnSlotClicked(int slot);

 private:
  // A control's call carries its slot as a number.
  void OnSlotControl(float slot) { OnSlotClicked(static_cast<int>(slot)); }
};

}  // namespace fight
