/*
 * Loads catalogue records and templates through operations that finish some frames after they
 * start. Starting a load by address checks the address and type, takes a count on the address's
 * slot and schedules a completion; the completion builds the asset or reuses the slot's, sets the
 * status, and then the waiting callbacks run. Releasing a handle or an instance lowers the count,
 * yet assets stay in their slots until a sweep frees those with a count of zero. The catalogue
 * folder is read once, on the first call that needs it, and scripts can delay, fail or hold back
 * operations.
 */
#include "engine/assets/assets.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets/asset_sprite.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scenes.h"
#include "engine/core/templates.h"
#include "engine/text/localization.h"

namespace engine {

namespace {

constexpr const char* kChannel = "assets";
constexpr const char* kTemplateType = "Template";
constexpr const char* kLocalizationType = "Localization";

const std::type_index kJsonType{typeid(JsonAsset)};
// Slots of this type hold a Ref to the template, not an Object, so casts back from the untyped
// pointer must name the Ref.
const std::type_index kObjectType{typeid(Object)};

// Returns null with `error` set when the size, scale or border is malformed. An entry whose file
// gave no data holds JSON null, fails the object test and gets the width and height message.
std::shared_ptr<const Sprite> ReadSprite(const CatalogueEntry& entry, std::string& error) {
  const nlohmann::json& d = *entry.data;
  if (!d.is_object() || !d.contains("width") || !d["width"].is_number() || !d.contains("height") ||
      !d["height"].is_number()) {
    error = "a sprite needs a numeric width and height";
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = entry.address;
  sprite->width = d["width"].get<float>();
  sprite->height = d["height"].get<float>();
  if (d.contains("pixelsPerUnit")) {
    if (!d["pixelsPerUnit"].is_number() || d["pixelsPerUnit"].get<float>() <= 0.0f) {
      error = "a sprite's pixelsPerUnit must be a positive number";
      return nullptr;
    }
    sprite->pixelsPerUnit = d["pixelsPerUnit"].get<float>();
  }
  if (d.contains("border")) {
    const nlohmann::json& b = d["border"];
    if (!b.is_array() || b.size() != 4 ||
        !std::all_of(b.begin(), b.end(), [](const auto& v) { return v.is_number(); })) {
      error = "a sprite's border must be four numbers (left, bottom, right, top)";
      return nullptr;
    }
    // Follows SpriteBorder's member order: [4, 8, 6, 2] gives left 4, bottom 8, right 6 and top 2.
    sprite->border = {b[0].get<float>(), b[1].get<float>(), b[2].get<float>(), b[3].get<float>()};
  }
  if (d.contains("texture") && d["texture"].is_string()) sprite->texture = d["texture"].get<std::string>();
  return sprite;
}

}  // namespace

// An ended operation reads 1 even if it failed. A pending one started on frame 10 with 4 frames to
// run reads 0.5 on frame 12; one that never completes stays at 0.
float detail::AssetOp::Progress() const {
  if (status != AsyncStatus::Pending) return 1.0f;
  if (frames <= 0 || engine == nullptr) return 0.0f;
  const float elapsed = static_cast<float>(engine->GetTime().FrameCount() - startFrame);
  return std::clamp(elapsed / static_cast<float>(frames), 0.0f, 1.0f);
}

// Taking the callbacks out before running them also breaks the ownership loop of callbacks that
// hold their own operation. A callback that releases the handle clears `valid`, so those after it
// do not run.
void detail::AssetOp::Finish() {
  std::vector<std::function<void()>> run;
  run.swap(callbacks);
  for (auto& callback : run) {
    if (!valid) break;
    callback();
  }
}

Assets::Assets(Engine& engine) : engine_(engine) { RegisterReader<Sprite>("Sprite", &ReadSprite); }

// A callback added through a handle holds its operation, and the operation holds the callback, so
// a pending pair would outlive its handles. Emptying the lists ends that loop without running
// anything.
Assets::~Assets() {
  for (const std::weak_ptr<detail::AssetOp>& weak : started_) {
    if (std::shared_ptr<detail::AssetOp> op = weak.lock()) {
      std::vector<std::function<void()>> dropped;
      dropped.swap(op->callbacks);
    }
  }
}

void Assets::EnsureCatalogue() {
  if (catalogueRead_) return;
  catalogueRead_ = true;
  // Repeated template addresses may already have left problems here, which RegisterTemplate
  // journalled itself; starting from the old count avoids writing them twice.
  const std::size_t before = catalogue_.Problems().size();
  const std::size_t skippedBefore = catalogue_.Skipped().size();
  catalogue_.ReadFolder(root_);
  for (std::size_t i = before; i < catalogue_.Problems().size(); ++i) {
    const CatalogueProblem& p = catalogue_.Problems()[i];
    engine_.GetJournal().Error(kChannel, "Catalogue file " + p.source + ": " + p.message, {{"file", p.source}});
  }
  for (std::size_t i = skippedBefore; i < catalogue_.Skipped().size(); ++i) {
    const std::string& file = catalogue_.Skipped()[i];
    engine_.GetJournal().Info(kChannel, "Not a catalogue file, skipped: " + file, {{"file", file}});
  }
}

std::shared_ptr<detail::AssetOp> Assets::NewOp(detail::AssetOp::Kind kind, std::string address) {
  auto op = std::make_shared<detail::AssetOp>();
  op->kind = kind;
  op->engine = &engine_;
  op->address = std::move(address);
  op->startFrame = engine_.GetTime().FrameCount();
  // Ended operations leave expired entries; sweeping them whenever the list
  // doubles keeps it in proportion to the operations alive.
  if (started_.size() == started_.capacity()) {
    std::erase_if(started_, [](const std::weak_ptr<detail::AssetOp>& weak) { return weak.expired(); });
  }
  started_.push_back(op);
  return op;
}

AssetScript Assets::ScriptFor(std::string_view address) const {
  for (const auto& [a, script] : scripts_) {
    if (a == address) return script;
  }
  return {};
}

void Assets::Script(std::string_view address, AssetScript script) {
  for (auto& [a, s] : scripts_) {
    if (a == address) {
      s = script;
      return;
    }
  }
  scripts_.emplace_back(std::string(address), script);
}

// Runs `complete` after the given frames, then the callbacks. Zero or less schedules nothing: the
// operation stays pending, with no completion to cancel, until it is released.
void Assets::Schedule(const std::shared_ptr<detail::AssetOp>& op, int frames, std::function<void()> complete) {
  if (frames <= 0) {
    op->frames = 0;
    return;
  }
  op->frames = frames;
  // Held weakly so that the schedule does not keep an abandoned operation alive. The lock inside
  // holds it for the whole call, which is what lets `complete` use a raw pointer to it.
  std::weak_ptr<detail::AssetOp> weak = op;
  op->completion = engine_.ScheduleCompletion(frames, [weak, complete = std::move(complete)] {
    std::shared_ptr<detail::AssetOp> live = weak.lock();
    if (live == nullptr || !live->valid) return;
    complete();
    live->Finish();
  });
}

void Assets::Fail(detail::AssetOp& op, std::string error) {
  op.status = AsyncStatus::Failed;
  op.error = std::move(error);
  op.result.reset();
}

Handle<Unit> Assets::Initialize() {
  EnsureCatalogue();
  auto op = NewOp(detail::AssetOp::Kind::Init, {});
  const bool missing = !std::filesystem::is_directory(root_);
  if (missing) engine_.GetJournal().Error(kChannel, "No assets folder at " + root_.string());
  const AssetScript script = initScript_;
  detail::AssetOp* raw = op.get();
  // Schedule takes 0 frames to mean never, so a script asking for 0 is raised to 1 and only
  // `never` passes 0 on.
  Schedule(op, script.never ? 0 : std::max(1, script.frames), [this, raw, script, missing] {
    if (script.fail || missing) {
      Fail(*raw, missing ? "no assets folder at " + root_.string() : "scripted failure");
      return;
    }
    raw->status = AsyncStatus::Succeeded;
    raw->result = std::make_shared<const Unit>();
  });
  return Handle<Unit>(op);
}

// Does not read the folder first, so a template registered before the first load precedes the file
// entries, and a file entry repeating its address is the one left out.
void Assets::RegisterTemplate(std::string address, std::vector<std::string> labels,
                              std::function<void(Object&)> builder) {
  engine_.GetTemplates().Register(address, std::move(builder));
  CatalogueEntry entry;
  entry.address = std::move(address);
  entry.type = kTemplateType;
  entry.labels = std::move(labels);
  entry.source = "(templates)";
  entry.index = catalogue_.Entries().size();
  const std::string where = entry.address;
  if (!catalogue_.Add(std::move(entry))) {
    engine_.GetJournal().Error(kChannel, "The template address '" + where + "' is already in the catalogue");
  }
}

bool Assets::IsValidKey(std::string_view address) {
  EnsureCatalogue();
  return catalogue_.Find(address) != nullptr || engine_.GetScenes().IsRegistered(address);
}

// Templates can be asked for only as Object. JSON works for other entries that have data, whatever
// their type name; the remaining requests need a reader registered for the exact pair of record
// type and asked type.
bool Assets::CanRead(const CatalogueEntry& entry, std::type_index type) const {
  if (entry.type == kTemplateType) return type == kObjectType;
  if (type == kJsonType) return entry.data != nullptr;
  return readers_.find({entry.type, type}) != readers_.end();
}

// A slot keeps one asset in one type. Loading a Sprite record as JSON replaces the slot's Sprite,
// and the next Sprite load builds a new one, while earlier holders keep theirs through the shared
// pointer. A failure leaves the slot's asset as it was.
std::shared_ptr<const void> Assets::Materialise(const CatalogueEntry& entry, std::type_index type, std::string& error) {
  Slot& slot = slots_[entry.address];
  if (slot.asset != nullptr && slot.type == type) return slot.asset;
  std::shared_ptr<const void> asset;
  if (type == kJsonType) {
    asset = std::make_shared<const JsonAsset>(JsonAsset{entry.address, entry.type, entry.labels, entry.data});
  } else if (type == kObjectType) {
    Object* tmpl = engine_.GetTemplates().Get(entry.address);
    if (tmpl == nullptr) {
      error = "the template could not be built";
      return nullptr;
    }
    asset = std::make_shared<const Ref<Object>>(*tmpl);
  } else {
    auto it = readers_.find({entry.type, type});
    if (it == readers_.end()) {
      error = "no reader for " + entry.type + " records";
      return nullptr;
    }
    asset = it->second(entry, error);
    if (asset == nullptr && error.empty()) error = "the record could not be read";
  }
  if (asset != nullptr) {
    slot.asset = asset;
    slot.type = type;
  }
  return asset;
}

std::shared_ptr<detail::AssetOp> Assets::StartLoad(std::string_view address, std::type_index type) {
  EnsureCatalogue();
  auto op = NewOp(detail::AssetOp::Kind::Load, std::string(address));
  detail::AssetOp* raw = op.get();
  const CatalogueEntry* entry = catalogue_.Find(address);
  std::string problem;
  if (entry == nullptr) {
    problem = engine_.GetScenes().IsRegistered(address)
                  ? "'" + std::string(address) + "' is a scene: load it as a scene"
                  : "Unknown asset address '" + std::string(address) + "'";
  } else if (!CanRead(*entry, type)) {
    problem = "'" + entry->address + "' is a " + entry->type + " record and cannot be loaded as the asked type";
  }
  // The journal hears of the problem now, but the handle fails a frame later, through the usual
  // completion. No count was taken and holdsCount stays false, so releasing it lowers nothing.
  if (!problem.empty()) {
    engine_.GetJournal().Error(kChannel, problem, {{"address", std::string(address)}});
    Schedule(op, 1, [this, raw, problem] { Fail(*raw, problem); });
    return op;
  }
  // Counted at the start, so a sweep during the wait does not free an asset this slot already
  // holds.
  ++slots_[entry->address].count;
  op->holdsCount = true;
  const AssetScript script = ScriptFor(address);
  // Copied and looked up again on completion, because templates added meanwhile can move the
  // entries and leave `entry` dangling.
  const std::string key = entry->address;
  Schedule(op, script.never ? 0 : std::max(1, script.frames), [this, raw, script, key, type] {
    if (script.fail) {
      Fail(*raw, "scripted failure");
      return;
    }
    const CatalogueEntry* e = catalogue_.Find(key);
    std::string error;
    std::shared_ptr<const void> asset = e != nullptr ? Materialise(*e, type, error) : nullptr;
    if (asset == nullptr) {
      engine_.GetJournal().Error(
          kChannel, "Cannot load '" + key + "'" + (e != nullptr ? " from " + e->source : "") + ": " + error,
          {{"address", key}});
      Fail(*raw, error);
      return;
    }
    raw->status = AsyncStatus::Succeeded;
    if (type == kObjectType) {
      raw->object = *static_cast<const Ref<Object>*>(asset.get());
    } else {
      raw->result = asset;
    }
  });
  return op;
}

// Counts the matches now, in catalogue order; the completion builds them in turn, passes them to
// `each` and gives `pack` the list for the result. One failed asset fails the whole load, though
// `each` has by then received those that could be built.
std::shared_ptr<detail::AssetOp> Assets::StartLabels(const std::vector<std::string>& labels, LabelMerge merge,
                                                     std::type_index type,
                                                     std::function<void(const std::shared_ptr<const void>&)> each,
                                                     Pack pack) {
  EnsureCatalogue();
  auto op = NewOp(detail::AssetOp::Kind::Labels, {});
  detail::AssetOp* raw = op.get();
  int frames = 1;
  bool never = false;
  bool fail = false;
  for (const CatalogueEntry& entry : catalogue_.Entries()) {
    // An empty label list matches nothing. Without this test all_of over no labels would be true,
    // and an intersection would take every readable entry.
    if (labels.empty() || !CanRead(entry, type)) continue;
    const bool matches =
        merge == LabelMerge::Union
            ? std::any_of(labels.begin(), labels.end(), [&](const std::string& l) { return entry.HasLabel(l); })
            : std::all_of(labels.begin(), labels.end(), [&](const std::string& l) { return entry.HasLabel(l); });
    if (!matches) continue;
    op->addresses.push_back(entry.address);
    ++slots_[entry.address].count;
    const AssetScript script = ScriptFor(entry.address);
    // The slowest script sets the pace: matches asking for 2 and 5 frames complete together after
    // 5. A single `never` holds back the whole load.
    frames = std::max(frames, script.frames);
    never = never || script.never;
    fail = fail || script.fail;
  }
  op->holdsCount = true;
  Schedule(op, never ? 0 : frames, [this, raw, type, fail, each = std::move(each), pack = std::move(pack)] {
    std::vector<std::shared_ptr<const void>> assets;
    std::string errors;
    for (const std::string& address : raw->addresses) {
      const CatalogueEntry* e = catalogue_.Find(address);
      std::string error = fail && ScriptFor(address).fail ? "scripted failure" : std::string();
      std::shared_ptr<const void> asset = e != nullptr && error.empty() ? Materialise(*e, type, error) : nullptr;
      if (asset == nullptr) {
        errors += (errors.empty() ? "" : "; ") + address + ": " + error;
        continue;
      }
      assets.push_back(asset);
      if (each) each(asset);
      // `each` may release the handle, which gives the counts back; nothing more is built or set
      // then.
      if (!raw->valid) return;
    }
    if (!errors.empty()) {
      engine_.GetJournal().Error(kChannel, "A label load failed: " + errors);
      Fail(*raw, errors);
      return;
    }
    // No matches is a success too: after one frame `pack` receives an empty list.
    raw->status = AsyncStatus::Succeeded;
    raw->result = pack(assets);
  });
  return op;
}

// The count taken here passes to the instance on success and is given back at once on failure.
// holdsCount stays true only while the operation itself owns it, which is how ReleaseOp knows what
// to undo.
Handle<Object> Assets::InstantiateAsync(std::string_view address, Object* parent) {
  EnsureCatalogue();
  auto op = NewOp(detail::AssetOp::Kind::Instance, std::string(address));
  detail::AssetOp* raw = op.get();
  const CatalogueEntry* entry = catalogue_.Find(address);
  if (entry == nullptr || entry->type != kTemplateType) {
    const std::string problem = entry == nullptr
                                    ? "Unknown asset address '" + std::string(address) + "'"
                                    : "'" + entry->address + "' is a " + entry->type + " record, not a template";
    engine_.GetJournal().Error(kChannel, problem, {{"address", std::string(address)}});
    Schedule(op, 1, [this, raw, problem] { Fail(*raw, problem); });
    return Handle<Object>(op);
  }
  ++slots_[entry->address].count;
  op->holdsCount = true;
  const AssetScript script = ScriptFor(address);
  const std::string key = entry->address;
  // At completion a null parent could mean a destroyed one or none asked for; this flag tells them
  // apart.
  const bool hadParent = parent != nullptr;
  Ref<Object> parentRef(parent);
  Schedule(op, script.never ? 0 : std::max(1, script.frames), [this, raw, script, key, hadParent, parentRef] {
    std::string error;
    Object* under = parentRef.Get();
    // A parent destroyed on the way is a scene change or a quit that came
    // before the instance: nothing is left to put it under, and whoever still
    // waits reads the failure on the handle. It is no fault of the asset.
    const bool parentGone = !script.fail && hadParent && under == nullptr;
    if (script.fail) {
      error = "scripted failure";
    } else if (parentGone) {
      error = "the parent was destroyed before the instance was made";
    }
    const CatalogueEntry* e = catalogue_.Find(key);
    std::shared_ptr<const void> asset;
    if (error.empty() && e != nullptr) asset = Materialise(*e, kObjectType, error);
    // Null covers a failure already named, a missing entry and a cached Ref whose template no
    // longer exists; the last two have no text yet.
    Object* tmpl = asset != nullptr ? static_cast<const Ref<Object>*>(asset.get())->Get() : nullptr;
    if (tmpl == nullptr) {
      if (error.empty()) error = "the template is gone";
      engine_.GetJournal().Write(
          parentGone ? Level::Info : Level::Error, kChannel,
          (parentGone ? "Dropped the instance of '" : "Cannot instantiate '") + key + "': " + error,
          {{"address", key}});
      Fail(*raw, error);
      raw->holdsCount = false;
      Drop(key, false);
      return;
    }
    Object& instance = engine_.Instantiate(*tmpl, under, false);
    raw->status = AsyncStatus::Succeeded;
    raw->object = Ref<Object>(instance);
    raw->holdsCount = false;  // the instance holds it now
    // The count stays up alongside this number: two live instances and no other holders read count
    // 2, instances 2.
    ++slots_[key].instances;
    instances_.push_back(Instance{Ref<Object>(instance), key});
  });
  return Handle<Object>(op);
}

// Lowers the numbers, stopping at zero, and leaves the asset in place for SweepUnused.
void Assets::Drop(const std::string& address, bool instance) {
  auto it = slots_.find(address);
  if (it == slots_.end()) return;
  if (it->second.count > 0) --it->second.count;
  if (instance && it->second.instances > 0) --it->second.instances;
}

void Assets::ReleaseOp(const std::shared_ptr<detail::AssetOp>& op) {
  if (op == nullptr || !op->valid) {
    engine_.GetJournal().Warning(kChannel, "Release of a handle that is not valid (never set or already released)");
    return;
  }
  // Cleared before any count goes back, so that copies of the handle read invalid and a completion
  // already running stops at its next check.
  op->valid = false;
  op->callbacks.clear();
  if (op->status == AsyncStatus::Pending && op->completion != 0) engine_.GetCompletions().Cancel(op->completion);
  switch (op->kind) {
    case detail::AssetOp::Kind::Init:
      break;
    case detail::AssetOp::Kind::Load:
      if (op->holdsCount) Drop(op->address, false);
      break;
    case detail::AssetOp::Kind::Labels:
      if (op->holdsCount) {
        for (const std::string& address : op->addresses) Drop(address, false);
      }
      break;
    case detail::AssetOp::Kind::Instance:
      // While pending, the count goes back. After success the object is set, so the instance is
      // released and destroyed. After failure the count is already back and the object is null, so
      // nothing is left to do.
      if (op->holdsCount) {
        Drop(op->address, false);
      } else if (Object* instance = op->object.Get()) {
        ReleaseInstance(*instance);
      }
      break;
  }
  op->holdsCount = false;
}

// Ignores objects that InstantiateAsync did not make or that were released before. The record is
// removed ahead of Destroy, so a nested release of the same object would find nothing.
void Assets::ReleaseInstance(Object& instance) {
  auto it = std::find_if(instances_.begin(), instances_.end(),
                         [&](const Instance& i) { return i.object.Get() == &instance; });
  if (it == instances_.end()) return;
  const std::string address = it->address;
  instances_.erase(it);
  Drop(address, true);
  engine_.Destroy(instance);
}

// Lets go of the slots' own share of uncounted assets; a caller's shared pointer still keeps its
// asset alive. The slots remain, and a later load builds the asset again.
int Assets::SweepUnused() {
  int freed = 0;
  for (auto& [address, slot] : slots_) {
    if (slot.count == 0 && slot.asset != nullptr) {
      slot.asset.reset();
      ++freed;
    }
  }
  engine_.GetJournal().Info(kChannel, "Swept " + std::to_string(freed) + " unused assets");
  return freed;
}

int Assets::Count(std::string_view address) const {
  auto it = slots_.find(address);
  return it != slots_.end() ? it->second.count : 0;
}

int Assets::InstanceCount(std::string_view address) const {
  auto it = slots_.find(address);
  return it != slots_.end() ? it->second.instances : 0;
}

bool Assets::IsResident(std::string_view address) const {
  auto it = slots_.find(address);
  return it != slots_.end() && it->second.asset != nullptr;
}

// Instances are already included, through the counts they took over.
int Assets::TotalCount() const {
  int total = 0;
  for (const auto& [address, slot] : slots_) total += slot.count;
  return total;
}

// Feeds the records straight into `table` without touching slots or counts, and returns how many
// it accepted, not how many were found.
int Assets::LoadLocalization(Localization& table) {
  EnsureCatalogue();
  int taken = 0;
  for (const CatalogueEntry& entry : catalogue_.Entries()) {
    if (entry.type != kLocalizationType || entry.data == nullptr) continue;
    // The table may hold earlier problems; only those this entry adds are journalled under its
    // file.
    const std::size_t before = table.Problems().size();
    const std::string source = entry.source + " (" + entry.address + ")";
    if (table.LoadJson(entry.data->dump(), source)) ++taken;
    for (std::size_t i = before; i < table.Problems().size(); ++i) {
      const LocalizationProblem& p = table.Problems()[i];
      engine_.GetJournal().Error(kChannel, "Localisation " + p.source + ": " + p.message, {{"file", entry.source}});
    }
  }
  return taken;
}

}  // namespace engine
