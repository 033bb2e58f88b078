// Saved tests, their CSV export and import, and the share link, in Debian's headless Chromium:
// a saved test survives a reload, an offline reload and a new build of the page (a new service
// worker cache); delete with undo; the comparison of two tests; storage refusals said in the
// page with the test kept on screen; the exported file run through the companion
// (orbelin-cli --batch) gives the digits the page shows; an import restores the tests, and a
// damaged file is refused with its line and nothing changed; a share link opens the same test in
// a fresh browser that is offline, and a damaged link leaves a working page with a message; the
// request that the browser keep the tests for good; touch targets and axe-core in light and dark.
//
// Usage: node records_test.mjs SITE_FOLDER ORBELIN_CLI OUTPUT_FOLDER
import { execFileSync } from "node:child_process";
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import os from "node:os";
import path from "node:path";
import { addAxe, launchChromium, serveFolder, typeInto, waitUntilReady } from "./browser.mjs";

const [site, cli, output] = process.argv.slice(2);
const failures = [];
const check = (condition, what) => { if (!condition) failures.push(what); };
const json = (value) => JSON.stringify(value);

// What the page shows: the inputs on screen, each rotor's results and whether they are current,
// the verdict's headline; and where it says its status messages.
const screen = {
  shown: (page) => page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const rotors = [{ prefix: "", box: "results" }, { prefix: "rear-", box: "rear-results" }]
      .slice(0, $("rotors-two").checked ? 2 : 1);
    const altitudeUnit = $("altitude-unit").selectedIndex === 1 ? "feet" : "meters";
    return {
      inputs: {
        separator: $("separator-comma").checked ? "," : ".", engine: $("engine").value, unit: $("unit").value,
        altitudeUnit, altitude: $(altitudeUnit).value,
        rotors: rotors.map(({ prefix }) => ({ readings: [1, 2, 3].map((face) => $(`${prefix}face${face}`).value),
          rpm: $(`${prefix}rpm`).value })),
        limits: { minimum: $("limit-minimum").value, spread: $("limit-spread").value },
        judging: { tester: $("tester").value === "factor" ? $("tester-factor").value : $("tester").value,
          gauge: $("gauge-tolerance").value, speed: $("speed-tolerance").value },
      },
      rotors: rotors.map(({ prefix, box }) => ({ current: !$(box).classList.contains("stale"),
        results: [1, 2, 3].map((face) => $(`${prefix}result${face}`).textContent) })),
      verdict: { headline: $("verdict-area").hidden ? "" : $("verdict-headline").textContent },
    };
  }),
  status: "#page-status",
};

// The page calculates, and its saved tests are listed.
async function ready(page) {
  await waitUntilReady(page);
  await page.waitForSelector('#records[aria-busy="false"]', { state: "attached" });
}

// A copy of the site to serve and to change (a new build's service worker).
function siteCopy() {
  const folder = mkdtempSync(path.join(os.tmpdir(), "orbelin-records-"));
  cpSync(site, folder, { recursive: true });
  return folder;
}

// ---------------------------------------------------------------------------------------------
// Tests to put on screen, as links: with the tester and tolerances of the user's own, kept as
// the limits are; a test without them opens with the maker's tester and no tolerance.
const DEFAULT_JUDGING = { tester: "maker", gauge: "", speed: "" };
const FRONT_REAR = {
  separator: ",", engine: "13B Ren 04-on", unit: "kPa", altitudeUnit: "meters", altitude: "300",
  rotors: [{ readings: ["118", "120,5", "119"], rpm: "250" }, { readings: ["121,25", "117", "119,5"], rpm: "260" }],
  limits: { minimum: "", spread: "" }, judging: { tester: "results", gauge: "2,5", speed: "" },
};
const POINT_FEET = {
  separator: ".", engine: "12A 83-85", unit: "PSI", altitudeUnit: "feet", altitude: "1500",
  rotors: [{ readings: ["88.25", "84", "86.5"], rpm: "240" }], limits: { minimum: "85.5", spread: "10" },
  judging: { tester: "1.15", gauge: "3", speed: "10" },
};
const NO_ENGINE = {
  separator: ",", engine: "13B 74-78", unit: "Bar", altitudeUnit: "meters", altitude: "1200,5",
  rotors: [{ readings: ["95", "97,75", "96"], rpm: "300" }, { readings: ["94", "96", "98"], rpm: "300" }],
  limits: { minimum: "", spread: "" }, judging: DEFAULT_JUDGING,
};
const LATER = { ...FRONT_REAR, rotors: [{ readings: ["128", "120,5", "109"], rpm: "250" }, FRONT_REAR.rotors[1]] };

async function linkTo(page, inputs) {
  return page.evaluate(async (test) => (await import(new URL("share.js", location.href).href)).shareLink(test), inputs);
}

async function openPage(context, url) {
  const page = await context.newPage();
  page.on("pageerror", (error) => failures.push(`page error: ${error.message}`));
  await page.goto(url);
  await ready(page);
  return page;
}

// Puts a test on screen through its link, as a user who opens it would.
async function openTest(page, inputs) {
  const link = await linkTo(page, inputs);
  await page.goto("about:blank");
  await page.goto(link);
  await ready(page);
  const { inputs: shown } = await screen.shown(page);
  check(json(shown) === json(inputs), `the link put its test on screen: ${json(shown)} for ${json(inputs)} (${await said(page)})`);
}

// The saved tests as listed, each with its time as written in its datetime attribute (the same
// in every language) and without the buttons' words.
const said = (page) => page.textContent(screen.status);
const records = (page) => page.$$eval("#records .records-item", (items) => items.map((item) => {
  const copy = item.cloneNode(true);
  for (const time of copy.querySelectorAll("time")) time.textContent = time.dateTime;
  copy.querySelector(".records-actions").remove();
  return copy.textContent.replace(/\s+/g, " ").trim();
}));
const status = (page) => page.textContent("#records .records-status");
const itemButton = (page, index, name) => page.locator("#records .records-item").nth(index).getByRole("button", { name: new RegExp(`^${name}`) });

async function save(page, { vehicle = "", odometer = "", temperature = "", notes = "" } = {}) {
  const count = (await records(page)).length;
  await page.fill("#records [name=vehicle]", vehicle);
  await page.fill("#records [name=odometer]", odometer);
  await page.selectOption("#records [name=temperature]", temperature);
  await page.fill("#records [name=notes]", notes);
  await page.click("#records button[type=submit]");
  await page.waitForFunction((before) => document.querySelectorAll("#records .records-item").length !== before
    || /could not|cannot/.test(document.querySelector("#records .records-status").textContent), count);
}

async function untilControlled(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

// ---------------------------------------------------------------------------------------------
// A saved test lasts: a reload, an offline reload, and a new build of the page whose service
// worker has a new cache name and deletes the old cache.
async function checkLasting(browser) {
  const folder = siteCopy();
  const server = await serveFolder(folder);
  const context = await browser.newContext({ locale: "it-IT", viewport: { width: 360, height: 740 } });
  const page = await openPage(context, server.url);
  await openTest(page, FRONT_REAR);
  const shown = await screen.shown(page);
  await save(page, { vehicle: "RX-8, blue", odometer: "123 456 km", temperature: "warm", notes: 'after "the" rebuild\nsecond line' });
  const [saved] = await records(page);
  check((await records(page)).length === 1, `one test saved: ${json(await records(page))}`);
  for (const part of ["RX-8, blue", "123 456 km", "13B Ren 04-on, warm", shown.verdict.headline, "after \"the\" rebuild"]) {
    check(saved?.includes(part), `the saved test shows '${part}': ${saved}`);
  }
  check(/^Saved the test of /.test(await status(page)), `saving is confirmed: ${await status(page)}`);
  const sameList = async (when) => check(json(await records(page)) === json([saved]), `${when}: ${json(await records(page))}`);

  await page.reload();
  await ready(page);
  await sameList("after a reload");
  await untilControlled(page);
  await server.stop();
  await context.setOffline(true);
  await page.reload();
  await ready(page);
  await sameList("offline");
  await itemButton(page, 0, "Open").click();
  check(json(await screen.shown(page)) === json(shown), "offline, Open puts the saved test back on screen");

  // The next build: the same address, a service worker with another cache name.
  const worker = path.join(folder, "sw.js");
  const oldCache = readFileSync(worker, "utf8").match(/const CACHE = "([^"]+)"/)[1];
  writeFileSync(worker, readFileSync(worker, "utf8").replace(oldCache, `${oldCache}-next`));
  const next = await serveFolderAt(folder, server.url);
  await context.setOffline(false);
  await page.evaluate(async () => (await navigator.serviceWorker.ready).update());
  // It waits for the page's Reload: until then the open page keeps its own build's files.
  const reload = page.getByRole("button", { name: "Reload" });
  // The new worker fetches every file again before it is installed: slow on a busy machine.
  await reload.waitFor({ timeout: 30000 }).catch(() => {});
  check(await page.textContent(screen.status) === "A new version of the page is ready. Reload"
    && (await page.evaluate(() => caches.keys())).includes(oldCache), `the new build waits: ${await page.textContent(screen.status)}`);
  // What is on screen and not saved goes through that reload.
  await typeInto(page, "rear-face3", "99");
  await page.fill('#records [name="vehicle"]', "RX-8, red");
  await page.fill('#records [name="notes"]', "plugs not changed yet");
  const beforeReload = await screen.shown(page);
  await Promise.all([page.waitForEvent("load"), reload.click()]);
  await ready(page);
  check(json(await screen.shown(page)) === json(beforeReload)
    && await page.inputValue('#records [name="notes"]') === "plugs not changed yet"
    && await page.inputValue('#records [name="vehicle"]') === "RX-8, red",
    `the test on screen and the details not saved are kept through the reload: ${json(await screen.shown(page))}`);
  for (let waited = 0; waited < 100; ++waited) {
    if (json(await page.evaluate(() => caches.keys())) === json([`${oldCache}-next`])) break;
    await page.waitForTimeout(100);
  }
  const cachesNow = await page.evaluate(() => caches.keys());
  check(json(cachesNow) === json([`${oldCache}-next`]), `the new build replaced the old cache: ${json(cachesNow)}`);
  await page.reload();
  await ready(page);
  await sameList("after the new build");
  await context.close();
  await next.stop();
  rmSync(folder, { recursive: true, force: true });
}

// A tab the browser discarded while hidden (a phone freeing memory for another app) comes back
// with the test on screen and the details typed; an ordinary reload starts afresh.
async function checkDiscardedTab(browser, url) {
  const context = await browser.newContext({ locale: "it-IT", viewport: { width: 360, height: 740 } });
  const page = await openPage(context, url);
  const startUp = await screen.shown(page);
  const notes = '#records [name="notes"]';
  const typeAndHide = async () => {
    await typeInto(page, "face2", "101,5");
    await page.fill(notes, "before the photo");
    await page.evaluate(() => {
      Object.defineProperty(document, "visibilityState", { value: "hidden", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    });
  };
  await typeAndHide();
  const typed = await screen.shown(page);
  await page.reload();
  await ready(page);
  check(json(await screen.shown(page)) === json(startUp) && await page.inputValue(notes) === "",
    `an ordinary reload starts afresh: ${json(await screen.shown(page))}`);
  await typeAndHide();
  await context.addInitScript(() => Object.defineProperty(Document.prototype, "wasDiscarded", { get: () => true }));
  await page.reload();
  await ready(page);
  check(json(await screen.shown(page)) === json(typed) && await page.inputValue(notes) === "before the photo",
    `a discarded tab comes back as it was: ${json(await screen.shown(page))}`);
  await context.close();
}

// The same port again, for the next build at the same address (IndexedDB is kept per origin).
async function serveFolderAt(folder, url) {
  const { spawn } = await import("node:child_process");
  const port = new URL(url).port;
  const server = spawn("python3", ["-u", "-m", "http.server", port, "--bind", "127.0.0.1", "--directory", folder],
    { stdio: ["ignore", "pipe", "ignore"] });
  await new Promise((resolve, reject) => {
    server.stdout.on("data", (chunk) => { if (String(chunk).includes("port")) resolve(); });
    server.on("exit", () => reject(new Error("the static server did not start again")));
  });
  return { stop: async () => { if (server.exitCode === null) { server.kill(); await new Promise((done) => server.on("exit", done)); } } };
}

// Delete takes a test away with an Undo that puts it back; two picked tests are compared face by
// face with both dates and the unit.
async function checkDeleteUndoCompare(browser, url) {
  const context = await browser.newContext({ locale: "it-IT", viewport: { width: 360, height: 740 } });
  const page = await openPage(context, url);
  await openTest(page, FRONT_REAR);
  const older = await screen.shown(page);
  await save(page, { vehicle: "first", odometer: "81 000 km" });
  await openTest(page, LATER);
  const newer = await screen.shown(page);
  await save(page, { vehicle: "second" });
  const both = await records(page);
  check(both.length === 2 && both[0].includes("second") && both[1].includes("first"), `newest first: ${json(both)}`);

  // The printed page heads a saved test opened with its own vehicle and time, until it changes.
  const printHeading = () => page.evaluate(() => {
    dispatchEvent(new Event("beforeprint"));
    return document.getElementById("print-heading").textContent;
  });
  await page.fill("#records [name=vehicle]", "in the form");
  await itemButton(page, 1, "Open").click();
  check(await page.evaluate(() => Math.abs(document.getElementById("calculator").getBoundingClientRect().top) < 1),
    "the opened test is shown from its readings, not left screens above the list");
  await page.keyboard.press("Tab");
  check(await page.evaluate(() => document.activeElement.closest("#form") !== null), "the next Tab goes on from the top of the test");
  const firstSaved = await page.locator("#records .records-item time").nth(1).textContent();
  check(await printHeading() === `first · 81 000 km · tested ${firstSaved}`, `the opened test heads the print: ${await printHeading()}`);
  await typeInto(page, "face1", "119");
  check((await printHeading()).startsWith("in the form · tested "), `a changed test is not the saved one: ${await printHeading()}`);

  await itemButton(page, 1, "Compare").click();
  check(/second test/.test(await status(page)), `one pick asks for another: ${await status(page)}`);
  await itemButton(page, 0, "Compare").click();
  const comparison = await page.evaluate(() => {
    const area = document.querySelector("#records .records-comparison");
    return { hidden: area.hidden, text: area.innerText, caption: area.querySelector("caption")?.textContent,
      cells: [...area.querySelectorAll("tbody tr")].map((row) => [...row.querySelectorAll("td")].map((cell) => cell.textContent)) };
  });
  check(!comparison.hidden && comparison.caption?.includes("kPa"), `the comparison names its unit: ${json(comparison)}`);
  const dates = await page.$$eval("#records .records-item time", (times) => times.map((time) => time.textContent));
  check(dates.every((date) => comparison.text.includes(date)) && !/null|undefined|rotor:/.test(comparison.text),
    `the comparison shows both dates, and no note on rotors when both tests have two: ${comparison.text}`);
  // newer − older, face by face, as the page shows both.
  const number = (text) => Number(text.replace(",", "."));
  const expected = newer.rotors.map((rotor, at) => rotor.results.map((text, face) => number(text) - number(older.rotors[at].results[face])));
  check(comparison.cells.length === 2 && comparison.cells.every((row, at) => row.length === 3
    && row.every((text, face) => Math.abs(number(text) - expected[at][face]) < 0.006)),
  `the differences are newer minus older: ${json(comparison.cells)} against ${json(expected)}`);

  await itemButton(page, 1, "Delete").click();
  await page.waitForFunction(() => document.querySelectorAll("#records .records-item").length === 1);
  check(/^Deleted the test of /.test(await status(page)), `the deletion is said: ${await status(page)}`);
  check(await page.evaluate(() => document.activeElement?.textContent === "Undo"), "Undo takes the focus");
  check(await page.locator("#records .records-comparison").isHidden(), "a deleted test leaves the comparison");
  await page.getByRole("button", { name: "Undo" }).click();
  await page.waitForFunction(() => document.querySelectorAll("#records .records-item").length === 2);
  check(json(await records(page)) === json(both), `Undo puts the test back as it was: ${json(await records(page))}`);
  check(await page.evaluate(() => document.activeElement?.closest(".records-item")?.querySelector("time").dateTime)
    === await page.locator("#records .records-item time").nth(1).getAttribute("datetime"), "after Undo the focus is on the test restored");
  await page.reload();
  await ready(page);
  check(json(await records(page)) === json(both), "the restored test is saved again");

  // Without Undo, the deletion stays. The offer does not go by itself, moving the list under a
  // finger: it stays, left or not, until the next action's message.
  await page.clock.install();
  await itemButton(page, 0, "Delete").click();
  await page.waitForFunction(() => document.querySelectorAll("#records .records-item").length === 1);
  const listTop = () => page.locator("#records .records-item").first().evaluate((item) => item.getBoundingClientRect().top);
  const before = await listTop();
  await page.focus("#records [name=vehicle]");
  await page.clock.runFor(60000);
  check(await page.getByRole("button", { name: "Undo" }).count() === 1 && await listTop() === before,
    "the Undo offer stays, and the list with it, after a minute away from it");
  await itemButton(page, 0, "Open").click();
  check(await page.getByRole("button", { name: "Undo" }).count() === 0, "the next action's message takes the place of the offer");
  await page.reload();
  await ready(page);
  check(json(await records(page)) === json([both[1]]), `the deletion stays: ${json(await records(page))}`);

  // A test of one rotor against one of two: the front rotors, said so.
  await openTest(page, POINT_FEET);
  await save(page, { vehicle: "one rotor" });
  await itemButton(page, 0, "Compare").click();
  await itemButton(page, 1, "Compare").click();
  const mixed = await page.textContent("#records .records-comparison");
  check(mixed.includes("it is compared with the other's front rotor") && mixed.includes("Front"), `one rotor against two: ${mixed}`);
  await context.close();
}

// Storage that refuses: the page says so plainly and keeps what is on screen and what was saved.
const STORAGE_FAILURES = [
  { name: "storage full on save",
    init: () => { IDBObjectStore.prototype.put = function put() { throw new DOMException("The quota has been exceeded.", "QuotaExceededError"); }; },
    action: "save",
    said: /^The test could not be saved: the browser refused to store it \(QuotaExceededError: The quota has been exceeded\.\)\. It is still on screen\.$/ },
  { name: "storage full when the transaction commits",
    init: () => {
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function failing(...args) {
        const request = put.apply(this, args);
        this.transaction.abort();
        return request;
      };
    },
    action: "save", said: /^The test could not be saved: the browser refused to store it \(.+\)\. It is still on screen\.$/ },
  { name: "no IndexedDB (a private window)",
    init: () => { Object.defineProperty(window, "indexedDB", { value: undefined, configurable: true }); },
    action: "save", shownAtStart: /^The saved tests cannot be shown: the browser refused to open its storage \(.+\)\.$/,
    said: /^The test could not be saved: the browser refused to store it \(this browser has no IndexedDB\)\. It is still on screen\.$/ },
  { name: "a database of a newer page",
    before: () => new Promise((resolve) => { indexedDB.open("orbelin", 99).onsuccess = (event) => { event.target.result.close(); resolve(); }; }),
    action: "save", shownAtStart: /^The saved tests cannot be shown: the browser refused to open its storage \(VersionError: .+\)\.$/,
    said: /^The test could not be saved: the browser refused to store it \(VersionError: .+\)\. It is still on screen\.$/ },
  { name: "a refused delete",
    saved: true,
    init: () => { IDBObjectStore.prototype.delete = function refuse() { throw new DOMException("The disk is gone.", "UnknownError"); }; },
    action: "delete",
    said: /^The test of .+ could not be deleted: the browser refused it \(UnknownError: The disk is gone\.\)\. It is still saved\.$/ },
];

// A saved test holds the altitude its results were calculated from: the field last typed, not the
// other field's rounded conversion, whichever field the altitude mode shows.
async function checkAltitudeAsCalculated(browser, url) {
  const context = await browser.newContext({ locale: "it-IT" });
  const page = await openPage(context, url);
  const typed = { ...FRONT_REAR, altitude: "1200,5", rotors: [{ readings: ["118", "120", "119"], rpm: "250" }] };
  await openTest(page, typed);
  const calculated = await screen.shown(page);
  await page.selectOption("#altitude-unit", "feet");
  check(json((await screen.shown(page)).rotors) === json(calculated.rotors), "the altitude mode changes no result");
  await save(page, { vehicle: "meters typed" });
  await openTest(page, LATER);
  await itemButton(page, 0, "Open").click();
  const reopened = await screen.shown(page);
  check(json(reopened.rotors) === json(calculated.rotors) && reopened.inputs.altitude === "1200,5",
    `the saved test has the meters typed: ${json(reopened)}`);

  // Feet typed with a decimal comma do not read once the separator is the point: the results
  // are then stale, as a saved test of them would not calculate.
  await page.selectOption("#altitude-unit", "feet");
  await typeInto(page, "feet", "3939,5");
  check((await screen.shown(page)).rotors.every((rotor) => rotor.current), "feet with a decimal comma calculate");
  await page.check("#separator-point");
  check((await screen.shown(page)).rotors.every((rotor) => !rotor.current) && await page.textContent("#feet-message") !== "",
    `feet that no longer read leave the results stale: ${await page.textContent("#feet-message")}`);
  await context.close();
}

async function checkStorageFailures(browser, url) {
  for (const failure of STORAGE_FAILURES) {
    const context = await browser.newContext({ locale: "it-IT" });
    const setup = await openPage(context, url);
    if (failure.saved) {
      await openTest(setup, FRONT_REAR);
      await save(setup, { vehicle: "kept" });
    }
    if (failure.before) await setup.evaluate(failure.before);
    await setup.close();
    if (failure.init) await context.addInitScript(failure.init);
    const page = await openPage(context, url);
    await openTest(page, POINT_FEET);
    const before = { shown: await screen.shown(page), list: await records(page) };
    if (failure.shownAtStart) {
      await page.waitForFunction(() => document.querySelector("#records .records-status").textContent !== "");
      check(failure.shownAtStart.test(await status(page)), `${failure.name}: said at start: ${await status(page)}`);
      check(await page.locator("#records .records-empty").isHidden(), `${failure.name}: a list that cannot be read is not said to be empty`);
    }
    if (failure.action === "save") await save(page, { vehicle: "lost?" });
    else await itemButton(page, 0, "Delete").click();
    await page.waitForFunction(() => /could not/.test(document.querySelector("#records .records-status").textContent));
    check(failure.said.test(await status(page)), `${failure.name}: ${await status(page)}`);
    check(json(await screen.shown(page)) === json(before.shown), `${failure.name}: the test stays on screen`);
    check(json(await records(page)) === json(before.list), `${failure.name}: the list is unchanged`);
    await context.close();
  }
}

// ---------------------------------------------------------------------------------------------
// A small RFC 4180 reader for the companion's output.
function csvRows(text) {
  const rows = [];
  let row = [];
  let field = "";
  let quoted = false;
  for (let at = 0; at < text.length; ++at) {
    const c = text[at];
    if (quoted) {
      if (c === '"' && text[at + 1] === '"') { field += '"'; ++at; } else if (c === '"') quoted = false; else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ",") { row.push(field); field = ""; } else if (c === "\n" || c === "\r") {
      if (c === "\r" && text[at + 1] === "\n") ++at;
      row.push(field); rows.push(row); row = []; field = "";
    } else field += c;
  }
  if (field !== "" || row.length > 0) { row.push(field); rows.push(row); }
  return rows;
}

// The companion's standard output; an exit status other than 0 is a failure of its own.
function companion(options) {
  try {
    return execFileSync(cli, options, { encoding: "utf8", stdio: ["ignore", "pipe", "pipe"] });
  } catch (error) {
    check(false, `orbelin-cli ${options.join(" ")} exited with ${error.status}: ${error.stderr}`);
    return error.stdout ?? "";
  }
}

async function exportFile(page) {
  const [download] = await Promise.all([page.waitForEvent("download"), page.click("#records .records-transfer button >> text=Export")]);
  const file = path.join(output, download.suggestedFilename());
  await download.saveAs(file);
  return file;
}

async function importFile(page, name, bytes) {
  const [chooser] = await Promise.all([page.waitForEvent("filechooser"), page.click("#records .records-transfer button >> text=Import")]);
  await chooser.setFiles({ name, mimeType: "text/csv", buffer: Buffer.from(bytes) });
  await page.waitForFunction((file) => document.querySelector("#records .records-status").textContent.includes(file), name);
  return status(page);
}

const digits = (text) => text.replace(",", ".");

// Export: the companion calculates each rotor of the file to the digits the page shows. Import
// in a fresh browser restores the tests; a damaged file is refused whole with its line.
async function checkExportImport(browser, url) {
  const context = await browser.newContext({ locale: "it-IT" });
  const page = await openPage(context, url);
  // The file keeps no tester nor tolerances: the tests exported have the maker's and none.
  const plain = (inputs) => ({ ...inputs, judging: DEFAULT_JUDGING });
  const tests = [
    { inputs: plain(FRONT_REAR), notes: { vehicle: "RX-8", odometer: "98 000", temperature: "warm" } },
    { inputs: plain(POINT_FEET), notes: { vehicle: "FB, \"Savanna\"", temperature: "cold", notes: "line one\nline two, with a comma" } },
    { inputs: NO_ENGINE, notes: { notes: "=SUM(A1)" } },
  ];
  for (const test of tests) {
    await openTest(page, test.inputs);
    test.shown = await screen.shown(page);
    await save(page, test.notes);
  }
  const list = await records(page);
  await openTest(page, FRONT_REAR);  // the page's separator is then ','
  const file = await exportFile(page);
  const text = readFileSync(file, "utf8");
  check(/^orbelin-tests-\d{4}-\d\d-\d\d\.csv$/.test(path.basename(file)), `the file's name: ${path.basename(file)}`);
  check(text.startsWith("\uFEFFtest,rotor,date,vehicle,"), "the file starts with its byte order mark and header");
  check(text.includes('"88,25",84,"86,5"') && text.includes(',1500,feet,PSI,"85,5",10,comma,'),
    "a test typed with points is written with the file's decimal comma, quoted");
  check(text.includes('"FB, ""Savanna"""') && text.includes('"line one\nline two, with a comma"'),
    "texts with the delimiter, quotes and line breaks are quoted");

  const answer = companion(["--batch", file]);
  const [header, ...rows] = csvRows(answer.replace(/^\uFEFF/, ""));
  const column = (name) => header.indexOf(name);
  check(rows.length === 5, `the companion calculated every rotor: ${rows.length} rows`);
  for (const row of rows) {
    const test = tests[Number(row[column("test")]) - 1];
    const rotor = { "": 0, front: 0, rear: 1 }[row[column("rotor")]];
    const page = test?.shown.rotors[rotor];
    const companion = [1, 2, 3].map((face) => row[column(`result${face}`)]);
    check(page && row[column("error")] === "" && json(companion.map(digits)) === json(page.results.map(digits)),
      `test ${row[column("test")]} rotor '${row[column("rotor")]}': companion ${json(companion)}, page ${json(page?.results)}`);
  }

  // Into a fresh browser whose page uses the decimal point.
  const fresh = await browser.newContext({ locale: "en-US" });
  const other = await openPage(fresh, url);
  const bytes = readFileSync(file);
  check(/^Imported 3 tests from /.test(await importFile(other, "tests.csv", bytes)), `the import is said: ${await status(other)}`);
  check(json(await records(other)) === json(list), `the imported list is the saved one: ${json(await records(other))} against ${json(list)}`);
  for (const [index, test] of [...tests].reverse().entries()) {
    if ((await records(other)).length !== tests.length) break;
    await itemButton(other, index, "Open").click();
    const shown = await screen.shown(other);
    check(json(shown.rotors.map((rotor) => rotor.results.map(digits))) === json(test.shown.rotors.map((rotor) => rotor.results.map(digits))),
      `imported test ${index} shows the same results: ${json(shown.rotors)} against ${json(test.shown.rotors)}`);
  }
  check(/^Imported 0 tests from again\.csv; 3 tests already saved\.$/.test(await importFile(other, "again.csv", bytes)),
    `a second import adds nothing: ${await status(other)}`);
  await checkDamagedImports(other, text, list);
  await fresh.close();
  await context.close();
  await checkOtherFiles(browser, url, answer, list);
}

// Files written elsewhere: the companion's answer to the export (its result columns after the
// test's), and a file typed by hand in a spreadsheet that separates with ';' and writes the
// engine and units in its own way, without the separator column.
async function checkOtherFiles(browser, url, companionAnswer, list) {
  const context = await browser.newContext({ locale: "en-US" });
  const page = await openPage(context, url);
  check(/^Imported 3 tests from /.test(await importFile(page, "results.csv", companionAnswer)), `the companion's answer imports: ${await status(page)}`);
  check(json(await records(page)) === json(list), `the companion's answer holds the tests: ${json(await records(page))}`);
  const typed = "test;rotor;date;engine;reading1;reading2;reading3;rpm;altitude;altitude_unit;pressure_unit\n"
    + "7;;2025-06-01T14:30:00.000Z; 12a 83-85 ;88,25;84;1,250;250;300;m;psi\n";
  check(/^Imported 1 test from /.test(await importFile(page, "typed.csv", typed)), `a typed file imports: ${await status(page)}`);
  await page.locator("#records .records-item", { has: page.locator('time[datetime="2025-06-01T14:30:00.000Z"]') })
    .getByRole("button", { name: /^Open/ }).click();
  const { inputs } = await screen.shown(page);
  check(json(inputs) === json({ separator: ",", engine: "12A 83-85", unit: "PSI", altitudeUnit: "meters", altitude: "300",
    rotors: [{ readings: ["88,25", "84", "1,250"], rpm: "250" }], limits: { minimum: "", spread: "" },
    judging: DEFAULT_JUDGING }),
  `a typed file's test: ${json(inputs)}`);

  // Blank speed and altitude cells are the window's start-up ones, as the companion reads them.
  const blanks = "test,rotor,date,engine,reading1,reading2,reading3,rpm,altitude,altitude_unit,pressure_unit\n"
    + "8,,2025-06-02T09:00:00.000Z,12A 83-85,100,90,95, ,,feet,kPa\n";
  const blanksFile = path.join(output, "blank-cells.csv");
  writeFileSync(blanksFile, blanks);
  check(/^Imported 1 test from /.test(await importFile(page, "blank-cells.csv", blanks)), `blank cells import: ${await status(page)}`);
  await page.locator("#records .records-item", { has: page.locator('time[datetime="2025-06-02T09:00:00.000Z"]') })
    .getByRole("button", { name: /^Open/ }).click();
  const opened = await screen.shown(page);
  const [header, row] = csvRows(companion(["--batch", "--separator", ".", blanksFile]));
  const fromCompanion = [1, 2, 3].map((face) => row?.[header.indexOf(`result${face}`)]);
  check(opened.inputs.rotors[0].rpm === "250" && opened.inputs.altitude === "300" && opened.inputs.altitudeUnit === "meters"
    && json(opened.rotors[0].results.map(digits)) === json(fromCompanion.map(digits)),
  `blank cells: the page ${json(opened)}, the companion ${json(fromCompanion)}`);
  await context.close();
}

// Each damaged file is refused with its line and reason, and the saved tests stay as they were.
async function checkDamagedImports(page, text, list) {
  const lines = text.split("\r\n");
  const png = readFileSync(path.join(site, "icon-192.png"));
  const cases = [
    { name: "wrong-header.csv", bytes: "name,email\r\nAda,ada@example.org\r\n",
      said: "Line 1: the header has no column 'test'; this is not a file of saved tests exported by this page." },
    { name: "cut-in-a-row.csv", bytes: text.slice(0, text.indexOf(",300,meters")),
      said: "Line 2: the row has 11 fields, the header 18; the file looks cut short." },
    { name: "cut-after-a-front-rotor.csv", bytes: lines.slice(0, 2).join("\r\n"),
      said: `Line 2: test 1 has the rows ["front"]: one row with no rotor named, or a front and a rear; the file looks cut short.` },
    { name: "cut-in-a-quote.csv", bytes: text.slice(0, text.indexOf("line two")),
      said: "Line 4: the file ends inside a quoted field; it looks cut short." },
    { name: "icon.png", bytes: png, said: "Line 3: the file holds a NUL byte; it is not a text file of saved tests." },
    { name: "latin1.csv", bytes: Buffer.concat([Buffer.from(lines.slice(0, 3).join("\r\n")), Buffer.from([0xe9, 0x0d, 0x0a])]),
      said: "Line 3: the file is not UTF-8 text; it is not a file of saved tests." },
    { name: "unknown-engine.csv", bytes: text.replace("13B Ren 04-on", "13C Ren 04-on").replace("13B Ren 04-on", "13C Ren 04-on"),
      said: "Line 2: unknown engine '13C Ren 04-on'." },
    { name: "unknown-unit.csv", bytes: text.replace(/,Bar,(?![^]*,Bar,)/, ",Pa,"),
      said: "Line 7: unknown pressure unit 'Pa'." },
    { name: "rows-disagree.csv", bytes: text.replace(/(\r\n1,rear,[^,]*,)RX-8/, "$1RX-7"),
      said: "Line 3: the rows of test 1 differ in the vehicle column." },
    { name: "bad-date.csv", bytes: text.replace(/(\r\n2,,)[^,]*/, "$1yesterday"),
      said: "Line 4: the date 'yesterday' is not a date and time as this page writes them (2025-06-01T14:30:00.000Z)." },
    { name: "empty.csv", bytes: "", said: "The file is empty." },
    { name: "long-vehicle.csv", bytes: text.replace("RX-8", `RX-8 ${"x".repeat(200)}`),
      said: "Line 2: the vehicle cell is longer than 200 characters." },
    { name: "line-break-in-a-reading.csv", bytes: text.replace(",118,", ',"11\n8",'),
      said: "Line 2: the reading1 cell holds a line break; a number is one line." },
  ];
  for (const damaged of cases) {
    const said = await importFile(page, damaged.name, damaged.bytes);
    check(said === `${damaged.name} could not be imported: ${damaged.said} Nothing was changed.`, `${damaged.name}: ${said}`);
    check(json(await records(page)) === json(list), `${damaged.name}: the saved tests are unchanged`);
  }
  // A file that is fine but cannot be stored whole: none of it is kept.
  const fresh = text.replaceAll(/T\d\d:\d\d/g, "T00:00");
  await page.evaluate(() => {
    const add = IDBObjectStore.prototype.add;
    let calls = 0;
    IDBObjectStore.prototype.add = function failing(...args) {
      if (++calls === 2) throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
      return add.apply(this, args);
    };
  });
  const said = await importFile(page, "full.csv", fresh);
  check(said === "full.csv could not be imported: the browser refused to read or store it (QuotaExceededError: The quota has been exceeded.). Nothing was changed.",
    `a refused write: ${said}`);
  await page.reload();
  await ready(page);
  check(json(await records(page)) === json(list), `a refused write keeps none of the file: ${json(await records(page))}`);
}

// ---------------------------------------------------------------------------------------------
// Share: the system's sheet where there is one, else the clipboard, and a refusal said plainly.
const SHARE_CASES = [
  { name: "a share sheet",
    init: () => {
      navigator.canShare = () => true;
      navigator.share = async (data) => { window.sharedData = data; };
    },
    said: "Shared the test." },
  { name: "the clipboard", permissions: ["clipboard-read", "clipboard-write"],
    init: () => { delete Navigator.prototype.share; },
    said: "Copied the link to this test and its report to the clipboard." },
  { name: "a refused clipboard",
    init: () => {
      delete Navigator.prototype.share;
      if (navigator.clipboard) navigator.clipboard.writeText = () => Promise.reject(new DOMException("Write permission denied.", "NotAllowedError"));
    },
    said: "The browser refused the clipboard (NotAllowedError: Write permission denied.); the link is below to copy yourself." },
];

async function checkShare(browser, url) {
  for (const sharing of SHARE_CASES) {
    const context = await browser.newContext({ locale: "it-IT", permissions: sharing.permissions ?? [] });
    await context.addInitScript(sharing.init);
    const page = await openPage(context, url);
    await openTest(page, FRONT_REAR);
    await page.click("#share button");
    // Said beside the button, not at the top of the page, out of sight.
    const besideButton = () => page.textContent("#share .share-status");
    await page.waitForFunction(() => document.querySelector("#share .share-status").textContent !== "");
    check(await besideButton() === sharing.said, `${sharing.name}: ${await besideButton()}`);
    const link = await linkTo(page, FRONT_REAR);
    if (sharing.name === "a share sheet") {
      const data = await page.evaluate(() => window.sharedData);
      check(data?.url === link && data.text.includes("13B Ren 04-on") && data.title !== "", `${sharing.name}: ${json(data)}`);
    } else if (sharing.name === "the clipboard") {
      const copied = await page.evaluate(() => navigator.clipboard.readText());
      check(copied.includes(link) && copied.includes("13B Ren 04-on"), `${sharing.name}: the link and the report: ${copied}`);
    } else {
      check(await page.inputValue("#share input") === link && await page.isVisible("#share input"), `${sharing.name}: the link is shown`);
    }
    check(!link.includes("118,") && !link.includes(encodeURIComponent((await screen.shown(page)).rotors[0].results[0])),
      "the link holds the inputs, not the results");
    await context.close();
  }
}

// A link opened in a browser that visited the page once and is now offline shows the same test;
// a damaged link leaves the page working with a message.
async function checkShareLinks(browser, url) {
  const sender = await browser.newContext({ locale: "en-US" });
  const page = await openPage(sender, url);
  await openTest(page, POINT_FEET);
  const sent = await screen.shown(page);
  const link = await linkTo(page, POINT_FEET);
  await sender.close();

  const receiver = await browser.newContext({ locale: "it-IT" });
  const installed = await openPage(receiver, url);
  await untilControlled(installed);
  await receiver.setOffline(true);
  const opened = await openPage(receiver, link);
  check(json(await screen.shown(opened)) === json(sent), `the link opens the same test offline: ${json(await screen.shown(opened))}`);
  check(await said(opened) === "", "a good link opens without a message");

  const base = link.slice(0, link.indexOf("#"));
  const damaged = [
    ["#t=2&sep=,", "The test in this link cannot be opened: it was made by another version of the page (format 2). The page opens as usual."],
    ["#t=1&sep=;&engine=&unit=PSI&altunit=meters&alt=0&a1=1&a2=2&a3=3&arpm=250",
      "The test in this link cannot be opened: its 'sep' is ';', not ',' or '.'. The page opens as usual."],
    [link.slice(link.indexOf("#")).replace(/&a2=[^&]*/, ""), "The test in this link cannot be opened: it has no 'a2'. The page opens as usual."],
    [link.slice(link.indexOf("#")).replace(/engine=[^&]*/, "engine=13C"),
      "The test in this link cannot be opened: The test names an unknown engine '13C'. The page opens as usual."],
    ["#%E0%A4%A", "The test in this link cannot be opened: the link holds no test. The page opens as usual."],
    [link.slice(link.indexOf("#")).replace(/&a1=[^&]*/, "&a1=8%0A8"), "The test in this link cannot be opened: its 'a1' holds a line break. The page opens as usual."],
  ];
  for (const [fragment, message] of damaged) {
    await opened.goto("about:blank");
    await opened.goto(base + fragment);
    await ready(opened);
    check((await said(opened)).includes(message), `${fragment}: ${await said(opened)}`);
    check((await screen.shown(opened)).rotors.length > 0 && await opened.locator("#records h2").isVisible(),
      `${fragment}: the page works`);
  }
  // A link made before the tester and tolerances were kept opens with the maker's and none.
  const older = link.slice(link.indexOf("#")).replace(/&(tester|gauge|speedtol)=[^&]*/g, "");
  await opened.goto("about:blank");
  await opened.goto(base + older);
  await ready(opened);
  const olderShown = await screen.shown(opened);
  check(!older.includes("tester") && json(olderShown.inputs) === json({ ...POINT_FEET, judging: DEFAULT_JUDGING })
    && await said(opened) === "", `a link without a tester or tolerances: ${json(olderShown.inputs)} (${await said(opened)})`);
    // A link followed in the page already open changes only the fragment.
  await opened.evaluate((hash) => { location.hash = hash; }, link.slice(link.indexOf("#")));
  await opened.waitForFunction((selector) => document.querySelector(selector).textContent === "", screen.status);
  check(json(await screen.shown(opened)) === json(sent), `a link followed in the open page opens its test: ${json(await screen.shown(opened))}`);
  await receiver.close();
}

// ---------------------------------------------------------------------------------------------
// The saved tests kept for good: the browser is asked for persistent storage when the first test
// is saved, and not again for the next; the section says whether it was granted and, when it was
// not, offers the export as a backup.
async function checkKeeping(browser, url) {
  for (const granted of [true, false]) {
    const context = await browser.newContext({ locale: "it-IT", viewport: { width: 360, height: 740 } });
    await context.addInitScript((grant) => {
      let kept = false;
      self.persistenceAsked = 0;
      StorageManager.prototype.persisted = async () => kept;
      StorageManager.prototype.persist = async () => {
        self.persistenceAsked += 1;
        kept = grant;
        return kept;
      };
    }, granted);
    const page = await openPage(context, url);
    const keeping = () => page.evaluate(() => {
      const line = document.querySelector("#records .records-keeping");
      return line.hidden ? "" : line.textContent;
    });
    const asked = () => page.evaluate(() => self.persistenceAsked);
    check(await keeping() === "" && await asked() === 0, `granted ${granted}: nothing asked or said before a test is saved`);
    await save(page, { vehicle: "RX-7" });
    await save(page, { vehicle: "RX-8" });
    const said = await keeping();
    check(await asked() === 1, `granted ${granted}: the browser is asked once, at the first save: ${await asked()}`);
    if (granted) {
      check(said === "The browser keeps these tests until you delete them.", `granted: the section says so: ${said}`);
    } else {
      check(said.startsWith("The browser may delete these tests when it is short of space")
        && said.endsWith("Export a backup"), `not granted: the section says so and offers a backup: ${said}`);
      const [download] = await Promise.all([page.waitForEvent("download"),
        page.getByRole("button", { name: "Export a backup" }).click()]);
      check(/^orbelin-tests-.*\.csv$/.test(download.suggestedFilename()), `the backup is the export: ${download.suggestedFilename()}`);
    }
    await context.close();
  }
}

// Every control of the section at least 44 x 44 CSS pixels at 360 px; axe finds nothing there
// in light and dark, with the comparison, the Undo offer and the share fallback on show.
async function checkTargetsAndAccessibility(browser, url) {
  for (const colorScheme of ["light", "dark"]) {
    const context = await browser.newContext({ locale: "en-US", colorScheme, viewport: { width: 360, height: 740 } });
    await context.addInitScript(() => {
      delete Navigator.prototype.share;
      if (navigator.clipboard) navigator.clipboard.writeText = () => Promise.reject(new DOMException("Write permission denied.", "NotAllowedError"));
    });
    const page = await openPage(context, url);
    for (const test of [FRONT_REAR, LATER, POINT_FEET]) {
      await openTest(page, test);
      await save(page, { vehicle: "a car with a rather long name, to wrap", notes: "notes" });
    }
    await itemButton(page, 0, "Compare").click();
    await itemButton(page, 1, "Compare").click();
    await page.click("#share button");
    await page.waitForSelector("#share input", { state: "visible" });
    // Undo keeps the focus, so that its offer stays for the measures and the screenshot.
    await itemButton(page, 2, "Delete").click();
    await page.getByRole("button", { name: "Undo" }).waitFor();
    const small = await page.$$eval("#records button, #records input, #records select, #records textarea, #share button, #share input",
      (controls) => controls.filter((control) => control.getClientRects().length > 0).map((control) => {
        const box = control.getBoundingClientRect();
        return { control: control.textContent || control.name || control.className, width: box.width, height: box.height };
      }).filter((box) => box.width < 44 || box.height < 44));
    check(small.length === 0, `${colorScheme}: controls under 44 x 44 px: ${json(small)}`);
    const overflow = await page.evaluate(() => document.documentElement.scrollWidth > window.innerWidth);
    check(!overflow, `${colorScheme}: nothing wider than the phone`);
    await addAxe(page);
    const violations = await page.evaluate(async () => (await window.axe.run({ include: [["#records"], ["#share"]] })).violations
      .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`));
    check(violations.length === 0, `axe, ${colorScheme}: ${violations.join("; ")}`);
    await page.screenshot({ path: path.join(output, `records-phone-${colorScheme}.png`), fullPage: true });
    await context.close();
  }
}

// The service worker keeps files only: it never opens the saved tests' database.
function checkWorkerLeavesTests() {
  const worker = readFileSync(path.join(site, "sw.js"), "utf8");
  check(!/indexedDB|IDB/i.test(worker), "the service worker does not touch IndexedDB");
}

// A group that stops on an exception is a failure; the groups after it still run.
async function timed(what, action) {
  const start = performance.now();
  try {
    await action();
  } catch (error) {
    check(false, `${what} stopped: ${error.stack}`);
  }
  console.log(`${what}: ${((performance.now() - start) / 1000).toFixed(1)} s`);
}

mkdirSync(output, { recursive: true });
const browser = await launchChromium();
const server = await serveFolder(site);
try {
  checkWorkerLeavesTests();
  await timed("lasting", () => checkLasting(browser));
  await timed("discarded tab", () => checkDiscardedTab(browser, server.url));
  await timed("delete, undo, compare", () => checkDeleteUndoCompare(browser, server.url));
  await timed("storage failures", () => checkStorageFailures(browser, server.url));
  await timed("altitude as calculated", () => checkAltitudeAsCalculated(browser, server.url));
  await timed("export and import", () => checkExportImport(browser, server.url));
  await timed("share", () => checkShare(browser, server.url));
  await timed("share links", () => checkShareLinks(browser, server.url));
  await timed("keeping", () => checkKeeping(browser, server.url));
  await timed("targets and accessibility", () => checkTargetsAndAccessibility(browser, server.url));
} finally {
  await server.stop();
  await browser.close();
}
writeFileSync(path.join(output, "records-failures.txt"), failures.join("\n") + "\n");
if (failures.length > 0) {
  console.log(failures.slice(0, 30).join("\n"));
  console.log(`${failures.length} checks of the saved tests failed (all in ${path.join(output, "records-failures.txt")})`);
  process.exit(1);
}
console.log("The saved tests, their files and the share link passed every check.");
