/*
 * Implements the replay's two forms and the moves between them: queues that recording fills at the
 * back and playback empties from the front, and arrays for storage. A missing queue or array is
 * kept distinct from an empty one in comparisons and copies, while the enqueue methods create a
 * missing queue on first use. Rounds are passed around as shared pointers, so copying a replay
 * does not copy their inputs.
 */
#include "sim/match/replay.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace Raid {

namespace {

// Compares rounds by content, so two separately parsed replays can be equal; a null round equals
// only another null round.
bool SameRounds(const std::optional<std::vector<ServerRoundActionsPtr>>& a,
                const std::optional<std::vector<ServerRoundActionsPtr>>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  if (a->size() != b->size()) return false;
  for (std::size_t i = 0; i < a->size(); ++i) {
    const ServerRoundActionsPtr& x = (*a)[i];
    const ServerRoundActionsPtr& y = (*b)[i];
    if ((x == nullptr) != (y == nullptr)) return false;
    if (x && !(*x == *y)) return false;
  }
  return true;
}

std::optional<std::vector<ServerRoundActionsPtr>> AsVector(const std::optional<FifoQueue<ServerRoundActionsPtr>>& q) {
  if (!q) return std::nullopt;
  return std::vector<ServerRoundActionsPtr>(q->begin(), q->end());
}

}  // namespace

Replay::Replay() : m_QueueInputs(std::in_place), m_QueueSeeds(std::in_place) {}

Replay::Replay(std::vector<int32_t> seeds) : m_Inputs(std::in_place), m_Seeds(std::move(seeds)) {}

// Both forms take part: a replay with filled arrays differs from one holding the same rounds in
// its queues alone.
bool operator==(const Replay& a, const Replay& b) {
  return SameRounds(AsVector(a.m_QueueInputs), AsVector(b.m_QueueInputs)) && a.m_QueueSeeds == b.m_QueueSeeds &&
         SameRounds(a.m_Inputs, b.m_Inputs) && a.m_Seeds == b.m_Seeds && a.m_SurrenderIndex == b.m_SurrenderIndex;
}

int32_t Replay::GetSeedCount() const { return m_QueueSeeds ? static_cast<int32_t>(m_QueueSeeds->size()) : 0; }

int32_t Replay::GetRoundCount() const { return m_QueueInputs ? static_cast<int32_t>(m_QueueInputs->size()) : 0; }

// Even an empty list creates a missing queue, after which FillArraysFromQueues no longer returns
// early.
void Replay::EnqueueSeeds(const std::vector<int32_t>& seeds) {
  if (!m_QueueSeeds) m_QueueSeeds.emplace();
  m_QueueSeeds->append(seeds.begin(), seeds.end());
}

void Replay::EnqueueSeed(int32_t seed) {
  if (!m_QueueSeeds) m_QueueSeeds.emplace();
  m_QueueSeeds->push_back(seed);
}

void Replay::EnqueueRound(ServerRoundActionsPtr round) {
  if (!m_QueueInputs) m_QueueInputs.emplace();
  m_QueueInputs->push_back(std::move(round));
}

int32_t Replay::DequeueSeed() {
  if (GetSeedCount() < 1) throw std::out_of_range("the replay has no seed left");
  const int32_t seed = m_QueueSeeds->front();
  m_QueueSeeds->pop_front();
  return seed;
}

ServerRoundActionsPtr Replay::DequeueRound() {
  if (GetRoundCount() < 1) throw std::out_of_range("the replay has no round left");
  ServerRoundActionsPtr round = std::move(m_QueueInputs->front());
  m_QueueInputs->pop_front();
  return round;
}

// The constructor's empty queues are overwritten, so a queue missing here is missing in the copy
// too.
Replay Replay::CopyQueues() const {
  Replay copy;
  copy.m_QueueInputs = m_QueueInputs;
  copy.m_QueueSeeds = m_QueueSeeds;
  copy.m_SurrenderIndex = m_SurrenderIndex;
  return copy;
}

void Replay::AppendFrom(Replay& other, bool copyFirst) {
  // Moving a replay's queues behind themselves would never end.
  if (&other == this && !copyFirst) return;
  // Only a copying append needs a replay of its own.
  std::optional<Replay> copy;
  // The copy is taken before anything is appended, so a replay can be appended to itself: rounds
  // A, B become A, B, A, B.
  if (copyFirst) copy = other.CopyQueues();
  Replay& source = copyFirst ? *copy : other;
  while (source.GetRoundCount() > 0) EnqueueRound(source.DequeueRound());
  // With no seeds to move, a missing seed queue stays missing.
  if (source.GetSeedCount() > 0) {
    if (!m_QueueSeeds) m_QueueSeeds.emplace();
    while (source.GetSeedCount() > 0) m_QueueSeeds->push_back(source.DequeueSeed());
  }
}

// The seed queue alone decides: if it exists, a missing round queue yields an empty m_Inputs.
void Replay::FillArraysFromQueues() {
  if (!m_QueueSeeds) return;
  m_Inputs = AsVector(m_QueueInputs).value_or(std::vector<ServerRoundActionsPtr>());
  m_Seeds = std::vector<int32_t>(m_QueueSeeds->begin(), m_QueueSeeds->end());
}

// A missing array yields an empty queue here, and the arrays are kept.
void Replay::RestoreQueues() {
  m_QueueInputs.emplace();
  m_QueueSeeds.emplace();
  if (m_Inputs) m_QueueInputs->assign(m_Inputs->begin(), m_Inputs->end());
  if (m_Seeds) m_QueueSeeds->assign(m_Seeds->begin(), m_Seeds->end());
}

}  // namespace Raid
