/*
 * Starts programs as child processes and collects what they print. Spawn joins both output streams
 * of the child into one pipe, and ReadFor takes from it in short waits, so the callers can check a
 * deadline or the child's state in between. The pipe has to be read for as long as the child runs,
 * because a child that fills it blocks. A child is waited for once, after which its pid is no
 * longer used.
 */
#include "server_process.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

namespace rally::web::testing {

namespace {

// Gives the child's pid and, in `out`, the end of the pipe to read from; -1 when the pipe or the
// process could not be made. A program that cannot be run shows only later, as exit status 127.
pid_t Spawn(const std::string& program, const std::vector<std::string>& args, int& out) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], 1);
    dup2(pipeFds[1], 2);
    close(pipeFds[0]);
    close(pipeFds[1]);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only if execv failed. _exit skips the exit handlers and stream buffers copied from
    // the test process, which would otherwise run or be written twice.
    _exit(127);
  }
  // While the parent held this end open, the stream would not end when the child does.
  close(pipeFds[1]);
  out = pipeFds[0];
  return pid;
}

// Reads what comes within `ms`; false at the end of the stream.
bool ReadFor(int fd, std::string& into, int ms) {
  pollfd ready{fd, POLLIN, 0};
  // True also when nothing came in time: it means only that the stream has not ended, so callers
  // need their own reason to stop.
  if (poll(&ready, 1, ms) <= 0) return true;
  char buffer[4096];
  const ssize_t got = read(fd, buffer, sizeof buffer);
  if (got <= 0) return false;
  into.append(buffer, static_cast<std::size_t>(got));
  return true;
}

// Turns what waitpid reports into one number as a shell does: exit 3 gives 3, an end by SIGTERM
// (15) gives 128 + 15 = 143.
int StatusOf(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

ServerProcess::ServerProcess(const std::string& program, const std::vector<std::string>& args) {
  pid_ = Spawn(program, args, out_);
  if (pid_ < 0) return;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  const std::string marker = "naslouchá na http://";
  while (std::chrono::steady_clock::now() < until) {
    const std::size_t at = output_.find(marker);
    if (at != std::string::npos) {
      const std::size_t end = output_.find("/\n", at);
      // The output may arrive in pieces, so the port is read only once the line is complete;
      // otherwise 8080 could be taken for 80.
      if (end != std::string::npos) {
        const std::string address = output_.substr(at + marker.size(), end - at - marker.size());
        port_ = std::stoi(address.substr(address.rfind(':') + 1));
        return;
      }
    }
    if (!ReadFor(out_, output_, 100)) return;
  }
}

void ServerProcess::Signal(int signal) {
  if (pid_ > 0) kill(pid_, signal);
}

bool ServerProcess::WaitForOutput(const std::string& text) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Searches the whole output from the start, so text printed before the call counts too.
  while (output_.find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() >= until || !ReadFor(out_, output_, 100)) return false;
  }
  return true;
}

int ServerProcess::Stop(int signal) {
  if (pid_ < 0) return -1;
  kill(pid_, signal);
  // Keeps reading while it waits, so that a server that prints much on its way out is not stuck on
  // a full pipe.
  while (ReadFor(out_, output_, 100)) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      // The child has ended but its last output may still be in the pipe; this reads up to the end
      // of the stream.
      while (ReadFor(out_, output_, 10)) {
      }
      // Keeps the destructor and a second Stop from signalling a pid that the system may have
      // given to another process.
      pid_ = -1;
      return StatusOf(status);
    }
  }
  // Reached when the stream ended before the child was seen to end; this waits for it without a
  // time limit.
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return StatusOf(status);
}

ServerProcess::~ServerProcess() {
  // SIGKILL cannot be ignored, so a failed test leaves no server behind.
  if (pid_ > 0) Stop(SIGKILL);
  if (out_ >= 0) close(out_);
}

Finished RunToEnd(const std::string& program, const std::vector<std::string>& args) {
  Finished finished;
  int out = -1;
  const pid_t pid = Spawn(program, args, out);
  if (pid < 0) return finished;
  // A quiet second does not end the loop, only the end of the stream does, so the program may run
  // as long as it needs.
  while (ReadFor(out, finished.Output, 1000)) {
  }
  close(out);
  int status = 0;
  waitpid(pid, &status, 0);
  finished.Status = StatusOf(status);
  return finished;
}

}  // namespace rally::web::testing
