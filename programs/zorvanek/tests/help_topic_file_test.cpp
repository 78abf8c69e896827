/*
 * Runs the help topic lookup on small files made up in a temporary folder and checks what it
 * returns for sound, damaged and missing ones. A topic is a marker line, a size line, one skipped
 * line, and then as many text lines as the height says. ReadHelpNumberField is tested directly,
 * without a file.
 */
#include "programs/zorvanek/help_topic_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/runtime_error.h"
#include "common/tests/test_support.h"

namespace rally::editor {
namespace {

using rally::testing::TempDir;

class HelpTopicFileTest : public ::testing::Test {
 protected:
  HelpLookup LookUp(const std::string& content, std::uint16_t ctx) {
    return LookUpHelpTopic({folder.Write("zorvanek.hlp", content)}, ctx);
  }
  TempDir folder;
};

TEST(HelpNumberFieldTest, ReadsTheFieldOrRefusesIt) {
  struct Case {
    std::string_view Field;
    long Value;
  };
  // A value of -1 means refused. Blanks may stand in front but not behind, and a tab is no blank.
  // The dollar sign marks hexadecimal: $FE00 is 254 * 256 = 65024. 65536 is one more than 16 bits
  // hold.
  const std::vector<Case> cases = {
      {"65024", 65024}, {"  999", 999}, {"00042", 42}, {"$FE00", 65024}, {"+12", 12},
      {"12 ", -1},      {"", -1},       {"   ", -1},   {"12a", -1},      {"-1", -1},
      {"65536", -1},    {"$", -1},      {"1 2", -1},   {"\t12", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadHelpNumberField(c.Field), c.Value) << c.Field;
}

TEST_F(HelpTopicFileTest, FindsTheTopicWithItsSizeAndLines) {
  // The intro, topic 1 and the word behind the marker number are passed over. The empty line
  // counts towards the height, and no carriage return stays in the lines.
  const auto found = LookUp(
      "intro\r\n!00001\r\n10    1\r\n-\r\none\r\n"
      "!65025 chyba\r\n20    2\r\nskipped\r\nfirst\r\n\r\n!65026\r\n",
      65025);
  ASSERT_EQ(found.Status, HelpLookupStatus::Found);
  EXPECT_EQ(found.Topic.Width, 20);
  EXPECT_EQ(found.Topic.Height, 2);
  EXPECT_EQ(found.Topic.Lines, (std::vector<std::string>{"first", ""}));
}

TEST_F(HelpTopicFileTest, MarkerNumberMustFillColumnsTwoToSix) {
  // The number ends inside the field followed by a blank: no marker for it.
  EXPECT_EQ(LookUp("!999 x\n05    1\n-\nabc\n", 999).Status, HelpLookupStatus::NotFound);
  // Columns 2 to 6 hold "  999" here, but "999 x" in the case above.
  EXPECT_EQ(LookUp("!  999 more text\n05    1\n-\nabc\n", 999).Status, HelpLookupStatus::Found);
  EXPECT_EQ(LookUp("!999\n05    1\n-\nabc\n", 999).Status, HelpLookupStatus::Found);
}

TEST_F(HelpTopicFileTest, UnusableSizeLineIsNotFound) {
  // width "5 " is unreadable; height 0; height above the window; size line missing
  for (const char* size : {"5     1", "05    0", "05   24", "05"}) {
    EXPECT_EQ(LookUp(std::string("!7\n") + size + "\n-\nabc\n", 7).Status,
              HelpLookupStatus::NotFound)
        << size;
  }
  EXPECT_EQ(LookUp("!7", 7).Status, HelpLookupStatus::NotFound);
}

TEST_F(HelpTopicFileTest, OnlyTheFirstTopicWithTheNumberCounts) {
  // The unreadable width "5 " spoils the first topic 7, and the search does not go on to the
  // usable second one.
  const std::string content = "!7\n5     1\n-\nbad\n!7\n05    1\n-\ngood\n";
  EXPECT_EQ(LookUp(content, 7).Status, HelpLookupStatus::NotFound);
  const auto first = LookUp("!7\n05    1\n-\nfirst\n!7\n05    1\n-\nsecond\n", 7);
  EXPECT_EQ(first.Topic.Lines, std::vector<std::string>{"first"});
}

TEST_F(HelpTopicFileTest, HeightBeyondTheTextReadsOnAndPadsAtTheEnd) {
  // Only the height ends a topic, so the marker "!8" comes back as text.
  const auto found = LookUp("!7\n10    4\n-\none\n!8\n", 7);
  ASSERT_EQ(found.Status, HelpLookupStatus::Found);
  EXPECT_EQ(found.Topic.Lines, (std::vector<std::string>{"one", "!8", "", ""}));
}

TEST_F(HelpTopicFileTest, LongLinesAreCutAt255AndTheRestSkipped) {
  const std::string longLine(300, 'x');
  // The 45 characters past the cut must be consumed, or they would come back as the second line.
  const auto found = LookUp("!7\n99    2\n-\n" + longLine + "\r\nnext\r\n", 7);
  ASSERT_EQ(found.Status, HelpLookupStatus::Found);
  EXPECT_EQ(found.Topic.Lines[0], std::string(255, 'x'));
  EXPECT_EQ(found.Topic.Lines[1], "next");
}

TEST_F(HelpTopicFileTest, MissingFileAndFallbackToTheNextCandidate) {
  EXPECT_EQ(LookUpHelpTopic({folder.File("none.hlp")}, 7).Status, HelpLookupStatus::FileMissing);
  EXPECT_EQ(LookUpHelpTopic({folder.Path()}, 7).Status, HelpLookupStatus::FileMissing);
  const std::string second = folder.Write("second.hlp", "!7\n05    1\n-\nhere\n");
  EXPECT_EQ(LookUpHelpTopic({folder.File("none.hlp"), second}, 7).Status, HelpLookupStatus::Found);
}

// Reading this file fails after it has been opened.
TEST_F(HelpTopicFileTest, ReadErrorAfterTheOpenIsTheStop100) {
  try {
    // On Linux the open succeeds, but the read starts at address 0, which is not mapped, and
    // fails.
    LookUpHelpTopic({"/proc/self/mem"}, 7);
    ADD_FAILURE() << "no stop";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.Code(), kErrorDiskRead);
  }
}

}  // namespace
}  // namespace rally::editor
