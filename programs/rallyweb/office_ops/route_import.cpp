/*
 * Sorts uploads into routes to take in and refusals with their reasons. PlanImport passes the
 * uploads to one Planner, which unpacks zip archives and sends loose files and route entries alike
 * through TakeRoute. A refusal concerns its own file or archive, and the rest go on. The plan
 * gathers in the Planner and is moved out at the end.
 */
#include "programs/rallyweb/office_ops/route_import.h"

#include "programs/rallyweb/office_ops/route_archive.h"
#include "programs/rallyweb/office_ops/route_file_names.h"
#include "rally/routes/printable_text.h"
#include "rally/routes/route_syntax.h"

namespace rally::web {

namespace {

// The text without its line number `line` (from 1).
std::string WithoutLine(const std::string& text, std::size_t line) {
  std::size_t start = 0;
  for (std::size_t k = 1; k < line && start != std::string::npos; ++k) {
    start = text.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return text;
  const std::size_t end = text.find('\n', start);
  return text.substr(0, start) + (end == std::string::npos ? "" : text.substr(end + 1));
}

// Judges the last part of the path: "trasy/jana.trasa" passes, "trasy/._jana.trasa" does not. Case
// counts, so "JANA.TRASA" is no route.
bool IsRouteEntry(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  const std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
  return !base.starts_with('.') && base.ends_with(kRouteFileSuffix);
}

class Planner {
 public:
  explicit Planner(const StationTable& map) : index_(map) {}

  void Take(const NamedFile& upload) {
    // The content decides, not the name; a loose file needs no ".trasa".
    if (!LooksLikeZip(upload.Bytes)) return TakeRoute(upload.Name, upload.Bytes);
    try {
      std::size_t routes = 0;
      // The archive is read whole before the first entry is taken, so a damaged one adds no
      // routes, just one refusal.
      for (const NamedFile& entry : ReadZipArchive(upload.Bytes)) {
        const std::string name = upload.Name + "/" + entry.Name;
        if (!IsRouteEntry(entry.Name)) {
          Refuse(name, "není soubor trasy (*.trasa)");
          continue;
        }
        ++routes;
        TakeRoute(entry.Name, entry.Bytes);
      }
      if (routes == 0) Refuse(upload.Name, "v archivu není žádný soubor trasy (*.trasa)");
    } catch (const ArchiveError& error) {
      Refuse(upload.Name, error.what());
    }
  }

  // Empties the planner, so it comes after the last Take.
  ImportPlan Plan() { return std::move(plan_); }

 private:
  void TakeRoute(const std::string& name, const std::string& bytes) {
    if (const auto fault = routes::NotUtf8Fault(bytes)) {
      Refuse(name, fault->Message);
      return;
    }
    const routes::RouteFileResult read = routes::ParseRouteText(bytes, name, index_);
    if (!read.HoldsRouteLines) {
      Refuse(name, "V souboru není žádná trasa (řádky Jméno:, Start:, Os:, Sp:, R:).");
      return;
    }
    ImportedRoute route{name, read.Name, bytes, 0, {}};
    for (const routes::RouteError& error : read.Errors) route.Errors.push_back(error.Text());
    // With errors the text stays whole and Bonus stays 0. For a sound route the syntax is read
    // again to find the bonus line, which leaves Text so that the bonus is not held twice.
    if (read.Route) {
      std::vector<routes::RouteError> ignored;
      const routes::RouteSyntax syntax = routes::ReadRouteSyntax(bytes, ignored);
      if (syntax.Bonus) {
        route.Text = WithoutLine(bytes, syntax.Bonus->Line);
        route.Bonus = read.Route->Bonus;
      }
    }
    plan_.Routes.push_back(std::move(route));
  }

  // File names come from outside, so they are made printable before they enter a message.
  void Refuse(const std::string& name, const std::string& why) {
    plan_.Refused.push_back(routes::PrintableText(name) + ": " + why);
  }

  const routes::StationIndex index_;
  ImportPlan plan_;
};

}  // namespace

ImportPlan PlanImport(const std::vector<NamedFile>& uploads, const StationTable& map) {
  Planner planner(map);
  for (const NamedFile& upload : uploads) planner.Take(upload);
  return planner.Plan();
}

}  // namespace rally::web
