#include "programs/rallyweb/office/participant_scoring.h"

#include <cstdio>

#include "rally/routes/text_key.h"

namespace rally::web {

std::string RouteFileText(const ParticipantRecord& record) {
  std::string text = record.Text;
  if (record.Bonus == 0) return text;
  if (!text.empty() && text.back() != '\n') text += '\n';
  return text + "Bonifikace: " + std::to_string(record.Bonus) + "\n";
}

std::string RouteFileName(const ParticipantRecord& record, const std::string& name) {
  char number[24];
  std::snprintf(number, sizeof number, "%04lld", static_cast<long long>(record.Id));
  std::string slug;
  std::size_t start = 0;
  while (start < name.size()) {
    const std::size_t end = std::min(name.find(' ', start), name.size());
    for (const char c : routes::AccentFreeKey(name.substr(start, end - start)))
      if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) slug += c;
    if (!slug.empty() && slug.back() != '-') slug += '-';
    start = end + 1;
    if (slug.size() > 40) break;
  }
  while (!slug.empty() && slug.back() == '-') slug.pop_back();
  return std::string(number) + (slug.empty() ? "" : "-" + slug) + ".trasa";
}

ScoredRecord ScoreRecord(ParticipantRecord record, const RallyMap& map) {
  RouteCheck check = CheckRoute(RouteFileText(record), map);
  return {std::move(record), std::move(check)};
}

}  // namespace rally::web
