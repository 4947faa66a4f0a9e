// The unit tests compiled to wasm run under node, which has no page: SDL asks the navigator for the
// preferred languages and finds none, as on a machine that names none, and a link it opens goes
// nowhere.
if (typeof navigator === 'undefined') globalThis.navigator = { languages: [] };
if (typeof window === 'undefined') globalThis.window = { open: function () { return null; } };
