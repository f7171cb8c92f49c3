// `InputScript`: the actions of a `--input` file, done one after another
// through the engine's input devices, as a player's hands would. One action
// a line:
//   tap TARGET         press and release at the centre of the first active
//                      control whose path ends with TARGET or whose visible
//                      text is TARGET
//   type TARGET TEXT   types TEXT into the first active text field whose
//                      path ends with TARGET
//   choose DROPDOWN TEXT picks the option showing TEXT of the first active
//                      dropdown whose path ends with DROPDOWN, as a player
//                      picking it from the open list
//   drag CARD TARGET [STEPS] presses on CARD (found as for tap), moves in
//                      STEPS frames (10 unless given) to TARGET and releases
//                      there; TARGET is a control as for tap, or a point of
//                      the battle ("character:ID", "area:allies",
//                      "area:enemies") that the world points hook answers
//   key NAME           presses and releases a key ("escape", "enter", ...)
//   wait SECONDS       lets SECONDS of game time pass
//   until TEXT SECONDS steps until a printed line holds TEXT; fails after
//                      SECONDS of game time. An answer's line ("http: POST
//                      /api/guild/x/join status=200 code=0 ms=3") counts
//                      once it succeeded, unless TEXT names the outcome it
//                      waits for ("status=", "code=", "fault=")
//   tolk-page USER     the identity platform's page done as the Tolk user
//                      USER (the embedded backend only)
//   snapshot NAME      the screen as last drawn, as the picture NAME (with
//                      --snapshots: DIR/NAME.png and its draw list; a script
//                      that names its pictures gets those alone); NAME is
//                      letters, digits, "_" and "-", each name once
// Blank lines and text after "#" are ignored. An answer of an error status
// (4xx, 5xx) that no `until` line names fails the script: a run meets only
// the errors its script asks for. The runner is stepped around the
// client's frames: `BeforeFrame` feeds the devices for the coming frame,
// `AfterFrame` checks what the frame brought.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/vector_math.h"
#include "ui/kit/control_finder.h"

namespace engine {
class Engine;
}

namespace tools {

struct InputAction {
  enum class Kind { Tap, Type, Choose, Key, Wait, Until, TolkPage, Drag, Snapshot };
  Kind kind = Kind::Wait;
  int line = 0;        // its line number in the file
  std::string source;  // the line as written, without its comment
  // tap, type and choose: the control; key: its name; until: the text;
  // tolk-page: the user; snapshot: the picture's name.
  std::string target;
  std::string text;  // type: what is typed; choose: the option's text; drag: the target
  int steps = 0;     // drag: the frames of the move
  double seconds = 0.0;
};

// A drag's frames unless its line gives them, and the most a line may give.
inline constexpr int kDefaultDragSteps = 10;
inline constexpr int kMaxDragSteps = 600;

// No action needs a longer line; a longer one is refused, not echoed.
inline constexpr std::size_t kMaxInputLineBytes = 64 * 1024;

// An answer's line as the client prints it ("[12] http: POST /api/x
// status=500 code=3 ms=2"): the exchange ("POST /api/x") and its outcome.
struct AnswerLine {
  std::string exchange;
  int status = 0;
  // A status of 2xx with an answer (no fault), and the backend's code 0
  // when the answer has one.
  bool succeeded = false;
  bool IsErrorStatus() const { return status >= 400 && status <= 599; }
};
// None for any other line.
std::optional<AnswerLine> ReadAnswerLine(const std::string& line);

// The actions of a script's text, or the message of its first bad line
// ("line 3: ...").
struct ParsedInputScript {
  std::vector<InputAction> actions;
  std::optional<std::string> problem;
};
ParsedInputScript ParseInputScript(const std::string& text);

class InputScript {
 public:
  explicit InputScript(std::vector<InputAction> actions) : actions_(std::move(actions)) {}

  // What `tolk-page` does: completes the identity platform's pending
  // attempt as the user; the message of why it cannot, or none. Unset:
  // every `tolk-page` fails.
  using TolkPage = std::function<std::optional<std::string>(const std::string& tolkUser)>;
  void SetTolkPage(TolkPage page) { tolkPage_ = std::move(page); }

  // The screen point of a drag target of the battle ("character:ID",
  // "area:allies", "area:enemies"), or none when there is no such point
  // now. Unset: every such target fails.
  using WorldPoint = std::function<std::optional<engine::Vec2>(const std::string& target)>;
  void SetWorldPoints(WorldPoint points) { worldPoints_ = std::move(points); }

  // What `snapshot` does: takes the named picture of the screen; the
  // message of why it could not, or none. Unset: `snapshot` takes none.
  using Snapshot = std::function<std::optional<std::string>(const std::string& name)>;
  void SetSnapshot(Snapshot snapshot) { snapshot_ = std::move(snapshot); }
  // Whether a line of the script names a picture.
  bool NamesSnapshots() const;

  // Every printed line of the run, in order, for `until`.
  void OnPrintedLine(const std::string& line) { printed_.push_back(line); }

  void BeforeFrame(engine::Engine& engine);
  void AfterFrame(engine::Engine& engine);

  // The answers of an error status printed since the last call that no
  // `until` line of the script names, each exchange with its status once
  // ("POST /api/guild/x/join status=500"). While the script runs, the first
  // of them fails it; the run asks for those met after its end.
  std::vector<std::string> TakeUnaskedAnswers();

  bool Done() const { return next_ >= actions_.size() && !failure_; }
  bool Failed() const { return failure_.has_value(); }
  // "input 3 failed: nothing to tap is called 'Accept'".
  const std::optional<std::string>& Failure() const { return failure_; }

 private:
  void Begin(engine::Engine& engine, const InputAction& action);
  void Finish();
  void Fail(const InputAction& action, const std::string& why);
  // The script's clock: the frames' unscaled time, so that a fight played
  // at a faster pace does not shorten its waits.
  double ScriptSeconds(const engine::Engine& engine) const;

  std::vector<InputAction> actions_;
  std::size_t next_ = 0;
  bool begun_ = false;
  // Frames of the current action already stepped (tap and key: press, then
  // release).
  int phase_ = 0;
  // A key waits for the game to take input, this long at most.
  static constexpr double kKeyWaitSeconds = 10.0;
  bool keyWaiting_ = false;
  double startedAt_ = 0.0;
  std::vector<std::string> printed_;
  // Whether an `until` line names the outcome that `line` tells.
  bool AsksFor(const std::string& line) const;

  // Where `until` looks from: past the line the last `until` matched.
  std::size_t printedCursor_ = 0;
  // Where the search for answers not asked for goes on from, and those
  // already named.
  std::size_t answersCursor_ = 0;
  std::set<std::string> unaskedNamed_;
  std::optional<std::string> failure_;
  TolkPage tolkPage_;
  WorldPoint worldPoints_;
  Snapshot snapshot_;
  // The running drag's ends.
  engine::Vec2 dragFrom_{};
  engine::Vec2 dragTo_{};
};

// Controls are found and pressed as the tests' screen driver does.
using ui::kit::Choose;
using ui::kit::FindTapPoint;

}  // namespace tools
