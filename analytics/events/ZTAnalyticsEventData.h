/*
 * Carries an event's category, action, label and extra parameters from the caller to the payload,
 * which uses the category as the event's name. There are no setters, so a different event needs a
 * new object.
 */
#pragma once

#include <QMap>
#include <QString>

#include <optional>

namespace analytics {

// One event as the host describes it; fixed at creation.
class ZTAnalyticsEventData {
public:
    ZTAnalyticsEventData(QString category, std::optional<QString> action, std::optional<QString> label,
        QMap<QString, QString> customParams = {})
        : m_category(std::move(category)),
          m_action(std::move(action)),
          m_label(std::move(label)),
          m_customParams(std::move(customParams))
    {
    }

    const QString& category() const { return m_category; }
    const std::optional<QString>& action() const { return m_action; }
    const std::optional<QString>& label() const { return m_label; }
    // Carried with the event, never sent.
    const QMap<QString, QString>& customParams() const { return m_customParams; }

private:
    QString m_category;
    // None, here or in the label, is sent as "-", while an empty string is sent as it is.
    std::optional<QString> m_action;
    std::optional<QString> m_label;
    QMap<QString, QString> m_customParams;
};

} // namespace analytics
