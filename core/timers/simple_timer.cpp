/*
 * Subtracts each frame's time delta from the countdown, with no floor.
 */
#include "core/timers/simple_timer.h"

#include "engine/core/engine.h"

void SimpleTimer::OnUpdate() { m_TargetTime -= GetEngine().GetTime().Delta(); }
