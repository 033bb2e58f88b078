// The saved tests, kept in the browser's IndexedDB: one object store of tests keyed by a number
// the database gives. The service worker never opens this database, so a new build of the page
// (a new cache) leaves the tests as they were.
//
// Every function answers a promise; a refusal (storage full, no IndexedDB in a private window, an
// open blocked by a tab of an older version) rejects it with a StoreError whose message says what
// the browser refused, in words to show after "the browser refused to store it".
const DATABASE = "orbelin";
const STORE = "tests";
// The schema's version. Each step of `upgrade` brings the database from one version to the
// next and never drops a store, so that the tests saved under an older page are kept.
const VERSION = 1;

// The longest details a saved test holds, as the save form takes them.
export const DETAIL_LENGTHS = { vehicle: 200, odometer: 40, notes: 2000 };

export class StoreError extends Error {}

function refusal(error, fallback) {
  if (!error) return new StoreError(fallback);
  const name = error.name && error.name !== "Error" ? `${error.name}: ` : "";
  return new StoreError(`${name}${error.message || fallback}`);
}

function upgrade(database, oldVersion) {
  if (oldVersion < 1) {
    const store = database.createObjectStore(STORE, { keyPath: "id", autoIncrement: true });
    store.createIndex("savedAt", "savedAt");
  }
}

let opening = null;

// The one connection, opened on first use. `onBlocked` hears when another tab holds an older
// version open; the open goes on once that tab closes.
export function openStore(onBlocked = () => {}) {
  opening ??= new Promise((resolve, reject) => {
    let request;
    try {
      if (typeof indexedDB === "undefined" || indexedDB === null) throw new StoreError("this browser has no IndexedDB");
      request = indexedDB.open(DATABASE, VERSION);
    } catch (error) {
      reject(refusal(error, "IndexedDB is not available"));
      return;
    }
    request.onupgradeneeded = (event) => upgrade(request.result, event.oldVersion);
    request.onblocked = () => onBlocked();
    request.onerror = () => reject(refusal(request.error, "the database could not be opened"));
    request.onsuccess = () => {
      const database = request.result;
      // A newer page in another tab asks for the database: give it up, and open it again on
      // the next use.
      database.onversionchange = () => {
        database.close();
        opening = null;
      };
      database.onclose = () => { opening = null; };
      resolve(database);
    };
  });
  const attempt = opening;
  attempt.catch(() => { if (opening === attempt) opening = null; });
  return attempt;
}

// Runs `work(store)` in one transaction and answers what `work` answered once the transaction
// has committed; an abort (a failed request, the quota) rejects it and leaves nothing written.
async function inTransaction(mode, work) {
  const database = await openStore();
  return new Promise((resolve, reject) => {
    let transaction;
    let answer;
    try {
      transaction = database.transaction(STORE, mode);
      answer = work(transaction.objectStore(STORE));
    } catch (error) {
      try { transaction?.abort(); } catch { /* already finished */ }
      reject(refusal(error, "the transaction could not start"));
      return;
    }
    transaction.oncomplete = () => resolve(typeof answer === "function" ? answer() : answer);
    transaction.onabort = () => reject(refusal(transaction.error, "the transaction was aborted"));
  });
}

// Every saved test, newest first.
export function allTests() {
  return inTransaction("readonly", (store) => {
    const request = store.getAll();
    return () => request.result.sort((a, b) => (a.savedAt < b.savedAt ? 1 : a.savedAt > b.savedAt ? -1 : b.id - a.id));
  });
}

// Saves a test without an id under a new one, or puts back one with its id; answers the id.
export function putTest(test) {
  return inTransaction("readwrite", (store) => {
    const request = store.put(test);
    return () => request.result;
  });
}

// Adds all the tests or none: one transaction. Answers their new ids.
export function addTests(tests) {
  return inTransaction("readwrite", (store) => {
    const requests = tests.map((test) => store.add(test));
    return () => requests.map((request) => request.result);
  });
}

export function deleteTest(id) {
  return inTransaction("readwrite", (store) => { store.delete(id); });
}
