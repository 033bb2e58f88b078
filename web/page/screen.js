// The calculator's fields, found once, and what the page holds of the test on screen besides
// their texts.
export const $ = (id) => document.getElementById(id);

// Each rotor's fields, the front's named as the window names them.
export const ROTORS = [
  { readings: ["face1", "face2", "face3"], rpm: "rpm", results: ["result1", "result2", "result3"],
    fault: "fault-message", stale: "stale-note", box: "results", working: "working-lines" },
  { readings: ["rear-face1", "rear-face2", "rear-face3"], rpm: "rear-rpm",
    results: ["rear-result1", "rear-result2", "rear-result3"], fault: "rear-fault-message",
    stale: "rear-stale-note", box: "rear-results", working: "rear-working-lines" },
];
export const READING_FIELDS = ROTORS.flatMap((rotor) => rotor.readings);
export const SPEED_FIELDS = ROTORS.map((rotor) => rotor.rpm);
export const ALTITUDE_FIELDS = ["meters", "feet"];
// The fields with a message under them.
export const MESSAGE_FIELDS = [...READING_FIELDS, ...SPEED_FIELDS, ...ALTITUDE_FIELDS];

export const field = Object.fromEntries([...MESSAGE_FIELDS, "engine", "unit", "altitudeUnit"].map(
  (name) => [name, $(name === "altitudeUnit" ? "altitude-unit" : name)]));
export const limitFields = { minimum: $("limit-minimum"), spread: $("limit-spread") };
// How the readings were taken: the tester picked, its factor when the user's own, and the
// tolerances.
export const judgingFields = { tester: $("tester"), factor: $("tester-factor"), gauge: $("gauge-tolerance"),
  speed: $("speed-tolerance") };
// Where the core's refusal of each text is said, and the fields it marks.
export const judgingMessageIds = {
  tester: { message: "tester-message", fields: ["tester-factor"] },
  gauge: { message: "gauge-tolerance-message", fields: ["gauge-tolerance"] },
  speed: { message: "speed-tolerance-message", fields: ["speed-tolerance"] },
};

export const screen = {
  separator: ".",
  rotorCount: 2,
  // The altitude field the calculation's meters come from: the one last typed or opened (or the
  // meters, once their mode is picked again), the other showing its conversion. A saved test and
  // a link hold it, and it is converted again when the separator changes.
  altitudeSource: "meters",
  // The start-up texts, refills and key rules, from the core.
  startUp: null,
};

// Per field: a refused key, a failed altitude conversion, the calculation's refusal.
export const messages = { key: {}, conversion: {}, calculation: {} };

export const unitLabel = () => field.unit.selectedOptions[0]?.text ?? "";

// The rotors on screen, as typed.
export function rotorTexts() {
  return ROTORS.slice(0, screen.rotorCount).map((rotor) => ({
    readings: rotor.readings.map((id) => field[id].value), rpm: field[rotor.rpm].value }));
}
