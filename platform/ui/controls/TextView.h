#pragma once

#include "platform/ui/drawing/Color.h"
#include "platform/ui/text/AttributedString.h"
#include "platform/ui/views/View.h"

#include <QUrl>

#include <memory>

class QTextEdit;

namespace ui {

class TextLayout;
class TextView;

class TextViewDelegate {
public:
    virtual ~TextViewDelegate() = default;
    // True when the delegate handled the link; otherwise the view opens http, https and mailto.
    virtual bool clickedOnLink(TextView&, const QUrl& link, int characterIndex) { return false; }
    virtual void textDidChange(TextView&) {}
};

// Rich text from an attributed string, drawn by our own text layout (flipped: the text starts
// at the top). Links are clickable, with a pointing hand over them. An editable view hosts a
// QTextEdit for the editing (plain text).
class TextView : public View {
    Q_OBJECT
public:
    explicit TextView(const Rect& frame = Rect());
    ~TextView() override;

    bool isFlipped() const override { return true; }

    AttributedString attributedString() const { return m_text; }
    void setAttributedString(const AttributedString& text);
    QString string() const;
    void setString(const QString& text);

    bool isEditable() const { return m_editable; }
    void setEditable(bool on);
    bool isSelectable() const { return m_selectable; }
    void setSelectable(bool on) { m_selectable = on; }
    bool drawsBackground() const { return m_drawsBackground; }
    void setDrawsBackground(bool on)
    {
        m_drawsBackground = on;
        setNeedsDisplay();
    }
    Color backgroundColor() const { return m_background; }
    void setBackgroundColor(const Color& c)
    {
        m_background = c;
        setNeedsDisplay();
    }
    Size textContainerInset() const { return m_inset; }
    void setTextContainerInset(Size inset);

    // Attributes laid over every linked run when the text is shown (none: the runs' own).
    const std::optional<TextAttributes>& linkTextAttributes() const { return m_linkAttributes; }
    void setLinkTextAttributes(const std::optional<TextAttributes>& attributes);
    // A tool tip with the link's address while the pointer is over a link.
    bool displaysLinkToolTips() const { return m_linkToolTips; }
    void setDisplaysLinkToolTips(bool on) { m_linkToolTips = on; }
    // The shown text: the attributed string with the link attributes laid over its links.
    AttributedString displayedString() const;
    // The layout at the current width; its origin lies at textContainerInset().
    const TextLayout& textLayout() const { return layoutForWidth(); }

    TextViewDelegate* delegate() const { return m_delegate; }
    void setDelegate(TextViewDelegate* delegate) { m_delegate = delegate; } // not owned

    // Layout queries, in the view's coordinates (flipped).
    int characterIndexForPoint(Point point) const;
    std::optional<QUrl> linkAtPoint(Point point) const;
    Rect boundingRectForCharacter(int index) const;
    Size usedSize() const;
    void sizeToFitHeight();

    // What a click on a link does: the delegate, else the desktop for http, https and mailto.
    void clickLink(const QUrl& link, int characterIndex);

    Size intrinsicContentSize() const override;
    void drawRect(const Rect& dirtyRect) override;
    void mouseDown(const Event& event) override;
    void mouseUp(const Event& event) override;
    void mouseMoved(const Event& event) override;
    void resetCursorRects() override;

private:
    const TextLayout& layoutForWidth() const;
    Point toTextPoint(Point viewPoint) const;

    AttributedString m_text;
    bool m_editable = false;
    bool m_selectable = true;
    bool m_drawsBackground = false;
    Color m_background = Color::textBackgroundColor();
    Size m_inset{0, 0};
    std::optional<TextAttributes> m_linkAttributes;
    bool m_linkToolTips = true;
    TextViewDelegate* m_delegate = nullptr;
    QTextEdit* m_edit = nullptr;
    View* m_editHost = nullptr;
    mutable std::unique_ptr<TextLayout> m_layout;
    mutable double m_layoutWidth = -1;
    std::optional<QUrl> m_pressedLink;
    int m_pressedIndex = -1;
};

} // namespace ui
