/*
 * Runs the rally's web server on a data folder until SIGINT or SIGTERM arrives. ServeRally opens
 * the stores on one database file, builds the service and the office on them, fills one router
 * with their routes and hands it to the HTTP server; periodic backups are optional. The calling
 * thread then only waits for a signal and stops the server. BlockStopSignals and the waiting share
 * one signal set, so what is blocked is exactly what is waited for.
 */
#include "programs/rallyweb/cli/serve_rally.h"

#include <csignal>
#include <optional>

#include "programs/rallyweb/app/rally_service.h"
#include "programs/rallyweb/app/web_routes.h"
#include "programs/rallyweb/handlers/office_handlers.h"
#include "programs/rallyweb/handlers/office_ops_handlers.h"
#include "programs/rallyweb/http/http_server.h"
#include "programs/rallyweb/office_ops/backup_rotation.h"
#include "programs/rallyweb/office_ops/backup_schedule.h"
#include "programs/rallyweb/security/secrets.h"
#include "programs/rallyweb/store/rally_store.h"
#include "rally/routes/printable_text.h"

namespace rally::web {

namespace {

constexpr std::string_view kProgram = "rallyweb: ";

sigset_t StopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  return signals;
}

}  // namespace

void BlockStopSignals() {
  const sigset_t signals = StopSignals();
  // A new thread inherits the mask of the one that starts it, so this has to run before other
  // threads are started. An unblocked thread could take the signal and its default action would
  // end the process without an orderly stop.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

int ServeRally(const ServeOptions& options, std::ostream& out, std::ostream& err) {
  // Parsed before anything is opened, so a mistyped address is answered as a usage error, with its
  // own exit code.
  const std::optional<ListenAddress> listen = ParseListenAddress(options.Listen);
  if (!listen) {
    err << kProgram << "adresa " << routes::PrintableText(options.Listen)
        << " nemá tvar ADRESA:PORT (např. 127.0.0.1:8080 nebo [::1]:8080).\n";
    return kExitUsage;
  }
  if (!StartCrypto()) {
    err << kProgram << "knihovna libsodium se nespustila.\n";
    return kExitFailure;
  }
  const std::string database = options.Folder + "/" + RallyStore::kFileName;
  try {
    // The objects below are built on one another, so their order matters: they are destroyed in
    // reverse, the server before the router, and the router before the service and this store.
    RallyStore store(database);
    ServiceOptions serviceOptions;
    serviceOptions.SubmissionsPerHour = options.SubmissionsPerHour;
    serviceOptions.ChecksPerHour = options.ChecksPerHour;
    serviceOptions.BehindProxy = options.BehindProxy;
    RallyService service(store, serviceOptions);
    OfficeStore officeStore(database);
    Office office(service, officeStore);
    Router router = MakeRouter(service);
    AddOfficeRoutes(router, office);
    MapStore maps(database);
    OfficeOps ops{office, maps};
    AddOfficeOpsRoutes(router, ops);
    ServerOptions serverOptions;
    serverOptions.Listen = *listen;
    serverOptions.BehindProxy = options.BehindProxy;
    HttpServer server(router, serverOptions);
    // The address is asked of the server, not repeated from the options. std::endl flushes, so the
    // line shows at once even in a pipe or a log.
    out << "rallyweb: rally „" << routes::PrintableText(service.Settings().Title)
        << "“ naslouchá na http://" << server.Address() << "/" << std::endl;
    // Stays empty when no interval was given. Being declared last, the schedule is the first to be
    // destroyed, while the database's other users still exist.
    std::optional<BackupSchedule> backups;
    if (options.BackupEveryMinutes)
      backups.emplace(database, options.Folder + "/" + kBackupFolder,
                      std::chrono::minutes(*options.BackupEveryMinutes), options.KeepBackups,
                      [&err](const std::string& line) { err << kProgram << line << std::endl; });

    const sigset_t signals = StopSignals();
    int received = 0;
    // sigwait takes a pending signal from the set, so one that came during the start above is not
    // lost as long as it was blocked.
    sigwait(&signals, &received);
    out << "rallyweb: končím; dokončuji rozpracované požadavky." << std::endl;
    // Stopped explicitly, so that the closing message comes after the server's stop and not before
    // it.
    server.Stop();
    out << "rallyweb: ukončeno." << std::endl;
  } catch (const StoreError& error) {
    err << kProgram << "složka " << routes::PrintableText(options.Folder)
        << " neobsahuje použitelnou rally: " << error.what() << ".\n";
    return kExitFailure;
  } catch (const ServiceError& error) {
    err << kProgram << error.what() << '\n';
    return kExitFailure;
  } catch (const ServerError& error) {
    err << kProgram << error.what() << '\n';
    return kExitFailure;
  }
  return 0;
}

}  // namespace rally::web
