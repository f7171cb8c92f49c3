/*
 * Builds the icon button and the row of such buttons. BuildKeywordButtonRow works out each centre
 * and calls BuildKeywordButton, which adds the handler first and then fills its references as Box
 * and the kit calls create the children. Box returns the text and hands back the container through
 * its last parameter, so both have to be stored in the same handler.
 */
#include "fight/cards/keyword_button_layout.h"

#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_node.h"
#include "fight/cards/keyword_button_handler.h"
#include "ui/kit/layout_kit.h"

namespace fight {

namespace {

namespace kit = ui::kit;
using C = KeywordButtonControls;

constexpr float kIconSide = 48.0f;
constexpr float kRowGap = 10.0f;
constexpr engine::Vec2 kBox{360.0f, 150.0f};
constexpr engine::Color kBoxColour{0.05f, 0.05f, 0.08f, 0.95f};

// A hidden description box and its text.
engine::Label& Box(engine::Object& button, const char* id, float y, engine::Ref<engine::Object>& container) {
  engine::Object& box = kit::Panel(button, id, {0.0f, y}, kBox, false);
  container = box;
  engine::Image& back = box.Add<engine::Image>();
  back.SetColor(kBoxColour);
  // The box takes no pointer hits, so it can't block what it covers.
  back.SetRaycastTarget(false);
  engine::Label& text = kit::TextLine(box, "Text", {0.0f, 0.0f}, {kBox.x - 20.0f, kBox.y - 16.0f}, 18.0f);
  text.SetRichText(true);
  return text;
}

}  // namespace

KeywordButtonHandler& BuildKeywordButton(engine::Object& parent, const std::string& id, engine::Vec2 at,
                                         const KeywordButtonServices& services) {
  engine::Object& button = kit::Panel(parent, id, at, {kIconSide, kIconSide});
  auto& handler = button.Add<KeywordButtonHandler>(services);
  handler.m_KeywordIcon = &kit::Image(button, C::kIcon, {0.0f, 0.0f}, {kIconSide, kIconSide});
  // Distance between centres: half the icon (24) plus half the box (75) plus a gap of 6 gives 105,
  // used upwards and, negated, downwards.
  const float offset = (kIconSide + kBox.y) * 0.5f + 6.0f;
  handler.m_TextDescriptionTop = &Box(button, C::kTop, offset, handler.m_ContainerDescriptionTop);
  handler.m_TextDescriptionBottom = &Box(button, C::kBottom, -offset, handler.m_ContainerDescriptionBottom);
  return handler;
}

void BuildKeywordButtonRow(engine::Object& row, int count, std::vector<engine::Ref<engine::Component>>& buttons,
                           const KeywordButtonServices& services) {
  const float step = kIconSide + kRowGap;
  // Centres the row on x = 0. With 4 buttons the step is 58, so they stand at -87, -29, 29 and 87.
  const float first = -step * static_cast<float>(count - 1) * 0.5f;
  for (int i = 0; i < count; ++i) {
    KeywordButtonHandler& button =
        BuildKeywordButton(row, "Keyword" + std::to_string(i), {first + step * static_cast<float>(i), 0.0f}, services);
    button.GetObject().SetActive(false);
    buttons.emplace_back(&button);
  }
}

}  // namespace fight
