// A fixture for the menus-side tutorials: the shipped content (with its
// tutorial data and waiting points), the recording stand-ins in the core
// slots, a tracking service whose posted tutorial events the journal shows,
// a signed-in player's data, a 1920 x 1080 canvas and a highlight arrow.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/testing/recording_slots.h"
#include "engine/core/journal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "fight/testing/sample_content.h"
#include "fight/tutorials/highlight_arrow_handler.h"
#include "model/player/player_data.h"
#include "net/cloud/database_manager.h"
#include "net/session/backend_manager.h"
#include "net/tracking/tracking_service.h"
#include "ui/testing/screen_snapshot.h"

namespace menus_testing {

class TutorialFixture : public fight_testing::SampleContent {
 protected:
  TutorialFixture() {
    h.SetScreen(1920, 1080);
    slots_.FillAll(h.GetEngine());
    engine::Object& database = h->CreateObject("Database");
    database.Add<net::TrackingService>();
    database.Add<net::DatabaseManager>();
    backend_ = &h->CreateObject("Backend").Add<net::BackendManager>();
    backend_->m_Player = std::make_shared<Model::PlayerData>();
    backend_->m_PlayerDataLoaded = true;
    canvasObject_ = &h->CreateObject("Canvas");
    canvasObject_->Add<engine::Canvas>();
    engine::Object& arrowObject = h->CreateObject("HighlightArrow", canvasObject_);
    arrow_ = &arrowObject.Add<fight::HighlightArrowHandler>();
    engine::Object& image = h->CreateObject("Arrow", &arrowObject);
    engine::RectNode& arrowRect = image.Add<engine::RectNode>();
    arrowRect.SetSizeDelta({60.0f, 90.0f});
    image.Add<engine::Image>().SetColor({1.0f, 0.85f, 0.2f, 1.0f});
    arrow_->m_HighlightArrow = &arrowRect;
    image.SetActive(false);
    h.Step();
    h.GetJournal().Clear();
  }

  Model::PlayerData& Player() { return *backend_->m_Player; }

  // Steps one frame and writes the screen's picture (when asked for through
  // SKARNHOLD_UI_SNAPSHOTS) under the test's name and `suffix`.
  void Snapshot(const std::string& suffix = "") {
    h.Step();
    ui_testing::WriteScreenSnapshot(h.GetEngine(), ui_testing::CurrentTestName() + suffix);
  }

  // The tutorial events as posted, in order.
  std::vector<std::string> Events() {
    std::vector<std::string> events;
    for (const engine::JournalEntry& entry : h.GetJournal().Find("tutorial", "event ")) {
      if (entry.text.rfind("event ", 0) == 0) events.push_back(entry.text.substr(6));
    }
    return events;
  }
  // The arrow's turn about the screen's normal, 0..360 degrees.
  float ArrowTurn() const {
    const engine::RectNode* image = arrow_->m_HighlightArrow.Get();
    if (image == nullptr) return 0.0f;
    const float z = std::round(image->GetObject().GetTransform().EulerAngles().z);
    return z < 0.0f ? z + 360.0f : z;
  }
  float ArrowScale() const {
    const engine::RectNode* image = arrow_->m_HighlightArrow.Get();
    return image != nullptr ? image->GetObject().GetTransform().LocalScale().x : 0.0f;
  }
  bool ArrowShown() const { return arrow_->IsShown(); }
  // The arrow's screen position.
  engine::Vec3 ArrowAt() const {
    const engine::RectNode* image = arrow_->m_HighlightArrow.Get();
    return image != nullptr ? image->GetObject().GetTransform().Position() : engine::Vec3{};
  }

  core_testing::RecordingSlots slots_;
  net::BackendManager* backend_ = nullptr;
  engine::Object* canvasObject_ = nullptr;
  fight::HighlightArrowHandler* arrow_ = nullptr;
};

}  // namespace menus_testing
