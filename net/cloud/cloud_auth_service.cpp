/*
 * Wraps the platform's authentication client and passes its id tokens on to listeners. Initialize
 * has to run first: until it finds the client, sign-ins return a failed task and sign-out does
 * nothing. The user wrapper and the listener list sit in a shared block behind one mutex, and
 * callbacks hold that block weakly so they don't keep it alive. A token change travels from the
 * client's event through a token fetch to a post on the main thread, where the listeners are
 * called.
 */
#include "net/cloud/cloud_auth_service.h"

#include <exception>
#include <stdexcept>

#include "engine/core/engine.h"
#include "net/cloud/cloud_services.h"
#include "platform/cloud/cloud_client.h"

namespace net {

namespace {

// The failure of the client's task as an exception with the same nested
// messages (outer first), so the caller sees what the client said.
std::exception_ptr AsException(const std::vector<std::string>& messages) {
  if (messages.empty()) return std::make_exception_ptr(std::runtime_error("The sign-in failed."));
  std::exception_ptr error = std::make_exception_ptr(std::runtime_error(messages.back()));
  // Builds the chain from the innermost message outwards. For {A, B, C} it starts with C, wraps it
  // in B at index 1 and then in A at index 0; a single message skips the loop.
  for (std::size_t i = messages.size() - 1; i-- > 0;) {
    try {
      // throw_with_nested picks up the exception being handled, so the inner try rethrows the
      // chain so far to make it current. The outer catch then keeps the new, longer chain.
      try {
        std::rethrow_exception(error);
      } catch (...) {
        std::throw_with_nested(std::runtime_error(messages[i]));
      }
    } catch (...) {
      error = std::current_exception();
    }
  }
  return error;
}

}  // namespace

CloudAuthService::CloudAuthService(engine::Engine& engine) : engine_(engine) {}

CloudAuthService::~CloudAuthService() {
  std::lock_guard lock(shared_->mutex);
  // A relay that is still queued on the main thread checks this flag and then calls no listener.
  shared_->alive = false;
  shared_->listeners.clear();
}

std::shared_ptr<ICloudUser> CloudAuthService::GetCurrentUser() const {
  std::lock_guard lock(shared_->mutex);
  return shared_->currentUser;
}

void CloudAuthService::AddTokenListener(const void* owner, TokenListener listener) {
  std::lock_guard lock(shared_->mutex);
  // The callback sits behind a shared_ptr, so copying the list for a relay shares the callable
  // instead of duplicating it.
  shared_->listeners.push_back({owner, std::make_shared<TokenListener>(std::move(listener))});
}

void CloudAuthService::RemoveTokenListener(const void* owner) {
  std::lock_guard lock(shared_->mutex);
  std::erase_if(shared_->listeners, [owner](const Listener& l) { return l.owner == owner; });
}

void CloudAuthService::Initialize() {
  platform::CloudApp* app = CloudServices::App();
  if (app == nullptr) return;
  m_Auth = &app->Auth();
  std::weak_ptr<Shared> weak = shared_;
  m_Auth->IdTokenChanged().Add(shared_.get(), [this, weak](platform::CloudAuth& sender) {
    const std::shared_ptr<Shared> shared = weak.lock();
    if (shared == nullptr) return;
    {
      std::lock_guard lock(shared->mutex);
      if (!shared->alive) return;
    }
    OnIdTokenChanged(sender);
  });
  // Picks up a user who was already signed in before the subscription was made.
  RefreshCurrentUser();
}

void CloudAuthService::RefreshCurrentUser() {
  // The client is asked before the mutex is taken, so the lock is never held during that call.
  platform::CloudUserPtr user = m_Auth != nullptr ? m_Auth->CurrentUser() : nullptr;
  std::lock_guard lock(shared_->mutex);
  if (user == nullptr) {
    shared_->currentUser.reset();
    return;
  }
  // An existing wrapper is kept and only its inner user replaced, so pointers handed out earlier
  // show the new user. Once a refresh has found no user, the next one gets a new wrapper.
  if (shared_->currentUser == nullptr) shared_->currentUser = std::make_shared<CloudUser>();
  shared_->currentUser->m_User = std::move(user);
}

CloudUserTask CloudAuthService::SignIn(engine::AsyncResult<platform::CloudUserPtr> signIn) {
  CloudUserTask task;
  std::weak_ptr<Shared> weak = shared_;
  signIn.Then([this, weak, task](const engine::AsyncResult<platform::CloudUserPtr>& done) mutable {
    if (done.Succeeded()) {
      // The sign-in worked, but the service is gone and has no user to hand out, so the task ends
      // as cancelled.
      if (weak.expired()) {
        task.Cancel();
        return;
      }
      // Must come before GetCurrentUser, which would otherwise return the state from before this
      // sign-in.
      RefreshCurrentUser();
      task.Succeed(GetCurrentUser());
    } else if (done.Failed()) {
      task.Fail(AsException(done.Errors()));
    } else {
      task.Cancel();
    }
  });
  return task;
}

CloudUserTask CloudAuthService::SignInWithCustomToken(const std::string& token) {
  if (m_Auth == nullptr) {
    CloudUserTask task;
    task.Fail("The cloud authentication is not initialised.");
    return task;
  }
  return SignIn(m_Auth->SignInWithCustomToken(token));
}

CloudUserTask CloudAuthService::SignInAnonymously() {
  if (m_Auth == nullptr) {
    CloudUserTask task;
    task.Fail("The cloud authentication is not initialised.");
    return task;
  }
  return SignIn(m_Auth->SignInAnonymously());
}

bool CloudAuthService::IsSignedInWithAccount() const {
  if (m_Auth == nullptr) return false;
  // Asks the client itself, not the stored wrapper, so the answer doesn't depend on the last
  // refresh.
  const platform::CloudUserPtr user = m_Auth->CurrentUser();
  return user != nullptr && !user->IsAnonymous();
}

void CloudAuthService::SignOut() {
  if (m_Auth != nullptr && m_Auth->CurrentUser() != nullptr) m_Auth->SignOut();
}

void CloudAuthService::OnIdTokenChanged(platform::CloudAuth& sender) {
  if (&sender != m_Auth) return;
  const platform::CloudUserPtr user = sender.CurrentUser();
  if (user == nullptr) return;
  std::weak_ptr<Shared> weak = shared_;
  // Taken out here so that the fetch callback captures the dispatcher and the weak block, not the
  // service.
  engine::MainThread* dispatcher = &engine_.GetDispatcher();
  user->GetIdToken(false).Then([weak, dispatcher](const engine::AsyncResult<std::string>& fetched) {
    // The client's thread: only the hand-over happens here.
    dispatcher->Post([weak, fetched] {
      const std::shared_ptr<Shared> shared = weak.lock();
      if (shared == nullptr) return;
      std::vector<Listener> listeners;
      {
        std::lock_guard lock(shared->mutex);
        if (!shared->alive || shared->listeners.empty()) return;
        // Copied so that the callbacks run without the mutex: a listener may add or remove
        // listeners without deadlocking, and such a change counts from the next relay on.
        listeners = shared->listeners;
      }
      const std::string* token = fetched.Value();
      // A fetch that yielded no token ends here, and the listeners hear nothing of it.
      if (token == nullptr) return;
      for (const Listener& listener : listeners) (*listener.callback)(*token);
    });
  });
}

}  // namespace net
