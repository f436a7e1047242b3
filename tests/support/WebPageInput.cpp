/*
 * Clicks into a web page by one of two routes, chosen by whether the engine widget has a focus
 * proxy in this process.
 */
#include "tests/support/WebPageInput.h"

#include "platform/web/WebView.h"

#include <QProcess>
#include <QTest>
#include <QWidget>

namespace virelle::test {

bool clickInPage(ui::WebView& view, QPoint at)
{
    QWidget* page = view.engineWidget();
    if (!page)
        return false;
    if (QWidget* input = page->focusProxy()) {
        QTest::mouseClick(input, Qt::LeftButton, {}, at);
        return true;
    }
    // xdotool works in screen coordinates, and --sync makes it wait for the pointer to arrive
    // before it clicks.
    const QPoint global = page->mapToGlobal(at);
    return QProcess::execute(QStringLiteral("xdotool"),
               {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(global.x()),
                   QString::number(global.y()), QStringLiteral("click"), QStringLiteral("1")})
        == 0;
}

} // namespace virelle::test
