/*
 * Sets a finished body into the fixed HTML frame. The title is escaped here and must come as plain
 * text, or it would be escaped twice; the body goes in as it stands.
 */
#include "programs/rallyweb/pages/page_shell.h"

#include "programs/rallyweb/pages/html_text.h"

namespace rally::web {

std::string PageShell(const std::string& title, const std::string& body) {
  return "<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\">\n"
         "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>" +
         Html(title) +
         "</title>\n<link rel=\"stylesheet\" href=\"/rallyweb.css\">\n"
         "<script src=\"/rallyweb.js\" defer></script>\n</head>\n<body>\n" +
         body + "</body>\n</html>\n";
}

}  // namespace rally::web
