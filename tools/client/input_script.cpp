/*
 * Turns a script's text into a list of actions and plays them one after another against the
 * running engine. BeforeFrame does the input half of the current action; AfterFrame then counts
 * its frames, reads the clock or searches the printed lines, so the two have to be called in that
 * order around each stepped frame. They share next_, begun_, phase_ and failure_, and once
 * failure_ is set neither does anything more. The printed lines are read through two separate
 * cursors, one for `until` and one for error answers that no line asks for.
 */
#include "tools/client/input_script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <set>
#include <sstream>
#include <string_view>
#include <system_error>

#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/device_pointer.h"
#include "engine/input/input_devices.h"
#include "engine/input/selection.h"
#include "engine/input/ui_input.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text_input.h"
#include "ui/kit/control_finder.h"

namespace tools {

namespace {

// "\r" is cut as well because getline leaves it at the end of a line from a file with CRLF line
// ends. A text of blanks alone becomes empty.
std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The first word of `text` and what follows it, trimmed.
std::pair<std::string, std::string> SplitWord(const std::string& text) {
  // Expects text without leading blanks, else the first word comes back empty. Blanks inside the
  // rest stay: "Name/Field Some text" gives "Name/Field" and "Some text". An empty rest is how the
  // callers notice a missing argument.
  const std::size_t space = text.find_first_of(" \t");
  if (space == std::string::npos) return {text, {}};
  return {text.substr(0, space), Trim(text.substr(space + 1))};
}

// The number has to fill the whole text, so "1.5s" is refused. from_chars also reads "inf" and
// "nan", which the isfinite test keeps out: an infinite limit would never run out.
bool ParseSeconds(const std::string& text, double& seconds) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, seconds);
  return !text.empty() && error == std::errc() && at == end && std::isfinite(seconds) && seconds >= 0.0;
}

engine::Devices& DevicesOf(engine::Engine& engine) { return engine.Facility<engine::UiInput>().GetDevices(); }

// Whatever follows "character:" passes here; whether there is such a point is known only when the
// drag asks the hook. The two areas are matched whole.
bool IsWorldTarget(const std::string& target) {
  return target.rfind("character:", 0) == 0 || target == "area:allies" || target == "area:enemies";
}

// A picture's name becomes a file name in the pictures' folder: no path.
bool IsSnapshotName(const std::string& name) {
  // The cast matters: isalnum is undefined for a negative char, which bytes outside ASCII can be.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '-';
  });
}

// Takes whole numbers only: "12x" stops short of the end, and a number too large for an int comes
// back as an error.
bool ParseNumber(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && at == end;
}

// At least one step is required because BeforeFrame divides by the number of steps.
bool ParseSteps(const std::string& text, int& steps) {
  const char* end = text.data() + text.size();
  auto [at, error] = std::from_chars(text.data(), end, steps);
  return !text.empty() && error == std::errc() && at == end && steps >= 1 && steps <= kMaxDragSteps;
}

// The printed value of `field` in the fields after an answer's exchange
// (" status=500 code=3 ms=2"), or none.
std::optional<std::string> FieldValue(const std::string& fields, const std::string& field) {
  // The blank in front and the "=" behind make the key match a whole field name. For "status" in "
  // status=500 code=3" the value starts at 8 and the next blank is at 11, which gives "500". After
  // the last field there is no blank, and the length taken from npos is then large enough to reach
  // the end.
  const std::string key = " " + field + "=";
  const std::size_t at = fields.find(key);
  if (at == std::string::npos) return std::nullopt;
  const std::size_t from = at + key.size();
  return fields.substr(from, fields.find(' ', from) - from);
}

// Whether an `until` text names the outcome of the answer it waits for.
bool NamesOutcome(const std::string& text) {
  return text.find("status=") != std::string::npos || text.find("code=") != std::string::npos ||
         text.find("fault=") != std::string::npos;
}

}  // namespace

// Splits "[12] http: POST /api/x status=500 code=3" into the exchange "POST /api/x" and its
// fields. The frame is skipped by its closing "] ", then "http: " has to follow at once, so a line
// that starts "http error: " is no answer. A line without a readable status is none either.
std::optional<AnswerLine> ReadAnswerLine(const std::string& line) {
  // "[frame] http: ", or the line without its frame.
  constexpr std::string_view kChannel = "http: ";
  std::size_t start = line.rfind('[', 0) == 0 ? line.find("] ") : std::string::npos;
  start = start == std::string::npos ? 0 : start + 2;
  if (line.compare(start, kChannel.size(), kChannel) != 0) return std::nullopt;
  start += kChannel.size();
  const std::size_t fieldsAt = line.find(" status=", start);
  // The second test refuses a line with nothing between the channel and its status.
  if (fieldsAt == std::string::npos || fieldsAt == start) return std::nullopt;
  const std::string fields = line.substr(fieldsAt);
  const std::optional<std::string> status = FieldValue(fields, "status");
  AnswerLine answer;
  answer.exchange = line.substr(start, fieldsAt - start);
  if (!status || !ParseNumber(*status, answer.status)) return std::nullopt;
  const std::optional<std::string> code = FieldValue(fields, "code");
  // A missing code counts as success, so "status=204 ms=2" succeeds, while "status=200 code=12" is
  // a refusal. A status of 0 with a fault falls outside the 2xx range.
  answer.succeeded =
      answer.status >= 200 && answer.status <= 299 && !FieldValue(fields, "fault") && (!code || *code == "0");
  return answer;
}

// Counts every line read, blank ones and comments too, so that the numbers in messages match the
// file. A text without actions is no problem: the script made from it is done at once.
ParsedInputScript ParseInputScript(const std::string& text) {
  ParsedInputScript parsed;
  std::stringstream stream(text);
  std::string raw;
  int number = 0;
  std::set<std::string> snapshots;
  while (std::getline(stream, raw)) {
    ++number;
    // The raw line is measured before its comment is cut, so a long comment counts towards the
    // limit too.
    if (raw.size() > kMaxInputLineBytes) {
      parsed.problem =
          "line " + std::to_string(number) + ": longer than " + std::to_string(kMaxInputLineBytes) + " bytes";
      parsed.actions.clear();
      return parsed;
    }
    // Everything from the first "#" goes, so neither a target nor a typed text can hold one.
    // Without a "#" find gives npos and substr keeps the whole line.
    const std::string line = Trim(raw.substr(0, raw.find('#')));
    if (line.empty()) continue;
    // Drops the actions read so far, so that a caller who overlooks the problem cannot run half a
    // script. The lambda returns a copy of the result.
    const auto bad = [&](const std::string& why) {
      parsed.problem = "line " + std::to_string(number) + ": " + why;
      parsed.actions.clear();
      return parsed;
    };
    InputAction action;
    action.line = number;
    action.source = line;
    auto [verb, rest] = SplitWord(line);
    if (verb == "tap") {
      // The whole rest is the target, so a visible text of several words, such as "Play now",
      // needs no quotes.
      if (rest.empty()) return bad("tap wants a control");
      action.kind = InputAction::Kind::Tap;
      action.target = rest;
    } else if (verb == "type") {
      // The field is a single word; the typed text runs to the end of the line and may hold
      // blanks.
      auto [target, typed] = SplitWord(rest);
      if (target.empty() || typed.empty()) return bad("type wants a field and a text");
      action.kind = InputAction::Kind::Type;
      action.target = target;
      action.text = typed;
    } else if (verb == "choose") {
      auto [target, option] = SplitWord(rest);
      if (target.empty() || option.empty()) return bad("choose wants a dropdown and an option's text");
      action.kind = InputAction::Kind::Choose;
      action.target = target;
      action.text = option;
    } else if (verb == "drag") {
      auto [card, more] = SplitWord(rest);
      // Both ends of a drag are single words, because a third word is read as the steps. "drag
      // Card Play now" is therefore refused: "now" is no number.
      auto [target, steps] = SplitWord(more);
      if (card.empty() || target.empty()) return bad("drag wants a card and a target");
      action.steps = kDefaultDragSteps;
      if (!steps.empty() && !ParseSteps(steps, action.steps)) {
        return bad("drag wants 1 to " + std::to_string(kMaxDragSteps) + " steps, not '" + steps + "'");
      }
      // Without this check a misspelt area would be looked up as a control and fail only once the
      // run had come that far.
      if (target.rfind("area:", 0) == 0 && !IsWorldTarget(target)) {
        return bad("no area is called '" + target.substr(5) + "'");
      }
      action.kind = InputAction::Kind::Drag;
      action.target = card;
      action.text = target;
    } else if (verb == "tolk-page") {
      if (rest.empty() || rest.find_first_of(" \t") != std::string::npos) return bad("tolk-page wants one user name");
      action.kind = InputAction::Kind::TolkPage;
      action.target = rest;
    } else if (verb == "snapshot") {
      if (!IsSnapshotName(rest))
        return bad("snapshot wants a name of letters, digits, '_' and '-', not '" + rest + "'");
      // A second picture of the name would replace the first.
      if (!snapshots.insert(rest).second) return bad("a snapshot called '" + rest + "' is taken before");
      action.kind = InputAction::Kind::Snapshot;
      action.target = rest;
    } else if (verb == "key") {
      // The name is checked here because BeforeFrame dereferences the result of KeyFromName
      // without a test.
      if (rest.empty() || !engine::KeyFromName(rest)) return bad("no key is called '" + rest + "'");
      action.kind = InputAction::Kind::Key;
      action.target = rest;
    } else if (verb == "wait") {
      if (!ParseSeconds(rest, action.seconds)) return bad("wait wants seconds, not '" + rest + "'");
      action.kind = InputAction::Kind::Wait;
    } else if (verb == "until") {
      // The seconds are the last word; the text is everything before it.
      const std::size_t space = rest.find_last_of(" \t");
      if (space == std::string::npos) return bad("until wants a text and seconds");
      action.target = Trim(rest.substr(0, space));
      if (action.target.empty() || !ParseSeconds(rest.substr(space + 1), action.seconds)) {
        return bad("until wants a text and seconds");
      }
      action.kind = InputAction::Kind::Until;
    } else {
      return bad("unknown action '" + verb + "'");
    }
    parsed.actions.push_back(std::move(action));
  }
  return parsed;
}

bool InputScript::NamesSnapshots() const {
  return std::any_of(actions_.begin(), actions_.end(),
                     [](const InputAction& action) { return action.kind == InputAction::Kind::Snapshot; });
}

double InputScript::ScriptSeconds(const engine::Engine& engine) const {
  return engine.GetTime().RealSinceStartupDouble();
}

// next_ stays on the failed action, and with failure_ set Done() stays false. The number is the
// line in the file, not the place among the actions.
void InputScript::Fail(const InputAction& action, const std::string& why) {
  failure_ = "input " + std::to_string(action.line) + " failed: " + why;
}

// Clearing begun_ makes the next pass of BeforeFrame start the following action with its own clock
// and journal line.
void InputScript::Finish() {
  ++next_;
  begun_ = false;
  phase_ = 0;
}

// Runs once per action. The line it prints holds the action's own text, which is why AfterFrame
// passes over "client: input " lines when it searches for an `until` text.
void InputScript::Begin(engine::Engine& engine, const InputAction& action) {
  begun_ = true;
  phase_ = 0;
  startedAt_ = ScriptSeconds(engine);
  engine.GetJournal().Info("client", "input " + std::to_string(action.line) + " " + action.source);
}

void InputScript::BeforeFrame(engine::Engine& engine) {
  // Goes round again only after an action that needs no frame. Several of these can run before one
  // frame, together with the first action after them that does need it.
  while (!failure_ && next_ < actions_.size()) {
    const InputAction& action = actions_[next_];
    if (!begun_) Begin(engine, action);
    switch (action.kind) {
      case InputAction::Kind::Tap:
        // The target is looked up at the press only. The release comes a frame later, after
        // AfterFrame has raised phase_ to 1.
        if (phase_ == 0) {
          const std::optional<engine::Vec2> point = FindTapPoint(engine, action.target);
          if (!point) {
            Fail(action, "nothing to tap is called or shows '" + action.target + "'");
            return;
          }
          engine::PressPointer(engine, *point);
        } else if (phase_ == 1) {
          engine::ReleasePointer(engine);
        }
        return;
      case InputAction::Kind::Drag:
        // Both ends are found before the pointer goes down, so a missing target leaves nothing
        // pressed. They are kept for the whole drag: a target that moves meanwhile is not
        // followed.
        if (phase_ == 0) {
          const std::optional<engine::Vec2> from = FindTapPoint(engine, action.target);
          if (!from) {
            Fail(action, "nothing to drag is called or shows '" + action.target + "'");
            return;
          }
          std::optional<engine::Vec2> to;
          if (IsWorldTarget(action.text)) {
            to = worldPoints_ ? worldPoints_(action.text) : std::nullopt;
          } else {
            to = FindTapPoint(engine, action.text);
          }
          if (!to) {
            Fail(action, "no place to drag to is called or shows '" + action.text + "'");
            return;
          }
          dragFrom_ = *from;
          dragTo_ = *to;
          engine::PressPointer(engine, dragFrom_);
        } else if (phase_ <= action.steps) {
          // With 4 steps the phases 1 to 4 give 0.25, 0.5, 0.75 and 1, so the last move lands on
          // the target and the release in phase 5 happens there.
          const float t = static_cast<float>(phase_) / static_cast<float>(action.steps);
          engine::MovePointer(engine, dragFrom_ + (dragTo_ - dragFrom_) * t);
        } else {
          engine::ReleasePointer(engine);
        }
        return;
      case InputAction::Kind::Key:
        if (phase_ == 0) {
          // As a player does: a key waits until the game takes input again
          // (a scene that just loaded lifts its block a frame later).
          if (!GameUtils::CanProcessInput()) {
            // Tells AfterFrame to leave phase_ at 0, so that the press is tried again before the
            // next frame.
            keyWaiting_ = true;
            return;
          }
          keyWaiting_ = false;
          DevicesOf(engine).KeyDown(*engine::KeyFromName(action.target));
        } else if (phase_ == 1) {
          DevicesOf(engine).KeyUp(*engine::KeyFromName(action.target));
        }
        return;
      case InputAction::Kind::Type: {
        engine::TextInput* field = ui::kit::FindField(engine, action.target);
        if (field == nullptr) {
          Fail(action, "no text field is called '" + action.target + "'");
          return;
        }
        // Focus is tested again after Activate, because a field may refuse it and the text would
        // then go nowhere.
        if (!field->IsFocused()) field->Activate();
        if (!field->IsFocused()) {
          Fail(action, "the field '" + action.target + "' takes no focus");
          return;
        }
        field->Type(action.text);
        // Typing needs no frame; the next action may begin at once.
        Finish();
        continue;
      }
      case InputAction::Kind::Choose: {
        if (std::optional<std::string> problem = Choose(engine, action.target, action.text)) {
          Fail(action, *problem);
          return;
        }
        // The pick needs no frame of its own.
        Finish();
        continue;
      }
      case InputAction::Kind::TolkPage: {
        // An unset hook is a failure here, unlike for a snapshot, which is passed over without
        // one.
        const std::optional<std::string> problem =
            tolkPage_ ? tolkPage_(action.target) : std::optional<std::string>("no identity platform page here");
        if (problem) {
          Fail(action, "tolk-page: " + *problem);
          return;
        }
        Finish();
        continue;
      }
      case InputAction::Kind::Snapshot: {
        // The screen of the frame before: the picture needs no frame.
        if (snapshot_) {
          if (std::optional<std::string> problem = snapshot_(action.target)) {
            Fail(action, "snapshot: " + *problem);
            return;
          }
        }
        Finish();
        continue;
      }
      case InputAction::Kind::Wait:
      case InputAction::Kind::Until:
        return;
    }
  }
}

// Searches all actions, those already done and those still to come, so an error may be printed
// before the line that asks for it is reached. An `until` with a route alone excuses nothing: only
// a text with an outcome does, as "join status=503" does.
bool InputScript::AsksFor(const std::string& line) const {
  return std::any_of(actions_.begin(), actions_.end(), [&line](const InputAction& action) {
    return action.kind == InputAction::Kind::Until && NamesOutcome(action.target) &&
           line.find(action.target) != std::string::npos;
  });
}

// The cursor outlives the call, so a line is judged once. The set outlives it too: a second "POST
// /api/x status=500" later in the run is not reported again.
std::vector<std::string> InputScript::TakeUnaskedAnswers() {
  std::vector<std::string> unasked;
  for (; answersCursor_ < printed_.size(); ++answersCursor_) {
    const std::string& line = printed_[answersCursor_];
    const std::optional<AnswerLine> answer = ReadAnswerLine(line);
    if (!answer || !answer->IsErrorStatus() || AsksFor(line)) continue;
    std::string named = answer->exchange + " status=" + std::to_string(answer->status);
    if (unaskedNamed_.insert(named).second) unasked.push_back(std::move(named));
  }
  return unasked;
}

void InputScript::AfterFrame(engine::Engine& engine) {
  if (failure_ || next_ >= actions_.size() || !begun_) return;
  const InputAction& action = actions_[next_];
  // Comes before the action's own progress, so an error fails the script even in the frame that
  // would have finished the action. The failure carries the number of the action then running,
  // whichever one caused the request.
  if (const std::vector<std::string> unasked = TakeUnaskedAnswers(); !unasked.empty()) {
    Fail(action, "an answer the script does not ask for: " + unasked.front());
    return;
  }
  const double elapsed = ScriptSeconds(engine) - startedAt_;
  switch (action.kind) {
    case InputAction::Kind::Key:
      if (keyWaiting_) {
        if (elapsed >= kKeyWaitSeconds) Fail(action, "the game took no input for the key");
        return;
      }
      // Pressed in one frame, released in the next.
      if (++phase_ >= 2) Finish();
      return;
    case InputAction::Kind::Tap:
      if (++phase_ >= 2) Finish();
      return;
    case InputAction::Kind::Drag:
      // Pressed, moved in its steps, then released in a frame of its own.
      if (++phase_ >= action.steps + 2) Finish();
      return;
    case InputAction::Kind::Type:
    case InputAction::Kind::Choose:
    case InputAction::Kind::TolkPage:
    case InputAction::Kind::Snapshot:
      // BeforeFrame either finishes or fails these, so none of them is still current here.
      return;
    case InputAction::Kind::Wait:
      // The clock is read after the frame, so "wait 0" still takes one.
      if (elapsed >= action.seconds) Finish();
      return;
    case InputAction::Kind::Until:
      // Starts behind the last match, not at the lines printed since this action began, so a line
      // that came during an earlier tap or wait still counts.
      for (std::size_t i = printedCursor_; i < printed_.size(); ++i) {
        // The script's own lines name the text they wait for.
        if (printed_[i].find("client: input ") != std::string::npos) continue;
        if (printed_[i].find(action.target) == std::string::npos) continue;
        // An answer counts once it succeeded, unless the line names the
        // outcome it waits for.
        const std::optional<AnswerLine> answer = ReadAnswerLine(printed_[i]);
        if (answer && !answer->succeeded && !NamesOutcome(action.target)) continue;
        // A second `until` with the same text therefore needs a second line.
        printedCursor_ = i + 1;
        Finish();
        return;
      }
      // Tested after the search, so a line printed in the last frame still counts. The stream
      // writes 0.5 as "0.5", where to_string would give "0.500000".
      if (elapsed >= action.seconds) {
        std::ostringstream seconds;
        seconds << action.seconds;
        Fail(action, "no line held '" + action.target + "' within " + seconds.str() + " s");
      }
      return;
  }
}

}  // namespace tools
