// The altitude's two fields, meters and feet: the one typed into is converted into the other by
// the core, and the altitude mode says which of them takes typing.
import { core } from "./core_binding.js";
import { refillWhenEmptied } from "./key_rules.js";
import { showMessages } from "./results_view.js";
import { field, messages, screen } from "./screen.js";

export function convertAltitude(from) {
  const to = from === "meters" ? "feet" : "meters";
  const outcome = core.convertAltitude(field[from].value, screen.separator, from === "meters");
  if (outcome.converted) {
    field[to].value = outcome.text;
    messages.conversion[from] = "";
    messages.conversion[to] = "";
  } else {
    messages.conversion[from] = outcome.message;
  }
}

export function onAltitudeTyped(name) {
  if (field[name].readOnly) return;
  screen.altitudeSource = name;
  refillWhenEmptied(name);
  convertAltitude(name);
}

// Meters typed in meters mode; feet in feet mode (and with no mode picked, as in the window).
// A failed conversion of the field no longer typed into no longer applies, and neither do the
// refused keys.
export function onAltitudeModeChanged() {
  const meters = field.altitudeUnit.selectedIndex === 0;
  for (const [name, typed] of [["meters", meters], ["feet", !meters]]) {
    field[name].readOnly = !typed;
    field[name].classList.toggle("typed", typed);
    field[name].classList.toggle("locked", !typed);
    messages.key[name] = "";
    if (!typed) messages.conversion[name] = "";
  }
  if (meters) screen.altitudeSource = "meters";
  showMessages();
}

// An opened test's altitude, in the unit it was typed in.
export function openAltitude(unit, text) {
  field.altitudeUnit.selectedIndex = unit === "feet" ? 1 : 0;
  onAltitudeModeChanged();
  screen.altitudeSource = unit === "feet" ? "feet" : "meters";
  field[screen.altitudeSource].value = text;
  convertAltitude(screen.altitudeSource);
}
