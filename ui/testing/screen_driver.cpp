/*
 * Finds objects and controls by name in the harness's engine, acts on them and reads back their
 * state. An action that cannot find its target reports a GoogleTest failure and returns false; one
 * that succeeds leaves the harness stepped, so the next read sees the result. Reads of objects
 * report no failure for a missing one, but give an empty text or false. Reads of the journal share
 * one start index, which is zero until Mark moves it.
 */
#include "ui/testing/screen_driver.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/input/input_devices.h"
#include "engine/input/selection.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text_input.h"
#include "ui/kit/control_finder.h"
#include "ui/testing/screen_snapshot.h"

namespace ui_testing {

namespace {

// Depth first, with the object tested before its children: where a parent and a descendant both
// match, the parent wins, and among siblings the lower index does.
const engine::Object* FindBelow(const engine::Object& object, const std::string& id) {
  if (ui::kit::PathEndsWith(object, id)) return &object;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    if (const engine::Object* found = FindBelow(object.Child(i), id)) return found;
  }
  return nullptr;
}

const engine::Object* FindIn(const engine::Scene& scene, const std::string& id) {
  for (std::size_t i = 0; i < scene.RootCount(); ++i) {
    if (const engine::Object* found = FindBelow(scene.Root(i), id)) return found;
  }
  return nullptr;
}

// The first object, active or not, whose path ends with `id`: in the loaded
// scenes in load order, then in the persistent scene.
const engine::Object* FindObject(engine::Engine& engine, const std::string& id) {
  engine::Scenes& scenes = engine.GetScenes();
  for (std::size_t i = 0; i < scenes.LoadedCount(); ++i) {
    if (const engine::Object* found = FindIn(scenes.LoadedAt(i), id)) return found;
  }
  // Searched last, so an object in a loaded scene hides a persistent one whose path has the same
  // ending.
  return FindIn(scenes.Persistent(), id);
}

}  // namespace

ScreenDriver::~ScreenDriver() {
  // Reads the whole journal, not only what follows the mark, so moving the mark cannot hide such a
  // line. The harness is held by reference and must still be alive here.
  for (const engine::JournalEntry& line : harness_.GetJournal().Find("ui.kit")) {
    if (line.level == engine::Level::Error && line.text.ends_with(" lacks")) ADD_FAILURE() << line.text;
  }
}

bool ScreenDriver::Tap(const std::string& target) {
  const std::optional<engine::Vec2> point = ui::kit::FindTapPoint(harness_.GetEngine(), target);
  if (!point) {
    ADD_FAILURE() << "nothing to tap is called or shows '" << target << "'";
    return false;
  }
  harness_.Tap(*point);
  return true;
}

bool ScreenDriver::Hover(const std::string& target) {
  const std::optional<engine::Vec2> point = ui::kit::FindTapPoint(harness_.GetEngine(), target);
  if (!point) {
    ADD_FAILURE() << "nothing to hover is called or shows '" << target << "'";
    return false;
  }
  return MoveMouse(*point);
}

bool ScreenDriver::Hover(const engine::Object& widget) {
  // A queued layout change would leave the rectangle out of date, and the mouse would go to the
  // old centre.
  harness_.GetEngine().Facility<engine::LayoutRebuilder>().RebuildQueued();
  const engine::RectNode* node = widget.Get<engine::RectNode>();
  const engine::Vec3 at = widget.GetTransform().Position();
  // A widget without a rectangle node is hovered at its transform's x and y, taken as a screen
  // point.
  return MoveMouse(node != nullptr ? node->ScreenRect().Center() : engine::Vec2{at.x, at.y});
}

bool ScreenDriver::Unhover() {
  const engine::ScreenInfo& screen = harness_.GetEngine().GetScreen();
  // Minus the screen's size on both axes: on a 1920 by 1080 screen the mouse goes to (-1920,
  // -1080), well outside it.
  return MoveMouse({-static_cast<float>(screen.width), -static_cast<float>(screen.height)});
}

bool ScreenDriver::MoveMouse(engine::Vec2 point) {
  // Checked before any input is sent, so a refused hover moves no pointer and runs no frame.
  if (harness_.GetEngine().GetDevice().touch) {
    ADD_FAILURE() << "a touch device has no pointer that hovers";
    return false;
  }
  harness_.PointerMove(0, point);
  harness_.Step();
  return true;
}

bool ScreenDriver::Type(const std::string& field, const std::string& text) {
  engine::TextInput* input = ui::kit::FindField(harness_.GetEngine(), field);
  if (input == nullptr) {
    ADD_FAILURE() << "no text field is called '" << field << "'";
    return false;
  }
  harness_.Type(*input, text);
  harness_.Step();
  return true;
}

bool ScreenDriver::Choose(const std::string& dropdown, const std::string& option) {
  // The kit returns a description of the problem, and no value means that the option was chosen.
  if (const std::optional<std::string> problem = ui::kit::Choose(harness_.GetEngine(), dropdown, option)) {
    ADD_FAILURE() << *problem;
    return false;
  }
  harness_.Step();
  return true;
}

bool ScreenDriver::Key(const std::string& name) {
  const std::optional<engine::Key> key = engine::KeyFromName(name);
  if (!key) {
    ADD_FAILURE() << "no key is called '" << name << "'";
    return false;
  }
  // Press and release each get a frame of their own. Without the step between them, code that
  // polls keys once a frame could miss the press.
  harness_.KeyDown(*key);
  harness_.Step();
  harness_.KeyUp(*key);
  harness_.Step();
  return true;
}

std::string ScreenDriver::Text(const std::string& id) const {
  const engine::Object* object = FindObject(harness_.GetEngine(), id);
  if (object == nullptr) return {};
  if (const engine::Label* own = object->Get<engine::Label>()) return own->Text();
  // Asked before the labels below, so a field gives its own content and not the text of a label
  // among its children.
  if (const engine::TextInput* field = object->Get<engine::TextInput>()) return field->Text();
  const engine::Label* below = object->GetInChildren<engine::Label>(true);
  return below != nullptr ? below->Text() : std::string();
}

bool ScreenDriver::Shown(const std::string& id) const {
  const engine::Object* object = FindObject(harness_.GetEngine(), id);
  return object != nullptr && object->ActiveInTree();
}

bool ScreenDriver::Interactable(const std::string& id) const {
  const engine::Object* object = FindObject(harness_.GetEngine(), id);
  // Looks on the object itself only: the id must name the control, since a control further down is
  // not searched for.
  const engine::Focusable* control = object != nullptr ? object->Get<engine::Focusable>() : nullptr;
  return control != nullptr && control->IsInteractable();
}

// Keeps a position, not a copy: with 5 entries in the journal the mark is 5, and the next entry,
// at index 5, is the first one read.
void ScreenDriver::Mark() { mark_ = harness_.GetJournal().Entries().size(); }

std::vector<engine::JournalEntry> ScreenDriver::SinceMark(const std::string& channel) const {
  const std::vector<engine::JournalEntry> entries = harness_.GetJournal().Entries();
  std::vector<engine::JournalEntry> out;
  for (std::size_t i = mark_; i < entries.size(); ++i) {
    if (entries[i].channel == channel) out.push_back(entries[i]);
  }
  return out;
}

std::vector<std::string> ScreenDriver::PopupsShown() const {
  std::vector<std::string> shown;
  for (const engine::JournalEntry& entry : SinceMark("ui.popups")) {
    // Searching backwards from position 0 can match only at the very start, so this keeps the
    // lines that begin with "show ".
    if (entry.text.rfind("show ", 0) != 0) continue;
    std::string line = entry.text;
    for (const engine::JournalField& field : entry.fields) line += " " + field.key + "=" + field.value;
    shown.push_back(line);
  }
  return shown;
}

std::vector<std::string> ScreenDriver::Lines(const std::string& channel) const {
  std::vector<std::string> lines;
  for (const engine::JournalEntry& entry : SinceMark(channel)) lines.push_back(engine::Journal::Format(entry));
  return lines;
}

std::vector<std::string> ScreenDriver::FunnelEvents() const {
  std::vector<std::string> events;
  for (const engine::JournalEntry& entry : SinceMark("tracking")) {
    // The numbers cut are the lengths of the prefixes with their space, 15 here and 16 below, and
    // must change with them. "IncrementEvent abc" gives "abc", and "UserActionError abc" gives
    // "abc *".
    if (entry.text.rfind("IncrementEvent ", 0) == 0) events.push_back(entry.text.substr(15));
    if (entry.text.rfind("UserActionError ", 0) == 0) events.push_back(entry.text.substr(16) + " *");
  }
  return events;
}

void ScreenDriver::Snapshot(const std::string& name) { WriteScreenSnapshot(harness_.GetEngine(), name); }

}  // namespace ui_testing
