// The three train classes: the slower the train, the more points a km.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/kamenicky.h"

namespace rally::scorer {

struct TrainClass {
  std::string_view Label;
  std::uint32_t Multiplier;
};

inline constexpr TrainClass kStoppingTrain{"Os"_kam, 6};
inline constexpr TrainClass kSemiFastTrain{"Sp"_kam, 5};
inline constexpr TrainClass kExpressTrain{"R "_kam, 4};

// Background of a ride line; without colour mode every ride is on black.
constexpr int RideBackground(bool colourMode, std::uint32_t multiplier) {
  if (!colourMode) return 0;
  switch (multiplier) {
    case 4:
      return 4;  // red
    case 5:
      return 1;  // blue
    default:
      return 0;
  }
}

}  // namespace rally::scorer
