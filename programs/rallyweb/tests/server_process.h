// The real rallyweb as a child process: started with its arguments, ready
// once it prints the address it listens on, stopped by a signal.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace rally::web::testing {

class ServerProcess {
 public:
  // Runs `program args...`; waits (10 s at most) for the line saying where
  // it listens. Port() is 0 when it did not come.
  ServerProcess(const std::string& program, const std::vector<std::string>& args);
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int Port() const { return port_; }
  // Everything it printed so far.
  const std::string& Output() const { return output_; }

  // Sends the signal and returns at once.
  void Signal(int signal);
  // Waits (10 s at most) until the output holds `text`.
  bool WaitForOutput(const std::string& text);

  // Sends the signal and waits for the end; gives the exit status, or 128 +
  // the signal that ended it.
  int Stop(int signal);

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  int port_ = 0;
  std::string output_;
};

// Runs a program to its end: its exit status and what it wrote to either stream.
struct Finished {
  int Status = -1;
  std::string Output;
};
Finished RunToEnd(const std::string& program, const std::vector<std::string>& args);

}  // namespace rally::web::testing
