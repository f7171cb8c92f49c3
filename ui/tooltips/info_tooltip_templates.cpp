/*
 * Assembles the object trees that info tooltips are cloned from. MakeTemplate builds one tree, and
 * BuildInfoTooltipTemplates calls it four times and stores the results in the manager's prefab
 * references. The four trees have the same structure here and differ only in name.
 */
#include "ui/tooltips/info_tooltip_templates.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "ui/tooltips/info_tooltip_handler.h"
#include "ui/tooltips/info_tooltip_manager.h"

namespace ui {

namespace {

// The handler's references point into the template's own tree. The text and the arrows are
// children of the box, so moving the box carries them along.
engine::Object& MakeTemplate(engine::Engine& engine, const std::string& name,
                             const InfoTooltipHandlerServices& services) {
  engine::Object& root = engine.CreateTemplate(name);
  auto& handler = root.Add<InfoTooltipHandler>(services);
  engine::Object& box = engine.CreateObject("Box", &root);
  handler.m_TextBox = &box.Add<engine::RectNode>();
  handler.m_TooltipText = &engine.CreateObject("Text", &box).Add<engine::Label>();
  handler.TLArrow = &engine.CreateObject("TL", &box);
  handler.TRArrow = &engine.CreateObject("TR", &box);
  handler.BLArrow = &engine.CreateObject("BL", &box);
  handler.BRArrow = &engine.CreateObject("BR", &box);
  return root;
}

}  // namespace

void BuildInfoTooltipTemplates(InfoTooltipManager& manager, engine::Object& parent) {
  engine::Engine& engine = parent.GetEngine();
  manager.m_TooltipContainer = &engine.CreateObject("InfoTooltips", &parent);
  manager.m_TooltipCameraSpaceContainer = &engine.CreateObject("InfoTooltipsCameraSpace", &parent);
  // All four templates get this same part of the manager, whichever look is shown later.
  const InfoTooltipHandlerServices& tooltips = manager.m_Tooltips;
  manager.m_InfoTooltipPrefab = &MakeTemplate(engine, "InfoTooltip", tooltips);
  manager.m_InfoTooltipPrefab_Mobile = &MakeTemplate(engine, "InfoTooltip_Mobile", tooltips);
  manager.m_InfoTooltipPrefab_Black = &MakeTemplate(engine, "InfoTooltip_Black", tooltips);
  manager.m_InfoTooltipPrefab_Black_Mobile = &MakeTemplate(engine, "InfoTooltip_Black_Mobile", tooltips);
}

}  // namespace ui
