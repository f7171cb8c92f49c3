/*
 * Builds a row of raid area markers and paints them from the player's raid stage. BuildRaidPath
 * creates the markers, binds their sprites and colours and lists them left to right; it doesn't
 * paint them, so a caller follows it with Setup and repeats Setup when the stage changes.
 * ClearedCount asks the markers themselves, so it answers for the last Setup and not for a stage
 * changed since.
 */
#include "fight/modes/raid_path_handler.h"

#include <string>

#include "content/defs/raid_def.h"
#include "engine/core/engine.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

// Centre to centre. With markers 80 wide this leaves a gap of 30, which the connection piece
// fills.
constexpr float kSpacing = 110.0f;
constexpr float kMarker = 80.0f;
constexpr engine::Color kCompletedColour{0.95f, 0.85f, 0.55f, 1.0f};
constexpr engine::Color kNonCompletedColour{0.45f, 0.45f, 0.5f, 1.0f};

engine::SpritePtr PathSprite(const char* name) { return engine::Sprite::Make(name, kMarker, kMarker); }

}  // namespace

void RaidPathHandler::Setup(const RaidDef* raid) {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  if (player == nullptr) GetEngine().GetJournal().Warning(kChannel, "raid path without the player's data");
  if (raid == nullptr) GetEngine().GetJournal().Warning(kChannel, "raid path without a raid");
  // Integer division drops a half-done area: stage 13 gives 13 / 6 = 2, so markers 0 and 1 are
  // cleared. Stage 90 gives 15, which simply clears all the markers there are.
  const int cleared = player != nullptr ? player->m_RaidProgress.m_Stage / RaidPathControls::kStagesPerArea : 0;
  const engine::SpritePtr boss =
      raid != nullptr && !raid->m_BossIcon.empty() ? engine::Sprite::Make(raid->m_BossIcon, kMarker, kMarker) : nullptr;
  for (std::size_t i = 0; i < m_RaidAreaSlots.size(); ++i) {
    // An empty reference is skipped without shifting the others, because the index itself is the
    // area number.
    if (RaidAreaSlotHandler* slot = m_RaidAreaSlots[i].Get()) slot->Setup(static_cast<int>(i) < cleared, boss);
  }
}

int RaidPathHandler::ClearedCount() const {
  int cleared = 0;
  for (const engine::Ref<RaidAreaSlotHandler>& slot : m_RaidAreaSlots) {
    if (const RaidAreaSlotHandler* marker = slot.Get(); marker != nullptr && marker->IsCleared()) ++cleared;
  }
  return cleared;
}

RaidPathHandler& BuildRaidPath(engine::Object& parent, engine::Vec2 at) {
  namespace kit = ui::kit;
  const float width = kSpacing * static_cast<float>(RaidPathControls::kAreas);
  engine::Object& root = kit::Panel(parent, RaidPathControls::kPath, at, {width, kMarker + 20.0f});
  auto& path = root.Add<RaidPathHandler>();
  const engine::SpritePtr skull = PathSprite("raid_path_skull");
  for (int i = 0; i < RaidPathControls::kAreas; ++i) {
    // Centres the row on the panel: with seven areas, marker 0 sits at (0 - 3) * 110 = -330,
    // marker 3 at 0 and marker 6 at 330.
    const float x = (static_cast<float>(i) - static_cast<float>(RaidPathControls::kAreas - 1) * 0.5f) * kSpacing;
    engine::Object& area = kit::Panel(root, "Area" + std::to_string(i), {x, 0.0f}, {kMarker, kMarker});
    auto& slot = area.Add<RaidAreaSlotHandler>();
    // The line piece leads to the next marker; the last has none to show.
    engine::Image& line = kit::Image(area, "Connection", {kSpacing * 0.5f, 0.0f}, {kSpacing - kMarker, 8.0f});
    line.GetObject().SetActive(i + 1 < RaidPathControls::kAreas);
    slot.m_Connection = &line;
    slot.m_Frame = &kit::Image(area, "Frame", {0.0f, 0.0f}, {kMarker, kMarker});
    slot.m_Icon = &kit::Image(area, "Icon", {0.0f, 0.0f}, {kMarker - 16.0f, kMarker - 16.0f});
    slot.m_SkullSprite = skull;
    slot.m_CompletedFrame = PathSprite("raid_path_frame_done");
    slot.m_NonCompletedFrame = PathSprite("raid_path_frame");
    slot.m_CompletedConnection = PathSprite("raid_path_line_done");
    slot.m_NonCompletedConnection = PathSprite("raid_path_line");
    slot.m_CompletedColor = kCompletedColour;
    slot.m_NonCompletedColor = kNonCompletedColour;
    // The order of insertion matters, since Setup compares the position in this list with the
    // number of cleared areas.
    path.m_RaidAreaSlots.push_back(&slot);
  }
  return path;
}

}  // namespace fight
