// `ScreenDriver`: a test's hands and eyes on a screen built from its shipped
// layout, on an `engine::Harness`. It presses controls as the client's input
// script does (by name or visible text, through the input devices, so a
// hidden, covered or non-interactable control does not react), types into
// fields, picks dropdown options, presses keys, and reads what the player
// sees: a control's text, whether it is shown and interactable, the popups
// shown, the journal lines and the funnel events since a mark. A failed
// press is a test failure naming the control.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/harness.h"
#include "engine/core/journal.h"

namespace ui_testing {

class ScreenDriver {
 public:
  explicit ScreenDriver(engine::Harness& harness) : harness_(harness) {}
  // A button bound to a call its handler lacks does nothing when pressed:
  // each such kit line of the harness's journal fails the test that drove
  // the screen.
  ~ScreenDriver();
  ScreenDriver(const ScreenDriver&) = delete;
  ScreenDriver& operator=(const ScreenDriver&) = delete;

  // Each steps the frames the action takes (a press and a release) and
  // returns false, with a test failure, when the control is not there.
  bool Tap(const std::string& target);
  bool Type(const std::string& field, const std::string& text);
  bool Choose(const std::string& dropdown, const std::string& option);
  bool Key(const std::string& name);
  void Step(int frames = 1) { harness_.Step(frames); }
  // The mouse moves onto the control (found as `Tap` finds it) or the
  // widget's centre, and a frame runs: what lies there is entered, what the
  // mouse left is exited. Hovering needs a mouse: false, with a test
  // failure, on a touch device.
  bool Hover(const std::string& target);
  bool Hover(const engine::Object& widget);
  // The mouse leaves the screen, and a frame runs: nothing stays hovered.
  bool Unhover();

  // Of the object whose path ends with `id` (inactive ones too): its own
  // label's text or, for a button or field, the first label below it; ""
  // when there is none.
  std::string Text(const std::string& id) const;
  // The object is there and active in its tree.
  bool Shown(const std::string& id) const;
  // The control is there and interactable (its own flag: whether the
  // player sees it is `Shown`).
  bool Interactable(const std::string& id) const;

  // From here on, the reads below see only what comes after.
  void Mark();
  // "show KIND" lines of the popup manager since the mark, with their
  // fields ("show CONFIRMATION title=… text=… buttons=…").
  std::vector<std::string> PopupsShown() const;
  // The journal lines of `channel` since the mark, as printed.
  std::vector<std::string> Lines(const std::string& channel) const;
  // The funnel events since the mark: the counted event's name, and for a
  // recorded action error the name followed by " *".
  std::vector<std::string> FunnelEvents() const;

  // The screen as a picture, when SKARNHOLD_UI_SNAPSHOTS names a folder.
  void Snapshot(const std::string& name);

  engine::Engine& GetEngine() { return harness_.GetEngine(); }

 private:
  std::vector<engine::JournalEntry> SinceMark(const std::string& channel) const;
  bool MoveMouse(engine::Vec2 point);

  engine::Harness& harness_;
  std::size_t mark_ = 0;
};

}  // namespace ui_testing
