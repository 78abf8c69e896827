/*
 * Writes the standings as rows of eight fields: the shared headers plus "Chyba", then the scored
 * places, then the unscored participants. Texts that participants choose pass through
 * ChosenTextField, which may add an apostrophe and then leaves the quoting to Field.
 */
#include "rally/standings/standings_csv.h"

#include "rally/standings/standings_columns.h"

namespace rally::standings {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

std::string Field(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  // A quote inside is written twice: a"b becomes "a""b".
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

// Participants choose their names and their files' names; a spreadsheet must
// not run one.
std::string ChosenTextField(std::string_view name) {
  // Only the first character decides. The apostrophe goes in before the quoting, so =1,2 becomes
  // "'=1,2" with the apostrophe inside the quotes.
  const bool formulaLike =
      !name.empty() && std::string_view("=+-@\t\r").find(name.front()) != std::string_view::npos;
  std::string text;
  if (formulaLike) text += '\'';
  text.append(name);
  return Field(text);
}

}  // namespace

std::string StandingsCsv(const std::vector<StandingsPlace>& places,
                         const std::vector<UnscoredParticipant>& unscored) {
  std::string csv;
  for (std::size_t k = 0; k < kStandingsHeaders.size(); ++k) {
    if (k > 0) csv += ',';
    csv += Field(kStandingsHeaders[k]);
  }
  csv += ",Chyba";
  csv += kLineEnd;
  for (const StandingsPlace& place : places) {
    csv += std::to_string(place.Rank);
    csv += ',';
    csv += ChosenTextField(place.Participant->Name);
    for (const std::int64_t figure : StandingsFigures(*place.Participant)) {
      csv += ',';
      csv += std::to_string(figure);
    }
    // Ends the last figure and leaves the eighth field, the error, empty.
    csv += ',';
    csv += kLineEnd;
  }
  for (const UnscoredParticipant& p : unscored) {
    csv.append(kUnscoredHeading).append(",").append(ChosenTextField(p.Name));
    // Six commas after the name pass the five empty figures and put the error in the eighth field.
    csv.append(kStandingsHeaders.size() - 1, ',');  // no figures
    csv += ChosenTextField(UnscoredFault(p));
    csv += kLineEnd;
  }
  return csv;
}

}  // namespace rally::standings
