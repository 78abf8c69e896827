// The run-time error stop: "Runtime error NNN at XXXX:XXXX." on standard
// error, then exit status NNN. Library code throws RuntimeError; each main
// catches it, so destructors (terminal restore among them) run first.
#pragma once

#include <cstdint>
#include <exception>
#include <iosfwd>
#include <new>
#include <string>

namespace rally {

// Error numbers of the stop.
inline constexpr int kErrorFileNotFound = 2;
inline constexpr int kErrorPathNotFound = 3;
inline constexpr int kErrorTooManyOpenFiles = 4;
inline constexpr int kErrorAccessDenied = 5;
inline constexpr int kErrorDiskRead = 100;
inline constexpr int kErrorDiskWrite = 101;
inline constexpr int kErrorHeapOverflow = 203;

// Where the stop happened: a module number and a site within it.
struct RuntimeErrorPlace {
  std::uint16_t Module;
  std::uint16_t Site;
};

class RuntimeError : public std::exception {
 public:
  RuntimeError(int code, RuntimeErrorPlace place);
  int Code() const { return code_; }
  RuntimeErrorPlace Place() const { return place_; }
  // "Runtime error 002 at 0001:0003." without a line end.
  const char* what() const noexcept override { return line_.c_str(); }

 private:
  int code_;
  RuntimeErrorPlace place_;
  std::string line_;
};

[[noreturn]] void RaiseRuntimeError(int code, RuntimeErrorPlace place);

// Writes the stop's line to `err` and returns the exit status to end with.
int ReportRuntimeError(const RuntimeError& error, std::ostream& err);

// What a batch program's run returns, or the stop it ends in: the one it
// raised, or heap overflow at `memory` when memory ran out.
template <typename Run>
int RunToTheStop(RuntimeErrorPlace memory, std::ostream& err, Run run) {
  try {
    return run();
  } catch (const RuntimeError& error) {
    return ReportRuntimeError(error, err);
  } catch (const std::bad_alloc&) {
    return ReportRuntimeError(RuntimeError(kErrorHeapOverflow, memory), err);
  }
}

// The stop's code for a failed open or create (2, 3, 4 or 5) from errno.
int OpenErrorCode(int errnum);

// The same for a named file: a missing file in a missing folder is "path not
// found" (3), as DOS tells the two apart, where errno says ENOENT for both.
int OpenErrorCode(int errnum, const std::string& fileName);

}  // namespace rally
