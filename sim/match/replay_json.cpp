/*
 * Reads and writes replays and their rounds as JSON, and implements the part of a round's side
 * that switches between a kept record and text. Field lists are shared by reading and writing for
 * the plain records, while rounds and replays have functions of their own because their sides and
 * queues need converting first. A side holds either a record or text, and the other member is
 * cleared at each switch. Reading a text side parses it on demand, so malformed text surfaces then
 * and not when it is stored.
 */
#include "sim/match/replay_json.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/json/json.h"
#include "sim/records/match_data_json.h"
#include "sim/values/url_encoding.h"

namespace Raid {

namespace {

// The record type is a template parameter so that one field list can serve both a const record
// being written and a mutable one being read. The names are the JSON keys, so renaming one breaks
// stored replays.
template <class V, class R>
void SkillActionFields(V& visit, R& r) {
  visit("caster", r.caster);
  visit("skill", r.skill);
  visit("target", r.target);
}

template <class V, class R>
void PowerActionFields(V& visit, R& r) {
  visit("power", r.power);
  visit("target", r.target);
}

template <class V, class R>
void PerkActionFields(V& visit, R& r) {
  visit("perk", r.perk);
  visit("target", r.target);
}

template <class V, class R>
void ServerActionsFields(V& visit, R& r) {
  visit("mulligan", r.mulligan);
  visit("actions", r.actions);
  visit("powers", r.powers);
  visit("perks", r.perks);
}

// Queues pass through vectors for JSON; a missing queue stays missing and does not turn into an
// empty array.
template <class T>
std::optional<std::vector<T>> ToVector(const std::optional<FifoQueue<T>>& queue) {
  if (!queue) return std::nullopt;
  return std::vector<T>(queue->begin(), queue->end());
}

template <class T>
std::optional<FifoQueue<T>> ToQueue(const std::optional<std::vector<T>>& array) {
  if (!array) return std::nullopt;
  return FifoQueue<T>(array->begin(), array->end());
}

}  // namespace

RAID_JSON_RECORD(SkillAction, SkillActionFields)
RAID_JSON_RECORD(PowerAction, PowerActionFields)
RAID_JSON_RECORD(PerkAction, PerkActionFields)
RAID_JSON_RECORD(ServerActions, ServerActionsFields)

void FromJson(const Json::Value& json, ServerRoundActions& out) {
  // Starting from the present texts means that a text the reader does not touch is put back as it
  // was.
  std::optional<std::string> text1 = out.Text1();
  std::optional<std::string> text2 = out.Text2();
  Json::ReadObject(json, out, [&text1, &text2](Json::FieldReader& visit, ServerRoundActions& round) {
    visit("actions1", text1);
    visit("actions2", text2);
    visit("m_SkillInstances1", round.m_SkillInstances1);
    visit("m_SkillInstances2", round.m_SkillInstances2);
  });
  // Leaves before SetText, which would drop a kept record and hold its text instead.
  if (json.IsNull()) return;
  out.SetText1(std::move(text1));
  out.SetText2(std::move(text2));
  // Either form carries a side: the parsed record wins over the text.
  const auto readSide = [&json](std::string_view name) -> std::optional<std::optional<ServerActions>> {
    // The outer optional tells whether the member is present, the inner one whether it holds a
    // record. An absent member therefore leaves the side's text alone.
    if (Json::FindMember(json, name) == nullptr) return std::nullopt;
    std::optional<ServerActions> side;
    Json::ReadMember(json, name, side);
    return side;
  };
  // Must follow SetText1 and SetText2: the last call on a side decides its form.
  if (auto side = readSide("m_Actions1")) out.SetActions1(std::move(*side));
  if (auto side = readSide("m_Actions2")) out.SetActions2(std::move(*side));
}

void ToJson(Json::Writer& writer, const ServerRoundActions& in) {
  writer.BeginObject();
  Json::FieldWriter visit(writer);
  visit("actions1", in.Text1());
  visit("actions2", in.Text2());
  // Derived from the sides for whoever reads the JSON; FromJson does not read these two back.
  visit("m_HasActions1", in.HasActions1());
  visit("m_HasActions2", in.HasActions2());
  // A side whose text is no record (a round from outside that the simulator
  // refused, and recorded before refusing it) has no parsed form: it is
  // written by its text alone, so that it reads back, and is refused, as it
  // came.
  const auto parsedSide = [&visit](std::string_view name, const ServerRoundActions& round, bool first) {
    // Declared outside the try block because `side` may point into it until the visit below. For a
    // kept record it stays empty and `side` points into the round.
    std::optional<ServerActions> parsed;
    const std::optional<ServerActions>* side = nullptr;
    try {
      side = first ? &round.ReadActions1(parsed) : &round.ReadActions2(parsed);
    } catch (const Json::JsonError&) {
      return;
    }
    visit(name, *side);
  };
  parsedSide("m_Actions1", in, true);
  parsedSide("m_Actions2", in, false);
  visit("m_SkillInstances1", in.m_SkillInstances1);
  visit("m_SkillInstances2", in.m_SkillInstances2);
  writer.EndObject();
}

void FromJson(const Json::Value& json, Replay& out) {
  std::optional<std::vector<ServerRoundActionsPtr>> queueInputs = ToVector(out.m_QueueInputs);
  std::optional<std::vector<int32_t>> queueSeeds = ToVector(out.m_QueueSeeds);
  Json::ReadObject(json, out, [&](Json::FieldReader& visit, Replay& replay) {
    visit("m_QueueInputs", queueInputs);
    visit("m_QueueSeeds", queueSeeds);
    visit("m_Inputs", replay.m_Inputs);
    visit("m_Seeds", replay.m_Seeds);
    visit("m_SurrenderIndex", replay.m_SurrenderIndex);
  });
  // An array that is missing gives a missing queue, unlike RestoreQueues, which always creates
  // both.
  out.m_QueueInputs = ToQueue(queueInputs);
  out.m_QueueSeeds = ToQueue(queueSeeds);
}

void ToJson(Json::Writer& writer, const Replay& in) {
  writer.BeginObject();
  Json::FieldWriter visit(writer);
  visit("m_QueueInputs", ToVector(in.m_QueueInputs));
  visit("m_QueueSeeds", ToVector(in.m_QueueSeeds));
  visit("m_Inputs", in.m_Inputs);
  visit("m_Seeds", in.m_Seeds);
  visit("m_SurrenderIndex", in.m_SurrenderIndex);
  writer.EndObject();
}

void ServerRoundActions::Side::Keep(std::optional<ServerActions> record) {
  // A perk id that is not plain ASCII may not read back as it was written
  // (invalid UTF-8 is replaced on the way), so a record with such an id is
  // always read from its text. Every other field is a small integer, and
  // an ASCII text is written so that it reads back unchanged.
  const auto readsBackUnchanged = [](const PerkAction& action) {
    return !action.perk ||
           std::all_of(action.perk->begin(), action.perk->end(), [](char c) { return (c & 0x80) == 0; });
  };
  // The whole record goes to text if one perk id has a byte of 0x80 or above: an id with "é" is
  // enough, while "perk_1" leaves the record kept.
  if (record && record->perks && !std::all_of(record->perks->begin(), record->perks->end(), readsBackUnchanged)) {
    SetText(Json::Serialize(*record));
    return;
  }
  // A null record is kept as well: Has() is then true and Text() gives "null", which differs from
  // a side that sent nothing.
  m_Kept = true;
  m_Record = std::move(record);
  m_Text.reset();
}

void ServerRoundActions::Side::SetText(std::optional<std::string> text) {
  m_Kept = false;
  m_Record.reset();
  m_Text = std::move(text);
}

// A side held as text returns null and loses that text too, so a caller that still needs it must
// read it first. Moving from m_Record leaves an emptied record in place, which SetText then
// clears.
std::optional<ServerActions> ServerRoundActions::Side::Take() {
  std::optional<ServerActions> record = m_Kept ? std::move(m_Record) : std::nullopt;
  SetText(std::nullopt);
  return record;
}

std::optional<std::string> ServerRoundActions::Side::Text() const {
  if (!m_Kept) return m_Text;
  return m_Record ? Json::Serialize(*m_Record) : std::string("null");
}

// The kept record is returned without touching `parsed`. Text is parsed again on each call and
// nothing is cached, so hold on to the result when reading a side repeatedly.
const std::optional<ServerActions>& ServerRoundActions::Side::Read(std::optional<ServerActions>& parsed) const {
  if (m_Kept) return m_Record;
  parsed = m_Text ? Json::Parse<std::optional<ServerActions>>(*m_Text) : std::nullopt;
  return parsed;
}

ServerRoundActions::ServerRoundActions(std::optional<ServerActions> player1, std::optional<ServerActions> player2) {
  m_Side1.Keep(std::move(player1));
  m_Side2.Keep(std::move(player2));
}

// Without a seed queue the arrays are not refilled, so whatever they already hold is written.
// Either way they are null afterwards, and the queues are left as they were.
std::string Replay::ToUrlEncodedJson() {
  FillArraysFromQueues();
  const std::string text = Json::Serialize(*this);
  m_Inputs.reset();
  m_Seeds.reset();
  return UrlEncodeQueryValue(text);
}

}  // namespace Raid
