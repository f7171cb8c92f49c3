/*
 * Each component does its work inside one engine callback. The static `s_SceneArt` links the scene
 * art parts: enabling fills it, destroying empties it and `Show` reads it.
 */
#include "core/scene/scene_helpers.h"

#include <string>

#include "core/utils/scene_checks.h"
#include "engine/core/engine.h"
#include "engine/ui/label.h"

void AvoidDestruction::OnStart() { GetEngine().MarkPersistent(GetObject()); }

void DeactivateOnStart::OnStart() { GetObject().SetActive(false); }

engine::Ref<engine::Object> SceneArtReferencer::s_SceneArt;

void SceneArtReferencer::Show(bool show) {
  if (!GameUtils::IsPlaying()) return;
  if (engine::Object* art = s_SceneArt.Get()) art->SetActive(show);
}

// Runs on every enable, so switching a component off and on again takes the registration back.
void SceneArtReferencer::OnEnabled() { s_SceneArt = GetObject(); }

void SceneArtReferencer::OnDestroyed() { s_SceneArt = {}; }

void TextComponentVersion::OnStart() {
  if (engine::Label* label = GetObject().Get<engine::Label>()) {
    label->SetText("v" + GetEngine().GetDevice().appVersion);
  }
}
