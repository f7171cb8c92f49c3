/*
 * Runs one chest of the treasure room from the arrival of its model to the claim of its last
 * reward. Setup and RefreshChest clear the stage and request the model; once that is ready, a tap
 * or the loot button starts the OpenChest coroutine, which has the room earn the loot, makes the
 * rewards hidden and waits for them before the opening timeline plays. The end of the timeline
 * brings up the main button, whose clicks turn the pages and finally hand control back to the
 * room. Models arrive asynchronously, so each request remembers the value of `generation_`, and an
 * arrival that no longer matches it destroys its instance.
 */
#include "menus/treasure/chest_controller.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "content/database/release_on_destroy.h"
#include "content/defs/chest_def.h"
#include "content/defs/hero_variant_def.h"
#include "content/defs/rarity_def.h"
#include "content/defs/skill_def.h"
#include "content/defs/skill_instance.h"
#include "content/game_utils/definition_utils.h"
#include "content/lookup/game_data_lookup.h"
#include "content/memory/memory_manager.h"
#include "core/audio/sound_id.h"
#include "core/log/game_log.h"
#include "core/text/to_upper.h"
#include "core/text/translation.h"
#include "core/utils/manager_access.h"
#include "core/utils/pointer_input.h"
#include "core/utils/sound.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/skill_card_reward_handler.h"
#include "fight/cards/skill_visuals_handler.h"
#include "fight/scene/animation_controller.h"
#include "fight/scene/character_handler.h"
#include "menus/treasure/chest_item_controller.h"
#include "menus/treasure/chest_reward_soul_controller.h"
#include "menus/treasure/chest_visuals_handler.h"
#include "menus/treasure/container_chest_item_handler.h"
#include "menus/treasure/treasure_room_journal.h"
#include "menus/treasure/treasure_room_manager.h"
#include "menus/treasure/treasure_room_ui_manager.h"
#include "menus/tutorials/treasure_room_tutorial_manager.h"
#include "model/player/account_flags.h"
#include "model/player/player_data.h"
#include "net/session/session_access.h"
#include "shell/scenes/game_scene_manager.h"
#include "shell/scenes/treasure_room_helper_manager.h"
#include "ui/popups/popups_manager.h"

namespace menus {

namespace {

using Scene = shell::GameSceneManager::SCENE;

constexpr float kFirstPageDelaySeconds = 1.0f;
constexpr float kPotSoundDelaySeconds = 0.2f;
constexpr float kInvalidMessageSeconds = 2.5f;

// A missing player counts as a tutorial still open, so ordinary chests are refused rather than
// opened.
bool TutorialCompleted() {
  const Model::PlayerData* player = GameUtils::GetPlayerData();
  return player != nullptr && player->GetCurrentTutorialStep() == Model::TutorialStep::COMPLETED;
}

void SetCameraPriority(engine::VirtualCamera* camera, int priority) {
  if (camera != nullptr) camera->priority = priority;
}

// Makes `address` under `parent`; `arrived` gets the instance, or null
// when it could not be made (so that nobody waits for it for ever). A
// template the asset catalogue lacks (the card faces are the engine's
// templates only) is made at once.
void Make(engine::Engine& engine, const std::string& address, engine::Object* parent,
          std::function<void(engine::Object*)> arrived) {
  engine::Assets& assets = engine.Facility<engine::Assets>();
  // The catalogue wins when it knows the address. On the other path `arrived` runs before Make
  // returns, so a caller must have its counters and state in order before the call.
  if (assets.GetCatalogue().Find(address) == nullptr && engine.GetTemplates().IsRegistered(address)) {
    engine::Object* original = engine.GetTemplates().Get(address);
    engine::Object* instance = original != nullptr ? &engine.Instantiate(*original, parent) : nullptr;
    arrived(instance);
    return;
  }
  const engine::Handle<engine::Object> handle = assets.InstantiateAsync(address, parent);
  handle.OnCompleted([address, arrived = std::move(arrived)](const engine::Handle<engine::Object>& done) {
    engine::Object* instance = done.Succeeded() ? done.Result() : nullptr;
    // A failure is logged but still reported through `arrived`; the pending count of the rewards
    // would otherwise never reach zero and the opening would hang.
    if (instance == nullptr) GameUtils::GameLog::LogError("The treasure room could not make " + address);
    // Added before `arrived` runs, because the callback may destroy the instance at once when it
    // comes too late.
    if (instance != nullptr) instance->Add<ReleaseOnDestroy>();
    arrived(instance);
  });
}

// A missing or empty id gives null quietly, while an id the lookup throws on is logged first. The
// address of the lookup's result is returned, so the lookup must return a reference into the game
// data, not a value.
template <class Def, class Lookup>
const Def* FindDef(const std::optional<std::string>& id, Lookup lookup) {
  if (!id || id->empty()) return nullptr;
  try {
    return &lookup(GameUtils::GameData(), *id);
  } catch (const std::exception& error) {
    GameUtils::GameLog::LogError("The treasure room knows no " + *id + ": " + error.what());
    return nullptr;
  }
}

const SkillDef* FindSkillDef(const std::optional<std::string>& id) {
  // The return type is spelled out because a lambda without it would return a copy of the
  // definition, and FindDef would hand out a pointer to a temporary.
  return FindDef<SkillDef>(
      id, [](const auto& data, const std::string& key) -> const SkillDef& { return data.GetSkillById(key); });
}

const HeroVariantDef* FindHeroVariantDef(const std::optional<std::string>& id) {
  return FindDef<HeroVariantDef>(id, [](const auto& data, const std::string& key) -> const HeroVariantDef& {
    return data.GetHeroVariantById(key);
  });
}

// A hero standing on a pot: no taps reach it, and its fight behaviour is
// off.
void QuietHeroModel(engine::Object& model) {
  if (auto* animation = model.GetInChildren<fight::AnimationController>(true)) {
    if (engine::BoxCollider* box = animation->GetBoxCollider()) box->SetEnabled(false);
    if (engine::CapsuleCollider* capsule = animation->GetCapsuleCollider()) capsule->SetEnabled(false);
  }
  if (auto* character = model.GetInChildren<fight::CharacterHandler>(true)) {
    character->Initialize(false, true);
    character->SetEnabled(false);
  }
}

// A currency pile: the rarity's template (or the room's) and its label's
// currency tag.
struct Pile {
  std::string address;
  std::string fallback;
  std::string spriteTag;
};

// The default branch serves HERO_FRAGMENTS, the third of the types PlaceReward sends here. Without
// a rarity the address stays empty and TemplateOr takes the fallback.
Pile PileOf(Raid::ItemType type, const RarityDef* rarity, const RewardTemplates& defaults) {
  switch (type) {
    case Raid::ItemType::HARD_CURRENCY:
      return {rarity != nullptr ? rarity->m_HardCurrencyPile : "", defaults.m_HardPile, "<sprite name=currency_hard>"};
    case Raid::ItemType::SOFT_CURRENCY:
      return {rarity != nullptr ? rarity->m_SoftCurrencyPile : "", defaults.m_SoftPile, "<sprite name=currency_soft>"};
    default:
      return {rarity != nullptr ? rarity->m_HeroOrbCurrencyPile : "", defaults.m_OrbPile,
              "<sprite name=currency_vanity>"};
  }
}

// Where an item's skill card goes: its label's card, else the label.
engine::Object* CardParentOf(const ChestItemController& item) {
  // PlaceReward asks for this only after the item's Setup call. Without a label the result is null
  // and the card is made without a parent.
  engine::Object* label = item.m_ItemText.Get();
  if (label == nullptr) return nullptr;
  const auto* container = label->GetInChildren<ContainerChestItemHandler>(true);
  engine::RectNode* card = container != nullptr ? container->m_CardTransform.Get() : nullptr;
  return card != nullptr ? &card->GetObject() : label;
}

// A handler that is gone counts as ready so that the wait for it ends when its chest is destroyed;
// the caller must then look again whether it still exists.
bool IsReadyOrGone(const engine::Ref<ChestVisualsHandler>& handler) {
  const ChestVisualsHandler* h = handler.Get();
  return h == nullptr || h->m_Ready;
}

// "x" and the amount.
std::string AmountText(int amount) {
  std::string text = "x";
  text += std::to_string(amount);
  return text;
}

bool IsNewSkill(const TreasureRoomManager* room, const SkillDef& skill) {
  if (room == nullptr) return false;
  return std::find(room->m_NewSkillsIds.begin(), room->m_NewSkillsIds.end(), skill.m_Id) != room->m_NewSkillsIds.end();
}

// The card of the player's copy of `skill`, or of a plain first-level one.
void SetupRewardCard(const TreasureRoomManager* room, engine::Object* model, const SkillDef& skill) {
  auto* card = model != nullptr ? model->GetInChildren<fight::SkillCardRewardHandler>(true) : nullptr;
  Model::PlayerData* player = GameUtils::GetPlayerData();
  if (card == nullptr || player == nullptr) return;
  // The instance is a local copy, so nothing done with the card here changes the player's own
  // record of the skill.
  const SkillInstance instance = player->GetSkillInstance(skill.m_Id).value_or(SkillInstance(skill));
  card->Setup(instance, IsNewSkill(room, skill), player->CanUpgradeSkill(&instance, instance.m_Level));
}

}  // namespace

ChestController::ChestController(const ChestControllerServices& services) : ChestControllerServices(services) {
  // TimelineEnd invokes the method by this name, so the two strings must stay equal.
  RegisterCall("ActivateFirstPageItems", &ChestController::ActivateFirstPageItems);
}

TreasureRoomManager* ChestController::Room() const { return ui::kit::Seated(m_Room); }

TreasureRoomUIManager* ChestController::Screen() const {
  TreasureRoomManager* room = Room();
  return room != nullptr ? room->m_UIManager.Get() : nullptr;
}

TreasureRoomTutorialManager* ChestController::Tutorial() const {
  TreasureRoomManager* room = Room();
  return room != nullptr ? room->m_TutorialManager.Get() : nullptr;
}

shell::TreasureRoomMode ChestController::QueueMode() const {
  const shell::TreasureRoomHelperManager* queue = ui::kit::Seated(m_Queue);
  // Without a queue the room behaves as in normal mode: the chest is not forced and the full
  // screen is shown.
  return queue != nullptr ? queue->m_Status : shell::TreasureRoomMode::NORMAL;
}

// Whether a chest model arriving now still belongs to the room: the room
// is being entered from the menus, or is shown and not being left for
// them. A room started on its own has no scene of the game yet.
bool ChestController::RoomStillShown() const {
  const shell::GameSceneManager* scenes = ui::kit::Seated(m_Scenes);
  if (scenes == nullptr) return true;
  const Scene current = scenes->GetCurrentSceneName();
  const Scene next = scenes->GetNextSceneName();
  // Entering from MENUS towards TREASURE_ROOM already counts, since the model may arrive before
  // the scene has changed. Being in TREASURE_ROOM with MENUS next does not, and
  // OnChestInstantiated then destroys the model.
  if (current == Scene::UNDEFINED) return GameUtils::IsTreasureRoomSceneLoaded();
  return (current == Scene::MENUS && next == Scene::TREASURE_ROOM) ||
         (current == Scene::TREASURE_ROOM && next != Scene::MENUS);
}

void ChestController::OnEnabled() {
  m_PageAmount = 1;
  m_CurrentPage = 0;
}

// Finishes one frame after requesting the chest, not when the model is there; WaitChestReady sees
// to that later.
engine::Task ChestController::Setup(const ChestDef* chest) {
  TreasureRoomManager* room = Room();
  TreasureRoomUIManager* screen = Screen();
  if (QueueMode() != shell::TreasureRoomMode::NORMAL) {
    if (room != nullptr) room->ForceChestOpening(true);
    if (screen != nullptr) screen->ShowGUI(false, true);
  } else if (screen != nullptr) {
    screen->ShowGUI(true, false);
  }
  ResetChestOpening(chest);
  if (Model::PlayerData* player = GameUtils::GetPlayerData();
      player != nullptr && player->m_ShowTreasureRoomChestTutorial) {
    if (room != nullptr) room->ForceChestOpening(true);
    // The flag works once: it is cleared as soon as it has forced a chest, so a later Setup isn't
    // forced by it.
    player->m_ShowTreasureRoomChestTutorial = false;
  }
  co_await engine::NextFrame();
}

void ChestController::RefreshChest() {
  if (const TreasureRoomManager* room = Room()) ResetChestOpening(room->GetCurrentChestDef());
}

// The lists hold weak references, so objects already gone are skipped. Emptying the lists makes
// ItemsOnPage return 0, which keeps the page loops from running on old rewards.
void ChestController::DestroyRewards() {
  for (const engine::Ref<engine::Object>& soul : m_RewardSouls) {
    if (engine::Object* o = soul.Get()) GetEngine().Destroy(*o);
  }
  for (const engine::Ref<ChestItemController>& item : m_ChestItems) {
    if (ChestItemController* i = item.Get()) i->Destroy();
  }
  m_ChestItems.clear();
  m_RewardSouls.clear();
}

void ChestController::ResetChestOpening(const ChestDef* chest) {
  // Raised before anything is torn down or requested, which makes each model still on its way for
  // the former chest out of date.
  ++generation_;
  m_CurrentChest = chest;
  SetCameraPriority(m_RewardsCamera.Get(), 0);
  if (engine::Object* instance = m_ChestInstance.Get()) GetEngine().Destroy(*instance);
  m_ChestInstance = nullptr;
  // With the instance and handler null, the pointer can't be over a chest, and BeginOpening goes
  // back to the ready state instead of opening.
  m_ChestHandler = nullptr;
  DestroyRewards();
  if (engine::Object* effects = m_ItemsEffectsContainer.Get()) effects->SetActive(true);
  m_Hover = false;
  // Lets SpawnItems run once more for the new chest.
  m_SpawningItems = false;
  // A null chest is valid: it leaves the stage cleared and asks for no model.
  if (chest == nullptr) return;
  const std::uint64_t generation = generation_;
  // A weak self, not WhileAlive: a chest made after the controller went or
  // moved on to another chest is destroyed instead of left in the room.
  engine::Ref<ChestController> self(this);
  Make(GetEngine(), m_ChestTemplatePrefix + chest->m_PrefabReference, m_ChestContainer.Get(),
       [self, generation](engine::Object* instance) {
         ChestController* controller = self.Get();
         if (instance == nullptr) return;
         // Say chest one was requested at generation 4 and the player moved on, making it 5: the
         // late model still carries 4 and is destroyed. The engine is taken from the instance
         // because the controller may be null here.
         if (controller == nullptr || controller->generation_ != generation) {
           instance->GetEngine().Destroy(*instance);
           return;
         }
         controller->OnChestInstantiated(*instance);
       });
}

void ChestController::OnChestInstantiated(engine::Object& chest) {
  if (!RoomStillShown()) {
    GetEngine().Destroy(chest);
    return;
  }
  m_ChestInstance = &chest;
  m_ChestHandler = chest.GetInChildren<ChestVisualsHandler>(true);
  // The timeline gets its chest before WaitChestReady turns the collider on, so a tap can't start
  // an opening with the former chest's handler in it.
  if (ChestTimelineController* timeline = m_ChestTimelineController.Get()) timeline->Setup(*this, m_ChestHandler.Get());
  engine::StartTask(*this, WaitChestReady(m_ChestHandler));
}

// The handler is passed by value: the member may point to another chest by the time the wait ends,
// and this coroutine must enable its own chest or none.
engine::Task ChestController::WaitChestReady(engine::Ref<ChestVisualsHandler> handler) {
  while (!IsReadyOrGone(handler)) co_await engine::NextFrame();
  ChestVisualsHandler* ready = handler.Get();
  if (ready == nullptr) co_return;
  // The back button is released only once the chest is ready; until then it keeps the state it was
  // left in.
  if (TreasureRoomUIManager* screen = Screen()) screen->m_BlockedBack = false;
  ready->ActivateCollider(true);
}

// No chest counts as allowed here, since BeginOpening deals with a missing model by itself. A
// tutorial chest opens whatever the player's progress.
bool ChestController::MayOpenCurrentChest() const {
  return m_CurrentChest == nullptr || m_CurrentChest->m_IsTutorialChest || TutorialCompleted();
}

void ChestController::RefuseOpening(const std::string& titleId) const {
  ui::PopupsManager* popups = m_Popups;
  if (popups == nullptr) return;
  popups->ShowPopupConfirmation({.title = GameUtils::GetTranslationOrTerm(titleId),
                                 .text = GameUtils::GetTranslationOrTerm("ERROR/TID_CANT_OPEN_CHEST"),
                                 .confirmText = GameUtils::GetTranslationOrTerm("POPUPS/TID_BUTTON_ACCEPT")});
}

void ChestController::OnUpdate() { UpdateHoverAndTap(); }

void ChestController::UpdateHoverAndTap() {
  ChestVisualsHandler* handler = m_ChestHandler.Get();
  const ui::PopupsManager* popups = m_Popups;
  // Stands before the check for a running opening, so a popup switches the hover off even while
  // the loot is being fetched.
  if (popups != nullptr && popups->IsAnyPopupShown()) {
    m_Hover = false;
    if (handler != nullptr) handler->Hover(false);
    return;
  }
  const engine::Camera* camera = GameUtils::GetMainCamera();
  // Two checks for two stretches of time: the routine covers the fetching and making of the
  // rewards, and m_IsOpening goes on until the last page is claimed, after RevealRewards has
  // dropped the routine.
  if (OpeningRuns() || m_IsOpening || camera == nullptr) return;
  const engine::Vec3 pointer = GameUtils::GetPointerPosition();
  const std::optional<engine::RaycastHit> hit =
      engine::GetPhysics(GetEngine()).Raycast(camera->ScreenPointToRay({pointer.x, pointer.y}));
  if (m_HoverLocked) return;
  const engine::Object* chest = m_ChestInstance.Get();
  // The collider must sit on the root object of the chest instance; a hit on a child's collider
  // doesn't count. m_Ready is tested too, as BeginOpening clears it for the time of the opening.
  const bool over = GameUtils::CanProcessInput() && hit.has_value() && hit->collider != nullptr && chest != nullptr &&
                    &hit->collider->GetObject() == chest && handler != nullptr && handler->m_Ready;
  if (over && GameUtils::WasPointerPressedThisFrame(0)) {
    if (MayOpenCurrentChest())
      StartOpening();
    else
      RefuseOpening("POPUPS/TID_TEXT_ERROR");
    return;
  }
  // Hover is sent on a change only, not on each frame the pointer rests on the chest.
  if (over && !m_Hover) {
    m_Hover = true;
    handler->Hover(true);
  } else if (!over && m_Hover) {
    m_Hover = false;
    // The chest may have gone while it was hovered; the flag falls all the same, so that the next
    // chest can be hovered afresh.
    if (handler != nullptr) handler->Hover(false);
  }
}

// Undoes what BeginOpening did to the flags, the chest and the screen, so the two must be changed
// together. It leaves the routine alone: the coroutine ends by itself right after this call.
void ChestController::ReturnToReady() {
  m_IsOpening = false;
  m_HoverLocked = false;
  m_Hover = false;
  if (ChestVisualsHandler* handler = m_ChestHandler.Get()) {
    handler->Hover(false);
    handler->m_Ready = true;
    handler->ActivateCollider(true);
  }
  if (TreasureRoomUIManager* screen = Screen()) {
    const TreasureRoomManager* room = Room();
    const bool forced = room != nullptr && room->IsForcedChest();
    screen->ShowGUI(!forced, forced);
    screen->m_BlockedBack = false;
  }
}

void ChestController::StartOpening() {
  if (OpeningRuns()) return;
  // The task is kept because OpeningRuns judges by it; a second tap would otherwise start a second
  // claim.
  m_OpeningRoutine = engine::StartTask(*this, OpenChest());
}

void ChestController::OpenLootButtonPressed() {
  // The same condition as a false MayOpenCurrentChest, but the button gives another title and adds
  // a banner to the popup.
  if (m_CurrentChest != nullptr && !m_CurrentChest->m_IsTutorialChest && !TutorialCompleted()) {
    RefuseOpening("POPUPS/TID_FIRST_THINGS_FIRST");
    if (ui::InvalidActionBannerSlot* banner = ui::kit::Seated(m_Banner))
      banner->ShowMessage(GameUtils::GetTranslationOrTerm("ERROR/TID_CANT_OPEN_CHEST"), kInvalidMessageSeconds);
    return;
  }
  // m_IsOpening is tested here because StartOpening looks at the routine alone, which is already
  // empty while the reward pages are shown.
  if (!OpeningRuns() && !m_IsOpening) StartOpening();
}

// The coroutines here only wait: their work is in plain functions (g++ 12
// mishandles temporaries made inside a coroutine's frame).
engine::Task ChestController::OpenChest() {
  // The order matters: input is locked before the claim, the loot is read after it, and the reveal
  // waits until the rewards exist. Where a step gives nothing back, it has already called
  // ReturnToReady, so leaving here doesn't leave the chest locked.
  TreasureRoomManager* room = BeginOpening();
  if (room == nullptr) co_return;
  co_await room->EarnLootOfCurrentChest();
  // A copy of the loot is held, so the rewards don't depend on what the room does with its own
  // loot during the waits.
  const std::optional<Raid::Loot> loot = LootToReveal();
  if (!loot) co_return;
  co_await SpawnRewards(*loot);
  RevealRewards();
}

TreasureRoomManager* ChestController::BeginOpening() {
  m_IsOpening = true;
  m_PageAmount = 1;
  m_CurrentPage = 0;
  if (TreasureRoomTutorialManager* tutorial = Tutorial(); tutorial != nullptr && tutorial->TutorialInProgress())
    tutorial->ProgressTutorial();
  TreasureRoomManager* room = Room();
  ChestVisualsHandler* handler = m_ChestHandler.Get();
  if (room == nullptr || handler == nullptr) {
    // Nothing to open yet (the chest has not arrived).
    ReturnToReady();
    return nullptr;
  }
  if (TreasureRoomUIManager* screen = Screen()) {
    screen->ShowGUI(false, false);
    screen->m_BlockedBack = true;
  }
  // The collider and m_Ready are switched off together, as the tap test needs both. ReturnToReady
  // restores them when no loot comes.
  handler->ActivateCollider(false);
  handler->m_Ready = false;
  // The hover look stays on while the loot is fetched, and the lock keeps the pointer from ending
  // it. RevealRewards or ReturnToReady releases it.
  m_Hover = true;
  handler->Hover(true);
  m_HoverLocked = true;
  return room;
}

std::optional<Raid::Loot> ChestController::LootToReveal() {
  const TreasureRoomManager* room = Room();
  if (room == nullptr || !room->CurrentLoot()) {
    // A failed claim's popup leaves the room; until then, and for any
    // other missing loot, the chest can be opened again.
    ReturnToReady();
    return std::nullopt;
  }
  const Raid::Loot& loot = *room->CurrentLoot();
  const int items = loot.m_LootItems ? static_cast<int>(loot.m_LootItems->size()) : 0;
  // Rounds up, so a partly filled page counts: with five items to a page, say, 7 items give (7 + 5
  // - 1) / 5 = 2. No items give 0 pages, which MainButtonText still answers with the claim text.
  m_PageAmount = (items + kItemsPerPage - 1) / kItemsPerPage;
  return loot;
}

void ChestController::RevealRewards() {
  m_Hover = false;
  m_HoverLocked = false;
  if (ChestVisualsHandler* shown = m_ChestHandler.Get()) shown->Hover(false);
  if (ChestTimelineController* timeline = m_ChestTimelineController.Get())
    engine::StartTask(*timeline, timeline->Play(ChestTimelineController::TimelineKey::OPENING));
  SetCameraPriority(m_RewardsCamera.Get(), kShownRewardsPriority);
  // From here on m_IsOpening alone keeps the chest from being opened again.
  m_OpeningRoutine = {};
}

int ChestController::ItemsOnPage(int page) const {
  const int n = static_cast<int>(m_ChestItems.size());
  // With five items to a page, say, 7 items give 5 on page 0, 2 on page 1 and, through the lower
  // bound, 0 instead of -3 on page 2. Callers can loop up to the result without checking the page.
  return std::clamp(n - page * kItemsPerPage, 0, kItemsPerPage);
}

std::string ChestController::TemplateOr(const std::string& address, const std::string& fallback) const {
  // The address must be a registered template; being known to the asset catalogue isn't enough.
  // The fallback is returned unchecked.
  return !address.empty() && GetEngine().GetTemplates().IsRegistered(address) ? address : fallback;
}

const RarityDef* ChestController::PotRarity(const Raid::LootItem& item) const {
  // Hero fragments get their pot by the amount won, and the rarity stored in the item is ignored
  // for them.
  if (item.m_ItemType == Raid::ItemType::HERO_FRAGMENTS) return GameUtils::GetRarityForHeroOrbPrice(item.m_Amount);
  return GameUtils::GameData().GetRarityById(item.m_ItemRarity);
}

// The loot is taken by value because the coroutine is suspended while it still needs it.
engine::Task ChestController::SpawnRewards(Raid::Loot loot) {
  const std::vector<const SkillDef*> skills = BeginRewards(loot);
  MemoryManager* memory = ui::kit::Seated(m_Memory);
  // The skill images are awaited before any card is requested, so a card's setup doesn't run ahead
  // of its image.
  if (!skills.empty() && memory != nullptr) co_await memory->LoadSkillImages(skills);
  const std::shared_ptr<int> pending = RequestRewards(loot);
  while (*pending > 0) co_await engine::NextFrame();
}

std::vector<const SkillDef*> ChestController::BeginRewards(const Raid::Loot& loot) {
  const std::size_t n = loot.m_LootItems ? loot.m_LootItems->size() : 0;
  // The lists get their full size with empty references first, since models arrive in any order
  // and each writes to its own index. Souls exist for the first page alone.
  m_RewardSouls.assign(std::min<std::size_t>(kItemsPerPage, n), {});
  m_ChestItems.assign(n, {});
  std::vector<const SkillDef*> skills;
  if (!loot.m_LootItems) return skills;
  for (const Raid::LootItem& item : *loot.m_LootItems) {
    if (item.m_ItemType != Raid::ItemType::SKILL_COPY) continue;
    // A skill that can't be found is left out of the image loading but keeps its place among the
    // items, where PlaceReward gives it a label without a card.
    if (const SkillDef* def = FindSkillDef(item.m_RewardDefId)) skills.push_back(def);
  }
  return skills;
}

std::shared_ptr<int> ChestController::RequestRewards(const Raid::Loot& loot) {
  const std::vector<Raid::LootItem> items = loot.m_LootItems.value_or(std::vector<Raid::LootItem>{});
  const int n = static_cast<int>(items.size());
  // Counts the models still to come. It is shared with the callbacks, as they may outlive both
  // this call and the controller, and it is raised before each Make because the callback may run
  // inside that call.
  auto pending = std::make_shared<int>(0);
  const std::uint64_t generation = generation_;
  // A weak self, not WhileAlive: the pending count falls also for a soul
  // that arrives after the controller went, and such a soul is destroyed.
  engine::Ref<ChestController> self(this);
  const RewardsPositioning* layout = nullptr;
  int count = 0;
  for (int i = 0; i < n; ++i) {
    const Raid::LootItem& item = items[static_cast<std::size_t>(i)];
    const int page = i / kItemsPerPage;
    // The first slot of a page fixes the layout for the whole page. With five items to a page,
    // say, and 7 items, the count is 5 at index 0 and 2 at index 5. A layout must match the count
    // exactly; otherwise the computed positions are used.
    if (i % kItemsPerPage == 0) {
      count = std::min(kItemsPerPage, n - page * kItemsPerPage);
      layout = nullptr;
      for (const RewardsPositioning& candidate : m_RewardsPositionings) {
        if (candidate.m_NumberItems == count) {
          layout = &candidate;
          break;
        }
      }
    }
    const RarityDef* rarity = PotRarity(item);
    const int slot = i % kItemsPerPage;
    engine::Vec3 position = ComputeRewardItemPosition(count, slot);
    engine::Quat rotation = engine::Quat::Identity();
    if (layout != nullptr && static_cast<std::size_t>(slot) < layout->m_Positions.size()) {
      if (const engine::Object* place = layout->m_Positions[static_cast<std::size_t>(slot)].Get()) {
        position = place->GetTransform().Position();
        // The position is taken in world space but the rotation in local space, and the pot is
        // given both in the same way.
        rotation = place->GetTransform().LocalRotation();
      }
    }
    if (page == 0) {
      ++*pending;
      const engine::Vec3 start = m_ItemsEffectsContainer.Get() != nullptr
                                     ? m_ItemsEffectsContainer.Get()->GetTransform().Position()
                                     : GetObject().GetTransform().Position();
      Make(GetEngine(), TemplateOr(rarity != nullptr ? rarity->m_RewardItemEffect : "", m_DefaultTemplates.m_Soul),
           m_ItemsEffectsContainer.Get(), [self, generation, pending, i, start, position](engine::Object* soul) {
             // Falls before any of the early returns, so a failed or late soul can't keep the
             // opening waiting.
             --*pending;
             ChestController* controller = self.Get();
             if (soul == nullptr) return;
             if (controller == nullptr || controller->generation_ != generation) {
               soul->GetEngine().Destroy(*soul);
               return;
             }
             soul->GetTransform().SetLocalRotation(engine::Quat::Identity());
             if (auto* flight = soul->GetInChildren<ChestRewardSoulController>(true))
               flight->Setup(*controller, i, start, position);
             controller->m_RewardSouls[static_cast<std::size_t>(i)] = soul;
             // Stays hidden until SpawnItems activates it during the opening.
             soul->SetActive(false);
           });
    }
    ++*pending;
    Make(GetEngine(), TemplateOr(rarity != nullptr ? rarity->m_RewardPotPrefab : "", m_DefaultTemplates.m_Pot),
         m_PotsContainer.Get(), [self, generation, pending, i, item, position, rotation](engine::Object* pot) {
           ChestController* controller = self.Get();
           if (pot != nullptr && (controller == nullptr || controller->generation_ != generation)) {
             pot->GetEngine().Destroy(*pot);
             // A late pot is dropped but the function goes on, as the count below must still fall.
             pot = nullptr;
           }
           if (pot != nullptr) {
             pot->GetTransform().SetPosition(position);
             pot->GetTransform().SetLocalRotation(rotation);
             controller->PlaceReward(i, item, *pot, position, generation, pending);
           }
           // Falls after PlaceReward, which has by then raised the count for the pot's model. The
           // other way round the count could touch zero in between, and the reveal would start
           // without the model.
           --*pending;
         });
  }
  return pending;
}

void ChestController::PlaceReward(int index, const Raid::LootItem& item, engine::Object& pot, engine::Vec3 position,
                                  std::uint64_t generation, const std::shared_ptr<int>& pending) {
  auto* chestItem = pot.GetInChildren<ChestItemController>(true);
  // A pot template need not bring the component; one is added to the pot when it is missing.
  if (chestItem == nullptr) chestItem = &pot.Add<ChestItemController>(m_Pots);
  m_ChestItems[static_cast<std::size_t>(index)] = chestItem;
  // Hidden from the start, so the items of all pages can be made at once and shown page by page.
  chestItem->DeactivateItem();
  const engine::Vec3 textAt{position.x, position.y + m_TextYOffset, position.z};
  const std::string amount = AmountText(item.m_Amount);
  const RarityDef* rarity = PotRarity(item);
  // A weak self, not WhileAlive: a model late for its controller or item is
  // destroyed, and the pending count falls whoever is gone.
  engine::Ref<ChestController> self(this);
  engine::Ref<ChestItemController> itemRef(chestItem);
  // The model arrives later; the item is set up with it then.
  auto withModel = [&](const std::string& address, engine::Object* parent,
                       std::function<void(ChestController&, ChestItemController&, engine::Object*)> done) {
    ++*pending;
    Make(GetEngine(), address, parent, [self, itemRef, generation, pending, done](engine::Object* model) {
      ChestController* controller = self.Get();
      ChestItemController* target = itemRef.Get();
      // Checks the item as well as the controller: the pot may have been destroyed while its model
      // was loading.
      if (controller == nullptr || target == nullptr || controller->generation_ != generation) {
        if (model != nullptr) model->GetEngine().Destroy(*model);
      } else {
        // `done` also runs with a null model, so an item whose model failed still gets its setup
        // and its amount.
        done(*controller, *target, model);
      }
      --*pending;
    });
  };
  switch (item.m_ItemType) {
    case Raid::ItemType::ASPECT: {
      const HeroVariantDef* variant = FindHeroVariantDef(item.m_RewardDefId);
      withModel(variant != nullptr ? variant->m_PrefabReference : std::string(), &pot,
                [item, amount, textAt](ChestController& c, ChestItemController& target, engine::Object* model) {
                  // Done before the item takes the model over, so the hero never stands in the
                  // room with its colliders on.
                  if (model != nullptr) QuietHeroModel(*model);
                  target.Setup(c, model, c.m_AspectOffset, item, amount, textAt, std::nullopt, true);
                });
      return;
    }
    case Raid::ItemType::HARD_CURRENCY:
    case Raid::ItemType::SOFT_CURRENCY:
    case Raid::ItemType::HERO_FRAGMENTS: {
      const Pile pile = PileOf(item.m_ItemType, rarity, m_DefaultTemplates);
      withModel(TemplateOr(pile.address, pile.fallback), &pot,
                [item, amount, textAt, tag = pile.spriteTag](ChestController& c, ChestItemController& target,
                                                             engine::Object* model) {
                  target.Setup(c, model, c.m_CurrencyOffset, item, amount, textAt, tag, false);
                });
      return;
    }
    case Raid::ItemType::SKILL_COPY: {
      const SkillDef* skill = FindSkillDef(item.m_RewardDefId);
      const RarityDef* skillRarity = skill != nullptr ? skill->GetRarityDef() : nullptr;
      // Without the skill or its rarity there is no card frame to choose, so the item shows the
      // amount alone.
      if (skill == nullptr || skillRarity == nullptr) {
        chestItem->Setup(*this, nullptr, m_SkillOffset, item, amount, textAt, std::nullopt, false);
        return;
      }
      // The card stands on its label's card, where the screen draws it.
      chestItem->Setup(*this, nullptr, m_SkillOffset, item, amount, textAt, std::nullopt, false);
      // The label is looked up after the Setup above, since the card goes under it. Once the card
      // arrives, AttachItemObject also settles the text: the word for an unlocked skill when it is
      // new, else the amount.
      withModel(TemplateOr(skillRarity->m_Skill3DFrame, m_DefaultTemplates.m_SkillFrame), CardParentOf(*chestItem),
                [item, skill](ChestController& c, ChestItemController& target, engine::Object* model) {
                  SetupRewardCard(c.Room(), model, *skill);
                  const std::string text = IsNewSkill(c.Room(), *skill)
                                               ? GameUtils::GetTranslationOrTerm("POPUPS/TID_UNLOCKED")
                                               : AmountText(item.m_Amount);
                  target.AttachItemObject(model, c.m_SkillOffset, text);
                });
      return;
    }
    default:
      // The empty pot stays in the list, so the slots of the other items don't shift, and nothing
      // is added to the pending count.
      GameUtils::GameLog::LogError("Invalid item type", true);
      return;
  }
}

// Lays the pots in a shallow arc, 1.5 apart and set 0.5 further forward with each step from the
// middle. Three pots stand at -1.5, 0 and 1.5 to the right; four stand at -2.25, -0.75, 0.75 and
// 2.25, with no pot in the middle.
engine::Vec3 ChestController::ComputeRewardItemPosition(int count, int slot) const {
  const engine::Vec3 p = GetObject().GetTransform().Position();
  engine::Vec3 right{1.0f, 0.0f, 0.0f};
  engine::Vec3 forward{0.0f, 0.0f, 1.0f};
  // The container gives the directions only; the arc starts from the controller's own position.
  if (const engine::Object* pots = m_PotsContainer.Get()) {
    right = pots->GetTransform().Right();
    forward = pots->GetTransform().Forward();
  }
  const int half = count / 2;
  engine::Vec3 base = p + forward * 0.5f;
  int c = 0;
  if (count % 2 != 0) {
    c = slot - half;
  } else if (slot < count / 2) {
    base = base - right * 0.75f;
    // The added 1 makes both inner pots of an even count step 0. With four pots, slot 1 gives 1 -
    // 2 + 1 = 0 and slot 2 gives 2 - 2 = 0, so they stand level.
    c = slot - half + 1;
  } else {
    base = base + right * 0.75f;
    c = slot - half;
  }
  return base + right * (1.5f * static_cast<float>(c)) + forward * (0.5f * static_cast<float>(std::abs(c)));
}

void ChestController::TimelineEnd(ChestTimelineController::TimelineKey /*key*/) {
  // The button comes up at once while the items follow after the delay, so the player can turn the
  // page before the call fires.
  GetEngine().Invoke(*this, "ActivateFirstPageItems", kFirstPageDelaySeconds);
  JournalPage();
  SetButtonActive(true, MainButtonText());
}

void ChestController::JournalPage() const {
  if (m_PageAmount < 1) return;
  TreasureJournal(GetEngine(), "page " + std::to_string(m_CurrentPage + 1) + "/" + std::to_string(m_PageAmount));
}

void ChestController::ActivateFirstPageItems() {
  // The player may have clicked on before the delay ran out; the first page's items would then
  // appear on top of the next page.
  if (m_CurrentPage != 0) return;
  for (int i = 0; i < ItemsOnPage(0); ++i) {
    if (ChestItemController* item = m_ChestItems[static_cast<std::size_t>(i)].Get()) item->ActivateItem();
  }
}

std::string ChestController::MainButtonText() const {
  if (m_CurrentPage + 1 >= m_PageAmount) {
    return GameUtils::ToUpper(GameUtils::GetTranslationOrTerm("MISC/TID_BUTTON_CLAIM"));
  }
  // The items left after the current page: with five to a page, say, 12 items show 12 - 0 - 5 = 7
  // on page 0. It is above zero here, because the last page has returned already.
  const int after = static_cast<int>(m_ChestItems.size()) - kItemsPerPage * m_CurrentPage - kItemsPerPage;
  std::string text = GameUtils::GetTranslationOrTerm("MISC/TID_NEXT");
  text += " (";
  text += std::to_string(after);
  text += ")";
  return text;
}

bool ChestController::ShowsNewSpellBadges() const {
  const ChestVisualsHandler* handler = m_ChestHandler.Get();
  return handler != nullptr && handler->m_ShowNewSpellAnimation;
}

void ChestController::SetButtonActive(bool active, const std::string& text) {
  if (TreasureRoomUIManager* screen = Screen()) screen->SetButtonActive(active, text);
}

void ChestController::ButtonClicked() {
  const AddressableManager* assets = ui::kit::Seated(m_Addressables);
  if (assets == nullptr || !assets->m_IsLoaded) return;
  // Raised before the test, so below this point the page being left is m_CurrentPage - 1.
  ++m_CurrentPage;
  if (m_CurrentPage >= m_PageAmount) {
    // The page state is reset before the room is told, so whatever the room does next finds the
    // controller out of its opening.
    m_IsOpening = false;
    m_PageAmount = 1;
    m_CurrentPage = 0;
    SetButtonActive(false, "");
    // A delayed ActivateFirstPageItems still waiting would find the page back at 0, pass its check
    // and show items of a chest already claimed.
    GetEngine().CancelInvokes(*this);
    if (TreasureRoomManager* room = Room()) room->AfterClaimingChest();
    if (TreasureRoomUIManager* screen = Screen()) {
      screen->ShowGUI(true, false);
      screen->m_BlockedBack = false;
    }
    return;
  }
  const int previous = (m_CurrentPage - 1) * kItemsPerPage;
  for (int i = previous; i < previous + ItemsOnPage(m_CurrentPage - 1); ++i) {
    if (ChestItemController* item = m_ChestItems[static_cast<std::size_t>(i)].Get()) item->DeactivateItem();
  }
  const int first = m_CurrentPage * kItemsPerPage;
  const bool newSpell = ShowsNewSpellBadges();
  for (int i = first; i < first + ItemsOnPage(m_CurrentPage); ++i) {
    ChestItemController* item = m_ChestItems[static_cast<std::size_t>(i)].Get();
    if (item == nullptr) continue;
    item->ActivateItem();
    const bool soft = item->GetItemType() == Raid::ItemType::SOFT_CURRENCY;
    // The drop sound plays once a page, for its first item, unless that is soft currency; each
    // soft currency item plays the coin sound instead.
    if (i == first && !soft) GameUtils::PlaySound(SoundId::TREASURE_ROOM_ITEM_DROP);
    if (soft) GameUtils::PlaySound(SoundId::TREASURE_ROOM_COIN_DROP);
    // The animation gets the place on the page counted from 1, so an item that is gone leaves a
    // gap in the numbers instead of moving the others up.
    engine::StartTask(*item, item->PlayUnlockAnimation(i - first + 1, newSpell));
  }
  JournalPage();
  SetButtonActive(true, MainButtonText());
}

void ChestController::SpawnItems() {
  // Further calls for the same chest do nothing, so souls aren't activated again;
  // ResetChestOpening lifts the latch.
  if (m_SpawningItems) return;
  m_SpawningItems = true;
  const std::size_t souls = std::min<std::size_t>(kItemsPerPage, m_RewardSouls.size());
  for (std::size_t i = 0; i < souls; ++i) {
    if (engine::Object* soul = m_RewardSouls[i].Get()) soul->SetActive(true);
  }
}

void ChestController::ShowPots(bool activate) {
  const int first = m_CurrentPage * kItemsPerPage;
  const bool newSpell = ShowsNewSpellBadges();
  for (int i = first; i < first + ItemsOnPage(m_CurrentPage); ++i) {
    ChestItemController* item = m_ChestItems[static_cast<std::size_t>(i)].Get();
    if (item == nullptr) continue;
    item->GetObject().SetActive(true);
    // With `activate` false the pots come up without ActivateItem being called; on the first page
    // ActivateFirstPageItems makes that call later.
    if (activate) item->ActivateItem();
    engine::StartTask(*item, item->PlayUnlockAnimation(i - first + 1, newSpell));
    engine::StartTask(*this, PlayPotSoundDelayed(i));
  }
}

engine::Task ChestController::PlayPotSoundDelayed(int index) {
  co_await engine::Seconds(kPotSoundDelaySeconds);
  // Checked after the wait, since the list may have been emptied or rebuilt for another chest in
  // the meantime.
  if (index < 0 || static_cast<std::size_t>(index) >= m_ChestItems.size()) co_return;
  const ChestItemController* item = m_ChestItems[static_cast<std::size_t>(index)].Get();
  if (item == nullptr) co_return;
  const bool soft = item->GetItemType() == Raid::ItemType::SOFT_CURRENCY;
  // Compares with the page shown when the sound is due, not when it was requested: if the page was
  // turned during the delay, the drop sound is left out.
  if (index == m_CurrentPage * kItemsPerPage && !soft) GameUtils::PlaySound(SoundId::TREASURE_ROOM_ITEM_DROP);
  if (soft) GameUtils::PlaySound(SoundId::TREASURE_ROOM_COIN_DROP);
}

}  // namespace menus
