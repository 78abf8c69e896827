// The office's pages, in Czech: the login, the table of participants, one
// participant's record, and the standings. Text only in; every value is
// escaped here. Each form carries the session's CSRF token.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "programs/rallyweb/app/route_form.h"
#include "programs/rallyweb/office/office_standings.h"
#include "programs/rallyweb/office/office_store.h"
#include "programs/rallyweb/office/submissions_table.h"
#include "programs/rallyweb/scoring/rally_map.h"
#include "programs/rallyweb/scoring/route_check.h"

namespace rally::web {

// `formToken` guards the login form itself against posts from other sites.
std::string LoginPageHtml(const std::string& title, const std::string& formToken,
                          const std::string& notice);

std::string SubmissionsPageHtml(const std::string& title, const std::string& csrf,
                                const std::vector<SubmissionRow>& rows, const TableView& view);

struct RecordPage {
  ParticipantRecord Record;
  RouteCheck Check;  // of the record's route with its bonus
  std::vector<VersionRecord> Versions;
  std::vector<ChangeRecord> Changes;
  RouteForm Form;     // the route's form: the record's, or what was posted
  FormErrors Errors;  // beside the route's fields
  std::string Bonus;  // the bonus field as shown
  std::string BonusError;
  std::string Notice;  // a saved change, or a refusal
  bool NoticeIsAlert = false;
  std::string UnsavedText;  // a refused save's route, kept to copy from
};

std::string RecordPageHtml(const std::string& title, const std::string& csrf,
                           const RecordPage& page, const RallyMap& map);

std::string OfficeStandingsHtml(const std::string& title, const std::string& csrf,
                                const RallyStandings& standings,
                                const std::optional<std::int64_t>& publishedAt,
                                const std::string& notice);

// A page of the office's frame around `body`, HTML made and escaped by the
// caller.
std::string OfficePageHtml(const std::string& title, const std::string& csrf,
                           const std::string& heading, const std::string& body);

// A short page of the office's frame: a refusal, an unknown participant.
std::string OfficeNoticeHtml(const std::string& title, const std::string& csrf,
                             const std::string& heading, const std::string& notice);

// The public page before the first publishing.
std::string NotPublishedHtml(const std::string& title);

}  // namespace rally::web
