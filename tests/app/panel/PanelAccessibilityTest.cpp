// What a screen reader finds in the panel, read through Qt's accessibility interfaces (the
// same ones the AT-SPI bridge serves).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>

#include "preferences/strings/PanelWindowLocalizable.h"
#include "tests/app/PanelFixture.h"

using namespace preferences;

namespace {

struct Node {
    QAccessible::Role role;
    QString name, value, description;
    int depth;
    bool invisible;
    QString text; // through the text interface, as AT-SPI reads it; "-" when there is none
};

void walk(QAccessibleInterface* iface, int depth, std::vector<Node>& out)
{
    if (!iface || !iface->isValid() || out.size() > 2000)
        return;
    QAccessibleTextInterface* text = iface->textInterface();
    out.push_back({iface->role(), iface->text(QAccessible::Name), iface->text(QAccessible::Value),
        iface->text(QAccessible::Description), depth, bool(iface->state().invisible),
        text ? text->text(0, text->characterCount()) : QStringLiteral("-")});
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), depth + 1, out);
}

std::vector<Node> tree(QWidget* window)
{
    std::vector<Node> out;
    walk(QAccessible::queryAccessibleInterface(window), 0, out);
    return out;
}

const Node* find(const std::vector<Node>& nodes, QAccessible::Role role, const QString& name)
{
    for (const Node& n : nodes)
        if (n.role == role && n.name == name)
            return &n;
    return nullptr;
}

QString describe(const std::vector<Node>& nodes)
{
    QString out;
    for (const Node& n : nodes)
        out += QString(n.depth * 2, u' ') + QString::number(int(n.role)) + u' ' + n.name + QStringLiteral(" = ")
            + n.value + u'\n';
    return out;
}

TEST(PanelAccessibility, TheScreenReaderFindsTheNamedPartsOfThePanel)
{
    apptest::PanelFixture f;
    f.panel->fillInfoPanel(0.5, 8ll << 30, 16ll << 30);
    f.panel->showWindowIfPosible();
    f.processes->deliver({apptest::row(101, QStringLiteral("Editor"), 900ull << 20),
        apptest::row(102, QStringLiteral("Browser"), 2ull << 30)});
    const std::vector<Node> nodes = tree(f.panel.get());
    const QString all = describe(nodes);

    ASSERT_FALSE(nodes.empty());
    EXPECT_EQ(nodes.front().role, QAccessible::Window) << qPrintable(all);
    EXPECT_EQ(nodes.front().name, QStringLiteral("Virelle")) << qPrintable(all);
    EXPECT_TRUE(find(nodes, QAccessible::Button, QStringLiteral("Close"))) << qPrintable(all);
    EXPECT_TRUE(find(nodes, QAccessible::Button, QStringLiteral("Settings"))) << qPrintable(all);
    EXPECT_TRUE(find(nodes, QAccessible::CheckBox, QStringLiteral("Automatically free up"))) << qPrintable(all);
    // The percentage is a level of 0…100 that moves, with the sizes as its description.
    const QString usedText = f.panel->usedSizeString();
    const Node* used = find(nodes, QAccessible::ProgressBar, PanelWindowLocalizable::memoryUsageTitle());
    ASSERT_TRUE(used) << qPrintable(all);
    EXPECT_EQ(used->value, QStringLiteral("50"));
    EXPECT_EQ(used->description, usedText);
    const Node* info = find(nodes, QAccessible::StaticText, usedText);
    ASSERT_TRUE(info) << qPrintable(all);
    EXPECT_EQ(info->value, usedText);
    // The info label's words reach AT-SPI as text; buttons are no text.
    EXPECT_EQ(info->text, usedText);
    const Node* freeUp = find(nodes, QAccessible::Button, QStringLiteral("Free up memory"));
    ASSERT_TRUE(freeUp) << qPrintable(all);
    EXPECT_EQ(freeUp->text, QStringLiteral("-"));
    // The cleaning button waits faded out until a free-up: not on screen, so not shown to a reader.
    const Node* cleaning = find(nodes, QAccessible::Button, PanelWindowLocalizable::cleaningBtnTitle());
    ASSERT_TRUE(cleaning) << qPrintable(all);
    EXPECT_TRUE(cleaning->invisible);
    EXPECT_FALSE(freeUp->invisible);

    const Node* table = find(nodes, QAccessible::Table, QStringLiteral("Heavy applications"));
    ASSERT_TRUE(table) << qPrintable(all);
    int rows = 0;
    for (const Node& n : nodes) {
        if (n.role == QAccessible::Row && n.depth == table->depth + 1) {
            ++rows;
            EXPECT_TRUE(n.name.startsWith(QStringLiteral("Editor, ")) || n.name.startsWith(QStringLiteral("Browser, ")))
                << qPrintable(n.name);
        }
    }
    EXPECT_EQ(rows, 2) << qPrintable(all);

    // Nothing a screen reader stops on is left without a name.
    for (const Node& n : nodes) {
        if (n.role == QAccessible::Button || n.role == QAccessible::CheckBox || n.role == QAccessible::StaticText) {
            EXPECT_FALSE(n.name.isEmpty()) << "unnamed role " << int(n.role) << "\n" << qPrintable(all);
        }
    }
}

} // namespace
