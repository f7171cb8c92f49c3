#include "menus/credits/credits_layout.h"

#include <memory>
#include <string>

#include "core/log/game_log.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_group.h"
#include "menus/credits/credits_handler.h"
#include "ui/kit/layout_kit.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using C = CreditsControls;

constexpr int kColumns = 3;
constexpr engine::Vec2 kColumn{280.0f, 560.0f};
constexpr engine::Vec2 kLine{280.0f, 80.0f};

}  // namespace

void BuildCreditsPanel(engine::Object& panel) {
  auto& h = panel.Add<CreditsHandler>();
  std::string error;
  if (std::optional<CreditsContents> contents = LoadCreditsContents(panel.GetEngine(), error)) {
    h.m_Contents = std::make_shared<const CreditsContents>(std::move(*contents));
  } else {
    GameUtils::GameLog::LogWarning("No credits to show: " + error);
  }

  engine::Object& line = kit::Panel(panel, C::kTemplate, {0.0f, 0.0f}, kLine, false);
  auto& entry = line.Add<CreditsEntryHandler>();
  entry.m_TextTitle = kit::Label(line, C::kRole, "", {0.0f, 18.0f}, {280.0f, 40.0f});
  entry.m_TextSubtitle = kit::Label(line, C::kName, "", {0.0f, -20.0f}, {280.0f, 40.0f});
  h.m_EntryPrefab = line;

  for (int i = 0; i < kColumns; ++i) {
    const float x = -300.0f + 300.0f * static_cast<float>(i);
    const std::string index = std::to_string(i);
    h.m_CategoryHeaders.emplace_back(kit::Label(panel, C::kHeader + index, "", {x, 270.0f}, {280.0f, 60.0f}));
    engine::Object& lines = kit::Panel(panel, C::kLines + index, {x, -40.0f}, kColumn);
    auto& grid = lines.Add<engine::GridLayout>();
    grid.SetCellSize(kLine);
    grid.SetConstraint(engine::GridConstraint::FixedColumnCount);
    grid.SetConstraintCount(1);
    h.m_CategoryContainers.emplace_back(lines);
  }
}

}  // namespace menus
