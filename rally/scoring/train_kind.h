// The three train classes: the slower the train, the more points a km. The
// one table of them; every screen, file and picture takes a class from here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "common/kamenicky.h"

namespace rally::scoring {

// As route files name them: "os", "sp", "r".
enum class TrainKind { Stopping, SemiFast, Express };

struct TrainClass {
  TrainKind Kind;
  std::string_view Label;  // Kamenický, two characters; "R " ends in a space
  std::uint32_t PointsPerKm;
  // The PC text palette's colour of the class: karot's ride lines in colour
  // mode have it behind them, the drawing draws the ride in it.
  int ConsoleColour;
  const char* DrawingColour;

  // The label without its padding: "Os", "Sp", "R".
  constexpr std::string_view Letters() const { return Label.substr(0, Label.find(' ')); }
};

inline constexpr std::array<TrainClass, 3> kTrainClasses = {{
    {TrainKind::Stopping, "Os"_kam, 6, 0, "#000000"},  // black
    {TrainKind::SemiFast, "Sp"_kam, 5, 1, "#0000AA"},  // blue
    {TrainKind::Express, "R "_kam, 4, 4, "#AA0000"},   // red
}};

constexpr const TrainClass& ClassOf(TrainKind kind) {
  return kTrainClasses[static_cast<std::size_t>(kind)];
}

static_assert(ClassOf(TrainKind::Stopping).Kind == TrainKind::Stopping &&
                  ClassOf(TrainKind::SemiFast).Kind == TrainKind::SemiFast &&
                  ClassOf(TrainKind::Express).Kind == TrainKind::Express,
              "the table is in the order of the kinds");

inline constexpr const TrainClass& kStoppingTrain = ClassOf(TrainKind::Stopping);
inline constexpr const TrainClass& kSemiFastTrain = ClassOf(TrainKind::SemiFast);
inline constexpr const TrainClass& kExpressTrain = ClassOf(TrainKind::Express);

}  // namespace rally::scoring
