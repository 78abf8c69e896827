/*
 * Replaces the rally's map in two steps, so that the office sees the effect before it confirms.
 * CheckNewMap checks the upload, scores the participants on the old and the new map, and keeps the
 * candidate under a key together with the hash of the map in use. ReplaceMap takes the candidate
 * by that key, makes sure the same map is still in use, scores again and has the store save the
 * map with a note for each affected participant. Only then does the service switch to the new map.
 * The office's file and map routes are registered here too.
 */
#include "programs/rallyweb/handlers/office_access.h"
#include "programs/rallyweb/handlers/office_ops_handlers.h"
#include "programs/rallyweb/office_ops/map_candidate.h"
#include "programs/rallyweb/office_ops/map_rescoring.h"
#include "programs/rallyweb/office_ops/multipart_form.h"
#include "programs/rallyweb/office_ops/office_ops_pages.h"

namespace rally::web {

namespace {

// A longer or empty upload name is not cut or refused; CheckNewMap uses "mapa.map" instead.
constexpr std::size_t kMaxMapName = 255;

const std::string& Title(OfficeOps& ops) {
  return ops.Desk.Service().Settings().Title;
}

Response MapPage(OfficeOps& ops, int status, const std::string& csrf, const std::string& alert) {
  return Response::Html(status,
                        MapPageHtml(Title(ops), csrf, ops.Desk.Service().Map().Name(), alert));
}

// Each participant the new map changes, in words for the record's history.
MapStore::Notes RescoringNotes(const Rescoring& rescoring, const std::string& mapName) {
  // The shared start of every note. With a map named nova.map and a total going from 120 to 95,
  // the whole note reads "Mapa vyměněna za nova.map: celkem 120 → 95."
  const std::string replaced = "Mapa vyměněna za " + mapName + ": ";
  MapStore::Notes notes;
  for (const TotalChange& change : rescoring.Changed)
    notes.emplace_back(change.Participant, replaced + "celkem " + std::to_string(change.Before) +
                                               " → " + std::to_string(change.After) + ".");
  for (const BrokenRoute& broken : rescoring.Broken)
    notes.emplace_back(broken.Participant,
                       replaced + "trasa na mapu už nesedí (" + broken.Reason + ").");
  for (const TotalChange& mended : rescoring.Mended)
    notes.emplace_back(mended.Participant, replaced + "trasa na mapu nově sedí, celkem " +
                                               std::to_string(mended.After) + ".");
  return notes;
}

}  // namespace

Response ShowMap(OfficeOps& ops, const Request& request) {
  const OfficeAccess access = PageAccess(ops.Desk, request);
  if (!access.Session) return access.Refusal;
  return MapPage(ops, 200, access.Session->Csrf, "");
}

Response CheckNewMap(OfficeOps& ops, const Request& request) {
  const std::optional<MultipartForm> form = ParseMultipartForm(request);
  const OfficeAccess access = FormAccess(ops.Desk, request, form ? form->Fields : FormFields{});
  if (!access.Session) return access.Refusal;
  const std::string& csrf = access.Session->Csrf;
  const NamedFile* upload = nullptr;
  // If several files come under this field, the last one is used. The pointer refers into form,
  // which lives until the handler returns.
  for (const auto& [field, file] : form->Files)
    if (field == "mapa") upload = &file;
  if (!upload) return MapPage(ops, 422, csrf, "Vyberte soubor mapy.");

  // The name titles the map's picture and names its file in an export.
  const std::string name =
      upload->Name.empty() || upload->Name.size() > kMaxMapName ? "mapa.map" : upload->Name;
  MapPreview preview{name, CheckMapCandidate(upload->Bytes, name), {}, {}, {}};
  if (preview.Candidate.Refusal) return MapPage(ops, 422, csrf, *preview.Candidate.Refusal);
  const RallyMap& inUse = ops.Desk.Service().Map();
  const RallyMap candidate(preview.Candidate.Table, name);
  // A forecast for the preview only: nothing is stored here, and ReplaceMap works the changes out
  // again from the participants as they are then.
  preview.Expected = RescoreRecords(ops.Desk.Store().Participants(), inUse, candidate);
  // Ties the preview to the map it was compared with; ReplaceMap refuses when the map in use no
  // longer has this hash.
  preview.BasedOn = MapHash(ops.Maps.MapBytes());
  preview.Key =
      ops.Candidates.Keep({upload->Bytes, name, preview.BasedOn}, MapCandidates::Clock::now());
  return Response::Html(200, MapPreviewHtml(Title(ops), csrf, preview));
}

Response ReplaceMap(OfficeOps& ops, const Request& request) {
  const FormFields fields = ParseFormBody(request.Body);
  const OfficeAccess access = FormAccess(ops.Desk, request, fields);
  if (!access.Session) return access.Refusal;
  const std::string& csrf = access.Session->Csrf;
  // The confirming form sends only the key, not the map itself, so a candidate no longer kept
  // means uploading it again.
  const std::optional<PendingMap> pending =
      ops.Candidates.Take(FieldValue(fields, "kandidat"), MapCandidates::Clock::now());
  if (!pending)
    return MapPage(ops, 409, csrf,
                   "Zkontrolovaná mapa už nečeká na potvrzení (po půl hodině se zahodí); "
                   "nahrajte ji znovu.");
  // The kept candidate holds the bytes, name and hash but no table, so the table is made again
  // from the bytes.
  MapCandidate checked = CheckMapCandidate(pending->Bytes, pending->Name);
  RallyService& service = ops.Desk.Service();
  // Filled by the callback below and read afterwards for the result page.
  Rescoring rescoring;
  // The callback receives the bytes of the map in use and returns the history notes, or nullopt to
  // call the replacement off. Say two people check maps while A is in use and the first one's B is
  // confirmed: the second's hash is still that of A, so the answer is 409.
  const bool replaced = ops.Maps.ReplaceMap(
      pending->Bytes, pending->Name, access.Session->Id, service.Now(),
      [&](const std::string& inUse) -> std::optional<MapStore::Notes> {
        // The map in use may have been replaced since the check: then the
        // office sees what would change from that one, and confirms again.
        if (MapHash(inUse) != pending->BasedOn || pending->BasedOn != FieldValue(fields, "zaklad"))
          return std::nullopt;
        // The table is not moved from here, because the service still needs it after the store has
        // accepted the map.
        const RallyMap next(checked.Table, pending->Name);
        rescoring = RescoreRecords(ops.Desk.Store().Participants(), service.Map(), next);
        return RescoringNotes(rescoring, pending->Name);
      });
  if (!replaced)
    return MapPage(ops, 409, csrf,
                   "Mapu mezitím vyměnil někdo jiný; nic se nezměnilo. Nahrajte opravenou mapu "
                   "znovu a zkontrolujte, co změní.");
  // Must follow the store's success: the callback scores against service.Map() as the old map, and
  // a refused replacement has to leave the service as it was.
  service.ReplaceMap(std::move(checked.Table), pending->Name);
  return Response::Html(200, MapReplacedHtml(Title(ops), csrf, pending->Name, rescoring));
}

void AddOfficeOpsRoutes(Router& router, OfficeOps& ops) {
  const auto bind = HandlerBinder(ops);
  router.Add("GET", "/kancelar/soubory", bind(ShowFiles));
  router.Add("GET", "/kancelar/soubory/trasy.zip", bind(RoutesArchive));
  router.Add("GET", "/kancelar/soubory/vysledky.csv", bind(StandingsCsvFile));
  router.AddPrefix("GET", "/kancelar/soubory/jizdy/", bind(RideReportFile));
  // Only the office may send a map or many routes at once; others are held
  // to the usual limit.
  const UploadGate gate = [&ops](const Request& headers) {
    // Runs on the headers alone; ImportRoutes and CheckNewMap still check the form's CSRF token.
    // The gate holds ops by reference, so ops has to outlive the router.
    return UploadAccess(ops.Desk, headers);
  };
  router.AddUpload("POST", "/kancelar/soubory/import", bind(ImportRoutes), gate);
  router.Add("GET", "/kancelar/mapa", bind(ShowMap));
  router.AddUpload("POST", "/kancelar/mapa", bind(CheckNewMap), gate);
  // A plain route without the upload gate, since the confirmation posts a few fields and no map.
  router.Add("POST", "/kancelar/mapa/potvrdit", bind(ReplaceMap));
}

}  // namespace rally::web
