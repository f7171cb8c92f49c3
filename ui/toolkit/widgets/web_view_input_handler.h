// `WebViewInputHandler`: marks the input object of the embedded web view; it
// has no settings and no behaviour of its own.
#pragma once

#include "engine/core/component.h"

namespace ui {

class WebViewInputHandler : public engine::Component {};

}  // namespace ui
