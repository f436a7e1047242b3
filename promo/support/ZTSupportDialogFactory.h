#pragma once

#include <memory>

namespace promo {

class ZTSupportDialogWC;

// Builds the support dialog with this application's looks; Send opens a support mail through
// the promotion manager's mail service.
class ZTSupportDialogFactory {
public:
    static std::unique_ptr<ZTSupportDialogWC> generateSupportDialog();
};

} // namespace promo
