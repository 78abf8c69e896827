// The office with its files and map handlers beside it, and forms with
// files posted as a browser posts them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "office_fixture.h"
#include "programs/rallyweb/handlers/office_ops_handlers.h"

namespace rally::web::testing {

class OfficeOpsTest : public OfficeTest {
 protected:
  OfficeOpsTest() {
    maps_ = std::make_unique<MapStore>(path_);
    ops_.reset(new OfficeOps{*office_, *maps_});
    AddOfficeOpsRoutes(*router_, *ops_);
  }

  struct Part {
    std::string Field;
    std::string FileName;  // none for a plain field
    std::string Bytes;
    bool IsFile = true;
  };

  // multipart/form-data with the session's CSRF token unless told not to.
  Response PostFiles(const std::string& session, const std::string& path,
                     const std::vector<Part>& parts, bool withCsrf = true) {
    const std::string boundary = "----hranice7MA4YWxkTrZu0gW";
    std::string body;
    std::vector<Part> all = parts;
    if (withCsrf) all.insert(all.begin(), {kCsrfField, "", CsrfToken(session), false});
    for (const Part& part : all) {
      body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + part.Field + "\"";
      if (part.IsFile)
        body += "; filename=\"" + part.FileName + "\"\r\nContent-Type: application/octet-stream";
      body += "\r\n\r\n" + part.Bytes + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return Call("POST", path, body,
                {{"cookie", std::string(kSessionCookie) + "=" + session},
                 {"content-type", "multipart/form-data; boundary=" + boundary}});
  }

  std::unique_ptr<MapStore> maps_;
  std::unique_ptr<OfficeOps> ops_;
};

}  // namespace rally::web::testing
