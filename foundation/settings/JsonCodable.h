#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <concepts>
#include <optional>

namespace foundation {

// A record that turns into JSON and back: `QJsonValue toJson() const` and
// `static std::optional<T> fromJson(const QJsonValue&)`.
template <typename T>
concept JsonCodable = requires(const T& v, const QJsonValue& j)
{
    {
        v.toJson()
        } -> std::convertible_to<QJsonValue>;
    {
        T::fromJson(j)
        } -> std::same_as<std::optional<T>>;
};

class JSONObject {
public:
    // The record as compact UTF-8 JSON; none when it is not an object or array.
    template <JsonCodable T>
    static std::optional<QString> jsonString(const T& record)
    {
        const QJsonValue v = record.toJson();
        if (v.isObject())
            return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
        if (v.isArray())
            return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
        return std::nullopt;
    }
    // None on any decoding error.
    template <JsonCodable T>
    static std::optional<T> fromJSONData(const QByteArray& data)
    {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
        if (error.error != QJsonParseError::NoError)
            return std::nullopt;
        return T::fromJson(doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array()));
    }
    template <JsonCodable T>
    static std::optional<T> fromJSONString(const QString& text)
    {
        return fromJSONData<T>(text.toUtf8());
    }
};

} // namespace foundation
