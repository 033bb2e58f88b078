// The page's behaviour, the window's handlers for a browser: every number it shows comes from
// the core (orbelin.wasm); this file only moves texts between the fields and the core.
// The core, compiled by the page's start-up script while the files arrived, is instantiated
// without waiting for another task. Without it (the network failing on the first visit) the page
// says so instead of loading for ever.
// The saved tests and the share button load after the first result, and the service worker
// after them.
import loadCore from "./orbelin.js";
import { requestOf, readAnswer } from "./answer.js";
import { drawChart } from "./chart.js";
import { askLocaleSeparator, expectedLocaleSeparator, swapSeparators } from "./locale_separator.js";

pageStart.running = true;

const START_READING = { ",": "5,0", ".": "5.0" };
const REFILL = { meters: "50", feet: "150", rpm: "250", "rear-rpm": "250" };
const SPEED_RULE = { allowed: /^[0-9]*$/, message: "Insert only number." };
const ALTITUDE_RULE = { allowed: /^[0-9,]*$/, message: 'Insert only number or "," .' };
const KEY_RULES = { rpm: SPEED_RULE, "rear-rpm": SPEED_RULE, meters: ALTITUDE_RULE, feet: ALTITUDE_RULE };
// Each rotor's fields, the front's named as the window names them.
const ROTORS = [
  { readings: ["face1", "face2", "face3"], rpm: "rpm", results: ["result1", "result2", "result3"],
    fault: "fault-message", stale: "stale-note", box: "results", working: "working-lines" },
  { readings: ["rear-face1", "rear-face2", "rear-face3"], rpm: "rear-rpm",
    results: ["rear-result1", "rear-result2", "rear-result3"], fault: "rear-fault-message",
    stale: "rear-stale-note", box: "rear-results", working: "rear-working-lines" },
];
const READING_FIELDS = ROTORS.flatMap((rotor) => rotor.readings);
const MESSAGE_FIELDS = [...READING_FIELDS, "rpm", "rear-rpm", "meters", "feet"];
const STALE_NOTE = "Not current: the results of the last inputs that could be calculated.";
const SEPARATOR_KEY = "orbelin.separator";
const ROTOR_COUNT_KEY = "orbelin.rotors";
const LOCALE_SEPARATOR_KEY = "orbelin.localeSeparator";
// The test on screen and the save form's details, kept for this tab when the page is hidden or
// reloads into a new build.
const CARRIED_KEY = "orbelin.carried";
// The verdict's standing as the core names it, shown by a sign beside its words as well as by
// its colour.
const STANDING_SIGN = { pass: "✓", fail: "✗", "not judged": "?", "no published limit": "" };

const $ = (id) => document.getElementById(id);
const field = Object.fromEntries([...MESSAGE_FIELDS, "engine", "unit", "altitudeUnit"].map(
  (name) => [name, $(name === "altitudeUnit" ? "altitude-unit" : name)]));
const limitFields = { minimum: $("limit-minimum"), spread: $("limit-spread") };

// Per field: a refused key, a failed altitude conversion, the calculation's refusal.
const messages = { key: {}, conversion: {}, calculation: {} };
// Storage can be refused (a private window, a browser setting): the choice is then not kept.
function remembered(access) {
  try {
    return access();
  } catch {
    return null;
  }
}

let separator = chosenSeparator()
  ?? expectedLocaleSeparator(remembered(() => localStorage.getItem(LOCALE_SEPARATOR_KEY)));
let rotorCount = remembered(() => localStorage.getItem(ROTOR_COUNT_KEY)) === "1" ? 1 : 2;
let engines = [];
let units = [];
// The window's start-up altitude in meters and cranking speed, from the core.
let startUp = { meters: "", rpm: "" };
// The altitude field the calculation's meters come from: the one last typed or opened (or the
// meters, once their mode is picked again), the other showing its conversion. A saved test and a
// link hold it, and it is converted again when the separator changes.
let altitudeSource = "meters";
// The saved test on screen, as it was opened, until an input changes.
let openedRecord = null;
// Once saving and sharing are mounted: the save form's details, and the link to a test.
let saveDetails = null;
let shareLink = null;
// The Reload into a new build was asked for: what is on screen comes back after it.
let reloadingIntoNewBuild = false;
const core = await startCore().catch(() => null);
const call = (name, types, args) => core.ccall(name, "string", types, args);

// The separator the user picked, if any.
function chosenSeparator() {
  const chosen = remembered(() => localStorage.getItem(SEPARATOR_KEY));
  return chosen === "," || chosen === "." ? chosen : null;
}

// The compiled core instantiated without waiting for another task.
function startCore() {
  return pageStart.core.then((compiled) => new Promise((resolve, reject) => {
    const instantiateWasm = (imports, receive) => {
      try {
        receive(new WebAssembly.Instance(compiled, imports), compiled);
      } catch (error) {
        reject(error);
      }
      return {};
    };
    loadCore({ instantiateWasm }).then(resolve, reject);
  }));
}

function fillSelect(select, labels) {
  select.replaceChildren(...labels.map((label) => new Option(label, label)));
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

const fieldOfInput = (rotor, input) => (input === "altitude" ? "meters"
  : input === "rpm" ? rotor.rpm : rotor.readings[Number(input.at(-1)) - 1]);

// The test on the fields as the window's calculation reads it: the meters field in either
// altitude mode.
function screenRequest() {
  return requestOf({
    separator, engine: field.engine.selectedIndex, unit: field.unit.selectedIndex,
    altitude: field.meters.value, altitudeUnit: "meters",
    limits: { minimum: limitFields.minimum.value, spread: limitFields.spread.value },
    rotors: ROTORS.slice(0, rotorCount).map((rotor) => ({
      readings: rotor.readings.map((id) => field[id].value), rpm: field[rotor.rpm].value })),
  });
}

function calculate() {
  const answer = readAnswer(call("orbelin_calculate", ["string"], [screenRequest()]));
  messages.calculation = {};
  answer.rotors.forEach((outcome, index) => {
    const rotor = ROTORS[index];
    outcome.results.forEach((text, face) => { $(rotor.results[face]).value = text; });
    if (!outcome.current && outcome.input) messages.calculation[fieldOfInput(rotor, outcome.input)] = outcome.message;
    $(rotor.fault).textContent = !outcome.current && !outcome.input ? outcome.message : "";
    fillList($(rotor.working), outcome.working);
  });
  showLimitMessages({ minimum: answer.minimumMessage, spread: answer.spreadMessage });
  showVerdict(answer.verdict);
  drawChart($("chart-picture"), $("chart-caption"), answer, field.unit.selectedOptions[0]?.text ?? "", separator);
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

// Each limit as last typed, with the unit it was typed in. A change of the results' unit
// converts the limits from these, so that the verdict stays the same and going back to that
// unit gives back the very text typed.
const limitsTyped = { minimum: { text: "", unit: 0 }, spread: { text: "", unit: 0 } };

function rememberLimit(name) {
  limitsTyped[name] = { text: limitFields[name].value, unit: field.unit.selectedIndex };
}

function convertLimits() {
  const unit = field.unit.selectedIndex;
  for (const [name, input] of Object.entries(limitFields)) {
    const typed = limitsTyped[name];
    if (typed.unit === unit) {
      input.value = typed.text;
      continue;
    }
    const [outcome, text] = call("orbelin_limit_in_unit", ["string", "number", "number", "number"],
      [typed.text, separator.charCodeAt(0), typed.unit, unit]).split("\n");
    if (outcome === "converted") input.value = text;
  }
}

function showLimitsUnit() {
  $("limits-unit").textContent = field.unit.selectedOptions[0]?.text ?? "";
}

const failureOf = (name) => messages.calculation[name] || messages.conversion[name] || "";

// A rotor's results are stale when one of its inputs, the shared altitude, or its arithmetic
// failed.
function rotorStale(rotor) {
  const inputs = [...rotor.readings, rotor.rpm, "meters", "feet"];
  return $(rotor.fault).textContent !== "" || inputs.some((name) => failureOf(name) !== "");
}

function showMessages() {
  for (const name of MESSAGE_FIELDS) {
    const failure = failureOf(name);
    $(`${name}-message`).textContent = failure || messages.key[name] || "";
    field[name].setAttribute("aria-invalid", failure ? "true" : "false");
  }
  let anyStale = false;
  ROTORS.forEach((rotor, index) => {
    const stale = index < rotorCount && rotorStale(rotor);
    anyStale ||= stale;
    $(rotor.box).classList.toggle("stale", stale);
    $(rotor.stale).textContent = stale ? STALE_NOTE : "";
  });
  // A verdict and a picture only of results that are current.
  $("verdict-area").hidden = anyStale || $("verdict").dataset.standing === "";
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

// The verdict above the limits grows and shrinks as they are typed: the field typed in keeps its
// place on screen, under the finger.
function keepInPlace(element, change) {
  const before = element.getBoundingClientRect().top;
  change();
  window.scrollBy(0, element.getBoundingClientRect().top - before);
}

function refillWhenEmptied(name) {
  if (field[name].value !== "") return;
  field[name].value = REFILL[name];
  field[name].select();
}

function onAltitudeTyped(name) {
  if (field[name].readOnly) return;
  altitudeSource = name;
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
  if (meters) altitudeSource = "meters";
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

// A phone's keypad may offer only '.' or only ',': the other decimal key typed into a reading
// or a limit is the page's separator. Pasted text is taken as it is.
function takeEitherDecimalKey(input) {
  input.addEventListener("beforeinput", (event) => {
    const other = separator === "," ? "." : ",";
    if (event.inputType !== "insertText" || event.data !== other) return;
    event.preventDefault();
    input.setRangeText(separator, input.selectionStart, input.selectionEnd, "end");
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}

function showSeparator() {
  $(separator === "," ? "separator-comma" : "separator-point").checked = true;
}

// What was typed goes over to the separator picked: "130,5" is "130.5" once the point is.
function useSeparator(chosen) {
  if (chosen !== separator) {
    for (const input of [...READING_FIELDS.map((name) => field[name]), ...Object.values(limitFields)]) {
      input.value = swapSeparators(input.value);
    }
    for (const typed of Object.values(limitsTyped)) typed.text = swapSeparators(typed.text);
  }
  separator = chosen;
  showSeparator();
  convertAltitude(altitudeSource);
  calculate();
}

function onSeparatorChosen(chosen) {
  remembered(() => localStorage.setItem(SEPARATOR_KEY, chosen));
  useSeparator(chosen);
}

// The language's own number format, asked once the first result is on screen, has the last
// word over the separator the page started with, unless the user picked one.
function confirmLocaleSeparator() {
  if (chosenSeparator() !== null) return;
  const { separator: confirmed, confirmation } = askLocaleSeparator();
  remembered(() => localStorage.setItem(LOCALE_SEPARATOR_KEY, confirmation));
  if (confirmed !== separator) useSeparator(confirmed);
}

function showRotorCount() {
  $("calculator").classList.toggle("two-rotors", rotorCount === 2);
  $(rotorCount === 2 ? "rotors-two" : "rotors-one").checked = true;
  for (const element of document.querySelectorAll(".rear")) element.hidden = rotorCount !== 2;
}

function onRotorCountChosen(count) {
  rotorCount = count;
  remembered(() => localStorage.setItem(ROTOR_COUNT_KEY, String(count)));
  showRotorCount();
  calculate();
}

function connect() {
  for (const name of MESSAGE_FIELDS) {
    field[name].addEventListener("input", () => {
      messages.key[name] = "";
      if (name === "rpm" || name === "rear-rpm") refillWhenEmptied(name);
      if (name === "meters" || name === "feet") onAltitudeTyped(name);
      calculate();
    });
  }
  for (const name of Object.keys(KEY_RULES)) guardKeys(name);
  for (const input of [...READING_FIELDS.map((name) => field[name]), ...Object.values(limitFields)]) {
    takeEitherDecimalKey(input);
  }
  field.engine.addEventListener("change", () => { showRatio(); calculate(); });
  field.unit.addEventListener("change", () => { convertLimits(); showLimitsUnit(); calculate(); });
  for (const [name, limitField] of Object.entries(limitFields)) {
    limitField.addEventListener("input", () => {
      rememberLimit(name);
      keepInPlace(limitField, calculate);
    });
  }
  field.altitudeUnit.addEventListener("change", onAltitudeModeChanged);
  for (const radio of document.querySelectorAll('input[name="separator"]')) {
    radio.addEventListener("change", () => onSeparatorChosen(radio.value));
  }
  for (const radio of document.querySelectorAll('input[name="rotors"]')) {
    radio.addEventListener("change", () => onRotorCountChosen(Number(radio.value)));
  }
  $("form").addEventListener("submit", (event) => { event.preventDefault(); calculate(); });
  for (const type of ["input", "change"]) $("form").addEventListener(type, () => { openedRecord = null; });
}

// The test on screen as typed: what a saved test and a link hold.
function currentTest() {
  return {
    separator, engine: field.engine.value, unit: field.unit.value, altitudeUnit: altitudeSource,
    altitude: field[altitudeSource].value,
    rotors: ROTORS.slice(0, rotorCount).map((rotor) => ({
      readings: rotor.readings.map((id) => field[id].value), rpm: field[rotor.rpm].value })),
    limits: { minimum: limitFields.minimum.value, spread: limitFields.spread.value },
  };
}

function rowOf(labels, label, what) {
  const row = labels.indexOf(label);
  if (row < 0) throw new Error(`The test names an unknown ${what} '${label}'.`);
  return row;
}

// A test as the core's binding reads it: rows for labels. No engine named is the list's first
// entry, which calculates as the window's "no engine picked" does.
function coreTest(test) {
  const engine = test.engine === "" ? 0 : rowOf(engines.map(([label]) => label), test.engine, "engine");
  return { ...test, engine, unit: rowOf(units, test.unit, "unit") };
}

// Puts a saved or shared test on screen, as if typed, and calculates.
function openTest(test) {
  openedRecord = null;
  const checked = coreTest(test);
  if (![",", "."].includes(test.separator)) throw new Error("The test has no decimal separator.");
  if (![1, 2].includes(test.rotors?.length)) throw new Error("The test holds no rotor.");
  separator = test.separator;
  showSeparator();
  for (const name of MESSAGE_FIELDS) messages.key[name] = "";
  field.engine.selectedIndex = checked.engine;
  field.unit.selectedIndex = checked.unit;
  field.altitudeUnit.selectedIndex = test.altitudeUnit === "feet" ? 1 : 0;
  onAltitudeModeChanged();
  altitudeSource = test.altitudeUnit === "feet" ? "feet" : "meters";
  field[altitudeSource].value = test.altitude;
  convertAltitude(altitudeSource);
  test.rotors.forEach((rotor, index) => {
    ROTORS[index].readings.forEach((id, face) => { field[id].value = rotor.readings[face]; });
    field[ROTORS[index].rpm].value = rotor.rpm;
  });
  limitFields.minimum.value = test.limits?.minimum ?? "";
  limitFields.spread.value = test.limits?.spread ?? "";
  for (const name of Object.keys(limitFields)) rememberLimit(name);
  rotorCount = test.rotors.length;
  showRotorCount();
  showRatio();
  showLimitsUnit();
  calculate();
}

function say(text) {
  $("page-status").textContent = text;
}

// What the saved tests, the links and the reports see of the page.
const page = {
  get engines() { return engines.map(([label]) => label); },
  get units() { return units; },
  get startUp() { return startUp; },
  currentTest,
  openTest,
  // A saved test on screen, remembered as such until an input changes, and shown from its
  // readings: on a phone the list is screens below them. The focus goes up with it, so that the
  // next Tab goes on from the top of the test.
  openSavedTest: (record) => {
    openTest(record.inputs);
    openedRecord = record;
    $("calculator").scrollIntoView({ block: "start" });
    $("title").focus({ preventScroll: true });
  },
  evaluate: (test) => ({ ...readAnswer(call("orbelin_evaluate", ["string"], [requestOf(coreTest(test))])),
    unit: test.unit }),
  compare: (earlier, later) => {
    const laterTest = coreTest(later);
    const [unit, count, ...differences] = call("orbelin_compare", ["string", "string"],
      [requestOf({ ...coreTest(earlier), unit: laterTest.unit }), requestOf(laterTest)]).split("\n");
    return { unit, rotors: Array.from({ length: Number(count) }, (_, rotor) => differences.slice(3 * rotor, 3 * rotor + 3)) };
  },
  reportText: (test) => call("orbelin_report", ["string"], [requestOf(coreTest(test))]),
  say,
};

// The printed page heads a saved test, opened and not changed since, with its vehicle, odometer
// and the time it was saved; any other test with the time of printing and the save form's.
function headPrintedPage() {
  const detail = (name) => (openedRecord ? openedRecord[name] ?? ""
    : document.querySelector(`#records [name="${name}"]`)?.value ?? "").trim();
  const named = [detail("vehicle"), detail("odometer")].filter((text) => text !== "");
  const when = new Date(openedRecord?.savedAt ?? Date.now())
    .toLocaleString(undefined, { dateStyle: "medium", timeStyle: "short" });
  $("print-heading").textContent = named.length > 0 ? `${named.join(" · ")} · tested ${when}` : `Tested ${when}`;
}

// A link's test replaces the start-up texts; a broken link leaves them, with a message.
function openLinkedTest({ testFromFragment, linkFailure }) {
  if (location.hash.length <= 1) return;
  try {
    openTest(testFromFragment(location.hash));
    say("");
  } catch (error) {
    say(linkFailure(error));
  }
}

// A page in a background tab paints no frame; it goes on at once.
function afterNextPaint() {
  return new Promise((resolve) => {
    if (document.visibilityState === "hidden") setTimeout(resolve);
    else requestAnimationFrame(() => setTimeout(resolve));
  });
}

async function mountSavingAndSharing() {
  const [share, records] = await Promise.all([import("./share.js"), import("./records.js")]);
  openLinkedTest(share);
  // A link followed in the open page changes only its fragment.
  addEventListener("hashchange", () => openLinkedTest(share));
  share.mountShare($("share"), page);
  saveDetails = records.mountRecords($("records"), page);
  shareLink = share.shareLink;
  reopenCarried();
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") keepScreen();
  });
}

// The session keeps what is on screen; for the Reload into a new build, where the browser
// refuses the page its storage, the address keeps the test as a link instead.
function keepScreen() {
  const carried = JSON.stringify({ test: currentTest(), details: saveDetails?.read() ?? null,
    newBuild: reloadingIntoNewBuild });
  const kept = remembered(() => {
    sessionStorage.setItem(CARRIED_KEY, carried);
    return true;
  });
  if (!kept && reloadingIntoNewBuild && shareLink) history.replaceState(null, "", shareLink(currentTest()));
}

// What was on screen comes back after the Reload into a new build, and when the browser had
// discarded the hidden page to free its memory (as phones do with a tab left for another app).
// Any other reload starts afresh, as the window does.
function reopenCarried() {
  const carried = remembered(() => sessionStorage.getItem(CARRIED_KEY));
  if (carried === null) return;
  remembered(() => sessionStorage.removeItem(CARRIED_KEY));
  try {
    const { test, details, newBuild } = JSON.parse(carried);
    if (!newBuild && !document.wasDiscarded) return;
    openTest(test);
    if (details) saveDetails.fill(details);
  } catch (error) {
    say(`The test on screen before the reload cannot be put back: ${error.message}`);
  }
}

function start() {
  engines = call("orbelin_engines", [], []).split("\n").map((row) => row.split("\t"));
  units = call("orbelin_units", [], []).split("\n");
  const [meters, rpm] = call("orbelin_start_up", [], []).split("\n");
  startUp = { meters, rpm };
  fillSelect(field.engine, engines.map(([label]) => label));
  fillSelect(field.unit, units);
  for (const name of READING_FIELDS) field[name].value = START_READING[separator];
  field.meters.value = startUp.meters;
  field.rpm.value = startUp.rpm;
  field["rear-rpm"].value = startUp.rpm;
  showSeparator();
  showRotorCount();
  showRatio();
  showLimitsUnit();
  convertAltitude("meters");
  connect();
  // The form is shown with its first results: laid out once, and never seen empty.
  $("form").hidden = false;
  calculate();
  $("loading").remove();
  performance.mark("orbelin-first-result");
  addEventListener("beforeprint", headPrintedPage);
  afterNextPaint()
    .then(() => {
      performance.mark("orbelin-first-result-painted");
      confirmLocaleSeparator();
      return mountSavingAndSharing()
        .catch((error) => say(`Saving and sharing could not be loaded: ${error.message}`));
    })
    .finally(() => {
      $("calculator").setAttribute("aria-busy", "false");
      keepForOfflineUse();
    });
}

// The service worker fetches every file of the page again to keep them: only once the page is
// shown and working, so that it never competes with the first visit's own files and frames.
function keepForOfflineUse() {
  if ("serviceWorker" in navigator) navigator.serviceWorker.register("sw.js").then(offerNewBuild, () => {});
}

// A new build of the page waits for the user, who may have a test on screen: a Reload button
// lets it take over and reloads the page into it.
function offerNewBuild(registration) {
  const offer = () => {
    const waiting = registration.waiting;
    if (!waiting || !navigator.serviceWorker.controller) return;
    const reload = document.createElement("button");
    Object.assign(reload, { type: "button", className: "records-button", textContent: "Reload" });
    reload.addEventListener("click", () => {
      reloadingIntoNewBuild = true;
      keepScreen();
      navigator.serviceWorker.addEventListener("controllerchange", () => location.reload(), { once: true });
      waiting.postMessage("take over");
    });
    $("page-status").replaceChildren("A new version of the page is ready. ", reload);
  };
  offer();
  registration.addEventListener("updatefound", () => registration.installing?.addEventListener("statechange", offer));
}

if (core) {
  start();
} else {
  pageStart.fail();
}
