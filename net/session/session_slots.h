// `SessionSlots`: where the parts of later layers that the backend session
// reaches are plugged in (see core/slots/slot.h): the persistent root's
// flags and services. One set per engine; tests fill them with recording
// stand-ins.
#pragma once

#include <functional>
#include <string>

#include "core/slots/slot.h"

namespace engine {
class Engine;
}

namespace net {

// The persistent root as the session reaches it.
class PersistentRootLink {
 public:
  virtual ~PersistentRootLink() = default;

  virtual bool IsInternetReachable() const = 0;
  // The environment request has been answered.
  virtual bool IsEnvironmentReceived() const = 0;
  // The build prefix sent with analytics events ("GOOGLE").
  virtual std::string GetBuildPrefix() const = 0;
  // The account was created in this run (`m_UserIsNew`).
  virtual bool IsUserNew() const = 0;
  // Posts the tracking logs to `path`; `onComplete` runs once the request
  // has ended whatever its result, `onSuccess` only after a success.
  virtual void SendTrackingLogs(const std::string& path, std::function<void()> onSuccess,
                                std::function<void()> onComplete) = 0;
  virtual void QuitApplication() = 0;
};

struct SessionSlots {
  Slot<PersistentRootLink> root;
};

SessionSlots& SessionSlotsOf(engine::Engine& engine);
// The slots of the current engine; null when no engine runs.
SessionSlots* CurrentSessionSlots();

// The implementation in one slot of the current engine, or null.
template <class I>
I* FindSessionSlot(Slot<I> SessionSlots::*slot) {
  SessionSlots* slots = CurrentSessionSlots();
  return slots != nullptr ? (slots->*slot).Get() : nullptr;
}

}  // namespace net
