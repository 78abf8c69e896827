// An interrupted run (SIGINT, SIGTERM, SIGHUP) leaves no temporary file
// behind: the one being written is removed and the program ends with
// 128 + the signal's number, as a shell reports a run ended by a signal.
#pragma once

namespace rally {

// Installs the handlers; until then nothing is marked, so a program that
// never installs them (or writes from several threads) pays nothing.
void RemoveTemporaryFileOnInterrupt();

// mkstemp(pattern), the new file marked as the one the handler removes (one
// at a time; a path of PATH_MAX bytes or more is not marked). Signals wait
// meanwhile, so none comes between the file and its mark, nor finds half a
// path. Returns the descriptor, or -1 with errno set.
int CreateMarkedTemporaryFile(char* pattern);
// Once the file is renamed or removed.
void UnmarkTemporaryFile();

}  // namespace rally
