// `AssetHandler<T>`: one asset named by an address, loaded on first demand
// and shared by everyone who asks for it. Callers asking while the load runs
// are queued and served in order when it completes; later callers are served
// at once, inside their call. `Release` gives the asset back; the next ask
// starts a fresh load, and callbacks queued before the release never run.
// A failed load serves the empty result (null) the same way.
//
// Definitions hold these as fields; the memory manager releases them when
// their screens close. A copy names the same asset but starts idle (it shares
// no load), so a copied definition never serves another's callers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/asset_handle.h"
#include "engine/assets/assets.h"
#include "engine/core/engine.h"

template <class T>
class AssetHandler {
 public:
  using Asset = std::shared_ptr<const T>;
  using Callback = std::function<void(const Asset&)>;
  // Names one queued callback for RemoveCallback; 0 names none.
  using CallbackId = std::uint64_t;

  AssetHandler() = default;
  explicit AssetHandler(std::string assetRef) : m_AssetRef(std::move(assetRef)) {}
  AssetHandler(const AssetHandler& other) : m_AssetRef(other.m_AssetRef) {}
  AssetHandler& operator=(const AssetHandler& other) {
    if (this != &other) {
      Release();
      m_AssetRef = other.m_AssetRef;
    }
    return *this;
  }
  virtual ~AssetHandler() = default;

  // The address of the asset; empty when none is set.
  std::string m_AssetRef;

  // Whether the address names an asset of the current engine's catalogue.
  bool IsReferenceValid() const {
    engine::Assets* assets = CurrentAssets();
    return !m_AssetRef.empty() && assets != nullptr && assets->IsValidKey(m_AssetRef);
  }

  // Serves `callback` the asset: queued while the load runs, at once when it
  // is done. Without a valid reference nothing is loaded and the callback is
  // dropped (0 is returned): callers that count pending loads test
  // IsReferenceValid first.
  CallbackId LoadAsset(Callback callback) {
    if (m_AssetHandle.IsValid()) {
      if (!m_AssetHandle.IsDone()) return Queue(std::move(callback));
      if (callback) callback(m_AssetHandle.Shared());
      return 0;
    }
    if (!StartLoad()) return 0;
    return Queue(std::move(callback));
  }

  // Takes a queued callback out (nothing when it is not there).
  void RemoveCallback(CallbackId id) {
    for (auto it = m_Callbacks.begin(); it != m_Callbacks.end(); ++it) {
      if (it->id == id) {
        m_Callbacks.erase(it);
        return;
      }
    }
  }

  // Forgets the queued callbacks and gives the load back to the asset system.
  virtual void Release() {
    m_Callbacks.clear();
    if (m_AssetHandle.IsValid()) {
      engine::Engine* engine = engine::Engine::Current();
      if (engine != nullptr && m_AssetHandle.Op()->engine == engine)
        engine->Facility<engine::Assets>().Release(m_AssetHandle);
    }
    m_AssetHandle = {};
  }

  const engine::Handle<T>& GetHandle() const { return m_AssetHandle; }
  bool IsLoading() const { return m_AssetHandle.IsValid() && !m_AssetHandle.IsDone(); }
  bool IsLoaded() const { return m_AssetHandle.IsDone(); }

 protected:
  // The load's completion: serves every queued callback in order, re-reading
  // the queue's length at each step; the queue is kept until Release.
  virtual void OnLoadCompleted(const engine::Handle<T>& handle) {
    const Asset asset = handle.Shared();
    for (std::size_t i = 0; i < m_Callbacks.size(); ++i) {
      if (m_Callbacks[i].fn) m_Callbacks[i].fn(asset);
    }
  }

  // Starts the load of m_AssetRef; false (nothing started) without a valid
  // reference.
  bool StartLoad() {
    if (!IsReferenceValid()) return false;
    m_AssetHandle = CurrentAssets()->template Load<T>(m_AssetRef);
    std::weak_ptr<char> alive = alive_;
    m_AssetHandle.OnCompleted([this, alive](const engine::Handle<T>& handle) {
      if (!alive.expired()) OnLoadCompleted(handle);
    });
    return true;
  }

  engine::Handle<T> m_AssetHandle;

 private:
  struct Queued {
    CallbackId id;
    Callback fn;
  };

  static engine::Assets* CurrentAssets() {
    engine::Engine* engine = engine::Engine::Current();
    return engine != nullptr ? &engine->Facility<engine::Assets>() : nullptr;
  }

  CallbackId Queue(Callback callback) {
    const CallbackId id = ++lastId_;
    m_Callbacks.push_back({id, std::move(callback)});
    return id;
  }

  std::vector<Queued> m_Callbacks;
  CallbackId lastId_ = 0;
  // Watched by the load's completion: a handler that died meanwhile is not
  // called back.
  std::shared_ptr<char> alive_ = std::make_shared<char>('\0');
};
