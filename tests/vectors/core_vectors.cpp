// Prints the core's answers to a fixed, reproducible set of questions through its public
// interface only: calculations realistic and extreme, redisplays in every unit, the altitude
// pair's conversions, parsing and writing at their edges, failures by their messages; then the
// command-line companion's answers to argument lines and batches. Builds for different
// compilers and processors must print the same bytes.
//
// Usage: core_vectors OUTPUT_FILE

#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "cli/concat.h"
#include "core/calculation/altitude_conversion.h"
#include "core/calculation/calculation.h"
#include "core/report/working.h"
#include "core/text/number_text.h"
#include "core/verdict/verdict.h"
#include "tests/support/splitmix64.h"
#include "tests/vectors/calculation_cases.h"
#include "tests/vectors/companion_vectors.h"

namespace {

using orbelin::cli::Concat;
using orbelin::numeric::Extended;
using orbelin::test::AnyText;
using orbelin::test::CalculationCase;
using orbelin::test::ExtremeCase;
using orbelin::test::RealisticCase;

using Random = orbelin::test::Splitmix64;

std::string Hex(std::uint64_t bits, int width) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(static_cast<std::size_t>(width), '0');
  for (int i = width - 1; i >= 0; --i, bits >>= 4)
    text[static_cast<std::size_t>(i)] = kDigits[bits & 15];
  return text;
}

std::string Bits(double value) {
  return Hex(orbelin::numeric::BitCast<std::uint64_t>(value), 16);
}

std::string Bits(Extended value) {
  return Concat({Hex(value.SignAndExponent(), 4), ":", Hex(value.Significand(), 16)});
}

class Printer {
 public:
  explicit Printer(const char* path) : out_(path, std::ios::binary) {}
  bool Good() const { return out_.good(); }
  void Line(const std::string& line) { out_ << line << '\n'; }

 private:
  std::ofstream out_;
};

std::string ResultTexts(const std::array<std::string, 3>& texts) {
  return Concat({texts[0], "|", texts[1], "|", texts[2]});
}

std::string StateBits(const orbelin::core::TCompensationState& state) {
  return Concat({Bits(state.Face1), " ", Bits(state.Face2), " ", Bits(state.Face3), " ",
                 Bits(state.Altitude), " ", Bits(state.AltitudeFactor), " ", Bits(state.Rpm), " ",
                 Bits(state.SpeedFactor), " ", Bits(state.Result1), " ", Bits(state.Result2), " ",
                 Bits(state.Result3)});
}

// Runs an operation and names its failure instead of its result when it throws.
template <typename Operation>
std::string Outcome(Operation operation) {
  try {
    return operation();
  } catch (const std::exception& failure) {
    return std::string("! ") + failure.what();
  }
}

// Failures print as they are raised, without the period the error box adds (every message
// ends in a letter), as earlier versions of these lines did.
std::string Raised(const orbelin::core::CalculationFailure& failure) {
  return failure.message.substr(0, failure.message.size() - 1);
}

void PrintCalculation(Printer& printer, const CalculationCase& in) {
  const orbelin::core::CalculationOutcome outcome = orbelin::core::Calculate(in.Inputs());
  std::array<std::string, 3> shown = outcome.results;
  printer.Line(Concat({"calc ",     std::string_view(&in.separator, 1),
                       " [",        in.faces[0],
                       "][",        in.faces[1],
                       "][",        in.faces[2],
                       "] m[",      in.meters,
                       "] rpm[",    in.rpm,
                       "] engine ", std::to_string(in.engine),
                       " unit ",    std::to_string(in.unit),
                       " -> ",      outcome.failure ? "! " + Raised(*outcome.failure) : "ok",
                       " ",         ResultTexts(shown),
                       " ",         StateBits(outcome.state)}));
  // The same results shown in every unit, the unit selector's "nothing" and one past the end too
  // (which leave the texts as they were).
  for (int unit = -1; unit <= 4; ++unit) {
    if (auto texts = orbelin::core::ResultTextsIn(outcome.state, unit, in.separator)) {
      shown = std::move(*texts);
    }
    printer.Line(Concat({"  unit ", std::to_string(unit), " ", ResultTexts(shown)}));
  }
}

void RealisticCalculations(Printer& printer, Random& random, int count) {
  for (int i = 0; i < count; ++i) PrintCalculation(printer, RealisticCase(random));
}

void ExtremeCalculations(Printer& printer, Random& random, int count) {
  for (int i = 0; i < count; ++i) PrintCalculation(printer, ExtremeCase(random));
}

void AltitudePairs(Printer& printer, Random& random) {
  for (int whole = 0; whole <= 20000; ++whole) {
    const std::string text = std::to_string(whole);
    printer.Line(Concat({"alt ", text, " m->ft ", orbelin::core::MetersTextToFeetText(text, ','),
                         " ft->m ", orbelin::core::FeetTextToMetersText(text, ',')}));
  }
  for (int i = 0; i < 10000; ++i) {
    const char separator = random.Below(2) == 0 ? ',' : '.';
    const std::string text = AnyText(random, separator);
    printer.Line(Concat(
        {"alt ", std::string_view(&separator, 1), " [", text, "] m->ft ",
         Outcome([&] { return orbelin::core::MetersTextToFeetText(text, separator); }), " ft->m ",
         Outcome([&] { return orbelin::core::FeetTextToMetersText(text, separator); })}));
  }
}

std::string WrittenBothWays(Extended value, char separator) {
  return Concat(
      {"[", orbelin::core::FormatNumber(orbelin::core::kTwoDecimalsPattern, value, separator), "][",
       orbelin::core::FormatNumber(orbelin::core::kWholeNumberPattern, value, separator), "]"});
}

void ParseAndWrite(Printer& printer, Random& random) {
  for (int i = 0; i < 20000; ++i) {
    const char separator = random.Below(2) == 0 ? ',' : '.';
    const std::string text = AnyText(random, separator);
    const std::string outcome = Outcome([&] {
      const Extended value = orbelin::core::ParseNumber(text, separator);
      return Concat({Bits(value), " ", WrittenBothWays(value, separator)});
    });
    printer.Line(Concat({"parse ", std::string_view(&separator, 1), " [", text, "] ", outcome}));
  }
  // Values with random bits over the whole range, and next to the written patterns' ties.
  for (int i = 0; i < 15000; ++i) {
    const auto exponent = static_cast<std::uint16_t>(i % 3 == 0 ? random.Below(0x10000)
                                                                : 0x3FF0 + random.Below(0x50));
    const Extended value = Extended::FromBits(
        static_cast<std::uint16_t>(exponent == 0x7FFF || exponent == 0xFFFF ? 0x7FFE : exponent),
        random.Next() | (exponent % 0x8000 == 0 ? 0 : Extended::kIntegerBit));
    printer.Line(Concat({"write ", Bits(value), " ", WrittenBothWays(value, ',')}));
  }
  for (int i = 0; i < 15000; ++i) {
    const std::string tie =
        Concat({std::to_string(random.Between(0, 99999)), ",5", random.Below(2) == 0 ? "" : "E-2"});
    const Extended value = orbelin::core::ParseNumber(tie, ',');
    for (const int units : {-1, 0, 1}) {
      const Extended near = Extended::FromBits(
          value.SignAndExponent(), value.Significand() + static_cast<std::uint64_t>(units));
      printer.Line(
          Concat({"tie ", tie, " ", std::to_string(units), " ", WrittenBothWays(near, '.')}));
    }
  }
}

// The verdict and the working of realistic calculations, on every engine and unit, and against
// the user's own limits, after everything else so that the lines above stay as they were.
void PrintVerdict(Printer& printer, const CalculationCase& in,
                  const std::optional<orbelin::core::Limits>& user) {
  const orbelin::core::CalculationInputs inputs = in.Inputs();
  const orbelin::core::CalculationOutcome outcome = orbelin::core::Calculate(inputs);
  if (outcome.Failed()) return;
  const orbelin::core::Verdict verdict =
      orbelin::core::Judge(outcome.state, in.engine, in.unit, in.separator, user);
  printer.Line(Concat({"verdict ",
                       std::string_view(&in.separator, 1),
                       " [",
                       in.faces[0],
                       "][",
                       in.faces[1],
                       "][",
                       in.faces[2],
                       "] m[",
                       in.meters,
                       "] rpm[",
                       in.rpm,
                       "] engine ",
                       std::to_string(in.engine),
                       " unit ",
                       std::to_string(in.unit),
                       user ? " user" : "",
                       " -> ",
                       verdict.headline,
                       " {",
                       verdict.source,
                       "}"}));
  for (const std::string& reason : verdict.reasons) printer.Line(Concat({"  reason ", reason}));
  for (const std::string& line : orbelin::core::WorkingLines(inputs, outcome)) {
    printer.Line(Concat({"  how ", line}));
  }
}

void Verdicts(Printer& printer, Random& random, int count) {
  for (int i = 0; i < count; ++i) {
    const CalculationCase in = orbelin::test::RealisticCase(random);
    std::optional<orbelin::core::Limits> user;
    if (i % 4 == 3) {
      const std::string minimum = std::to_string(random.Between(60, 900));
      const std::string spread = std::to_string(random.Between(1, 150));
      user = orbelin::core::UserLimits(minimum, spread, in.unit, in.separator);
    }
    PrintVerdict(printer, in, user);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: core_vectors OUTPUT_FILE\n";
    return 2;
  }
  Printer printer(argv[1]);
  Random random(20261215);
  RealisticCalculations(printer, random, 6000);
  ExtremeCalculations(printer, random, 3000);
  AltitudePairs(printer, random);
  ParseAndWrite(printer, random);
  orbelin::cli::vectors::PrintCompanionVectors(
      [&](const std::string& line) { printer.Line(line); });
  Random verdictRandom(20261218);
  Verdicts(printer, verdictRandom, 3000);
  return printer.Good() ? 0 : 1;
}
