// A rally folder made by the real `rallyweb init`, and the real server
// serving it on 127.0.0.1.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/tests/test_support.h"
#include "server_process.h"

namespace rally::web::testing {

inline constexpr const char* kOfficePassword = "heslo-kancelare";

// `rallyweb init FOLDER` on MAP titled TITLE, kOfficePassword the office's
// password (read from a file it writes in DIR).
::testing::AssertionResult InitRally(const rally::testing::TempDir& dir, const std::string& folder,
                                     const std::string& map, const std::string& title);

// `rallyweb serve FOLDER EXTRA...` on a free port; the test fails when it
// does not come to listen.
std::unique_ptr<ServerProcess> ServeRally(const std::string& folder,
                                          const std::vector<std::string>& extra = {});

// A test's own rally folder on the sample map.
class ServedRallyTest : public ::testing::Test {
 protected:
  void Init(const std::string& title = "Test") {
    ASSERT_TRUE(InitRally(dir_, rally_, SAMPLE_MAP, title));
  }

  std::unique_ptr<ServerProcess> Serve(const std::vector<std::string>& extra = {}) const {
    return ServeRally(rally_, extra);
  }

  rally::testing::TempDir dir_;
  const std::string rally_ = dir_.File("rally");
};

}  // namespace rally::web::testing
