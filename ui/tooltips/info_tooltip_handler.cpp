/*
 * Fills, places and hides one tooltip box. SetUp switches the box on, has Move place it by the
 * provider's side and anchor, then writes the text; DisableTooltip hides box and arrows and
 * empties the label. Whether a tooltip is shown is not stored here but read from the box object.
 */
#include "ui/tooltips/info_tooltip_handler.h"

#include "content/lookup/game_data_lookup.h"
#include "content/tables/exp_data.h"
#include "core/text/text_table.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/text/rich_text.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "model/player/player_data.h"
#include "ui/kit/controls.h"
#include "ui/tooltips/info_tooltip_provider.h"
#include "ui/tooltips/info_tooltip_texts.h"

namespace ui {

namespace {

using ui::kit::SetShown;

// Without a UI camera the point passes through unchanged.
engine::Vec3 UiCameraScreenPoint(engine::Vec3 world) {
  const engine::Camera* camera = GameUtils::GetUICamera();
  return camera != nullptr ? camera->WorldToScreenPoint(world) : world;
}

}  // namespace

// Without a seated player only the translated heading is returned; a missing experience table is
// passed on as null.
std::string InfoTooltipHandler::AccountLevelTooltip() const {
  const std::string heading = GameUtils::GetTranslation(kAccountLevelTid);
  const Model::PlayerData* player = ui::kit::Seated(m_Player);
  if (player == nullptr) return heading;
  const ExpDataSDef* table = GameUtils::GameData().GetExpData();
  return ui::AccountLevelText(heading, player->m_Level, player->m_Experience,
                              table != nullptr ? &table->m_ExpData : nullptr);
}

bool InfoTooltipHandler::IsShown() const {
  const engine::RectNode* box = m_TextBox.Get();
  return box != nullptr && box->GetObject().ActiveSelf();
}

void InfoTooltipHandler::SetUp(const std::string& text, InfoTooltipProvider* provider, bool isText, bool cameraSpace) {
  if (engine::RectNode* box = m_TextBox.Get()) box->GetObject().SetActive(true);
  Move(provider, cameraSpace);
  // isText is tested first, so a finished text is written as it is even if it equals the account
  // level id.
  if (isText) {
    WriteText(text);
  } else if (text == kAccountLevelTid) {
    WriteText(AccountLevelTooltip());
  } else {
    WriteText(core::TableText(GetEngine(), text));
  }
}

void InfoTooltipHandler::WriteText(const std::string& text) {
  engine::Label* label = m_TooltipText.Get();
  if (label == nullptr) return;
  label->SetText(text);
  // Texts come from content: report what the parser could not read, once.
  const engine::RichText& parsed = label->Parsed();
  if (!parsed.lint.empty()) {
    engine::ReportLint(GetEngine().GetJournal(), label->GetObject().Name(), text, parsed);
  }
}

void InfoTooltipHandler::PlaceBox(bool right, bool top) {
  // The pivot is off centre so the box leans to the chosen side: at 0.1875 a box 320 wide reaches
  // 60 left of the anchor and 260 right, and 0.8125 mirrors that.
  if (engine::RectNode* box = m_TextBox.Get()) box->SetPivot({right ? 0.1875f : 0.8125f, top ? 0.0f : 1.0f});
}

// Switches one arrow on and leaves the others alone; DisableTooltip is what clears all four.
void InfoTooltipHandler::ShowArrow(bool right, bool top) {
  if (top) {
    SetShown(right ? BLArrow : BRArrow, true);
  } else {
    SetShown(right ? TLArrow : TRArrow, true);
  }
}

void InfoTooltipHandler::Move(InfoTooltipProvider* provider, bool cameraSpace) {
  engine::RectNode* box = m_TextBox.Get();
  if (provider == nullptr || box == nullptr) return;
  const bool right = provider->ToRight();
  const bool top = provider->ToTop();
  PlaceBox(right, top);
  engine::Vec3 anchor = provider->GetTooltipPosition();
  if (cameraSpace) anchor = UiCameraScreenPoint(anchor);
  ShowArrow(right, top);
  // Both offsets are added, the lower one being negative: an anchor at y 200 gives 210 with top
  // set and 180 without. This follows the camera conversion so that the gap is not projected
  // itself.
  anchor.y += top ? kOffsetAbove : kOffsetBelow;
  box->GetObject().GetTransform().SetPosition(anchor);
}

void InfoTooltipHandler::MoveCameraSpace(InfoTooltipProvider* provider) {
  engine::RectNode* box = m_TextBox.Get();
  if (provider == nullptr || box == nullptr) return;
  PlaceBox(provider->m_ToRight, provider->m_ToTop);
  box->GetObject().GetTransform().SetPosition(UiCameraScreenPoint(provider->GetObject().GetTransform().Position()));
  ShowArrow(provider->m_ToRight, provider->m_ToTop);
}

// The manager also runs this on each new copy, so a tooltip starts hidden whatever state its
// template is in.
void InfoTooltipHandler::DisableTooltip() {
  for (const auto* arrow : {&TLArrow, &TRArrow, &BLArrow, &BRArrow}) SetShown(*arrow, false);
  if (engine::RectNode* box = m_TextBox.Get()) box->GetObject().SetActive(false);
  if (engine::Label* label = m_TooltipText.Get()) label->SetText({});
}

}  // namespace ui
