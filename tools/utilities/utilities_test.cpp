/*
 * Tests the small tool utilities: the rhythm of the crash tester as seen by a fake crash reporter,
 * the single instance of the exporter component, and the JSON array wrapper in both directions.
 * The component tests run a real engine through a harness and step it frame by frame, while the
 * JSON tests need no engine.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/caught_exceptions.h"
#include "engine/core/engine.h"
#include "engine/core/harness.h"
#include "engine/core/journal.h"
#include "engine/core/object.h"
#include "platform/tracking/fake_crash_reporter.h"
#include "tools/utilities/crash_report_tester.h"
#include "tools/utilities/json_array_helper.h"
#include "tools/utilities/scene_placeholders.h"

namespace tools {
namespace {

TEST(CrashReportTester, RaisesInItsFirstFrameThenEverySixtyFirstAndTheEngineGoesOn) {
  engine::Harness harness;
  engine::Engine& engine = harness.GetEngine();
  platform::FakeCrashReporter reporter(engine.GetJournal());
  engine.Facility<engine::CaughtExceptions>().SetSink(
      [&reporter](std::exception_ptr error) { reporter.LogException(std::move(error)); });

  engine.CreateObject("Tester").Add<CrashReportTester>();
  std::vector<int> raisingFrames;
  // The countdown starts at 0, so frame 1 raises and sets it to 60. Frames 2 to 61 bring it back
  // to 0 and frame 62 raises again, then frame 123. Stopping at 123 thus takes in exactly three
  // raises.
  for (int frame = 1; frame <= 123; ++frame) {
    const std::size_t before = reporter.Reports().size();
    ASSERT_TRUE(harness.Step()) << "frame " << frame;
    if (reporter.Reports().size() != before) raisingFrames.push_back(frame);
  }

  EXPECT_EQ(raisingFrames, (std::vector<int>{1, 62, 123}));
  EXPECT_EQ(engine.GetJournal().Count("engine", "OnUpdate failed on 'Tester': test exception please ignore"), 3u);
  for (const std::vector<std::string>& report : reporter.Reports()) {
    EXPECT_EQ(report, (std::vector<std::string>{"test exception please ignore"}));
  }
  // One more frame only counts down: the component lives on after a raise.
  ASSERT_TRUE(harness.Step());
  EXPECT_EQ(reporter.Reports().size(), 3u);
}

TEST(XMLToJSONExporter, ALaterDuplicateDestroysItsObjectAndTheFirstStaysTheInstance) {
  engine::Harness harness;
  engine::Engine& engine = harness.GetEngine();
  XMLToJSONExporter& first = engine.CreateObject("First").Add<XMLToJSONExporter>();
  engine::Object& duplicate = engine.CreateObject("Second");
  duplicate.Add<XMLToJSONExporter>();
  // A Ref turns null once its object is destroyed, so it can be checked after the step where the
  // plain reference could not.
  const engine::Ref<engine::Object> second(&duplicate);
  ASSERT_TRUE(harness.Step());
  EXPECT_FALSE(second);
  EXPECT_EQ(XMLToJSONExporter::Instance(), &first);
}

struct Named {
  std::string name;
  int level = 0;
  bool operator==(const Named&) const = default;
};
// These two are found through the namespace of Named, so they must stay beside it for the JSON
// library to pick them up.
void to_json(nlohmann::json& json, const Named& in) { json = {{"name", in.name}, {"level", in.level}}; }
void from_json(const nlohmann::json& json, Named& out) {
  json.at("name").get_to(out.name);
  json.at("level").get_to(out.level);
}

TEST(JsonArrayHelper, AnEmptyArrayIsAnObjectWithAnEmptyItemsArrayAndReadsBackEmpty) {
  const std::string text = JsonArrayHelper::ToJson(std::vector<int>{});
  // Compared as parsed JSON, so the test does not depend on spacing.
  EXPECT_EQ(nlohmann::json::parse(text), nlohmann::json({{"Items", nlohmann::json::array()}}));
  EXPECT_TRUE(JsonArrayHelper::FromJson<int>(text).empty());
}

TEST(JsonArrayHelper, ARoundTripKeepsElementsAndOrderWithAndWithoutPrettyPrinting) {
  // Unsorted, with a repeated record and an empty name, so that sorting, merging or skipping
  // elements would show. The words add a line break and quotes, which have to be escaped and
  // restored.
  const std::vector<Named> records{{"zeta", 3}, {"alpha", 1}, {"", 0}, {"alpha", 1}};
  const std::vector<std::string> words{"b", "a", "c\n\"quoted\""};
  for (const bool pretty : {false, true}) {
    SCOPED_TRACE(pretty ? "pretty" : "compact");
    const std::string recordText = JsonArrayHelper::ToJson(records, pretty);
    EXPECT_EQ(recordText.find('\n') != std::string::npos, pretty);
    EXPECT_EQ(JsonArrayHelper::FromJson<Named>(recordText), records);
    EXPECT_EQ(JsonArrayHelper::FromJson<std::string>(JsonArrayHelper::ToJson(words, pretty)), words);
  }
  EXPECT_EQ(JsonArrayHelper::ToJson(words), JsonArrayHelper::ToJson(words, false));
}

TEST(JsonArrayHelper, TextThatIsNotAWrappedArrayIsRefused) {
  // One case for each way to fail: no JSON at all, an array where an object is needed, an object
  // without the member, and an element that is not an int.
  for (const char* text : {"", "[1, 2]", "{\"Other\": []}", "{\"Items\": [\"x\"]}"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(JsonArrayHelper::FromJson<int>(text), nlohmann::json::exception);
  }
}

}  // namespace
}  // namespace tools
