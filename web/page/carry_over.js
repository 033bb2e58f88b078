// The test on screen and the save form's details, kept for this tab when the page is hidden or
// reloads into a new build, and put back after the reload; and the offer of a new build.
import { remembered } from "./preferences.js";

const CARRIED_KEY = "orbelin.carried";

// What the page is (its test, openTest, say); once saving and sharing are mounted, the save
// form's details and the link to a test.
const session = { page: null, details: null, shareLink: null, reloadingIntoNewBuild: false };

// The session keeps what is on screen; for the Reload into a new build, where the browser
// refuses the page its storage, the address keeps the test as a link instead.
function keepScreen() {
  const { page, details, shareLink, reloadingIntoNewBuild } = session;
  const carried = JSON.stringify({ test: page.currentTest(), details: details?.read() ?? null,
    newBuild: reloadingIntoNewBuild });
  const kept = remembered(() => {
    sessionStorage.setItem(CARRIED_KEY, carried);
    return true;
  });
  if (!kept && reloadingIntoNewBuild && shareLink) history.replaceState(null, "", shareLink(page.currentTest()));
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
    session.page.openTest(test);
    if (details) session.details.fill(details);
  } catch (error) {
    session.page.say(`The test on screen before the reload cannot be put back: ${error.message}`);
  }
}

// Once saving and sharing are in place: the test carried over comes back, and the page keeps
// what is on screen whenever it is hidden.
export function carryScreen(page, { details, shareLink }) {
  Object.assign(session, { page, details, shareLink });
  reopenCarried();
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") keepScreen();
  });
}

// The service worker fetches every file of the page again to keep them: only once the page is
// shown and working, so that it never competes with the first visit's own files and frames.
export function keepForOfflineUse(page) {
  session.page = page;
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
      session.reloadingIntoNewBuild = true;
      keepScreen();
      navigator.serviceWorker.addEventListener("controllerchange", () => location.reload(), { once: true });
      waiting.postMessage("take over");
    });
    session.page.say("A new version of the page is ready. ", reload);
  };
  offer();
  registration.addEventListener("updatefound", () => registration.installing?.addEventListener("statechange", offer));
}
