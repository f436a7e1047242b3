#pragma once

#include "platform/ui/app/WindowController.h"

namespace controls {

// Loads a transparent window from the nib "TransparentWindowController" of the library.
class TransparentWindowController : public ui::WindowController {
    Q_OBJECT
public:
    explicit TransparentWindowController(QObject* parent = nullptr);

    // The nib's builder; registered on first use unless someone registered that name already.
    static void registerNib();
};

} // namespace controls
