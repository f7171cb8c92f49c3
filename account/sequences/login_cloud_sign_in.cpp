// The cloud sign-in steps of `LoginManager`: with the custom token the game
// backend issued, or anonymously while an account is being created. The
// client finishes a sign-in on its own thread; the outcome is classified
// and reported on the main thread, and a successful step then waits until
// the persistent session has stored the account's first id token.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "account/login/login_manager.h"
#include "account/sequences/sequence_steps.h"
#include "net/cloud/cloud_services.h"

namespace account {

namespace {

enum class SignInKind { CustomToken, Anonymous };

struct SignInOutcome {
  BackendResponseCode reported;
  std::string text;
  // What the step itself ends with.
  BackendResponseCode record;
};

// A line break and the innermost message of a nested failure; empty for a
// failure of one message, a cancel or a success.
std::string FailureDetail(const net::CloudUserTask& task) {
  const std::vector<std::string> messages = task.Errors();
  return messages.size() >= 2 ? "\n" + messages.back() : std::string();
}

SignInOutcome Classify(const net::CloudUserTask& task, SignInKind kind) {
  const bool anonymous = kind == SignInKind::Anonymous;
  const std::string detail = FailureDetail(task);
  const BackendResponseCode failedStep =
      anonymous ? BackendResponseCode::INTERNAL_ERROR : BackendResponseCode::CONNECTION_ERROR;
  switch (task.Status()) {
    case engine::AsyncStatus::Cancelled:
      return {BackendResponseCode::INTERNAL_ERROR, Tr("LOGIN/TID_TEXT_LOGIN_CANCELED") + detail, failedStep};
    case engine::AsyncStatus::Failed:
      return {BackendResponseCode::INTERNAL_ERROR,
              std::string("An error ocurred: Check your credentials and connection") + (anonymous ? "" : " ") + detail,
              failedStep};
    case engine::AsyncStatus::Succeeded:
      return {BackendResponseCode::SUCCESS, anonymous ? std::string() : Tr("LOGIN/TID_TEXT_LOGIN_SUCCESSFULL"),
              BackendResponseCode::SUCCESS};
    case engine::AsyncStatus::Pending:
      break;
  }
  return {BackendResponseCode::CONNECTION_ERROR, Tr("ERROR/TID_CONNECTION_ERROR") + detail,
          BackendResponseCode::CONNECTION_ERROR};
}

// Starts the sign-in and reports its outcome once, on the main thread; the
// record takes the step's own code.
void ReportSignIn(engine::Component& owner, const net::CloudUserTask& signIn, SignInKind kind,
                  const std::shared_ptr<ui::kit::ResultRecord>& record, LoginResultCallback callback) {
  std::weak_ptr<ui::kit::ResultRecord> weak = record;
  HandOverToMainThread<std::shared_ptr<net::ICloudUser>>(
      owner, signIn, [weak, kind, callback = std::move(callback)](const net::CloudUserTask& done) {
        const auto r = weak.lock();
        if (r == nullptr) return;
        const SignInOutcome outcome = Classify(done, kind);
        Report(callback, outcome.reported, outcome.text);
        r->code = outcome.record;
      });
}

}  // namespace

engine::Task LoginManager::LoginSessionWithCustomToken(std::string token, LoginResultCallback callback) {
  LoginSession* session = Session();
  if (session != nullptr) session->SetQXTokenReceived(false);
  net::ICloudAuthService* auth = net::CloudServices::Auth();
  if (auth == nullptr) {
    Report(callback, BackendResponseCode::CONNECTION_ERROR, Tr("ERROR/TID_CONNECTION_ERROR"));
    co_return;
  }
  const auto record = std::make_shared<ui::kit::ResultRecord>();
  ReportSignIn(*this, auth->SignInWithCustomToken(token), SignInKind::CustomToken, record, std::move(callback));
  co_await engine::Until([&record] { return record->Answered(); });
  if (record->code == BackendResponseCode::SUCCESS && session != nullptr)
    co_await engine::Until([&session] { return session->IsQXTokenReceived(); });
}

engine::Task LoginManager::LoginAnonimous(LoginResultCallback callback) {
  LoginSession* session = Session();
  net::ICloudAuthService* auth = net::CloudServices::Auth();
  if (session != nullptr) {
    // An anonymous account already signed in keeps its token: nothing new
    // is awaited after the sign-in.
    const std::shared_ptr<net::ICloudUser> current = auth != nullptr ? auth->GetCurrentUser() : nullptr;
    session->SetQXTokenReceived(current != nullptr && current->IsAnonymous());
  }
  if (auth == nullptr) {
    Report(callback, BackendResponseCode::CONNECTION_ERROR, Tr("ERROR/TID_CONNECTION_ERROR"));
    co_return;
  }
  const auto record = std::make_shared<ui::kit::ResultRecord>();
  ReportSignIn(*this, auth->SignInAnonymously(), SignInKind::Anonymous, record, std::move(callback));
  co_await engine::Until([&record] { return record->Answered(); });
  if (record->code == BackendResponseCode::SUCCESS && session != nullptr)
    co_await engine::Until([&session] { return session->IsQXTokenReceived(); });
}

}  // namespace account
