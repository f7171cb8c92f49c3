// `CachedServerValue<T>`: one value the client fetches from a server and then
// reuses for a fixed lifetime. A read always answers at once with the last
// value (the type's default before the first); a read that finds the value
// missing or too old starts one fetch in the background, and listeners hear
// every newly stored value. A kind implements `Fetch` so that each fetch ends
// in exactly one `SetValue` or `OnFetchFailed`. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "core/errors/backend_response_code.h"
#include "engine/core/engine.h"
#include "engine/core/event.h"

namespace net {

// Now as Unix milliseconds (UTC): the engine's wall clock, or the system's
// when no engine runs.
inline std::int64_t CachedValueNowMs() {
  if (engine::Engine* engine = engine::Engine::Current()) return engine->GetClock().UtcNowMs();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

template <class T>
class CachedServerValue {
 public:
  using Listener = std::function<void(const T&)>;

  static constexpr std::int64_t kDefaultLifetimeMs = 30000;

  virtual ~CachedServerValue() = default;
  CachedServerValue(const CachedServerValue&) = delete;
  CachedServerValue& operator=(const CachedServerValue&) = delete;

  // A value has been stored at least once.
  bool HasValue() const { return m_LastFetchMs != 0; }

  // The stored value, or the type's default; starts a fetch when no value
  // was ever stored, or when the stored one is older than the lifetime, and
  // no fetch is in flight.
  T GetValue() {
    if (HasValue()) {
      if (!m_Requesting && CachedValueNowMs() - m_LastFetchMs > m_LifetimeMs) StartFetch();
      return m_Value;
    }
    if (!m_Requesting) StartFetch();
    return T{};
  }

  // `owner` identifies the listener for RemoveListener.
  void AddListener(const void* owner, Listener listener) { m_OnValueReceived.Add(owner, std::move(listener)); }
  void RemoveListener(const void* owner) { m_OnValueReceived.Remove(owner); }

  bool IsRequesting() const { return m_Requesting; }
  std::int64_t LastFetchMs() const { return m_LastFetchMs; }

 protected:
  CachedServerValue() = default;
  explicit CachedServerValue(std::int64_t lifetimeMs) : m_LifetimeMs(lifetimeMs) {}

  virtual void Fetch() = 0;

  void SetValue(T value) {
    m_Value = std::move(value);
    m_LastFetchMs = CachedValueNowMs();
    m_OnValueReceived.Invoke(m_Value);
    m_Requesting = false;
  }
  // The code is not used: a failure only ends the fetch.
  void OnFetchFailed(BackendResponseCode /*code*/) { m_Requesting = false; }

 private:
  void StartFetch() {
    m_Requesting = true;
    Fetch();
  }

  engine::Event<const T&> m_OnValueReceived;
  std::int64_t m_LifetimeMs = kDefaultLifetimeMs;
  bool m_Requesting = false;
  std::int64_t m_LastFetchMs = 0;
  T m_Value{};
};

}  // namespace net
