#pragma once

#include "foundation/listeners/ObservableBoolean.h"

#include <functional>
#include <memory>

namespace foundation {

// Calls a block with the new value after each change of one boolean (not at creation).
// Create with create().
class ObservableBooleanWithBlock final : public ObservableBooleanListener {
public:
    static std::shared_ptr<ObservableBooleanWithBlock> create(
        std::shared_ptr<ObservableBoolean> observable, std::function<void(bool)> block);
    ~ObservableBooleanWithBlock() override { m_observableBoolean->removeWithListener(this); }

    void observableBooleanValueChanged(ObservableBoolean& changed) override
    {
        if (&changed == m_observableBoolean.get())
            m_block(changed.value());
    }

private:
    ObservableBooleanWithBlock(std::function<void(bool)> block, std::shared_ptr<ObservableBoolean> o)
        : m_block(std::move(block)), m_observableBoolean(std::move(o))
    {
    }
    std::function<void(bool)> m_block;
    std::shared_ptr<ObservableBoolean> m_observableBoolean;
};

} // namespace foundation
