// The picture of the corrected faces: a bar per face, grouped by rotor, against the minimum
// where one is known. The bars' lengths are placed from the core's result texts; every text on
// the picture is the core's. The colours come from the style sheet, so the picture follows the
// light, dark and print themes.
const SVG = "http://www.w3.org/2000/svg";
const WIDTH = 320;
const HEIGHT = 150;
const TOP = 16;
const BASE = 124;
const ROTOR_NAMES = ["Front", "Rear"];
// A result this many times the larger of the middle result and the minimum (a mistyped
// reading) would flatten every other bar: it is drawn off the scale instead.
const OFF_SCALE_FACTOR = 4;

function shape(name, attributes, text) {
  const element = document.createElementNS(SVG, name);
  for (const [key, value] of Object.entries(attributes)) element.setAttribute(key, value);
  if (text !== undefined) element.textContent = text;
  return element;
}

// Where a text of the core puts a bar: its number, or none for a text too large to read as one.
function position(text, separator) {
  const value = Number(text.trim().replace(separator, "."));
  return Number.isFinite(value) ? Math.max(value, 0) : null;
}

// The largest result the scale takes: nothing caps it when the middle result and the minimum
// are nought.
function scaleLimit(numbers, minimumValue) {
  const sorted = numbers.filter((value) => value !== null).sort((a, b) => a - b);
  const reference = Math.max(sorted[Math.floor(sorted.length / 2)] ?? 0, minimumValue);
  return reference > 0 ? reference * OFF_SCALE_FACTOR : Infinity;
}

function label(x, y, text, className) {
  const attributes = { x, y, "text-anchor": "middle", class: className };
  // A long result keeps to its bar's width.
  if (text.length > 8) Object.assign(attributes, { textLength: 44, lengthAdjust: "spacingAndGlyphs" });
  return shape("text", attributes, text);
}

export function drawChart(svg, caption, answer, unitLabel, separator) {
  const minimum = answer.verdict.minimum;
  const minimumValue = minimum ? position(minimum, separator) ?? 0 : 0;
  const numbers = answer.rotors.flatMap((rotor) => rotor.results.map((text) => position(text, separator)));
  const limit = scaleLimit(numbers, minimumValue);
  const values = numbers.map((value) => (value !== null && value > limit ? null : value));
  const drawn = values.filter((value) => value !== null);
  const top = Math.max(...drawn, minimumValue, 1) * 1.12;
  const scale = (value) => BASE - ((BASE - TOP) * Math.min(value, top)) / top;
  const groupWidth = WIDTH / answer.rotors.length;
  const bars = [shape("line", { x1: 0, x2: WIDTH, y1: BASE, y2: BASE, class: "axis" })];
  const labels = [];
  answer.rotors.forEach((rotor, index) => {
    const left = index * groupWidth + groupWidth / 2 - 78;
    rotor.results.forEach((text, face) => {
      const x = left + face * 54;
      const value = values[index * 3 + face];
      const y = value === null ? TOP : scale(value);
      bars.push(shape("rect", { x, y, width: 48, height: BASE - y, class: value === null ? "bar off-scale" : "bar" }));
      labels.push(label(x + 24, Math.max(y - 3, 10), text, "value"));
      labels.push(label(x + 24, BASE + 11, String(face + 1), "face"));
    });
    if (answer.rotors.length === 2) labels.push(label(left + 78, HEIGHT - 2, ROTOR_NAMES[index], "rotor"));
  });
  // The minimum's line crosses the bars but passes behind their labels.
  if (minimum) {
    const y = scale(minimumValue);
    bars.push(shape("line", { x1: 0, x2: WIDTH, y1: y, y2: y, class: "minimum" }));
  }
  svg.replaceChildren(...bars, ...labels);
  caption.textContent = minimum
    ? `Corrected results in ${unitLabel}; the dashed line is the minimum, ${minimum} ${unitLabel}.`
    : `Corrected results in ${unitLabel}; no published minimum to draw.`;
}
