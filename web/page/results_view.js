// The core's answer on screen: each rotor's results, its fault and working, the messages under
// the fields, the verdict and the picture. Results that are not current are greyed and marked.
import { drawChart } from "./chart.js";
import { $, MESSAGE_FIELDS, ROTORS, field, judgingMessageIds, limitFields, messages, screen, unitLabel } from "./screen.js";

const STALE_NOTE = "Not current: the results of the last inputs that could be calculated.";
// The verdict's standing as the core names it, shown by a sign beside its words as well as by
// its colour.
const STANDING_SIGN = { pass: "✓", fail: "✗", retest: "↻", "not judged": "?", "no published limit": "" };
// A face's standing against the minimum, in its result box: nothing for a pass.
const FACE_MARK = { fail: "✗ at or below the minimum", retest: "↻ retest: near the minimum" };
// Each judged rotor's faces, as the last verdict gave them.
let judgedFaces = [];

const fieldOfInput = (rotor, input) => (input === "altitude" ? "meters"
  : input === "rpm" ? rotor.rpm : rotor.readings[Number(input.at(-1)) - 1]);

// The unit shown, named in the title and by each rotor's results.
function showUnit(unit) {
  const title = `Orbelin (${unit})`;
  if (document.title !== title) document.title = title;
  setText($("title"), title);
  for (const named of document.querySelectorAll(".results-unit")) setText(named, `(${unit})`);
}

export function showAnswer(answer) {
  messages.calculation = {};
  showUnit(unitLabel());
  answer.rotors.forEach((outcome, index) => {
    const rotor = ROTORS[index];
    outcome.results.forEach((text, face) => { $(rotor.results[face]).value = text; });
    if (!outcome.current && outcome.input) messages.calculation[fieldOfInput(rotor, outcome.input)] = outcome.message;
    $(rotor.fault).textContent = !outcome.current && !outcome.input ? outcome.message : "";
    fillList($(rotor.working), outcome.working);
  });
  showLimitMessages({ minimum: answer.minimumMessage, spread: answer.spreadMessage });
  showJudgingMessages(answer.judgingMessages);
  showVerdict(answer.verdict);
  judgedFaces = answer.verdict.faces;
  drawChart($("chart-picture"), $("chart-caption"), answer, unitLabel(), screen.separator);
  // Last, as it reads the layout: everything that changes it is in place by then.
  showMessages();
}

function fillList(list, lines) {
  list.replaceChildren(...lines.map((line) => {
    const item = document.createElement("li");
    item.textContent = line;
    return item;
  }));
}

function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

// The standing, headline and source and the reasons; the working is each rotor's.
function showVerdict({ standing, headline, source, reasons }) {
  $("verdict").dataset.standing = standing;
  setText($("verdict-icon"), STANDING_SIGN[standing] ?? "");
  setText($("verdict-headline"), headline);
  fillList($("verdict-reasons"), reasons);
  setText($("verdict-source"), source);
  $("verdict-source-line").hidden = source === "";
  $("working").hidden = $("working-lines").childElementCount === 0;
}

function showLimitMessages(limitMessages) {
  for (const [name, text] of Object.entries(limitMessages)) {
    $(`${limitFields[name].id}-message`).textContent = text;
    limitFields[name].setAttribute("aria-invalid", text ? "true" : "false");
  }
}

function showJudgingMessages(judgingMessages) {
  for (const [name, text] of Object.entries(judgingMessages)) {
    setText($(`${judgingMessageIds[name].message}`), text);
    for (const id of judgingMessageIds[name].fields) $(id).setAttribute("aria-invalid", text ? "true" : "false");
  }
}

// Each face that fails or asks for a retest is marked in its result box by a sign and words;
// none on results that are not current.
function markFaces(shown) {
  ROTORS.forEach((rotor, index) => {
    rotor.results.forEach((id, face) => {
      const standing = shown ? judgedFaces[index]?.[face] ?? "" : "";
      const cell = $(id).parentElement;
      if (cell.dataset.standing !== standing) cell.dataset.standing = standing;
      setText($(`${id}-mark`), FACE_MARK[standing] ?? "");
    });
  });
}

const failureOf = (name) => messages.calculation[name] || messages.conversion[name] || "";

// A rotor's results are stale when one of its inputs, the shared altitude, or its arithmetic
// failed.
function rotorStale(rotor) {
  const inputs = [...rotor.readings, rotor.rpm, "meters", "feet"];
  return $(rotor.fault).textContent !== "" || inputs.some((name) => failureOf(name) !== "");
}

// Each field's message: what it failed with, or else the key it refused.
export function showMessages() {
  for (const name of MESSAGE_FIELDS) {
    const failure = failureOf(name);
    $(`${name}-message`).textContent = failure || messages.key[name] || "";
    field[name].setAttribute("aria-invalid", failure ? "true" : "false");
  }
  let anyStale = false;
  ROTORS.forEach((rotor, index) => {
    const stale = index < screen.rotorCount && rotorStale(rotor);
    anyStale ||= stale;
    $(rotor.box).classList.toggle("stale", stale);
    $(rotor.stale).textContent = stale ? STALE_NOTE : "";
  });
  // A verdict and a picture only of results that are current.
  $("verdict-area").hidden = anyStale || $("verdict").dataset.standing === "";
  markFaces(!$("verdict-area").hidden);
  $("chart").hidden = anyStale;
  keepLongTextsReachable();
}

// A text longer than its box scrolls within it; the box then takes the keyboard focus too, so
// that the whole text can be reached without a pointer.
function keepLongTextsReachable() {
  for (const box of document.querySelectorAll(".result, .message")) {
    const overflowing = box.scrollWidth > box.clientWidth || box.scrollHeight > box.clientHeight;
    if (overflowing) box.tabIndex = 0;
    else box.removeAttribute("tabindex");
  }
}
