// Route files as they lie on the disk: what is refused before it is read,
// and the encodings of Czech editors on Windows.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "rally/routes/route_file.h"
#include "rally/routes/route_file_bytes.h"
#include "rally/routes/tests/route_test_map.h"

namespace rally::routes {
namespace {

class RouteFileReadingTest : public ::testing::Test {
 protected:
  // The one error of the file, as shown.
  std::string OnlyError(const std::string& file,
                        std::optional<TextEncoding> notUtf8 = std::nullopt) const {
    const RouteFileResult result = ReadRouteFile(file, index_, notUtf8);
    EXPECT_FALSE(result.Route);
    EXPECT_EQ(result.Errors.size(), 1u);
    return result.Errors.empty() ? "" : result.Errors.front().Text();
  }

  const StationTable map_ = testing::RouteTestMap();
  const StationIndex index_{map_};
  rally::testing::TempDir dir_;
};

TEST_F(RouteFileReadingTest, AFifoOrADeviceIsRefusedWithoutWaitingOrReading) {
  const std::string fifo = dir_.File("jana.trasa");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Nobody writes to it: reading it would wait for ever.
  EXPECT_EQ(OnlyError(fifo),
            fifo + ": Je to roura (FIFO), ne soubor; trasa se čte jen ze souboru.");
  // /dev/zero would never end.
  EXPECT_EQ(OnlyError("/dev/zero"),
            "/dev/zero: Je to zařízení, ne soubor; trasa se čte jen ze souboru.");
  EXPECT_EQ(OnlyError(dir_.Path()), dir_.Path() + ": Nelze přečíst soubor: je to adresář.");
}

TEST_F(RouteFileReadingTest, AFileLargerThanTheLimitIsRefused) {
  std::string text = "Jméno: J\nStart: 1\nOs: 2\n";
  text.resize(kRouteFileLimit, '#');  // the rest a comment
  EXPECT_TRUE(ReadRouteFile(dir_.Write("mez.trasa", text), index_).Route);
  text += '#';
  EXPECT_EQ(OnlyError(dir_.Write("vetsi.trasa", text)),
            dir_.File("vetsi.trasa") +
                ": Soubor je větší než 1 MiB, a tak to nebude trasa (ta má nanejvýš pár "
                "kilobajtů); nečtu ho.");
}

// "Jméno: Jana Šťastná / Start: Praha hl. n. / Os: Úvaly, Č.Brod" in both
// encodings: š, ť, Š are where the two differ.
constexpr std::string_view kWindows1250 =
    "Jm\xE9no: Jana \x8A\x9D"
    "astn\xE1\r\nStart: Praha hl. n.\r\nOs: \xDAvaly, \xC8.Brod\r\n";
constexpr std::string_view kIso88592 =
    "Jm\xE9no: Jana \xA9\xBB"
    "astn\xE1\nStart: Praha hl. n.\nOs: \xDAvaly, \xC8.Brod\n";

struct EncodingCase {
  std::string_view Bytes;
  TextEncoding Encoding;
  const char* Message;
};

TEST_F(RouteFileReadingTest, TextInAWindowsEncodingIsOneErrorNamingItAndReadWithTheOption) {
  const EncodingCase cases[] = {
      {kWindows1250, TextEncoding::Windows1250,
       "Text není v kódování UTF-8 (nejspíš je v kódování windows-1250); uložte soubor jako "
       "UTF-8, nebo ho načtěte s volbou --encoding windows-1250."},
      {kIso88592, TextEncoding::Iso88592,
       "Text není v kódování UTF-8 (nejspíš je v kódování ISO-8859-2); uložte soubor jako "
       "UTF-8, nebo ho načtěte s volbou --encoding iso-8859-2."},
  };
  for (const EncodingCase& c : cases) {
    const std::string file = dir_.Write("jana.trasa", c.Bytes);
    // Where the first byte that is not UTF-8 stands, and nothing after it.
    EXPECT_EQ(OnlyError(file), file + ", řádek 1, sloupec 3: " + c.Message);
    const RouteFileResult read = ReadRouteFile(file, index_, c.Encoding);
    ASSERT_TRUE(read.Route) << read.Errors.front().Text();
    EXPECT_EQ(read.Route->Name, "Jana Šťastná");
    EXPECT_EQ(read.Route->Rides[0].Stations, (std::vector<std::uint16_t>{1, 2, 3}));
  }
}

TEST_F(RouteFileReadingTest, WithTheOptionAFileInUtf8IsStillReadAsUtf8) {
  const std::string file = dir_.Write("jana.trasa", "Jméno: Jana Šťastná\nStart: 1\nOs: Úvaly\n");
  const RouteFileResult read = ReadRouteFile(file, index_, TextEncoding::Windows1250);
  ASSERT_TRUE(read.Route);
  EXPECT_EQ(read.Route->Name, "Jana Šťastná");
}

TEST_F(RouteFileReadingTest, AByteTheEncodingHasNoCharacterForIsShownWithItsPlace) {
  // 0x81 is no character of windows-1250.
  const std::string file = dir_.Write("jana.trasa", "Jm\xE9no: J\r\nStart: 1\r\nOs: \x81valy\r\n");
  EXPECT_EQ(OnlyError(file, TextEncoding::Windows1250),
            file +
                ", řádek 3, sloupec 5: Bajt 0x81 není znak kódování windows-1250; je soubor "
                "opravdu v tomto kódování?");
}

TEST_F(RouteFileReadingTest, WithoutAGuessTheMessageNamesTheOptionItself) {
  const std::string file = dir_.Write("jana.trasa", "Jm\xE9no: J\nStart: 1\nOs: 2\n");
  // ICU takes three lines of Latin letters for ISO-8859-1, which the option
  // does not read; any guess is named.
  const std::string error = OnlyError(file);
  EXPECT_NE(error.find("Text není v kódování UTF-8"), std::string::npos) << error;
  EXPECT_NE(error.find("uložte soubor jako UTF-8"), std::string::npos) << error;
}

TEST(TextEncoding, IsNamedAsOnTheCommandLine) {
  EXPECT_EQ(TextEncodingNamed("windows-1250"), TextEncoding::Windows1250);
  EXPECT_EQ(TextEncodingNamed("CP1250"), TextEncoding::Windows1250);
  EXPECT_EQ(TextEncodingNamed("ISO-8859-2"), TextEncoding::Iso88592);
  EXPECT_EQ(TextEncodingNamed("latin2"), TextEncoding::Iso88592);
  EXPECT_EQ(TextEncodingNamed("utf-8"), std::nullopt);
  EXPECT_EQ(TextEncodingNamed("windows-125"), std::nullopt);
}

}  // namespace
}  // namespace rally::routes
