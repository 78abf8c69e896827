// The scorer ends from deep inside its loop (farewell, usage, a map it
// cannot read); the end travels up as an exception that RunScorer turns
// into the exit status, so destructors run and tests can watch it.
#pragma once

#include <exception>

namespace rally::scorer {

class ProgramEnd : public std::exception {
 public:
  explicit ProgramEnd(int exitStatus) : exitStatus_(exitStatus) {}
  int ExitStatus() const { return exitStatus_; }
  const char* what() const noexcept override { return "program end"; }

 private:
  int exitStatus_;
};

}  // namespace rally::scorer
