// The status item reaches into Qt's X11 tray in one place: it finds the icon's own window by
// the class name of Qt's private widget, to know when the picture is on the tray. A Qt update
// that renames or drops that widget must fail here, by name, and not as a late first picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWidget>

namespace {

TEST(QtTrayInternals, TheXEmbedIconIsAWidgetOfTheClassTheStatusItemLooksFor)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X display";
    if (QStandardPaths::findExecutable("trayer").isEmpty())
        GTEST_SKIP() << "trayer is missing";
    if (QSystemTrayIcon::isSystemTrayAvailable())
        GTEST_SKIP() << "a tray host is already running on this display";
    QProcess trayer;
    trayer.start("trayer", {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32"});
    ASSERT_TRUE(trayer.waitForStarted(5000));
    ASSERT_TRUE(QTest::qWaitFor([] { return QSystemTrayIcon::isSystemTrayAvailable(); }, 10000))
        << "trayer did not become the tray host";

    QImage image(22, 22, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QSystemTrayIcon icon(QIcon(QPixmap::fromImage(image)));
    icon.show();
    const auto trayWidget = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qstrcmp(w->metaObject()->className(), "QSystemTrayIconSys") == 0)
                return w;
        return static_cast<QWidget*>(nullptr);
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return trayWidget() != nullptr; }, 5000))
        << "Qt's X11 tray icon is no longer a top-level QSystemTrayIconSys: StatusItem::embeddedWidget() "
           "must find it another way";
    icon.hide();
    trayer.kill();
    trayer.waitForFinished(5000);
}

} // namespace
