/*
 * Builds the persistent root's object tree in code: a canvas with the input blocker and the video
 * container, two cameras, three audio players, and the managers as components of one object. The
 * tree stays inactive while it is put together, so components can be wired to each other before
 * any of them is created. The root component comes last and receives references to the others,
 * then the caller's registration adds its own managers, and activation sets everything going.
 */
#include "shell/root/persistent_scene.h"

#include "content/database/addressable_manager.h"
#include "content/memory/memory_manager.h"
#include "core/performance/performance_settings.h"
#include "core/settings/client_settings.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/video_player.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_node.h"
#include "net/cloud/database_manager.h"
#include "net/notifications/notification_manager.h"
#include "net/session/backend_manager.h"
#include "net/session/server_data_manager.h"
#include "net/tracking/tracking_service.h"
#include "shell/achievements/achievements_manager.h"
#include "shell/audio/audio_manager.h"
#include "shell/audio/main_audio_mixer.h"
#include "shell/camera/camera_shake_manager.h"
#include "shell/clock/server_time_keeper.h"
#include "shell/input/input_manager.h"
#include "shell/orientation/orientation_manager.h"
#include "shell/root/persistent_managers.h"
#include "shell/scenes/game_scene_manager.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "shell/services/support_desk_manager.h"
#include "shell/services/web3_manager.h"
#include "shell/video/video_manager.h"

namespace shell {

namespace {

// Lets the type be deduced from the component, which keeps the wiring below short. It takes a
// reference, so it suits what Add returns; the canvas, looked up with Get, is wrapped by hand
// instead.
template <class T>
engine::Ref<T> Keep(T& component) {
  return engine::Ref<T>(&component);
}

}  // namespace

// The callback may be empty. When given, it runs after the places known here are filled and before
// anything is created, so it is the point at which to fill the remaining ones. The support desk
// may be null, and then none is installed. The returned root is a component of the new object, not
// something for the caller to delete.
PersistentManagers& CreatePersistentScene(engine::Engine& engine, platform::SupportDesk* supportDesk,
                                          const std::function<void(PersistentManagers&)>& registerManagers) {
  engine::Object& object = engine.CreateObject("PersistentManagers");
  engine.MarkPersistent(object);
  // Built inactive, as a scene is read: every component is in place and
  // wired before any of them is created.
  object.SetActive(false);

  engine::Object& canvas = engine.CreateObject("PersistentCanvas", &object);
  canvas.Add<engine::Canvas>();
  canvas.Add<engine::UiScaler>().SetReferenceResolution({1920.0f, 1080.0f});
  // While shown it takes every tap on the screen, and is not seen.
  engine::Object& blockerObject = engine.CreateObject("InputBlocker", &canvas);
  // Stretched over its parent canvas, so it covers the screen at whatever size that has.
  engine::RectNode::Of(blockerObject).Stretch();
  engine::Image& blocker = blockerObject.Add<engine::Image>();
  blocker.SetColor(engine::Color::Clear());
  // Off at first, so taps pass until input is blocked; the input manager is handed this image
  // below.
  blocker.SetEnabled(false);

  engine::Object& mainCamera = engine.CreateObject("Main Camera", &object);
  engine::Camera& camera = mainCamera.Add<engine::Camera>();
  mainCamera.SetTag("MainCamera");
  mainCamera.Add<engine::CameraBrain>();
  mainCamera.Add<CameraShakeManager>().m_CameraShakeNoiseSettings = "6D Shake";
  engine::Object& uiCameraObject = engine.CreateObject("UI Camera", &object);
  engine::Camera& uiCamera = uiCameraObject.Add<engine::Camera>();

  // The session's managers first: the backend session fills the backend
  // target slot the REST client reads.
  auto& backend = object.Add<net::BackendManager>();
  // The target in force until the backend's environment answer names another, so it must be set
  // before activation lets requests start.
  backend.m_BackendPointingTo = BackendTarget::PROD;
  // The root has no place for this service, so no reference to it is kept here.
  object.Add<net::TrackingService>();
  auto& database = object.Add<net::DatabaseManager>();
  auto& serverData = object.Add<net::ServerDataManager>();
  auto& playerNotifications = object.Add<net::NotificationManager>();

  auto& input = object.Add<InputManager>();
  input.m_BlockingImage = Keep(blocker);
  auto& orientation = object.Add<OrientationManager>();
  orientation.m_ReferenceCanvas = engine::Ref<engine::Canvas>(canvas.Get<engine::Canvas>());
  auto& audio = object.Add<AudioManager>();
  // The mixer belongs to the engine's facility; the audio manager holds only its address.
  audio.m_MainAudioMixer = &engine.Facility<MainAudioMixer>().mixer;
  engine::Object& players = engine.CreateObject("Audio", &object);
  // Music, sounds and voices each get a player of their own on one shared object, so one kind can
  // be stopped without touching the others.
  audio.m_MusicSource = Keep(players.Add<engine::AudioPlayer>());
  audio.m_SoundSource = Keep(players.Add<engine::AudioPlayer>());
  audio.m_VoicesSource = Keep(players.Add<engine::AudioPlayer>());
  // The songs the asset memory loads for the menus and a fight's end screen.
  audio.m_MenuSongsRefs = {"music_menu_0001", "music_menu_0002"};
  audio.m_VictoryScreenSongRef = "music_result_victory";
  audio.m_DrawScreenSongRef = "music_result_draw";
  audio.m_DefeatScreenSongRef = "music_result_defeat";
  auto& clock = object.Add<ServerTimeKeeper>();
  auto& addressables = object.Add<AddressableManager>();
  auto& memory = object.Add<MemoryManager>();
  auto& performance = object.Add<PerformanceSettings>();
  auto& scenes = object.Add<GameSceneManager>();
  auto& achievements = object.Add<AchievementsManager>();
  auto& support = object.Add<SupportDeskManager>();
  auto& treasure = object.Add<TreasureRoomHelperManager>();
  auto& web3 = object.Add<Web3Manager>();
  engine::Object& videoContainer = engine.CreateObject("VideoContainer", &canvas);
  auto& videoPlayer = videoContainer.Add<engine::VideoPlayer>();
  auto& video = object.Add<VideoManager>();
  video.m_ContainerVideo = Keep(videoContainer);
  video.m_VideoPlayer = Keep(videoPlayer);
  // The same canvas serves the orientation manager as its reference, so a change to it reaches
  // both.
  video.m_CanvasVideo = engine::Ref<engine::Canvas>(canvas.Get<engine::Canvas>());

  // Added after the managers it refers to. The places left empty below, among them the settings,
  // popups, authentication, purchases, match and dialogue, are for the registration callback to
  // fill.
  auto& root = object.Add<PersistentManagers>();
  root.m_AddressableManager = Keep(addressables);
  root.m_MemoryManager = Keep(memory);
  root.m_PerformanceSettingsManager = Keep(performance);
  root.m_GameScenesManager = Keep(scenes);
  root.m_AudioManager = Keep(audio);
  root.m_InputManager = Keep(input);
  root.m_AchievementsManager = Keep(achievements);
  root.m_SupportDeskManager = Keep(support);
  root.m_OrientationManager = Keep(orientation);
  root.m_BackendManager = Keep(backend);
  root.m_DatabaseManager = Keep(database);
  root.m_ServerDataManager = Keep(serverData);
  root.m_TreasureRoomHelperManager = Keep(treasure);
  root.m_NotificationManager = Keep(playerNotifications);
  root.m_Web3Manager = Keep(web3);
  root.m_VideoManager = Keep(video);
  root.m_Clock = Keep(clock);
  root.m_MainCamera = Keep(camera);
  root.m_UICamera = Keep(uiCamera);
  // Set while the tree is still inactive, so the clock has its address before its first look-up. A
  // missing setting is replaced by a blank one, so Reveal has a value to work on either way.
  clock.SetAddressLookupUrl(std::string(engine.Facility<core::ClientSettings>()
                                            .Get(PersistentManagers::kIpLookupUrlSetting)
                                            .value_or(core::SecretSetting(""))
                                            .Reveal()));
  // Components that the callback adds to the root's object are created together with the rest,
  // since activation comes after it.
  if (registerManagers) registerManagers(root);
  object.SetActive(true);
  // Waits for activation, so the support manager has been created by the time it is given the
  // desk.
  if (supportDesk != nullptr) support.Install(*supportDesk);
  return root;
}

}  // namespace shell
