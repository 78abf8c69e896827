/*
 * Pins down when AnswerStandardOption steps in: for "--help" or "--version" as the sole argument,
 * and for none of the other command lines tried here. Ask turns a list of arguments into a command
 * line, captures both output streams and returns them with the status as an Answer, so that one
 * call shows every effect. An empty status leaves the command line to the program, 0 means the
 * answer was printed, 1 that printing failed.
 */
#include "common/standard_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace rally {
namespace {

constexpr std::string_view kHelp = "Použití: prog\n";

struct Answer {
  std::optional<int> Status;
  std::string Out;
  std::string Err;
};

Answer Ask(std::vector<const char*> args) {
  // The options are looked for behind the program's name, so {"--help"} has to become an argc of
  // 2. The array has no closing null pointer; argc alone bounds it.
  args.insert(args.begin(), "prog");
  std::ostringstream out, err;
  const auto status =
      AnswerStandardOption(static_cast<int>(args.size()), args.data(), "prog", kHelp, out, err);
  return {status, out.str(), err.str()};
}

TEST(StandardOptionsTest, HelpAndVersionAloneAreAnswered) {
  const Answer help = Ask({"--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_EQ(help.Out, kHelp);
  EXPECT_EQ(help.Err, "");

  const Answer version = Ask({"--version"});
  EXPECT_EQ(version.Status, 0);
  EXPECT_EQ(version.Out, "prog (rally-suite) " + std::string(SuiteVersion()) + "\n");
  EXPECT_FALSE(SuiteVersion().empty());
}

// Everything else is the program's own command line, as it always was: a map
// named "--HELP", a switch, a file name next to the option.
TEST(StandardOptionsTest, AnyOtherCommandLineIsLeftToTheProgram) {
  // The first entry is the bare program name, with no arguments.
  const std::vector<std::vector<const char*>> others{{},
                                                     {"--HELP"},
                                                     {"-h"},
                                                     {"--version2"},
                                                     {"/U-"},
                                                     {"mapa.map"},
                                                     {"--help", "mapa.map"},
                                                     {"mapa.map", "--version"},
                                                     {"--"}};
  for (const auto& args : others) {
    const Answer answer = Ask(args);
    // args[0] does not exist for the empty command line, hence the substitute text.
    EXPECT_EQ(answer.Status, std::nullopt) << (args.empty() ? "(none)" : args[0]);
    EXPECT_EQ(answer.Out, "");
    EXPECT_EQ(answer.Err, "");
  }
}

TEST(StandardOptionsTest, AnOutputThatCannotBeWrittenIsReported) {
  std::ostringstream out, err;
  // A stream already in the bad state refuses all output, which stands in for a failing standard
  // output.
  out.setstate(std::ios::badbit);
  const char* args[] = {"prog", "--help"};
  EXPECT_EQ(AnswerStandardOption(2, args, "prog", kHelp, out, err), 1);
  EXPECT_EQ(err.str(), "prog: nelze zapsat na standardní výstup\n");
}

}  // namespace
}  // namespace rally
