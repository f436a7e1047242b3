#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include "platform/ui/Animation.h"

namespace ui {

// Animates one key path through a list of values. Without key times the values are evenly
// spaced over the duration; with them (one per value, rising from 0 to 1) each value is reached
// at its time. Linear mode interpolates between neighbours, discrete mode holds each value.
class KeyframeAnimation : public Animation {
public:
    enum class CalculationMode { Linear, Discrete };

    KeyframeAnimation() = default;
    explicit KeyframeAnimation(QString keyPath) : keyPath_(std::move(keyPath)) {}
    KeyframeAnimation(const KeyframeAnimation&) = default;
    std::shared_ptr<Animation> clone() const override { return std::make_shared<KeyframeAnimation>(*this); }

    const QString& keyPath() const { return keyPath_; }
    void setKeyPath(const QString& k) { keyPath_ = k; }
    const QVariantList& values() const { return values_; }
    void setValues(const QVariantList& values) { values_ = values; }
    const QList<double>& keyTimes() const { return keyTimes_; }
    void setKeyTimes(const QList<double>& times) { keyTimes_ = times; }
    CalculationMode calculationMode() const { return mode_; }
    void setCalculationMode(CalculationMode m) { mode_ = m; }

    // The value at a fraction (0…1) of the duration.
    QVariant valueAtFraction(double fraction) const;

    void apply(double parentTime, LayerProperties& properties) const override;
    std::vector<QString> animatedKeyPaths() const override { return {keyPath_}; }

private:
    QString keyPath_;
    QVariantList values_;
    QList<double> keyTimes_;
    CalculationMode mode_ = CalculationMode::Linear;
};

} // namespace ui
