// The decimal separator of the browser's language. Its number format is slow to load the first
// time (tens of milliseconds, before anything can be shown), so the page starts from what the
// number format said on an earlier visit (the confirmation it kept) or, on a first visit, from
// the language's name, and asks the number format itself once the first result is on screen.
// Languages whose numbers are written with a decimal comma.
const COMMA_LANGUAGES = new Set(("af az be bg bs ca cs da de el es et eu fi fo fr gl hr hu hy id is it "
  + "ka kk lt lv mk nb nl nn no pl pt ro ru sk sl sq sr sv tr uk uz vi").split(" "));

export function expectedLocaleSeparator(confirmation) {
  const [language, separator] = (confirmation ?? "").split("\n");
  if (language === navigator.language && (separator === "," || separator === ".")) return separator;
  return COMMA_LANGUAGES.has(navigator.language.split("-")[0].toLowerCase()) ? "," : ".";
}

// The same number written with the other decimal separator: its ',' and '.' swapped, which
// swapped back gives the text again.
export const swapSeparators = (text) => text.replace(/[,.]/g, (c) => (c === "," ? "." : ","));

// The number format's separator, with the confirmation to keep for the next visit.
export function askLocaleSeparator() {
  const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
  const separator = parts.find((part) => part.type === "decimal")?.value === "," ? "," : ".";
  return { separator, confirmation: `${navigator.language}\n${separator}` };
}
