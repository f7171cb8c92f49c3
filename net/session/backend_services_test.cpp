#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/worker_context.h"
#include "net/cloud/cloud_services.h"
#include "net/cloud/database_manager.h"
#include "net/session/backend_manager.h"
#include "net/testing/rest_fixture.h"
#include "net/testing/session_stand_ins.h"
#include "net/tracking/tracking_service.h"

namespace {

// A distinctive text, so that finding it in the journal could only mean that the token was logged.
constexpr const char* kPushToken = "push-TOKEN-0123456789abcdef";

class BackendServicesTest : public net_testing::SessionTest {
 protected:
  BackendServicesTest()
      : object_(harness_->CreateObject("Managers")),
        backend_(object_.Add<net::BackendManager>()),
        tracking_(object_.Add<net::TrackingService>()),
        database_(object_.Add<net::DatabaseManager>()) {
    backend_.m_BackendPointingTo = BackendTarget::PROD;
    root_.environmentReceived = false;
    net::SessionSlotsOf(harness_.GetEngine()).auth.Fill(auth_);
  }
  // Empties the slot while auth_ still exists, as members are destroyed after this body.
  ~BackendServicesTest() override { net::SessionSlotsOf(harness_.GetEngine()).auth.Clear(); }

  // The index of the first journal entry of the channel and text, or -1.
  long IndexOf(const std::string& channel, const std::string& text) {
    // Positions in the journal stand for time, so comparing two results tells which entry came
    // first.
    const auto entries = harness_.GetJournal().Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].channel == channel && entries[i].text == text) return static_cast<long>(i);
    }
    return -1;
  }

  // Declared first because the three components are added to it, and members are initialised in
  // the order of their declaration.
  engine::Object& object_;
  net::BackendManager& backend_;
  net::TrackingService& tracking_;
  net::DatabaseManager& database_;
  net_testing::RecordingAuth auth_;
};

TEST_F(BackendServicesTest, NothingStartsBeforeTheDeviceIsOnlineAndTheEnvironmentKnown) {
  // First neither condition holds, then only the internet one; several frames each time give the
  // update hook its chance to start too early.
  harness_.Step(3);
  root_.internetReachable = true;
  harness_.Step(3);
  EXPECT_FALSE(backend_.m_ServicesInitStarted);
  EXPECT_FALSE(backend_.m_IsLoaded);
  EXPECT_EQ(IndexOf("attribution", "Start"), -1);
  EXPECT_EQ(net::CloudServices::Auth(), nullptr);
}

TEST_F(BackendServicesTest, OnceCrashReportsAreFatalExceptionsCaughtInHooksAreReported) {
  struct Throwing : engine::Component {
    // Throws on every update, so each step yields one more exception to count.
    void OnUpdate() override { throw std::runtime_error("hook failed"); }
  };
  engine::Object& failing = harness_->CreateObject("Failing");
  failing.Add<Throwing>();
  harness_.Step();
  EXPECT_TRUE(services_.crashes.Reports().empty()) << "not before the services are set up";
  root_.internetReachable = true;
  root_.environmentReceived = true;
  ASSERT_TRUE(harness_.StepUntil([&] { return backend_.m_IsLoaded; }, 20));
  ASSERT_TRUE(services_.crashes.UncaughtAreFatal());
  // Frames stepped while waiting may already have added reports, so the count is taken here and
  // only the growth over one further frame is checked.
  const std::size_t before = services_.crashes.Reports().size();
  harness_.Step();
  const auto reports = services_.crashes.Reports();
  ASSERT_EQ(reports.size(), before + 1);
  EXPECT_EQ(reports.back(), std::vector<std::string>{"hook failed"});
}

TEST_F(BackendServicesTest, ExceptionsOfDispatcherJobsAndCompletionsAreReportedToo) {
  root_.internetReachable = true;
  root_.environmentReceived = true;
  ASSERT_TRUE(harness_.StepUntil([&] { return backend_.m_IsLoaded; }, 20));
  engine::Engine& engine = harness_.GetEngine();
  const std::size_t before = services_.crashes.Reports().size();
  bool laterJobRan = false;
  engine.GetDispatcher().Post([] { throw std::runtime_error("job failed"); });
  // Shows that a throwing job does not keep the jobs queued after it from running.
  engine.GetDispatcher().Post([&laterJobRan] { laterJobRan = true; });
  engine.ScheduleCompletion(1, [] { throw std::logic_error("completion failed"); });
  // Not every throw is a std::exception; it is reported all the same.
  engine.ScheduleCompletion(1, [] { throw 7; });
  harness_.Step(2);
  EXPECT_TRUE(laterJobRan);
  const auto reports = services_.crashes.Reports();
  // One job and two completions throw, which makes three. The text of the third is left unchecked,
  // since a thrown int has no what().
  ASSERT_EQ(reports.size(), before + 3);
  EXPECT_EQ(reports[before], std::vector<std::string>{"job failed"});
  EXPECT_EQ(reports[before + 1], std::vector<std::string>{"completion failed"});
}

TEST_F(BackendServicesTest, ServicesAreSetUpOnceInOrder) {
  root_.internetReachable = true;
  root_.environmentReceived = true;
  ASSERT_TRUE(harness_.StepUntil([&] { return backend_.m_IsLoaded; }, 20));
  // Extra frames after loading: a set-up that ran again would raise the counts below from 1 to 2.
  harness_.Step(5);
  EXPECT_EQ(harness_.GetJournal().Count("cloud.app", "CheckAndFixDependencies"), 1u);
  EXPECT_EQ(harness_.GetJournal().Count("attribution", "Start"), 1u);

  const std::vector<long> order = {
      IndexOf("attribution", "Start"),
      IndexOf("cloud.app", "CheckAndFixDependencies"),
      IndexOf("crash", "SetReportUncaughtExceptionsAsFatal"),
      IndexOf("tracking", "IncrementEvent 00_RealtimeDatabaseInitialized"),
      IndexOf("analytics", "LogEvent"),
      IndexOf("permission", "Request"),
  };
  // A missing entry reads -1, and positions such as -1, 4, 6 are still sorted, so the order check
  // alone would miss an absent first step.
  for (long index : order) EXPECT_GE(index, 0);
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_EQ(auth_.calls, (std::vector<std::string>{"Init"}));
  EXPECT_TRUE(database_.m_IsLoaded);
  EXPECT_TRUE(services_.crashes.UncaughtAreFatal());
  // The first event must be the game opening, and at() throws on an empty list where an index
  // would read past its end.
  EXPECT_EQ(services_.analytics.Events().at(0).name, "fb_game_opened");
  EXPECT_EQ(services_.attribution.Events().at(0).name, "af_game_opened");
  EXPECT_EQ(harness_.GetJournal().CountAtLeast(engine::Level::Error), 0u);
}

TEST_F(BackendServicesTest, ReferralsAndPushTokensAreHandedOn) {
  root_.internetReachable = true;
  root_.environmentReceived = true;
  ASSERT_TRUE(harness_.StepUntil([&] { return backend_.m_IsLoaded; }, 20));
  services_.attribution.RaiseReferral("FRIEND42");
  services_.push.DeliverToken(kPushToken);
  harness_.Step(3);
  EXPECT_EQ(auth_.calls.back(), "HandleReferalCode FRIEND42");
  // Holds only if attribution was in the set of services when the push handler was added, as the
  // handler keeps the pointer from that moment.
  EXPECT_EQ(services_.attribution.UninstallToken(), kPushToken);
  EXPECT_FALSE(net_testing::JournalHolds(harness_.GetJournal(), kPushToken));
  EXPECT_EQ(harness_.GetJournal().CountAtLeast(engine::Level::Error), 0u);
}

TEST_F(BackendServicesTest, AnUnavailableDependencySendsItsLogAndQuits) {
  // Chosen before the root flags are set, because the check is made once, on the first update that
  // sees both.
  services_.cloud.SetDependencyStatus(platform::DependencyStatus::UnavailableMissing);
  root_.internetReachable = true;
  root_.environmentReceived = true;
  // A fixed number of steps, since m_IsLoaded is not expected to turn true and there is nothing to
  // wait for.
  harness_.Step(5);
  EXPECT_FALSE(backend_.m_IsLoaded);
  EXPECT_EQ(net_testing::ErrorLines(harness_).size(), 4u);  // two lines, each with its stack-trace line
  // The order proves that quitting comes from the callback of the log sending and not beside it.
  EXPECT_EQ(root_.calls, (std::vector<std::string>{"SendTrackingLogs logs/cloud-dependencies", "QuitApplication"}));
  // Still null because CreateServices is reached only when the dependencies are available.
  EXPECT_EQ(net::CloudServices::Auth(), nullptr);
}

}  // namespace
