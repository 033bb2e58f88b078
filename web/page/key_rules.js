// The window's typing rules on the page's fields: the keys the speed and altitude fields take
// (a refused one explained under its field), the refill of an emptied speed or altitude field,
// and the other decimal key taken as the page's separator. The rules' texts come from the core
// with the start-up texts (screen.startUp).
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

function refuseKey(name) {
  messages.key[name] = ruleOf(name).message;
  showMessages();
}

export function forgetRefusedKey(name) {
  if (!messages.key[name]) return;
  messages.key[name] = "";
  showMessages();
}

// A typed character outside the field's set is dropped and explained under the field, until the
// field takes a key or is left. The read-only altitude field takes no typing, but explains a
// refused key all the same, until a key it would take.
export function guardKeys(name) {
  field[name].addEventListener("beforeinput", (event) => {
    if (event.inputType !== "insertText" || event.data === null) return;
    if (takes(ruleOf(name), event.data)) return;
    event.preventDefault();
    refuseKey(name);
  });
  field[name].addEventListener("keydown", (event) => {
    const typed = event.key.length === 1 && !event.ctrlKey && !event.metaKey && !event.altKey;
    if (!field[name].readOnly || !typed) return;
    if (takes(ruleOf(name), event.key)) forgetRefusedKey(name);
    else refuseKey(name);
  });
  field[name].addEventListener("blur", () => forgetRefusedKey(name));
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
