// The hero details tour's own parts of the hero details popup, built over
// the popup and its skill book panel once both are: the tour's message
// panels and its click-to-continue hint on top of them, the skill book
// wired into the popup, and the lift on each card of the book.
#pragma once

namespace engine {
class Object;
}

namespace menus {

void BuildCharacterDetailsTour(engine::Object& root);

}  // namespace menus
