// `StatusEffectHandler`: the icon of one status effect of one character, in
// a character HUD's row, the hero overview, a character tab and the summary
// tab: its HUD picture, its amount, a frame when guaranteed, the prediction
// material for a planned status, and a keyword tooltip. The last icon of a
// HUD row can take the extra-status form that stands for the statuses that
// do not fit. `StatusDisplayData` is the record a HUD keeps per shown
// status. The icon is the view the tooltips read of it.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset_sprite.h"
#include "engine/core/component.h"
#include "engine/core/tracked.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "sim/records/status_effect_view.h"
#include "ui/tooltips/fight_views.h"

class StatusEffectDef;

namespace fight {

class StatusEffectHandler : public engine::Component, public ui::StatusEffectHandlerView {
 public:
  static constexpr float kTooltipScale = 1.2f;

  // One shown status: whether it belongs to a HUD over the board, its
  // definition (not owned), its values, its character and whether a
  // planned action would bring it.
  struct StatusDisplayData {
    StatusDisplayData() = default;
    StatusDisplayData(bool isHud, const StatusEffectDef* def, Raid::StatusEffectView status, std::string characterId,
                      bool isPrediction);
    // The status's id is the definition's.
    StatusDisplayData(bool isHud, const StatusEffectDef* def, Raid::Expiration expiration, Raid::Decimal amount,
                      bool guaranteed, bool firstRound, std::string characterId, bool isPrediction);

    // The definition, the status id and both flags stay.
    void UpdateValues(Raid::Expiration expiration, Raid::Decimal amount, bool guaranteed, bool firstRound,
                      std::string characterId);

    bool m_IsHUD = false;
    const StatusEffectDef* m_StatusEffectDef = nullptr;
    Raid::StatusEffectView m_Status;
    std::string m_CharacterId;
    bool m_IsPrediction = false;
  };

  StatusEffectHandler() = default;
  StatusEffectHandler(const StatusEffectHandler&) = default;

  const StatusEffectDef* m_StatusEffectDef = nullptr;
  engine::Ref<engine::Image> m_Image;
  std::shared_ptr<engine::Material> m_PredictionMaterial;
  engine::Ref<engine::Image> m_GuaranteedFrameImage;
  engine::Ref<engine::Label> m_CooldownTextfield;
  Raid::Expiration m_Expiration = Raid::Expiration::NEVER;
  float m_Amount = 0.0f;
  bool m_Guaranteed = false;
  bool m_FirstRound = false;
  bool m_IsInvisible = false;
  std::string m_CharacterId;
  bool m_IsExtraStatusDisplay = false;
  bool m_IsPrediction = false;
  bool m_IsHUD = false;

  void SetStatusEffect(bool isHud, const StatusEffectDef* def, Raid::Expiration expiration, bool guaranteed,
                       bool firstRound, float amount, const std::string& characterId, bool isPrediction);
  void SetStatusEffect(const StatusDisplayData& record);
  // Takes another icon's status (not its HUD, prediction, character or
  // extra-status flags); the tooltip is not rewritten.
  void CopyStatusEffect(const StatusEffectHandler& other);
  // The hero overview's copy of a record, with its prediction look.
  void CopyStatusEffectOverview(const StatusDisplayData& record);
  // The icon stands for the statuses a HUD row has no room for.
  void MakeExtraStatus(const std::string& characterId, const engine::SpritePtr& sprite);
  // Nothing in the extra-status form.
  void SetBlank();

  const StatusEffectDef* GetStatusEffectDef() const override { return m_StatusEffectDef; }
  bool IsFirstRound() const override { return m_FirstRound; }

  // The text the keyword tooltip shows for a status in its first round or
  // not.
  static std::string TooltipText(const StatusEffectDef& def, bool firstRound);

 private:
  void RefreshVisuals();
  void SetupTooltip();
};

}  // namespace fight
