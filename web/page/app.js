// The page's behaviour, the window's handlers for a browser: every number it shows comes from
// the core (orbelin.wasm); this file only moves texts between the fields and the core.
// The core compiles while the page reads the user's separator. Without it (the network failing
// on the first visit) the page says so instead of loading for ever.
const coreLoading = import("./orbelin.js").then((module) => module.default());
const LOAD_FAILURE = "The calculator could not be loaded. Check the connection and reload the page.";

const START_READING = { ",": "5,0", ".": "5.0" };
const REFILL = { meters: "50", feet: "150", rpm: "250" };
const KEY_RULES = {
  rpm: { allowed: /^[0-9]*$/, message: "Insert only number." },
  meters: { allowed: /^[0-9,]*$/, message: 'Insert only number or "," .' },
  feet: { allowed: /^[0-9,]*$/, message: 'Insert only number or "," .' },
};
// The core names the refused input; the altitude it reads is the meters field in either mode.
const FIELD_OF_INPUT = { reading1: "face1", reading2: "face2", reading3: "face3", altitude: "meters", rpm: "rpm" };
const MESSAGE_FIELDS = ["face1", "face2", "face3", "rpm", "meters", "feet"];
const SEPARATOR_KEY = "orbelin.separator";
// The verdict's standing as the core names it, shown by a sign beside its words as well as by
// its colour.
const STANDING_SIGN = { pass: "✓", fail: "✗", "not judged": "?", "no published limit": "" };

const $ = (id) => document.getElementById(id);
const field = Object.fromEntries([...MESSAGE_FIELDS, "engine", "unit", "altitudeUnit"].map(
  (name) => [name, $(name === "altitudeUnit" ? "altitude-unit" : name)]));
const results = [$("result1"), $("result2"), $("result3")];
const limitFields = { minimum: $("limit-minimum"), spread: $("limit-spread") };

// Per field: a refused key, a failed altitude conversion, the calculation's refusal.
const messages = { key: {}, conversion: {}, calculation: {} };
let separator = initialSeparator();
let engines = [];
const core = await coreLoading.catch(() => null);
const call = (name, types, args) => core.ccall(name, "string", types, args);

// Storage can be refused (a private window, a browser setting): the choice is then not kept.
function remembered(access) {
  try {
    return access();
  } catch {
    return null;
  }
}

function initialSeparator() {
  const chosen = remembered(() => localStorage.getItem(SEPARATOR_KEY));
  if (chosen === "," || chosen === ".") return chosen;
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  return parts.find((part) => part.type === "decimal")?.value === "," ? "," : ".";
}

function fillSelect(select, labels) {
  select.replaceChildren(...labels.map((label) => new Option(label, label)));
}

function loadEngines() {
  engines = call("orbelin_engines", [], []).split("\n").map((row) => row.split("\t"));
}

function showRatio() {
  $("ratio").value = engines[field.engine.selectedIndex][1];
}

function convertAltitude(from) {
  const to = from === "meters" ? "feet" : "meters";
  const [outcome, text] = call("orbelin_convert_altitude", ["string", "number", "number"],
    [field[from].value, separator.charCodeAt(0), from === "meters" ? 1 : 0]).split("\n");
  if (outcome === "converted") {
    field[to].value = text;
    messages.conversion[from] = "";
    messages.conversion[to] = "";
  } else {
    messages.conversion[from] = text;
  }
}

function calculate() {
  const request = [separator, field.engine.selectedIndex, field.unit.selectedIndex,
    field.face1.value, field.face2.value, field.face3.value, field.meters.value, field.rpm.value,
    limitFields.minimum.value, limitFields.spread.value];
  const answer = call("orbelin_calculate", ["string"], [request.join("\n")]).split("\n");
  const [state, first, second, third, input, message, minimumMessage, spreadMessage] = answer;
  [first, second, third].forEach((text, face) => { results[face].value = text; });
  messages.calculation = {};
  if (state !== "current" && input) messages.calculation[FIELD_OF_INPUT[input]] = message;
  $("fault-message").textContent = state !== "current" && !input ? message : "";
  showLimitMessages({ minimum: minimumMessage, spread: spreadMessage });
  showVerdict(answer.slice(8));
  showMessages();
}

// A list of the core's answer: its count, then its lines.
function listAt(lines, at) {
  return lines.slice(at + 1, at + 1 + Number(lines[at]));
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

// The standing, headline and source, the reasons, the working: none after a failure.
function showVerdict(lines) {
  const [standing, headline, source] = lines;
  const reasons = listAt(lines, 3);
  const working = listAt(lines, 4 + reasons.length);
  $("verdict").dataset.standing = standing;
  setText($("verdict-icon"), STANDING_SIGN[standing] ?? "");
  setText($("verdict-headline"), headline);
  fillList($("verdict-reasons"), reasons);
  setText($("verdict-source"), source);
  $("verdict-source-line").hidden = source === "";
  fillList($("working-lines"), working);
  $("working").hidden = working.length === 0;
}

function showLimitMessages(limitMessages) {
  for (const [name, text] of Object.entries(limitMessages)) {
    $(`${limitFields[name].id}-message`).textContent = text;
    limitFields[name].setAttribute("aria-invalid", text ? "true" : "false");
  }
}

function showLimitsUnit() {
  $("limits-unit").textContent = field.unit.selectedOptions[0]?.text ?? "";
}

function showMessages() {
  let anyFailure = $("fault-message").textContent !== "";
  for (const name of MESSAGE_FIELDS) {
    const failure = messages.calculation[name] || messages.conversion[name] || "";
    anyFailure ||= failure !== "";
    $(`${name}-message`).textContent = failure || messages.key[name] || "";
    field[name].setAttribute("aria-invalid", failure ? "true" : "false");
  }
  $("results").classList.toggle("stale", anyFailure);
  // A verdict only on results that are current.
  $("verdict-area").hidden = anyFailure || $("verdict").dataset.standing === "";
  $("stale-note").textContent = anyFailure
    ? "Not current: the results of the last inputs that could be calculated." : "";
}

function refillWhenEmptied(name) {
  if (field[name].value !== "") return;
  field[name].value = REFILL[name];
  field[name].select();
}

function onAltitudeTyped(name) {
  if (field[name].readOnly) return;
  refillWhenEmptied(name);
  convertAltitude(name);
}

// Meters typed in meters mode; feet in feet mode (and with no mode picked, as in the window).
// A failed conversion of the field no longer typed into no longer applies, and neither do the
// refused keys.
function onAltitudeModeChanged() {
  const meters = field.altitudeUnit.selectedIndex === 0;
  for (const [name, typed] of [["meters", meters], ["feet", !meters]]) {
    field[name].readOnly = !typed;
    field[name].classList.toggle("typed", typed);
    field[name].classList.toggle("locked", !typed);
    messages.key[name] = "";
    if (!typed) messages.conversion[name] = "";
  }
  showMessages();
}

function refuseKey(name) {
  messages.key[name] = KEY_RULES[name].message;
  showMessages();
}

function forgetRefusedKey(name) {
  if (!messages.key[name]) return;
  messages.key[name] = "";
  showMessages();
}

// A typed character outside the field's set is dropped and explained under the field, until the
// field takes a key or is left. The read-only altitude field takes no typing, but explains a
// refused key all the same, until a key it would take.
function guardKeys(name) {
  field[name].addEventListener("beforeinput", (event) => {
    if (event.inputType !== "insertText" || event.data === null) return;
    if (KEY_RULES[name].allowed.test(event.data)) return;
    event.preventDefault();
    refuseKey(name);
  });
  field[name].addEventListener("keydown", (event) => {
    const typed = event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey;
    if (!field[name].readOnly || !typed) return;
    if (KEY_RULES[name].allowed.test(event.key)) forgetRefusedKey(name);
    else refuseKey(name);
  });
  field[name].addEventListener("blur", () => forgetRefusedKey(name));
}

function onSeparatorChosen(chosen) {
  for (const name of ["face1", "face2", "face3"]) {
    if (field[name].value === START_READING[separator]) field[name].value = START_READING[chosen];
  }
  separator = chosen;
  remembered(() => localStorage.setItem(SEPARATOR_KEY, chosen));
  calculate();
}

function connect() {
  for (const name of MESSAGE_FIELDS) {
    field[name].addEventListener("input", () => {
      messages.key[name] = "";
      if (name === "rpm") refillWhenEmptied(name);
      if (name === "meters" || name === "feet") onAltitudeTyped(name);
      calculate();
    });
  }
  for (const name of Object.keys(KEY_RULES)) guardKeys(name);
  field.engine.addEventListener("change", () => { showRatio(); calculate(); });
  field.unit.addEventListener("change", () => { showLimitsUnit(); calculate(); });
  for (const limitField of Object.values(limitFields)) limitField.addEventListener("input", calculate);
  field.altitudeUnit.addEventListener("change", onAltitudeModeChanged);
  for (const radio of document.querySelectorAll('input[name="separator"]')) {
    radio.addEventListener("change", () => onSeparatorChosen(radio.value));
  }
  $("form").addEventListener("submit", (event) => { event.preventDefault(); calculate(); });
}

function start() {
  loadEngines();
  fillSelect(field.engine, engines.map(([label]) => label));
  fillSelect(field.unit, call("orbelin_units", [], []).split("\n"));
  for (const name of ["face1", "face2", "face3"]) field[name].value = START_READING[separator];
  field.meters.value = "300";
  field.rpm.value = "250";
  $(separator === "," ? "separator-comma" : "separator-point").checked = true;
  showRatio();
  showLimitsUnit();
  convertAltitude("meters");
  connect();
  calculate();
  $("loading").remove();
  $("calculator").setAttribute("aria-busy", "false");
  performance.mark("orbelin-first-result");
}

function showLoadFailure() {
  $("form").hidden = true;
  $("loading").textContent = LOAD_FAILURE;
  $("calculator").setAttribute("aria-busy", "false");
}

if (core) {
  start();
  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js");
} else {
  showLoadFailure();
}
