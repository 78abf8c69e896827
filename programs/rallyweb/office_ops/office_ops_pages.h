// The office's pages for files and the map, in Czech, in the office's
// frame: downloads and the import of route files; the map's upload, its
// check and the confirmation, and what the replacement changed. Text only
// in; every value is escaped here; each form carries the session's CSRF
// token.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "programs/rallyweb/office_ops/map_candidate.h"
#include "programs/rallyweb/office_ops/map_rescoring.h"
#include "programs/rallyweb/office_ops/route_import.h"

namespace rally::web {

std::string FilesPageHtml(const std::string& title, const std::string& csrf,
                          const std::string& alert);

struct ImportedParticipant {
  std::int64_t Participant = 0;
  ImportedRoute Route;
};

std::string ImportResultHtml(const std::string& title, const std::string& csrf,
                             const std::vector<ImportedParticipant>& imported,
                             const std::vector<std::string>& refused);

std::string MapPageHtml(const std::string& title, const std::string& csrf,
                        const std::string& mapName, const std::string& alert);

struct MapPreview {
  std::string Name;
  MapCandidate Candidate;
  Rescoring Expected;  // were the map replaced now
  std::string Key;     // of the pending map
  std::string BasedOn;
};

std::string MapPreviewHtml(const std::string& title, const std::string& csrf,
                           const MapPreview& preview);

std::string MapReplacedHtml(const std::string& title, const std::string& csrf,
                            const std::string& mapName, const Rescoring& rescoring);

}  // namespace rally::web
