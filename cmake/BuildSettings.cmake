# The release, and the addresses and identifiers that differ between builds; written into
# generated/build_settings.h, the desktop files and the packages. Read before project(), which takes the
# version from here.

# The one place the version lives: --version, the AppStream metadata and the packages' names take it.
set(JETLANE_VERSION 0.1.0)
# The day this version was released, for the AppStream metadata and the package's changelog.
set(JETLANE_RELEASE_DATE 2026-12-24)

set(JETLANE_STORE_ADDRESS "https://play.google.com" CACHE STRING "App store address; pages live under /store/apps/details")
set(JETLANE_PRIVACY_POLICY_ADDRESS "https://example.com/jetlane/privacy" CACHE STRING "Privacy-policy page")
set(JETLANE_PACKAGE "com.zivrantol" CACHE STRING "This game's package on the store")
set(JETLANE_APP_ID "com.zivrantol.jetlane" CACHE STRING "The desktop's name for the game: its desktop entry, icon and AppStream component")
set(JETLANE_BANNER_AD_UNIT "banner-test-unit" CACHE STRING "Banner ad unit identifier")
set(JETLANE_INTERSTITIAL_AD_UNIT "interstitial-test-unit" CACHE STRING "Interstitial ad unit identifier")
set(JETLANE_REWARDED_AD_UNIT "rewarded-test-unit" CACHE STRING "Rewarded ad unit identifier")
set(JETLANE_MAINTAINER "Zivrantol <jetlane@zivrantol.example>" CACHE STRING "Who answers for the Debian package: name <address>")
