#pragma once

#include <QString>
#include <QVariantList>

namespace preferences {

// One strings table of the main bundle, looked up at every call (a language change shows at the
// next one), with the English text as the fallback. Templates go through the one safe
// formatter, never through printf.
class StringTable {
public:
    explicit StringTable(QString name) : m_name(std::move(name)) {}

    QString text(const QString& key, const QString& english) const;
    QString format(const QString& key, const QString& english, const QVariantList& arguments) const;
    const QString& name() const { return m_name; }

private:
    QString m_name;
};

} // namespace preferences
