/*
 * Turns an HTTP status into a Czech sentence for whoever reads the answer.
 */
#include "programs/rallyweb/http/status_message.h"

namespace rally::web {

std::string StatusMessage(int status) {
  switch (status) {
    case 404:
      return "Stránka nenalezena.";
    case 405:
      return "Tuto metodu adresa nepřijímá.";
    case 413:
      // The limits here are plain text and do not follow the limits the server enforces.
      return "Požadavek je příliš velký (nejvýš 64 KiB, soubory nahrávané kanceláří 8 MiB).";
    case 414:
      return "Adresa je příliš dlouhá (nejvýš 8 KiB).";
    case 431:
      return "Hlavičky požadavku jsou příliš velké (nejvýš 16 KiB).";
    case 500:
      return "Vnitřní chyba serveru; zkuste to prosím znovu.";
    case 501:
      return "Takto zakódované tělo požadavku server nepřijímá.";
    // A status without its own case, such as 400, reads as a bad request.
    default:
      return "Chybný požadavek.";
  }
}

}  // namespace rally::web
