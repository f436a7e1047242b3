#pragma once

#include <QString>

namespace foundation {

// Keeps a long piece of work from being throttled for as long as the object lives. Linux does
// not throttle background processes, so this only records that the activity is under way.
class ZTProcessActivity {
public:
    explicit ZTProcessActivity(QString reason);
    ~ZTProcessActivity();
    ZTProcessActivity(const ZTProcessActivity&) = delete;
    ZTProcessActivity& operator=(const ZTProcessActivity&) = delete;

    const QString& reason() const { return m_reason; }
    // Activities begun and not yet ended in this process.
    static int activeCount();

private:
    QString m_reason;
};

} // namespace foundation
