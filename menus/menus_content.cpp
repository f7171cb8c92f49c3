/*
 * Registers the menus' sections, scene and templates as builder callbacks, and builds the scene's
 * object tree when its callback runs. RegisterMenusContent comes first and copies the services
 * into the callbacks. BuildMenusScene then creates the shell switched off, hands it pointers to
 * the containers, cameras, pedestals and effects it makes, and switches the root on last. Section
 * addresses tie the two halves together: the configuration given to the shell and the registered
 * templates both take them from SectionAddress. The section registry supplies both a section's
 * options, read while the configuration is made, and its layout, read while its template is built.
 */
#include "menus/menus_content.h"

#include <string>
#include <utility>

#include "content/defs/hero_variant_def.h"
#include "content/lookup/game_data_lookup.h"
#include "core/scene/character_rotator.h"
#include "engine/assets/asset_catalogue.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/scenes.h"
#include "engine/physics/collider.h"
#include "engine/render/particle.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/power_card_3d_handler.h"
#include "fight/cards/power_card_layouts.h"
#include "fight/modes/popup_raid_entry_handler.h"
#include "fight/tutorials/tutorial_hand_handler.h"
#include "fight/tutorials/tutorial_hand_layout.h"
#include "menus/frame/character_visor.h"
#include "menus/frame/menus_manager.h"
#include "menus/frame/profile_section.h"
#include "menus/frame/raid_entry_section.h"
#include "menus/header/header_layout.h"
#include "menus/header/main_menu_header_manager.h"
#include "menus/hero_scene/register_hero_scenes.h"
#include "menus/links/menus_shell_links.h"
#include "menus/rankings/ranking_layouts.h"
#include "menus/section_registry.h"
#include "menus/tutorials/tutorial_menus_manager.h"
#include "ui/kit/layout_kit.h"
#include "ui/kit/layout_nodes.h"
#include "ui/tooltips/invalid_action_banner_layout.h"
#include "ui/tooltips/invalid_action_message_handler.h"

namespace menus {

namespace {

constexpr engine::Vec2 kScreen{1920.0f, 1080.0f};
// 860 is the 1080 of the screen less the 220 of the header strip; change one of the three and the
// others have to follow.
constexpr engine::Vec2 kSection{1920.0f, 860.0f};
constexpr const char* kModelLabel = "hero_models";
// The team's pedestals and the camera on them: from there each pedestal
// stands behind its place's visor of the team selection.
constexpr float kPedestalSpacing = 5.1f;
constexpr float kHeroHeight = 2.0f;
// Half the hero height, 1.0, puts the camera level with the centres of the pedestals' capsules.
constexpr engine::Vec3 kTeamCameraAt{0.0f, kHeroHeight / 2.0f, -8.0f};
// How long a hero details effect plays.
constexpr float kHeroEffectSeconds = 2.0f;
// The menus tutorial's hand points over the popups and the parts the
// hero details tour lifts.
constexpr int kTutorialHandSortingOrder = 46;
constexpr engine::Vec2 kTutorialHandSize{120.0f, 120.0f};

// Looks the registration up when the template is built, not when it is registered, so a folder may
// register its section after RegisterMenusContent has run. A section nobody registered gets
// nothing added to its root.
void BuildSection(engine::Object& root, SECTIONS section) {
  if (const SectionRegistration* registration = RegisteredSection(root.GetEngine(), section)) {
    registration->layout(root);
  }
}

// A grey pedestal figure standing in for a hero's 3D model.
void PlaceholderModel(engine::Object& root) { root.Add<engine::RectNode>().SetSizeDelta({200.0f, 400.0f}); }

// The first registration of an address stands: content already in the catalogue under it is kept
// and `builder` is dropped. This lets other content take the place of a template made here,
// provided it is registered earlier.
void RegisterOnce(engine::Assets& assets, const std::string& address, const std::string& label,
                  std::function<void(engine::Object&)> builder) {
  if (assets.GetCatalogue().Find(address) != nullptr) return;
  assets.RegisterTemplate(address, {label}, std::move(builder));
}

// A shop camera, idle (priority 0) until the purchase section frames its
// item with it.
engine::VirtualCamera& ShopCamera(engine::Object& parent, const char* name, engine::Vec3 at) {
  engine::Object& object = parent.GetEngine().CreateObject(name, &parent);
  object.GetTransform().SetLocalPosition(at);
  auto& camera = object.Add<engine::VirtualCamera>();
  camera.priority = 0;
  return camera;
}

// Takes the position before the size, while AddLayoutNode takes the size first. Both are Vec2, so
// swapped arguments would still compile.
engine::Object& Container(engine::Object& parent, const char* name, engine::Vec2 at, engine::Vec2 size) {
  return ui::AddLayoutNode(parent, name, size, at);
}

}  // namespace

// RAID_ENTRY with `mobile` true gives "Menus/Sections/RAID_ENTRY_Mobile". The name comes from the
// enum's list, so renaming a section there also changes its addresses. Values outside the list
// would all share the UNDEFINED addresses.
std::string SectionAddress(SECTIONS section, bool mobile) {
  return std::string("Menus/Sections/") + std::string(SectionName(section)) + (mobile ? "_Mobile" : "_Desktop");
}

// Reads the registry at the moment of the call, so a section has to be registered before the scene
// is built for its options to count. One registered later keeps the SectionOptions defaults in
// this list, though its layout would still be found.
SectionList DefaultSectionConfig(engine::Engine& engine) {
  SectionList list;
  // Starts at 1 to leave out UNDEFINED. The highest value is 13, so kSectionCount is 14 and the
  // list gets 13 entries. The loop counts numbers, not list lines: a gap in the numbering would
  // still produce an entry, named UNDEFINED.
  for (int value = 1; value < kSectionCount; ++value) {
    const auto section = static_cast<SECTIONS>(value);
    const SectionRegistration* registration = RegisteredSection(engine, section);
    const SectionOptions options = registration != nullptr ? registration->options : SectionOptions{};
    SectionEntry entry;
    entry.m_SectionType = section;
    entry.m_Config.m_DesktopAssetReference = SectionAddress(section, false);
    entry.m_Config.m_MobileAssetReference = SectionAddress(section, true);
    // Templates are registered under the desktop and mobile addresses alone, so the console
    // reference has to be one of those two.
    entry.m_Config.m_ConsoleAssetReference = SectionAddress(section, false);
    entry.m_Config.m_HasHeader = options.header;
    entry.m_Config.m_HasBar = options.bar;
    entry.m_Config.m_LoadOnDemand = options.onDemand;
    list.push_back(std::move(entry));
  }
  return list;
}

// Needs the game data and the asset catalogue in place, since the placeholder models are chosen
// from them. The section registrations must also be complete by now, because the configuration is
// read from them here.
void BuildMenusScene(engine::Scene& scene, const CharacterVisorServices& pedestals,
                     const TutorialMenusServices& tutorial) {
  engine::Engine& engine = scene.GetEngine();
  // Each hero variant's model address, where nothing provides a model.
  engine::Assets& assets = engine.Facility<engine::Assets>();
  for (const HeroVariantDef* variant : GameUtils::GameData().GetAllHeroVariants()) {
    // A variant without a model address has nothing to register a placeholder under, so it is
    // passed over.
    if (variant == nullptr || variant->m_PrefabReference.empty()) continue;
    // Real content wins: the placeholder is registered just for addresses that do not resolve.
    // Variants that share an address end up with one placeholder.
    if (!assets.IsValidKey(variant->m_PrefabReference)) {
      RegisterOnce(assets, variant->m_PrefabReference, kModelLabel, PlaceholderModel);
    }
  }

  // The hero scenes the hero screens load beside the menus.
  RegisterHeroScenes(engine);

  engine::Object& root = scene.CreateRoot("MenusManager");
  // Off while the tree is put together; the shell's fields are filled in one by one below, and the
  // root goes on again as the last step.
  root.SetActive(false);
  auto& shell = root.Add<MenusManager>();
  shell.m_EditorSectionConfig = DefaultSectionConfig(engine);
  shell.m_PrefabDesktopHeader = kDesktopHeaderAddress;
  shell.m_PrefabMobileHeader = kMobileHeaderAddress;

  engine::Object& view = engine.CreateObject("3DView", &root);
  shell.m_Container3DView = &view;
  engine::Object& heroes = engine.CreateObject("Heroes", &view);
  heroes.SetActive(false);
  shell.m_3DHeroesContainer = &heroes;
  // Subtracting 1 from the index centres the row: x is -5.1, 0 and 5.1 for Visor0, Visor1 and
  // Visor2.
  for (int i = 0; i < 3; ++i) {
    engine::Object& pedestal = engine.CreateObject("Visor" + std::to_string(i), &heroes);
    // Side by side in the team's view, each behind its place's visor of
    // the team selection; the capsule is the standing hero's volume.
    pedestal.GetTransform().SetLocalPosition({kPedestalSpacing * static_cast<float>(i - 1), 0.0f, 0.0f});
    auto& capsule = pedestal.Add<engine::CapsuleCollider>();
    // The centre is raised by half the height, so the capsule stands on the pedestal's origin
    // instead of being sunk halfway through it.
    capsule.center = {0.0f, kHeroHeight / 2.0f, 0.0f};
    capsule.height = kHeroHeight;
    auto& visor = pedestal.Add<CharacterVisorHandler>(pedestals);
    visor.m_HeroContainer = &engine.CreateObject("Hero", &pedestal);
    // The pedestal's hover visuals, off until hovered.
    engine::Object& particles = engine.CreateObject("Particles", &pedestal);
    particles.SetActive(false);
    visor.m_ParticleSystem = &particles;
    engine::Object& spotlight = engine.CreateObject("Spotlight", &pedestal);
    spotlight.SetActive(false);
    visor.m_Spotlight = &spotlight;
    // Appended in loop order, so index i of the shell's list is the pedestal named Visor i,
    // counted along x.
    shell.m_CharacterVisorHandlers.emplace_back(&visor);
  }
  engine::Object& arena = engine.CreateObject("3DArena", &view);
  shell.m_3DArenaContainer = &arena;
  shell.m_3DArenaRotator = &engine.CreateObject("Rotator", &arena);
  // The hero details' spot stands beside the 3D view, which hides while a
  // hero scene shows: the details and the cutscenes show their hero there.
  engine::Object& details = engine.CreateObject("3DHeroDetails", &root);
  engine.CreateObject("KeyLight", &details);
  engine.CreateObject("Rotator", &details);
  details.SetActive(false);
  // The drag-to-turn of the hero shown there.
  details.Add<CharacterRotator>();
  shell.m_3DHeroDetailsContainer = &details;
  // The details' effects play once, where the hero stands.
  for (auto [name, field] : {std::pair{"UpgradeHeroEffect", &MenusManager::m_UpgradeHeroParticleSystem},
                             std::pair{"MintHeroEffect", &MenusManager::m_MintHeroParticleSystem}}) {
    // The effects hang from the root, not from the 3D view, so they can still be seen while that
    // view is hidden. The pointer to member in each pair says which shell field receives the
    // effect, and both share one set-up.
    auto& effect = engine.CreateObject(name, &root).Add<engine::ParticleSystem>();
    effect.loop = false;
    // With this left on, switching the root on at the end would start both effects.
    effect.playOnEnable = false;
    effect.duration = kHeroEffectSeconds;
    shell.*field = &effect;
  }
  fight::RegisterPowerCardTemplates(engine);
  engine::Object& itemCard = engine.CreateObject("3DItemCard", &view);
  shell.m_3DItemCardContainer = &itemCard;
  // The lookup comes after RegisterPowerCardTemplates so that the card's template can be found. If
  // there is none, the container stays empty and the shell's card handler is not set here.
  if (const engine::Object* made = engine.GetTemplates().Get(fight::PowerCardTemplates::kPowerCard3D)) {
    engine::Object& card = engine::Instantiate(*made, &itemCard);
    card.SetName("PowerCard3D");
    // The card starts hidden; its container stays on, so showing the card takes no more than
    // switching the card itself on.
    card.SetActive(false);
    shell.m_3DPowerCardHandler = card.Get<fight::PowerCard3DHandler>();
  }
  shell.m_3DItemRarityVFX = &engine.CreateObject("3DItemRarityVFX", &view);
  shell.m_CameraShopItem = &ShopCamera(view, "ShopItemCamera", {0.0f, 1.4f, -4.0f});
  shell.m_CameraShopChest = &ShopCamera(view, "ShopChestCamera", {0.0f, 2.0f, -3.2f});
  // The battle-to-master section's view, raised while the section shows.
  auto& rankingCamera = engine.CreateObject("BattleToMasterCamera", &view).Add<engine::VirtualCamera>();
  rankingCamera.priority = 0;
  shell.m_CameraBattleToMaster = &rankingCamera;
  // The team's and the hero details' view, idle until the team selection
  // raises it.
  engine::Object& detailsCameraObject = engine.CreateObject("CharacterDetailsCamera", &view);
  detailsCameraObject.GetTransform().SetLocalPosition(kTeamCameraAt);
  auto& detailsCamera = detailsCameraObject.Add<engine::VirtualCamera>();
  detailsCamera.priority = 0;
  shell.m_CameraCharacterDetails = &detailsCamera;

  engine::Object& canvas = engine.CreateObject("MenusCanvas", &root);
  canvas.Add<engine::Canvas>();
  canvas.Add<engine::UiScaler>().SetReferenceResolution(kScreen);
  canvas.Add<engine::RectNode>().SetSizeDelta(kScreen);
  shell.m_Canvas = &canvas;
  // Measured from the screen's centre, the sections span y from -540 to 320 (-110 plus or minus
  // 430) and the header from 320 to 540 (430 plus or minus 110), so they meet without overlapping.
  // The other two containers cover the whole screen, for sections that go without the header or
  // the bar.
  shell.m_ContainerSections = &Container(canvas, "Sections", {0.0f, -110.0f}, kSection);
  shell.m_ContainerSectionsNoHeader = &Container(canvas, "SectionsNoHeader", {0.0f, 0.0f}, kScreen);
  shell.m_ContainerSectionsNoBar = &Container(canvas, "SectionsNoBar", {0.0f, 0.0f}, kScreen);
  shell.m_ContainerHeader = &Container(canvas, "Header", {0.0f, 430.0f}, {1920.0f, 220.0f});
  shell.m_InvalidActionMessage = &ui::BuildInvalidActionBanner(canvas, {0.0f, -300.0f});

  auto& menusTutorial = root.Add<TutorialMenusManager>(tutorial);
  engine::Object& completed = ui::kit::Panel(canvas, "TutorialCompleted", {0.0f, 0.0f}, {900.0f, 200.0f}, false);
  ui::kit::Label(completed, "Text", "MISC/TID_COMPLETED", {0.0f, 0.0f}, {860.0f, 160.0f});
  menusTutorial.m_ContainerTutorialCompleted = &completed;
  engine::Object& handCanvas = engine.CreateObject("TutorialHandCanvas", &root);
  // The hand has a canvas of its own because a sorting order applies to a whole canvas: set on
  // MenusCanvas, it would lift the menus along with the hand.
  handCanvas.Add<engine::Canvas>().SetSortingOrder(kTutorialHandSortingOrder);
  handCanvas.Add<engine::UiScaler>().SetReferenceResolution(kScreen);
  handCanvas.Add<engine::RectNode>().SetSizeDelta(kScreen);
  menusTutorial.m_TutorialHandHandler = &fight::BuildTutorialHand(handCanvas, kTutorialHandSize, false);
  shell.m_TutorialManager = &menusTutorial;
  // Must stay last: the shell and the tutorial become active here and find the fields assigned
  // above already filled. A pointer assigned after this line would come too late for whatever they
  // do on activation.
  root.SetActive(true);
}

// The callbacks hold copies of the service structs, since they can run after this call has
// returned and the references are gone. Whatever those structs point to still has to live as long
// as the builders can run.
void RegisterMenusContent(engine::Engine& engine, const MainMenuHeaderServices& header,
                          const TutorialMenusServices& tutorial) {
  // The shell's own sections; every other folder registers its own.
  // The profile: back leads to the collection or the store it was opened
  // from, else home.
  RegisterSection(engine, SECTIONS::PROFILE,
                  [overview = header.m_Profile](engine::Object& root) { BuildProfileSection(root, overview); },
                  {.onDemand = true,
                   .headerBar = SectionHeaderBar::Hidden,
                   .back = {.to = SECTIONS::HOME, .toPrevious = {SECTIONS::COLLECTION, SECTIONS::STORE}},
                   .open = [](MenusShellLinks& shell) { shell.SetProfileSection(); }});
  // The raid entry's services are gathered once, at registration, and kept in the builder. Its
  // opener hands the result of SetRaidEntrySection to RunTask, whereas the profile's opener is a
  // plain call.
  RegisterSection(
      engine, SECTIONS::RAID_ENTRY,
      [services = fight::RaidEntryServices(engine)](engine::Object& root) { BuildRaidEntrySection(root, services); },
      {.header = false,
       .headerBar = SectionHeaderBar::Hidden,
       .raidEntryAssets = true,
       .back = {.to = SECTIONS::EVENTS},
       .open = [](MenusShellLinks& shell) { shell.RunTask(shell.SetRaidEntrySection()); }});
  CharacterVisorServices pedestals;
  pedestals.m_Popups = header.m_Popups;
  pedestals.m_Shell = header.m_Shell;
  // Registered without the check RegisterOnce makes, so this builder replaces an earlier one for
  // the same scene. The pedestals get just the popups and the shell out of the header's services.
  engine.GetScenes().Register(kMenusSceneAddress, kMenusSceneAddress, [pedestals, tutorial](engine::Scene& scene) {
    BuildMenusScene(scene, pedestals, tutorial);
  });
  engine::Assets& assets = engine.Facility<engine::Assets>();
  RegisterOnce(assets, kDesktopHeaderAddress, "menus",
               [header](engine::Object& root) { BuildDesktopHeaderLayout(root, header); });
  RegisterOnce(assets, kMobileHeaderAddress, "menus",
               [header](engine::Object& root) { BuildMobileHeaderLayout(root, header); });
  for (int value = 1; value < kSectionCount; ++value) {
    const auto section = static_cast<SECTIONS>(value);
    // Both addresses of a section get the same builder: `mobile` changes the address and is not
    // passed on to the layout. The 13 sections make 26 addresses, including those of sections
    // without a registration, so each address in the configuration has a template.
    for (bool mobile : {false, true}) {
      RegisterOnce(assets, SectionAddress(section, mobile), "menus",
                   [section](engine::Object& root) { BuildSection(root, section); });
    }
  }
}

}  // namespace menus
