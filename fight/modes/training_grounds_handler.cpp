/*
 * Lays out one node per mission, sorted by id, and runs the screen from the player's tutorial
 * step. When the screen is enabled, a node's position is compared with that step: earlier nodes
 * become completed, later ones locked, and the equal one stays open. A click on the open node goes
 * from the slot to the screen, which records the mission and enables the play button; play then
 * picks the kind of match by mission id. Both actions also move a running menus tutorial on. The
 * order of the node list therefore has to match the order of the tutorial steps.
 */
#include "fight/modes/training_grounds_handler.h"

#include <algorithm>
#include <string>

#include "content/defs/mission_def.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "engine/core/engine.h"
#include "engine/ui/rect_node.h"
#include "fight/matchmaking/match_manager.h"
#include "fight/modes/menus_links.h"
#include "fight/modes/weekly_raid.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "ui/kit/controls.h"
#include "ui/kit/image_controls.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/palette.h"

namespace fight {

namespace {

using C = TrainingGroundsControls;

// The path to a mission: open, locked, and walked once the mission is done.
constexpr engine::Color kOpenPath = engine::Color::White();
constexpr engine::Color kLockedPath{1.0f, 1.0f, 1.0f, 0.25f};
constexpr engine::Color kCompletedPath{0.5f, 1.0f, 0.0f, 1.0f};
constexpr engine::Color kBackgroundColour{0.16f, 0.19f, 0.24f, 1.0f};
constexpr engine::Color kPictureColour{0.45f, 0.55f, 0.75f, 1.0f};
constexpr engine::Color kLockedShade{0.1f, 0.1f, 0.12f, 0.7f};
constexpr engine::Color kCompletedMark{0.5f, 1.0f, 0.2f, 1.0f};

// An empty seat and a step counter of 0 both count as no tutorial running.
bool TutorialInProgress(const Slot<MenusTutorialSteps>* seat) {
  const MenusTutorialSteps* tutorial = ui::kit::Seated(seat);
  return tutorial != nullptr && tutorial->StepCounter() >= 1;
}

// Does nothing unless the tutorial has reached step 1, so callers can call it without checking
// first.
void ProgressTutorial(const Slot<MenusTutorialSteps>* seat) {
  if (!TutorialInProgress(seat)) return;
  if (MenusTutorialSteps* tutorial = ui::kit::Seated(seat)) tutorial->ProgressTutorial();
}

}  // namespace

// --- MissionSlot ------------------------------------------------------------

void MissionSlot::ResetPath() { ui::kit::SetColour(m_PathSegment, kOpenPath); }

void MissionSlot::MakeSelected(bool selected) { ui::kit::SetShown(m_SelectedContainer, selected); }

// The flag matters as much as the looks: it stops the pulse, turns a click into an error message
// and keeps LoadMissionVisuals from replacing the state word with the mission's name.
void MissionSlot::LockSlot() {
  ui::kit::SetText(m_TextMode, GameUtils::ToUpper(GameUtils::GetTranslation("MISC/TID_LOCKED")));
  ui::kit::SetShown(m_LockedSlot, true);
  m_IsLocked = true;
  ui::kit::SetColour(m_PathSegment, kLockedPath);
}

void MissionSlot::SlotIsCompleted() {
  ui::kit::SetText(m_TextMode, GameUtils::ToUpper(GameUtils::GetTranslation("MISC/TID_COMPLETED")));
  ui::kit::SetShown(m_CompletedSlot, true);
  m_IsCompleted = true;
  ui::kit::SetColour(m_PathSegment, kCompletedPath);
}

// Reverses LockSlot and nothing more; the completed flag and mark stay as they are. A node without
// a mission gets an empty text.
void MissionSlot::UnlockSlot() {
  ui::kit::SetText(m_TextMode, m_Mission != nullptr ? GameUtils::GetTranslation(m_Mission->m_NameTID) : std::string());
  ui::kit::SetShown(m_LockedSlot, false);
  m_IsLocked = false;
  ui::kit::SetColour(m_PathSegment, kOpenPath);
}

void MissionSlot::Highlight() { ui::kit::SetShown(m_HighlightArrow, true); }

// Locked is tested first, so it wins should both flags be set.
const char* MissionSlot::StateName() const { return m_IsLocked ? "locked" : m_IsCompleted ? "done" : "open"; }

void MissionSlot::OnCreate() {
  m_PulseTimer = 0.0f;
  m_PulseGrowing = true;
}

void MissionSlot::OnEnabled() {
  // Hides the message bubble, which would otherwise be visible before any message was raised.
  if (engine::UiGroup* error = m_ContainerError.Get()) error->SetAlpha(0.0f);
  // The mission check belongs here because LoadMissionVisuals reads through m_Mission unchecked.
  if (m_Mission != nullptr) engine::StartTask(*this, LoadMissionVisuals());
}

engine::Task MissionSlot::LoadMissionVisuals() {
  // Polls once a frame until the menus' assets are in. Without a memory manager there is nothing
  // to wait for, and the loop ends at once. The manager is looked up again after each wait, so no
  // pointer to it is held across frames.
  while (true) {
    const MemoryManager* memory = ui::kit::Seated(m_Memory);
    if (memory == nullptr || memory->m_MenusIsLoaded) break;
    co_await engine::NextFrame();
  }
  // A done or locked node keeps its state word, whichever of the screen
  // and its nodes the engine enabled first.
  if (!m_IsLocked && !m_IsCompleted) ui::kit::SetText(m_TextMode, GameUtils::GetTranslation(m_Mission->m_NameTID));
  if (engine::Image* picture = m_ImageSlot.Get()) picture->SetSprite(m_Mission->m_Image);
}

void MissionSlot::OnUpdate() {
  engine::Object* icon = m_ContainerIcon.Get();
  if (icon == nullptr) return;
  // A node that is hidden, done or locked is put back to its resting size, so it can't stay frozen
  // halfway through a pulse.
  if (!icon->ActiveInTree() || m_IsCompleted || m_IsLocked) {
    icon->GetTransform().SetLocalScale(m_BaseScale);
    return;
  }
  m_PulseTimer += GetEngine().GetTime().Delta();
  // Progress through the current half of the pulse. At the default 0.6 seconds, a timer of 0.3
  // gives t = 0.5 and a growing scale of 1 + 0.15 * 0.5 = 1.075. A loop time of zero or less jumps
  // to the end and avoids the division.
  const float t = m_TimeToLoop > 0.0f ? std::clamp(m_PulseTimer / m_TimeToLoop, 0.0f, 1.0f) : 1.0f;
  const engine::Vec3 from = m_PulseGrowing ? m_BaseScale : m_GrownScale;
  const engine::Vec3 to = m_PulseGrowing ? m_GrownScale : m_BaseScale;
  icon->GetTransform().SetLocalScale(
      {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t});
  // The clamp above has already placed the icon exactly on its target, so turning round here
  // causes no jump. Growing and shrinking take one loop time each, 1.2 seconds together by
  // default.
  if (m_PulseTimer >= m_TimeToLoop) {
    m_PulseTimer = 0.0f;
    m_PulseGrowing = !m_PulseGrowing;
  }
}

void MissionSlot::OnPointerClick(engine::PointerEvent& event) {
  if (!GameUtils::CanProcessInput() || !m_Interactable) return;
  const MenusTutorialSteps* tutorial = ui::kit::Seated(m_Tutorial);
  const int step = tutorial != nullptr ? tutorial->StepCounter() : 0;
  // Step 0 also stands for no tutorial. At steps other than 0, 2 and 6 the click is dropped before
  // the state is looked at, so not even an error message appears.
  if (step != 0 && step != 2 && step != 6) return;
  // The two refusals answer to any pointer button; choosing the open node takes the left one.
  if (m_IsLocked) {
    ErrorMessage(GameUtils::GetTranslation("TUTORIALS/TID_COMPLETE_PREVIOUS_MISSIONS"));
  } else if (m_IsCompleted) {
    ErrorMessage(GameUtils::GetTranslation("TUTORIALS/TID_MISSION_ALREADY_COMPLETED"));
  } else if (event.button == engine::PointerButton::Left) {
    if (TrainingGroundsHandler* screen = m_TrainingGroundsHandler.Get()) screen->SelectMissionSlot(*this);
  }
}

void MissionSlot::ErrorMessage(const std::string& text) {
  // Two fades running together would both write the same alpha, and the older one would pull the
  // new message down early.
  if (m_ErrorFadeTask.IsRunning()) engine::StopTask(*this, m_ErrorFadeTask);
  ui::kit::SetText(m_ErrorMessage, text);
  m_ErrorFadeTask = engine::StartTask(*this, AnimateErrorMessage());
}

engine::Task MissionSlot::AnimateErrorMessage() {
  float elapsed = 0.0f;
  if (engine::UiGroup* error = m_ContainerError.Get()) error->SetAlpha(1.0f);
  while (elapsed < C::kErrorSeconds) {
    co_await engine::NextFrame();
    elapsed += GetEngine().GetTime().Delta();
    if (engine::UiGroup* error = m_ContainerError.Get()) {
      // Fades in a straight line: after 0.75 of 1.5 seconds the alpha is 0.5. The last frame
      // usually overshoots, and at 1.6 seconds the formula would fall below zero, so the end is
      // written as exactly 0.
      error->SetAlpha(elapsed >= C::kErrorSeconds ? 0.0f : 1.0f - elapsed / C::kErrorSeconds);
    }
  }
}

// --- TrainingGroundsHandler ---------------------------------------------------

TrainingGroundsHandler::TrainingGroundsHandler(const TrainingGroundsServices& services)
    : TrainingGroundsServices(services) {
  // The play button in BuildTrainingGrounds names its call by this same constant; the two must
  // stay equal for a press to arrive here.
  RegisterCall(C::kPlay, &TrainingGroundsHandler::OnPlayClicked);
}

void TrainingGroundsHandler::OnEnabled() {
  // Forgets the choice of an earlier showing, in step with the play button being disabled below.
  m_SelectedMission = nullptr;
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  // Without a signed-in user or player data the step is 0: the first node is open and the rest are
  // locked.
  const int current =
      GameUtils::IsUserAuthenticated() && player != nullptr ? static_cast<int>(player->GetCurrentTutorialStep()) : 0;
  // COMPLETED is left out of the log because it is the regular end of the path, where every node
  // is done.
  if (current >= static_cast<int>(m_MissionSlots.size()) &&
      current != static_cast<int>(Model::TutorialStep::COMPLETED)) {
    // A step beyond the last node highlights none.
    GetEngine().GetJournal().Info(kChannel, "tutorial step beyond the last training node",
                                  {{"step", std::to_string(current)}});
  }
  for (std::size_t i = 0; i < m_MissionSlots.size(); ++i) {
    MissionSlot* slot = m_MissionSlots[i].Get();
    if (slot == nullptr) continue;
    // The reset has to come first, since locking and completing repaint the path. With step 2,
    // nodes 0 and 1 become completed, node 2 keeps the open path and the nodes from 3 on are
    // locked.
    slot->ResetPath();
    slot->MakeSelected(false);
    if (static_cast<int>(i) > current) slot->LockSlot();
    if (static_cast<int>(i) < current) slot->SlotIsCompleted();
  }
  // Steps 1 and 5 get no arrow. The range checks keep a negative step, or one past the last node,
  // from being used as an index.
  if (current != 1 && current != 5 && current >= 0 && current < static_cast<int>(m_MissionSlots.size())) {
    if (MissionSlot* open = m_MissionSlots[static_cast<std::size_t>(current)].Get()) open->Highlight();
  }
  EnablePlayButton(false);
  // Runs as a second pass so that the logged states are the final ones.
  for (std::size_t i = 0; i < m_MissionSlots.size(); ++i) {
    if (const MissionSlot* slot = m_MissionSlots[i].Get()) {
      GetEngine().GetJournal().Info(kChannel, "training", {{"node", std::to_string(i)}, {"state", slot->StateName()}});
    }
  }
}

void TrainingGroundsHandler::EnablePlayButton(bool enabled) {
  if (engine::Button* play = m_ButtonPlay.Get()) play->SetInteractable(enabled);
  ui::kit::SetShown(m_HighlightButtonPlay, enabled);
}

// Clears every node before marking the chosen one, so at most one looks selected. The tutorial
// moves on with each selection: one made at step 6 leads to step 7, where OnPointerClick takes no
// further clicks.
void TrainingGroundsHandler::SelectMissionSlot(MissionSlot& slot) {
  m_SelectedMission = slot.m_Mission;
  for (const engine::Ref<MissionSlot>& node : m_MissionSlots) {
    if (MissionSlot* other = node.Get()) other->MakeSelected(false);
  }
  slot.MakeSelected(true);
  EnablePlayButton(true);
  ProgressTutorial(m_Tutorial);
}

// Touches the click switch alone; a locked node stays locked and still answers a click with its
// message.
void TrainingGroundsHandler::EnableAllModes(bool enabled) {
  for (const engine::Ref<MissionSlot>& node : m_MissionSlots) {
    if (MissionSlot* slot = node.Get()) slot->m_Interactable = enabled;
  }
}

// The flag is ignored: the node whose mission has this id becomes clickable and all others,
// including nodes without a mission, do not. EnableAllModes(true) undoes it.
void TrainingGroundsHandler::EnableSpecificMode(bool /*enabled*/, const std::string& missionId) {
  for (const engine::Ref<MissionSlot>& node : m_MissionSlots) {
    if (MissionSlot* slot = node.Get())
      slot->m_Interactable = slot->m_Mission != nullptr && slot->m_Mission->m_Id == missionId;
  }
}

void TrainingGroundsHandler::OnPlayClicked() {
  if (m_SelectedMission == nullptr) return;
  MatchManager* match = ui::kit::Seated(m_Match);
  const RaidDef* raid = fight::FindRaid(m_SelectedMission->m_RaidDef);
  // Returns with the play button still enabled and the tutorial unmoved, so the press can be
  // repeated once a match manager is there.
  if (match == nullptr) {
    GetEngine().GetJournal().Warning(kChannel, "no match manager for the training match");
    return;
  }
  const std::string& id = m_SelectedMission->m_Id;
  // The first mission starts its match without moving the tutorial on; the others move it first.
  // The fifth differs again by starting an arena match.
  if (id == "mission_0001") {
    match->StartTrainingGroundMatch(raid);
  } else if (id == "mission_0005") {
    ProgressTutorial(m_Tutorial);
    match->StartTrainingArenaMatch(raid);
  } else {
    ProgressTutorial(m_Tutorial);
    match->StartTrainingGroundMatch(raid);
  }
  // Keeps a second press from starting another match. Selecting a node enables the button again.
  EnablePlayButton(false);
}

TrainingGroundsHandler& BuildTrainingGrounds(engine::Object& root, const TrainingGroundsServices& services) {
  namespace kit = ui::kit;
  // A root that already has a rect keeps its own size; the full-screen size is a fallback.
  if (root.Get<engine::RectNode>() == nullptr) root.Add<engine::RectNode>().SetSizeDelta({1920.0f, 1080.0f});
  auto& h = root.Add<TrainingGroundsHandler>(services);
  // The screen covers whatever the menus show beneath it.
  kit::Image(root, C::kBackground, {0.0f, 0.0f}, {1920.0f, 1080.0f}).SetColor(kBackgroundColour);
  std::vector<const MissionDef*> missions = GameUtils::GameData().GetAllMissions();
  // The position in this order is compared with the tutorial step, so it must not depend on how
  // the lookup lists the missions. The comparison is by text, which works for ids padded with
  // zeros: "mission_0002" comes before "mission_0010".
  std::sort(missions.begin(), missions.end(),
            [](const MissionDef* a, const MissionDef* b) { return a->m_Id < b->m_Id; });
  const float spacing = 300.0f;
  // Centres the row: five missions start at -300 * 4 * 0.5 = -600 and end at 600. The size is
  // unsigned, so without the check an empty list would wrap round to a huge number.
  const float first = -spacing * static_cast<float>(missions.size() > 0 ? missions.size() - 1 : 0) * 0.5f;
  for (std::size_t i = 0; i < missions.size(); ++i) {
    const float x = first + spacing * static_cast<float>(i);
    engine::Object& node = kit::Panel(root, C::kNode + std::to_string(i), {x, 60.0f}, {220.0f, 220.0f});
    auto& slot = node.Add<MissionSlot>(services.m_Missions);
    slot.m_Mission = missions[i];
    slot.m_TrainingGroundsHandler = &h;
    // The segment belongs to the node it leads to, so that node's state colours it. It is 300 -
    // 220 = 80 wide and centred 150 to the left, which fills the gap between the two nodes
    // exactly.
    if (i > 0) {
      engine::Image& segment = kit::Image(node, "Path", {-spacing * 0.5f, 0.0f}, {spacing - 220.0f, 12.0f});
      slot.m_PathSegment = &segment;
    }
    // The pulse scales this panel, so the picture inside it grows while the marks, the text and
    // the arrow, which hang on the node itself, keep their size.
    engine::Object& icon = kit::Panel(node, C::kIcon, {0.0f, 0.0f}, {200.0f, 200.0f});
    slot.m_ContainerIcon = &icon;
    engine::Image& picture = kit::Image(icon, C::kPicture, {0.0f, 0.0f}, {200.0f, 200.0f});
    picture.SetColor(kPictureColour);
    slot.m_ImageSlot = &picture;
    engine::Image& selected = kit::Image(node, C::kSelected, {0.0f, 0.0f}, {230.0f, 230.0f});
    selected.SetColor(kit::palette::kHighlight.WithAlpha(0.45f));
    selected.GetObject().SetActive(false);
    slot.m_SelectedContainer = &selected.GetObject();
    engine::Image& locked = kit::Image(node, C::kLocked, {0.0f, 0.0f}, {200.0f, 200.0f});
    locked.SetColor(kLockedShade);
    locked.GetObject().SetActive(false);
    slot.m_LockedSlot = &locked.GetObject();
    engine::Image& completed = kit::Image(node, C::kCompleted, {70.0f, 70.0f}, {60.0f, 60.0f});
    completed.SetColor(kCompletedMark);
    completed.GetObject().SetActive(false);
    slot.m_CompletedSlot = &completed.GetObject();
    engine::Label& mode = kit::Label(node, C::kMode, "", {0.0f, -140.0f}, {280.0f, 50.0f});
    mode.SetAlignment(engine::TextAlign::Center);
    slot.m_TextMode = &mode;
    engine::Image& arrow = kit::Image(node, C::kArrow, {0.0f, 150.0f}, {60.0f, 60.0f});
    arrow.SetColor(kit::palette::kHighlight);
    arrow.GetObject().SetActive(false);
    slot.m_HighlightArrow = &arrow.GetObject();
    engine::Object& error = kit::Panel(node, C::kError, {0.0f, 200.0f}, {320.0f, 80.0f});
    // The group's alpha fades the bubble together with the label inside it.
    slot.m_ContainerError = &error.Add<engine::UiGroup>();
    engine::Label& errorText = kit::Label(error, C::kErrorText, "", {0.0f, 0.0f}, {320.0f, 80.0f});
    errorText.SetAlignment(engine::TextAlign::Center);
    slot.m_ErrorMessage = &errorText;
    // Added in sorted order, which makes the list index the tutorial step that opens the node.
    h.m_MissionSlots.emplace_back(&slot);
  }
  engine::Image& highlight = kit::Image(root, C::kPlayHighlight, {0.0f, -300.0f}, {380.0f, 130.0f});
  highlight.SetColor(kit::palette::kHighlight.WithAlpha(0.4f));
  h.m_HighlightButtonPlay = &highlight.GetObject();
  h.m_ButtonPlay =
      &kit::Button(root, C::kPlay, "MISC/TID_BUTTON_FIGHT", {0.0f, -300.0f}, {340.0f, 110.0f}, h, C::kPlay);
  return h;
}

}  // namespace fight
