/*
 * Checks what ui::DragSession::run offers, returns and reports, with a lambda installed as the
 * runner that gets the QDrag and answers with a drop action. RunnerScope must install the lambda
 * before run is called. RecordingSource supplies the offered mask and logs the begin and end
 * calls, so a test can compare the returned operation with the one the source was told.
 */
#include "platform/ui/views/DragSession.h"
#include "platform/ui/views/View.h"

#include <gtest/gtest.h>

#include <QDrag>
#include <QMimeData>

namespace {

struct RecordingSource final : ui::DraggingSource {
    unsigned mask = ui::DragOperationLink;
    QStringList events;
    // Starts at a value the tests don't expect, so a missing end call fails the comparison.
    unsigned endedWith = 99;
    unsigned draggingSourceOperationMask() const override { return mask; }
    void draggingSessionWillBegin() override { events << QStringLiteral("begin"); }
    void draggingSessionEnded(unsigned operation) override
    {
        events << QStringLiteral("end");
        endedWith = operation;
    }
};

// The destructor puts back an empty runner, because the test lambdas capture locals by reference
// and must not outlive the test that made them.
struct RunnerScope {
    explicit RunnerScope(ui::DragSession::Runner runner) { ui::DragSession::setRunnerForTesting(std::move(runner)); }
    ~RunnerScope() { ui::DragSession::setRunnerForTesting({}); }
};

} // namespace

TEST(DragSession, OffersOnlyTheSourcesOperationsAndCarriesTheUrls)
{
    ui::View view(ui::Rect(0, 0, 64, 64));
    RecordingSource source;
    QList<QUrl> seenUrls;
    Qt::DropActions seenOffer;
    RunnerScope scope([&](QDrag& drag, Qt::DropActions offered) {
        seenUrls = drag.mimeData()->urls();
        seenOffer = offered;
        return Qt::LinkAction;
    });
    const QUrl entry = QUrl::fromLocalFile(QStringLiteral("/usr/share/applications/virelle.desktop"));
    const unsigned taken = ui::DragSession::run(&view, {{entry}, QImage()}, source);
    EXPECT_EQ(taken, unsigned(ui::DragOperationLink));
    EXPECT_EQ(seenUrls, QList<QUrl>{entry});
    EXPECT_EQ(seenOffer, Qt::DropActions(Qt::LinkAction));
    EXPECT_EQ(source.events, (QStringList{QStringLiteral("begin"), QStringLiteral("end")}));
    EXPECT_EQ(source.endedWith, unsigned(ui::DragOperationLink));
}

TEST(DragSession, RefusedOrOverreachingDropsEndWithNone)
{
    ui::View view(ui::Rect(0, 0, 64, 64));
    struct Case {
        const char* name;
        Qt::DropAction answer;
    };
    // The source offers only a link, so a runner that answers with a move must come back as none,
    // just like a refusal.
    for (const Case& c : {Case{"refused", Qt::IgnoreAction}, Case{"takes a move it was not offered", Qt::MoveAction}}) {
        RecordingSource source;
        RunnerScope scope([&](QDrag&, Qt::DropActions) { return c.answer; });
        EXPECT_EQ(ui::DragSession::run(&view, {{QUrl(QStringLiteral("file:///x"))}, QImage()}, source),
            unsigned(ui::DragOperationNone))
            << c.name;
        EXPECT_EQ(source.endedWith, unsigned(ui::DragOperationNone)) << c.name;
    }
}

TEST(DragSession, NothingOfferedOrNoViewStartsNoDrag)
{
    RecordingSource source;
    bool ran = false;
    RunnerScope scope([&](QDrag&, Qt::DropActions) {
        ran = true;
        return Qt::CopyAction;
    });
    // The first call has a link mask but no view; the second has a view but an empty mask. Both
    // share the runner and source, so the checks at the end cover the two together.
    EXPECT_EQ(ui::DragSession::run(nullptr, {}, source), unsigned(ui::DragOperationNone));
    ui::View view;
    source.mask = ui::DragOperationNone;
    EXPECT_EQ(ui::DragSession::run(&view, {}, source), unsigned(ui::DragOperationNone));
    EXPECT_FALSE(ran);
    EXPECT_TRUE(source.events.isEmpty());
}
