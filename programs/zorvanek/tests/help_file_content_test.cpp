// The shipped help topics file: every box of the editor has a topic that fits
// its window.
#include <gtest/gtest.h>

#include "programs/zorvanek/help_topic_file.h"

namespace rally::editor {
namespace {

TEST(ShippedHelpFileTest, EveryBoxTopicIsThereAndFitsItsWidth) {
  for (std::uint16_t ctx = 65024; ctx <= 65028; ++ctx) {
    const HelpLookup found = LookUpHelpTopic({RALLY_BUILT_HELP_FILE}, ctx);
    ASSERT_EQ(found.Status, HelpLookupStatus::Found) << ctx;
    EXPECT_LE(found.Topic.Height, 21) << ctx;  // the whole window on the desktop
    for (const std::string& line : found.Topic.Lines) {
      EXPECT_LE(line.size(), static_cast<std::size_t>(found.Topic.Width)) << ctx << ": " << line;
    }
  }
}

}  // namespace
}  // namespace rally::editor
