#include "cli/command_line.h"

#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/batch/run_batch.h"
#include "cli/calculation_answer.h"
#include "cli/concat.h"
#include "cli/formats/json.h"
#include "cli/options/argument_parser.h"
#include "cli/options/calculation_inputs.h"
#include "cli/options/help_text.h"
#include "cli/stream_failure.h"
#include "cli/user_platform.h"
#include "core/report/working.h"

namespace orbelin::cli {

namespace {

constexpr std::string_view kHint = "Try 'orbelin-cli --help' for more information.\n";

// One object: the results, then the verdict's fields and the working when they were asked for.
std::string JsonAnswer(const CalculationAnswer& outcome, const std::vector<std::string>& working,
                       bool explain) {
  std::string line = "{";
  for (std::size_t face = 0; face < outcome.results.size(); ++face) {
    if (face > 0) line += ',';
    line += Concat({"\"result", std::to_string(face + 1), "\":"});
    AppendJsonString(line, outcome.results[face]);
  }
  if (outcome.verdict) {
    line += ",\"verdict\":";
    AppendJsonString(line, outcome.verdict->headline);
    line += ",\"reasons\":";
    AppendJsonStrings(line, outcome.verdict->reasons);
    line += ",\"source\":";
    if (outcome.verdict->source.empty()) {
      line += "null";
    } else {
      AppendJsonString(line, outcome.verdict->source);
    }
  }
  if (explain) {
    line += ",\"working\":";
    AppendJsonStrings(line, working);
  }
  line += "}\n";
  return line;
}

// The results on one line; the verdict on the next, its headline, then each reason after
// "; " and the limits' source in parentheses; then the working, a line each.
std::string TextAnswer(const CalculationAnswer& outcome, const std::vector<std::string>& working) {
  std::string text =
      Concat({outcome.results[0], " ", outcome.results[1], " ", outcome.results[2], "\n"});
  if (outcome.verdict) {
    text += outcome.verdict->headline;
    if (!outcome.verdict->reasons.empty()) text += "; ";
    AppendJoinedReasons(text, *outcome.verdict);
    if (!outcome.verdict->source.empty()) text += Concat({" (", outcome.verdict->source, ")"});
    text += '\n';
  }
  for (const std::string& line : working) text += Concat({line, "\n"});
  return text;
}

// Writes the text out now, so that a failed write is told with the system's reason.
int WriteOut(Console& console, std::string_view text) {
  errno = 0;
  console.out.write(text.data(), static_cast<std::streamsize>(text.size()));
  console.out.flush();
  if (!console.out) {
    throw StreamFailure(Concat({"the output could not be written: ", SystemReason(errno)}));
  }
  return kExitSuccess;
}

int CalculateOnce(const Invocation& invocation, Console& console) {
  if (invocation.delimiter) throw UsageError("--delimiter applies to --batch only");
  if (invocation.operands.size() != 3) {
    throw UsageError(
        Concat({"expected three readings, got ", std::to_string(invocation.operands.size())}));
  }
  core::CalculationInputs request = RequestFromOptions(invocation);
  for (std::size_t face = 0; face < 3; ++face) request.readings[face] = invocation.operands[face];
  request.separator = invocation.separator.value_or(console.userDecimalSeparator);
  std::string refused;
  const std::optional<core::Limits> userLimits =
      UserLimitsOf(LimitTextsFromOptions(invocation), request.pressureUnit, request.separator,
                   kLimitOptions, refused);
  if (!refused.empty()) throw UsageError(refused);
  const core::JudgeOptions judgeOptions = JudgeOptionsOf(JudgeOptionTextsFromOptions(invocation),
                                                         request.separator, kJudgeOptions, refused);
  if (!refused.empty()) throw UsageError(refused);
  const core::CalculationOutcome calculation = core::Calculate(request);
  CalculationAnswer outcome;
  outcome.Take(calculation);
  if (outcome.Failed()) {
    console.err << outcome.error << '\n';
    return kExitCalculationFailed;
  }
  if (invocation.verdict) outcome.Judge(request, calculation, userLimits, judgeOptions);
  std::vector<std::string> working;
  if (invocation.explain) working = core::WorkingLines(request, calculation);
  WriteOut(console, invocation.json ? JsonAnswer(outcome, working, invocation.explain)
                                    : TextAnswer(outcome, working));
  if (invocation.failOnVerdict && outcome.VerdictFailed()) return kExitVerdictFailed;
  return kExitSuccess;
}

BatchSummary RunBatchFrom(ByteSource& in, const Invocation& invocation, Console& console) {
  BatchSettings settings;
  settings.delimiter = invocation.delimiter;
  settings.decimalSeparator = invocation.separator;
  settings.userDecimalSeparator = console.userDecimalSeparator;
  settings.format = invocation.json ? BatchFormat::JsonLines : BatchFormat::Csv;
  settings.defaults = RequestFromOptions(invocation);
  settings.verdict = invocation.verdict;
  settings.limits = LimitTextsFromOptions(invocation);
  settings.judgeOptions = JudgeOptionTextsFromOptions(invocation);
  if (console.systemStreams) {
    console.out.flush();
    return RunBatch(in, *StandardOutputSink(), settings);
  }
  StreamSink out(console.out);
  return RunBatch(in, out, settings);
}

// The batch file named on the command line, or standard input for none or "-".
BatchSummary RunBatchOperand(const Invocation& invocation, Console& console) {
  if (invocation.explain) throw UsageError("--explain applies to one calculation, not to --batch");
  if (invocation.operands.size() > 1) throw UsageError("--batch reads one file");
  if (invocation.operands.empty() || invocation.operands[0] == "-") {
    if (console.systemStreams) return RunBatchFrom(*StandardInputSource(), invocation, console);
    StreamSource in(console.in);
    return RunBatchFrom(in, invocation, console);
  }
  const std::string& path = invocation.operands[0];
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    throw UsageError(Concat({"cannot read '", path, "': it is a directory"}));
  }
  std::string failure;
  const std::unique_ptr<ByteSource> file = FileSource(path, failure);
  if (!file) throw UsageError(Concat({"cannot open '", path, "': ", failure}));
  return RunBatchFrom(*file, invocation, console);
}

int CalculateBatch(const Invocation& invocation, Console& console) {
  const BatchSummary summary = RunBatchOperand(invocation, console);
  if (summary.failedRows > 0) {
    console.err << "orbelin-cli: " << summary.failedRows << " of " << summary.rows
                << " rows failed (the first is row " << summary.firstFailedRow
                << "); see the error column\n";
  }
  const bool verdictFailed = invocation.failOnVerdict && summary.failedVerdicts > 0;
  if (verdictFailed) {
    console.err << "orbelin-cli: " << summary.failedVerdicts << " of " << summary.rows
                << " rows failed their verdict (the first is row " << summary.firstFailedVerdictRow
                << "); see the verdict column\n";
  }
  if (summary.failedRows > 0) return kExitCalculationFailed;
  return verdictFailed ? kExitVerdictFailed : kExitSuccess;
}

// The lists read nothing: an operand given with them is a mistake, not something to drop.
void RefuseOperands(const Invocation& invocation, std::string_view option) {
  if (invocation.operands.empty()) return;
  throw UsageError(Concat({option, " takes no operands (got '", invocation.operands[0], "')"}));
}

int Run(const Invocation& invocation, Console& console) {
  switch (invocation.mode) {
    case Mode::Help:
      return WriteOut(console, HelpText());
    case Mode::Version:
      return WriteOut(console, VersionText());
    case Mode::ListEngines:
      RefuseOperands(invocation, "--list-engines");
      return WriteOut(console, EngineList());
    case Mode::ListUnits:
      RefuseOperands(invocation, "--list-units");
      return WriteOut(console, PressureUnitList());
    case Mode::Batch:
      return CalculateBatch(invocation, console);
    case Mode::Calculate:
      break;
  }
  return CalculateOnce(invocation, console);
}

}  // namespace

int RunCommandLine(std::span<const std::string> arguments, Console& console) {
  try {
    return Run(ParseArguments(arguments), console);
  } catch (const UsageError& error) {
    console.err << "orbelin-cli: " << error.Message() << '\n' << kHint;
    return kExitUsage;
  } catch (const StreamFailure& failure) {
    console.err << "orbelin-cli: " << failure.what() << '\n';
    return kExitUsage;
  }
}

}  // namespace orbelin::cli
