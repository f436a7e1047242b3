#pragma once

// Helpers every test binary may use.
namespace virelle::test {

// Points the main bundle at the build's Virelle.app so resource look-ups work outside a bundle.
void installMainBundleOverride(const char* bundlePath);

} // namespace virelle::test
