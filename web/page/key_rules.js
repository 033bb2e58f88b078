// The window's typing rules on the page's fields: the keys the speed and altitude fields take
// (a refused one explained under its field until the field is left), the refill of an emptied
// speed or altitude field, the other decimal key taken as the page's separator, and a field's
// text selected when the field is taken, so that typing replaces it. The rules' texts come from
// the core with the start-up texts (screen.startUp).
import { showMessages } from "./results_view.js";
import { ALTITUDE_FIELDS, SPEED_FIELDS, field, messages, screen } from "./screen.js";

const ruleOf = (name) => (SPEED_FIELDS.includes(name) ? screen.startUp.keys.speed : screen.startUp.keys.altitude);
const takes = (rule, text) => [...text].every((character) => rule.characters.includes(character));

export const GUARDED_FIELDS = [...SPEED_FIELDS, ...ALTITUDE_FIELDS];

// What an emptied field is refilled with, selected so that the next key replaces it.
export function refillWhenEmptied(name) {
  if (field[name].value !== "") return;
  field[name].value = screen.startUp.refill[SPEED_FIELDS.includes(name) ? "rpm" : name];
  field[name].select();
}

// The fields whose decimal point was refused: the digits typed after it would be its decimals,
// and taken they would make 260.5 rpm into 2605. They are refused with it, until the field is
// left, a text is deleted or the whole text is typed over.
const decimalsRefused = new Set();

function refuseKey(name, text) {
  messages.key[name] = ruleOf(name).message;
  if (/[.,]/.test(text)) decimalsRefused.add(name);
  showMessages();
}

export function forgetRefusedKey(name) {
  decimalsRefused.delete(name);
  if (!messages.key[name]) return;
  messages.key[name] = "";
  showMessages();
}

function takesInsertion(name, event) {
  const input = field[name];
  const replacesAll = input.selectionStart === 0 && input.selectionEnd === input.value.length && input.value !== "";
  if (replacesAll) decimalsRefused.delete(name);
  return takes(ruleOf(name), event.data) && !(decimalsRefused.has(name) && /^[0-9]+$/.test(event.data));
}

// A typed character outside the field's set is dropped and explained under the field until the
// field is left (or the altitude mode changes). The read-only altitude field takes no typing, but
// explains a refused key all the same.
export function guardKeys(name) {
  field[name].addEventListener("beforeinput", (event) => {
    if (event.inputType.startsWith("delete")) decimalsRefused.delete(name);
    if (event.inputType !== "insertText" || event.data === null) return;
    if (takesInsertion(name, event)) return;
    event.preventDefault();
    refuseKey(name, event.data);
  });
  field[name].addEventListener("keydown", (event) => {
    const typed = event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey;
    if (field[name].readOnly && typed && !takes(ruleOf(name), event.key)) refuseKey(name, "");
  });
  field[name].addEventListener("blur", () => forgetRefusedKey(name));
}

// A field taken by a click, a tap or Tab has its whole text selected, so that the next key
// replaces the start-up text or the last test's instead of joining it ("5.0101"). A click in a
// field already taken places the caret, as usual.
export function selectWhenTaken(input) {
  let takenByPointer = false;
  input.addEventListener("pointerdown", () => { takenByPointer = document.activeElement !== input; });
  input.addEventListener("focus", () => input.select());
  input.addEventListener("click", () => {
    if (takenByPointer) input.select();
    takenByPointer = false;
  });
}

// A phone's keypad may offer only '.' or only ',': the other decimal key typed into a reading
// or a limit is the page's separator. Pasted text is taken as it is.
export function takeEitherDecimalKey(input) {
  input.addEventListener("beforeinput", (event) => {
    const other = screen.separator === "," ? "." : ",";
    if (event.inputType !== "insertText" || event.data !== other) return;
    event.preventDefault();
    input.setRangeText(screen.separator, input.selectionStart, input.selectionEnd, "end");
    input.dispatchEvent(new Event("input", { bubbles: true }));
  });
}
