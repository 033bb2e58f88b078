// Saved tests: the form that saves the test on screen with the vehicle, odometer, engine
// temperature and notes (the date and time are taken when it is saved), the list of saved tests
// with their verdicts, and per test Open, Delete (with Undo until the next message) and Compare
// with a second one. Every figure shown comes from the page's core (page.evaluate, page.compare);
// a storage failure is said in the section's status line and leaves the test on screen.
import { DETAIL_LENGTHS, allTests, deleteTest, openStore, putTest } from "./test_store.js";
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

export function mountRecords(container, page) {
  const status = statusLine("records-status");
  const { form, controls } = saveForm();
  const list = element("ul", { className: "records-list", "aria-labelledby": "records-title" });
  const empty = element("p", { className: "records-empty", textContent: "No saved tests yet." });
  const comparison = element("div", { className: "records-comparison", hidden: true });
  const transfer = element("div", { className: "records-transfer" });
  container.classList.add("records");
  container.setAttribute("aria-busy", "true");
  container.replaceChildren(element("h2", { id: "records-title", textContent: "Saved tests" }), form,
    status.line, empty, list, comparison, transfer);

  let tests = [];
  let unreadable = false;  // the storage refused to be read: no list, not an empty one
  let picked = [];  // ids, at most two, in the order picked

  function showComparison() {
    const chosen = tests.filter((test) => picked.includes(test.id));
    if (chosen.length !== 2) {
      comparison.hidden = true;
      comparison.replaceChildren();
      return;
    }
    const [newer, older] = chosen;
    const [olderRotors, newerRotors] = [older, newer].map((test) => test.inputs.rotors.length);
    const oneAgainstTwo = olderRotors !== newerRotors;
    let shown;
    try {
      shown = comparisonTable(page.compare(older.inputs, newer.inputs), Math.max(olderRotors, newerRotors) === 2);
    } catch (error) {
      shown = element("p", { textContent: `These tests cannot be compared: ${error.message}` });
    }
    const note = oneAgainstTwo ? [element("p", { textContent: "One of the tests has one rotor: it is compared with the other's front rotor." })] : [];
    comparison.replaceChildren(
      element("h3", { textContent: "Comparison" }),
      element("p", { textContent: `Older: ${dateText(older.savedAt)}${older.vehicle ? `, ${older.vehicle}` : ""}. Newer: ${dateText(newer.savedAt)}${newer.vehicle ? `, ${newer.vehicle}` : ""}.` }),
      ...note, shown);
    comparison.hidden = false;
  }

  function item(test) {
    const when = dateText(test.savedAt);
    const named = (text) => [text, element("span", { className: "records-hidden", textContent: ` the test of ${when}` })];
    const button = (text, action, extra = {}) => {
      const made = element("button", { type: "button", className: "records-button", ...extra }, ...named(text));
      made.addEventListener("click", action);
      return made;
    };
    const temperature = test.temperature ? `, ${test.temperature}` : "";
    return element("li", { className: "records-item" },
      element("p", { className: "records-item-title" },
        element("time", { dateTime: test.savedAt, textContent: when }),
        test.vehicle ? ` · ${test.vehicle}` : "", test.odometer ? ` · ${test.odometer}` : ""),
      element("p", { className: "records-item-detail",
        textContent: `${test.inputs.engine || "no engine"}${temperature} · ${verdictOf(page, test.inputs)}` }),
      test.notes ? element("p", { className: "records-item-notes", textContent: test.notes }) : null,
      element("div", { className: "records-actions" },
        button("Open", () => open(test)),
        button("Compare", () => pick(test), { "aria-pressed": String(picked.includes(test.id)) }),
        button("Delete", () => remove(test))));
  }

  function render() {
    picked = picked.filter((id) => tests.some((test) => test.id === id));
    list.replaceChildren(...tests.map(item));
    empty.hidden = tests.length > 0 || unreadable;
    showComparison();
  }

  // The section is busy until its list is read.
  async function refresh() {
    try {
      tests = await allTests();
      unreadable = false;
    } catch (error) {
      tests = [];
      unreadable = true;
      status.show(`The saved tests cannot be shown: the browser refused to open its storage (${error.message}).`);
    }
    render();
    container.setAttribute("aria-busy", "false");
  }

  function open(test) {
    try {
      page.openSavedTest(test);
      status.show(`Opened the test of ${dateText(test.savedAt)}.`);
    } catch (error) {
      status.show(`The test of ${dateText(test.savedAt)} cannot be opened: ${error.message}`);
    }
  }

  function pick(test) {
    if (picked.includes(test.id)) picked = picked.filter((id) => id !== test.id);
    else picked = [...picked, test.id].slice(-2);
    render();
    list.children[tests.indexOf(test)]?.querySelector("[aria-pressed]")?.focus();
    if (picked.length === 1) status.show("Pick a second test to compare.");
    else if (picked.length === 2) status.show("The comparison is under the list.");
  }

  async function remove(test) {
    try {
      await deleteTest(test.id);
    } catch (error) {
      status.show(`The test of ${dateText(test.savedAt)} could not be deleted: the browser refused it (${error.message}). It is still saved.`);
      return;
    }
    await refresh();
    const undo = element("button", { type: "button", className: "records-button", textContent: "Undo" });
    undo.addEventListener("click", () => restore(test));
    status.show(`Deleted the test of ${dateText(test.savedAt)}.`, undo);
    // The offer stays until the next message takes its place: withdrawn on a timer, it would
    // move the list under a finger about to tap it.
    undo.focus();
  }

  async function restore(test) {
    let said = `Restored the test of ${dateText(test.savedAt)}.`;
    try {
      await putTest(test);
    } catch (error) {
      said = `The test of ${dateText(test.savedAt)} could not be restored: the browser refused to store it (${error.message}).`;
    }
    await refresh();
    status.show(said);
    // The focus was on Undo, which is gone: it goes to the test restored, or else the list.
    const restored = list.children[tests.findIndex((saved) => saved.id === test.id)];
    (restored?.querySelector("button") ?? form.querySelector("button"))?.focus();
  }

  form.addEventListener("submit", async (event) => {
    event.preventDefault();
    const test = {
      savedAt: new Date().toISOString(), vehicle: controls.vehicle.value, odometer: controls.odometer.value,
      temperature: controls.temperature.value, notes: controls.notes.value, inputs: page.currentTest(),
    };
    try {
      await putTest(test);
    } catch (error) {
      status.show(`The test could not be saved: the browser refused to store it (${error.message}). It is still on screen.`);
      return;
    }
    controls.notes.value = "";
    controls.temperature.value = "";
    await refresh();
    status.show(`Saved the test of ${dateText(test.savedAt)}.`);
  });

  mountTransfer(transfer, page, { say: (text) => status.show(text), changed: refresh });
  openStore(() => status.show("The saved tests wait for another tab of this page, of an older version, to close."))
    .catch(() => {});
  refresh();
  // The details typed and not saved yet, kept through a reload of the page.
  return {
    read: () => Object.fromEntries(Object.entries(controls).map(([name, control]) => [name, control.value])),
    fill: (details) => {
      for (const [name, control] of Object.entries(controls)) control.value = String(details[name] ?? "");
    },
  };
}
