// The page's wiring and start-up, the window's handlers for a browser: every number it shows
// comes from the core (orbelin.wasm, through core_binding.js); the page only moves texts between
// the fields and the core.
// The core, compiled by the page's start-up script while the files arrived, is instantiated
// without waiting for another task. Without it (the network failing on the first visit) the page
// says so instead of loading for ever.
// The saved tests, the share button and the session carry-over load after the first result, and
// the service worker after them.
import { convertAltitude, onAltitudeModeChanged, onAltitudeTyped, openAltitude } from "./altitude_pair.js";
import { core, startCore } from "./core_binding.js";
import { GUARDED_FIELDS, guardKeys, refillWhenEmptied, selectWhenTaken, takeEitherDecimalKey } from "./key_rules.js";
import { convertLimits, limitTexts, openLimits, rememberLimit, showLimitsUnit, swapLimitSeparators } from "./limits.js";
import { judgingTexts, openJudging, showTesterChoice, swapJudgingSeparators } from "./judging.js";
import { keepRotorCount, keepSeparator, localeSeparator, startingRotorCount, startingSeparator, swapSeparators }
  from "./preferences.js";
import { showAnswer } from "./results_view.js";
import { $, MESSAGE_FIELDS, READING_FIELDS, ROTORS, SPEED_FIELDS, field, judgingFields, limitFields, messages, rotorTexts,
  screen } from "./screen.js";

// The start-up script (start.js) began compiling the core. Without it, its file failing to load,
// the page says so.
const pageStart = self.pageStart ?? {
  core: Promise.reject(new Error("The start-up script did not run.")),
  fail() {
    $("form").hidden = true;
    $("loading").textContent = $("loading").dataset.failure;
    $("calculator").setAttribute("aria-busy", "false");
  },
};
pageStart.running = true;

screen.separator = startingSeparator();
screen.rotorCount = startingRotorCount();
let engines = [];
let units = [];
// The saved test on screen, as it was opened, until an input changes.
let openedRecord = null;
const started = await pageStart.core.then(startCore).catch(() => null);

function fillSelect(select, labels) {
  select.replaceChildren(...labels.map((label) => new Option(label, label)));
}

function showRatio() {
  $("ratio").value = engines[field.engine.selectedIndex].ratio;
}

// The test on the fields as the window's calculation reads it: the meters field in either
// altitude mode.
function calculate() {
  showAnswer(core.calculate({
    separator: screen.separator, engine: field.engine.selectedIndex, unit: field.unit.selectedIndex,
    altitude: field.meters.value, altitudeUnit: screen.altitudeSource === "feet" ? "meters from feet" : "meters",
    limits: limitTexts(), rotors: rotorTexts(), judging: judgingTexts(),
  }));
}

// The verdict above the limits grows and shrinks as they are typed: the field typed in keeps its
// place on screen, under the finger.
function keepInPlace(element, change) {
  const before = element.getBoundingClientRect().top;
  change();
  window.scrollBy(0, element.getBoundingClientRect().top - before);
}

function showSeparator() {
  $(screen.separator === "," ? "separator-comma" : "separator-point").checked = true;
}

// What was typed goes over to the separator picked: "130,5" is "130.5" once the point is.
function useSeparator(chosen) {
  if (chosen !== screen.separator) {
    for (const name of READING_FIELDS) field[name].value = swapSeparators(field[name].value);
    swapLimitSeparators();
    swapJudgingSeparators();
  }
  screen.separator = chosen;
  showSeparator();
  showTesterChoice();
  convertAltitude(screen.altitudeSource);
  calculate();
}

// The language's own number format, asked once the first result is on screen.
function confirmLocaleSeparator() {
  const confirmed = localeSeparator();
  if (confirmed !== null && confirmed !== screen.separator) useSeparator(confirmed);
}

function showRotorCount() {
  $("calculator").classList.toggle("two-rotors", screen.rotorCount === 2);
  $(screen.rotorCount === 2 ? "rotors-two" : "rotors-one").checked = true;
  for (const element of document.querySelectorAll(".rear")) element.hidden = screen.rotorCount !== 2;
}

function onRotorCountChosen(count) {
  screen.rotorCount = count;
  keepRotorCount(count);
  showRotorCount();
  calculate();
}

function connect() {
  for (const name of MESSAGE_FIELDS) {
    selectWhenTaken(field[name]);
    field[name].addEventListener("input", () => {
      if (SPEED_FIELDS.includes(name)) refillWhenEmptied(name);
      if (name === "meters" || name === "feet") onAltitudeTyped(name);
      calculate();
    });
  }
  for (const name of GUARDED_FIELDS) guardKeys(name);
  const { tester, ...judgingTyped } = judgingFields;
  for (const input of [...READING_FIELDS.map((name) => field[name]), ...Object.values(limitFields),
    ...Object.values(judgingTyped)]) {
    takeEitherDecimalKey(input);
  }
  tester.addEventListener("change", () => keepInPlace(tester, () => { showTesterChoice(); calculate(); }));
  for (const input of Object.values(judgingTyped)) input.addEventListener("input", () => keepInPlace(input, calculate));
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
    radio.addEventListener("change", () => {
      keepSeparator(radio.value);
      useSeparator(radio.value);
    });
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
    separator: screen.separator, engine: field.engine.value, unit: field.unit.value,
    altitudeUnit: screen.altitudeSource, altitude: field[screen.altitudeSource].value,
    rotors: rotorTexts(), limits: limitTexts(), judging: judgingTexts(),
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
  const engine = test.engine === "" ? 0 : rowOf(engines.map(({ label }) => label), test.engine, "engine");
  return { ...test, engine, unit: rowOf(units, test.unit, "unit") };
}

// Puts a saved or shared test on screen, as if typed, and calculates.
function openTest(test) {
  openedRecord = null;
  const checked = coreTest(test);
  if (![",", "."].includes(test.separator)) throw new Error("The test has no decimal separator.");
  if (![1, 2].includes(test.rotors?.length)) throw new Error("The test holds no rotor.");
  screen.separator = test.separator;
  showSeparator();
  for (const name of MESSAGE_FIELDS) messages.key[name] = "";
  field.engine.selectedIndex = checked.engine;
  field.unit.selectedIndex = checked.unit;
  openAltitude(test.altitudeUnit, test.altitude);
  test.rotors.forEach((rotor, index) => {
    ROTORS[index].readings.forEach((id, face) => { field[id].value = rotor.readings[face]; });
    field[ROTORS[index].rpm].value = rotor.rpm;
  });
  openLimits(test.limits);
  openJudging(test.judging);
  screen.rotorCount = test.rotors.length;
  showRotorCount();
  showRatio();
  showLimitsUnit();
  calculate();
}

// A status line's words, and a button after them if given.
function say(...parts) {
  $("page-status").replaceChildren(...parts);
}

// What the saved tests, the links and the reports see of the page.
const page = {
  get engines() { return engines.map(({ label }) => label); },
  get units() { return units; },
  get startUp() { return screen.startUp; },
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
  evaluate: (test) => ({ ...core.evaluate(coreTest(test)), unit: test.unit }),
  compare: (earlier, later) => {
    const laterTest = coreTest(later);
    return core.compare({ ...coreTest(earlier), unit: laterTest.unit }, laterTest);
  },
  reportText: (test) => core.report(coreTest(test)),
  say,
};

// The printed page heads a saved test, opened and not changed since, with its vehicle, odometer,
// engine temperature and the time it was saved; any other test with the time of printing and the
// save form's.
function headPrintedPage() {
  const detail = (name) => (openedRecord ? openedRecord[name] ?? ""
    : document.querySelector(`#records [name="${name}"]`)?.value ?? "").trim();
  const temperature = detail("temperature");
  const named = [detail("vehicle"), detail("odometer"), temperature ? `engine ${temperature}` : ""]
    .filter((text) => text !== "");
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
  const [share, records, carryOver] = await Promise.all([import("./share.js"), import("./records.js"),
    import("./carry_over.js")]);
  openLinkedTest(share);
  // A link followed in the open page changes only its fragment.
  addEventListener("hashchange", () => openLinkedTest(share));
  share.mountShare($("share"), page);
  carryOver.carryScreen(page, { details: records.mountRecords($("records"), page), shareLink: share.shareLink });
}

function start() {
  engines = core.engines();
  units = core.units();
  screen.startUp = core.startUp();
  fillSelect(field.engine, engines.map(({ label }) => label));
  fillSelect(field.unit, units);
  for (const name of READING_FIELDS) field[name].value = screen.startUp.reading[screen.separator];
  field.meters.value = screen.startUp.meters;
  for (const name of SPEED_FIELDS) field[name].value = screen.startUp.rpm;
  showSeparator();
  showRotorCount();
  showRatio();
  showLimitsUnit();
  showTesterChoice();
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
      import("./carry_over.js").then(({ keepForOfflineUse }) => keepForOfflineUse(page), () => {});
    });
}

if (started) {
  start();
} else {
  pageStart.fail();
}
