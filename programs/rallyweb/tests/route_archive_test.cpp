/*
 * Checks the zip writer and reader against each other: what one packs the other must return
 * unchanged. The reader must also throw an ArchiveError, and return no partial result, when an
 * archive passes a limit or its bytes are damaged.
 */
#include "programs/rallyweb/office_ops/route_archive.h"

#include <gtest/gtest.h>

namespace rally::web {
namespace {

TEST(RouteArchive, WhatGoesInComesOutByteForByte) {
  const std::vector<NamedFile> files = {{"jana-novakova.trasa", "Jméno: Jana\r\nStart: 1\n"},
                                        {"binární.map", std::string("\0\x01\xff\r\n", 5)},
                                        {"prázdný", ""}};
  const std::string zip = ZipArchive(files);
  EXPECT_TRUE(LooksLikeZip(zip));
  const std::vector<NamedFile> read = ReadZipArchive(zip);
  ASSERT_EQ(read.size(), files.size());
  for (std::size_t k = 0; k < files.size(); ++k) {
    EXPECT_EQ(read[k].Name, files[k].Name);
    EXPECT_EQ(read[k].Bytes, files[k].Bytes);
  }
  // An archive with no entries is still a valid one and not an error.
  EXPECT_TRUE(LooksLikeZip(ZipArchive({})));
  EXPECT_TRUE(ReadZipArchive(ZipArchive({})).empty());
}

TEST(RouteArchive, AnArchiveBeyondTheLimitsOrDamagedIsRefused) {
  const std::string big = ZipArchive({{"velka.trasa", std::string(100000, 'a')}});
  EXPECT_LT(big.size(), 1000u);  // a small archive that unpacks large
  ArchiveLimits limits;
  EXPECT_THROW(ReadZipArchive(big, limits), ArchiveError);
  limits.MaxEntries = 2;
  EXPECT_THROW(ReadZipArchive(ZipArchive({{"a", "1"}, {"b", "2"}, {"c", "3"}}), limits),
               ArchiveError);
  // Back to the defaults, so that only the total can refuse the next archive: 3 + 3 = 6 bytes
  // against 5.
  limits = {};
  limits.MaxTotalBytes = 5;
  EXPECT_THROW(ReadZipArchive(ZipArchive({{"a", "123"}, {"b", "456"}}), limits), ArchiveError);

  std::string damaged = ZipArchive({{"jana.trasa", "Jméno: Jana Nováková\nStart: Praha\n"}});
  // The capital J finds the contents, as the entry's name is in lower case.
  const std::size_t data = damaged.find("Jm");  // stored: too short to compress
  ASSERT_NE(data, std::string::npos);
  // The entry keeps its length and structure, so only its checksum can tell that a byte has
  // changed.
  damaged[data] = 'X';
  EXPECT_THROW(ReadZipArchive(damaged), ArchiveError);
  EXPECT_THROW(ReadZipArchive("PK\x03\x04 to není archiv"), ArchiveError);
}

}  // namespace
}  // namespace rally::web
