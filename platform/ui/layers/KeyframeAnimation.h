#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include "platform/ui/layers/Animation.h"

namespace ui {

// Animates one key path through a list of values. Without key times the values are evenly
// spaced over the duration; with them (one per value, rising from 0 to 1) each value is reached
// at its time. Linear mode interpolates between neighbours, discrete mode holds each value.
class KeyframeAnimation : public Animation {
public:
    enum class CalculationMode { Linear, Discrete };

    KeyframeAnimation() = default;
    explicit KeyframeAnimation(QString keyPath) : m_keyPath(std::move(keyPath)) {}
    KeyframeAnimation(const KeyframeAnimation&) = default;
    std::shared_ptr<Animation> clone() const override { return std::make_shared<KeyframeAnimation>(*this); }

    const QString& keyPath() const { return m_keyPath; }
    void setKeyPath(const QString& k) { m_keyPath = k; }
    const QVariantList& values() const { return m_values; }
    void setValues(const QVariantList& values) { m_values = values; }
    const QList<double>& keyTimes() const { return m_keyTimes; }
    void setKeyTimes(const QList<double>& times) { m_keyTimes = times; }
    CalculationMode calculationMode() const { return m_mode; }
    void setCalculationMode(CalculationMode m) { m_mode = m; }

    // The value at a fraction (0…1) of the duration.
    QVariant valueAtFraction(double fraction) const;

    void apply(double parentTime, LayerProperties& properties) const override;
    std::vector<QString> animatedKeyPaths() const override { return {m_keyPath}; }

private:
    QString m_keyPath;
    QVariantList m_values;
    QList<double> m_keyTimes;
    CalculationMode m_mode = CalculationMode::Linear;
};

} // namespace ui
