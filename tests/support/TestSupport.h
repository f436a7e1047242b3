#pragma once

#include <QByteArray>
#include <QString>

// Helpers every test binary may use.
namespace virelle::test {

// Writes `bytes` to `path`, making its folder first; a file that cannot be written fails the test.
void writeFile(const QString& path, const QByteArray& bytes);

// Points the main bundle at the build's Virelle.app so resource look-ups work outside a bundle.
void installMainBundleOverride(const char* bundlePath);

} // namespace virelle::test
