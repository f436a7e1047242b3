/*
 * Keeps one attributed value and shows it in one of two ways: drawn by the cell for a label, or
 * typed into a hosted QLineEdit when the field is editable or selectable. Setters store their
 * state first, then rebuild the plain value's attributes and push font, colour and flags to the
 * editor through updateEditor. Text flows both ways between m_value and the editor, and m_syncing
 * marks the writes that come from code so they are not taken for typing. The accessibility
 * overrides at the end derive their defaults from the same value and editable flag.
 */
#include "platform/ui/controls/TextField.h"

#include "platform/ui/drawing/GraphicsContext.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainterPath>

namespace ui {

namespace {

Qt::Alignment qtAlignment(TextAlignment a)
{
    switch (a) {
    case TextAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case TextAlignment::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    // Alignments other than right and center end up on the left.
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

// Tells the field when its editor gains focus.
class FocusWatcher : public QObject {
public:
    // Parented to the editor it watches, so it is deleted with that editor and needs no owner of
    // its own.
    FocusWatcher(QObject* parent, std::function<void()> onFocus) : QObject(parent), m_onFocus(std::move(onFocus)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            m_onFocus();
        // False lets the event go on to the editor, which still has to take the focus itself.
        return false;
    }

private:
    std::function<void()> m_onFocus;
};

} // namespace

TextField::TextField(const Rect& frame) : TextField(frame, Kind::field) {}

// A label never builds the editor a field starts with.
TextField::TextField(const Rect& frame, Kind kind)
    : Control(frame), m_cell(std::make_unique<TextFieldCell>()), m_editable(kind == Kind::field),
      m_selectable(kind == Kind::field)
{
    // Gives the still empty value the base attributes before updateEditor reads it.
    rebuildPlainValue();
    updateEditor();
}

TextField::~TextField() = default;

TextField* TextField::labelWithString(const QString& text)
{
    auto* f = new TextField(Rect(0, 0, 120, 22), Kind::label);
    // Bezel and background go off before measuring: the cell pads a bezeled field by 6 by 4 but a
    // plain label by 4 by 0. Text of 50.2 by 15.3 then needs 55 by 16 rather than 57 by 20.
    f->setBezeled(false);
    f->setDrawsBackground(false);
    f->setStringValue(text);
    f->sizeToFit();
    return f;
}

TextField* TextField::labelWithAttributedString(const AttributedString& text)
{
    TextField* f = labelWithString(QString());
    f->setAttributedStringValue(text);
    f->sizeToFit();
    return f;
}

TextField* TextField::wrappingLabelWithString(const QString& text)
{
    TextField* f = labelWithString(QString());
    // Wrapping and the line limit are set before the text, so the final sizeToFit sees them. A
    // limit other than 1 makes intrinsicContentSize measure at the preferred width, which is 0
    // until someone sets it.
    f->setLineBreakMode(LineBreakMode::ByWordWrapping);
    f->setMaximumNumberOfLines(0);
    f->setStringValue(text);
    f->sizeToFit();
    return f;
}

TextField* TextField::textFieldWithString(const QString& text)
{
    auto* f = new TextField;
    f->setStringValue(text);
    return f;
}

void TextField::setCell(std::unique_ptr<TextFieldCell> cell)
{
    // A null cell is replaced by a default one. Measuring, drawing and updateEditor use m_cell
    // without a check, so it must not become null.
    m_cell = cell ? std::move(cell) : std::make_unique<TextFieldCell>();
    setNeedsDisplay();
}

// The look of plain text, taken from the field's current font, colour, alignment and line break.
// It is a snapshot: a setter that changes one of these calls rebuildPlainValue afterwards to
// restyle the stored text.
TextAttributes TextField::baseAttributes() const
{
    TextAttributes a;
    a.font = font();
    a.foregroundColor = m_textColor;
    auto style = std::make_shared<ParagraphStyle>();
    style->alignment = alignment();
    style->lineBreakMode = m_lineBreak;
    a.paragraphStyle = style;
    return a;
}

void TextField::rebuildPlainValue()
{
    // An attributed value keeps the attributes its caller gave it; a plain one is built again from
    // its characters.
    if (!m_valueIsAttributed)
        m_value = AttributedString(m_value.string(), baseAttributes());
    if (!m_placeholder.isEmpty()) {
        TextAttributes p = baseAttributes();
        p.foregroundColor = Color::tertiaryLabelColor();
        m_placeholder = AttributedString(m_placeholder.string(), p);
    }
}

QString TextField::stringValue() const
{
    return m_value.string();
}

void TextField::setStringValue(const QString& value)
{
    // The same value again (a label refreshed every second) measures and draws nothing.
    if (!m_valueIsAttributed && m_value.string() == value && (!m_edit || m_edit->text() == value)
        && m_value == AttributedString(value, baseAttributes()))
        return;
    m_valueIsAttributed = false;
    m_value = AttributedString(value, baseAttributes());
    // Text the editor already has is not set again, since QLineEdit::setText moves the cursor and
    // drops the selection. While m_syncing is on, the textChanged handler returns early, so the
    // delegate hears of typing but not of values set here.
    if (m_edit && m_edit->text() != value) {
        m_syncing = true;
        m_edit->setText(value);
        m_syncing = false;
    }
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

AttributedString TextField::attributedStringValue() const
{
    return m_value;
}

void TextField::setAttributedStringValue(const AttributedString& value)
{
    if (m_valueIsAttributed && m_value == value && (!m_edit || m_edit->text() == value.string()))
        return;
    // Marks the value so that later font or colour changes leave its runs alone. An editor
    // receives just the characters, as QLineEdit has no rich text.
    m_valueIsAttributed = true;
    m_value = value;
    if (m_edit && m_edit->text() != value.string()) {
        m_syncing = true;
        m_edit->setText(value.string());
        m_syncing = false;
    }
    invalidateIntrinsicContentSize();
    setNeedsDisplay();
}

void TextField::setPlaceholderString(const QString& text)
{
    TextAttributes p = baseAttributes();
    p.foregroundColor = Color::tertiaryLabelColor();
    m_placeholder = AttributedString(text, p);
    // The stored placeholder is for the cell's drawing; the editor draws its own from the plain
    // text.
    if (m_edit)
        m_edit->setPlaceholderText(text);
    setNeedsDisplay();
}

void TextField::setPlaceholderAttributedString(const AttributedString& text)
{
    m_placeholder = text;
    if (m_edit)
        m_edit->setPlaceholderText(text.string());
    setNeedsDisplay();
}

void TextField::setEditable(bool on)
{
    m_editable = on;
    // Editable implies selectable: turning editing on turns selection on, and setSelectable(false)
    // turns editing off. Turning editing off leaves selection as it was, so the field may keep a
    // read-only editor.
    if (on)
        m_selectable = true;
    updateEditor();
}

void TextField::setSelectable(bool on)
{
    m_selectable = on;
    if (!on)
        m_editable = false;
    updateEditor();
}

void TextField::setTextColor(const Color& color)
{
    m_textColor = color;
    rebuildPlainValue();
    updateEditor();
    setNeedsDisplay();
}

void TextField::setLineBreakMode(LineBreakMode mode)
{
    m_lineBreak = mode;
    rebuildPlainValue();
    setNeedsDisplay();
}

void TextField::setFont(const Font& f)
{
    // The base class stores the font first, because baseAttributes reads it back through font().
    Control::setFont(f);
    rebuildPlainValue();
    updateEditor();
}

void TextField::setAlignment(TextAlignment a)
{
    Control::setAlignment(a);
    rebuildPlainValue();
    updateEditor();
}

void TextField::setEnabled(bool enabled)
{
    Control::setEnabled(enabled);
    // The editor alone is disabled, so the field's own mouse handling stays.
    updateEditor();
}

bool TextField::isEditing() const
{
    // A field without an editor is never editing.
    return m_edit && m_edit->hasFocus();
}

// Brings the editor in line with the field: creates or removes it as the flags ask, then copies
// the current state into it. It can be called again at any time; an existing editor keeps its text
// and connections.
void TextField::updateEditor()
{
    const bool wantEditor = m_editable || m_selectable;
    if (!wantEditor) {
        if (m_editHost) {
            // Both pointers are cleared together, since the rest of the class takes a non-null
            // m_edit to mean that a live editor shows the text.
            delete m_editHost;
            m_editHost = nullptr;
            m_edit = nullptr;
        }
        setNeedsDisplay();
        return;
    }
    if (!m_edit) {
        m_edit = new QLineEdit;
        m_edit->setFrame(false);
        m_edit->setAttribute(Qt::WA_MacShowFocusRect, false);
        // Filled before textChanged is connected, so the first text is not reported as an edit.
        m_edit->setText(m_value.string());
        m_edit->setPlaceholderText(m_placeholder.string());
        m_edit->installEventFilter(new FocusWatcher(m_edit, [this] {
            if (m_delegate)
                m_delegate->controlTextDidBeginEditing(*this);
        }));
        connect(m_edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            if (m_syncing)
                return;
            // Typing turns an attributed value into a plain one: the new text takes the base
            // attributes throughout and the former runs are gone.
            m_valueIsAttributed = false;
            m_value = AttributedString(text, baseAttributes());
            invalidateIntrinsicContentSize();
            if (m_delegate)
                m_delegate->controlTextDidChange(*this);
        });
        // Qt emits editingFinished on Return as well as on loss of focus, so Return both ends
        // editing for the delegate and sends the action.
        connect(m_edit, &QLineEdit::editingFinished, this, [this] {
            if (m_delegate)
                m_delegate->controlTextDidEndEditing(*this);
        });
        connect(m_edit, &QLineEdit::returnPressed, this, [this] { sendAction(); });
        const Rect inner = m_cell->titleRectForBounds(bounds(), *this);
        m_editHost = embedWidget(m_edit, inner);
    }
    // A field that is selectable but not editable keeps its editor in read-only mode, where text
    // can still be selected and copied.
    m_edit->setReadOnly(!m_editable);
    m_edit->setEnabled(isEnabled());
    m_edit->setFont(font().qfont());
    m_edit->setAlignment(qtAlignment(alignment()));
    QPalette pal = m_edit->palette();
    pal.setColor(QPalette::Text, m_textColor.toQColor());
    // A transparent base lets the background filled by drawRect show through the editor.
    pal.setColor(QPalette::Base, Qt::transparent);
    m_edit->setPalette(pal);
    setNeedsDisplay();
}

Size TextField::intrinsicContentSize() const
{
    // A single line is measured with width 0, other limits with the preferred width.
    const double width = m_maxLines == 1 ? 0 : m_preferredMaxWidth;
    Size s = m_cell->cellSizeForBounds(Rect(0, 0, width, 0), *this);
    // A one-line field with an editor asks for no width of its own, and for at least 22 in height:
    // a cell height of 20 gives 22, while 28 stays 28.
    if (m_maxLines == 1 && (m_editable || m_selectable))
        return Size(NoIntrinsicMetric, std::max(s.height, 22.0));
    return s;
}

void TextField::drawRect(const Rect&)
{
    GraphicsContext* context = GraphicsContext::current();
    if (!context)
        return;
    if (m_edit) {
        // The editor shows the text; the cell draws only the frame behind it.
        if (m_drawsBackground && (m_bezeled || m_bordered || m_editable))
            context->fillRect(bounds(), m_backgroundColor);
        if (m_bezeled || m_bordered) {
            QPainterPath border;
            // Half a unit inwards puts the one-unit stroke inside the bounds: a width of 120 runs
            // from 0.5 to 119.5, and the line covers 0 to 1 and 119 to 120.
            border.addRect(bounds().toQt().adjusted(0.5, 0.5, -0.5, -0.5));
            context->strokePath(border, Color::separatorColor(), 1);
        }
        return;
    }
    m_cell->drawWithFrame(*context, bounds(), *this);
}

} // namespace ui

namespace ui {

// An explicitly set flag wins over this default; an editable field counts even while empty.
bool TextField::isAccessibilityElement() const
{
    // An empty label says nothing: screen readers skip it.
    return explicitElementFlag().value_or(isEditable() || !stringValue().isEmpty());
}

AccessibilityRole TextField::accessibilityRole() const
{
    const AccessibilityRole role = View::accessibilityRole();
    if (role != AccessibilityRole::Unknown)
        return role;
    // Selectable text that cannot be edited still reads as static text.
    return isEditable() ? AccessibilityRole::TextField : AccessibilityRole::StaticText;
}

QString TextField::accessibilityLabel() const
{
    const QString label = View::accessibilityLabel();
    // An editable field without a label stays unnamed here rather than using its content as its
    // name; the content is reported by accessibilityValue.
    if (!label.isEmpty() || isEditable())
        return label;
    return stringValue();
}

QVariant TextField::accessibilityValue() const
{
    const QVariant value = View::accessibilityValue();
    return value.isValid() ? value : QVariant(stringValue());
}

bool TextField::isAccessibilityEnabled() const
{
    // Disabling a label does not make it disabled for accessibility, as there is nothing in it to
    // operate; an editable field must be enabled too.
    return View::isAccessibilityEnabled() && (isEnabled() || !isEditable());
}

} // namespace ui
