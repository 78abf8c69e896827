/*
 * Builds the function that the server calls for answers it gives itself, choosing JSON or a Czech
 * page by the path.
 */
#include "programs/rallyweb/app/error_answers.h"

#include "programs/rallyweb/http/status_message.h"
#include "programs/rallyweb/pages/html_text.h"
#include "programs/rallyweb/pages/page_shell.h"

namespace rally::web {

ErrorAnswer RallyErrorAnswer(const RallyService& service) {
  // The service is captured by reference, so it has to outlive the returned function.
  return [&service](int status, const std::string& path) {
    // The prefix includes the closing slash, so a bare "/api" gets the page. Only 404 has its own
    // wording there; other statuses share one heading and show their status message.
    if (path.starts_with("/api/")) return Response::JsonError(status, StatusMessage(status));
    const std::string heading = status == 404 ? "Stránka nenalezena" : "Požadavek nevyřízen";
    const std::string text =
        status == 404 ? "Adresu, kterou jste otevřeli, server nezná." : StatusMessage(status);
    const std::string& title = service.Settings().Title;
    return Response::Html(
        status,
        PageShell(heading + " – " + title,
                  "<header>\n<p class=\"rallye\">" + Html(title) + "</p>\n</header>\n<main>\n<h1>" +
                      Html(heading) + "</h1>\n<p>" + Html(text) +
                      "</p>\n<p><a href=\"/\">Přihláška trasy</a></p>\n" + "</main>\n"));
  };
}

}  // namespace rally::web
