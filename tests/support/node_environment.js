// The unit tests compiled to wasm run under node, which has no page: SDL asks the navigator for the
// preferred languages and finds none, as on a machine that names none, and a link it opens goes
// nowhere.
if (typeof navigator === 'undefined') globalThis.navigator = { languages: [] };
if (typeof window === 'undefined') globalThis.window = { open: function () { return null; } };
// Some tests ask what only a desktop answers (a desktop without a link opener, the language and the
// folders its environment names, a folder root may not write, a pipe, a device or a full disk to write
// to, threads of its own), so a run with no filter of its own leaves them out.
if (!process.argv.some(function (arg) { return arg.startsWith('--gtest_filter'); })) {
  Module.arguments = process.argv.slice(2).concat(
    '--gtest_filter=-ExecutableSearchTest.TheSdlOpenerSaysSoWhenTheDesktopHasNoOpener:' +
      'SystemLanguageTest.ThePreferredLocaleGivesTheLanguageAndAnOverrideWins:' +
      'Folders/UnusableFolderTest.KeepsValuesInMemoryLogsOnceAndTouchesNothing/ReadOnlyFolder:' +
      'FileLocationsTest.TheUserDataFolderFollowsTheXdgRules:' +
      'PlainFileTest.NeverReplacesAnythingButAPlainFile:' +
      'PlainFileTest.AWriteThatDoesNotAllFitFailsAndLeavesWhatWasThere:' +
      'Runtimes/SideBySideRuntimesTest.EachRaceEndsAsItWouldAlone/MadeOnOneThreadFlownOnTwo:' +
      'Runtimes/SideBySideRuntimesTest.EachRaceEndsAsItWouldAlone/MadeAndFlownOnTwoThreads:' +
      'AudioClipTest.ARecipeRunsOnceWhicheverThreadAsksFirst');
}
