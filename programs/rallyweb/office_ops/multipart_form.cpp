/*
 * Turns a posted multipart body into fields and files by letting GMime parse it as a MIME message.
 * ParseMultipartForm checks the media type, rebuilds the header GMime needs, and walks the parts
 * in order. One part that has no field name or cannot be read refuses the whole form.
 */
#include "programs/rallyweb/office_ops/multipart_form.h"

#include <gmime/gmime.h>

#include <cctype>
#include <memory>
#include <mutex>

namespace rally::web {

namespace {

// For objects this code holds a reference to. Pointers from GMime's "get" calls are borrowed and
// stay raw; they live only as long as their owner.
struct Unref {
  void operator()(void* object) const { g_object_unref(object); }
};
template <typename T>
using Owned = std::unique_ptr<T, Unref>;

void StartGMime() {
  static std::once_flag started;
  std::call_once(started, [] { g_mime_init(); });
}

std::string Parameter(GMimeObject* part, const char* name) {
  const char* value = g_mime_object_get_content_disposition_parameter(part, name);
  return value ? value : "";
}

// The part's bytes as sent, any transfer encoding undone.
std::optional<std::string> Content(GMimeObject* object) {
  if (!GMIME_IS_PART(object)) return std::nullopt;
  GMimeDataWrapper* wrapper = g_mime_part_get_content(GMIME_PART(object));
  if (!wrapper) return std::string();
  const Owned<GMimeStream> stream(g_mime_stream_mem_new());
  if (g_mime_data_wrapper_write_to_stream(wrapper, stream.get()) < 0) return std::nullopt;
  GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(stream.get()));
  return std::string(reinterpret_cast<const char*>(bytes->data), bytes->len);
}

// Cuts at both kinds of slash: "C:\trasy\jana.trasa" becomes "jana.trasa".
std::string WithoutFolders(std::string name) {
  const std::size_t slash = name.find_last_of("/\\");
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The body's media type, lower case, without its parameters.
std::string MediaType(const Request& request) {
  const std::string_view type = request.Header("content-type").value_or("");
  std::string media(type.substr(0, type.find(';')));
  while (!media.empty() && media.back() == ' ') media.pop_back();
  for (char& c : media) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return media;
}

}  // namespace

std::optional<MultipartForm> ParseMultipartForm(const Request& request) {
  if (MediaType(request) != "multipart/form-data") return std::nullopt;
  StartGMime();
  // The boundary between the parts stands in the request's Content-Type, not in the body, so the
  // header is put back in front, followed by the empty line that ends the headers.
  const std::string message =
      "Content-Type: " + std::string(request.Header("content-type").value_or("")) + "\r\n\r\n" +
      request.Body;
  const Owned<GMimeStream> stream(
      g_mime_stream_mem_new_with_buffer(message.data(), message.size()));
  const Owned<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
  const Owned<GMimeObject> whole(g_mime_parser_construct_part(parser.get(), nullptr));
  if (!whole || !GMIME_IS_MULTIPART(whole.get())) return std::nullopt;
  GMimeMultipart* multipart = GMIME_MULTIPART(whole.get());
  MultipartForm form;
  for (int k = 0; k < g_mime_multipart_get_count(multipart); ++k) {
    GMimeObject* part = g_mime_multipart_get_part(multipart, k);
    const std::string field = Parameter(part, "name");
    std::optional<std::string> content = Content(part);
    if (field.empty() || !content) return std::nullopt;
    const char* fileName = g_mime_object_get_content_disposition_parameter(part, "filename");
    // No file name at all marks a plain field. An empty name with no bytes is a file input left
    // blank and is dropped, while a named file of zero bytes is kept.
    if (!fileName) {
      form.Fields.emplace_back(field, std::move(*content));
    } else if (*fileName != '\0' || !content->empty()) {
      form.Files.push_back({field, {WithoutFolders(fileName), std::move(*content)}});
    }
  }
  return form;
}

}  // namespace rally::web
