// The page in a real browser: a table of cases and a few hundred random ones typed like a user
// (key by key, both separators, every engine and unit, meters and feet, the user's limits, the
// tester and the tolerances) must
// show exactly what the native core gives (page_expectations), the verdict and its working
// included; the key rules and refills of the window; the verdict's sign, colour and disclosure;
// a reload without network; a core that cannot be fetched; no accessibility violations in light
// and dark themes at phone and desktop widths; and the screenshots.
//
// Usage: node page_test.mjs SITE_FOLDER PAGE_EXPECTATIONS_PROGRAM OUTPUT_FOLDER
import { execFileSync } from "node:child_process";
import { mkdirSync, writeFileSync } from "node:fs";
import path from "node:path";
import { addAxe, launchChromium, openPage, serveFolder, typeInto, waitUntilReady } from "./browser.mjs";

const [site, expectationsProgram, output] = process.argv.slice(2);
const RANDOM_CASES_PER_SESSION = 150;
const failures = [];

const json = (value) => JSON.stringify(value);

function check(condition, what) {
  if (!condition) failures.push(what);
}

// mulberry32: the same cases on every run.
function randomNumbers(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
  const below = (bound) => Math.floor(next() * bound);
  return { next, below, pick: (items) => items[below(items.length)] };
}

function decimalText(random, whole, separator, maxDecimals) {
  let text = String(random.below(whole));
  const decimals = random.below(maxDecimals + 1);
  if (decimals > 0) text += separator + String(random.below(10 ** decimals)).padStart(decimals, "0");
  return text;
}

function randomReading(random, separator) {
  const other = separator === "," ? "." : ",";
  const roll = random.next();
  if (roll < 0.72) return decimalText(random, 400, separator, 3);
  if (roll < 0.8) return ` ${decimalText(random, 200, separator, 2)} `;
  if (roll < 0.86) return `${decimalText(random, 99, separator, 2)}e${random.pick(["", "-", "+"])}${random.below(4)}`;
  if (roll < 0.92) return decimalText(random, 200, other, 2) + (random.below(2) ? "" : `${other}5`);
  return random.pick(["", "-", "+", separator, `-${separator}`, "abc", "1e400", "1e-400", "12 5", "0x10", "٣", "é"]);
}

function randomAltitude(random, feetMode) {
  const roll = random.next();
  if (roll < 0.05) return "";
  if (roll < 0.1) return random.pick([",", "1,,", ",5", "0"]);
  if (feetMode) return String(random.below(roll < 0.5 ? 20 : 14000));
  return roll < 0.8 ? String(random.below(4000)) : decimalText(random, 3000, ",", 2);
}

// Mostly none; else figures around the results' size, at times one the core cannot read.
function randomLimit(random, separator, whole) {
  const roll = random.next();
  if (roll < 0.3) return "";
  if (roll < 0.85) return decimalText(random, whole, separator, 2);
  return random.pick(["abc", `1${separator}234`, `5${separator === "," ? "." : ","}5`, "1e2", separator]);
}

// Mostly the maker's tester and no tolerance; else the other tester, factors and tolerances in
// range and beyond, and texts the core refuses.
function randomJudging(random, separator) {
  if (random.next() >= 0.3) return { tester: "", gauge: "", speed: "" };
  return {
    tester: random.pick(["", "maker", "results", `1${separator}${random.below(6)}`, `1${separator}6`, "0", "x"]),
    gauge: random.pick(["", String(random.below(8)), `2${separator}5`, "31", "-1", "abc"]),
    speed: random.pick(["", String(random.below(30)), "100", "101", `1${separator}${separator}`]),
  };
}

// The limits, the rear rotor and the tester and tolerances come from generators of their own,
// so that the rest of each case stays as it was.
function randomCase(random, limitsRandom, rearRandom, judgingRandom, sessionSeparator) {
  const separator = random.next() < 0.85 ? sessionSeparator : (sessionSeparator === "," ? "." : ",");
  const feetMode = random.next() < 0.4;
  const limited = limitsRandom.next() < 0.25;
  return {
    separator, engine: random.below(10), unit: random.below(4), feetMode,
    faces: [0, 1, 2].map(() => randomReading(random, separator)),
    altitude: randomAltitude(random, feetMode),
    rpm: String(random.pick([random.below(1000), 100 + random.below(300), 250])),
    minimum: limited ? randomLimit(limitsRandom, separator, 300) : "",
    spread: limited ? randomLimit(limitsRandom, separator, 60) : "",
    ...randomRear(rearRandom, separator),
    ...randomJudging(judgingRandom, separator),
  };
}

// A third of the cases test both rotors.
function randomRear(random, separator) {
  if (random.next() >= 0.35) return { rotors: 1, rearFaces: ["", "", ""], rearRpm: "" };
  return { rotors: 2, rearFaces: [0, 1, 2].map(() => randomReading(random, separator)),
    rearRpm: String(random.pick([250, 100 + random.below(300), random.below(1000)])) };
}

// Cases worked out by hand in the window: the start, every engine law, every unit, feet, and
// texts the window refuses or cannot calculate; then verdicts on the published limits in kPa
// (row 9, 13B Ren 04-on) and in PSI (row 1, 12A 83-85), and on the user's limits; then the
// tester and the tolerances: a face near the minimum within the gauge's or the speed's band
// (retest) and beyond it, each rotor's faces marked, texts the core refuses.
function tableCases(separator) {
  const five = `5${separator}0`;
  const other = separator === "," ? "." : ",";
  const base = { separator, engine: 0, unit: 0, feetMode: false, faces: [five, five, five], altitude: "300", rpm: "250",
    minimum: "", spread: "", rotors: 1, rearFaces: ["", "", ""], rearRpm: "", tester: "", gauge: "", speed: "" };
  const ren = { ...base, engine: 9, altitude: "0" };
  const early = { ...base, engine: 1, altitude: "0" };
  return [
    base,
    { ...base, faces: ["5", "6", "7"] },
    { ...base, faces: ["5", "6", "7"], engine: 1, rpm: "300" },
    { ...base, faces: ["5", "6", "7"], engine: 3, altitude: "0" },
    { ...base, faces: ["5", "6", "7"], engine: 9, altitude: "0" },
    { ...base, faces: ["5", "6", "7"], unit: 1 },
    { ...base, faces: ["5", "6", "7"], unit: 2 },
    { ...base, faces: ["5", "6", "7"], unit: 3 },
    { ...base, feetMode: true, altitude: "984" },
    { ...base, feetMode: true, altitude: "1" },
    { ...base, feetMode: true, altitude: "" },
    { ...base, altitude: "" },
    { ...base, altitude: "," },
    { ...base, altitude: "1,," },
    { ...base, faces: ["", five, five] },
    { ...base, faces: [five, "12x", five] },
    { ...base, faces: [five, five, separator === "," ? "5.0" : "5,0"] },
    { ...base, faces: ["1e400", five, five] },
    { ...base, faces: [five, "1e308", five], unit: 1 },
    { ...base, faces: [` 12${separator}5 `, `-${separator}`, separator] },
    { ...base, rpm: "0", engine: 9 },
    { ...base, rpm: "99999999999999999999", unit: 3 },
    { ...ren, faces: ["110", "112", "115"], unit: 1 },
    { ...ren, faces: ["110", "112", "115"] },
    { ...ren, faces: ["90", "112", "115"], unit: 2 },
    { ...ren, faces: ["100", "130", "112"], unit: 1, separator: other },
    { ...ren, faces: ["1e300", "100", "100"] },
    { ...ren, faces: ["110", "11x", "115"], unit: 1 },
    { ...early, faces: ["80", "90", "95"] },
    { ...early, faces: ["85", "90", "95"], unit: 3, rpm: "300" },
    { ...base, faces: ["90", "95", "100"], minimum: `90${separator}5`, spread: "10" },
    { ...base, faces: ["90", "95", "100"], unit: 1, minimum: "600", spread: "" },
    { ...base, faces: ["90", "95", "100"], unit: 1, minimum: "", spread: `60${separator}25` },
    { ...ren, faces: ["110", "112", "115"], unit: 1, minimum: "800", spread: "150" },
    { ...ren, faces: ["110", "112", "115"], unit: 1, minimum: "9x", spread: `1${separator}234` },
    { ...early, faces: ["90", "95", "100"], minimum: "85", spread: `5${other}5` },
    { ...base, faces: ["", "95", "100"], minimum: "abc", spread: "10" },
    // Both rotors of the 2004 engine: a pass, the rotors too far apart (in kPa and in PSI), a
    // rear reading refused, a rear speed the arithmetic cannot take, the other decimal key.
    { ...ren, faces: ["110", "112", "115"], unit: 1, rotors: 2, rearFaces: ["108", "110", "111"], rearRpm: "250" },
    { ...ren, faces: ["130", "131", "132"], unit: 1, rotors: 2, rearFaces: ["110", "110", "110"], rearRpm: "250" },
    { ...ren, faces: ["130", "131", "132"], rotors: 2, rearFaces: ["110", "110", "110"], rearRpm: "280" },
    { ...ren, faces: ["110", "112", "115"], unit: 1, rotors: 2, rearFaces: ["110", "1x", "111"], rearRpm: "250" },
    { ...ren, faces: ["110", "112", "115"], unit: 1, rotors: 2, rearFaces: ["110", "112", "111"], rearRpm: "0" },
    { ...ren, faces: [`110${other}5`, "112", "115"], unit: 2, rotors: 2, rearFaces: [`108${other}25`, "110", "111"], rearRpm: "300" },
    { ...base, faces: ["90", "95", "100"], unit: 1, minimum: "600", rotors: 2, rearFaces: ["80", "95", "100"], rearRpm: "250" },
    { ...ren, faces: ["99", "112", "115"], unit: 1, gauge: "3" },
    { ...ren, faces: ["99", "112", "115"], unit: 1, gauge: "3", tester: "results" },
    { ...ren, faces: ["99", "90", "115"], gauge: `2${separator}5`, speed: "10" },
    { ...ren, faces: ["99", "112", "115"], rpm: "240", speed: "15" },
    { ...ren, faces: ["90", "95", "100"], unit: 1, tester: `1${other}2` },
    { ...ren, faces: ["90", "95", "100"], unit: 1, tester: `1${separator}6`, gauge: "abc", speed: "101" },
    { ...ren, faces: ["99", "112", "115"], unit: 1, tester: "results", gauge: "-2", speed: "" },
    { ...ren, faces: ["110", "112", "115"], unit: 1, rotors: 2, rearFaces: ["99", "90", "111"], rearRpm: "250", gauge: "2" },
    { ...base, faces: ["90", "95", "100"], tester: "results", gauge: "5" },
    { ...base, faces: ["90", "95", "100"], tester: "results", gauge: "5", minimum: "95", spread: "" },
  ];
}

function caseLine(c) {
  return [c.separator, c.engine, c.unit, c.feetMode ? "feet" : "meters", ...c.faces, c.altitude, c.rpm, c.minimum,
    c.spread, c.rotors, ...c.rearFaces, c.rearRpm, c.tester, c.gauge, c.speed].join("\t");
}

function expectedLines(cases) {
  const answer = execFileSync(expectationsProgram, { input: cases.map(caseLine).join("\n") + "\n" });
  return answer.toString("utf8").split("\n").slice(0, cases.length);
}

async function enterCase(page, c) {
  const separatorRadio = c.separator === "," ? "#separator-comma" : "#separator-point";
  if (!(await page.isChecked(separatorRadio))) await page.check(separatorRadio);
  await page.selectOption("#engine", { index: c.engine });
  await page.selectOption("#unit", { index: c.unit });
  await page.selectOption("#altitude-unit", { index: c.feetMode ? 1 : 0 });
  await typeInto(page, c.feetMode ? "feet" : "meters", c.altitude);
  await typeInto(page, "rpm", c.rpm);
  for (const [face, text] of c.faces.entries()) await typeInto(page, `face${face + 1}`, text);
  const rotorsRadio = c.rotors === 2 ? "#rotors-two" : "#rotors-one";
  if (!(await page.isChecked(rotorsRadio))) await page.check(rotorsRadio);
  if (c.rotors === 2) {
    await typeInto(page, "rear-rpm", c.rearRpm);
    for (const [face, text] of c.rearFaces.entries()) await typeInto(page, `rear-face${face + 1}`, text);
  }
  for (const [id, text] of [["limit-minimum", c.minimum], ["limit-spread", c.spread]]) {
    if (await page.inputValue(`#${id}`) !== text) await typeInto(page, id, text);
  }
  const tester = ["", "maker", "results"].includes(c.tester) ? c.tester || "maker" : "factor";
  if (await page.inputValue("#tester") !== tester) await page.selectOption("#tester", tester);
  const typed = [["gauge-tolerance", c.gauge], ["speed-tolerance", c.speed]];
  if (tester === "factor") typed.unshift(["tester-factor", c.tester]);
  for (const [id, text] of typed) {
    if (await page.inputValue(`#${id}`) !== text) await typeInto(page, id, text);
  }
}

function shownLine(page) {
  return page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const stale = $("results").classList.contains("stale");
    const results = [1, 2, 3].map((face) => (stale ? "-" : $(`result${face}`).value));
    const messages = ["face1", "face2", "face3", "rpm", "meters", "feet"].map((name) => $(`${name}-message`).textContent);
    const lines = (id) => [...$(id).children].map((item) => item.textContent).join(" | ");
    const shown = !$("verdict-area").hidden;
    const verdict = shown
      ? [$("verdict").dataset.standing, $("verdict-headline").textContent, lines("verdict-reasons"),
        $("verdict-source-line").hidden ? "" : $("verdict-source").textContent,
        $("working").hidden ? "" : lines("working-lines")]
      : ["none", "", "", "", ""];
    const rear = () => {
      const rearStale = $("rear-results").classList.contains("stale");
      return [...[1, 2, 3].map((face) => (rearStale ? "-" : $(`rear-result${face}`).value)),
        rearStale ? "stale" : "current",
        ...["rear-face1", "rear-face2", "rear-face3", "rear-rpm"].map((name) => $(`${name}-message`).textContent),
        $("rear-fault-message").textContent, shown ? lines("rear-working-lines") : ""];
    };
    return [$("ratio").value, $("meters").value, $("feet").value, ...results, stale ? "stale" : "current",
      ...messages, $("fault-message").textContent, $("limit-minimum-message").textContent,
      $("limit-spread-message").textContent, ...verdict,
      ...($("rotors-two").checked ? rear() : Array(9).fill("")),
      ...["tester", "gauge-tolerance", "speed-tolerance"].map((name) => $(`${name}-message`).textContent),
      ...["result1", "result2", "result3", "rear-result1", "rear-result2", "rear-result3"]
        .map((id) => $(id).parentElement.dataset.standing ?? "")].join("\t");
  });
}

// One browser session per language: the separator it starts with, then the cases in order.
async function compareSession(browser, url, locale, separator, seed) {
  const { context, page } = await openPage(browser, url, { locale });
  check(await page.isChecked(separator === "," ? "#separator-comma" : "#separator-point"),
    `${locale}: starts with the separator ${separator}`);
  const random = randomNumbers(seed);
  const limitsRandom = randomNumbers(seed + 1000);
  const rearRandom = randomNumbers(seed + 2000);
  const judgingRandom = randomNumbers(seed + 3000);
  const cases = [...tableCases(separator)];
  for (let i = 0; i < RANDOM_CASES_PER_SESSION; ++i) cases.push(randomCase(random, limitsRandom, rearRandom, judgingRandom, separator));
  const expected = expectedLines(cases);
  for (const [i, c] of cases.entries()) {
    await enterCase(page, c);
    const shown = await shownLine(page);
    check(shown === expected[i], `${locale} case ${i} ${JSON.stringify(caseLine(c))}\n  page:   ${JSON.stringify(shown)}\n  native: ${JSON.stringify(expected[i])}`);
  }
  await context.close();
  return cases.length;
}

// Languages whose name alone suggests the other separator: the page ends up with the one their
// number format uses, on the first visit and the next, in the readings and the results alike.
// A separator the user picked is kept over it.
async function checkLocaleSeparator(browser, url) {
  for (const [locale, separator] of [["de-CH", "."], ["en-ZA", ","], ["es-MX", "."]]) {
    const { context, page } = await openPage(browser, url, { locale });
    for (const visit of ["first visit", "next visit"]) {
      const shown = await page.evaluate(() => [document.getElementById("separator-comma").checked ? "," : ".",
        document.getElementById("face1").value, document.getElementById("result1").value]);
      check(shown[0] === separator && shown[1] === `5${separator}0` && shown[2].includes(separator),
        `${locale}, ${visit}: the separator ${separator} in use, shown ${JSON.stringify(shown)}`);
      await page.reload();
      await waitUntilReady(page);
    }
    const other = separator === "," ? "." : ",";
    // What was typed goes over to the separator picked, to the same results.
    await typeInto(page, "face1", `85${separator}5`);
    await typeInto(page, "limit-minimum", `90${separator}25`);
    const result = await page.evaluate(() => document.getElementById("result1").value);
    await page.check(other === "," ? "#separator-comma" : "#separator-point");
    const typed = await page.evaluate(() => ["face1", "limit-minimum", "result1", "face1-message", "limit-minimum-message"]
      .map((id) => document.getElementById(id)).map((box) => box.value ?? box.textContent));
    check(JSON.stringify(typed) === JSON.stringify([`85${other}5`, `90${other}25`, result.replace(separator, other), "", ""]),
      `${locale}: a reading and a limit typed go over to the separator picked: ${JSON.stringify(typed)}`);
    await page.reload();
    await waitUntilReady(page);
    check(await page.inputValue("#face1") === `5${other}0`, `${locale}: the separator picked is kept over the language's`);
    await context.close();
  }
}

// The checks of the window's own behaviour run on one rotor, as the window has.
async function openOneRotor(browser, url, options) {
  const opened = await openPage(browser, url, options);
  await opened.page.check("#rotors-one");
  return opened;
}

async function checkInputRules(browser, url) {
  const { context, page } = await openOneRotor(browser, url, { locale: "en-US" });
  const message = (name) => page.textContent(`#${name}-message`);
  check(await page.textContent("#ratio") === "9,4", "the compression ratio keeps its comma on a point page");
  await typeInto(page, "rpm", "3a00-");
  check(await page.inputValue("#rpm") === "300", "the cranking speed keeps digits only");
  check(await message("rpm") === "Insert only number.", "a letter in the cranking speed is explained");
  await typeInto(page, "meters", "1.2.");
  check(await page.inputValue("#meters") === "1", "the meters field refuses the point, and the decimals after it");
  check(await message("meters") === 'Insert only number or "," .', "a point in the meters field is explained");
  await typeInto(page, "meters", "7");
  check(await message("meters") === 'Insert only number or "," .', "the explanation stays while the field is typed into");
  await page.focus("#rpm");
  check(await message("meters") === "", "the explanation goes when the field is left");
  await typeInto(page, "rpm", "");
  check(await page.inputValue("#rpm") === "250", "an emptied cranking speed is refilled with 250");
  await page.keyboard.type("3");
  check(await page.inputValue("#rpm") === "3", "the refill is replaced by the next key");
  await page.selectOption("#altitude-unit", { index: 1 });
  await typeInto(page, "feet", "1234567");
  check(await page.inputValue("#feet") === "12345", "the feet field takes five typed characters");
  check(await page.getAttribute("#meters", "readonly") !== null, "in feet mode the meters field is read-only");
  const meters = await page.inputValue("#meters");
  await page.focus("#meters");
  await page.keyboard.type("4x");
  check(await page.inputValue("#meters") === meters, "the read-only meters field takes no key");
  check(await message("meters") === 'Insert only number or "," .', "a refused key is explained in the read-only field too");
  await typeInto(page, "face1", "abc");
  check(await page.inputValue("#face1") === "abc", "the readings take any character");
  await page.check("#separator-comma");
  await page.reload();
  await waitUntilReady(page);
  check(await page.isChecked("#separator-comma"), "the separator chosen is kept");
  check(await page.inputValue("#face1") === "5,0", "the start-up readings follow the separator chosen");
  await context.close();
}

// No traps for the fingers. A reading, speed or altitude field taken by a click, a tap or Tab
// has its text selected, so that typing replaces it. A refused key is explained until the field
// is left, and a decimal point refused in a whole-number field refuses the decimals after it, so
// that "260.5" cannot pass for 2605 rpm. The messages that come and go while typing have their
// room kept: nothing below them moves.
async function checkNoTraps(browser, url) {
  const { context, page } = await openPage(browser, url, { locale: "en-US", hasTouch: true });
  const takers = {
    click: (id) => page.click(`#${id}`),
    tap: (id) => page.tap(`#${id}`),
    Tab: async (id) => {
      await page.evaluate((name) => {
        const fields = [...document.querySelectorAll("input, select, button")].filter((f) => f.offsetParent && f.tabIndex >= 0);
        fields[fields.indexOf(document.getElementById(name)) - 1].focus();
      }, id);
      await page.keyboard.press("Tab");
    },
  };
  for (const [how, id, typed] of [["click", "face1", "101"], ["tap", "rear-face2", "99.5"], ["Tab", "face3", "7"],
    ["click", "rpm", "260"], ["tap", "rear-rpm", "240"], ["Tab", "meters", "350"], ["click", "face2", "120"]]) {
    await takers[how](id);
    await page.keyboard.type(typed);
    check(await page.inputValue(`#${id}`) === typed, `${id} taken by ${how}: typing replaces its text, not ${await page.inputValue(`#${id}`)}`);
  }
  const message = (id) => page.textContent(`#${id}-message`);
  for (const [id, typed, kept] of [["rpm", "260.5", "260"], ["rpm", "2x5", "25"], ["meters", "350.5", "350"],
    ["meters", "12x5", "125"]]) {
    await page.click(`#${id}`);
    await page.keyboard.type(typed);
    const shown = [await page.inputValue(`#${id}`), await message(id)];
    check(shown[0] === kept && shown[1] !== "", `${typed} typed into ${id}: ${kept} kept and the refusal still said: ${json(shown)}`);
    await page.keyboard.press("Tab");
    check(await message(id) === "", `the refusal in ${id} is no longer said once the field is left`);
  }
  // Emptied, refused, unreadable: the fields and results below keep their places.
  const below = ["rear-face1", "engine", "rpm", "altitude-unit", "meters", "ratio", "results"];
  const places = () => page.evaluate((ids) => ids.map((id) => document.getElementById(id).getBoundingClientRect().top + scrollY), below);
  const start = await places();
  const moved = [];
  for (const [id, keys] of [["face1", ["Backspace"]], ["face1", ["1", "x"]], ["face2", ["Backspace"]], ["rear-face3", ["Backspace"]],
    ["rpm", ["x"]], ["rear-rpm", ["."]], ["meters", ["1", ",", ","]], ["face1", ["9"]]]) {
    await page.focus(`#${id}`);
    for (const key of keys) {
      await page.keyboard.press(key);
      const now = await places();
      const most = Math.max(...now.map((top, at) => Math.abs(top - start[at])));
      if (most > 3) moved.push(`${id} ${key}: ${most.toFixed(0)} px`);
    }
  }
  check(moved.length === 0, `nothing below a message moves while typing: ${moved.join(", ")}`);
  await context.close();
}

// The messages under the altitude fields last only while they apply: a key refused by the
// read-only field until it is left, and a failed conversion of the field typed
// into until the other field is the one typed into.
async function checkAltitudeMessages(browser, url) {
  const { context, page } = await openOneRotor(browser, url, { locale: "it-IT" });
  const message = (name) => page.textContent(`#${name}-message`);
  const refused = 'Insert only number or "," .';
  const marked = (name) => page.getAttribute(`#${name}`, "aria-invalid");
  await page.focus("#feet");
  await page.keyboard.press("x");
  check(await message("feet") === refused, "a key refused by the read-only feet field is explained");
  await page.keyboard.press("4");
  check(await message("feet") === refused, "the explanation stays while the read-only field has the focus");
  await page.keyboard.press(".");
  await page.focus("#rpm");
  check(await message("feet") === "", "the explanation goes when the read-only field is left");
  await page.focus("#feet");
  await page.keyboard.press(".");
  await page.selectOption("#altitude-unit", { index: 1 });
  check(await message("feet") === "", "the explanation goes when the altitude mode changes");
  await typeInto(page, "feet", "1,,");
  check(await message("feet") === "'1,,' is not a valid floating point value." && await marked("feet") === "true",
    "a feet text that does not convert is explained");
  await page.selectOption("#altitude-unit", { index: 0 });
  check(await message("feet") === "" && await marked("feet") === "false", "in meters mode the feet conversion no longer applies");
  const stale = await page.evaluate(() => document.getElementById("results").classList.contains("stale"));
  check(!stale && await page.textContent("#stale-note") === "", "the results from the meters field are current");
  await context.close();
}

// The page runs under its Content-Security-Policy: scripts and everything else from its own
// origin alone, WebAssembly compiled, nothing inline. It calculates without a violation, and a
// script put into it (an inline one, an event handler) does not run.
async function checkContentSecurityPolicy(browser, url) {
  const context = await browser.newContext({ locale: "en-US" });
  await context.addInitScript(() => {
    self.policyViolations = [];
    addEventListener("securitypolicyviolation", (event) => self.policyViolations.push(`${event.violatedDirective} ${event.blockedURI}`));
  });
  const page = await context.newPage();
  await page.goto(url);
  await waitUntilReady(page);
  await typeInto(page, "face1", "130");
  const policy = await page.getAttribute('meta[http-equiv="Content-Security-Policy"]', "content");
  check(/default-src 'self'/.test(policy) && /script-src 'self' 'wasm-unsafe-eval'(;|$)/.test(policy) && !/unsafe-inline/.test(policy),
    `the policy keeps to the page's own origin and WebAssembly: ${policy}`);
  check(await page.textContent("#result1") !== "0.0" && json(await page.evaluate(() => self.policyViolations)) === "[]",
    `the page calculates under its policy: ${json(await page.evaluate(() => self.policyViolations))}`);
  const injected = await page.evaluate(() => new Promise((resolve) => {
    const script = document.createElement("script");
    script.textContent = "self.injectedScriptRan = true;";
    document.body.append(script);
    const image = document.createElement("img");
    image.setAttribute("onerror", "self.injectedHandlerRan = true;");
    image.src = "no-such-picture.png";
    document.body.append(image);
    setTimeout(() => resolve({ script: self.injectedScriptRan === true, handler: self.injectedHandlerRan === true,
      violations: self.policyViolations }), 500);
  }));
  check(!injected.script && !injected.handler && injected.violations.length >= 2,
    `a script put into the page does not run: ${json(injected)}`);
  await context.close();
}

// A core, or a script of the page, that cannot be fetched leaves no page loading for ever, but
// one that says so.
async function checkCoreMissing(browser, url) {
  for (const file of ["orbelin.wasm", "orbelin.js", "app.js", "start.js"]) {
    const context = await browser.newContext({ locale: "en-US" });
    const page = await context.newPage();
    await page.route(`**/${file}`, (route) => route.abort());
    await page.goto(url);
    await waitUntilReady(page);
    check(await page.textContent("#loading") === "The calculator could not be loaded. Check the connection and reload the page.",
      `${file} that cannot be fetched is explained`);
    check(await page.isHidden("#form"), `without ${file} no form is offered`);
    await context.close();
  }
}

// A failed calculation keeps the last good results on show, marked as not current, and a unit
// picked meanwhile shows them in that unit, as the window's unit change does before it
// recalculates.
async function checkStaleResults(browser, url) {
  const { context, page } = await openOneRotor(browser, url, { locale: "it-IT" });
  const shown = () => Promise.all([1, 2, 3].map((face) => page.textContent(`#result${face}`)));
  const stale = () => page.evaluate(() => document.getElementById("results").classList.contains("stale"));
  for (const [face, text] of ["5", "6", "7"].entries()) await typeInto(page, `face${face + 1}`, text);
  check(JSON.stringify(await shown()) === '["5,3","6,36","7,42"]' && !(await stale()), "good results are current");
  await typeInto(page, "face2", "6x");
  check(await page.textContent("#face2-message") === "'6x' is not a valid floating point value.", "the refused reading is named under its field");
  check(JSON.stringify(await shown()) === '["5,3","6,36","7,42"]' && (await stale()), "the last good results stay, marked stale");
  await page.selectOption("#unit", { index: 1 });
  check(JSON.stringify(await shown()) === '["36,54","43,85","51,16"]' && (await stale()), "stale results follow the unit");
  await typeInto(page, "face2", "6");
  check(JSON.stringify(await shown()) === '["36,54","43,85","51,16"]' && !(await stale()), "a readable text makes them current again");
  await context.close();
}

// The verdict is said in words with a sign beside them as well as in its colour, and plainly
// where there is no limit; its working waits behind "How"; the limits form names the results'
// unit.
async function checkVerdictShown(browser, url) {
  const { context, page } = await openOneRotor(browser, url, { locale: "it-IT" });
  const look = () => page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    return { sign: $("verdict-icon").textContent, headline: $("verdict-headline").textContent,
      colour: getComputedStyle($("verdict-headline")).color };
  });
  const plain = await look();
  check(plain.headline === "no published limit" && plain.sign === "" && await page.isVisible("#verdict-headline")
    && await page.isHidden("#verdict-source-line"), `no published limit is shown plainly: ${JSON.stringify(plain)}`);
  await page.selectOption("#engine", { index: 9 });
  for (const [face, text] of ["130", "131", "132"].entries()) await typeInto(page, `face${face + 1}`, text);
  const pass = await look();
  check(pass.headline === "pass" && pass.sign === "✓" && pass.colour !== plain.colour, `a pass has its sign and colour: ${JSON.stringify(pass)}`);
  await typeInto(page, "face2", "90");
  const fail = await look();
  check(fail.headline.startsWith("fail") && fail.sign === "✗" && ![plain.colour, pass.colour].includes(fail.colour),
    `a failure has its sign and colour: ${JSON.stringify(fail)}`);
  check(await page.isVisible("#verdict-source") && await page.isVisible("#verdict-reasons li"), "the reasons and the source are shown");
  check(await page.textContent("#working summary") === "How" && !(await page.isVisible("#working-lines li")), "the working starts closed");
  await page.click("#working summary");
  check((await page.textContent("#working-lines li")).startsWith("compression ratio factor x"), "How opens on the working");
  // The altitude as typed: meters typed are named before the feet the law takes; feet typed are
  // the feet.
  const altitudeLine = () => page.textContent("#working-lines li:nth-child(2)");
  await typeInto(page, "meters", "350");
  check((await altitudeLine()).includes("(350 m = 1148 ft;"), `How names the meters typed: ${await altitudeLine()}`);
  await page.selectOption("#altitude-unit", { index: 1 });
  await typeInto(page, "feet", "1148");
  check((await altitudeLine()).includes("(1148 ft;") && !(await altitudeLine()).includes(" m = "),
    `How names the feet typed: ${await altitudeLine()}`);
  await page.selectOption("#altitude-unit", { index: 0 });
  await typeInto(page, "meters", "300");
  await page.selectOption("#unit", { index: 1 });
  check(await page.textContent("#limits-unit") === "kPa", "the limits are asked in the results' unit");
  // Typed key by key, a limit stays under the finger while the verdict above it changes.
  await page.evaluate(() => document.getElementById("limit-minimum").scrollIntoView({ block: "center" }));
  const limitTop = () => page.evaluate(() => Math.round(document.getElementById("limit-minimum").getBoundingClientRect().top));
  const tops = [await limitTop()];
  const headlines = new Set([(await look()).headline]);
  await page.focus("#limit-minimum");
  for (const key of ["9", "0", "0", ",", "5", "Backspace", "Backspace", "Backspace", "Backspace", "Backspace"]) {
    await page.keyboard.press(key);
    tops.push(await limitTop());
    headlines.add((await look()).headline);
  }
  check(headlines.size > 1 && Math.max(...tops) - Math.min(...tops) <= 3, `the limit typed in stays where it is: ${tops} (${[...headlines]})`);
  // Limits of your own go over to a new unit with the results, and the verdict stays; back in
  // their own unit they are the texts typed.
  await typeInto(page, "limit-minimum", "600");
  await typeInto(page, "limit-spread", "150,5");
  const limitTexts = () => page.evaluate(() => ["limit-minimum", "limit-spread"].map((id) => document.getElementById(id).value));
  const inKpa = await look();
  await page.selectOption("#unit", { index: 0 });
  const [inPsi, psiLimits] = [await look(), await limitTexts()];
  await page.selectOption("#unit", { index: 1 });
  check(JSON.stringify(psiLimits) === '["87,02","21,83"]' && inPsi.headline === inKpa.headline
    && JSON.stringify(await limitTexts()) === '["600","150,5"]',
  `limits follow the unit: ${JSON.stringify(psiLimits)}, ${inPsi.headline} against ${inKpa.headline}, back ${await limitTexts()}`);
  await typeInto(page, "face2", "9x");
  check(await page.isHidden("#verdict-area"), "results that are not current have no verdict");
  await context.close();
}

// The tester and the tolerances: the maker's tester by default, a factor of the user's own asked
// for only when picked; "retest" with its own sign and colour; each face that fails or asks for
// a retest marked in its box by a sign and words, on screen and on paper; a refused text said
// under its field, judged as not given; a field typed in stays under the finger.
async function checkJudging(browser, url) {
  const { context, page } = await openOneRotor(browser, url, { locale: "it-IT" });
  check(await page.inputValue("#tester") === "maker" && await page.isHidden("#tester-factor")
    && (await page.textContent("#tester option")).startsWith("Maker's own"), "the maker's tester is picked at start");
  await page.selectOption("#tester", "factor");
  check(await page.isVisible("#tester-factor") && (await page.textContent("label[for=tester-factor]")).includes("1 to 1,5"),
    "a factor of the user's own is asked for when picked, with the page's separator");
  await page.selectOption("#tester", "maker");
  const look = () => page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    return { standing: $("verdict").dataset.standing, sign: $("verdict-icon").textContent,
      headline: $("verdict-headline").textContent, colour: getComputedStyle($("verdict-headline")).color,
      marks: [1, 2, 3].map((face) => $(`result${face}-mark`).textContent),
      markColours: [1, 2, 3].map((face) => getComputedStyle($(`result${face}-mark`)).color) };
  });
  await page.selectOption("#engine", { index: 9 });
  await page.selectOption("#unit", { index: 1 });
  await typeInto(page, "meters", "0");
  for (const [face, text] of ["106", "105", "106"].entries()) await typeInto(page, `face${face + 1}`, text);
  const pass = await look();
  check(pass.standing === "pass" && json(pass.marks) === '["","",""]', `a pass marks no face: ${json(pass)}`);
  await typeInto(page, "face1", "99");
  const close = await look();
  check(close.standing === "pass" && json(close.marks) === '["","",""]', `near the minimum, no tolerance: a pass: ${json(close)}`);
  await typeInto(page, "gauge-tolerance", "3");
  const retest = await look();
  check(retest.standing === "retest" && retest.sign === "↻" && retest.headline.startsWith("retest")
    && retest.colour !== pass.colour, `a retest has its sign and colour: ${json(retest)}`);
  check(json(retest.marks) === json(["↻ retest: near the minimum", "", ""]), `the face to test again is marked: ${json(retest.marks)}`);
  await typeInto(page, "face2", "90");
  const fail = await look();
  check(fail.standing === "fail" && json(fail.marks) === json(["↻ retest: near the minimum", "✗ at or below the minimum", ""])
    && ![retest.colour, pass.colour].includes(fail.colour) && fail.markColours[0] !== fail.markColours[1],
  `each face is marked with its own sign, words and colour: ${json(fail)}`);
  check(await page.evaluate(() => getComputedStyle(document.getElementById("result2").parentElement.querySelector(".result")).outlineStyle) === "solid",
    "the failing face's box is framed");
  // The other tester judges the same readings higher.
  await page.selectOption("#tester", "results");
  check((await page.textContent("#verdict-reasons")).length > 0 && (await look()).headline !== "", "the tester like the results' is judged");
  // A refused text: the core's words under its field; the verdict as without it.
  await page.selectOption("#tester", "maker");
  const withoutSpeed = await look();
  await typeInto(page, "speed-tolerance", "101");
  const speedMessage = await page.textContent("#speed-tolerance-message");
  check(speedMessage !== "" && await page.getAttribute("#speed-tolerance", "aria-invalid") === "true"
    && json(await look()) === json(withoutSpeed), `a refused speed tolerance is said and judged as not given: ${speedMessage}`);
  await page.selectOption("#tester", "factor");
  await typeInto(page, "tester-factor", "1,6");
  check((await page.textContent("#tester-message")).includes("1,6") && await page.getAttribute("#tester-factor", "aria-invalid") === "true"
    && (await look()).headline === withoutSpeed.headline, `a refused factor is said under it: ${await page.textContent("#tester-message")}`);
  await typeInto(page, "tester-factor", "1.2");
  check(await page.inputValue("#tester-factor") === "1,2" && await page.textContent("#tester-message") === "",
    "the factor takes either decimal key");
  // Typed key by key, a tolerance stays under the finger while the marks above it change.
  await typeInto(page, "tester-factor", "");
  await page.selectOption("#tester", "maker");
  await typeInto(page, "speed-tolerance", "");
  await typeInto(page, "face2", "105");
  await page.evaluate(() => document.getElementById("gauge-tolerance").scrollIntoView({ block: "center" }));
  const top = () => page.evaluate(() => Math.round(document.getElementById("gauge-tolerance").getBoundingClientRect().top));
  const tops = [await top()];
  const standings = new Set();
  await page.focus("#gauge-tolerance");
  for (const key of ["Backspace", "1", "Backspace", "5", "Backspace"]) {
    await page.keyboard.press(key);
    tops.push(await top());
    standings.add((await look()).standing);
  }
  check(standings.size > 1 && Math.max(...tops) - Math.min(...tops) <= 3, `the tolerance typed in stays where it is: ${tops} (${[...standings]})`);
  // On paper: the marks, in words.
  await typeInto(page, "gauge-tolerance", "3");
  await typeInto(page, "face2", "90");
  const file = path.join(output, "printed-marked.pdf");
  await page.pdf({ path: file, format: "A4" });
  const text = execFileSync("pdftotext", ["-layout", file, "-"]).toString();
  check(text.includes("at or below the minimum") && text.includes("retest: near the minimum"),
    `the printed page marks the faces in words: ${text.slice(0, 600)}`);
  await context.close();
}

// The unit shown is named by the title and by each rotor's results, on screen and on paper.
async function checkUnitNamed(browser, url) {
  const { context, page } = await openPage(browser, url, { locale: "it-IT", viewport: { width: 1280, height: 800 } });
  const look = () => page.evaluate(() => ({
    title: document.title,
    heading: document.getElementById("title").textContent,
    units: [...document.querySelectorAll(".results-unit")].map((unit) => unit.textContent),
  }));
  for (const [unit, index] of [["kPa", 1], ["Bar", 2], ["Kg/cm2", 3], ["PSI", 0], ["Bar", 2]]) {
    await page.selectOption("#unit", { index });
    const shown = await look();
    check(shown.title === `Orbelin (${unit})` && shown.heading === shown.title && json(shown.units) === json([`(${unit})`, `(${unit})`]),
      `${unit}: the title and the results name the unit shown: ${json(shown)}`);
  }
  const file = path.join(output, "printed-bar.pdf");
  await page.pdf({ path: file, format: "A4" });
  const text = execFileSync("pdftotext", ["-layout", file, "-"]).toString();
  check(text.includes("Orbelin (Bar)") && text.split("Corrected results (Bar)").length - 1 === 2,
    `the printed page names the unit of the results: ${text.slice(0, 600)}`);
  await context.close();
}

// A reading pasted a million characters long is cut where the window's fields stop taking text
// (32,767 characters), is refused with the window's message, and the page goes on calculating.
async function checkLongPaste(browser, url) {
  const { context, page } = await openOneRotor(browser, url, { locale: "it-IT" });
  await page.focus("#face1");
  await page.keyboard.press("Control+A");
  await page.keyboard.insertText("1".repeat(1000000));
  check((await page.inputValue("#face1")).length === 32767, "a long paste is cut at 32,767 characters");
  const message = await page.textContent("#face1-message");
  check(message === `'${"1".repeat(32767)}' is not a valid floating point value.`, "a reading beyond the range is refused by name");
  await typeInto(page, "face1", "5");
  check(await page.textContent("#result1") === "5,3" && (await page.textContent("#face1-message")) === "",
    "the page calculates again after the long paste");
  await context.close();
}

// The browser offers to install the page, and after one visit it opens and calculates with the
// server stopped and the browser offline.
async function checkOffline(browser, site) {
  const server = await serveFolder(site);
  const { context, page } = await openOneRotor(browser, server.url, { locale: "it-IT" });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  const browserSession = await context.newCDPSession(page);
  // The test's browser profile is a private one, where no page can be installed.
  const errors = (await browserSession.send("Page.getInstallabilityErrors")).installabilityErrors
    .filter((error) => error.errorId !== "in-incognito");
  check(errors.length === 0, `installable: ${JSON.stringify(errors)}`);
  await server.stop();
  await context.setOffline(true);
  await page.reload();
  await waitUntilReady(page);
  for (const [face, text] of ["5", "6", "7"].entries()) await typeInto(page, `face${face + 1}`, text);
  const results = await Promise.all([1, 2, 3].map((face) => page.inputValue(`#result${face}`).catch(() => page.textContent(`#result${face}`))));
  check(JSON.stringify(results) === JSON.stringify(["5,3", "6,36", "7,42"]), `offline results ${results}`);
  await context.close();
}

async function checkAccessibility(browser, url) {
  for (const colorScheme of ["light", "dark"]) {
    for (const viewport of [{ width: 360, height: 740 }, { width: 1280, height: 800 }]) {
      const { context, page } = await openPage(browser, url, { locale: "en-US", colorScheme, viewport });
      await addAxe(page);
      for (const state of ["start", "refused", "failed", "passed", "retest", "marked"]) {
        if (state === "refused") await typeInto(page, "face2", "5,0x");
        if (state === "failed") await showVerdict(page, ["130", "90", "131"], "9x");
        if (state === "passed") await showVerdict(page, ["130", "131", "132"], "");
        if (state === "retest") {
          await showVerdict(page, ["95", "105", "106"], "", ["104", "105", "106"], "4");
          check(await page.getAttribute("#verdict", "data-standing") === "retest", `axe, ${colorScheme}: a retest is on screen`);
        }
        if (state === "marked") {
          await showVerdict(page, ["95", "105", "106"], "", ["104", "90", "106"], "4");
          await typeInto(page, "speed-tolerance", "abc");
        }
        const violations = await page.evaluate(async () => (await window.axe.run()).violations
          .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`));
        check(violations.length === 0, `axe, ${colorScheme} ${viewport.width} px, ${state}: ${violations.join("; ")}`);
      }
      await context.close();
    }
  }
}

// Row 9's verdict on the readings (the rear rotor's too, when shown), with a minimum of the
// user's and the working open.
async function showVerdict(page, faces, minimum, rearFaces = ["128", "129", "127"], gaugeTolerance = "") {
  await page.selectOption("#engine", { index: 9 });
  await typeInto(page, "gauge-tolerance", gaugeTolerance);
  for (const [face, text] of faces.entries()) await typeInto(page, `face${face + 1}`, text);
  if (await page.isChecked("#rotors-two")) {
    for (const [face, text] of rearFaces.entries()) await typeInto(page, `rear-face${face + 1}`, text);
  }
  await typeInto(page, "limit-minimum", minimum);
  if (!(await page.evaluate(() => document.getElementById("working").open))) await page.click("#working summary");
}

async function saveScreenshots(browser, url) {
  for (const [name, viewport] of [["phone", { width: 360, height: 740 }], ["desktop", { width: 1280, height: 800 }]]) {
    for (const colorScheme of ["light", "dark"]) {
      const { context, page } = await openPage(browser, url, { locale: "it-IT", colorScheme, viewport });
      await page.screenshot({ path: path.join(output, `web-${name}-${colorScheme}.png`) });
      await typeInto(page, "face2", "5.0");
      await page.screenshot({ path: path.join(output, `web-${name}-${colorScheme}-refused.png`) });
      await showVerdict(page, ["130", "90", "131"], "");
      await page.screenshot({ path: path.join(output, `web-${name}-${colorScheme}-verdict.png`), fullPage: true });
      await showVerdict(page, ["95", "105", "106"], "", ["104", "90", "106"], "4");
      await page.screenshot({ path: path.join(output, `web-${name}-${colorScheme}-retest.png`), fullPage: true });
      await context.close();
    }
  }
}

// Both rotors: the choice is kept; the rear rotor's fields go with one rotor; the picture has a
// bar per face labelled with the result's own text, the minimum where one is published, and
// goes with results that are not current.
async function checkTwoRotors(browser, url) {
  const { context, page } = await openPage(browser, url, { locale: "it-IT" });
  check(await page.isChecked("#rotors-two") && await page.isVisible("#rear-face1"), "a new page tests both rotors");
  await showVerdict(page, ["130", "131", "132"], "", ["110", "110", "110"]);
  const picture = () => page.evaluate(() => ({
    values: [...document.querySelectorAll("#chart-picture text.value")].map((text) => text.textContent),
    minimum: document.querySelectorAll("#chart-picture .minimum").length,
    // Drawn after the line, a label is never crossed by it.
    labelsOverLine: [...document.querySelectorAll("#chart-picture .minimum ~ text.value")].length,
    results: [...document.querySelectorAll(".results output")].filter((o) => o.offsetParent).map((o) => o.value),
  }));
  const both = await picture();
  check(both.values.length === 6 && JSON.stringify(both.values) === JSON.stringify(both.results) && both.minimum === 1
    && both.labelsOverLine === 6, `the picture shows the six results and the minimum, below their labels: ${JSON.stringify(both)}`);
  check((await page.textContent("#verdict-headline")) === "fail: rotors differ over the limit: overhaul",
    "the rotors' difference is judged");
  // A mistyped reading far above the rest is drawn off the scale, the others and the minimum
  // still readable.
  await typeInto(page, "face1", "1e25");
  const bars = await page.evaluate(() => ({
    bars: [...document.querySelectorAll("#chart-picture rect")].map((bar) => ({
      off: bar.classList.contains("off-scale"), height: Number(bar.getAttribute("height")) })),
    minimum: Number(document.querySelector("#chart-picture .minimum")?.getAttribute("y1")),
    axis: Number(document.querySelector("#chart-picture .axis").getAttribute("y1")),
  }));
  check(bars.bars[0].off && bars.bars.slice(1).every((bar) => !bar.off && bar.height > 40) && bars.axis - bars.minimum > 40,
    `a result far above the rest is off the scale: ${JSON.stringify(bars)}`);
  await typeInto(page, "face1", "130");
  await page.check("#rotors-one");
  check(await page.isHidden("#rear-face1") && await page.isHidden("#rear-results") && (await picture()).values.length === 3,
    "one rotor hides the rear rotor");
  await page.reload();
  await waitUntilReady(page);
  check(await page.isChecked("#rotors-one"), "the number of rotors is kept");
  await page.check("#rotors-two");
  await page.selectOption("#engine", { index: 0 });
  check((await picture()).minimum === 0, "no line where no minimum is published");
  await typeInto(page, "rear-face2", "1x");
  check(await page.isHidden("#chart") && await page.isHidden("#verdict-area")
    && !(await page.evaluate(() => document.getElementById("results").classList.contains("stale"))),
    "a rear reading refused: no picture, no verdict, the front rotor still current");
  await typeInto(page, "rear-face2", "110");
  await page.focus("#rear-face2");
  await page.keyboard.press("End");
  await page.keyboard.type(".5");
  check(await page.inputValue("#rear-face2") === "110,5", "the other decimal key types the page's separator");
  await page.focus("#limit-minimum");
  await page.keyboard.type("90.5");
  check(await page.inputValue("#limit-minimum") === "90,5", "the other decimal key types the page's separator in a limit too");
  await context.close();
}

// At 360 px every control is a 44 x 44 target, and a long reading, a long result or a message
// quoting a long text never makes the page wider than the screen.
async function checkPhoneLayout(browser, url) {
  const { context, page } = await openPage(browser, url, { locale: "en-US" });
  const small = () => page.evaluate(() => [...document.querySelectorAll("input, select, button, summary, textarea, a")]
    .map((control) => (control.type === "radio" ? control.closest("label") : control))
    .filter((target) => target.offsetParent !== null)
    .map((target) => ({ target, box: target.getBoundingClientRect() }))
    .filter(({ box }) => box.width < 44 || box.height < 44)
    .map(({ target, box }) => `${target.id || target.name || target.textContent.trim()} ${Math.round(box.width)}x${Math.round(box.height)}`));
  const wide = () => page.evaluate(() => document.documentElement.scrollWidth);
  check((await small()).length === 0, `controls under 44 x 44 px: ${(await small()).join(", ")}`);
  const placeholders = await page.$$eval("a[href]", (links) => links.map((link) => link.href).filter((href) => href.includes(".example")));
  check(placeholders.length === 0, `no link leads to a placeholder address: ${placeholders}`);
  await typeInto(page, "face1", "1e40");
  await page.selectOption("#unit", { index: 2 });
  const result = await page.evaluate(() => {
    const field = document.getElementById("result1");
    return { text: field.value, lines: Math.round(field.scrollHeight / parseFloat(getComputedStyle(field).lineHeight)) };
  });
  check(await wide() <= 360 && result.lines === 1 && result.text.length > 15,
    `a long result keeps to one line within the screen: ${await wide()} px, ${JSON.stringify(result)}`);
  // Cut at its field's edge it could pass for a shorter number: it ends in an ellipsis until
  // focused, and then the user can scroll it.
  const ending = await page.evaluate(() => {
    const field = document.getElementById("result1");
    const unfocused = getComputedStyle(field).textOverflow;
    field.focus();
    return { unfocused, focused: getComputedStyle(field).overflowX };
  });
  check(ending.unfocused === "ellipsis" && ending.focused === "auto", `a long result shows it is cut, and scrolls once focused: ${JSON.stringify(ending)}`);
  await page.focus("#face2");
  await page.keyboard.insertText("7".repeat(5000) + "x");
  check(await wide() <= 360, `a message quoting 5,000 characters stays within the screen: ${await wide()} px`);
  check((await page.textContent("#face2-message")).length > 5000, "the whole text stays in the message");
  const messageHeight = await page.evaluate(() => document.getElementById("face2-message").getBoundingClientRect().height);
  check(messageHeight < 100, `the long message keeps to a few lines: ${messageHeight} px`);
  await addAxe(page);
  const violations = await page.evaluate(async () => (await window.axe.run()).violations.map((v) => v.id));
  check(violations.length === 0, `the long texts stay reachable by keyboard: ${violations.join(", ")}`);
  await context.close();
}

// Printed to PDF: one page holding the readings, the results with their unit and the verdict.
async function checkPrint(browser, url) {
  const { context, page } = await openPage(browser, url, { locale: "en-US", viewport: { width: 1280, height: 800 } });
  await showVerdict(page, ["130", "131", "132"], "", ["120", "121", "119"]);
  const results = await page.evaluate(() => [...document.querySelectorAll(".results output")].map((o) => o.value));
  const headline = await page.textContent("#verdict-headline");
  // A vehicle and an odometer about as long as the save form takes head the page, still one page.
  await page.fill('#records [name="vehicle"]', "Blue coupe, second owner; engine rebuilt in 2019 by the previous "
    + "owner (new apex seals, street port), bought in 2024 with 64 000 km on the rebuild; checked before the sale and "
    + "after new plugs, leads");
  await page.fill('#records [name="odometer"]', "123 456 km, cluster replaced at 80 000");
  await page.selectOption('#records [name="temperature"]', "warm");
  for (const format of ["A4", "Letter"]) {
    const file = path.join(output, `printed-${format}.pdf`);
    await page.pdf({ path: file, format });
    const pages = execFileSync("pdfinfo", [file]).toString().match(/Pages:\s+(\d+)/)[1];
    const text = execFileSync("pdftotext", ["-layout", file, "-"]).toString();
    check(pages === "1", `${format}: the printed test is one page, not ${pages}`);
    for (const expected of ["130", "120", ...results, "PSI", headline, "Limits:", "13B Ren 04-on", "cluster replaced", "engine warm"]) {
      check(text.includes(expected), `${format}: the printed page holds ${expected}`);
    }
    check(!text.includes("Save test") && !text.includes("Share"), `${format}: no controls are printed`);
  }
  // With one rotor, the paper names the readings and the results as well: both are rows of three.
  await page.check("#rotors-one");
  const oneRotor = path.join(output, "printed-one-rotor.pdf");
  await page.pdf({ path: oneRotor, format: "A4" });
  const oneRotorText = execFileSync("pdftotext", ["-layout", oneRotor, "-"]).toString();
  check(/Readings \(PSI\)/.test(oneRotorText) && oneRotorText.includes("Corrected results") && !oneRotorText.includes("Front rotor"),
    `one rotor: the readings and the results are named on paper: ${oneRotorText.slice(0, 400)}`);
  await page.check("#rotors-two");
  await page.emulateMedia({ media: "print" });
  await page.screenshot({ path: path.join(output, "web-printed.png"), fullPage: true });
  await context.close();
}

async function timed(what, action) {
  const start = performance.now();
  const result = await action();
  console.log(`${what}: ${((performance.now() - start) / 1000).toFixed(1)} s`);
  return result;
}

mkdirSync(output, { recursive: true });
const browser = await launchChromium();
const server = await serveFolder(site);
try {
  const compared = await timed("same digits", async () =>
    (await compareSession(browser, server.url, "it-IT", ",", 1)) + (await compareSession(browser, server.url, "en-US", ".", 2)));
  console.log(`${compared} cases typed into the page and compared with the native core`);
  await timed("locale separator", () => checkLocaleSeparator(browser, server.url));
  await timed("input rules", () => checkInputRules(browser, server.url));
  await timed("no traps", () => checkNoTraps(browser, server.url));
  await timed("altitude messages", () => checkAltitudeMessages(browser, server.url));
  await timed("stale results", () => checkStaleResults(browser, server.url));
  await timed("long paste", () => checkLongPaste(browser, server.url));
  await timed("verdict shown", () => checkVerdictShown(browser, server.url));
  await timed("tester and tolerances", () => checkJudging(browser, server.url));
  await timed("unit named", () => checkUnitNamed(browser, server.url));
  await timed("two rotors", () => checkTwoRotors(browser, server.url));
  await timed("phone layout", () => checkPhoneLayout(browser, server.url));
  await timed("print", () => checkPrint(browser, server.url));
  await timed("core missing", () => checkCoreMissing(browser, server.url));
  await timed("content security policy", () => checkContentSecurityPolicy(browser, server.url));
  await timed("offline", () => checkOffline(browser, site));
  await timed("accessibility", () => checkAccessibility(browser, server.url));
  await timed("screenshots", () => saveScreenshots(browser, server.url));
} finally {
  await server.stop();
  await browser.close();
}
writeFileSync(path.join(output, "failures.txt"), failures.join("\n") + "\n");
if (failures.length > 0) {
  console.log(failures.slice(0, 20).join("\n"));
  console.log(`${failures.length} checks failed (all in ${path.join(output, "failures.txt")})`);
  process.exit(1);
}
console.log("The page passed every check.");
