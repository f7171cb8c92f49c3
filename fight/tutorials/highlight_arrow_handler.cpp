/*
 * Shows, hides and places the tutorial's pointing arrow, and writes a journal line when its
 * visible placement changes. The ShowHighlightArrow forms first go through Show, which settles
 * visibility, and then compute a position and a turn that end up in Place. Calls may come every
 * frame, so placing has to give the same result when repeated, and unchanged placements stay out
 * of the journal.
 */
#include "fight/tutorials/highlight_arrow_handler.h"

#include <algorithm>
#include <utility>

#include "core/log/tutorial_journal.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "ui/popups/persistent_ui_manager.h"

namespace fight {

namespace {

engine::Vec2 ScreenSize(const engine::Engine& engine) {
  return {static_cast<float>(engine.GetScreen().width), static_cast<float>(engine.GetScreen().height)};
}

// The turn of a waiting point's side, counter-clockwise about the screen's
// normal; it replaces the placement's own turn.
float SideDegrees(TutorialData::WaitingPoint::IndicatorPosition side) {
  using Side = TutorialData::WaitingPoint::IndicatorPosition;
  // The unrotated arrow points down, which suits a place above the target; below it, a half turn
  // makes it point up. Unlisted values are treated as TOP.
  switch (side) {
    case Side::BOTTOM:
      return 180.0f;
    case Side::RIGHT:
      return -90.0f;
    case Side::LEFT:
      return 90.0f;
    case Side::TOP:
    default:
      return 0.0f;
  }
}

}  // namespace

bool HighlightArrowHandler::IsShown() const {
  const engine::RectNode* arrow = m_HighlightArrow.Get();
  return arrow != nullptr && arrow->GetObject().ActiveSelf();
}

// False covers both a hide and a missing arrow, so callers need one test before placing. Repeated
// hides write nothing, and clearing the last placement lets the arrow be journalled again when it
// returns to the same spot.
bool HighlightArrowHandler::Show(bool show) {
  engine::RectNode* arrow = m_HighlightArrow.Get();
  if (arrow == nullptr) return false;
  engine::Object& object = arrow->GetObject();
  if (!show) {
    if (object.ActiveSelf()) {
      object.SetActive(false);
      journalled_.clear();
      tutorial_journal::Ui(GetEngine(), "arrow off");
    }
    return false;
  }
  object.SetActive(true);
  return true;
}

void HighlightArrowHandler::ShowHighlightArrow(bool show, const engine::RectNode* target) {
  if (!Show(show) || target == nullptr) return;
  PlaceBesideTarget(*target);
}

void HighlightArrowHandler::ShowHighlightArrow(bool show, engine::Vec3 point, bool flip) {
  if (!Show(show)) return;
  PlaceAtPoint(point, flip);
}

// The plain placement has to come first on each call: ApplyWaitingPoint shifts the arrow from
// where it stands, so without that reset the shift would add up frame after frame.
void HighlightArrowHandler::ShowHighlightArrow(bool show, const engine::RectNode* target,
                                               const TutorialData::WaitingPoint& point) {
  if (!Show(show) || target == nullptr) return;
  // Only the point's final placement is a journal line.
  PlaceBesideTarget(*target, false);
  ApplyWaitingPoint(*target, point);
}

void HighlightArrowHandler::PlaceBesideTarget(const engine::RectNode& target, bool journal) {
  pointed_ = &target.GetObject();
  const ui::HighlightArrowPlacement place = ui::PlaceHighlightArrow(
      ScreenSize(GetEngine()), target.Pivot(), target.SizeDelta(), target.GetObject().GetTransform().Position());
  Place(place.position, place.rotationDegrees, journal);
}

void HighlightArrowHandler::PlaceAtPoint(engine::Vec3 point, bool flip) {
  pointed_ = nullptr;
  // Flips only above the middle of the screen: at a height of 1080, y = 800 turns the arrow by 180
  // degrees, while y = 540 does not.
  const bool upper = point.y > ScreenSize(GetEngine()).y * 0.5f;
  Place(point, flip && upper ? 180.0f : 0.0f);
}

void HighlightArrowHandler::ApplyWaitingPoint(const engine::RectNode& target, const TutorialData::WaitingPoint& point) {
  engine::RectNode* node = m_HighlightArrow.Get();
  if (node == nullptr) return;
  engine::Transform& arrow = node->GetObject().GetTransform();
  const float shift = target.SizeDelta().y * 0.5f;
  engine::Vec3 position = arrow.Position();
  // Moves by half the target's height, up or down: a height of 100 gives +50 with m_AdjustPosition
  // and -50 without.
  position.y += point.m_AdjustPosition ? shift : -shift;
  // Set before Place, which reads the scale back for the journal line.
  arrow.SetLocalScale({point.m_Scale, point.m_Scale, point.m_Scale});
  Place(position, SideDegrees(point.m_Position));
}

void HighlightArrowHandler::Place(engine::Vec3 position, float degrees, bool journal) {
  engine::RectNode* node = m_HighlightArrow.Get();
  if (node == nullptr) return;
  engine::Transform& arrow = node->GetObject().GetTransform();
  arrow.SetPosition(position);
  arrow.SetEulerAngles({0.0f, 0.0f, degrees});
  if (!journal) return;
  const engine::Vec3 scale = arrow.LocalScale();
  // Values are shortened, the turn to whole degrees and the scale to four characters, so
  // "1.250000" becomes "1.25". Changes finer than that do not count as a new placement.
  std::vector<engine::JournalField> placement = {{"point", tutorial_journal::Point(position)},
                                                 {"rotation", std::to_string(static_cast<int>(degrees))},
                                                 {"scale", std::to_string(scale.x).substr(0, 4)}};
  // A wait places the arrow every frame to follow its target: only a new
  // placement, or one after the arrow was hidden, is a line.
  const auto same = [](const engine::JournalField& a, const engine::JournalField& b) {
    return a.key == b.key && a.value == b.value;
  };
  // This form of std::equal also compares lengths, so an empty journalled_ never matches and the
  // first placement after a hide is written.
  if (std::equal(placement.begin(), placement.end(), journalled_.begin(), journalled_.end(), same)) return;
  // Copied before the move below, which gives the fields away.
  journalled_ = placement;
  tutorial_journal::Ui(GetEngine(), "arrow at", std::move(placement));
}

}  // namespace fight
