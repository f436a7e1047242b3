/*
 * Exercises the support dialog's controller and its controls with a configurator built here. The
 * configurator's createEmail callback appends each message to a vector, so a test types, ticks and
 * sends, then compares that vector and the reported user actions. Two small helper classes take
 * the place of the owner of the attach choice and of the text styling. The last tests look at the
 * text view, the scroller and the check boxes by themselves.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QTest>

#include "platform/ui/app/Window.h"
#include "promo/support/SupportDialogCheckboxButtton.h"
#include "promo/support/SupportDialogTextView.h"
#include "promo/support/ZTSupportDialogScroller.h"
#include "promo/support/ZTSupportDialogWC.h"

namespace {

// Keeps the attach choice outside the dialog, so a test can read what the box wrote and also set a
// value that the box does not show.
class Owner final : public NeedToAttachProfileDataSource {
public:
    bool attach = false;
    bool isNeedToAttachProfileReport() const override { return attach; }
    void setIsNeedToAttachProfileReport(bool on) override { attach = on; }
};

class PlainText final : public AttributedStringGenerator {
public:
    ui::AttributedString convertString(const QString& text) const override { return ui::AttributedString(text); }
    QString prepareString(const QString& text) const override { return text; }
};

struct Sent {
    QString subject;
    QString body;
    bool attach;
};

// The callback keeps a reference to the vector, so the vector must outlive the dialog; the tests
// declare it first. Without the checkbox style and images the dialog hides its box.
ZTSupportDialogWC::Configurator configurator(std::vector<Sent>& sent, bool withCheckbox)
{
    ZTSupportDialogWC::Configurator c;
    c.defaultAppName = QStringLiteral("Virelle");
    c.createEmail = [&sent](const QString& s, const QString& b, bool a) { sent.push_back({s, b, a}); };
    c.activeAreaBackgroundColor = ui::Color::white();
    c.textViewBackgroundColor = ui::Color::white();
    c.textViewTextColor = ui::Color::black();
    if (withCheckbox) {
        c.attachmentCheckboxStyle = std::make_shared<PlainText>();
        c.checkboxImage = ui::Image::withDrawingHandler(ui::Size(16, 16), false, [](auto&, auto&) { return true; });
        c.checkboxAlternateImage = c.checkboxImage;
    }
    return c;
}

std::vector<const char*> actionNames(const std::vector<ZTSupportDialogWC::UserAction>& actions)
{
    std::vector<const char*> names;
    for (const auto& a : actions)
        names.push_back(std::holds_alternative<ZTSupportDialogWC::UserAction::Send>(a.value) ? "send" : "close");
    return names;
}

} // namespace

TEST(SupportDialog, SendHandsOverSubjectTextAndChoiceThenClosesAndEmpties)
{
    std::vector<Sent> sent;
    std::vector<ZTSupportDialogWC::UserAction> actions;
    ZTSupportDialogWC dialog;
    dialog.onUserAction = [&](const ZTSupportDialogWC::UserAction& a) { actions.push_back(a); };
    dialog.setConfigurator(configurator(sent, false));
    // The title is the app name followed by " Support".
    EXPECT_EQ(dialog.window()->title(), QStringLiteral("Virelle Support"));
    EXPECT_TRUE(dialog.attachmentCheckbox()->isHidden());

    // The ampersand shows that the body is handed over as plain text: it must not arrive as an
    // HTML entity.
    dialog.messageTextView()->setPlainText(QStringLiteral("It & hangs"));
    dialog.sendMessage();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].subject, QStringLiteral("Support"));
    EXPECT_EQ(sent[0].body, QStringLiteral("It & hangs"));
    // The box is hidden, but its state still counts. It starts ticked and there is no owner, so
    // the attachment is included.
    EXPECT_TRUE(sent[0].attach);
    EXPECT_EQ(actionNames(actions), (std::vector<const char*>{"send", "close"}));
    EXPECT_TRUE(dialog.messageTextView()->toPlainText().isEmpty());

    // An empty custom subject is a subject; an empty message is sent as it is.
    dialog.modifyConfigurator([](auto& c) { c.emailCustomSubject = QString(); });
    dialog.sendMessage();
    ASSERT_EQ(sent.size(), 2u);
    // An optional that holds an empty string differs from one without a value: only the latter
    // falls back to the "Support" seen in the first message.
    EXPECT_EQ(sent[1].subject, QString());
    EXPECT_EQ(sent[1].body, QString());

    // A plain close keeps the typed text and reports close alone.
    actions.clear();
    dialog.messageTextView()->setPlainText(QStringLiteral("draft"));
    dialog.closeWindow();
    EXPECT_EQ(actionNames(actions), (std::vector<const char*>{"close"}));
    EXPECT_EQ(dialog.messageTextView()->toPlainText(), QStringLiteral("draft"));
}

TEST(SupportDialog, TheAttachChoiceComesFromTheOwnerElseFromTheBox)
{
    std::vector<Sent> sent;
    ZTSupportDialogWC dialog;
    ZTSupportDialogWC::Configurator c = configurator(sent, false);
    dialog.setConfigurator(c);
    // Without an owner an unticked box means no attachment.
    dialog.attachmentCheckbox()->setState(ui::ControlStateValue::Off);
    dialog.sendMessage();
    EXPECT_FALSE(sent.back().attach);

    Owner owner;
    c.attachProfileDataOwner = &owner;
    dialog.setConfigurator(c);
    dialog.attachmentCheckbox()->setState(ui::ControlStateValue::On);
    // Called by hand, as a click on the box would; it copies the box's state to the owner.
    dialog.checkboxChanged(dialog.attachmentCheckbox());
    EXPECT_TRUE(owner.attach);
    dialog.attachmentCheckbox()->setState(ui::ControlStateValue::Off);
    // Box and owner now disagree: the box is off, the owner says true. The message follows the
    // owner, so the box decides only when no owner is set.
    owner.attach = true;
    dialog.sendMessage();
    EXPECT_TRUE(sent.back().attach);
}

TEST(SupportDialog, KeyLoopSkipsAHiddenBoxAndTabMovesTheFocus)
{
    std::vector<Sent> sent;
    ZTSupportDialogWC dialog;
    dialog.setConfigurator(configurator(sent, false));
    // The loop is listed in tab order, the text first and then the send button.
    EXPECT_EQ(dialog.keyViewLoop(), (std::vector<QWidget*>{dialog.messageTextView(), dialog.sendButton()}));

    dialog.window()->show();
    dialog.window()->activateWindow();
    dialog.messageTextView()->setFocus();
    // The window system grants focus some time after the request. Without this wait the Tab key
    // could arrive before the text view holds the focus, and the last check would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.messageTextView()->hasFocus(); }, 3000));
    QTest::keyClick(dialog.messageTextView(), Qt::Key_Tab);
    // A Qt text edit inserts a tab character by default. Here the key must leave the text alone
    // and move the focus on.
    EXPECT_FALSE(dialog.messageTextView()->toPlainText().contains(QLatin1Char('\t')));
    EXPECT_FALSE(dialog.messageTextView()->hasFocus());
}

TEST(SupportDialog, PlaceholderShowsOnlyWhileEmptyAndRedrawsOnChangeOfEmptiness)
{
    SupportDialogTextView view;
    EXPECT_TRUE(view.isEmpty());
    // Redraws count changes between empty and not empty, not edits: "a" makes one, "b" adds none,
    // and clearing makes the second.
    view.insertPlainText(QStringLiteral("a"));
    EXPECT_FALSE(view.isEmpty());
    view.insertPlainText(QStringLiteral("b"));
    EXPECT_EQ(view.emptinessRedraws(), 1);
    view.clear();
    EXPECT_TRUE(view.isEmpty());
    EXPECT_EQ(view.emptinessRedraws(), 2);
}

TEST(SupportDialog, ScrollerColoursLeftEmptyKeepTheirValue)
{
    std::vector<Sent> sent;
    ZTSupportDialogWC dialog;
    auto c = configurator(sent, false);
    // Only the knob gets a colour. The track must stay fully transparent and its border without a
    // value, so an unset colour does not overwrite what the scroller already has.
    c.scrollerKnobColor = ui::Color::fromRGBA(1, 0, 0);
    dialog.setConfigurator(c);
    // The cast gives null when the text view has a plain scroll bar, so it is checked before the
    // colours are read.
    auto* scroller = qobject_cast<ZTSupportDialogScroller*>(dialog.messageTextView()->verticalScrollBar());
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->knobColor.toQColor(), QColor(255, 0, 0));
    EXPECT_EQ(scroller->trackColor.toQColor().alpha(), 0);
    EXPECT_FALSE(scroller->trackBorderColor.has_value());
    // Pins the step between 12 and 13, where the inset goes from 3 to 4.
    EXPECT_EQ(ZTSupportDialogScroller::knobInset(12), 3);
    EXPECT_EQ(ZTSupportDialogScroller::knobInset(13), 4);
}

TEST(SupportDialog, CheckBoxesAreTwiceTheirPaddingWider)
{
    SupportDialogCheckboxButtton support;
    ZTCheckBoxButtonVerticallyCentered plain;
    support.setTitle(QStringLiteral("Attach"));
    plain.setTitle(QStringLiteral("Attach"));
    // Both controls carry the same title, so the text width cancels out and twice the padding of 8
    // remains, which is 16.
    EXPECT_DOUBLE_EQ(support.intrinsicContentSize().width - plain.intrinsicContentSize().width, 16);
    EXPECT_DOUBLE_EQ(support.titleLabelLeadingPadding(), 8);
    ZTMediaResourcesCheckboxButtton media;
    ui::Button button;
    media.setTitle(QStringLiteral("Keep"));
    button.setTitle(QStringLiteral("Keep"));
    // The same comparison against a plain button: a difference of 8 means a padding of 4.
    EXPECT_DOUBLE_EQ(media.intrinsicContentSize().width - button.intrinsicContentSize().width, 8);
}
