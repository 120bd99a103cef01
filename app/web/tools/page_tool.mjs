// What the page's measuring tools share: a failure said in one line, and the end-to-end tests'
// kit, which drives the browser with the e2e folder's packages.

// A function that says what went wrong, as the named tool, and ends it.
export function failureOf(tool) {
  return (message) => {
    console.error(`${tool}: ${message}`);
    process.exit(2);
  };
}

export function loadKitchen(fail) {
  return import('../e2e/kitchen.mjs').catch((error) =>
    fail(error.code === 'ERR_MODULE_NOT_FOUND' ? 'run npm ci in app/web/e2e first' : error.message));
}
