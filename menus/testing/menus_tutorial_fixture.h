// A fixture for the menus tutorial's stages: the tutorials' fixture with
// the tutorial dialogue panel (its arrow is the one the stages point with),
// the menus tutorial on its own object, and, on request, the menu shell
// with its home screen.
#pragma once

#include <string>
#include <vector>

#include "core/slots/manager_slots.h"
#include "engine/core/journal.h"
#include "fight/matchmaking/match_launch.h"
#include "fight/tutorials/dialogue_manager.h"
#include "menus/badges/register_badges.h"
#include "menus/frame/menus_manager.h"
#include "menus/home/home_handler.h"
#include "menus/home/home_layout.h"
#include "menus/home/home_progress.h"
#include "menus/links/menus_shell_links.h"
#include "menus/playmodes/register_playmodes.h"
#include "menus/testing/tutorial_fixture.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "ui/kit/session_sources.h"

namespace menus_testing {

class MenusTutorialFixture : public TutorialFixture {
 protected:
  MenusTutorialFixture() {
    engine::Object& panel = h->CreateObject("Dialogue", canvasObject_);
    // The panel's sounds reach the engine's audio, as its registration
    // hands it in.
    fight::DialogueManagerServices dialogue;
    dialogue.m_Audio = &SlotsOf(h.GetEngine()).audio;
    dialogue_ = &panel.Add<fight::DialogueManager>(dialogue);
    fight::BuildDialoguePanel(panel, *dialogue_);
    arrow_ = dialogue_->m_HighlightArrow.Get();
    // The engine's seats, as the menus scene's builder hands them in; no
    // persistent root, so no root dialogue panel nor chest room queue.
    TutorialMenusServices services;
    services.m_Shell = &menus::MenusShellSlot(h.GetEngine());
    services.m_HeroPickerSeat = &fight::HeroPickerTutorialSlot(h.GetEngine());
    services.m_StepsSeat = &fight::MenusTutorialSlot(h.GetEngine());
    services.m_HeroPicker = &fight::HeroPickerSlot(h.GetEngine());
    services.m_Backend = ui::kit::SessionBackend();
    tutorial_ = &h->CreateObject("MenusTutorial").Add<TutorialMenusManager>(services);
    tutorial_->m_DialogueManager = dialogue_;
    h.Step();
    h.GetJournal().Clear();
  }

  // The menu shell with its home screen, the tutorial bound to it.
  void WithHome() {
    engine::Object& root = h->CreateObject("MenusManager", canvasObject_);
    shell_ = &root.Add<menus::MenusManager>();
    engine::Object& home = h->CreateObject("Home", &root);
    // The shell's seat, filled by the shell below, and the engine's
    // progress: the home as the menus tutorial drives it.
    menus::HomeServices services;
    services.m_Shell = &menus::MenusShellSlot(h.GetEngine());
    services.m_Progress = &menus::HomeProgress::Of(h.GetEngine());
    services.m_PlayModePicker = menus::PlayModePickerServices(h.GetEngine(), nullptr);
    services.m_Badges = menus::BadgeServices(h.GetEngine());
    menus::BuildHomeLayout(home, services);
    home_ = home.Get<menus::HomeHandler>();
    shell_->m_HomeManager = home_;
    shell_->m_TutorialManager = tutorial_;
    tutorial_->m_MenusShell.Fill(*shell_);
    h.Step();
  }

  static DialogueData Dialogue(int entries) {
    DialogueData data;
    for (int i = 0; i < entries; ++i) {
      DialogueData::DialogueStep step;
      step.m_TextLeft = "TUTORIALS/TID_CLICK_ANYWHERE";
      step.m_TextLeftName = "HERO/TID_HERO_0005_NAME";
      data.m_Dialogue.push_back(step);
    }
    return data;
  }

  // A press anywhere, then a frame.
  void TapScreen() {
    h.Tap(engine::Vec2{960.0f, 540.0f});
    h.Step();
  }
  // Taps until the dialogue panel shows nothing, at most `taps` times.
  void TapThroughDialogue(int taps) {
    for (int i = 0; i < taps && dialogue_->CurrentStep() != nullptr; ++i) TapScreen();
  }
  bool DialogueShown() const { return dialogue_->CurrentStep() != nullptr; }
  // The "detail" fields of the tracking lines of `event`.
  std::vector<std::string> Tracked(const std::string& event) {
    std::vector<std::string> found;
    for (const engine::JournalEntry& entry : h.GetJournal().Find("tracking", "SendTrackingEvent " + event)) {
      for (const engine::JournalField& field : entry.fields)
        if (field.key == "detail") found.push_back(field.value);
    }
    return found;
  }

  fight::DialogueManager* dialogue_ = nullptr;
  TutorialMenusManager* tutorial_ = nullptr;
  menus::MenusManager* shell_ = nullptr;
  menus::HomeHandler* home_ = nullptr;
};

}  // namespace menus_testing
