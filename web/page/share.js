// A test as a link: the page's address with the test's inputs in its fragment (never its
// results, which the page calculates again), and the Share button that sends the link with the
// core's plain-text report. The fragment starts with its format's version, t=1; the rest are
// URLSearchParams: sep, engine, unit, altunit, alt, a1 a2 a3 arpm (the front rotor, or the only
// one), b1 b2 b3 brpm (the rear rotor), min and spread (the user's limits, when given), tester
// ("results" or a factor; none for the maker's own), gauge and speedtol (the tolerances, when
// given). A link without the last three opens with the maker's tester and no tolerance.
import { element, statusLine } from "./elements.js";

const VERSION = "1";
const ROTOR_KEYS = ["a", "b"];
const LONGEST_TEXT = 32767;

export function shareLink(inputs) {
  const fields = new URLSearchParams({ t: VERSION, sep: inputs.separator, engine: inputs.engine,
    unit: inputs.unit, altunit: inputs.altitudeUnit, alt: inputs.altitude });
  inputs.rotors.forEach((rotor, at) => {
    rotor.readings.forEach((reading, face) => fields.set(`${ROTOR_KEYS[at]}${face + 1}`, reading));
    fields.set(`${ROTOR_KEYS[at]}rpm`, rotor.rpm);
  });
  if (inputs.limits.minimum !== "") fields.set("min", inputs.limits.minimum);
  if (inputs.limits.spread !== "") fields.set("spread", inputs.limits.spread);
  const judging = inputs.judging ?? {};
  if (![undefined, "", "maker"].includes(judging.tester)) fields.set("tester", judging.tester);
  if (judging.gauge) fields.set("gauge", judging.gauge);
  if (judging.speed) fields.set("speedtol", judging.speed);
  const url = new URL(location.href);
  url.hash = fields.toString();
  return url.href;
}

const LINK_FAILURE = "The test in this link cannot be opened: ";
class BrokenLink extends Error {}
const broken = (what) => new BrokenLink(`${LINK_FAILURE}${what}. The page opens as usual.`);

// What the page says of a link it could not open: the fault found in the fragment, or else what
// the page refused in its test (an engine it does not list).
export const linkFailure = (error) => (error instanceof BrokenLink ? error.message
  : `${LINK_FAILURE}${error.message} The page opens as usual.`);

// The inputs of a link's fragment ("#t=1&..."), or an Error saying plainly what is wrong with it.
export function testFromFragment(hash) {
  const fields = new URLSearchParams(hash.replace(/^#/, ""));
  const version = fields.get("t");
  if (version === null) throw broken("the link holds no test");
  if (version !== VERSION) throw broken(`it was made by another version of the page (format ${version})`);
  const text = (name, { optional = false, allowed = null } = {}) => {
    const value = fields.get(name);
    if (value === null) {
      if (optional) return "";
      throw broken(`it has no '${name}'`);
    }
    if (value.length > LONGEST_TEXT) throw broken(`its '${name}' is too long`);
    if (/[\r\n]/.test(value)) throw broken(`its '${name}' holds a line break`);
    if (allowed && !allowed.includes(value)) throw broken(`its '${name}' is '${value}', not ${allowed.map((choice) => `'${choice}'`).join(" or ")}`);
    return value;
  };
  const rotors = ROTOR_KEYS.filter((key) => key === "a" || [1, 2, 3, "rpm"].some((part) => fields.has(`${key}${part}`)))
    .map((key) => ({ readings: [1, 2, 3].map((face) => text(`${key}${face}`)), rpm: text(`${key}rpm`) }));
  return {
    separator: text("sep", { allowed: [",", "."] }),
    engine: text("engine"),
    unit: text("unit"),
    altitudeUnit: text("altunit", { allowed: ["meters", "feet"] }),
    altitude: text("alt"),
    rotors,
    limits: { minimum: text("min", { optional: true }), spread: text("spread", { optional: true }) },
    judging: { tester: text("tester", { optional: true }), gauge: text("gauge", { optional: true }),
      speed: text("speedtol", { optional: true }) },
  };
}

// Copies through the asynchronous clipboard; where it is refused, the older copy command on a
// selected field is the last resort.
async function copy(text) {
  try {
    await navigator.clipboard.writeText(text);
  } catch (error) {
    const name = error?.name ?? "Error";
    throw new Error(navigator.clipboard ? `${name}: ${error.message}` : "this browser gives the page no clipboard");
  }
}

export function mountShare(container, page) {
  const button = element("button", { type: "button", className: "share-button", textContent: "Share this test" });
  const link = element("input", { className: "share-link", readOnly: true, "aria-label": "Link to this test" });
  const fallback = element("p", { className: "share-fallback", hidden: true },
    element("span", { textContent: "Copy the link yourself: " }), link);
  // What became of the test is said beside the button, where the eyes are.
  const status = statusLine("share-status");
  container.classList.add("share");
  container.replaceChildren(button, status.line, fallback);

  button.addEventListener("click", async () => {
    const inputs = page.currentTest();
    const url = shareLink(inputs);
    const text = page.reportText(inputs);
    const shared = { title: "Compression test", text, url };
    fallback.hidden = true;
    if (navigator.share && navigator.canShare?.(shared)) {
      try {
        await navigator.share(shared);
        status.show("Shared the test.");
        return;
      } catch (error) {
        if (error?.name === "AbortError") {
          status.show("The test was not shared.");
          return;
        }
      }
    }
    try {
      await copy(`${text.trimEnd()}\n\n${url}\n`);
      status.show("Copied the link to this test and its report to the clipboard.");
    } catch (error) {
      link.value = url;
      fallback.hidden = false;
      status.show(`The browser refused the clipboard (${error.message}); the link is below to copy yourself.`);
    }
  });
}
