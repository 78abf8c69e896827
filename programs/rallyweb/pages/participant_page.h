// The participant's page: the rally's title and deadline, the form with the
// errors beside the fields they concern, the route's scoring and its picture.
// The same page answers a GET, a post with errors, and the private link.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "programs/rallyweb/app/route_form.h"
#include "programs/rallyweb/store/rally_store.h"

namespace rally::web {

struct ParticipantPage {
  std::string Heading;       // "Přihláška trasy", "Vaše trasa", "Trasa přijata"
  std::string Action = "/";  // where the form posts
  std::string FormToken;
  RouteForm Form;
  FormErrors Errors;
  std::optional<RouteCheck> Check;  // shown when there is one
  std::string Picture;              // the map's SVG, or empty
  std::string PictureKey;           // what it shows of the route (RoutePictureKey)
  std::string PrivateLink;          // on the private link's page
  std::string Notice;               // a refusal of the whole form, say the deadline
  bool Closed = false;              // after the deadline: no form
  // Hidden fields of the form beyond the token (the office's own).
  std::vector<std::pair<std::string, std::string>> HiddenFields;
};

// The route's form alone, as the participant's page and the office's show it.
std::string RouteFormHtml(const ParticipantPage& page);

std::string ParticipantPageHtml(const ParticipantPage& page, const RallySettings& settings,
                                const RallyMap& map);

}  // namespace rally::web
