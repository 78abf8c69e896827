/*
 * Shows one participant's record and saves changes to its route, bonus or withdrawal. PostRecord
 * checks access, reads the number and action from the path, loads the record and hands it to the
 * function for that action. Each save sends the store the version the form was based on, so a
 * change made meanwhile by someone else is not overwritten. Saved turns the store's result into an
 * answer: a redirect to the record, a 404, or a 409 page with the current state. Input errors are
 * answered with 422 before the store is asked to save.
 */
#include <limits>

#include "common/numbers.h"
#include "programs/rallyweb/app/submission.h"
#include "programs/rallyweb/handlers/office_access.h"
#include "programs/rallyweb/handlers/office_handlers.h"
#include "programs/rallyweb/office/office_pages.h"
#include "programs/rallyweb/office/participant_scoring.h"
#include "programs/rallyweb/security/field_checks.h"

namespace rally::web {

namespace {

constexpr const char* kStale =
    "Mezitím tohoto účastníka změnil někdo jiný; vaše změna nebyla uložena. Níže je aktuální "
    "stav, změnu proveďte znovu.";

// "12" or "12/trasa": the participant's number and what follows it.
struct RecordPath {
  std::int64_t Id = 0;
  std::string Action;
};

// Splits at the first slash: "12/trasa" gives Id 12 and Action "trasa", while "12" and "12/" both
// give an empty Action. Signs, letters and an empty number give nullopt. The limit of 12 digits
// keeps the number well within 64 bits, so stoll cannot throw.
std::optional<RecordPath> ParseRecordPath(const std::string& rest) {
  const std::size_t slash = rest.find('/');
  const std::string number = rest.substr(0, slash);
  if (number.empty() || number.size() > 12 ||
      number.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  return RecordPath{std::stoll(number), slash == std::string::npos ? "" : rest.substr(slash + 1)};
}

// Gathers what the record's page shows, or nullopt for an unknown participant. The route is scored
// afresh on the current map, so the check reflects a map replaced since the route was saved.
std::optional<RecordPage> LoadRecord(Office& office, std::int64_t id) {
  std::optional<ParticipantRecord> record = office.Store().Participant(id);
  if (!record) return std::nullopt;
  RecordPage page;
  page.Check = ScoreRecord(*record, office.Service().Map()).Check;
  page.Versions = office.Store().Versions(id);
  page.Changes = office.Store().Changes(id);
  page.Form = RouteForm::FromRouteText(record->Text, record->Email);
  page.Bonus = std::to_string(record->Bonus);
  // Moved last, because the lines above still read the record.
  page.Record = std::move(*record);
  return page;
}

Response Page(Office& office, const OfficeSession& session, int status, const RecordPage& page) {
  return Response::Html(status, RecordPageHtml(office.Service().Settings().Title, session.Csrf,
                                               page, office.Service().Map()));
}

Response Unknown(Office& office, const OfficeSession& session) {
  return Response::Html(
      404, OfficeNoticeHtml(office.Service().Settings().Title, session.Csrf, "Neznámý účastník",
                            "Účastníka s tímto číslem nemáme."));
}

// The answer to a save: to the record's page when it is done, else the
// record as it is now with the refusal.
Response Saved(Office& office, const OfficeSession& session, std::int64_t id, SaveResult result,
               const std::string& what, const std::string& unsavedText = "") {
  // The redirect keeps a page reload from posting the change again. ShowRecord turns the value of
  // ulozeno into its notice, so each name passed as what needs a branch there.
  if (result == SaveResult::Saved)
    return Response::SeeOther("/kancelar/ucastnik/" + std::to_string(id) + "?ulozeno=" + what);
  // Loaded anew, since the page the handler started with may predate the other person's change.
  std::optional<RecordPage> current = LoadRecord(office, id);
  if (result == SaveResult::Unknown || !current) return Unknown(office, session);
  current->Notice = kStale;
  current->NoticeIsAlert = true;
  // Lets a route typed in vain be handed back beside the current one; the bonus and withdrawal
  // saves leave it empty.
  current->UnsavedText = unsavedText;
  return Page(office, session, 409, *current);
}

// The version the form was made from. Without a readable one the callers skip the store and answer
// as for a stale form, so no change is saved blindly.
std::optional<std::int64_t> BasedOn(const FormFields& fields) {
  return ParseWholeNumber(FieldValue(fields, "zaklad"));
}

Response PostRoute(Office& office, const OfficeSession& session, RecordPage page,
                   const FormFields& fields) {
  RallyService& service = office.Service();
  const std::int64_t id = page.Record.Id;
  // From here the page carries the posted fields instead of the stored route, so a refused form
  // comes back as it was typed.
  page.Form = RouteForm::FromFields(fields);
  // Adds a ride line and shows the form again without checking or saving anything. The new line
  // starts with the train of the last one and its second field empty.
  if (FieldValue(fields, "akce") == "pridat") {
    page.Form.Rides.push_back({page.Form.Rides.back().Train, ""});
    return Page(office, session, 200, page);
  }
  // The same text is checked and then saved, so what the store receives is what passed the check.
  const std::string text = page.Form.RouteText();
  const RouteCheck check = CheckSubmission(text, service.Map());
  page.Errors = ErrorsOfForm(page.Form, check);
  if (!page.Errors.Empty()) {
    page.Notice = "Trasu nelze uložit; opravte chyby u polí.";
    page.NoticeIsAlert = true;
    return Page(office, session, 422, page);
  }
  const auto basedOn = BasedOn(fields);
  return Saved(office, session, id,
               basedOn ? office.Store().SaveRoute(id, *basedOn, text, page.Form.Email, session.Id,
                                                  service.Now())
                       : SaveResult::Stale,
               "trasa", text);
}

Response PostBonus(Office& office, const OfficeSession& session, RecordPage page,
                   const FormFields& fields) {
  // The typed text is kept as it came, so a refused value is shown again beside its error.
  page.Bonus = FieldValue(fields, "bonifikace");
  const auto bonus = ParseWholeNumber(page.Bonus);
  // The bonus has to fit 32 signed bits: 2147483647 passes, while 2147483648 parses as a whole
  // number but is refused here.
  if (!bonus || *bonus < std::numeric_limits<std::int32_t>::min() ||
      *bonus > std::numeric_limits<std::int32_t>::max()) {
    page.BonusError = "Bonifikace musí být celé číslo od -2147483648 do 2147483647.";
    return Page(office, session, 422, page);
  }
  const auto basedOn = BasedOn(fields);
  return Saved(office, session, page.Record.Id,
               basedOn ? office.Store().SetBonus(page.Record.Id, *basedOn, *bonus, session.Id,
                                                 office.Service().Now())
                       : SaveResult::Stale,
               "bonifikace");
}

Response PostWithdrawal(Office& office, const OfficeSession& session, const RecordPage& page,
                        const FormFields& fields) {
  const std::string action = FieldValue(fields, "akce");
  // With other values ruled out, the comparison below can treat whatever is not "vyradit" as a
  // return to the standings.
  if (action != "vyradit" && action != "vratit") return Response::Text(400, "Neznámá akce.\n");
  const auto basedOn = BasedOn(fields);
  return Saved(office, session, page.Record.Id,
               basedOn ? office.Store().SetWithdrawn(page.Record.Id, *basedOn, action == "vyradit",
                                                     session.Id, office.Service().Now())
                       : SaveResult::Stale,
               action);
}

}  // namespace

Response ShowRecord(Office& office, const Request& request) {
  const OfficeAccess access = PageAccess(office, request);
  if (!access.Session) return access.Refusal;
  const std::optional<RecordPath> path = ParseRecordPath(request.PathRest);
  // Actions exist only for POST, so a GET of "12/trasa" is answered as an unknown participant.
  if (!path || !path->Action.empty()) return Unknown(office, *access.Session);
  std::optional<RecordPage> page = LoadRecord(office, path->Id);
  if (!page) return Unknown(office, *access.Session);
  // Only the known values give a notice; anything else in the address is ignored and never shown.
  const auto saved = request.QueryValue("ulozeno");
  if (saved == "trasa")
    page->Notice = "Trasa uložena.";
  else if (saved == "bonifikace")
    page->Notice = "Bonifikace uložena.";
  else if (saved == "vyradit")
    page->Notice = "Účastník vyřazen z výsledků.";
  else if (saved == "vratit")
    page->Notice = "Účastník vrácen do výsledků.";
  return Page(office, *access.Session, 200, *page);
}

Response PostRecord(Office& office, const Request& request) {
  const FormFields fields = ParseFormBody(request.Body);
  const OfficeAccess access = FormAccess(office, request, fields);
  if (!access.Session) return access.Refusal;
  const OfficeSession& session = *access.Session;
  const std::optional<RecordPath> path = ParseRecordPath(request.PathRest);
  if (!path) return Unknown(office, session);
  std::optional<RecordPage> page = LoadRecord(office, path->Id);
  if (!page) return Unknown(office, session);
  // The page is moved into the function, which is allowed because each of these branches returns
  // at once.
  if (path->Action == "trasa") return PostRoute(office, session, std::move(*page), fields);
  if (path->Action == "bonifikace") return PostBonus(office, session, std::move(*page), fields);
  if (path->Action == "vyrazeni") return PostWithdrawal(office, session, *page, fields);
  return Unknown(office, session);
}

}  // namespace rally::web
