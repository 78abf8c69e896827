// The real zorvanek on a pseudo-terminal: what each key costs in bytes sent
// to the terminal, against the bounds the editor keeps.
#include <gtest/gtest.h>

#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

#include "common/tests/test_support.h"
#include "terminal_session.h"

namespace rally::editor::testing {
namespace {

constexpr const char* kFileNameBox = "N\xc3\xa1zev souboru:";

struct Key {
  const char* Bytes;
  const char* Name = nullptr;  // a key on the way, not measured
  std::size_t Bound = 0;
};

// The keys in a reference run, which gives the screen after each; then in a
// measured run, whose figures are checked against the bounds.
void ExpectWithinBounds(const std::string& folder, const std::vector<Key>& keys,
                        std::size_t firstFrameBound) {
  std::vector<TerminalSession::Screen> screens;
  {
    TerminalSession reference(folder);
    reference.StartAndRedraw(kFileNameBox);
    screens.push_back(reference.Shown());
    for (const Key& key : keys) {
      reference.PressAndRedraw(key.Bytes);
      screens.push_back(reference.Shown());
    }
    ASSERT_EQ(reference.Problem(), "") << "reference run";
  }
  TerminalSession measured(folder);
  const std::size_t first = measured.Start(screens[0]);
  ASSERT_EQ(measured.Problem(), "") << "start";
  EXPECT_LE(first, firstFrameBound);
  std::cout << "  first frame: " << first << " B\n";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const Key& key = keys[i];
    const std::size_t bytes = measured.Press(key.Bytes, screens[i + 1]);
    ASSERT_EQ(measured.Problem(), "") << (key.Name ? key.Name : key.Bytes);
    if (key.Name == nullptr) continue;
    EXPECT_LE(bytes, key.Bound) << key.Name;
    std::cout << "  " << key.Name << ": " << bytes << " B\n";
  }
}

TEST(ZorvanekBytesPerKeyTest, TheFileNameBoxSendsLittleMoreThanTheChange) {
  rally::testing::TempDir folder;
  ExpectWithinBounds(folder.Path(),
                     {
                         {"a", "the first letter", 9},
                         {"b", "a letter", 1},
                         {"c", "another letter", 1},
                         {"\x7f", "Backspace", 3},
                         {"\x7f", "Backspace again", 3},
                         // The label's highlight and the button's colours change.
                         {"\t", "Tab to the first button", 63},
                     },
                     5578);
}

TEST(ZorvanekBytesPerKeyTest, TheStationDialogsFieldsSendLittleMoreThanTheChange) {
  using namespace rally::testing;
  TempDir folder;
  folder.Write("mapa.dat", MapFileBytes(MakeTable({MakeStation("Praha", {{1, 2, 10}}),
                                                   MakeStation("Kolin", {{5, 1, 10}})})));
  std::vector<Key> keys;
  for (const char* c : {"m", "a", "p", "a", ".", "d", "a", "t", "\r"}) keys.push_back({c});
  // F7: the dialog opens on the last station, in its north number; back
  // to the name.
  keys.insert(keys.end(), {{"\x1b[18~"}, {"\x1b[Z"}, {"\x1b[Z"}});
  // Bounds of the number fields: the "Jdi na" button turns on and off with
  // the number, and is drawn again.
  keys.insert(keys.end(), {
                              {"P", "the name: the first letter, over the selected name", 18},
                              {"r", "the name: a letter", 1},
                              {"a", "the name: another letter", 1},
                              {"\x7f", "the name: Backspace", 3},
                              {"\t", "Tab to the abbreviation", 5},
                              {"\t", "Tab to the north number", 30},
                              {"1", "the number: the first digit", 60},
                              {"2", "the number: a digit", 46},
                              {"\x7f", "the number: Backspace", 57},
                              {"\t", "Tab to the north distance", 94},
                          });
  ExpectWithinBounds(folder.Path(), keys, 5578);
}

}  // namespace
}  // namespace rally::editor::testing
