#pragma once

#include "platform/ui/controls/Control.h"
#include "platform/ui/controls/TextFieldCell.h"
#include "platform/ui/text/AttributedString.h"

#include <memory>

class QLineEdit;

namespace ui {

class TextField;

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    virtual void controlTextDidBeginEditing(TextField&) {}
    virtual void controlTextDidChange(TextField&) {}
    virtual void controlTextDidEndEditing(TextField&) {}
};

// A label or an editable field. A label draws its (attributed) string through its cell; an
// editable or selectable field hosts a QLineEdit for the editing. Return sends the action.
class TextField : public Control {
    Q_OBJECT
public:
    explicit TextField(const Rect& frame = Rect(0, 0, 120, 22));
    // A field that shows text and never edits it starts as a label: no editor is made for it
    // (one made and dropped loads a face only to lay out its empty line).
    enum class Kind { field, label };
    TextField(const Rect& frame, Kind kind);
    ~TextField() override;

    static TextField* labelWithString(const QString& text);
    static TextField* labelWithAttributedString(const AttributedString& text);
    static TextField* wrappingLabelWithString(const QString& text);
    static TextField* textFieldWithString(const QString& text);

    TextFieldCell* cell() const { return m_cell.get(); }
    void setCell(std::unique_ptr<TextFieldCell> cell);

    QString stringValue() const override;
    void setStringValue(const QString& value) override;
    double doubleValue() const override { return stringValue().toDouble(); }
    void setDoubleValue(double value) override { setStringValue(QString::number(value)); }
    // The plain value set through setStringValue takes the field's font, colour and alignment.
    AttributedString attributedStringValue() const;
    void setAttributedStringValue(const AttributedString& value);
    QString placeholderString() const { return m_placeholder.string(); }
    void setPlaceholderString(const QString& text);
    AttributedString placeholderAttributedString() const { return m_placeholder; }
    void setPlaceholderAttributedString(const AttributedString& text);

    bool isEditable() const { return m_editable; }
    void setEditable(bool on);
    bool isSelectable() const { return m_selectable; }
    void setSelectable(bool on);
    bool isBordered() const { return m_bordered; }
    void setBordered(bool on)
    {
        m_bordered = on;
        setNeedsDisplay();
    }
    bool isBezeled() const { return m_bezeled; }
    void setBezeled(bool on)
    {
        m_bezeled = on;
        setNeedsDisplay();
    }
    bool drawsBackground() const { return m_drawsBackground; }
    void setDrawsBackground(bool on)
    {
        m_drawsBackground = on;
        setNeedsDisplay();
    }
    Color backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const Color& c)
    {
        m_backgroundColor = c;
        setNeedsDisplay();
    }
    Color textColor() const { return m_textColor; }
    void setTextColor(const Color& color);
    LineBreakMode lineBreakMode() const { return m_lineBreak; }
    void setLineBreakMode(LineBreakMode mode);
    int maximumNumberOfLines() const { return m_maxLines; }
    void setMaximumNumberOfLines(int lines)
    {
        m_maxLines = lines;
        invalidateIntrinsicContentSize();
    }
    double preferredMaxLayoutWidth() const { return m_preferredMaxWidth; }
    // Setting the width it has changes nothing: a layout pass that measures a label at its
    // width asks for no new pass.
    void setPreferredMaxLayoutWidth(double w)
    {
        if (m_preferredMaxWidth == w)
            return;
        m_preferredMaxWidth = w;
        invalidateIntrinsicContentSize();
    }
    void setFont(const Font& font) override;
    void setAlignment(TextAlignment alignment) override;
    void setEnabled(bool enabled) override;

    TextFieldDelegate* delegate() const { return m_delegate; }
    void setDelegate(TextFieldDelegate* delegate) { m_delegate = delegate; } // not owned

    // The hosted editor (editable or selectable fields), or none.
    QLineEdit* lineEdit() const { return m_edit; }
    bool isEditing() const;

    Size intrinsicContentSize() const override;
    void drawRect(const Rect& dirtyRect) override;

    // A label reads as static text named by what it shows; an editable field as a text field
    // whose value is its text.
    bool isAccessibilityElement() const override;
    AccessibilityRole accessibilityRole() const override;
    QString accessibilityLabel() const override;
    QVariant accessibilityValue() const override;
    bool isAccessibilityEnabled() const override;

private:
    TextAttributes baseAttributes() const;
    void rebuildPlainValue();
    void updateEditor();

    std::unique_ptr<TextFieldCell> m_cell;
    AttributedString m_value;
    bool m_valueIsAttributed = false;
    AttributedString m_placeholder;
    bool m_editable = true;
    bool m_selectable = true;
    bool m_bordered = false;
    bool m_bezeled = true;
    bool m_drawsBackground = true;
    Color m_backgroundColor = Color::textBackgroundColor();
    Color m_textColor = Color::controlTextColor();
    LineBreakMode m_lineBreak = LineBreakMode::ByClipping;
    int m_maxLines = 1;
    double m_preferredMaxWidth = 0;
    TextFieldDelegate* m_delegate = nullptr;
    QLineEdit* m_edit = nullptr;
    View* m_editHost = nullptr;
    bool m_syncing = false;
};

} // namespace ui
