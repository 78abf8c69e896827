#include "programs/rallyweb/app/route_form.h"

#include "programs/rallyweb/scoring/route_json.h"
#include "programs/rallyweb/security/field_checks.h"
#include "rally/routes/route_syntax.h"

namespace rally::web {

namespace {

// Rides posted past the 250th are dropped without a message.
constexpr std::size_t kMaxRides = 250;

// A field's text on one line of the route: line ends would start lines of
// its own (a bonus, another ride).
std::string OneLine(std::string text) {
  // Each line end is swapped for a space, not removed, so the text keeps its length and later
  // columns do not shift.
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

// A ride's stations as a line: a comma left at the end (the page adds one
// after each suggestion taken) would carry the ride on to the next line.
std::string RideLine(const std::string& stations) {
  std::string line = OneLine(stations);
  // "Kolín, , " shrinks to "Kolín". A field of commas alone, which Blank lets through, shrinks to
  // nothing but still takes up its ride's line.
  while (!line.empty() && (line.back() == ',' || line.back() == ' ' || line.back() == '\t'))
    line.pop_back();
  return line;
}

// Decides whether a ride gets a line. RouteText and the functions that map lines back to rides
// must ask the same question, or messages land on the wrong ride.
bool Blank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Any word but Sp and R becomes Os, so a posted class cannot put text of its own into the route.
std::string Train(const std::string& word) {
  return word == "Sp" || word == "R" ? word : "Os";
}

std::string Joined(const std::vector<routes::PlacedText>& entries) {
  std::string text;
  for (const routes::PlacedText& entry : entries) {
    if (!text.empty()) text += ", ";
    text += entry.Text;
  }
  return text;
}

}  // namespace

RouteForm RouteForm::FromFields(const FormFields& fields) {
  RouteForm form;
  form.Name = FieldValue(fields, "jmeno");
  form.Email = FieldValue(fields, "email");
  form.Start = FieldValue(fields, "start");
  form.Text = FieldValue(fields, "text");
  const std::vector<std::string> trains = FieldValues(fields, "vlak");
  const std::vector<std::string> stations = FieldValues(fields, "stanice");
  // The stations set the number of rides: a missing class is read as Os, and classes beyond the
  // last stations field are ignored.
  for (std::size_t k = 0; k < std::min(stations.size(), kMaxRides); ++k)
    form.Rides.push_back({Train(k < trains.size() ? trains[k] : "Os"), stations[k]});
  // A form has at least one ride, an empty one if nothing was posted.
  if (form.Rides.empty()) form.Rides.emplace_back();
  return form;
}

RouteForm RouteForm::FromRouteText(const std::string& text, const std::string& email) {
  RouteForm form;
  form.Email = email;
  std::vector<routes::RouteError> ignored;
  // Errors are dropped here: what could be read fills the fields and the rest stays empty. Text
  // stays empty too, so the form works by its fields.
  const routes::RouteSyntax syntax = routes::ReadRouteSyntax(text, ignored);
  if (syntax.Name) form.Name = std::string(syntax.Name->Text);
  if (syntax.Start) form.Start = std::string(syntax.Start->Text);
  for (const routes::RideSyntax& ride : syntax.Rides)
    form.Rides.push_back({ClassWord(ride.Train), Joined(ride.Entries)});
  if (form.Rides.empty()) form.Rides.emplace_back();
  return form;
}

bool RouteForm::UsesText() const {
  return !Blank(Text);
}

std::string RouteForm::RouteText() const {
  if (UsesText()) return Text;
  std::string text = "Jméno: " + OneLine(Name) + "\nStart: " + OneLine(Start) + "\n";
  for (const FormRide& ride : Rides)
    if (!Blank(ride.Stations)) text += Train(ride.Train) + ": " + RideLine(ride.Stations) + "\n";
  return text;
}

bool FormErrors::Empty() const {
  if (!Name.empty() || !Email.empty() || !Start.empty() || !Text.empty() || !General.empty())
    return false;
  for (const auto& ride : Rides)
    if (!ride.empty()) return false;
  return true;
}

FormErrors ErrorsOfForm(const RouteForm& form, const RouteCheck& check) {
  FormErrors errors;
  errors.Rides.resize(form.Rides.size());
  if (const auto fault = EmailFault(form.Email)) errors.Email.push_back(*fault);
  if (form.UsesText()) {
    for (const routes::RouteError& error : check.Errors)
      errors.Text.push_back("Řádek " + std::to_string(error.Line) + ", sloupec " +
                            std::to_string(error.Column) + ": " + error.Message);
    return errors;
  }
  // A line end in the name never reaches the route's text; it is refused here.
  if (!Blank(form.Name))
    if (const auto fault = NameFault(form.Name)) errors.Name.push_back(*fault);
  // Line 1 is the name, line 2 the start, then one line per ride with stations.
  std::vector<std::size_t> rideOfLine;
  for (std::size_t k = 0; k < form.Rides.size(); ++k)
    if (!Blank(form.Rides[k].Stations)) rideOfLine.push_back(k);
  for (const routes::RouteError& error : check.Errors) {
    if (error.Line == 1 && (Blank(form.Name) || error.Column > 1)) {
      if (errors.Name.empty() || errors.Name.back() != error.Message)
        errors.Name.push_back(error.Message);
    } else if (error.Line == 2)
      errors.Start.push_back(error.Message);
    else if (error.Line >= 3 && error.Line - 3 < rideOfLine.size())
      errors.Rides[rideOfLine[error.Line - 3]].push_back(error.Message);
    else
      errors.General.push_back(error.Message);
  }
  return errors;
}

std::vector<int> ScoredRideOfEach(const RouteForm& form, const RouteCheck& check) {
  std::vector<int> scored(form.Rides.size(), -1);
  if (form.UsesText()) return scored;
  int next = 0;
  for (std::size_t k = 0; k < form.Rides.size(); ++k) {
    if (Blank(form.Rides[k].Stations)) continue;
    // The scored rides are matched to the written ones in order. Of three rides with the middle
    // one blank and one ride scored, the result is 0, -1, -1.
    if (static_cast<std::size_t>(next) < check.Scored.Rides.size()) scored[k] = next;
    ++next;
  }
  return scored;
}

std::vector<std::vector<FormStep>> StepsOfEach(const RouteForm& form, const RouteCheck& check) {
  std::vector<std::vector<FormStep>> steps(form.Rides.size());
  if (form.UsesText()) return steps;
  const std::string text = form.RouteText();
  std::vector<routes::RouteError> ignored;
  // Read again for the place of each entry, which is what the check's errors can be compared with.
  const routes::RouteSyntax syntax = routes::ReadRouteSyntax(text, ignored);
  const auto faulty = [&check](const routes::PlacedText& entry) {
    for (const routes::RouteError& error : check.Errors)
      if (error.Line == entry.Line && error.Column == entry.Column()) return true;
    return false;
  };
  std::size_t ride = 0;
  // Kept across rides: a fault at the last station of one ride leaves the first station of the
  // next unchecked.
  bool afterFault = false;
  for (const routes::RideSyntax& written : syntax.Rides) {
    while (ride < form.Rides.size() && Blank(form.Rides[ride].Stations)) ++ride;
    if (ride == form.Rides.size()) break;
    for (const routes::PlacedText& entry : written.Entries) {
      FormStep step{std::string(entry.Text), FormStep::Found::Linked};
      if (faulty(entry))
        step.State = FormStep::Found::Fault;
      else if (afterFault)
        step.State = FormStep::Found::Unchecked;
      // Only the step right after a fault is unchecked. With a fault at the second of four
      // stations the states run Linked, Fault, Unchecked, Linked.
      afterFault = step.State == FormStep::Found::Fault;
      steps[ride].push_back(std::move(step));
    }
    ++ride;
  }
  return steps;
}

}  // namespace rally::web
