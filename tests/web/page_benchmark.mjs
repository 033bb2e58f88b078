// The page's weight as a static host serves it (gzip and brotli, best levels) and, in Debian's
// headless Chromium on this machine, the time from navigation to the first result shown: on a
// first visit (empty cache) and from the service worker's cache, both when the results are in
// their fields and once the frame that shows them has been painted. A page of one line, served
// the same way, is the baseline measured in the same run; the figures are medians of several
// runs.
//
// Usage: node page_benchmark.mjs SITE_FOLDER [RUNS]   (default 15 runs)
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";
import { launchChromium, serveFolder, waitUntilReady } from "./browser.mjs";
import { MARK, PAINTED_MARK, firstResultTimes, median } from "./first_result.mjs";

const [site, runsText] = process.argv.slice(2);
const runs = Number(runsText ?? 15);
const PAGE_FILES = ["index.html", "style.css", "records.css", "print.css", "app.js", "preferences.js", "records.js",
  "carry_over.js", "saved_tests_store.js", "transfer.js", "share.js", "elements.js", "orbelin.js", "orbelin.wasm"];

function weights() {
  const rows = PAGE_FILES.map((name) => {
    const bytes = readFileSync(path.join(site, name));
    return {
      name, raw: bytes.length, gzip: gzipSync(bytes, { level: 9 }).length,
      brotli: brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
    };
  });
  const total = { name: "total", raw: 0, gzip: 0, brotli: 0 };
  for (const row of rows) for (const key of ["raw", "gzip", "brotli"]) total[key] += row[key];
  return [...rows, total];
}

// A first visit in a fresh profile, then a reload answered by the service worker.
async function visitTwice(browser, url, withServiceWorker) {
  const context = await browser.newContext({ viewport: { width: 360, height: 740 } });
  const page = await context.newPage();
  await page.goto(url);
  const cold = await firstResultTimes(page);
  if (!withServiceWorker) {
    await context.close();
    return { cold };
  }
  await waitUntilReady(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await page.reload();
  const cached = await firstResultTimes(page);
  await context.close();
  return { cold, cached };
}

const baselineFolder = mkdtempSync(path.join(tmpdir(), "orbelin-baseline-"));
writeFileSync(path.join(baselineFolder, "index.html"),
  `<!doctype html><title>baseline</title><p>5,3</p><script>performance.mark("${MARK}");
requestAnimationFrame(() => setTimeout(() => performance.mark("${PAINTED_MARK}")))</script>\n`);

const browser = await launchChromium();
const pageServer = await serveFolder(site);
const baselineServer = await serveFolder(baselineFolder);
const times = { cold: [], cached: [], baseline: [] };
try {
  await visitTwice(browser, pageServer.url, true);  // warms the server and the browser
  for (let run = 0; run < runs; ++run) {
    const { cold, cached } = await visitTwice(browser, pageServer.url, true);
    times.cold.push(cold);
    times.cached.push(cached);
    times.baseline.push((await visitTwice(browser, baselineServer.url, false)).cold);
  }
} finally {
  await pageServer.stop();
  await baselineServer.stop();
  await browser.close();
  rmSync(baselineFolder, { recursive: true });
}

console.log("Page weight in bytes (what a static host serves, compressed at its best level):");
console.log("file                       raw     gzip   brotli");
for (const row of weights()) {
  console.log(`${row.name.padEnd(20)}${String(row.raw).padStart(9)}${String(row.gzip).padStart(9)}${String(row.brotli).padStart(9)}`);
}
for (const moment of ["shown", "painted"]) {
  const baseline = median(times.baseline.map((time) => time[moment]));
  console.log(`\nFirst result ${moment === "shown" ? "in its fields" : "painted"}, from navigation, median of ${runs} runs:`);
  for (const [name, values] of [["first visit (cold)", times.cold], ["service worker cache", times.cached], ["baseline page", times.baseline]]) {
    const ms = median(values.map((time) => time[moment]));
    console.log(`${name.padEnd(22)}${ms.toFixed(1).padStart(8)} ms   ${(ms / baseline).toFixed(2)} x baseline`);
  }
}
