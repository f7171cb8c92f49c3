// `Orientation`: the orientation manager as core reaches it.
#pragma once

class Orientation {
 public:
  virtual ~Orientation() = default;

  // A phone layout is in use.
  virtual bool IsMobile() const = 0;
};
