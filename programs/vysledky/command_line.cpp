/*
 * Turns the arguments into either a complete set of options or one Czech error line. A single pass
 * sorts them into options and operands, and the first mistake ends it. Only after the pass are the
 * operands counted and split into the map and the routes, which is why options may stand between
 * them. Values wait in optionals until then, so that "given twice" and "given but empty" can be
 * told from "not given".
 */
#include "programs/vysledky/command_line.h"

#include "rally/routes/printable_text.h"

namespace rally::vysledky {

namespace {

// "--NAME TEXT" or "--NAME=TEXT", given once; false with an error when it
// is not.
bool TakeText(const std::vector<std::string>& args, std::size_t& k, std::string_view name,
              std::optional<std::string>& text, std::string& error) {
  const std::string& arg = args[k];
  const std::string option = "--" + std::string(name);
  // Tested before the new text is taken, so an empty first value counts as given too.
  if (text) {
    error = "volba " + option + " je zadána dvakrát";
    return false;
  }
  // IsOption has let through only the bare option or the option followed by "=", so a longer
  // argument has the "=" form. For "--title=Jaro" the option has 7 characters and the text starts
  // at 8.
  if (arg.size() > option.size()) {
    text = arg.substr(option.size() + 1);
  } else if (k + 1 < args.size()) {
    // Moves the caller's index as well, so the text is not parsed again as an argument; it may
    // therefore begin with a dash.
    text = args[++k];
  } else {
    error = "za " + option + " chybí text";
    return false;
  }
  return true;
}

// The "=" is part of the comparison, so "--titles" is not taken for "--title".
bool IsOption(const std::string& arg, std::string_view name) {
  const std::string option = "--" + std::string(name);
  return arg == option || arg.starts_with(option + "=");
}

}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult result;
  VysledkyOptions options;
  std::vector<std::string> operands;
  bool optionsEnded = false;
  std::optional<std::string> output, title, date;
  bool encodingGiven = false;
  for (std::size_t k = 0; k < args.size(); ++k) {
    const std::string& arg = args[k];
    // An empty argument and a lone "-" are operands too, as is everything after "--".
    if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
      operands.push_back(arg);
    } else if (arg == "--") {
      optionsEnded = true;
    } else if (arg.starts_with("-o")) {
      if (output) {
        result.Error = "výstupní složka je zadána dvakrát";
        return result;
      }
      if (arg.size() > 2) {
        output = arg.substr(2);
      } else if (k + 1 < args.size()) {
        output = args[++k];
      } else {
        result.Error = "za -o chybí složka";
        return result;
      }
    } else if (arg == "--encoding" || arg.starts_with("--encoding=")) {
      // Also guards the ++k below: a bare --encoding as the last argument has no following element
      // to read.
      if (encodingGiven || (arg == "--encoding" && k + 1 == args.size())) {
        result.Error =
            encodingGiven ? "kódování tras je zadáno dvakrát" : "za --encoding chybí kódování";
        return result;
      }
      encodingGiven = true;
      const std::string name = arg == "--encoding" ? args[++k] : arg.substr(arg.find('=') + 1);
      options.RouteEncoding = routes::TextEncodingNamed(name);
      if (!options.RouteEncoding) {
        result.Error = "neznámé kódování " + routes::PrintableText(name) +
                       " (platí windows-1250 a iso-8859-2)";
        return result;
      }
    } else if (IsOption(arg, "title")) {
      if (!TakeText(args, k, "title", title, result.Error)) return result;
    } else if (IsOption(arg, "date")) {
      if (!TakeText(args, k, "date", date, result.Error)) return result;
    } else if (arg == "--map-faults") {
      options.Page.MapFaults = true;
    } else {
      result.Error = "neznámá volba " + routes::PrintableText(arg);
      return result;
    }
  }
  // Reached only when every argument was understood, so a mistaken option is reported before a
  // missing operand.
  if (operands.empty()) {
    result.Error = "chybí mapa a trasy";
    return result;
  }
  if (operands.size() == 1) {
    result.Error = "chybí trasy";
    return result;
  }
  if (output && output->empty()) {
    result.Error = "výstupní složka nemá jméno";
    return result;
  }
  // Only the title must have text; an empty date is accepted.
  if (title && title->empty()) {
    result.Error = "nadpis stránky (--title) je prázdný";
    return result;
  }
  if (title) options.Page.Heading.Title = *title;
  if (date) options.Page.Heading.Date = *date;
  options.MapFile = operands.front();
  options.Routes.assign(operands.begin() + 1, operands.end());
  if (output) options.OutputFolder = *output;
  result.Options = std::move(options);
  return result;
}

}  // namespace rally::vysledky
