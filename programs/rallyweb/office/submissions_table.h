// The office's table of every participant: one row each, sorted by a
// column and filtered to those with errors as the office asks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "programs/rallyweb/http/request.h"
#include "programs/rallyweb/office/office_store.h"
#include "programs/rallyweb/scoring/rally_map.h"

namespace rally::web {

struct SubmissionRow {
  std::int64_t Id = 0;
  std::string Name;
  std::string Email;
  std::int64_t SentAt = 0;
  std::int64_t Version = 0;
  std::size_t Errors = 0;
  std::string FirstError;  // "řádek 3, sloupec 5: ..." when there are errors
  std::int64_t Points = 0;
  std::int64_t Bonus = 0;
  std::int64_t Total = 0;
  bool Withdrawn = false;
};

enum class SubmissionOrder { Name, Email, Sent, State, Total };

// The table's arrangement, from the query: razeni=jmeno|email|odeslano|stav|celkem,
// smer=sestupne, chyby=1 (only those with errors).
struct TableView {
  SubmissionOrder Order = SubmissionOrder::Name;
  bool Descending = false;
  bool OnlyErrors = false;

  static TableView FromQuery(const Request& request);
  // The query of this view ordered by `order`: the same order reversed.
  std::string QueryFor(SubmissionOrder order) const;
};

// The query's word for an order.
const char* OrderWord(SubmissionOrder order);

std::vector<SubmissionRow> SubmissionRows(const std::vector<ParticipantRecord>& records,
                                          const RallyMap& map);

// Filtered and sorted as the view says; names in Czech order, ties by number.
std::vector<SubmissionRow> Arranged(std::vector<SubmissionRow> rows, const TableView& view);

// GET /api/office/submissions: {"submissions": [{"id", "name", "email", "sent",
// "version", "status" ("scored" or "errors"), "errors", "points", "bonus",
// "total", "withdrawn"}]}.
nlohmann::json SubmissionsJson(const std::vector<SubmissionRow>& rows);

}  // namespace rally::web
