#pragma once

#include <QtGlobal>

namespace promo {

// The shell's stored values that promotion reads, and the one shell action it triggers. The
// shell owns them; it hands an implementation in at start-up (setShared).
class ShellState {
public:
    virtual ~ShellState() = default;
    // The total of bytes freed so far.
    virtual quint64 cleanedSize() const = 0;
    // The setting to show news by themselves.
    virtual bool isNeedShowNewsAutomatically() const = 0;
    // Opens the panel and makes the application active ("ShowMainWindowAndMakeActive").
    virtual void showMainWindowAndMakeActive() = 0;

    // The shell's implementation; until one is set, a stand-in that answers 0, yes and does
    // nothing. Not owned; it must outlive its use.
    static ShellState& shared();
    static void setShared(ShellState* state);
};

} // namespace promo
