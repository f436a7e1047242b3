#include "platform/core/UserDefaults.h"

#include "platform/core/NumberBridge.h"

#include <mutex>

namespace platform {

struct UserDefaults::Impl {
    QString path;
    mutable std::mutex mutex;
    QVariantMap values;
    QVariantMap registered;
};

UserDefaults& UserDefaults::standard()
{
    static UserDefaults* store = new UserDefaults(QString());
    return *store;
}

std::shared_ptr<UserDefaults> UserDefaults::suite(const QString&) { return nullptr; }

UserDefaults::UserDefaults(QString filePath, dispatch::Queue*) : d(std::make_unique<Impl>()) { d->path = filePath; }
UserDefaults::~UserDefaults() = default;
QString UserDefaults::filePath() const { return d->path; }
QVariant UserDefaults::object(const QString& key) const
{
    std::lock_guard lock(d->mutex);
    auto it = d->values.find(key);
    if (it != d->values.end())
        return *it;
    return d->registered.value(key);
}
bool UserDefaults::contains(const QString& key) const { return object(key).isValid(); }
bool UserDefaults::boolForKey(const QString& key) const { return NumberBridge::lenientBool(object(key)); }
qint64 UserDefaults::integerForKey(const QString& key) const { return NumberBridge::lenientInteger(object(key)); }
double UserDefaults::doubleForKey(const QString& key) const { return NumberBridge::lenientDouble(object(key)); }
QString UserDefaults::stringForKey(const QString& key) const { return NumberBridge::lenientString(object(key)).value_or(QString()); }
QByteArray UserDefaults::dataForKey(const QString& key) const { return NumberBridge::exactData(object(key)).value_or(QByteArray()); }
QVariantList UserDefaults::arrayForKey(const QString& key) const { return NumberBridge::exactArray(object(key)).value_or(QVariantList()); }
QVariantMap UserDefaults::dictionaryForKey(const QString& key) const { return NumberBridge::exactDictionary(object(key)).value_or(QVariantMap()); }
std::optional<QDateTime> UserDefaults::dateForKey(const QString& key) const { return NumberBridge::exactDate(object(key)); }
std::optional<bool> UserDefaults::boolValue(const QString& key) const { return NumberBridge::exactBool(object(key)); }
std::optional<qint64> UserDefaults::integerValue(const QString& key) const { return NumberBridge::exactInteger(object(key)); }
std::optional<quint64> UserDefaults::unsignedValue(const QString& key) const { return NumberBridge::exactUnsigned(object(key)); }
std::optional<double> UserDefaults::doubleValue(const QString& key) const { return NumberBridge::exactDouble(object(key)); }
std::optional<QString> UserDefaults::stringValue(const QString& key) const { return NumberBridge::exactString(object(key)); }
bool UserDefaults::setObject(const QVariant& value, const QString& key)
{
    std::lock_guard lock(d->mutex);
    if (value.isValid())
        d->values.insert(key, value);
    else
        d->values.remove(key);
    return true;
}
void UserDefaults::setBool(bool value, const QString& key) { setObject(value, key); }
void UserDefaults::setInteger(qint64 value, const QString& key) { setObject(QVariant(qlonglong(value)), key); }
void UserDefaults::setDouble(double value, const QString& key) { setObject(value, key); }
void UserDefaults::setString(const QString& value, const QString& key) { setObject(value, key); }
void UserDefaults::removeObject(const QString& key) { setObject(QVariant(), key); }
void UserDefaults::removeAllObjects()
{
    std::lock_guard lock(d->mutex);
    d->values.clear();
}
void UserDefaults::registerDefaults(const QVariantMap& defaults)
{
    std::lock_guard lock(d->mutex);
    d->registered.insert(defaults);
}
QVariantMap UserDefaults::registeredDefaults() const
{
    std::lock_guard lock(d->mutex);
    return d->registered;
}
QVariantMap UserDefaults::dictionaryRepresentation() const
{
    std::lock_guard lock(d->mutex);
    QVariantMap all = d->registered;
    all.insert(d->values);
    return all;
}
QStringList UserDefaults::storedKeys() const
{
    std::lock_guard lock(d->mutex);
    return d->values.keys();
}
bool UserDefaults::synchronize() { return false; }
QString UserDefaults::lastSaveError() const { return {}; }
QString UserDefaults::loadError() const { return {}; }
QString UserDefaults::damagedFilePath() const { return {}; }
ObserverToken UserDefaults::addObserver(const QString&, KeyObserver) { return {}; }
void UserDefaults::removeObserver(const ObserverToken&) {}

} // namespace platform
