/*
 * Turns participants' records into the office's table: each record is scored into a row, then the
 * rows are filtered and sorted as the query asks, or given as JSON. FromQuery reads the
 * arrangement and QueryFor writes the queries that FromQuery reads back. Both rely on kOrderWords,
 * so a word changed there changes in both directions.
 */
#include "programs/rallyweb/office/submissions_table.h"

#include <algorithm>
#include <array>

#include "programs/rallyweb/office/office_standings.h"
#include "programs/rallyweb/office/participant_scoring.h"
#include "rally/standings/standings.h"

namespace rally::web {

namespace {

constexpr std::array<std::pair<SubmissionOrder, const char*>, 5> kOrderWords = {{
    {SubmissionOrder::Name, "jmeno"},
    {SubmissionOrder::Email, "email"},
    {SubmissionOrder::Sent, "odeslano"},
    {SubmissionOrder::State, "stav"},
    {SubmissionOrder::Total, "celkem"},
}};

// Withdrawn last, those with errors first among the rest: what needs the
// office's eye comes up.
int StateRank(const SubmissionRow& row) {
  // Withdrawal outweighs errors: a withdrawn row with three errors ranks 2, not 0.
  return row.Withdrawn ? 2 : row.Errors > 0 ? 0 : 1;
}

}  // namespace

const char* OrderWord(SubmissionOrder order) {
  for (const auto& [value, word] : kOrderWords)
    if (value == order) return word;
  return "jmeno";
}

TableView TableView::FromQuery(const Request& request) {
  TableView view;
  const std::string_view order = request.QueryValue("razeni").value_or("");
  // An unknown or missing word matches nothing and leaves the default, by name.
  for (const auto& [value, word] : kOrderWords)
    if (order == word) view.Order = value;
  view.Descending = request.QueryValue("smer") == "sestupne";
  view.OnlyErrors = request.QueryValue("chyby") == "1";
  return view;
}

std::string TableView::QueryFor(SubmissionOrder order) const {
  std::string query = std::string("?razeni=") + OrderWord(order);
  // In a view by name ascending, Name gives "?razeni=jmeno&smer=sestupne" and Email gives
  // "?razeni=email". From the descending view, Name gives the ascending query again.
  if (order == Order && !Descending) query += "&smer=sestupne";
  if (OnlyErrors) query += "&chyby=1";
  return query;
}

std::vector<SubmissionRow> SubmissionRows(const std::vector<ParticipantRecord>& records,
                                          const RallyMap& map) {
  std::vector<SubmissionRow> rows;
  rows.reserve(records.size());
  for (const ParticipantRecord& record : records) {
    const ScoredRecord scored = ScoreRecord(record, map);
    const scoring::ScoredParticipant& p = scored.Check.Scored;
    // The values follow the order of SubmissionRow's fields, many of them of one type, so fields
    // reordered there could take each other's values without an error. The total is computed here:
    // 120 points and a bonus of 15 give 135.
    rows.push_back({record.Id, p.Name, record.Email, record.SentAt, record.Version,
                    scored.Check.Errors.size(),
                    scored.Check.Sound() ? "" : scored.Check.Errors.front().TextWithoutFile(),
                    p.Points, record.Bonus, p.Points + record.Bonus, record.Withdrawn});
  }
  return rows;
}

std::vector<SubmissionRow> Arranged(std::vector<SubmissionRow> rows, const TableView& view) {
  // Filtering comes first, because the keys and positions below are indexes into the rows that
  // remain.
  if (view.OnlyErrors)
    std::erase_if(rows, [](const SubmissionRow& row) { return row.Errors == 0; });
  std::vector<std::string_view> names;
  for (const SubmissionRow& row : rows) names.push_back(row.Name);
  // Made once for all the names instead of at each comparison. The views in names point into rows,
  // which must stay unchanged until this is done.
  const std::vector<std::string> keys = standings::CzechNameKeys(names);
  std::vector<std::size_t> order(rows.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  const auto before = [&](std::size_t a, std::size_t b) {
    const SubmissionRow &x = rows[a], &y = rows[b];
    switch (view.Order) {
      case SubmissionOrder::Name:
        return keys[a] < keys[b];
      case SubmissionOrder::Email:
        return x.Email < y.Email;
      case SubmissionOrder::Sent:
        return x.SentAt < y.SentAt;
      case SubmissionOrder::State:
        return StateRank(x) < StateRank(y);
      case SubmissionOrder::Total:
        return x.Total < y.Total;
    }
    return false;
  };
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    // Descending swaps the arguments instead of negating the result. A negated comparison would
    // call equal rows smaller than each other, which a sort does not allow; swapped, ties keep
    // their incoming order in both directions.
    return view.Descending ? before(b, a) : before(a, b);
  });
  std::vector<SubmissionRow> arranged;
  arranged.reserve(rows.size());
  // Rows are moved out only now, as the comparisons above still read them.
  for (const std::size_t k : order) arranged.push_back(std::move(rows[k]));
  return arranged;
}

// Withdrawn participants are listed too, with their flag, and the order is that of the rows given.
nlohmann::json SubmissionsJson(const std::vector<SubmissionRow>& rows) {
  nlohmann::json list = nlohmann::json::array();
  for (const SubmissionRow& row : rows)
    list.push_back({{"id", row.Id},
                    {"name", row.Name},
                    {"email", row.Email},
                    {"sent", IsoTime(row.SentAt)},
                    {"version", row.Version},
                    {"status", row.Errors == 0 ? "scored" : "errors"},
                    {"errors", row.Errors},
                    {"points", row.Points},
                    {"bonus", row.Bonus},
                    {"total", row.Total},
                    {"withdrawn", row.Withdrawn}});
  return {{"submissions", std::move(list)}};
}

}  // namespace rally::web
