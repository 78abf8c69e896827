/*
 * Runs the real rallyweb program for the tests, first to make a rally folder and then to serve it.
 * InitRally must have succeeded on a folder before ServeRally is given it.
 */
#include "served_rally.h"

namespace rally::web::testing {

::testing::AssertionResult InitRally(const rally::testing::TempDir& dir, const std::string& folder,
                                     const std::string& map, const std::string& title) {
  const std::string passwordFile = dir.Write("heslo", std::string(kOfficePassword) + "\n");
  const Finished init = RunToEnd(RALLYWEB_PATH, {"init", folder, "--map", map, "--title", title,
                                                 "--password-file", passwordFile});
  if (init.Status == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "rallyweb init ended with " << init.Status << ": " << init.Output;
}

std::unique_ptr<ServerProcess> ServeRally(const std::string& folder,
                                          const std::vector<std::string>& extra) {
  // Port 0 lets the system pick a free one, so tests can run side by side; ServerProcess reads the
  // real number from the output.
  std::vector<std::string> args = {"serve", folder, "--listen", "127.0.0.1:0"};
  args.insert(args.end(), extra.begin(), extra.end());
  auto server = std::make_unique<ServerProcess>(RALLYWEB_PATH, args);
  // EXPECT and not ASSERT, since ASSERT cannot be used in a function that returns a value. The
  // caller gets the object even when the server did not start.
  EXPECT_NE(server->Port(), 0) << server->Output();
  return server;
}

}  // namespace rally::web::testing
