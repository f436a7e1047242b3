#include "foundation/listeners/ObservableBooleanWithBlock.h"

namespace foundation {

std::shared_ptr<ObservableBooleanWithBlock> ObservableBooleanWithBlock::create(
    std::shared_ptr<ObservableBoolean> observable, std::function<void(bool)> block)
{
    std::shared_ptr<ObservableBooleanWithBlock> b(new ObservableBooleanWithBlock(std::move(block), observable));
    observable->addWithListener(b);
    return b;
}

} // namespace foundation
