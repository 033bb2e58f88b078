// The page's one way into the core (orbelin.wasm, the exports of web/page_exports.cpp): one
// function per export, taking and giving plain objects. The exports take and give texts of
// lines; this module alone writes and reads them. Nothing here computes: texts move as they are.
import loadCore from "./orbelin.js";

// The binding, once the core is instantiated (startCore); every module calls the core through it.
export let core = null;

// The compiled core instantiated without waiting for another task.
export function startCore(compiled) {
  return new Promise((resolve, reject) => {
    const instantiateWasm = (imports, receive) => {
      try {
        receive(new WebAssembly.Instance(compiled, imports), compiled);
      } catch (error) {
        reject(error);
      }
      return {};
    };
    loadCore({ instantiateWasm }).then(resolve, reject);
  }).then((module) => {
    core = bind(module);
    return core;
  });
}

const linesOf = (text) => text.split("\n");

// A test as the exports read it: separator, engine row, unit row, altitude text and unit, the
// user's minimum and spread, the number of rotors, each rotor's three readings and cranking
// speed, then the tester and the gauge's and speed's tolerances (empty texts for a test without
// them: the maker's tester, no tolerance).
function requestOf(test) {
  const lines = [test.separator, test.engine, test.unit, test.altitude, test.altitudeUnit,
    test.limits?.minimum ?? "", test.limits?.spread ?? "", test.rotors.length];
  for (const rotor of test.rotors) lines.push(...rotor.readings, rotor.rpm);
  lines.push(test.judging?.tester ?? "", test.judging?.gauge ?? "", test.judging?.speed ?? "");
  return lines.join("\n");
}

// A list of the answer: its count, then its lines.
function listAt(lines, at) {
  return lines.slice(at + 1, at + 1 + Number(lines[at]));
}

// Each rotor (current or not, its results, the input it refused and why, its working), the
// messages under the user's limits, the verdict (standing, headline, source, the minimum as the
// unit shows it, the reasons; an empty standing when a rotor is not current; each judged rotor's
// faces against the minimum, "pass", "fail" or "retest"), and the messages under the tester and
// the tolerances.
function answerOf(text) {
  const lines = linesOf(text);
  let at = 1;
  const rotors = [];
  for (let rotor = 0; rotor < Number(lines[0]); ++rotor) {
    const [state, first, second, third, input, message] = lines.slice(at, at + 6);
    const working = listAt(lines, at + 6);
    rotors.push({ current: state === "current", results: [first, second, third], input, message, working });
    at += 7 + working.length;
  }
  const [minimumMessage, spreadMessage, standing, headline, source, minimum] = lines.slice(at, at + 6);
  const reasons = listAt(lines, at + 6);
  at += 7 + reasons.length;
  const [testerMessage, gaugeMessage, speedMessage, judgedRotors] = lines.slice(at, at + 4);
  const faces = Array.from({ length: Number(judgedRotors) }, (_, rotor) => lines.slice(at + 4 + 3 * rotor, at + 7 + 3 * rotor));
  return { rotors, minimumMessage, spreadMessage, judgingMessages: { tester: testerMessage, gauge: gaugeMessage, speed: speedMessage },
    verdict: { standing, headline, source, minimum, reasons, faces } };
}

function startUpOf(text) {
  const [meters, rpm, readingComma, readingPoint, refillMeters, refillFeet, refillRpm,
    speedKeys, speedMessage, altitudeKeys, altitudeMessage] = linesOf(text);
  return {
    meters, rpm,
    reading: { ",": readingComma, ".": readingPoint },
    refill: { meters: refillMeters, feet: refillFeet, rpm: refillRpm },
    keys: {
      speed: { characters: speedKeys, message: speedMessage },
      altitude: { characters: altitudeKeys, message: altitudeMessage },
    },
  };
}

// "converted" and a text, or "failed" and (for the altitude) the message.
function conversionOf(text) {
  const [outcome, converted] = linesOf(text);
  return outcome === "converted" ? { converted: true, text: converted } : { converted: false, message: converted ?? "" };
}

function bind(module) {
  const call = (name, types, args) => module.ccall(name, "string", types, args);
  return {
    // Each engine's label and its compression ratio as the window shows it.
    engines: () => linesOf(call("orbelin_engines", [], [])).map((row) => {
      const [label, ratio] = row.split("\t");
      return { label, ratio };
    }),
    units: () => linesOf(call("orbelin_units", [], [])),
    // The start-up texts, the refills of emptied fields and the keys the guarded fields take.
    startUp: () => startUpOf(call("orbelin_start_up", [], [])),
    // The test on the page's fields: each rotor keeps its last results that could be calculated.
    calculate: (test) => answerOf(call("orbelin_calculate", ["string"], [requestOf(test)])),
    // A test that is not on the page's fields, calculated afresh.
    evaluate: (test) => answerOf(call("orbelin_evaluate", ["string"], [requestOf(test)])),
    report: (test) => call("orbelin_report", ["string"], [requestOf(test)]),
    // How far each face of the later test is from the earlier's, in the later one's unit: the
    // unit's label and three signed differences per rotor both have.
    compare: (earlier, later) => {
      const [unit, count, ...differences] = linesOf(call("orbelin_compare", ["string", "string"],
        [requestOf(earlier), requestOf(later)]));
      return { unit, rotors: Array.from({ length: Number(count) }, (_, rotor) => differences.slice(3 * rotor, 3 * rotor + 3)) };
    },
    // The other altitude field's text, or why the text cannot be converted.
    convertAltitude: (text, separator, toFeet) => conversionOf(call("orbelin_convert_altitude",
      ["string", "number", "number"], [text, separator.charCodeAt(0), toFeet ? 1 : 0])),
    // A limit's text in another unit, or null for a text that is no figure.
    limitInUnit: (text, separator, fromUnit, toUnit) => {
      const outcome = conversionOf(call("orbelin_limit_in_unit", ["string", "number", "number", "number"],
        [text, separator.charCodeAt(0), fromUnit, toUnit]));
      return outcome.converted ? outcome.text : null;
    },
  };
}
