/*
 * Decides whether a sent route is kept, and keeps it. CheckSubmission adds its own faults to those
 * of the scoring check; SubmitRoute goes through deadline, token, check and hourly limit in that
 * order and leaves at the first that fails. The store is changed only after all of them, so any
 * status but Stored means that this call kept nothing.
 */
#include "programs/rallyweb/app/submission.h"

#include <chrono>
#include <limits>

#include "common/utf8.h"
#include "programs/rallyweb/security/field_checks.h"
#include "programs/rallyweb/security/secrets.h"
#include "rally/routes/route_syntax.h"

namespace rally::web {

namespace {

// Where the first malformed byte stands, as a route error.
std::optional<routes::RouteError> Utf8Fault(std::string_view text) {
  // Columns count characters, not bytes: after "Os: Č" a bad byte stands at column 6, though Č
  // takes two bytes. Only the first fault is returned.
  std::size_t line = 1, column = 1;
  for (std::string_view rest = text; !rest.empty();) {
    const Utf8Char c = DecodeUtf8(rest);
    if (c.What != Utf8Char::Kind::Character)
      return routes::RouteError{"", line, column, "Trasa není platný text v UTF-8."};
    if (c.Code == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
    rest.remove_prefix(c.Length);
  }
  return std::nullopt;
}

// What the reader lets through but a kept route must not have: a name unfit
// for the standings, a bonus (the office's to give).
std::vector<routes::RouteError> LineFaults(std::string_view text) {
  std::vector<routes::RouteError> faults;
  std::vector<routes::RouteError> ignored;  // the reader reports them itself
  const routes::RouteSyntax syntax = routes::ReadRouteSyntax(text, ignored);
  if (syntax.Name && !syntax.Name->Text.empty()) {
    // A tab is judged as a space, in a copy; the text to be stored keeps it.
    std::string name(syntax.Name->Text);
    for (char& c : name)
      if (c == '\t') c = ' ';
    // Its length the reader checks itself.
    if (const std::optional<std::string> fault =
            OneLineFault(name, std::numeric_limits<std::size_t>::max(), "Jméno"))
      faults.push_back({"", syntax.Name->Line, syntax.Name->Column(), *fault});
  }
  if (syntax.Bonus)
    faults.push_back({"", syntax.Bonus->Line, syntax.Bonus->Column(),
                      "Bonifikaci určuje kancelář; řádek Bonifikace: vynechte."});
  return faults;
}

}  // namespace

RouteCheck CheckSubmission(std::string_view text, const RallyMap& map) {
  RouteCheck check = CheckRoute(text, map);
  std::vector<routes::RouteError> faults = LineFaults(text);
  if (const auto utf8 = Utf8Fault(text)) faults.push_back(*utf8);
  for (const routes::RouteError& fault : faults) {
    // Keeps the list in the order of the text: with errors at 2:1 and 4:7, a fault at 4:3 goes
    // between them. At an equal place it goes after the error already there.
    const auto after = std::find_if(
        check.Errors.begin(), check.Errors.end(), [&](const routes::RouteError& error) {
          return error.Line != fault.Line ? error.Line > fault.Line : error.Column > fault.Column;
        });
    check.Errors.insert(after, fault);
  }
  return check;
}

SubmitResult SubmitRoute(RallyService& service, const Request& request, const std::string& text,
                         const std::string& email, const std::optional<std::string>& token) {
  SubmitResult result;
  if (service.PastDeadline()) {
    result.Status = SubmitStatus::Late;
    return result;
  }
  const std::string tokenHash = token ? TokenHash(*token) : std::string();
  // A token whose hash is empty is unknown without asking the store.
  if (token && (tokenHash.empty() || !service.Store().FindRoute(tokenHash))) {
    result.Status = SubmitStatus::UnknownToken;
    return result;
  }
  const auto now = HourlyLimit::Clock::now();
  // Checked before the limit because the outcome chooses which limit is charged. A TooMany result
  // therefore carries its Check, while Late and UnknownToken leave it empty.
  result.Check = CheckSubmission(text, service.Map());
  // A refused route costs a check; a kept one a submission.
  HourlyLimit& limit = result.Check.Sound() ? service.Submissions() : service.Checks();
  if (!limit.Allow(request.ClientAddress, now)) {
    result.Status = SubmitStatus::TooMany;
    return result;
  }
  if (!result.Check.Sound()) {
    result.Status = SubmitStatus::Refused;
    return result;
  }
  const Sender sender{request.ClientAddress, service.Now()};
  if (token) {
    // The lookup above does not settle it; the store can still answer that there is no such route.
    if (!service.Store().ReplaceRoute(tokenHash, text, email, sender)) {
      result.Status = SubmitStatus::UnknownToken;
      return result;
    }
  } else {
    // The store is given only the hash, so the caller must pass this token on to the sender.
    result.Token = NewToken();
    service.Store().AddRoute(TokenHash(result.Token), text, email, sender);
  }
  result.Status = SubmitStatus::Stored;
  return result;
}

}  // namespace rally::web
