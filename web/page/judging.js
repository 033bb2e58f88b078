// How the readings were taken, as the user states it: the tester (the maker's own, one like the
// results assume, or a factor of the user's own) and the gauge's and cranking speed's
// tolerances. A test holds them as the texts the core reads: the tester "maker", "results" or
// the factor typed; a test without them (saved or linked before they existed) opens with the
// maker's tester and no tolerance.
import { swapSeparators } from "./preferences.js";
import { $, judgingFields, screen } from "./screen.js";

const NAMED_TESTERS = ["maker", "results"];

// The factor's field is shown with its choice only.
export function showTesterChoice() {
  $("tester-factor-cell").hidden = judgingFields.tester.value !== "factor";
  $("tester-factor-range").textContent = `1 to 1${screen.separator}5`;
}

export function judgingTexts() {
  const { tester, factor, gauge, speed } = judgingFields;
  return { tester: tester.value === "factor" ? factor.value : tester.value, gauge: gauge.value, speed: speed.value };
}

export function openJudging(judging) {
  const tester = judging?.tester ?? "";
  const named = tester === "" ? "maker" : tester;
  judgingFields.tester.value = NAMED_TESTERS.includes(named) ? named : "factor";
  judgingFields.factor.value = NAMED_TESTERS.includes(named) ? "" : tester;
  judgingFields.gauge.value = judging?.gauge ?? "";
  judgingFields.speed.value = judging?.speed ?? "";
  showTesterChoice();
}

// The texts typed, written with the other separator.
export function swapJudgingSeparators() {
  for (const name of ["factor", "gauge", "speed"]) judgingFields[name].value = swapSeparators(judgingFields[name].value);
}
