// The input script: its lines as parsed (a table of good and bad lines),
// and a run on a small screen: a tap by path and by visible text presses
// the button through the input devices, a field takes typed text, `until`
// sees printed lines (but not its own) and fails past its limit, and a tap
// on nothing fails with the line's number; `choose` picks a dropdown's
// option and `tolk-page` hands its user to the identity page; `snapshot`
// hands its name to the picture taker at its line. An answer's line
// counts for `until` once it succeeded, and an error status the script does
// not name fails it.
#include "tools/client/input_script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/input/input_devices.h"
#include "engine/input/ui_input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "engine/ui/text_input.h"

namespace tools {
namespace {

// Covers parsing alone, without an engine: one good script, two drags and a table of bad lines
// whose messages are compared whole.
TEST(InputScriptParse, ReadsEachActionAndNamesTheFirstBadLine) {
  const ParsedInputScript good = ParseInputScript(
      "# a comment\n"
      "tap GuestButton   # trailing comment\n"
      "\n"
      "type Name/Field Some text\n"
      "key escape\n"
      "wait 1.5\n"
      "until first tutorial requested 30\n");
  ASSERT_FALSE(good.problem) << *good.problem;
  // Seven lines give five actions, as the comment and the blank line give none.
  ASSERT_EQ(good.actions.size(), 5u);
  EXPECT_EQ(good.actions[0].kind, InputAction::Kind::Tap);
  EXPECT_EQ(good.actions[0].target, "GuestButton");
  // The tap is the first action but stands on the second line, since the comment line is counted
  // too.
  EXPECT_EQ(good.actions[0].line, 2);
  EXPECT_EQ(good.actions[1].target, "Name/Field");
  EXPECT_EQ(good.actions[1].text, "Some text");
  EXPECT_EQ(good.actions[2].kind, InputAction::Kind::Key);
  EXPECT_DOUBLE_EQ(good.actions[3].seconds, 1.5);
  // The text of `until` keeps its blanks; only the last word, 30, is taken as the seconds.
  EXPECT_EQ(good.actions[4].target, "first tutorial requested");
  EXPECT_DOUBLE_EQ(good.actions[4].seconds, 30.0);

  struct Bad {
    const char* text;
    const char* problem;
  };
  // The steps 0 and 601 lie just outside the allowed 1 to 600. The rows with several lines put
  // good lines before the bad one, which shows that the number is that of the bad line.
  const std::vector<Bad> bad = {
      {"tap\n", "line 1: tap wants a control"},
      {"wait 1\njump high\n", "line 2: unknown action 'jump'"},
      {"wait soon\n", "line 1: wait wants seconds, not 'soon'"},
      {"wait -1\n", "line 1: wait wants seconds, not '-1'"},
      {"until text\n", "line 1: until wants a text and seconds"},
      {"key nokey\n", "line 1: no key is called 'nokey'"},
      {"type Field\n", "line 1: type wants a field and a text"},
      {"drag Card\n", "line 1: drag wants a card and a target"},
      {"drag Card Target 0\n", "line 1: drag wants 1 to 600 steps, not '0'"},
      {"drag Card Target -3\n", "line 1: drag wants 1 to 600 steps, not '-3'"},
      {"drag Card Target 601\n", "line 1: drag wants 1 to 600 steps, not '601'"},
      {"drag Card Target soon\n", "line 1: drag wants 1 to 600 steps, not 'soon'"},
      {"drag Card area:middle\n", "line 1: no area is called 'middle'"},
      {"snapshot\n", "line 1: snapshot wants a name of letters, digits, '_' and '-', not ''"},
      {"snapshot ../home\n", "line 1: snapshot wants a name of letters, digits, '_' and '-', not '../home'"},
      {"snapshot a/b\n", "line 1: snapshot wants a name of letters, digits, '_' and '-', not 'a/b'"},
      {"snapshot two names\n", "line 1: snapshot wants a name of letters, digits, '_' and '-', not 'two names'"},
      {"snapshot home\nwait 1\nsnapshot home\n", "line 3: a snapshot called 'home' is taken before"},
  };
  // The first drag gives no steps and so gets the default; the second gives 4. The text after
  // "character:" is taken as written, since parsing knows no characters.
  const ParsedInputScript drags = ParseInputScript("drag Hand1/Card0 character:foe2\ndrag Card0 area:enemies 4\n");
  ASSERT_FALSE(drags.problem) << *drags.problem;
  ASSERT_EQ(drags.actions.size(), 2u);
  EXPECT_EQ(drags.actions[0].kind, InputAction::Kind::Drag);
  EXPECT_EQ(drags.actions[0].target, "Hand1/Card0");
  EXPECT_EQ(drags.actions[0].text, "character:foe2");
  EXPECT_EQ(drags.actions[0].steps, kDefaultDragSteps);
  EXPECT_EQ(drags.actions[1].text, "area:enemies");
  EXPECT_EQ(drags.actions[1].steps, 4);

  for (const Bad& b : bad) {
    const ParsedInputScript parsed = ParseInputScript(b.text);
    ASSERT_TRUE(parsed.problem) << b.text;
    EXPECT_EQ(*parsed.problem, b.problem);
    // This tells most in the rows that begin with good lines: their actions were already read and
    // have to be dropped again.
    EXPECT_TRUE(parsed.actions.empty());
  }
}

// A screen of 1920 by 1080 with two buttons and a text field on a canvas. The middle is at (960,
// 540), so the button named Panel has its centre at (960, 740) and OtherButton at (960, 340); the
// drag test counts on these points.
class InputScriptRun : public ::testing::Test {
 protected:
  InputScriptRun() {
    h.SetScreen(1920, 1080);
    engine::Object& canvas = h->CreateObject("Canvas");
    canvas.Add<engine::Canvas>();
    canvas.Add<engine::RectNode>();
    // The object is called Panel while its visible text sits on a child, so a script can reach the
    // same button by path and by "Play now", and a test can tell that both ways work.
    button = &Widget(canvas, "Panel", {0, 200}).Add<engine::Button>();
    engine::Object& caption = h->CreateObject("Caption", &button->GetObject());
    caption.Add<engine::RectNode>().SetSizeDelta({300, 100});
    caption.Add<engine::Label>().SetText("Play now");
    // The two counters are separate so that a tap that lands on the wrong button shows up.
    button->OnClick().AddListener([this] { ++clicks; });
    other = &Widget(canvas, "OtherButton", {0, -200}).Add<engine::Button>();
    other->OnClick().AddListener([this] { ++otherClicks; });
    field = &Widget(canvas, "NameField", {500, 0}).Add<engine::TextInput>();
  }

  // Makes a child of 300 by 100 at the given offset from its anchor. The node is added first
  // because the size and the place are set on it.
  engine::Object& Widget(engine::Object& parent, const std::string& name, engine::Vec2 at) {
    engine::Object& o = h->CreateObject(name, &parent);
    engine::RectNode& node = o.Add<engine::RectNode>();
    node.SetSizeDelta({300, 100});
    node.SetAnchoredPosition(at);
    o.Add<engine::Image>();
    return o;
  }

  // Runs the script, the printed lines fed in as the journal gets them;
  // false when it did not end within `frames`.
  bool Run(InputScript& script, int frames = 600) {
    // The script's own "client: input" lines come through here as well, as they do in a real run,
    // so `until` has to pass over them in these tests too.
    h.GetJournal().SetSink(
        [&script](const engine::JournalEntry& entry) { script.OnPrintedLine(engine::Journal::Format(entry)); });
    for (int i = 0; i < frames && !script.Done() && !script.Failed(); ++i) {
      script.BeforeFrame(h.GetEngine());
      // A failure set before the frame is final, so the engine is not stepped for it.
      if (script.Failed()) break;
      h.Step();
      script.AfterFrame(h.GetEngine());
    }
    // The sink holds a reference to the script, which may be gone before the journal prints again.
    h.GetJournal().SetSink(nullptr);
    return script.Done() || script.Failed();
  }

  // Uses EXPECT because an ASSERT cannot stand in a function that returns a value. A text that
  // does not parse thus yields an empty script, which counts as done, beside the reported failure.
  InputScript Script(const std::string& text) {
    ParsedInputScript parsed = ParseInputScript(text);
    EXPECT_FALSE(parsed.problem);
    return InputScript(std::move(parsed.actions));
  }

  engine::Harness h;
  engine::Button* button = nullptr;
  engine::Button* other = nullptr;
  engine::TextInput* field = nullptr;
  // The counters start at 0 for each test but run on through all the scripts played within one, so
  // later checks in a test have to include earlier clicks.
  int clicks = 0;
  int otherClicks = 0;
};

// Panel is tapped twice, once by its path and once by its caption, and OtherButton once.
TEST_F(InputScriptRun, TapsByPathOrTextTypesAndWaits) {
  InputScript script = Script("tap Canvas/Panel\ntap Play now\ntap OtherButton\ntype NameField Ada\nwait 0.5\n");
  ASSERT_TRUE(Run(script));
  ASSERT_FALSE(script.Failed()) << *script.Failure();
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(otherClicks, 1);
  EXPECT_EQ(field->Text(), "Ada");
  // The wait of 0.5 seconds alone has to bring the engine's clock to 500000 microseconds.
  EXPECT_GE(h->GetTime().ElapsedUs(), 500000);
  // Each action is announced once, with its number and its text, however many frames it takes.
  EXPECT_EQ(h.GetJournal().Count("client", "input 1 tap Canvas/Panel"), 1u);
  EXPECT_EQ(h.GetJournal().Count("client", "input 5 wait 0.5"), 1u);
}

// The pointer's position and whether its button is held, frame by frame.
struct PointerFrame {
  engine::Vec2 position;
  bool held = false;
};

// Follows the pointer through whole drags, one ending on a control and one on a point that the
// hook supplies.
TEST_F(InputScriptRun, ADragPressesOnTheCardMovesInItsStepsAndReleasesOnTheTarget) {
  const struct {
    const char* name;
    const char* line;
    engine::Vec2 to;
  } cases[] = {
      {"onto a control", "drag Panel OtherButton 4", {960.0f, 340.0f}},
      {"onto a point of the battle", "drag Canvas/Panel character:foe2 4", {100.0f, 900.0f}},
  };
  for (const auto& c : cases) {
    InputScript script = Script(std::string(c.line) + "\n");
    std::vector<std::string> asked;
    // Records each question, so that the test can check how often the hook is asked.
    script.SetWorldPoints([&asked](const std::string& target) -> std::optional<engine::Vec2> {
      asked.push_back(target);
      return engine::Vec2{100.0f, 900.0f};
    });
    std::vector<PointerFrame> frames;
    h.GetJournal().Clear();
    // Steps by hand instead of through Run, because the pointer has to be read after the frame and
    // before AfterFrame moves the script on.
    for (int i = 0; i < 20 && !script.Done() && !script.Failed(); ++i) {
      script.BeforeFrame(h.GetEngine());
      h.Step();
      const engine::DeviceState& state = h->Facility<engine::UiInput>().GetDevices().State();
      // The same script drives a finger or the mouse, depending on the device, so the state is
      // read from whichever one is in use.
      if (h->GetDevice().touch) {
        const engine::TouchState& touch = state.touchscreen.touches[0];
        frames.push_back({touch.position, touch.press.held});
      } else {
        frames.push_back({state.mouse.position, state.mouse[engine::MouseButton::Left].held});
      }
      script.AfterFrame(h.GetEngine());
    }
    ASSERT_TRUE(script.Done()) << c.name << ": " << script.Failure().value_or("");
    // Press, four moves, release.
    ASSERT_EQ(frames.size(), 6u) << c.name;
    const engine::Vec2 from{960.0f, 740.0f};
    for (std::size_t k = 0; k < frames.size(); ++k) {
      // Frame 0 is the press at the start, frames 1 to 4 are at a quarter, a half, three quarters
      // and the end. Frame 5 would give 1.25 and is held at 1, as the release does not move the
      // pointer.
      const float t = std::min(1.0f, static_cast<float>(k) / 4.0f);
      EXPECT_NEAR(frames[k].position.x, from.x + (c.to.x - from.x) * t, 0.01f) << c.name << " frame " << k;
      EXPECT_NEAR(frames[k].position.y, from.y + (c.to.y - from.y) * t, 0.01f) << c.name << " frame " << k;
      // Held in frames 0 to 4 and let go in frame 5, the last.
      EXPECT_EQ(frames[k].held, k + 1 < frames.size()) << c.name << " frame " << k;
    }
    // A point of the battle is asked for once, at the press, and not again for each move. A
    // control as the target does not reach the hook at all.
    EXPECT_EQ(asked.size(), std::string(c.line).find("character:") != std::string::npos ? 1u : 0u) << c.name;
    EXPECT_EQ(h.GetJournal().Count("client", std::string("input 1 ") + c.line), 1u) << c.name;
  }
  EXPECT_EQ(clicks, 0) << "a drag clicks nothing";
}

TEST_F(InputScriptRun, ADragWithoutItsCardOrTargetFailsWithItsNumber) {
  const struct {
    const char* text;
    bool withWorldPoints;
    const char* failure;
  } cases[] = {
      {"wait 0\ndrag Nothing OtherButton\n", true, "input 2 failed: nothing to drag is called or shows 'Nothing'"},
      {"drag Panel Nowhere\n", true, "input 1 failed: no place to drag to is called or shows 'Nowhere'"},
      {"drag Panel character:absent\n", true,
       "input 1 failed: no place to drag to is called or shows 'character:absent'"},
      {"drag Panel area:allies\n", false, "input 1 failed: no place to drag to is called or shows 'area:allies'"},
  };
  for (const auto& c : cases) {
    InputScript script = Script(c.text);
    // With the hook set, it knows no point at all, which is the case of an absent character. The
    // last row leaves it unset, and the script reports both in the same words.
    if (c.withWorldPoints) {
      script.SetWorldPoints([](const std::string&) -> std::optional<engine::Vec2> { return std::nullopt; });
    }
    ASSERT_TRUE(Run(script)) << c.text;
    ASSERT_TRUE(script.Failed()) << c.text;
    EXPECT_EQ(*script.Failure(), c.failure);
  }
}

// One row for each of three actions that fail while running: a tap, a typed text and an `until`.
TEST_F(InputScriptRun, AScriptLineThatCannotBeDoneFailsWithItsNumber) {
  struct Case {
    const char* text;
    const char* failure;
  };
  // "Button" finds nothing although OtherButton ends in those letters, so a target has to match a
  // whole name of the path. The last row is no lookup: it fails by its limit of half a second.
  const std::vector<Case> cases = {
      {"wait 0\ntap Button\n", "input 2 failed: nothing to tap is called or shows 'Button'"},
      {"type Missing text\n", "input 1 failed: no text field is called 'Missing'"},
      {"until never printed 0.5\n", "input 1 failed: no line held 'never printed' within 0.5 s"},
  };
  for (const Case& c : cases) {
    InputScript script = Script(c.text);
    ASSERT_TRUE(Run(script)) << c.text;
    ASSERT_TRUE(script.Failed()) << c.text;
    EXPECT_EQ(*script.Failure(), c.failure);
  }
  EXPECT_EQ(clicks, 0);
}

// The awaited line comes at frame 30. Up to then the script's own line, which holds the same text,
// is fed in after each frame and must not end the wait.
TEST_F(InputScriptRun, UntilWaitsForALinePrintedLater) {
  InputScript script = Script("until the door opened 5\ntap OtherButton\n");
  bool opened = false;
  // No sink is set, so the script sees only the lines that the test hands it.
  h.GetJournal().SetSink(nullptr);
  for (int i = 0; i < 600 && !script.Done() && !script.Failed(); ++i) {
    if (i == 30 && !opened) {
      script.OnPrintedLine("[30] game: the door opened");
      opened = true;
    }
    script.BeforeFrame(h.GetEngine());
    h.Step();
    script.AfterFrame(h.GetEngine());
    // Its own line names the text, and does not count.
    if (i < 30) {
      EXPECT_FALSE(script.Done());
      script.OnPrintedLine("[1] client: input 1 until the door opened 5");
    }
  }
  ASSERT_TRUE(script.Done()) << (script.Failure() ? *script.Failure() : "");
  // The tap shows that the script went on to its next line after the match.
  EXPECT_EQ(otherClicks, 1);
}

// An answer's line is what `until ROUTE` waits for once it succeeded (a
// status of 2xx and the backend's code 0, when it has one), unless the
// line's text names the outcome it wants; an error status (4xx, 5xx) that no
// `until` line of the script names fails the script at once, naming the
// exchange.
TEST_F(InputScriptRun, UntilARouteWaitsForItsSuccessAndAnErrorStatusNotAskedForFails) {
  struct Case {
    const char* name;
    const char* text;
    std::vector<std::string> printed;
    // Empty: the script ends.
    std::string failure;
  };
  // Ends in a blank, so that the fields of each row can follow it directly.
  const std::string join = "[3] http: POST /api/guild/guild_0003/join ";
  const std::string notHeld = "input 1 failed: no line held 'guild/guild_0003/join' within 0.5 s";
  // Rows with a 4xx or 5xx that no line names fail at once with the exchange in the message. A 200
  // with code 12 and a status of 0 are no error statuses, so they merely do not count, and the
  // wait runs into its limit. In the row with two answers the refusal is passed over and the
  // success behind it matches. The last two rows hold lines that are not answers: one counts by
  // its text alone, the other is not taken for an error.
  const std::vector<Case> cases = {
      {"a success", "until guild/guild_0003/join 0.5\n", {join + "status=200 code=0 ms=2"}, ""},
      {"a success without a code", "until guild/guild_0003/join 0.5\n", {join + "status=204 ms=2"}, ""},
      {"an error status",
       "until guild/guild_0003/join 0.5\n",
       {join + "status=500 ms=2"},
       "input 1 failed: an answer the script does not ask for: POST /api/guild/guild_0003/join status=500"},
      {"an error status before the line that waits",
       "tap OtherButton\nuntil guild/guild_0003/join 0.5\n",
       {join + "status=401 code=2 ms=2"},
       "input 1 failed: an answer the script does not ask for: POST /api/guild/guild_0003/join status=401"},
      {"an error status of another route",
       "wait 0.5\n",
       {"[3] http: GET /api/users/self status=404 code=5 ms=1"},
       "input 1 failed: an answer the script does not ask for: GET /api/users/self status=404"},
      {"a refusal in its envelope", "until guild/guild_0003/join 0.5\n", {join + "status=200 code=12 ms=2"}, notHeld},
      {"no answer", "until guild/guild_0003/join 0.5\n", {join + "status=0 fault=time-out ms=15000"}, notHeld},
      {"the success after a refusal",
       "until guild/guild_0003/join 0.5\n",
       {join + "status=200 code=12 ms=2", join + "status=200 code=0 ms=2"},
       ""},
      {"the error status asked for", "until guild/guild_0003/join status=500 0.5\n", {join + "status=500 ms=2"}, ""},
      {"the error status a later line asks for",
       "wait 0.2\nuntil join status=503 0.5\n",
       {join + "status=503 ms=2"},
       ""},
      {"the code asked for",
       "until auth/guest/login status=200 code=6 0.5\n",
       {"[9] http: POST /api/auth/guest/login status=200 code=6 ms=0"},
       ""},
      {"another status than the one asked for",
       "until guild/guild_0003/join status=404 0.5\n",
       {join + "status=500 ms=2"},
       "input 1 failed: an answer the script does not ask for: POST /api/guild/guild_0003/join status=500"},
      {"a line of another channel", "until guild/guild_0003/join 0.5\n", {"[3] menus: open guild/guild_0003/join"}, ""},
      {"an error line that holds a status", "wait 0.2\n", {"[3] http error: status=500 is no answer"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InputScript script = Script(c.text);
    // The lines are in place before the first frame, which also shows that `until` accepts a line
    // printed before it began.
    for (const std::string& line : c.printed) script.OnPrintedLine(line);
    ASSERT_TRUE(Run(script));
    // An empty failure stands for a script that has to reach its end.
    if (c.failure.empty()) {
      EXPECT_TRUE(script.Done()) << script.Failure().value_or("");
    } else {
      ASSERT_TRUE(script.Failed());
      EXPECT_EQ(*script.Failure(), c.failure);
    }
  }
}

TEST_F(InputScriptRun, ChoosesADropdownsOptionAndPlaysTheIdentityPage) {
  // The dropdown is put beside the button, under the same parent, and to the left of the other
  // controls so that it covers none of them.
  engine::Dropdown& year =
      Widget(button->GetObject().Parent() != nullptr ? *button->GetObject().Parent() : button->GetObject(),
             "YearDropdown", {-500, 0})
          .Add<engine::Dropdown>();
  // The options count from 0, so "1990" is number 2, the value expected below.
  year.AddOptions(std::vector<std::string>{"Year", "1991", "1990"});
  std::vector<int> picks;
  year.OnValueChanged().AddListener([&picks](int value) { picks.push_back(value); });
  std::vector<std::string> pages;
  InputScript script = Script("choose YearDropdown 1990\ntolk-page desktop-player\n");
  script.SetTolkPage([&pages](const std::string& user) -> std::optional<std::string> {
    pages.push_back(user);
    return std::nullopt;
  });
  ASSERT_TRUE(Run(script));
  ASSERT_FALSE(script.Failed()) << *script.Failure();
  // A single entry shows that the choice is reported once, without a stop at another option on the
  // way.
  EXPECT_EQ(picks, std::vector<int>{2});
  EXPECT_FALSE(year.IsExpanded());
  EXPECT_EQ(pages, std::vector<std::string>{"desktop-player"});

  struct Case {
    const char* text;
    const char* failure;
  };
  // Locks the dropdown so that choosing "1991", an option it does have, fails for that reason
  // alone.
  year.SetInteractable(false);
  const std::vector<Case> cases = {
      {"choose MonthDropdown 5\n", "input 1 failed: no dropdown is called 'MonthDropdown'"},
      {"choose YearDropdown 1991\n", "input 1 failed: the dropdown 'YearDropdown' is not interactable"},
      {"tolk-page someone\n", "input 1 failed: tolk-page: no identity platform page here"},
  };
  for (const Case& c : cases) {
    // These scripts get no identity page, which is what the last row needs in order to fail.
    InputScript failing = Script(c.text);
    ASSERT_TRUE(Run(failing)) << c.text;
    ASSERT_TRUE(failing.Failed()) << c.text;
    EXPECT_EQ(*failing.Failure(), c.failure);
  }
  // Unlocked again, else the missing option would be hidden behind the refusal of a locked
  // dropdown.
  year.SetInteractable(true);
  InputScript missing = Script("choose YearDropdown 1880\n");
  ASSERT_TRUE(Run(missing));
  EXPECT_EQ(*missing.Failure(), "input 1 failed: the dropdown 'YearDropdown' has no option '1880'");
  // Still the one pick from the first script: none of the failed choices changed the value.
  EXPECT_EQ(picks, std::vector<int>{2});

  // These are refused while parsing, before a script exists: an option left out, a user left out
  // and one user too many.
  for (const char* bad : {"choose YearDropdown\n", "tolk-page\n", "tolk-page two users\n"}) {
    EXPECT_TRUE(ParseInputScript(bad).problem) << bad;
  }
}

TEST_F(InputScriptRun, SnapshotsHandTheirNamesInOrderAndAFailedPictureFailsTheLine) {
  InputScript plain = Script("tap Panel\nwait 0.1\n");
  EXPECT_FALSE(plain.NamesSnapshots());

  InputScript script = Script("snapshot first\ntap Panel\nwait 0.1\nsnapshot after-tap\n");
  EXPECT_TRUE(script.NamesSnapshots());
  std::vector<std::string> taken;
  std::vector<int> clicksAt;
  // Notes the number of clicks along with the name, which ties each picture to its place among the
  // other actions.
  script.SetSnapshot([&](const std::string& name) -> std::optional<std::string> {
    taken.push_back(name);
    clicksAt.push_back(clicks);
    return std::nullopt;
  });
  ASSERT_TRUE(Run(script));
  ASSERT_FALSE(script.Failed()) << *script.Failure();
  EXPECT_EQ(taken, (std::vector<std::string>{"first", "after-tap"}));
  // Each picture is of the screen at its line: before the tap, then after.
  EXPECT_EQ(clicksAt, (std::vector<int>{0, 1}));

  // Without a picture taker the line does nothing and the script goes on.
  InputScript untaken = Script("snapshot lone\ntap Panel\n");
  // The tap behind the snapshot line raises the clicks from 1 to 2, proof that the script was not
  // held up.
  ASSERT_TRUE(Run(untaken));
  EXPECT_FALSE(untaken.Failed());
  EXPECT_EQ(clicks, 2);

  InputScript failing = Script("wait 0.1\nsnapshot home\ntap Panel\n");
  failing.SetSnapshot(
      [](const std::string&) -> std::optional<std::string> { return "out/home.png could not be written"; });
  ASSERT_TRUE(Run(failing));
  ASSERT_TRUE(failing.Failed());
  EXPECT_EQ(*failing.Failure(), "input 2 failed: snapshot: out/home.png could not be written");
  // Unchanged since the script before: the tap after the failed picture is not carried out.
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace tools
