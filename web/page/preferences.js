// What the page remembers on the device: the decimal separator the user picked, the one the
// language's number format gave on an earlier visit, and the number of rotors; and the decimal
// separator of the browser's language.
const SEPARATOR_KEY = "orbelin.separator";
const ROTOR_COUNT_KEY = "orbelin.rotors";
const LOCALE_SEPARATOR_KEY = "orbelin.localeSeparator";

// The decimal separator of the browser's language. Its number format is slow to load the first
// time (tens of milliseconds, before anything can be shown), so the page starts from what the
// number format said on an earlier visit (the confirmation it kept) or, on a first visit, from
// the language's name, and asks the number format itself once the first result is on screen.

// Languages whose numbers are written with a decimal comma.
const COMMA_LANGUAGES = new Set(("af az be bg bs ca cs da de el es et eu fi fo fr gl hr hu hy id is it "
  + "ka kk lt lv mk nb nl nn no pl pt ro ru sk sl sq sr sv tr uk uz vi").split(" "));

function expectedLocaleSeparator(confirmation) {
  const [language, separator] = (confirmation ?? "").split("\n");
  if (language === navigator.language && (separator === "," || separator === ".")) return separator;
  return COMMA_LANGUAGES.has(navigator.language.split("-")[0].toLowerCase()) ? "," : ".";
}

// The same number written with the other decimal separator: its ',' and '.' swapped, which
// swapped back gives the text again.
export const swapSeparators = (text) => text.replace(/[,.]/g, (c) => (c === "," ? "." : ","));

// The number format's separator, with the confirmation to keep for the next visit.
function askLocaleSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  const separator = parts.find((part) => part.type === "decimal")?.value === "," ? "," : ".";
  return { separator, confirmation: `${navigator.language}\n${separator}` };
}

// Storage can be refused (a private window, a browser setting): the choice is then not kept.
export function remembered(access) {
  try {
    return access();
  } catch {
    return null;
  }
}

// The separator the user picked, if any.
export function chosenSeparator() {
  const chosen = remembered(() => localStorage.getItem(SEPARATOR_KEY));
  return chosen === "," || chosen === "." ? chosen : null;
}

// The one picked, or else the one the language's number format gave, or else a guess from the
// language's name.
export const startingSeparator = () => chosenSeparator()
  ?? expectedLocaleSeparator(remembered(() => localStorage.getItem(LOCALE_SEPARATOR_KEY)));

export const startingRotorCount = () => (remembered(() => localStorage.getItem(ROTOR_COUNT_KEY)) === "1" ? 1 : 2);

export const keepSeparator = (chosen) => remembered(() => localStorage.setItem(SEPARATOR_KEY, chosen));
export const keepRotorCount = (count) => remembered(() => localStorage.setItem(ROTOR_COUNT_KEY, String(count)));

// The language's own number format has the last word over the separator the page started with,
// unless the user picked one: null then, else its separator, kept for the next visit.
export function localeSeparator() {
  if (chosenSeparator() !== null) return null;
  const { separator, confirmation } = askLocaleSeparator();
  remembered(() => localStorage.setItem(LOCALE_SEPARATOR_KEY, confirmation));
  return separator;
}
