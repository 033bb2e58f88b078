// Debian's Chromium, headless, as the page's tests and benchmark drive it; never a browser of
// the driver's own. A fresh profile every time.
import { spawn } from "node:child_process";
import { once } from "node:events";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { chromium } from "playwright-core";

const CHROMIUM_ARGUMENTS = ["--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync"];

export function launchChromium() {
  return chromium.launch({ executablePath: "/usr/bin/chromium", headless: true, args: CHROMIUM_ARGUMENTS });
}

// Python's static server on a free port of the loopback interface, serving one folder. Its
// output is read for as long as it runs: a closed pipe would end it.
export async function serveFolder(folder) {
  const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory", folder],
    { stdio: ["ignore", "pipe", "ignore"] });
  const url = await new Promise((resolve, reject) => {
    let output = "";
    server.stdout.on("data", (chunk) => {
      output += chunk;
      const port = output.match(/port (\d+)/);
      if (port) resolve(`http://127.0.0.1:${port[1]}/`);
    });
    server.on("exit", () => reject(new Error("the static server did not start")));
  });
  return { url, stop: () => stopServer(server) };
}

async function stopServer(server) {
  if (server.exitCode !== null) return;
  server.kill();
  await once(server, "exit");
}

export async function openPage(browser, url, options = {}) {
  const context = await browser.newContext({ viewport: { width: 360, height: 740 }, ...options });
  const page = await context.newPage();
  page.on("pageerror", (error) => { throw error; });
  await page.goto(url);
  await waitUntilReady(page);
  return { context, page };
}

// Types into a field, by its id, as a user does: all of it selected, then the keys.
export async function typeInto(page, id, text) {
  await page.focus(`#${id}`);
  await page.keyboard.press("Control+A");
  if (text === "") await page.keyboard.press("Backspace");
  else await page.keyboard.type(text);
}

export function waitUntilReady(page) {
  return page.waitForFunction(() => document.getElementById("calculator")?.getAttribute("aria-busy") === "false");
}

// axe-core put into a page past its Content-Security-Policy, which runs no script the page did not
// bring itself: evaluated through the browser's own protocol, as in its developer console.
export async function addAxe(page) {
  const axe = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
  await page.evaluate(axe);
}
