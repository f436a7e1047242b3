#pragma once

#include "foundation/settings/JsonCodable.h"
#include "platform/core/NumberBridge.h"
#include "platform/core/UserDefaults.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>

namespace foundation {

// Values the store keeps as property-list objects (the `simple` strategy).
template <typename T>
concept UserDefaultsCompatible = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T,
    qint64> || std::same_as<T, double> || std::same_as<T, float> || std::same_as<T, QString> || std::same_as<T,
    QDateTime> || std::same_as<T, QByteArray> || std::same_as<T, QVariantList> || std::same_as<T, QVariantMap>;

// Other values (JsonCodable) are kept as the bytes of their JSON form (the `codable` strategy).

// Binds one value to one user-defaults key: read on every access, written on every assignment,
// never flushed here. Anything stored that is not a T reads as the default.
template <typename T>
requires UserDefaultsCompatible<T> || JsonCodable<T>
class UserDefault {
public:
    enum class StorageStrategy { Simple, Codable };

    // `container` null = the standard store; it must outlive the wrapper.
    UserDefault(QString key, T defaultValue, platform::UserDefaults* container = nullptr)
        : m_key(std::move(key)),
          m_defaultValue(std::move(defaultValue)),
          m_container(container ? container : &platform::UserDefaults::standard())
    {
    }

    static constexpr StorageStrategy storageStrategy()
    {
        return UserDefaultsCompatible<T> ? StorageStrategy::Simple : StorageStrategy::Codable;
    }
    const QString& key() const { return m_key; }
    const T& defaultValue() const { return m_defaultValue; }

    T wrappedValue() const
    {
        if constexpr (UserDefaultsCompatible<T>) {
            return simpleRead(m_container->object(m_key)).value_or(m_defaultValue);
        } else {
            const QByteArray bytes = m_container->dataForKey(m_key);
            if (bytes.isEmpty())
                return m_defaultValue;
            // Wrapped in an array so that plain values (numbers, text) parse as well as objects.
            QJsonParseError error;
            const QJsonDocument doc = QJsonDocument::fromJson("[" + bytes + "]", &error);
            if (error.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1)
                return m_defaultValue;
            return T::fromJson(doc.array().at(0)).value_or(m_defaultValue);
        }
    }

    void setWrappedValue(const T& value)
    {
        if constexpr (std::same_as<T, int> || std::same_as<T, qint64>) {
            m_container->setObject(QVariant(qlonglong(value)), m_key); // plist integers are 64-bit
        } else if constexpr (std::same_as<T, float>) {
            m_container->setObject(QVariant(double(value)), m_key);
        } else if constexpr (UserDefaultsCompatible<T>) {
            m_container->setObject(QVariant::fromValue(value), m_key);
        } else {
            const QJsonValue json = value.toJson();
            QByteArray bytes = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact);
            bytes = bytes.mid(1, bytes.size() - 2);
            m_container->setObject(QVariant(bytes), m_key);
        }
    }

private:
    static std::optional<T> simpleRead(const QVariant& o)
    {
        using NB = platform::NumberBridge;
        if constexpr (std::same_as<T, bool>) {
            return NB::exactBool(o);
        } else if constexpr (std::same_as<T, int>) {
            auto v = NB::exactInteger(o);
            if (v && *v >= std::numeric_limits<int>::min() && *v <= std::numeric_limits<int>::max())
                return int(*v);
            return std::nullopt;
        } else if constexpr (std::same_as<T, qint64>) {
            return NB::exactInteger(o);
        } else if constexpr (std::same_as<T, double>) {
            return NB::exactDouble(o);
        } else if constexpr (std::same_as<T, float>) {
            auto v = NB::exactDouble(o);
            return v ? std::optional<float>(float(*v)) : std::nullopt;
        } else if constexpr (std::same_as<T, QString>) {
            return NB::exactString(o);
        } else if constexpr (std::same_as<T, QDateTime>) {
            return NB::exactDate(o);
        } else if constexpr (std::same_as<T, QByteArray>) {
            return NB::exactData(o);
        } else if constexpr (std::same_as<T, QVariantList>) {
            return NB::exactArray(o);
        } else {
            return NB::exactDictionary(o);
        }
    }

    QString m_key;
    T m_defaultValue;
    platform::UserDefaults* m_container;
};

} // namespace foundation
