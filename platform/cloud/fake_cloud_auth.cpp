#include "platform/cloud/fake_cloud_auth.h"

#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/core/engine.h"
#include "platform/cloud/cloud_accounts.h"
#include "platform/script/later.h"
#include "platform/script/redact.h"

namespace platform {

namespace {
constexpr const char* kChannel = "cloud.auth";
constexpr const char* kSignedOut = "The user is signed out.";
}  // namespace

class FakeCloudUser;

struct FakeCloudAuth::Shared {
  Shared(engine::Engine& e, CloudAccounts& a, std::string name, FakeCloudAuth& self)
      : engine(e), accounts(a), appName(std::move(name)), owner(self) {}

  engine::Engine& engine;
  CloudAccounts& accounts;
  std::string appName;
  FakeCloudAuth& owner;
  CallScript<CloudAuthCall> script;
  engine::Event<CloudAuth&> idTokenChanged;
  std::shared_ptr<FakeCloudUser> current;

  void Journal(const char* what, std::vector<engine::JournalField> fields) {
    std::vector<engine::JournalField> all;
    all.reserve(fields.size() + 1);
    all.push_back(engine::JournalField{"app", appName});
    for (auto& field : fields) all.push_back(std::move(field));
    engine.GetJournal().Info(kChannel, what, std::move(all));
  }
  // Called on the worker context, where the client raises it.
  void RaiseTokenChanged() {
    Journal("IdTokenChanged", {});
    idTokenChanged.Invoke(owner);
  }
  void RaiseTokenChangedLater();
  CloudUserPtr SignIn(const CloudAccount& account);
};

class FakeCloudUser : public CloudUser, public std::enable_shared_from_this<FakeCloudUser> {
 public:
  FakeCloudUser(std::weak_ptr<FakeCloudAuth::Shared> shared, CloudAccount account)
      : shared_(std::move(shared)), account_(std::move(account)) {}

  std::string UserId() const override { return account_.userId; }
  bool IsAnonymous() const override { return account_.anonymous; }
  std::string Email() const override {
    std::lock_guard lock(mutex_);
    return account_.email;
  }
  bool IsEmailVerified() const override {
    std::lock_guard lock(mutex_);
    return account_.emailVerified;
  }

  engine::AsyncResult<std::string> GetIdToken(bool forceRefresh) override {
    auto shared = shared_.lock();
    if (!shared) return Gone<std::string>();
    shared->Journal("GetIdToken", {{"user", account_.userId}, {"forceRefresh", forceRefresh ? "true" : "false"}});
    auto self = shared_from_this();
    FakeCloudAuth::Shared* raw = shared.get();
    std::function<void()> after;
    if (forceRefresh) after = [raw] { raw->RaiseTokenChanged(); };
    return CompleteLater<std::string>(
        shared->engine, shared->script.Next(CloudAuthCall::GetIdToken), CompletesOn::Worker, shared,
        [self, raw, forceRefresh] {
          if (self->SignedOut()) throw std::runtime_error(kSignedOut);
          std::string token = forceRefresh ? std::string() : raw->accounts.CurrentIdToken(self->account_.userId);
          if (token.empty()) token = raw->accounts.IssueIdToken(self->account_.userId);
          return token;
        },
        std::move(after));
  }

  engine::AsyncResult<engine::Unit> Reload() override {
    auto shared = shared_.lock();
    if (!shared) return Gone<engine::Unit>();
    shared->Journal("Reload", {{"user", account_.userId}});
    auto self = shared_from_this();
    FakeCloudAuth::Shared* raw = shared.get();
    return CompleteLater<engine::Unit>(shared->engine, shared->script.Next(CloudAuthCall::Reload), CompletesOn::Worker,
                                       shared, [self, raw] {
                                         if (self->SignedOut()) throw std::runtime_error(kSignedOut);
                                         auto fresh = raw->accounts.Find(self->account_.userId);
                                         if (!fresh) throw std::runtime_error("The user account was not found.");
                                         std::lock_guard lock(self->mutex_);
                                         self->account_.email = fresh->email;
                                         self->account_.emailVerified = fresh->emailVerified;
                                         return engine::Unit{};
                                       });
  }

  void MarkSignedOut() {
    std::lock_guard lock(mutex_);
    signedOut_ = true;
  }
  bool SignedOut() const {
    std::lock_guard lock(mutex_);
    return signedOut_;
  }

 private:
  // The client is gone (torn down with its engine): nothing can complete
  // later, so the call fails at once.
  template <class T>
  static engine::AsyncResult<T> Gone() {
    engine::AsyncResult<T> result;
    result.Fail("The cloud client is gone.");
    return result;
  }

  std::weak_ptr<FakeCloudAuth::Shared> shared_;
  mutable std::mutex mutex_;
  CloudAccount account_;
  bool signedOut_ = false;
};

void FakeCloudAuth::Shared::RaiseTokenChangedLater() {
  RunLater(engine, 1, CompletesOn::Worker, owner.shared_, [this] { RaiseTokenChanged(); });
}

CloudUserPtr FakeCloudAuth::Shared::SignIn(const CloudAccount& account) {
  accounts.IssueIdToken(account.userId);
  accounts.RememberSignIn(appName, account.userId);
  if (current) current->MarkSignedOut();
  current = std::make_shared<FakeCloudUser>(owner.shared_, account);
  return current;
}

FakeCloudAuth::FakeCloudAuth(engine::Engine& engine, CloudAccounts& accounts, std::string appName)
    : shared_(std::make_shared<Shared>(engine, accounts, std::move(appName), *this)) {
  if (auto remembered = accounts.RememberedSignIn(shared_->appName)) {
    if (auto account = accounts.Find(*remembered)) {
      shared_->current = std::make_shared<FakeCloudUser>(shared_, *account);
    }
  }
}

FakeCloudAuth::~FakeCloudAuth() = default;

CloudUserPtr FakeCloudAuth::CurrentUser() { return shared_->current; }

engine::AsyncResult<CloudUserPtr> FakeCloudAuth::SignInWithCustomToken(std::string customToken) {
  shared_->Journal("SignInWithCustomToken", {{"token", Redacted(customToken)}});
  Shared* raw = shared_.get();
  return CompleteLater<CloudUserPtr>(
      raw->engine, raw->script.Next(CloudAuthCall::SignInWithCustomToken), CompletesOn::Worker, shared_,
      [raw, token = std::move(customToken)] {
        auto account = raw->accounts.RedeemCustomToken(token);
        if (!account) {
          std::rethrow_exception(NestedError({"One or more errors occurred.", "An internal error has occurred.",
                                              "The custom token is not one this project issued."}));
        }
        return raw->SignIn(*account);
      },
      [raw] { raw->RaiseTokenChanged(); });
}

engine::AsyncResult<CloudUserPtr> FakeCloudAuth::SignInAnonymously() {
  shared_->Journal("SignInAnonymously", {});
  Shared* raw = shared_.get();
  return CompleteLater<CloudUserPtr>(
      raw->engine, raw->script.Next(CloudAuthCall::SignInAnonymously), CompletesOn::Worker, shared_,
      [raw] { return raw->SignIn(raw->accounts.CreateAnonymous()); }, [raw] { raw->RaiseTokenChanged(); });
}

void FakeCloudAuth::SignOut() {
  auto& current = shared_->current;
  shared_->Journal("SignOut", {{"user", current ? current->UserId() : std::string()}});
  if (!current) return;
  shared_->accounts.ForgetSignIn(shared_->appName);
  current->MarkSignedOut();
  current.reset();
  shared_->RaiseTokenChangedLater();
}

engine::Event<CloudAuth&>& FakeCloudAuth::IdTokenChanged() { return shared_->idTokenChanged; }

CallScript<CloudAuthCall>& FakeCloudAuth::Script() { return shared_->script; }

void FakeCloudAuth::RefreshIdToken() {
  auto& current = shared_->current;
  shared_->Journal("RefreshIdToken", {{"user", current ? current->UserId() : std::string()}});
  if (!current) return;
  shared_->accounts.IssueIdToken(current->UserId());
  shared_->RaiseTokenChangedLater();
}

const std::string& FakeCloudAuth::AppName() const { return shared_->appName; }

}  // namespace platform
