/*
 * Exercises a footer that shows how many items are selected and how large they are, along with the
 * parts it is built from. A selection object holds the numbers and a weak list of listeners. When
 * it reports a change, the footer's presenter reads the numbers again, turns them into styled text
 * and decides which counters to show. Further tests cover the listener list, the count words, the
 * splitting of size texts and the layer that draws coloured outlines.
 */
#include <gtest/gtest.h>

#include "tests/windows/WindowsTestSupport.h"
#include "foundation/text/ByteCountFormatter.h"
#include "platform/ui/app/Window.h"
#include "windows/footer/FilesSizeViewControllerLocalizable.h"
#include "windows/footer/MultyStrokeLayer.h"
#include "windows/footer/ZTSelectionInfoPresenterImpl.h"
#include "windows/footer/ZTWeakObjects.h"

#include <memory>

namespace {

class Listener : public QObject, public SelectionInfoListener {
public:
    void onSelectionInfoChanged() override { ++calls; }
    int calls = 0;
};

// Stands in for the data source with plain fields. Writing a field tells nobody, so a test sets
// all the values it wants and then calls changed() once.
class FakeSelection : public SelectionInfo {
public:
    ZTWeakObjects<SelectionInfoListener>& listeners() override { return m_listeners; }
    SelectionInfoMode mode() const override { return modeValue; }
    int selectedCount() const override { return count; }
    QString countMetrixText() const override { return FilesSizeViewControllerLocalizable::itemsCountLabel(count); }
    std::optional<QString> countStateText() const override { return stateText; }
    qint64 selectedSize() const override { return size; }
    bool showsDashForZeroSize() const override { return dash; }
    void changed()
    {
        m_listeners.forEach([](SelectionInfoListener& l) { l.onSelectionInfoChanged(); });
    }

    // By default both counters are asked for but nothing is selected, the state in which the
    // footer hides itself.
    SelectionInfoMode modeValue = SelectionInfoMode::both;
    int count = 0;
    qint64 size = 0;
    bool dash = false;
    std::optional<QString> stateText;

private:
    ZTWeakObjects<SelectionInfoListener> m_listeners;
};

// Marks each text with its style's name, so a test sees which style made it.
class NamedStyle : public AttributedStringGenerator {
public:
    explicit NamedStyle(QString name) : m_name(std::move(name)) {}
    ui::AttributedString convertString(const QString& text) const override
    {
        ui::TextAttributes a = windows_test::plainAttributes(13);
        // The style's name travels as the path of a link: for "value" the address is style:value,
        // whose path is again "value". The link attribute is borrowed because it survives in the
        // finished text and can be read back.
        a.link = QUrl(QStringLiteral("style:") + m_name);
        // Font and colour serve the rendered picture; the tests tell styles apart by the link.
        if (m_name == QLatin1String("value"))
            a.font = ui::Font::systemFont(15, ui::FontWeight::Bold);
        a.foregroundColor = m_name == QLatin1String("state") ? ui::Color::fromRGBA(0.4, 0.4, 0.5, 1)
                                                             : ui::Color::fromRGBA(0.1, 0.1, 0.2, 1);
        return ui::AttributedString(text, a);
    }
    QString prepareString(const QString& text) const override { return text; }

private:
    QString m_name;
};

// Looks at the first character only, which is enough because NamedStyle gives a whole text one set
// of attributes. Empty text has no attributes to read and gives an empty name.
QString styleOf(const ui::AttributedString& s)
{
    return s.isEmpty() ? QString() : s.attributesAt(0).link.value_or(QUrl()).path();
}

ZTSelectionInfoUIConfigurator configurator()
{
    ZTSelectionInfoUIConfigurator c;
    c.valueStyle = std::make_shared<NamedStyle>(QStringLiteral("value"));
    c.alternativeValueStyle = std::make_shared<NamedStyle>(QStringLiteral("alternative"));
    c.metrixStyle = std::make_shared<NamedStyle>(QStringLiteral("metrix"));
    c.stateStyle = std::make_shared<NamedStyle>(QStringLiteral("state"));
    c.borderWidth = 1;
    c.fillColor = ui::Color::fromRGBA(0.96, 0.96, 0.99, 1);
    c.cornerRadius = 8;
    // One colour means one outline shape per background, which the appearance test counts on.
    c.strokeColors = std::vector<ui::Color>{ui::Color::fromRGBA(0.7, 0.72, 0.86, 1)};
    c.separatorConfigurator = ZTSelectionInfoUISeparatorConfigurator{ui::Color::fromRGBA(0.8, 0.8, 0.9, 1), 0, 0};
    // The two minimum widths and this gap add up to 120 + 10 + 110 = 240, which fits the 380 wide
    // window of the render test.
    c.layoutConfigurator.distanceBetweenViews = 10;
    c.layoutConfigurator.leftContainerMinWidth = 120;
    c.layoutConfigurator.rightContainerMinWidth = 110;
    c.layoutConfigurator.leftCounterLeading = 12;
    c.layoutConfigurator.rightCounterLeading = 12;
    c.layoutConfigurator.leftCounterTrailingDistance = 12;
    c.layoutConfigurator.rightCounterTrailingDistance = 12;
    c.layoutConfigurator.leftContainerInfoDistance = 4;
    c.layoutConfigurator.rightContainerInfoDistance = 4;
    return c;
}

// Builds a presenter that is ready to be read. The converter and the hiding rule are set before
// attaching, because attaching already fills the counters: several tests read them without calling
// changed(). The selection is passed by address and not copied, so callers declare it before the
// presenter and it is destroyed after it.
std::unique_ptr<ZTSelectionInfoPresenterImpl> presenter(FakeSelection& selection, bool hideEmpty = false)
{
    auto p = std::make_unique<ZTSelectionInfoPresenterImpl>(configurator());
    p->setSizeConverter([](qint64 bytes) {
        // Zero has its own text so that it reads "0 KB" and not "0.0 KB". Other sizes keep one
        // decimal: 2048 bytes become "2.0 KB".
        if (bytes == 0)
            return QStringLiteral("0 KB");
        return QString::number(double(bytes) / 1024.0, 'f', 1) + QStringLiteral(" KB");
    });
    p->setHideEmptyComponent(hideEmpty);
    p->attachSelectionInfo(&selection);
    return p;
}

} // namespace

TEST(WeakObjects, DeadListenersCountUntilCompactedAndRemoveDropsDuplicates)
{
    ZTWeakObjects<SelectionInfoListener> list;
    auto a = std::make_unique<Listener>();
    Listener b;
    list.add(a.get());
    list.add(&b);
    list.add(&b);
    // Adding does not look for duplicates: a once and b twice make three entries.
    EXPECT_EQ(list.count(), 3);
    a.reset();
    // A destroyed listener still counts, because the list is tidied during a walk and not at the
    // moment of destruction.
    EXPECT_EQ(list.count(), 3);
    int called = 0;
    list.forEach([&](SelectionInfoListener&) { ++called; });
    // The dead entry is skipped and b is called once for each of its two entries. The same walk
    // drops the dead entry, so the count falls to 2.
    EXPECT_EQ(called, 2);
    EXPECT_EQ(list.count(), 2);
    Listener never;
    list.remove(&never);
    EXPECT_EQ(list.count(), 2);
    // One call removes both entries of b, while removing a listener that was not in the list
    // changed nothing.
    list.remove(&b);
    EXPECT_EQ(list.count(), 0);

    auto only = std::make_unique<Listener>();
    list.add(only.get());
    only.reset();
    // A list holding nothing but a dead entry must not call the function at all, yet the walk
    // still has to empty it.
    list.forEach([&](SelectionInfoListener&) { ADD_FAILURE(); });
    EXPECT_EQ(list.count(), 0);
}

TEST(FooterStrings, CountFormsAndTaskFormat)
{
    EXPECT_EQ(FilesSizeViewControllerLocalizable::itemsCountLabel(1), QStringLiteral("Item"));
    // Zero takes the plural form; just 1 takes the singular.
    EXPECT_EQ(FilesSizeViewControllerLocalizable::itemsCountLabel(0), QStringLiteral("Items"));
    EXPECT_EQ(FilesSizeViewControllerLocalizable::itemsCountLabel(2), QStringLiteral("Items"));
    EXPECT_EQ(FilesSizeViewControllerLocalizable::issuesCountLabel(1), QStringLiteral("Issue"));
    EXPECT_EQ(FilesSizeViewControllerLocalizable::taskLabel(3), QStringLiteral("3 task"));
    EXPECT_EQ(FilesSizeViewControllerLocalizable::selectedLabel(), QStringLiteral("selected"));
}

// One row of the mode test: the selection's numbers, whether empty counters may be hidden, and the
// mode the footer should settle on.
struct ModeCase {
    const char* name;
    bool hideEmpty;
    int count;
    qint64 size;
    SelectionInfoMode expected;
};

class FooterModes : public ::testing::TestWithParam<ModeCase> {};

TEST_P(FooterModes, DropsAnEmptyCounterOnlyWhenAsked)
{
    const ModeCase& c = GetParam();
    FakeSelection selection;
    selection.count = c.count;
    selection.size = c.size;
    auto p = presenter(selection, c.hideEmpty);
    EXPECT_EQ(p->currentMode(), c.expected);
    EXPECT_EQ(p->vc().rightBackground()->isHidden(), c.expected != SelectionInfoMode::both);
    // The left place is given to whichever counter remains. In size mode the size counter moves
    // there and the right background is hidden; in the other modes the count counter is on the
    // left if it is shown.
    ui::View* left = p->vc().leftContainerView()->subviews().front();
    EXPECT_EQ(left,
        c.expected == SelectionInfoMode::count ? p->countPresenter().vc().view() : p->sizePresenter().vc().view());
}

// Each emptiness case appears with hiding on and off, so the flag alone explains the difference:
// count 0 with 2048 bytes gives size mode or both. The names become part of the test names, where
// GoogleTest wants letters and digits and no repeats.
INSTANTIATE_TEST_SUITE_P(Selections, FooterModes,
    ::testing::Values(ModeCase{"HideSizeOnly", true, 0, 2048, SelectionInfoMode::size},
        ModeCase{"HideCountOnly", true, 5, 0, SelectionInfoMode::count},
        ModeCase{"KeepSizeOnly", false, 0, 2048, SelectionInfoMode::both},
        ModeCase{"KeepCountOnly", false, 5, 0, SelectionInfoMode::both},
        ModeCase{"HideBothFilled", true, 5, 2048, SelectionInfoMode::both}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Footer, HiddenWithoutDataOrSelection)
{
    FakeSelection selection;
    // Built directly and not through the helper, which would attach the selection before the
    // hidden state without data could be checked.
    ZTSelectionInfoPresenterImpl p(configurator());
    EXPECT_TRUE(p.view()->isHidden());
    p.attachSelectionInfo(&selection);
    EXPECT_TRUE(p.view()->isHidden());
    selection.count = 1;
    // The new count shows only after this call, as the presenter does not watch the field itself.
    selection.changed();
    EXPECT_FALSE(p.view()->isHidden());
}

TEST(Footer, SizeTextParts)
{
    FakeSelection s;
    s.size = 5;
    // Makes a converter that ignores the byte count and returns a fixed text, so the splitting can
    // be tried on texts a real formatter might not produce.
    const auto words = [](QString text) { return [text](qint64) { return text; }; };
    EXPECT_EQ(ZTSelectionInfoPresenterImpl::sizeTextParts(s, words("Zero")).value, QStringLiteral("Zero"));
    EXPECT_EQ(ZTSelectionInfoPresenterImpl::sizeTextParts(s, words("Zero")).metrix, QString());
    // Only a text of exactly two words is split into value and unit, as "5 KB" is. One word or
    // three stay whole as the value, with no unit for "Zero".
    EXPECT_EQ(ZTSelectionInfoPresenterImpl::sizeTextParts(s, words("1 2 3")).value, QStringLiteral("1 2 3"));
    EXPECT_EQ(ZTSelectionInfoPresenterImpl::sizeTextParts(s, words("5 KB")).metrix, QStringLiteral("KB"));
    s.size = 0;
    s.dash = true;
    // With the dash option on and a size of zero, an en dash takes the place of the number but the
    // unit is kept, so "0 KB" becomes the dash and "KB".
    EXPECT_EQ(ZTSelectionInfoPresenterImpl::sizeTextParts(s, words("0 KB")).value, QStringLiteral("\u2013"));
    EXPECT_EQ(ZTSelectionInfoPresenterImpl::sizeTextParts(s, words("0 KB")).metrix, QStringLiteral("KB"));
    // An empty converter must not be called; the value is then simply empty.
    EXPECT_EQ(ZTSelectionInfoPresenterImpl::sizeTextParts(s, {}).value, QString());
}

TEST(Footer, CountStylesCompactTextAndKeptStateText)
{
    FakeSelection selection;
    selection.count = 9;
    auto p = presenter(selection);
    EXPECT_EQ(styleOf(p->countPresenter().valueAttributedString()), QStringLiteral("value"));
    // The style changes between 9 and 10, that is, when the count gets a second digit.
    selection.count = 10;
    selection.changed();
    EXPECT_EQ(styleOf(p->countPresenter().valueAttributedString()), QStringLiteral("alternative"));
    selection.count = 1234;
    selection.stateText = QStringLiteral("chosen");
    selection.changed();
    // The expected text comes from the same formatter, so this shows that the footer shortens 1234
    // with it, not what the short form looks like. 999 below is still written in full.
    EXPECT_EQ(p->countPresenter().valueAttributedString().string(), CompactDecimalFormatter(3).compactString(1234));
    EXPECT_EQ(p->countPresenter().stateAttributedString().string(), QStringLiteral("chosen"));
    selection.stateText.reset();
    selection.count = 999;
    selection.changed();
    EXPECT_EQ(p->countPresenter().valueAttributedString().string(), QStringLiteral("999"));
    // A missing state text means "leave it as it is": the earlier word stays after reset() and
    // does not fall back to a default.
    EXPECT_EQ(p->countPresenter().stateAttributedString().string(), QStringLiteral("chosen"));
    EXPECT_EQ(p->sizePresenter().stateAttributedString().string(), QStringLiteral("selected"));
}

TEST(Footer, ASecondDataSourceReplacesTheFirst)
{
    FakeSelection first, second;
    first.count = 1;
    second.count = 2;
    auto p = presenter(first);
    p->attachSelectionInfo(&second);
    // Attaching a second source must also take the presenter out of the first one's list,
    // otherwise changes there would still reach the footer.
    EXPECT_EQ(first.listeners().count(), 0);
    first.count = 7;
    first.changed();
    // Had the first source still been heard or read, the text would be 7.
    EXPECT_EQ(p->countPresenter().valueAttributedString().string(), QStringLiteral("2"));
}

TEST(FilesSizePresenter, DescriptionColourLeavesTheValueAlone)
{
    ZTFilesSizePresenterImpl p;
    p.setWithColor(ui::Color::red());
    // The order matters: the general colour is set first, then the description colour replaces it
    // on the state field alone.
    p.setDescriptionWithColor(ui::Color::blue());
    EXPECT_TRUE(p.vc().sizeField()->textColor() == ui::Color::red());
    EXPECT_TRUE(p.vc().stateField()->textColor() == ui::Color::blue());
}

TEST(MultyStrokeLayer, OneShapePerColourOnlyTheFirstFilled)
{
    auto layer = MultyStrokeLayer::create();
    layer->setBounds(ui::Rect(0, 0, 100, 40));
    layer->setFillColor(ui::Color::red());
    layer->rebuildStrokeLayers(true);
    // With no colour list set there are no shapes, even though a fill colour is present; an empty
    // list below gives the same result.
    EXPECT_TRUE(layer->strokeLayers().empty());
    layer->setStrokeColors(std::vector<ui::Color>{});
    layer->rebuildStrokeLayers(true);
    EXPECT_TRUE(layer->strokeLayers().empty());

    layer->setStrokeColors(std::vector<ui::Color>{ui::Color::blue(), ui::Color::green()});
    layer->rebuildStrokeLayers(true);
    ASSERT_EQ(layer->strokeLayers().size(), 2u);
    EXPECT_TRUE(layer->strokeLayers()[0]->fillColor() == ui::Color::red());
    // The second shape lies over the same outline, so a fill of its own would cover the first one.
    // It is therefore fully transparent inside.
    EXPECT_EQ(layer->strokeLayers()[1]->fillColor().alphaComponent(), 0);
    EXPECT_EQ(layer->strokeLayers()[0]->path(), layer->strokeLayers()[1]->path());

    const auto before = layer->strokeLayers()[0];
    // A new radius changes the outline, and the setter replaces the shapes at once without a
    // separate rebuild call.
    layer->setCornerRadius(6);
    EXPECT_NE(layer->strokeLayers()[0], before);
    EXPECT_EQ(layer->strokeLayers()[0]->path(), layer->outlinePath());

    const auto kept = layer->strokeLayers()[0];
    layer->setBounds(ui::Rect(0, 0, 160, 40));
    // A change of size takes the cheaper path: layout keeps the existing shape objects and only
    // fits them to the new bounds, here 100 to 160 wide, with their colours intact.
    layer->layoutSublayers();
    EXPECT_EQ(layer->strokeLayers()[0], kept);
    EXPECT_EQ(kept->bounds().size.width, 160);
    EXPECT_TRUE(kept->strokeColor() == ui::Color::blue());
}

TEST(FooterRender, BothCountersOnOutlinedBackgrounds)
{
    FakeSelection selection;
    selection.count = 12;
    // The helper's converter knows only KB, so these 3145728 bytes are drawn as "3072.0 KB", a
    // fairly long text for the right counter.
    selection.size = 3 * 1024 * 1024;
    auto p = presenter(selection);
    ui::Window window(ui::Rect(0, 0, 380, 48), ui::WindowStyleMaskBorderless);
    window.contentView()->addSubview(p->view());
    p->view()->setFrame(window.contentView()->bounds());
    window.contentView()->layoutSubtreeIfNeeded();
    const QImage image = window.contentView()->renderToImage(2.0);
    windows_test::writeTestOutput(image, QStringLiteral("windows-footer.png"));
    EXPECT_FALSE(p->vc().rightBackground()->isHidden());
    // Strictly greater, so the two backgrounds must have a visible gap and not merely avoid
    // overlapping.
    EXPECT_GT(p->vc().rightBackground()->frame().minX(), p->vc().leftBackground()->frame().maxX());
}

TEST(Footer, AnAppearanceChangeRelaysOutlinesKeepingTheirColours)
{
    FakeSelection selection;
    selection.count = 3;
    selection.size = 4096;
    auto p = presenter(selection);
    auto layer = p->vc().leftBackground()->strokeLayer;
    ASSERT_TRUE(layer);
    ASSERT_EQ(layer->strokeLayers().size(), 1u);
    const auto shape = layer->strokeLayers()[0];
    const ui::Color before = shape->strokeColor();
    // The frame changes before the appearance call, so the width of 150 read at the end shows that
    // the call laid the outline out again.
    p->vc().leftBackground()->setFrame(ui::Rect(0, 0, 150, 36));
    p->vc().appearanceChanged();
    // The same object with the same colour shows that the outline was adjusted and not rebuilt.
    EXPECT_EQ(layer->strokeLayers()[0], shape);
    EXPECT_TRUE(shape->strokeColor() == before);
    EXPECT_EQ(shape->bounds().size.width, 150);
}
