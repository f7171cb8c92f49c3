// The account flags of the player document (each value is its mask) and
// the tutorial step they give.
#pragma once

#include <cstdint>

namespace Model {

enum class AccountFlag : int32_t {
  SKILL = 1,
  ARENA_PASSES = 2,
  STORE = 4,
  TUTOS_COMPLETED = 8,
  RAIDS = 16,
  REMEMBER_OPEN_CHESTS = 32,
  BUY_CHESTS = 64,
  TUTO_01 = 128,
  TUTO_02 = 256,
  TUTO_03 = 512,
  TUTO_04 = 1024,
  TUTO_05 = 2048,
  USERNAME_CHANGED = 4096,
  TUTORIAL_STARTED = 8192,
  // Every flag bit; bit 31 is never a flag.
  MAX = 0x7FFFFFFF,
};

enum class TutorialStep : int32_t {
  TUTO_01 = 0,
  TUTO_02 = 1,
  TUTO_03 = 2,
  TUTO_04 = 3,
  TUTO_05 = 4,
  COMPLETED = 5,
  COUNT = 6
};

constexpr int32_t Mask(AccountFlag flag) { return static_cast<int32_t>(flag); }

constexpr bool HasFlag(int32_t flags, AccountFlag flag) { return (flags & Mask(flag)) != 0; }

// Setting ORs the mask in; clearing keeps the flag bits without it, which
// also clears bit 31.
constexpr int32_t WithFlag(int32_t flags, AccountFlag flag, bool set) {
  return set ? (flags | Mask(flag)) : (flags & (Mask(AccountFlag::MAX) & ~Mask(flag)));
}

// Only the highest completed step counts.
constexpr TutorialStep CurrentTutorialStep(int32_t flags) {
  if (HasFlag(flags, AccountFlag::TUTO_05) || HasFlag(flags, AccountFlag::TUTOS_COMPLETED))
    return TutorialStep::COMPLETED;
  if (HasFlag(flags, AccountFlag::TUTO_04)) return TutorialStep::TUTO_05;
  if (HasFlag(flags, AccountFlag::TUTO_03)) return TutorialStep::TUTO_04;
  if (HasFlag(flags, AccountFlag::TUTO_02)) return TutorialStep::TUTO_03;
  if (HasFlag(flags, AccountFlag::TUTO_01)) return TutorialStep::TUTO_02;
  return TutorialStep::TUTO_01;
}

}  // namespace Model
