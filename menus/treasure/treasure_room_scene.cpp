/*
 * Assembles the treasure room as one object tree. Templates are registered first, so the addresses
 * handed to the managers can be resolved when copies are asked for. The root is then created and
 * switched off, the managers, cameras, chest, canvas and tutorial are added under it and bound to
 * each other through their handle fields, and the root is switched on last. Services come from the
 * caller, each share going to the component that takes it. The chest is built before the rewards
 * camera and the canvas before the arrow, because the later one is wired to the earlier.
 */
#include "menus/treasure/treasure_room_scene.h"

#include <string>
#include <utility>
#include <vector>

#include "content/defs/chest_def.h"
#include "engine/anim/timeline_player.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/card_layouts.h"
#include "fight/tutorials/highlight_arrow_handler.h"
#include "menus/treasure/chest_controller.h"
#include "menus/treasure/chest_timeline_controller.h"
#include "menus/treasure/treasure_room_layout.h"
#include "menus/treasure/treasure_room_manager.h"
#include "menus/treasure/treasure_room_templates.h"
#include "menus/tutorials/treasure_room_tutorial_manager.h"
#include "ui/kit/layout_kit.h"

namespace menus {

namespace {

namespace kit = ui::kit;
using T = TreasureRoomTemplates;

// Shared by the scaler's reference resolution, the canvas's own rect and the arrow's panel, so the
// three keep the same size when it changes.
constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};

// Each camera gets the same 12 degree pitch and a world position. The chest camera is made with
// priority 1 and the other two with 0.
engine::VirtualCamera& Camera(engine::Object& parent, const char* name, engine::Vec3 at, int priority) {
  engine::Object& object = parent.GetEngine().CreateObject(name, &parent);
  object.GetTransform().SetPosition(at);
  object.GetTransform().SetRotation(engine::Quat::Euler({12.0f, 0.0f, 0.0f}));
  auto& camera = object.Add<engine::VirtualCamera>();
  camera.priority = priority;
  return camera;
}

// The hand-placed pots of short pages: one pot in front of the chest, two
// either side of it, three in a wide arc; longer pages take the default V.
void PlacePotLayouts(ChestController& chest, engine::Object& parent) {
  struct Layout {
    const char* name;
    std::vector<engine::Vec3> positions;
  };
  // The number of positions in a row is what ties it to a page size. A fourth row with four
  // positions would take pages of four away from the default V.
  const Layout layouts[] = {
      {"One", {{0.0f, 0.0f, 0.5f}}},
      {"Two", {{-1.1f, 0.0f, 0.7f}, {1.1f, 0.0f, 0.7f}}},
      {"Three", {{-1.8f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.5f}, {1.8f, 0.0f, 1.0f}}},
  };
  engine::Engine& engine = parent.GetEngine();
  engine::Object& holder = engine.CreateObject("PotLayouts", &parent);
  for (const Layout& layout : layouts) {
    engine::Object& group = engine.CreateObject(layout.name, &holder);
    ChestController::RewardsPositioning positioning;
    positioning.m_NumberItems = static_cast<int>(layout.positions.size());
    for (std::size_t slot = 0; slot < layout.positions.size(); ++slot) {
      engine::Object& place = engine.CreateObject("Slot" + std::to_string(slot), &group);
      place.GetTransform().SetLocalPosition(layout.positions[slot]);
      // The outer pots turn a little towards the middle.
      const float yaw = layout.positions[slot].x * -8.0f;
      // The yaw is opposite in sign to x: the pot at x = -1.8 turns by 14.4 degrees, the one at
      // 1.8 by -14.4, and one at 0 stays straight.
      place.GetTransform().SetLocalRotation(engine::Quat::Euler({0.0f, yaw, 0.0f}));
      // Slot order is pot order: item 0 of the page stands at the first position of the row.
      positioning.m_Positions.emplace_back(&place);
    }
    chest.m_RewardsPositionings.push_back(std::move(positioning));
  }
}

ChestController& BuildChest(engine::Object& root, const ChestControllerServices& services) {
  engine::Engine& engine = root.GetEngine();
  engine::Object& object = engine.CreateObject("Chest", &root);
  auto& chest = object.Add<ChestController>(services);
  chest.m_ChestContainer = &engine.CreateObject("ChestContainer", &object);
  engine::Object& effects = engine.CreateObject("ItemsEffects", &object);
  effects.GetTransform().SetLocalPosition({0.0f, 1.0f, 0.0f});
  chest.m_ItemsEffectsContainer = &effects;
  chest.m_PotsContainer = &engine.CreateObject("Pots", &object);
  PlacePotLayouts(chest, object);
  chest.m_TextYOffset = 1.6f;
  chest.m_ChestTemplatePrefix = T::kChestPrefix;
  chest.m_DefaultTemplates = {T::kPot,      T::kSoul,    T::kSoftPile,
                              T::kHardPile, T::kOrbPile, fight::CardTemplates::kRewardCard};

  engine::Object& timelineObject = engine.CreateObject("OpeningTimeline", &object);
  auto& director = timelineObject.Add<engine::TimelinePlayer>();
  auto& timeline = timelineObject.Add<ChestTimelineController>();
  timeline.m_PlayableDirector = &director;
  timeline.m_Opening = MakeOpeningTimeline();
  chest.m_ChestTimelineController = &timeline;
  return chest;
}

fight::HighlightArrowHandler& BuildArrow(engine::Object& canvas) {
  engine::Object& owner = kit::Panel(canvas, "HighlightArrow", {0.0f, 0.0f}, kScreen);
  auto& arrow = owner.Add<fight::HighlightArrowHandler>();
  engine::Image& image = kit::Image(owner, "Arrow", {0.0f, 0.0f}, {80.0f, 100.0f});
  // Only the image is hidden. The panel that carries the handler stays active, and the handler
  // holds the image's rect rather than the full-screen panel's.
  image.GetObject().SetActive(false);
  arrow.m_HighlightArrow = image.GetObject().Get<engine::RectNode>();
  return arrow;
}

}  // namespace

void BuildTreasureRoomScene(engine::Scene& scene, const TreasureRoomServices& services) {
  engine::Engine& engine = scene.GetEngine();
  fight::RegisterCardTemplates(engine);
  RegisterTreasureRoomTemplates(engine);
  RegisterTreasureRoomScreenTemplates(engine, services.m_Pots, services.m_Screen);

  engine::Object& root = scene.CreateRoot("TreasureRoom");
  root.SetActive(false);
  auto& room = root.Add<TreasureRoomManager>(services.m_Room);
  room.m_PrefabUIDesktop = kTreasureRoomDesktopLayout;
  room.m_PrefabUIMobile = kTreasureRoomMobileLayout;

  engine::Object& cameras = engine.CreateObject("Cameras", &root);
  Camera(cameras, "ChestCamera", {0.0f, 2.2f, -5.5f}, 1);
  ChestController& chest = BuildChest(root, services.m_Chest);
  // The rewards camera stands back and higher than the chest's and looks
  // at the pots, so a whole page of five stands in view.
  engine::VirtualCamera& rewards = Camera(cameras, "RewardsCamera", {0.0f, 4.2f, -7.5f}, 0);
  rewards.lookAt = chest.m_PotsContainer;
  chest.m_RewardsCamera = &rewards;
  // The opening timeline's camera track refers to this camera by name, so both sides use the same
  // constant.
  Camera(cameras, T::kOpeningCamera, {0.0f, 2.6f, -6.0f}, 0).SetEnabled(true);
  room.m_ChestController = &chest;

  engine::Object& canvas = engine.CreateObject("TreasureRoomCanvas", &root);
  canvas.Add<engine::Canvas>().SetSortingOrder(5);
  canvas.Add<engine::UiScaler>().SetReferenceResolution(kScreen);
  canvas.Add<engine::RectNode>().SetSizeDelta(kScreen);
  room.m_Canvas = &canvas;

  // The amount label each revealed item copies.
  engine::Object& label = engine.CreateObject("ItemTextPrefab", &root);
  BuildItemTextLayout(label);
  // The label is a model to copy from, so it is hidden itself and only its copies are meant to be
  // seen.
  label.SetActive(false);
  chest.m_ItemTextPrefab = &label;

  auto& tutorial = root.Add<TreasureRoomTutorialManager>(services.m_Tutorial);
  tutorial.m_HighlightArrow = &BuildArrow(canvas);
  room.m_TutorialManager = &tutorial;
  // Comes after the last binding, so nothing under the root is active with its handles half
  // filled. The room's `m_UIManager` is still unbound here, which its refs allow by listing it as
  // optional.
  root.SetActive(true);
}

}  // namespace menus
