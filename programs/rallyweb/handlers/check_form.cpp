/*
 * Checks the entry form while it is being filled in and returns what the page needs to refresh
 * itself: errors by field, each ride's score and steps, and the picture. The form's fields become
 * a route text, which goes through CheckSubmission; the helpers then map the one resulting check
 * back onto the form's rows. Nothing is stored, and a faulty route is still answered with 200.
 */
#include "programs/rallyweb/app/route_form.h"
#include "programs/rallyweb/app/submission.h"
#include "programs/rallyweb/handlers/api_refusals.h"
#include "programs/rallyweb/handlers/page_handlers.h"
#include "programs/rallyweb/scoring/route_json.h"
#include "programs/rallyweb/scoring/route_picture.h"

namespace rally::web {

namespace {

// While the name is still empty the rest is checked all the same.
constexpr char kNameToCome = '?';

}  // namespace

Response CheckEntryForm(RallyService& service, const Request& request) {
  if (!service.Checks().Allow(request.ClientAddress, HourlyLimit::Clock::now()))
    return TooManyChecks(service);
  const FormFields fields = ParseFormBody(request.Body);
  RouteForm form = RouteForm::FromFields(fields);
  // Applies only to a form filled in by fields; a route pasted as text has its name inside the
  // text.
  const bool nameToCome = !form.UsesText() && form.Name.empty();
  // Stands in for the name in the check only; the errors about it are cleared below, so the page
  // does not complain about a name not typed yet.
  if (nameToCome) form.Name.push_back(kNameToCome);
  const RouteCheck check = CheckSubmission(form.RouteText(), service.Map());
  FormErrors errors = ErrorsOfForm(form, check);
  if (nameToCome) errors.Name.clear();

  nlohmann::json scored = RouteCheckJson(check, service.Map());
  {
    // The page lists each ride's stations by name, its first one too.
    const RallyMap::LentIndex index = service.Map().Index();
    // k counts the rides in the check and in its JSON alike, so each list of names lands on its
    // own ride.
    for (std::size_t k = 0; k < check.Scored.Rides.size(); ++k) {
      nlohmann::json names = nlohmann::json::array();
      for (const std::uint16_t station : check.Scored.Rides[k].Stations)
        names.push_back((*index).DisplayName(station));
      scored["rides"][k]["names"] = std::move(names);
    }
  }
  nlohmann::json rides = nlohmann::json::array();
  // There is one entry for each row of the form, so positions must hold: a row with no scored ride
  // has a negative index and becomes null. With indexes 0, -1, 1 the page gets the first ride,
  // null and the second. The names were added above, so the copies include them.
  for (const int index : ScoredRideOfEach(form, check))
    rides.push_back(index < 0 ? nlohmann::json(nullptr) : scored["rides"][index]);
  nlohmann::json steps = nlohmann::json::array();
  // One list for each ride, each step with its text and one of three states.
  for (const std::vector<FormStep>& ride : StepsOfEach(form, check)) {
    nlohmann::json list = nlohmann::json::array();
    for (const FormStep& step : ride)
      list.push_back({{"text", step.Text},
                      {"state", step.State == FormStep::Found::Linked  ? "spojeno"
                                : step.State == FormStep::Found::Fault ? "chyba"
                                                                       : "neověřeno"}});
    steps.push_back(std::move(list));
  }
  // The picture only when the page has not got it: most keystrokes change
  // no ride, and a large map's picture is large.
  const std::string pictureKey = RoutePictureKey(check);
  nlohmann::json picture = nullptr;
  // The page sends the key of the picture it shows in "obrazek". If that equals the new key,
  // picture stays null and the page keeps its own.
  if (FieldValue(fields, "obrazek") != pictureKey) picture = RoutePicture(check, service.Map());

  // A route pasted as text fills the fields, so that it can be read there.
  nlohmann::json parsed = nullptr;
  // For a form filled in by fields, text_fields stays null.
  if (form.UsesText()) {
    // This fields is the parsed route and hides the posted form fields of the same name within the
    // block.
    const RouteForm fields = RouteForm::FromRouteText(form.Text, form.Email);
    nlohmann::json parsedRides = nlohmann::json::array();
    for (const FormRide& ride : fields.Rides)
      parsedRides.push_back({{"vlak", ride.Train}, {"stanice", ride.Stations}});
    parsed = {{"jmeno", fields.Name}, {"start", fields.Start}, {"jizdy", std::move(parsedRides)}};
  }
  return Response::Json(200, {{"fields",
                               {{"jmeno", errors.Name},
                                {"email", errors.Email},
                                {"start", errors.Start},
                                {"text", errors.Text},
                                {"formular", errors.General},
                                {"jizdy", errors.Rides}}},
                              {"rides", std::move(rides)},
                              {"steps", std::move(steps)},
                              {"text_fields", std::move(parsed)},
                              {"score", scored},
                              {"picture_key", pictureKey},
                              {"picture", std::move(picture)}});
}

}  // namespace rally::web
