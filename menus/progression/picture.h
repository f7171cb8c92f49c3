// Shows a picture given by its address on an image, at the image's size;
// an empty address clears the image. Absent images are skipped.
#pragma once

#include <string>

namespace engine {
class Image;
}

namespace menus {

void ShowPicture(engine::Image* image, const std::string& address);

}  // namespace menus
