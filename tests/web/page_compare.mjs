// Two builds of the page, alternated visit by visit in one run: the measure of a change on a
// machine whose speed drifts. Each visit is a first visit in a fresh profile; its service worker
// is left to finish installing before the next visit starts, so that no visit pays for the one
// before. Prints the medians of the first result in its fields and painted, for each build, and
// the second build's ratio to the first.
//
// Usage: node page_compare.mjs EARLIER_SITE_FOLDER LATER_SITE_FOLDER [RUNS]   (default 15 runs)
import { launchChromium, serveFolder } from "./browser.mjs";
import { firstResultTimes, median } from "./first_result.mjs";

const [earlier, later, runsText] = process.argv.slice(2);
const runs = Number(runsText ?? 15);
const MOMENTS = { shown: "in its fields", painted: "painted" };

async function coldVisit(browser, url) {
  const context = await browser.newContext({ viewport: { width: 360, height: 740 } });
  const page = await context.newPage();
  await page.goto(url);
  const times = await firstResultTimes(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await context.close();
  return times;
}

const browser = await launchChromium();
const servers = [await serveFolder(earlier), await serveFolder(later)];
const times = [[], []];
try {
  for (const server of servers) await coldVisit(browser, server.url);  // warms the servers and the browser
  for (let run = 0; run < runs; ++run) {
    for (const [build, server] of servers.entries()) times[build].push(await coldVisit(browser, server.url));
  }
} finally {
  for (const server of servers) await server.stop();
  await browser.close();
}

console.log(`First result on a first visit, from navigation, median of ${runs} alternated visits:`);
console.log(`${"".padEnd(16)}${"earlier".padStart(10)}${"later".padStart(10)}`);
for (const [moment, name] of Object.entries(MOMENTS)) {
  const [before, after] = times.map((build) => median(build.map((visit) => visit[moment])));
  console.log(`${name.padEnd(16)}${before.toFixed(1).padStart(8)} ms${after.toFixed(1).padStart(8)} ms   ${(after / before).toFixed(2)} x`);
}
