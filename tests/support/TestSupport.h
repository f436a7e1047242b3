#pragma once

#include <QByteArray>
#include <QString>

// Helpers every test binary may use.
namespace virelle::test {

// Writes `bytes` to `path`, making its folder first; a file that cannot be written fails the test.
void writeFile(const QString& path, const QByteArray& bytes);

// Points the main bundle at the build's Virelle.app so resource look-ups work outside a bundle.
void installMainBundleOverride(const char* bundlePath);

// Puts the process in a user locale (LC_ALL, as QApplication does with setlocale(LC_ALL, "")) for
// its lifetime, e.g. "de_DE.UTF-8". A locale the system lacks is built with localedef into a
// private folder first. Back to "C" at the end.
class UserLocale {
public:
    explicit UserLocale(const char* name);
    ~UserLocale();
    UserLocale(const UserLocale&) = delete;
    UserLocale& operator=(const UserLocale&) = delete;
    // Whether the locale is in force; the reason when not.
    bool active() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }

private:
    QString m_error;
};

} // namespace virelle::test
