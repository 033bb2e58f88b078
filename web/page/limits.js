// The user's own limits, typed in the results' unit. A change of that unit converts them (by the
// core) from the texts last typed, so that the verdict stays the same and going back to the unit
// typed in gives back the very texts typed.
import { core } from "./core_binding.js";
import { swapSeparators } from "./preferences.js";
import { $, field, limitFields, screen, unitLabel } from "./screen.js";

// Each limit as last typed, with the unit it was typed in.
const limitsTyped = { minimum: { text: "", unit: 0 }, spread: { text: "", unit: 0 } };

export function rememberLimit(name) {
  limitsTyped[name] = { text: limitFields[name].value, unit: field.unit.selectedIndex };
}

export function convertLimits() {
  const unit = field.unit.selectedIndex;
  for (const [name, input] of Object.entries(limitFields)) {
    const typed = limitsTyped[name];
    if (typed.unit === unit) {
      input.value = typed.text;
      continue;
    }
    const converted = core.limitInUnit(typed.text, screen.separator, typed.unit, unit);
    if (converted !== null) input.value = converted;
  }
}

export function showLimitsUnit() {
  $("limits-unit").textContent = unitLabel();
}

export const limitTexts = () => ({ minimum: limitFields.minimum.value, spread: limitFields.spread.value });

// An opened test's limits, typed in its unit.
export function openLimits(limits) {
  limitFields.minimum.value = limits?.minimum ?? "";
  limitFields.spread.value = limits?.spread ?? "";
  for (const name of Object.keys(limitFields)) rememberLimit(name);
}

// The limits as typed and as shown, written with the other separator.
export function swapLimitSeparators() {
  for (const input of Object.values(limitFields)) input.value = swapSeparators(input.value);
  for (const typed of Object.values(limitsTyped)) typed.text = swapSeparators(typed.text);
}
