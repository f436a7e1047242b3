#pragma once

#include <QString>
#include <QVariantList>

namespace diskaccess {

// Lookup of the disk-access screens' texts in the shared windows' resource bundle: the table's
// text for the key, else the default (also when the bundle or the table is missing).
class DiskAccessStrings {
public:
    DiskAccessStrings() = delete;

    static QString text(const QString& table, const QString& key, const QString& defaultText);
    // The text with its placeholders filled in one pass: an argument that itself holds "%@" stays.
    static QString format(
        const QString& table, const QString& key, const QString& defaultText, const QVariantList& arguments);
    // Each tab becomes five blanks (translations may hold tabs; the layouts do not).
    static QString expandTabs(QString text);
    // The bold step number in front of a step text: "<b>«n»2.«/n»</b> ".
    static QString stepPrefix(int number);
};

} // namespace diskaccess
