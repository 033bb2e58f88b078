// The page's first-result marks as the benchmarks read them: set once the first results are in
// their fields, and once the frame that shows them has been painted.
export const MARK = "orbelin-first-result";
export const PAINTED_MARK = "orbelin-first-result-painted";

async function markTime(page, mark) {
  await page.waitForFunction((name) => performance.getEntriesByName(name).length > 0, mark);
  return page.evaluate((name) => performance.getEntriesByName(name)[0].startTime, mark);
}

// Milliseconds from navigation to each mark.
export async function firstResultTimes(page) {
  return { shown: await markTime(page, MARK), painted: await markTime(page, PAINTED_MARK) };
}

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
