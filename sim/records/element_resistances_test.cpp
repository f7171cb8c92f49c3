/*
 * Checks the factors that ElementResistances gives and the error it logs, catching log lines
 * through a sink set for one case at a time.
 */
#include "sim/records/element_resistances.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "sim/log.h"

namespace Raid {
namespace {

Decimal Dec(const char* text) { return Decimal::Parse(text); }

// The sink holds this object's address, so the object must stay in place while it is set; the
// destructor takes the sink out before lines is destroyed.
class LogCapture {
 public:
  LogCapture() {
    Log::SetSink([this](Log::Level, std::string_view text) { lines.emplace_back(text); });
  }
  ~LogCapture() { Log::SetSink(nullptr); }
  std::vector<std::string> lines;
};

TEST(ElementResistancesTest, ResistanceByElement) {
  ElementResistances row;
  row.m_Fire = 25;
  row.m_Nature = -10;
  row.m_Water = 150;
  struct Case {
    Element element;
    const char* expected;
    bool corrupted;
  };
  const Case cases[] = {
      {Element::FIRE, "0.25", false}, {Element::NATURE, "-0.1", false}, {Element::WATER, "1.5", false},
      {Element::NORMAL, "1", false},  {Element::UNDEFINED, "1", true},  {static_cast<Element>(17), "1", true},
  };
  for (const Case& c : cases) {
    // A fresh capture per case keeps one case's log line from counting in the next.
    LogCapture log;
    EXPECT_EQ(row.GetResistance(c.element), Dec(c.expected)) << ToNumber(c.element);
    if (c.corrupted) {
      EXPECT_EQ(log.lines, std::vector<std::string>{"CORRUPTED ELEMENT DATA"});
    } else {
      EXPECT_TRUE(log.lines.empty());
    }
  }
}

TEST(ElementResistancesTest, HighestAndLowest) {
  ElementResistances row;
  // With all three negative, the highest is the one nearest zero: -5 / 100 = -0.05.
  row.m_Fire = -10;
  row.m_Nature = -20;
  row.m_Water = -5;
  EXPECT_EQ(row.GetHighestResistance(), Dec("-0.05"));
  EXPECT_EQ(row.GetLowestResistance(), Dec("-0.2"));
}

}  // namespace
}  // namespace Raid
