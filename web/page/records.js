// Saved tests: the form that saves the test on screen with the vehicle, odometer, engine
// temperature and notes (the date and time are taken when it is saved), the list of saved tests
// with their verdicts, and per test Open, Delete (with Undo until the next message) and Compare
// with a second one. Every figure shown comes from the page's core (page.evaluate, page.compare);
// a storage failure is said in the section's status line and leaves the test on screen.
import { DETAIL_LENGTHS, allTests, deleteTest, openStore, putTest } from "./saved_tests_store.js";
import { mountTransfer } from "./transfer.js";
import { element, statusLine } from "./elements.js";

const TEMPERATURES = [["", "not said"], ["warm", "warm"], ["cold", "cold"]];

const dateText = (iso) => new Date(iso).toLocaleString(undefined, { dateStyle: "medium", timeStyle: "short" });

function field(label, control) {
  return element("label", { className: "records-field" }, element("span", { textContent: label }), control);
}

function saveForm() {
  const controls = {
    vehicle: element("input", { name: "vehicle", maxLength: DETAIL_LENGTHS.vehicle, autocomplete: "off" }),
    odometer: element("input", { name: "odometer", maxLength: DETAIL_LENGTHS.odometer, autocomplete: "off" }),
    temperature: element("select", { name: "temperature" },
      ...TEMPERATURES.map(([value, text]) => new Option(text, value))),
    notes: element("textarea", { name: "notes", rows: 2, maxLength: DETAIL_LENGTHS.notes }),
  };
  const form = element("form", { className: "records-save", "aria-labelledby": "records-save-title" },
    element("h3", { id: "records-save-title", textContent: "Save the test on screen" }),
    element("div", { className: "records-fields" },
      field("Vehicle (optional)", controls.vehicle), field("Odometer (optional)", controls.odometer),
      field("Engine when tested", controls.temperature), field("Notes (optional)", controls.notes)),
    element("p", { className: "records-hint", textContent: "The date and time are added when you save." }),
    element("button", { type: "submit", className: "records-button", textContent: "Save test" }));
  return { form, controls };
}

// The verdict's headline, or why the core has none.
function verdictOf(page, inputs) {
  try {
    const answer = page.evaluate(inputs);
    const failed = answer.rotors.find((rotor) => !rotor.current);
    if (failed) return `not calculated: ${failed.message}`;
    return answer.verdict?.headline || "no verdict";
  } catch (error) {
    return `cannot be opened: ${error.message}`;
  }
}

// The rows are named Front and Rear when either test has both rotors.
function comparisonTable(difference, frontAndRear) {
  const rotorName = (at) => (frontAndRear ? ["Front", "Rear"][at] : "Rotor");
  return element("table", {},
    element("caption", { textContent: `Differences, newer minus older, in ${difference.unit}` }),
    element("thead", {}, element("tr", {},
      element("th", { scope: "col", textContent: "Rotor" }),
      ...[1, 2, 3].map((face) => element("th", { scope: "col", textContent: `Face ${face}` })))),
    element("tbody", {}, ...difference.rotors.map((faces, at) => element("tr", {},
      element("th", { scope: "row", textContent: rotorName(at) }),
      ...faces.map((text) => element("td", { textContent: text }))))));
}

// The section's parts and what it holds: the saved tests as last read, whether the storage
// refused to be read (no list then, not an empty one), and the tests picked for Compare (ids, at
// most two, in the order picked).
function recordsSection(container, page) {
  const { form, controls } = saveForm();
  const records = {
    page, container, form, controls,
    status: statusLine("records-status"),
    list: element("ul", { className: "records-list", "aria-labelledby": "records-title" }),
    empty: element("p", { className: "records-empty", textContent: "No saved tests yet." }),
    comparison: element("div", { className: "records-comparison", hidden: true }),
    transfer: element("div", { className: "records-transfer" }),
    keeping: element("p", { className: "records-keeping", hidden: true }),
    tests: [], unreadable: false, picked: [],
  };
  container.classList.add("records");
  container.setAttribute("aria-busy", "true");
  container.replaceChildren(element("h2", { id: "records-title", textContent: "Saved tests" }), records.keeping,
    form, records.status.line, records.empty, records.list, records.comparison, records.transfer);
  return records;
}

function comparisonOf(records, newer, older) {
  const [olderRotors, newerRotors] = [older, newer].map((test) => test.inputs.rotors.length);
  let shown;
  try {
    shown = comparisonTable(records.page.compare(older.inputs, newer.inputs), Math.max(olderRotors, newerRotors) === 2);
  } catch (error) {
    shown = element("p", { textContent: `These tests cannot be compared: ${error.message}` });
  }
  const named = (test) => `${dateText(test.savedAt)}${test.vehicle ? `, ${test.vehicle}` : ""}`;
  const note = olderRotors !== newerRotors
    ? [element("p", { textContent: "One of the tests has one rotor: it is compared with the other's front rotor." })] : [];
  return [element("h3", { textContent: "Comparison" }),
    element("p", { textContent: `Older: ${named(older)}. Newer: ${named(newer)}.` }), ...note, shown];
}

function showComparison(records) {
  const { comparison } = records;
  const chosen = records.tests.filter((test) => records.picked.includes(test.id));
  comparison.hidden = chosen.length !== 2;
  comparison.replaceChildren(...(chosen.length === 2 ? comparisonOf(records, ...chosen) : []));
}

function item(records, test) {
  const when = dateText(test.savedAt);
  const button = (text, action, extra = {}) => {
    const made = element("button", { type: "button", className: "records-button", ...extra },
      text, element("span", { className: "visually-hidden", textContent: ` the test of ${when}` }));
    made.addEventListener("click", action);
    return made;
  };
  const temperature = test.temperature ? `, ${test.temperature}` : "";
  return element("li", { className: "records-item" },
    element("p", { className: "records-item-title" },
      element("time", { dateTime: test.savedAt, textContent: when }),
      test.vehicle ? ` · ${test.vehicle}` : "", test.odometer ? ` · ${test.odometer}` : ""),
    element("p", { className: "records-item-detail",
      textContent: `${test.inputs.engine || "no engine"}${temperature} · ${verdictOf(records.page, test.inputs)}` }),
    test.notes ? element("p", { className: "records-item-notes", textContent: test.notes }) : null,
    element("div", { className: "records-actions" },
      button("Open", () => open(records, test)),
      button("Compare", () => pick(records, test), { "aria-pressed": String(records.picked.includes(test.id)) }),
      button("Delete", () => remove(records, test))));
}

function render(records) {
  records.picked = records.picked.filter((id) => records.tests.some((test) => test.id === id));
  records.list.replaceChildren(...records.tests.map((test) => item(records, test)));
  records.empty.hidden = records.tests.length > 0 || records.unreadable;
  showComparison(records);
}

// Whether the browser keeps the saved tests for good, said under the section's title once there
// are tests: asked for (`ask`) when the first one is saved. Where it has not been granted, a
// browser short of space may delete them, and the export is offered as a backup.
async function showKeeping(records, ask) {
  const storage = navigator.storage;
  if (!storage?.persisted || records.tests.length === 0) {
    records.keeping.hidden = true;
    return;
  }
  let kept = await storage.persisted().catch(() => false);
  if (!kept && ask && storage.persist) kept = await storage.persist().catch(() => false);
  if (kept) {
    records.keeping.replaceChildren("The browser keeps these tests until you delete them.");
  } else {
    const backup = element("button", { type: "button", className: "records-button", textContent: "Export a backup" });
    backup.addEventListener("click", () => records.transfer.querySelector("button")?.click());
    records.keeping.replaceChildren("The browser may delete these tests when it is short of space: "
      + "keep an export of them as a backup. ", backup);
  }
  records.keeping.hidden = false;
}

// The section is busy until its list is read.
async function refresh(records) {
  try {
    records.tests = await allTests();
    records.unreadable = false;
  } catch (error) {
    records.tests = [];
    records.unreadable = true;
    records.status.show(`The saved tests cannot be shown: the browser refused to open its storage (${error.message}).`);
  }
  render(records);
  await showKeeping(records, false);
  records.container.setAttribute("aria-busy", "false");
}

function open(records, test) {
  try {
    records.page.openSavedTest(test);
    records.status.show(`Opened the test of ${dateText(test.savedAt)}.`);
  } catch (error) {
    records.status.show(`The test of ${dateText(test.savedAt)} cannot be opened: ${error.message}`);
  }
}

function pick(records, test) {
  const { picked } = records;
  records.picked = picked.includes(test.id) ? picked.filter((id) => id !== test.id) : [...picked, test.id].slice(-2);
  render(records);
  records.list.children[records.tests.indexOf(test)]?.querySelector("[aria-pressed]")?.focus();
  if (records.picked.length === 1) records.status.show("Pick a second test to compare.");
  else if (records.picked.length === 2) records.status.show("The comparison is under the list.");
}

async function remove(records, test) {
  try {
    await deleteTest(test.id);
  } catch (error) {
    records.status.show(`The test of ${dateText(test.savedAt)} could not be deleted: the browser refused it (${error.message}). It is still saved.`);
    return;
  }
  await refresh(records);
  const undo = element("button", { type: "button", className: "records-button", textContent: "Undo" });
  undo.addEventListener("click", () => restore(records, test));
  records.status.show(`Deleted the test of ${dateText(test.savedAt)}.`, undo);
  // The offer stays until the next message takes its place: withdrawn on a timer, it would
  // move the list under a finger about to tap it.
  undo.focus();
}

async function restore(records, test) {
  let said = `Restored the test of ${dateText(test.savedAt)}.`;
  try {
    await putTest(test);
  } catch (error) {
    said = `The test of ${dateText(test.savedAt)} could not be restored: the browser refused to store it (${error.message}).`;
  }
  await refresh(records);
  records.status.show(said);
  // The focus was on Undo, which is gone: it goes to the test restored, or else the list.
  const restored = records.list.children[records.tests.findIndex((saved) => saved.id === test.id)];
  (restored?.querySelector("button") ?? records.form.querySelector("button"))?.focus();
}

async function save(records) {
  const { controls } = records;
  const test = {
    savedAt: new Date().toISOString(), vehicle: controls.vehicle.value, odometer: controls.odometer.value,
    temperature: controls.temperature.value, notes: controls.notes.value, inputs: records.page.currentTest(),
  };
  try {
    await putTest(test);
  } catch (error) {
    records.status.show(`The test could not be saved: the browser refused to store it (${error.message}). It is still on screen.`);
    return;
  }
  controls.notes.value = "";
  controls.temperature.value = "";
  await refresh(records);
  if (records.tests.length === 1) await showKeeping(records, true);
  records.status.show(`Saved the test of ${dateText(test.savedAt)}.`);
}

// The save form, the list and the export and import. Answers the details typed and not saved
// yet, kept through a reload of the page.
export function mountRecords(container, page) {
  const records = recordsSection(container, page);
  records.form.addEventListener("submit", (event) => {
    event.preventDefault();
    save(records);
  });
  mountTransfer(records.transfer, page, { say: (text) => records.status.show(text), changed: () => refresh(records) });
  openStore(() => records.status.show("The saved tests wait for another tab of this page, of an older version, to close."))
    .catch(() => {});
  refresh(records);
  const { controls } = records;
  return {
    read: () => Object.fromEntries(Object.entries(controls).map(([name, control]) => [name, control.value])),
    fill: (details) => {
      for (const [name, control] of Object.entries(controls)) control.value = String(details[name] ?? "");
    },
  };
}
