#include <gtest/gtest.h>

#include "platform/ui/app/Window.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/TableView.h"
#include "platform/ui/controls/TextField.h"
#include "platform/ui/views/KeyViewLoop.h"

#include <QLineEdit>

namespace {

using namespace ui;

Button* button(View* parent, const QString& title, const Rect& frame)
{
    auto* b = Button::buttonWithTitle(title, {});
    b->setFrame(frame);
    parent->addSubview(b);
    return b;
}

QStringList names(const KeyViewLoop& loop)
{
    QStringList out;
    for (QWidget* w : loop.stops()) {
        if (auto* b = qobject_cast<Button*>(w))
            out << b->title();
        else if (auto* v = qobject_cast<View*>(w))
            out << v->accessibilityLabel();
        else
            out << w->objectName();
    }
    return out;
}

// The window reads top to bottom, and a line leading to trailing, whatever order the views were
// made in; a control beside a taller one shares its line.
TEST(KeyViewLoop, StopsFollowTheReadingOrderNotTheOrderOfMaking)
{
    Window w(Rect(0, 0, 300, 200), WindowStyleMaskBorderless);
    View* content = w.contentView();
    auto* header = new View(Rect(0, 150, 300, 50));
    content->addSubview(header);
    button(header, QStringLiteral("close"), Rect(260, 15, 20, 20));
    button(header, QStringLiteral("gear"), Rect(230, 10, 20, 30));
    button(content, QStringLiteral("last"), Rect(10, 10, 100, 24));
    button(content, QStringLiteral("middle right"), Rect(150, 80, 100, 24));
    button(content, QStringLiteral("middle left"), Rect(10, 82, 100, 30));
    auto* label = TextField::labelWithString(QStringLiteral("a label"));
    label->setFrame(Rect(10, 120, 100, 20));
    content->addSubview(label);

    EXPECT_EQ(names(KeyViewLoop(&w)), (QStringList{"gear", "close", "middle left", "middle right", "last"}));
}

// Only what the user can reach now is a stop: hidden, faded-out and disabled controls are passed
// over, a table is one stop (its rows are not walked), and a plain Qt editor takes Tab too.
TEST(KeyViewLoop, PassesOverWhatCannotBeReached)
{
    Window w(Rect(0, 0, 300, 300), WindowStyleMaskBorderless);
    View* content = w.contentView();
    button(content, QStringLiteral("shown"), Rect(10, 260, 80, 24));
    button(content, QStringLiteral("hidden"), Rect(100, 260, 80, 24))->setHidden(true);
    button(content, QStringLiteral("faded"), Rect(190, 260, 80, 24))->setAlphaValue(0);
    button(content, QStringLiteral("disabled"), Rect(10, 220, 80, 24))->setEnabled(false);
    auto* box = new View(Rect(100, 200, 150, 60));
    content->addSubview(box);
    box->setHidden(true);
    button(box, QStringLiteral("inside a hidden box"), Rect(0, 0, 80, 24));

    auto* table = new TableView(Rect(10, 100, 200, 80));
    table->setAccessibilityLabel(QStringLiteral("table"));
    content->addSubview(table);
    button(table, QStringLiteral("a row's button"), Rect(0, 0, 50, 20));

    auto* slider = new Slider(Rect(10, 60, 200, 24));
    slider->setAccessibilityLabel(QStringLiteral("slider"));
    content->addSubview(slider);

    auto* edit = new QLineEdit;
    edit->setObjectName(QStringLiteral("editor"));
    content->embedWidget(edit, Rect(10, 10, 200, 24));

    EXPECT_EQ(names(KeyViewLoop(&w)), (QStringList{"shown", "table", "slider", "editor"}));
}

} // namespace
