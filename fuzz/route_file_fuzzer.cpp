// A route file read against the sample map and scored as vysledky does; what
// stands before the first error scored as the web service does.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "fuzz/fuzz_checks.h"
#include "fuzz/route_checks.h"
#include "rally/map/map_file.h"
#include "rally/routes/route_file.h"
#include "rally/scoring/participant.h"

namespace {

using namespace rally;

struct Sample {
  MapLoadResult Map = LoadMapFile(SAMPLE_MAP, scoring::kScorerCapacity, MapOpenMode::ReadOnly);
  routes::StationIndex Index{Map.Table};
  std::string File = "/tmp/route-fuzz-" + std::to_string(getpid()) + ".trasa";

  ~Sample() { std::remove(File.c_str()); }
};

Sample& TheSample() {
  static Sample sample;
  return sample;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Sample& sample = TheSample();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream file(sample.File, std::ios::binary | std::ios::trunc);
    file << bytes;
  }
  // Most inputs are read as UTF-8; some as a Windows file vysledky is told of.
  std::optional<routes::TextEncoding> encoding;
  if (size % 4 == 1) encoding = routes::TextEncoding::Windows1250;
  if (size % 4 == 2) encoding = routes::TextEncoding::Iso88592;
  const routes::RouteFileResult read = routes::ReadRouteFile(sample.File, sample.Index, encoding);
  const routes::RouteFileResult parsed = routes::ParseRouteText(bytes, "", sample.Index);
  sample.Index.ForgetTexts();

  fuzz::CheckRouteResult(read, sample.Index.Map());
  fuzz::CheckRouteResult(parsed, sample.Index.Map());
  if (!encoding) {
    fuzz::Require(parsed.Route.has_value() == read.Route.has_value() &&
                      parsed.Errors.size() == read.Errors.size(),
                  "the file reads as its text");
  }
  return 0;
}
