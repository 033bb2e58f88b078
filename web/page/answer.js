// The core binding's requests and answers (web/page_exports.cpp): a test as lines of text, and
// an answer read back into its parts. Nothing here computes: texts move as they are.

// separator, engine row, unit row, altitude text and unit, the user's minimum and spread, the
// number of rotors, then each rotor's three readings and cranking speed.
export function requestOf(test) {
  const lines = [test.separator, test.engine, test.unit, test.altitude, test.altitudeUnit,
    test.limits?.minimum ?? "", test.limits?.spread ?? "", test.rotors.length];
  for (const rotor of test.rotors) lines.push(...rotor.readings, rotor.rpm);
  return lines.join("\n");
}

// A list of the answer: its count, then its lines.
function listAt(lines, at) {
  return lines.slice(at + 1, at + 1 + Number(lines[at]));
}

// Each rotor (current or not, its results, the input it refused and why, its working), the
// messages under the user's limits, and the verdict (standing, headline, source, the minimum
// as the unit shows it, the reasons; an empty standing when a rotor is not current).
export function readAnswer(text) {
  const lines = text.split("\n");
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
  return { rotors, minimumMessage, spreadMessage, verdict: { standing, headline, source, minimum, reasons } };
}
