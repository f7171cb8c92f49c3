#include "engine/core/ref_remap.h"

namespace engine {

namespace {
thread_local RefRemap* activeRemap = nullptr;
}

RefBase::RefBase(const RefBase& other) : set_(other.set_), target_(other.target_), token_(other.token_) {
  if (RefRemap* remap = RefRemap::Active(); remap != nullptr && other.IsAlive()) remap->Register(this, target_);
}

RefBase::~RefBase() {
  if (RefRemap* remap = RefRemap::Active(); remap != nullptr) remap->Forget(this);
}

RefRemap::RefRemap() : previous_(activeRemap) { activeRemap = this; }

RefRemap::~RefRemap() {
  if (!resolved_) activeRemap = previous_;
}

RefRemap* RefRemap::Active() { return activeRemap; }

void RefRemap::Resolve() {
  activeRemap = previous_;
  resolved_ = true;
  for (auto& [handle, original] : fixups_) {
    auto found = map_.find(original);
    if (found != map_.end()) handle->Bind(found->second);
  }
  fixups_.clear();
}

}  // namespace engine
