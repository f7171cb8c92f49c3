/*
 * Passes the engine's particles-stopped notification on to the listeners of `m_Callback`.
 */
#include "core/scene/scene_notifiers.h"

void ParticleSystemStoppedNotifier::OnParticlesStopped() { m_Callback.Invoke(); }
