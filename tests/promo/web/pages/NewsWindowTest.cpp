#include <gtest/gtest.h>

#include "platform/ui/app/Window.h"
#include "platform/web/WebEngineLoader.h"
#include "platform/web/WebView.h"
#include "promo/web/HTMLControllerHandlerImp.h"
#include "promo/web/NewsDialogWC.h"
#include "promo/web/NewsDialogWCDelegate.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QTest>

using namespace promo;

namespace {

struct NewsDelegate : NewsDialogWCDelegate {
    std::optional<HTMLDownloaderContentData> content;
    int presented = 0;
    bool newsDialogWCCanShowAutomatically(NewsDialogPresenter&) override { return false; }
    std::optional<HTMLDownloaderContentData> newsDialogWCDownloaderContentData(NewsDialogPresenter&) override
    {
        return content;
    }
    void newsDialogWCWasPresented(NewsDialogPresenter&) override { ++presented; }
};

class NewsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X display";
        ASSERT_TRUE(dir.isValid());
        QFile page(dir.filePath("news.html"));
        ASSERT_TRUE(page.open(QIODevice::WriteOnly));
        page.write("<html><body style='margin:0;background:#22aa66'><h1>News</h1></body></html>");
        page.close();
        HTMLDownloaderContentData content;
        content.embeddedContent = false;
        content.htmlURL = QUrl::fromLocalFile(page.fileName());
        content.contentFolderURL = QUrl::fromLocalFile(dir.path());
        content.contentSize = QSizeF(400, 300);
        delegate.content = content;
        NewsDialogWC::resetPositionToDefault();
        news.setDelegate(&delegate);
    }

    // The window loads its page as it is made.
    void show()
    {
        news.window();
        QObject::connect(news.webView(), &ui::WebView::loadFinished, news.webView(), [this](bool ok) {
            finished = true;
            loadedOk = ok;
        });
        news.showWithPositionAccordingToSavedState();
    }
    void TearDown() override
    {
        if (news.isWindowLoaded())
            news.hideItself();
        ui::WebEngineLoader::setModulePathOverride({});
    }

    // The window's pixel in the middle of its page, as the screen shows it: the page is a
    // window of the web host's inside it, so the window is brought onto the screen first.
    QColor middlePixel()
    {
        ui::Window* window = news.window();
        const QRect screen = window->windowHandle()->screen()->geometry();
        if (!screen.contains(window->frameGeometry()))
            window->move(screen.topLeft());
        const QImage shot = window->windowHandle()->screen()->grabWindow(window->winId()).toImage();
        return shot.pixelColor(shot.width() / 2, shot.height() * 3 / 4);
    }

    QTemporaryDir dir;
    NewsDelegate delegate;
    NewsDialogWC news;
    bool finished = false;
    bool loadedOk = false;
};

// The window is opaque from the start and shows its package's page, drawn by the module's
// engine, through the page handler the program gives it.
TEST_F(NewsWindowTest, OpensOpaqueWithItsPage)
{
    news.setHtmlControllerHandler(std::make_shared<HTMLControllerHandlerImp>(QStringLiteral("news")));
    show();
    ui::Window* window = news.window();
    EXPECT_EQ(delegate.presented, 1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isOpaque());
    EXPECT_FALSE(window->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_GT(window->backgroundColor().toQColor().alpha(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 30000));
    ASSERT_TRUE(loadedOk) << news.webView()->unavailableMessage().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return middlePixel() == QColor(0x22, 0xaa, 0x66); }, 10000))
        << middlePixel().name(QColor::HexArgb).toStdString();

    news.hideItself();
    EXPECT_FALSE(news.visible());
    EXPECT_FALSE(window->isVisible());
    // A closed window keeps no page; the next show loads it again.
    EXPECT_FALSE(news.webView()->hasEngine());
    finished = false;
    news.showWithPositionAccordingToSavedState();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 30000));
    EXPECT_TRUE(loadedOk);
    EXPECT_TRUE(news.webView()->hasEngine());
}

// Without the module the window still opens, opaque, says why in plain words, and closes.
TEST_F(NewsWindowTest, WithoutTheModuleTheWindowSaysWhy)
{
    QTemporaryDir empty;
    ui::WebEngineLoader::setModulePathOverride(empty.filePath("missing.so"));
    show();
    ui::Window* window = news.window();
    ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 10000));
    EXPECT_FALSE(loadedOk);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isOpaque());
    EXPECT_FALSE(news.webView()->hasEngine());
    EXPECT_TRUE(news.webView()->unavailableMessage().contains(QStringLiteral("not installed")));
    EXPECT_EQ(middlePixel().alpha(), 255);

    // Nothing in the window can close it now but Escape (or a click).
    window->makeKeyAndOrderFront();
    if (QTest::qWaitFor([&] { return window->isKeyWindow(); }, 5000)) {
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }, 5000));
        EXPECT_FALSE(news.visible());
    }
    news.hideItself();
    EXPECT_FALSE(window->isVisible());
}

} // namespace
