// The saved tests as a CSV file in the companion's batch format, and back. One row per rotor,
// with the companion's input columns (reading1, reading2, reading3, engine, rpm, altitude,
// altitude_unit, pressure_unit, min, max_spread) and columns it passes through unread (test,
// rotor, date, vehicle, odometer, temperature, notes, separator), so that
// `orbelin-cli --batch --separator S FILE` calculates every rotor of the file. The texts are
// written as they were typed; a file has one decimal separator, the page's at the time of the
// export, and a test typed with the other one has its ',' and '.' swapped, which keeps its
// meaning. Reading a file checks all of it before anything is kept: the first fault refuses the
// whole file with its line number.
import { DETAIL_LENGTHS, addTests, allTests } from "./saved_tests_store.js";
import { element } from "./elements.js";
import { swapSeparators as swapped } from "./preferences.js";

const DELIMITER = ",";
const LINE_END = "\r\n";
const BYTE_ORDER_MARK = "\uFEFF";
const ROTOR_NAMES = { two: ["front", "rear"], one: [""] };
const SEPARATOR_NAMES = { ",": "comma", ".": "point" };
const COLUMNS = ["test", "rotor", "date", "vehicle", "odometer", "temperature", "engine",
  "reading1", "reading2", "reading3", "rpm", "altitude", "altitude_unit", "pressure_unit", "min",
  "max_spread", "separator", "notes"];
const REQUIRED = ["test", "rotor", "date", "engine", "reading1", "reading2", "reading3", "rpm",
  "altitude", "altitude_unit", "pressure_unit"];
// Cells that belong to the test, the same on both rotors' rows.
const TEST_CELLS = ["date", "vehicle", "odometer", "temperature", "engine", "altitude",
  "altitude_unit", "pressure_unit", "min", "max_spread", "separator", "notes"];
// The longest text a field of the page takes.
const LONGEST_TEXT = 32767;
const LARGEST_FILE = 8 * 1024 * 1024;
// The cells the core reads as numbers: each is one line.
const NUMBER_CELLS = ["reading1", "reading2", "reading3", "rpm", "altitude", "min", "max_spread"];
// A blank altitude unit is meters, as in the companion.
const ALTITUDE_UNITS = { "": "meters", meters: "meters", meter: "meters", metres: "meters", metre: "meters", m: "meters",
  feet: "feet", foot: "feet", ft: "feet" };

export class ImportError extends Error {}

// The same test written with the other decimal separator: numbers' ',' and '.' swapped.
export function withSeparator(inputs, separator) {
  if (inputs.separator === separator) return inputs;
  return {
    ...inputs,
    separator,
    altitude: swapped(inputs.altitude),
    rotors: inputs.rotors.map((rotor) => ({ readings: rotor.readings.map(swapped), rpm: swapped(rotor.rpm) })),
    limits: { minimum: swapped(inputs.limits.minimum), spread: swapped(inputs.limits.spread) },
    ...(inputs.judging && { judging: { tester: swapped(inputs.judging.tester), gauge: swapped(inputs.judging.gauge),
      speed: swapped(inputs.judging.speed) } }),
  };
}

function csvField(text) {
  return /[",\r\n]/.test(text) ? `"${text.replaceAll('"', '""')}"` : text;
}

// The file's text: a byte order mark for spreadsheets, CRLF line ends as RFC 4180 has them.
export function testsToCsv(tests, separator) {
  const lines = [COLUMNS.join(DELIMITER)];
  tests.forEach((test, index) => {
    const inputs = withSeparator(test.inputs, separator);
    const names = inputs.rotors.length === 2 ? ROTOR_NAMES.two : ROTOR_NAMES.one;
    inputs.rotors.forEach((rotor, at) => {
      const row = {
        test: String(index + 1), rotor: names[at], date: test.savedAt, vehicle: test.vehicle,
        odometer: test.odometer, temperature: test.temperature, engine: inputs.engine,
        reading1: rotor.readings[0], reading2: rotor.readings[1], reading3: rotor.readings[2],
        rpm: rotor.rpm, altitude: inputs.altitude, altitude_unit: inputs.altitudeUnit,
        pressure_unit: inputs.unit, min: inputs.limits.minimum, max_spread: inputs.limits.spread,
        separator: SEPARATOR_NAMES[separator], notes: test.notes,
      };
      lines.push(COLUMNS.map((column) => csvField(row[column] ?? "")).join(DELIMITER));
    });
  });
  return BYTE_ORDER_MARK + lines.join(LINE_END) + LINE_END;
}

// A column's name as the companion matches it: case, blanks, '_' and '-' aside.
const key = (name) => name.replace(/[ \t_-]/g, "").toLowerCase();

// The header line decides the delimiter, as in the companion: the most frequent of ',', ';'
// and tab outside quotes.
function delimiterOf(text) {
  const counts = { ",": 0, ";": 0, "\t": 0 };
  let quoted = false;
  for (const c of text) {
    if (c === '"') quoted = !quoted;
    else if (!quoted && (c === "\n" || c === "\r")) break;
    else if (!quoted && c in counts) counts[c] += 1;
  }
  const [best, count] = Object.entries(counts).sort((a, b) => b[1] - a[1])[0];
  return count > 0 ? best : ",";
}

// RFC 4180 records, each with the line it starts on; empty lines are no records.
function records(text, delimiter) {
  const rows = [];
  let at = 0;
  let line = 1;
  while (at < text.length) {
    if (text[at] === "\n" || text[at] === "\r") {
      if (text[at] === "\r" && text[at + 1] === "\n") at += 1;
      at += 1;
      line += 1;
      continue;
    }
    const row = { line, fields: [] };
    let field = "";
    for (;;) {
      if (text[at] === '"') {
        at += 1;
        for (;;) {
          const quote = text.indexOf('"', at);
          if (quote < 0) throw new ImportError(`Line ${row.line}: the file ends inside a quoted field; it looks cut short.`);
          const piece = text.slice(at, quote);
          line += (piece.match(/\r\n|\r|\n/g) ?? []).length;
          field += piece;
          at = quote + 1;
          if (text[at] !== '"') break;
          field += '"';
          at += 1;
        }
      }
      while (at < text.length && text[at] !== delimiter && text[at] !== "\n" && text[at] !== "\r") field += text[at++];
      row.fields.push(field);
      field = "";
      if (text[at] !== delimiter) break;
      at += 1;
    }
    rows.push(row);
  }
  return rows;
}

function textOf(bytes) {
  const loose = new TextDecoder("utf-8").decode(bytes);
  const lineAt = (index) => loose.slice(0, index).split(/\r\n|\r|\n/).length;
  const nul = loose.indexOf("\0");
  if (nul >= 0) throw new ImportError(`Line ${lineAt(nul)}: the file holds a NUL byte; it is not a text file of saved tests.`);
  try {
    new TextDecoder("utf-8", { fatal: true }).decode(bytes);
  } catch {
    throw new ImportError(`Line ${lineAt(loose.indexOf("\uFFFD"))}: the file is not UTF-8 text; it is not a file of saved tests.`);
  }
  return loose.startsWith(BYTE_ORDER_MARK) ? loose.slice(1) : loose;
}

function choose(text, labels, what, line) {
  const wanted = text.trim().toLowerCase();
  const label = labels.find((entry) => entry.toLowerCase() === wanted)
    ?? (/^[0-9]{1,3}$/.test(wanted) ? labels[Number(wanted) - 1] : undefined);
  if (label === undefined) throw new ImportError(`Line ${line}: unknown ${what} '${text}'.`);
  return label;
}

// The decimal separator of a file without its column: the one its decimal numbers use (or the
// page's when no number settles it, where either reads the same). "1,250" and "2.500" settle
// nothing: their separator may be one of thousands.
function separatorOfNumbers(rows, columns, fallback) {
  const tally = { ",": 0, ".": 0 };
  for (const row of rows) {
    for (const name of ["reading1", "reading2", "reading3", "rpm", "altitude", "min", "max_spread"]) {
      const cell = row.fields[columns[name]] ?? "";
      const decimal = /^\s*[-+]?[0-9]*([,.])[0-9]+\s*$/.exec(cell);
      if (decimal && !/^\s*[-+]?[1-9][0-9]{0,2}[,.][0-9]{3}\s*$/.test(cell)) tally[decimal[1]] += 1;
    }
  }
  if (tally[","] === tally["."]) return fallback;
  return tally[","] > tally["."] ? "," : ".";
}

function headerColumns(header) {
  const columns = {};
  header.fields.forEach((name, index) => {
    const wanted = COLUMNS.find((column) => key(column) === key(name));
    if (wanted === undefined) return;
    if (wanted in columns) throw new ImportError(`Line ${header.line}: the header names the column '${wanted}' twice.`);
    columns[wanted] = index;
  });
  const missing = REQUIRED.find((name) => !(name in columns));
  if (missing) {
    throw new ImportError(`Line ${header.line}: the header has no column '${missing}'; this is not a file of saved tests exported by this page.`);
  }
  return columns;
}

const blank = (text) => /^[ \t]*$/.test(text);

// A blank cranking speed or altitude is the window's start-up one, as the companion reads it
// (the altitude then in meters, whatever its unit cell says).
function fillBlanks(cells, startUp) {
  if (blank(cells.rpm)) cells.rpm = startUp.rpm;
  if (blank(cells.altitude)) {
    cells.altitude = startUp.meters;
    cells.altitude_unit = "meters";
  }
}

// One row's cells by column name, checked one by one.
function cellsOf(row, columns, width, page) {
  if (row.fields.length !== width) {
    throw new ImportError(`Line ${row.line}: the row has ${row.fields.length} fields, the header ${width}${row.fields.length < width ? "; the file looks cut short" : ""}.`);
  }
  const cells = Object.fromEntries(COLUMNS.map((name) => [name, name in columns ? row.fields[columns[name]] : ""]));
  // A detail no longer than the save form takes: the list and the printed page are made for it.
  const longest = (name) => DETAIL_LENGTHS[name] ?? LONGEST_TEXT;
  const long = COLUMNS.find((name) => cells[name].length > longest(name));
  if (long) throw new ImportError(`Line ${row.line}: the ${long} cell is longer than ${longest(long)} characters.`);
  const broken = NUMBER_CELLS.find((name) => /[\r\n]/.test(cells[name]));
  if (broken) throw new ImportError(`Line ${row.line}: the ${broken} cell holds a line break; a number is one line.`);
  if (!/^\d{4}-\d\d-\d\dT/.test(cells.date) || Number.isNaN(Date.parse(cells.date))) {
    throw new ImportError(`Line ${row.line}: the date '${cells.date}' is not a date and time as this page writes them (2025-06-01T14:30:00.000Z).`);
  }
  cells.date = new Date(cells.date).toISOString();
  cells.engine = cells.engine.trim() === "" ? "" : choose(cells.engine, page.engines, "engine", row.line);
  cells.pressure_unit = choose(cells.pressure_unit, page.units, "pressure unit", row.line);
  const altitudeUnit = ALTITUDE_UNITS[cells.altitude_unit.trim().toLowerCase()];
  if (!altitudeUnit) throw new ImportError(`Line ${row.line}: unknown altitude unit '${cells.altitude_unit}' (meters or feet).`);
  cells.altitude_unit = altitudeUnit;
  fillBlanks(cells, page.startUp);
  cells.temperature = cells.temperature.trim().toLowerCase();
  if (!["", "warm", "cold"].includes(cells.temperature)) {
    throw new ImportError(`Line ${row.line}: the temperature '${cells.temperature}' is neither warm nor cold.`);
  }
  const separator = cells.separator.trim().toLowerCase();
  cells.separator = { comma: ",", ",": ",", point: ".", ".": ".", "": "" }[separator];
  if (cells.separator === undefined) throw new ImportError(`Line ${row.line}: unknown decimal separator '${separator}' (comma or point).`);
  cells.rotor = cells.rotor.trim().toLowerCase();
  if (!["", "front", "rear"].includes(cells.rotor)) {
    throw new ImportError(`Line ${row.line}: unknown rotor '${cells.rotor}' (front, rear, or empty for a test of one rotor).`);
  }
  return cells;
}

// A test's rows: one with no rotor named, or the front and the rear.
function testOf(name, group, fileSeparator) {
  const [first] = group;
  const named = group.map(({ cells }) => cells.rotor).join(" ");
  const order = { "": [0], "front rear": [0, 1], "rear front": [1, 0] }[named];
  if (!order) {
    const last = group[group.length - 1].line;
    const cut = named === "front" ? "; the file looks cut short" : "";
    throw new ImportError(`Line ${last}: test ${name} has the rows ${JSON.stringify(named.split(" "))}: one row with no rotor named, or a front and a rear${cut}.`);
  }
  for (const { line, cells } of group.slice(1)) {
    const differing = TEST_CELLS.find((column) => cells[column] !== first.cells[column]);
    if (differing) throw new ImportError(`Line ${line}: the rows of test ${name} differ in the ${differing} column.`);
  }
  const cells = first.cells;
  return {
    savedAt: cells.date, vehicle: cells.vehicle, odometer: cells.odometer, temperature: cells.temperature,
    notes: cells.notes,
    inputs: {
      separator: cells.separator || fileSeparator, engine: cells.engine, unit: cells.pressure_unit,
      altitudeUnit: cells.altitude_unit, altitude: cells.altitude,
      rotors: order.map((at) => ({ readings: [1, 2, 3].map((face) => group[at].cells[`reading${face}`]), rpm: group[at].cells.rpm })),
      limits: { minimum: cells.min, spread: cells.max_spread },
    },
  };
}

// The tests of a file's bytes, in the file's order, or an ImportError naming the first fault.
export function testsFromCsv(bytes, page, pageSeparator) {
  if (bytes.byteLength === 0) throw new ImportError("The file is empty.");
  if (bytes.byteLength > LARGEST_FILE) throw new ImportError(`The file is ${(bytes.byteLength / 1048576).toFixed(0)} MiB; a file of saved tests is far smaller.`);
  const text = textOf(bytes);
  const [header, ...rows] = records(text, delimiterOf(text));
  if (!header) throw new ImportError("The file is empty.");
  const columns = headerColumns(header);
  if (rows.length === 0) throw new ImportError(`Line ${header.line}: the file has a header but no tests.`);
  const fileSeparator = separatorOfNumbers(rows, columns, pageSeparator);
  const groups = new Map();
  for (const row of rows) {
    const cells = cellsOf(row, columns, header.fields.length, page);
    const name = cells.test.trim();
    if (name === "") throw new ImportError(`Line ${row.line}: the row names no test.`);
    if (!groups.has(name)) groups.set(name, []);
    groups.get(name).push({ line: row.line, cells });
  }
  return [...groups].map(([name, group]) => testOf(name, group, fileSeparator));
}

// What makes two saved tests the same, whichever separator each was typed with. A file keeps no
// tester nor tolerances, so a saved test's are not compared.
function sameness(test) {
  const { vehicle, odometer, temperature, notes, savedAt } = test;
  const { judging, ...inputs } = withSeparator(test.inputs, ".");
  return JSON.stringify([savedAt, vehicle, odometer, temperature, notes, inputs]);
}

// Keeps the file's tests that are not saved yet, all in one transaction. Answers how many were
// new and how many were already there; an ImportError or a StoreError leaves the saved tests
// as they were.
export async function importTests(bytes, page) {
  const tests = testsFromCsv(bytes, page, page.currentTest().separator);
  const saved = new Set((await allTests()).map(sameness));
  const fresh = [];
  for (const test of tests) {
    const same = sameness(test);
    if (!saved.has(same)) fresh.push(test);
    saved.add(same);
  }
  if (fresh.length > 0) await addTests(fresh);
  return { added: fresh.length, known: tests.length - fresh.length };
}

// Offers the text as a file to download, through a link of the page's own.
export function download(text, filename) {
  const url = URL.createObjectURL(new Blob([text], { type: "text/csv;charset=utf-8" }));
  const link = document.createElement("a");
  link.href = url;
  link.download = filename;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

export function exportFileName(date = new Date()) {
  const day = date.toISOString().slice(0, 10);
  return `orbelin-tests-${day}.csv`;
}

const plural = (count) => `${count} test${count === 1 ? "" : "s"}`;

// The Export and Import buttons. `report.say` shows what came of them, `report.changed` is
// called after tests were added.
export function mountTransfer(container, page, report) {
  const exportButton = element("button", { type: "button", className: "records-button", textContent: "Export tests (CSV)" });
  const importButton = element("button", { type: "button", className: "records-button", textContent: "Import tests (CSV)" });
  const chooser = element("input", { type: "file", accept: ".csv,text/csv", hidden: true, "aria-hidden": "true", tabIndex: -1 });
  container.replaceChildren(exportButton, importButton, chooser);

  exportButton.addEventListener("click", async () => {
    let tests;
    try {
      tests = await allTests();
    } catch (error) {
      report.say(`The tests could not be exported: the browser refused to read its storage (${error.message}).`);
      return;
    }
    if (tests.length === 0) {
      report.say("There are no saved tests to export.");
      return;
    }
    const name = exportFileName();
    download(testsToCsv(tests.reverse(), page.currentTest().separator), name);
    report.say(`Exported ${plural(tests.length)} to ${name}.`);
  });

  importButton.addEventListener("click", () => chooser.click());
  chooser.addEventListener("change", async () => {
    const [file] = chooser.files;
    chooser.value = "";
    if (!file) return;
    try {
      const { added, known } = await importTests(new Uint8Array(await file.arrayBuffer()), page);
      const already = known > 0 ? `; ${plural(known)} already saved` : "";
      // The list is drawn again before the import is said, so that what is said is on screen.
      if (added > 0) await report.changed();
      report.say(`Imported ${plural(added)} from ${file.name}${already}.`);
    } catch (error) {
      if (error instanceof ImportError) {
        report.say(`${file.name} could not be imported: ${error.message} Nothing was changed.`);
      } else {
        report.say(`${file.name} could not be imported: the browser refused to read or store it (${error.message}). Nothing was changed.`);
      }
    }
  });
}
