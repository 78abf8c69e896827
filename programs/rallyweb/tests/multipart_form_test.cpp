/*
 * Parses hand-built form posts and checks that fields and files come out apart, with their names
 * and bytes unchanged, and that a body of another kind yields no fields or files.
 */
#include "programs/rallyweb/office_ops/multipart_form.h"

#include <gtest/gtest.h>

namespace rally::web {
namespace {

Request Posted(const std::string& boundary, const std::string& body) {
  Request request;
  request.Method = "POST";
  request.Headers = {{"content-type", "multipart/form-data; boundary=" + boundary}};
  request.Body = body;
  return request;
}

TEST(MultipartForm, FieldsAndFilesAsABrowserSendsThem) {
  // The explicit length keeps the NUL inside the string, where a plain literal would end. The
  // "--x" after a line break looks like the start of a boundary but is not "--XyZ".
  const std::string zip("PK\x03\x04\0\r\n--x\r\n\xff", 12);
  const std::string body =
      "--XyZ\r\nContent-Disposition: form-data; name=\"csrf\"\r\n\r\nabc123\r\n"
      "--XyZ\r\nContent-Disposition: form-data; name=\"soubory\"; filename=\"jana.trasa\"\r\n"
      "Content-Type: application/octet-stream\r\n\r\nJméno: Jana\r\nStart: 1\r\n\r\n"
      "--XyZ\r\nContent-Disposition: form-data; name=\"soubory\"; "
      "filename=\"trasy září.zip\"\r\nContent-Type: application/zip\r\n\r\n" +
      zip +
      "\r\n--XyZ\r\nContent-Disposition: form-data; name=\"dalsi\"; filename=\"\"\r\n"
      "Content-Type: application/octet-stream\r\n\r\n\r\n--XyZ--\r\n";
  const std::optional<MultipartForm> form = ParseMultipartForm(Posted("XyZ", body));
  ASSERT_TRUE(form);
  EXPECT_EQ(FieldValue(form->Fields, "csrf"), "abc123");
  ASSERT_EQ(form->Files.size(), 2u);  // the field left empty sends nothing
  EXPECT_EQ(form->Files[0].first, "soubory");
  EXPECT_EQ(form->Files[0].second.Name, "jana.trasa");
  // The file's own last CRLF stays; just the one right before the boundary belongs to the framing.
  EXPECT_EQ(form->Files[0].second.Bytes, "Jméno: Jana\r\nStart: 1\r\n");
  EXPECT_EQ(form->Files[1].second.Name, "trasy září.zip");
  EXPECT_EQ(form->Files[1].second.Bytes, zip);
}

TEST(MultipartForm, WhatIsNoMultipartFormIsNothing) {
  Request plain;
  plain.Headers = {{"content-type", "application/x-www-form-urlencoded"}};
  plain.Body = "a=b";
  EXPECT_FALSE(ParseMultipartForm(plain));
  const auto empty = ParseMultipartForm(Posted("XyZ", "no parts at all"));
  // Either no form or an empty one will do here.
  EXPECT_TRUE(!empty || (empty->Fields.empty() && empty->Files.empty()));
}

}  // namespace
}  // namespace rally::web
