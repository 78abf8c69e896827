#include "programs/vysledky/written_reports.h"

#include <gtest/gtest.h>

namespace rally::vysledky {
namespace {

TEST(WrittenReports, ANameOfAnyBytesComesBackAsItWent) {
  const std::vector<WrittenReport> reports = {
      {"jana.jizdy.txt", {2049, 131, 300, 1767427200123456789}},
      {"a\\b\nc d.jizdy.txt", {2049, 18446744073709551615u, 0, -5}}};
  const std::string text = FormatWrittenReports(reports);
  EXPECT_EQ(text,
            "2049 131 300 1767427200123456789 jana.jizdy.txt\n"
            "2049 18446744073709551615 0 -5 a\\\\b\\nc d.jizdy.txt\n");
  const std::vector<WrittenReport> back = ParseWrittenReports(text);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].Name, reports[1].Name);
  EXPECT_EQ(back[1].File, reports[1].File);
}

// The list lies in a folder others may write to: it never makes the run
// remove anything but a report right in the folder.
TEST(WrittenReports, ALineThatIsNoReportInTheFolderIsPassedOver) {
  const std::vector<WrittenReport> back = ParseWrittenReports(
      "1 2 3 4 ../../etc/x.jizdy.txt\n"
      "1 2 3 4 vysledky.html\n"
      "1 2 3 4 .jizdy.txt\n"
      "1 2 3 jana.jizdy.txt\n"
      "x 2 3 4 jana.jizdy.txt\n"
      "1 2 3 4 bad\\escape.jizdy.txt\n"
      "\n"
      "1 2 3 4 ok.jizdy.txt");
  ASSERT_EQ(back.size(), 1u);
  EXPECT_EQ(back[0].Name, "ok.jizdy.txt");
}

}  // namespace
}  // namespace rally::vysledky
