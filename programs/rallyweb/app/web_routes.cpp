/*
 * Builds one router around the given service: the error answer first, then the API's routes, then
 * the pages', and returns it.
 */
#include "programs/rallyweb/app/web_routes.h"

#include "programs/rallyweb/app/error_answers.h"
#include "programs/rallyweb/handlers/api_handlers.h"
#include "programs/rallyweb/handlers/page_handlers.h"

namespace rally::web {

Router MakeRouter(RallyService& service) {
  Router router;
  router.SetErrorAnswer(RallyErrorAnswer(service));
  AddApiRoutes(router, service);
  AddPageRoutes(router, service);
  return router;
}

}  // namespace rally::web
