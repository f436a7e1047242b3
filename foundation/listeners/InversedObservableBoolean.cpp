#include "foundation/listeners/InversedObservableBoolean.h"

namespace foundation {

std::shared_ptr<InversedObservableBoolean> InversedObservableBoolean::create(
    std::shared_ptr<ObservableBoolean> observable)
{
    std::shared_ptr<InversedObservableBoolean> b(new InversedObservableBoolean(observable));
    observable->addWithListener(b);
    return b;
}

} // namespace foundation
