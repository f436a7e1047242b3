/*
 * Keeps one replaceable pointer to the shell's implementation and answers with a built-in object
 * while that pointer is null.
 */
#include "promo/ShellState.h"

namespace promo {

namespace {

class NoShell final : public ShellState {
public:
    quint64 cleanedSize() const override { return 0; }
    bool isNeedShowNewsAutomatically() const override { return true; }
    void showMainWindowAndMakeActive() override {}
};

ShellState*& current()
{
    static ShellState* state = nullptr;
    return state;
}

} // namespace

ShellState& ShellState::shared()
{
    static NoShell fallback;
    return current() ? *current() : fallback;
}

void ShellState::setShared(ShellState* state)
{
    // Passing null brings the fallback back.
    current() = state;
}

} // namespace promo
