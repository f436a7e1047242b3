/*
 * Brackets the callback with a transaction whose disable flag is set before any change is made.
 */
#include "controls/fx/LayerTransactions.h"

#include "platform/ui/layers/Transaction.h"

namespace controls {

void LayerTransactions::withDisabledActions(const std::function<void()>& changes)
{
    ui::Transaction::begin();
    ui::Transaction::setDisableActions(true);
    if (changes)
        changes();
    ui::Transaction::commit();
}

} // namespace controls
