// rallyweb's handlers through its router, without a socket. The input is a
// request as text:
//
//   METHOD PATH?QUERY
//   name: value
//   (empty line)
//   body
//
// and it reaches the router as the server hands it over: header names in
// lower case, no NUL before the body, a body of at most 64 KiB. A header
// "x-fuzz-late:" is the harness's own: it is taken out and the request comes
// after the deadline. A handler
// that throws (the server's 500) is a finding, and so is an answer whose
// JSON does not parse, whose page is not well-formed, or whose headers
// could split the response.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "fuzz/fuzz_checks.h"
#include "programs/rallyweb/app/rally_service.h"
#include "programs/rallyweb/app/web_routes.h"
#include "programs/rallyweb/embedded_files.h"
#include "programs/rallyweb/handlers/office_handlers.h"
#include "programs/rallyweb/handlers/office_ops_handlers.h"
#include "programs/rallyweb/office/office.h"
#include "programs/rallyweb/office/office_session.h"
#include "programs/rallyweb/office_ops/office_ops.h"
#include "programs/rallyweb/security/secrets.h"
#include "programs/rallyweb/store/map_store.h"
#include "programs/rallyweb/store/rally_store.h"

namespace {

using namespace rally;
using namespace rally::web;

constexpr std::size_t kMaxBody = 64 * 1024;
constexpr std::int64_t kDeadline = 2000000000;
// A route stored under this token, so that its pages can be reached.
constexpr const char* kKnownToken = "0123456789abcdef0123456789abcdef";
// The office's session under this token is open; "@CSRF@" in a body stands
// for its forms' token, which an input cannot know.
constexpr const char* kOfficeToken = "fedcba9876543210fedcba9876543210";
// Stored routes pile up with every accepted POST: a fresh rally now and then.
constexpr std::size_t kRunsPerRally = 20000;

class Rally {
 public:
  Rally() {
    if (!StartCrypto()) std::abort();
    RallySettings settings;
    settings.Title = "Rally <b>&amp;</b> \"zkouška\"";
    settings.Deadline = kDeadline;
    settings.PasswordHash = HashPassword("fuzz");
    settings.MapBytes = std::string(embedded::SampleMap());
    settings.MapName = "<mapa>.map";
    RallyStore::Create(path_, settings);
    store_ = std::make_unique<RallyStore>(path_);
    store_->AddRoute(TokenHash(kKnownToken), "Jméno: Jana\nStart: 1\nOs: 2\n", "",
                     {"192.0.2.1", kDeadline - 7200});
    ServiceOptions options;
    options.SubmissionsPerHour = 1u << 30;
    options.ChecksPerHour = 1u << 30;
    service_ = std::make_unique<RallyService>(
        *store_, options, [this] { return late_ ? kDeadline : kDeadline - 3600; });
    officeStore_ = std::make_unique<OfficeStore>(path_);
    officeStore_->StartSession(TokenHash(kOfficeToken), "192.0.2.1", kDeadline - 3600);
    office_ = std::make_unique<Office>(*service_, *officeStore_, [] {});
    router_ = std::make_unique<Router>(MakeRouter(*service_));
    AddOfficeRoutes(*router_, *office_);
    maps_ = std::make_unique<MapStore>(path_);
    ops_.reset(new OfficeOps{*office_, *maps_});
    AddOfficeOpsRoutes(*router_, *ops_);
  }
  ~Rally() {
    router_.reset();
    ops_.reset();
    maps_.reset();
    office_.reset();
    officeStore_.reset();
    service_.reset();
    store_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  Rally(const Rally&) = delete;
  Rally& operator=(const Rally&) = delete;

  Response Answer(Request request, bool late) {
    late_ = late;
    return router_->Dispatch(std::move(request));
  }

 private:
  static std::string NewFolder() {
    std::string pattern = "/dev/shm/rallyweb-fuzz-XXXXXX";
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
  }

  std::string folder_ = NewFolder();
  std::string path_ = folder_ + "/" + RallyStore::kFileName;
  std::unique_ptr<RallyStore> store_;
  std::unique_ptr<RallyService> service_;
  std::unique_ptr<OfficeStore> officeStore_;
  std::unique_ptr<Office> office_;
  std::unique_ptr<MapStore> maps_;
  std::unique_ptr<OfficeOps> ops_;
  std::unique_ptr<Router> router_;
  bool late_ = false;
};

std::string WithoutNul(std::string_view text) {
  std::string kept;
  for (const char c : text)
    if (c != '\0') kept += c;
  return kept;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string_view Line(std::string_view& rest) {
  const std::size_t end = std::min(rest.find('\n'), rest.size());
  std::string_view line = rest.substr(0, end);
  rest.remove_prefix(std::min(end + 1, rest.size()));
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

Request RequestOf(std::string_view input) {
  Request request;
  const std::string_view first = Line(input);
  const std::size_t space = std::min(first.find(' '), first.size());
  request.Method = WithoutNul(first.substr(0, space));
  const std::string_view target = first.substr(std::min(space + 1, first.size()));
  const std::size_t question = std::min(target.find('?'), target.size());
  request.Path = WithoutNul(target.substr(0, question));
  for (std::string_view query = target.substr(std::min(question + 1, target.size()));
       !query.empty();) {
    const std::size_t amp = std::min(query.find('&'), query.size());
    const std::string_view pair = query.substr(0, amp);
    const std::size_t equals = std::min(pair.find('='), pair.size());
    request.Query.emplace_back(WithoutNul(pair.substr(0, equals)),
                               WithoutNul(pair.substr(std::min(equals + 1, pair.size()))));
    query.remove_prefix(std::min(amp + 1, query.size()));
  }
  for (std::string_view header = Line(input); !header.empty(); header = Line(input)) {
    const std::size_t colon = std::min(header.find(':'), header.size());
    std::string_view value = header.substr(std::min(colon + 1, header.size()));
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    request.Headers.emplace_back(Lower(WithoutNul(header.substr(0, colon))), WithoutNul(value));
  }
  request.Body = std::string(input.substr(0, kMaxBody));
  static const std::string csrf = CsrfToken(kOfficeToken);
  for (std::size_t at = request.Body.find("@CSRF@"); at != std::string::npos;
       at = request.Body.find("@CSRF@", at))
    request.Body.replace(at, 6, csrf);
  request.ClientAddress = "192.0.2.7";
  return request;
}

// A scored route's points are its rides' points.
void CheckPoints(const nlohmann::json& answer) {
  if (!answer.is_object() || !answer.contains("points") || !answer.contains("rides")) return;
  std::int64_t sum = 0;
  for (const nlohmann::json& ride : answer["rides"])
    if (ride.is_object()) sum += ride["points"].get<std::int64_t>();
  fuzz::Require(answer["points"].get<std::int64_t>() == sum, "points are the rides' sum",
                answer.dump());
}

void CheckResponse(const Response& response) {
  fuzz::Require(response.Status >= 200 && response.Status < 500, "no server error",
                std::to_string(response.Status) + " " + response.Body);
  for (const auto& [name, value] : response.Headers) {
    const bool clean = (name + value).find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
    fuzz::Require(clean, "a header cannot split the response", name + ": " + value);
  }
  if (response.ContentType.starts_with("application/json")) {
    fuzz::Require(nlohmann::json::accept(response.Body), "a JSON answer parses", response.Body);
    CheckPoints(nlohmann::json::parse(response.Body));
  }
  // Every element of a page is closed, so that nothing of a request can
  // open a tag or an attribute in it unnoticed.
  if (response.ContentType.starts_with("text/html")) {
    if (const auto fault = fuzz::HtmlFault(response.Body))
      fuzz::Require(false, "a page is well-formed", *fault);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::unique_ptr<Rally> rally;
  static std::size_t runs = 0;
  if (!rally || ++runs % kRunsPerRally == 0) {
    rally.reset();
    rally = std::make_unique<Rally>();
  }
  Request request = RequestOf(std::string_view(reinterpret_cast<const char*>(data), size));
  const auto late = std::find_if(request.Headers.begin(), request.Headers.end(),
                                 [](const auto& header) { return header.first == "x-fuzz-late"; });
  const bool afterDeadline = late != request.Headers.end();
  if (afterDeadline) request.Headers.erase(late);
  try {
    CheckResponse(rally->Answer(std::move(request), afterDeadline));
  } catch (const std::exception& error) {
    fuzz::Require(false, "a handler throws", error.what());
  }
  return 0;
}
