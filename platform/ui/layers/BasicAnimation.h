#pragma once

#include <QString>
#include <QVariant>

#include "platform/ui/layers/Animation.h"

namespace ui {

// Animates one key path between two values. Which of fromValue, toValue and byValue are set
// decides the span: from→to, from→from+by, to−by→to, from→current, current→to,
// current→current+by, where current is the value the layer shows without this animation.
class BasicAnimation : public Animation {
public:
    BasicAnimation() = default;
    explicit BasicAnimation(QString keyPath) : m_keyPath(std::move(keyPath)) {}
    static std::shared_ptr<BasicAnimation> make(const QString& keyPath)
    {
        return std::make_shared<BasicAnimation>(keyPath);
    }

    std::shared_ptr<Animation> clone() const override { return std::make_shared<BasicAnimation>(*this); }
    BasicAnimation(const BasicAnimation&) = default;

    const QString& keyPath() const { return m_keyPath; }
    void setKeyPath(const QString& k) { m_keyPath = k; }
    const QVariant& fromValue() const { return m_from; }
    void setFromValue(const QVariant& v) { m_from = v; }
    const QVariant& toValue() const { return m_to; }
    void setToValue(const QVariant& v) { m_to = v; }
    const QVariant& byValue() const { return m_by; }
    void setByValue(const QVariant& v) { m_by = v; }

    // The value at a fraction of the span (0 = start, 1 = end), given the current value.
    QVariant valueAtFraction(double fraction, const QVariant& current) const;

    void apply(double parentTime, LayerProperties& properties) const override;
    std::vector<QString> animatedKeyPaths() const override { return {m_keyPath}; }

private:
    QString m_keyPath;
    QVariant m_from, m_to, m_by;
};

} // namespace ui
