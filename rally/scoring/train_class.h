// The three train classes: the slower the train, the more points a km.
#pragma once

#include <cstdint>
#include <string_view>

#include "common/kamenicky.h"

namespace rally::scoring {

struct TrainClass {
  std::string_view Label;  // two characters; "R " ends in a space
  std::uint32_t Multiplier;
};

inline constexpr TrainClass kStoppingTrain{"Os"_kam, 6};
inline constexpr TrainClass kSemiFastTrain{"Sp"_kam, 5};
inline constexpr TrainClass kExpressTrain{"R "_kam, 4};

}  // namespace rally::scoring
