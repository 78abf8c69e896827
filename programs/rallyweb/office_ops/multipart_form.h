// A form posted as multipart/form-data (a form with file fields), taken
// apart by GMime, a well-kept MIME library: its fields and its files.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "programs/rallyweb/http/form_data.h"
#include "programs/rallyweb/http/request.h"
#include "programs/rallyweb/office_ops/rally_export.h"

namespace rally::web {

struct MultipartForm {
  FormFields Fields;  // the parts without a file name
  // The files of each file field, in order: the name the browser gave
  // (folders left out) and the bytes. A field left empty sends none.
  std::vector<std::pair<std::string, NamedFile>> Files;
};

// Nothing when the request is no multipart/form-data or cannot be read.
std::optional<MultipartForm> ParseMultipartForm(const Request& request);

}  // namespace rally::web
