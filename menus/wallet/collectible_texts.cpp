/*
 * Turns a collectible notification into the two values its wording needs, a definition id and a
 * serial number, and puts a collectible's name and number into a translated sentence.
 * ReadCollectibleSubject picks the record type from the notification's type, ReadPayload parses
 * the payload as that record, and SubjectOf checks it. Each refusal on that path logs its reason
 * through WarnSkipped, so a caller that gets no subject has nothing left to report.
 */
#include "menus/wallet/collectible_texts.h"

#include <vector>

#include "core/text/composite_format.h"
#include "core/text/translation.h"
#include "engine/core/engine.h"
#include "model/json/backend_json.h"
#include "sim/records/match_data_json.h"
#include "sim/records/owned_items_json.h"

namespace menus {

namespace {

using Model::NotificationType;

// A missing payload is parsed as empty text, so it needs no branch of its own. A failed read with
// no error message is logged as "empty payload"; any other carries the parser's message.
template <class Record>
std::optional<Record> ReadPayload(engine::Engine& engine, const PlayerNotification& notification) {
  Model::Json::ReadResult<Record> read = Model::Json::Read<Record>(notification.m_Payload.value_or(std::string()));
  if (!read.value) {
    WarnSkipped(engine, notification, read.error.empty() ? std::string("empty payload") : "payload: " + read.error);
  }
  // A member of a local is not moved implicitly on return, so without std::move the record would
  // be copied.
  return std::move(read.value);
}

// Takes the records' common base, so skills, skins, emotes and the hero inside a mint pass the
// same checks. Both checks come before the dereferences in the return that rely on them.
std::optional<CollectibleSubject> SubjectOf(engine::Engine& engine, const PlayerNotification& notification,
                                            const Raid::InstanceData& record) {
  if (!record.m_DefId || record.m_DefId->empty()) {
    WarnSkipped(engine, notification, "no definition id");
    return std::nullopt;
  }
  if (!record.IsCollectible()) {
    WarnSkipped(engine, notification, "no collectible");
    return std::nullopt;
  }
  return CollectibleSubject{*record.m_DefId, record.m_Collectible->m_Number};
}

template <class Record>
std::optional<CollectibleSubject> ReadSubject(engine::Engine& engine, const PlayerNotification& notification) {
  std::optional<Record> record = ReadPayload<Record>(engine, notification);
  if (!record) return std::nullopt;
  return SubjectOf(engine, notification, *record);
}

}  // namespace

// With the name "Tidal Mend" and the number 4, the new-collectible term gives "New collectible:
// Tidal Mend #4".
std::string CollectibleChangeText(std::string_view term, const std::string& name, std::int64_t number) {
  if (term.empty()) return std::string();
  return GameUtils::FormatComposite(GameUtils::GetTranslation(term), {name, std::to_string(number)});
}

std::optional<CollectibleSubject> ReadCollectibleSubject(engine::Engine& engine,
                                                         const PlayerNotification& notification) {
  switch (notification.m_Type) {
    case NotificationType::SKILL_ADD:
    case NotificationType::SKILL_REMOVE:
    case NotificationType::SKILL_MINT:
      return ReadSubject<Raid::SkillInstanceData>(engine, notification);
    case NotificationType::HERO_ADD:
    case NotificationType::HERO_REMOVE:
      return ReadSubject<Raid::SkinInstanceData>(engine, notification);
    case NotificationType::EMOTE_ADD:
    case NotificationType::EMOTE_REMOVE:
      return ReadSubject<Raid::EmoteInstanceData>(engine, notification);
    // A mint payload wraps the hero's record in its own m_Collectible, so it is unwrapped here
    // before SubjectOf can check it.
    case NotificationType::HERO_MINT: {
      std::optional<PlayerNotification::HeroMintPayload> mint =
          ReadPayload<PlayerNotification::HeroMintPayload>(engine, notification);
      if (!mint) return std::nullopt;
      if (!mint->m_Collectible) {
        WarnSkipped(engine, notification, "no minted hero");
        return std::nullopt;
      }
      return SubjectOf(engine, notification, *mint->m_Collectible);
    }
    default:
      WarnSkipped(engine, notification, "not about a collectible");
      return std::nullopt;
  }
}

void WarnSkipped(engine::Engine& engine, const PlayerNotification& notification, const std::string& why) {
  engine.GetJournal().Warning("menus.treasure", "notification skipped: " + why,
                              {{"type", std::to_string(static_cast<std::int32_t>(notification.m_Type))}});
}

}  // namespace menus
