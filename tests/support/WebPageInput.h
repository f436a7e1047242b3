#pragma once

#include <QPoint>

namespace ui {
class WebView;
}

namespace virelle::test {

// A user's left click at `at` in the view's page: through the X server when the page runs in
// the web host (its window takes the input there), as a Qt event when it runs in this process.
// False when the click could not be made.
bool clickInPage(ui::WebView& view, QPoint at);

} // namespace virelle::test
