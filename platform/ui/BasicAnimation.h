#pragma once

#include <QString>
#include <QVariant>

#include "platform/ui/Animation.h"

namespace ui {

// Animates one key path between two values. Which of fromValue, toValue and byValue are set
// decides the span: from→to, from→from+by, to−by→to, from→current, current→to,
// current→current+by, where current is the value the layer shows without this animation.
class BasicAnimation : public Animation {
public:
    BasicAnimation() = default;
    explicit BasicAnimation(QString keyPath) : keyPath_(std::move(keyPath)) {}
    static std::shared_ptr<BasicAnimation> make(const QString& keyPath)
    {
        return std::make_shared<BasicAnimation>(keyPath);
    }

    std::shared_ptr<Animation> clone() const override { return std::make_shared<BasicAnimation>(*this); }
    BasicAnimation(const BasicAnimation&) = default;

    const QString& keyPath() const { return keyPath_; }
    void setKeyPath(const QString& k) { keyPath_ = k; }
    const QVariant& fromValue() const { return from_; }
    void setFromValue(const QVariant& v) { from_ = v; }
    const QVariant& toValue() const { return to_; }
    void setToValue(const QVariant& v) { to_ = v; }
    const QVariant& byValue() const { return by_; }
    void setByValue(const QVariant& v) { by_ = v; }

    // The value at a fraction of the span (0 = start, 1 = end), given the current value.
    QVariant valueAtFraction(double fraction, const QVariant& current) const;

    void apply(double parentTime, LayerProperties& properties) const override;
    std::vector<QString> animatedKeyPaths() const override { return {keyPath_}; }

private:
    QString keyPath_;
    QVariant from_, to_, by_;
};

} // namespace ui
