// The participant's form: name, e-mail, start and rides (a train class and
// the stations reached, comma-separated), or the whole route as text. Made
// into a route file's text so that the rally's own reader checks it, and
// the errors found in that text brought back to the fields they concern.
#pragma once

#include <string>
#include <vector>

#include "programs/rallyweb/http/form_data.h"
#include "programs/rallyweb/scoring/route_check.h"

namespace rally::web {

struct FormRide {
  std::string Train = "Os";  // "Os", "Sp" or "R"
  std::string Stations;      // "Úvaly, Český Brod, Kolín"
};

struct RouteForm {
  std::string Name;
  std::string Email;
  std::string Start;
  std::vector<FormRide> Rides;
  std::string Text;  // "Trasa jako text": when filled, it is the route

  static RouteForm FromFields(const FormFields& fields);
  // The fields of a stored route, so that it can be changed in the form.
  static RouteForm FromRouteText(const std::string& text, const std::string& email);

  bool UsesText() const;
  // The route file's text: Text as it stands, or a line for the name, one
  // for the start and one for each ride with stations.
  std::string RouteText() const;
};

// The messages for each field, from the errors of RouteText's text.
struct FormErrors {
  std::vector<std::string> Name, Email, Start, Text, General;
  std::vector<std::vector<std::string>> Rides;  // one list per ride of the form

  bool Empty() const;
};

// `check` must be of form.RouteText(); adds the e-mail's fault.
FormErrors ErrorsOfForm(const RouteForm& form, const RouteCheck& check);

// One station written in a ride's field, and what the check found of the
// step to it from the station before.
struct FormStep {
  enum class Found { Linked, Fault, Unchecked };
  std::string Text;  // as written
  Found State = Found::Linked;
};

// The steps of each ride of the form; `check` must be of form.RouteText().
// A step after a faulty one is unchecked: the way to it is not known.
std::vector<std::vector<FormStep>> StepsOfEach(const RouteForm& form, const RouteCheck& check);

// For each ride of the form, the index of its scored ride, or -1 when it
// has no stations or is not scored (it comes after an error).
std::vector<int> ScoredRideOfEach(const RouteForm& form, const RouteCheck& check);

}  // namespace rally::web
