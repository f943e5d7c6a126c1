#pragma once

#include "platform/stage/widgets/Text.hpp"

namespace morvantelisk {

// A gain or a loss that floats up from a seat, such as "+12.000".
class PointsLabel_MRVK : public stage::Text {
public:
  static PointsLabel_MRVK* create() { return stage::make<PointsLabel_MRVK>(); }

  void setPoints(long long points);
  // With `removeWhenDone` the label fades towards the end, and goes.
  void runAnimation(float seconds, float rise, bool removeWhenDone);

private:
  Widget* createCloneInstance() const override { return create(); }
};

}  // namespace morvantelisk
