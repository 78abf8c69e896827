// What the edge cases and the random ones are built of: the referee's
// actions with their keys, and small station tables.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "testing/scoring_model/test_cases.h"

namespace rally::model {

inline constexpr int kN = 0, kNE = 1, kE = 2, kSE = 3, kS = 4, kW = 6, kNW = 7;
inline constexpr std::size_t kScorerTable = 500;

// The three roses of karot's step keys, slot by slot.
inline constexpr std::array<const char*, 8> kDigitKeys = {"8", "9", "6", "3", "2", "1", "4", "7"};
inline constexpr std::array<const char*, 8> kLetterKeys = {"o", "P", ";", "/", ".", ",", "K", "i"};
inline constexpr std::array<const char*, 8> kCursorKeys = {"\x1b[A", "\x1b[5~", "\x1b[C", "\x1b[6~",
                                                           "\x1b[B", "\x1b[F",  "\x1b[D", "\x1b[H"};

// A step by its digit key unless other keys are given.
Action Step(int slot, const char* keys = nullptr);
Action Undo(const char* keys = "\x7f");
Action Cancel(const char* keys = "s");
Action Close(int trainClass);
std::vector<Action> Steps(int slot, std::size_t count);
std::vector<Action> Join(std::initializer_list<std::vector<Action>> parts);

// A table as karot loads a map of `count` stations: 500 at least.
StationTable Table(std::size_t count);
void Name(StationTable& table, std::uint16_t station, std::string_view utf8,
          std::string_view abbreviation = "");
void OneWay(StationTable& table, std::uint16_t a, int slot, std::uint16_t b, std::uint8_t km);
// The link and its counterpart in the opposite direction.
void Both(StationTable& table, std::uint16_t a, int slot, std::uint16_t b, std::uint8_t km);

void Apply(RulesModel& model, const Action& action);

// The two halves of AllCases.
std::vector<MapCase> EdgeCases();
std::vector<MapCase> RandomCases();

}  // namespace rally::model
