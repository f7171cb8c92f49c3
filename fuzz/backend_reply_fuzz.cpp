// A backend reply as the REST client meets it: the input's first byte picks
// the HTTP status and the envelope form (no payload, a number, a list of
// texts, the player data, a payload with a selection error detail, the
// identity platform's envelope, the end of a battle pass, a page of guilds,
// a hero level-up, a chest claim whose loot is text inside the payload, the
// awaitable GET), the rest is the body. Whatever comes, exactly one
// callback runs, in a later frame; a failure carries INTERNAL_ERROR or
// CONNECTION_ERROR; a success status that does not read is a connection
// error; the awaitable GET always ends in an envelope.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/settings/client_settings.h"
#include "engine/core/harness.h"
#include "fuzz/fuzz_check.h"
#include "model/guild/guild_data.h"
#include "model/player/player_data.h"
#include "model/player/selection_request.h"
#include "model/profile/profile_models.h"
#include "model/replies/paginated_response.h"
#include "model/replies/vorn_response.h"
#include "net/endpoints/inventory_api.h"
#include "net/endpoints/session_bodies.h"
#include "net/endpoints/tolk_response.h"
#include "net/rest/rest_client_helper.h"
#include "net/rest/rest_transport.h"
#include "platform/testing/fake_http.h"

namespace {

struct Rig {
  Rig() {
    harness->Facility<core::ClientSettings>().Override("validatorHostProd", "validator.fuzz.test");
    net::RestTransport& transport = harness->Facility<net::RestTransport>();
    transport.UseClient(http);
    transport.UseClientMaker([this] { return std::shared_ptr<platform::Http>(&http, [](platform::Http*) {}); });
    net::RestClientHelper::SetDefaultHeader("FBT", "fuzz-session");
  }
  engine::Harness harness;
  platform::FakeHttp http{harness.GetEngine()};
};

Rig& TheRig() {
  static Rig rig;
  return rig;
}

template <class Envelope>
void Typed(Rig& rig, bool successStatus) {
  int successes = 0;
  std::vector<BackendResponseCode> failures;
  auto outcome = net::RestClientHelper::Get<Envelope>(
      "reply", [&](const Envelope*) { ++successes; }, [&](BackendResponseCode code) { failures.push_back(code); });
  FUZZ_CHECK(successes == 0 && failures.empty());
  FUZZ_CHECK(rig.harness.StepUntil([&] { return outcome.IsDone(); }, 10));
  FUZZ_CHECK(successes + static_cast<int>(failures.size()) == 1);
  const net::RestOutcome<Envelope>* ended = outcome.Value();
  FUZZ_CHECK(ended != nullptr);
  if (!failures.empty()) {
    FUZZ_CHECK(!ended->value.has_value());
    FUZZ_CHECK(failures.front() ==
               (successStatus ? BackendResponseCode::CONNECTION_ERROR : BackendResponseCode::INTERNAL_ERROR));
  } else {
    FUZZ_CHECK(successStatus && ended->succeeded);
  }
}

// The chest claim reads its loot from text inside the payload.
void ChestClaim(Rig& rig, bool successStatus) {
  int successes = 0;
  std::vector<BackendResponseCode> failures;
  net::InventoryApi::ClaimChest(
      Model::ClaimPlayerChestRequest{}, [&](const net::InventoryApi::LootReply*) { ++successes; },
      [&](BackendResponseCode code) { failures.push_back(code); });
  FUZZ_CHECK(rig.harness.StepUntil([&] { return rig.http.Pending() == 0; }, 10));
  rig.harness.Step();
  FUZZ_CHECK(successes + static_cast<int>(failures.size()) == 1);
  if (!failures.empty()) {
    FUZZ_CHECK(failures.front() ==
               (successStatus ? BackendResponseCode::CONNECTION_ERROR : BackendResponseCode::INTERNAL_ERROR));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  Rig& rig = TheRig();
  const std::uint8_t pick = data[0];
  const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
  const bool successStatus = (pick & 0x80U) == 0;
  const unsigned form = pick % 11U;
  constexpr unsigned kChestClaim = 9;
  rig.http.Once(form == kChestClaim ? platform::HttpMethod::Post : platform::HttpMethod::Get,
                form == kChestClaim ? "/api/inventory/chests/claim" : "/api/reply",
                platform::FakeHttpAnswer::Reply(successStatus ? 200 : 500, body));
  switch (form) {
    case 0:
      Typed<Model::VornResponse<>>(rig, successStatus);
      break;
    case 1:
      Typed<Model::VornResponse<std::int32_t>>(rig, successStatus);
      break;
    case 2:
      Typed<Model::VornResponse<std::vector<std::string>>>(rig, successStatus);
      break;
    case 3:
      Typed<Model::VornResponse<Model::PlayerData>>(rig, successStatus);
      break;
    case 4:
      Typed<Model::VornResponse<std::int32_t, Model::SelectionErrorResponse>>(rig, successStatus);
      break;
    case 5:
      Typed<net::TolkResponse<std::int32_t>>(rig, successStatus);
      break;
    case 6:
      Typed<Model::VornResponse<net::EndBattlepassResponse>>(rig, successStatus);
      break;
    case 7:
      Typed<Model::VornResponse<Model::PaginatedResponse<Model::GuildData>>>(rig, successStatus);
      break;
    case 8:
      Typed<Model::VornResponse<Model::HeroUpdateResponse>>(rig, successStatus);
      break;
    case kChestClaim:
      ChestClaim(rig, successStatus);
      break;
    default: {
      auto task = net::RestClientHelper::GetAsync<Model::VornResponse<std::int32_t>>("reply");
      FUZZ_CHECK(rig.harness.StepUntil([&] { return task.IsDone(); }, 10));
      FUZZ_CHECK(task.Value() != nullptr);
      break;
    }
  }
  // The journal would grow without end over a run.
  rig.harness.GetJournal().Clear();
  return 0;
}
