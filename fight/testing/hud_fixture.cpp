#include "fight/testing/hud_fixture.h"

#include "core/slots/manager_slots.h"
#include "engine/core/color.h"
#include "engine/ui/ui_rect.h"
#include "fight/hud/hud_templates.h"
#include "fight/testing/screen_fixture.h"

namespace fight_testing {

HudFixture::HudFixture() {
  slots.orientation.mobile = false;
  SlotsOf(e).settings.Fill(settings);
  fight::RegisterHudTemplates(e);
}

HudFixture::~HudFixture() { SlotsOf(e).settings.Clear(); }

std::vector<std::string> HudFixture::TakeSounds() { return TakeSoundNames(slots.audio.calls); }

std::string HudFixture::Hex(engine::Color colour) { return engine::ColorHex(colour); }

}  // namespace fight_testing
