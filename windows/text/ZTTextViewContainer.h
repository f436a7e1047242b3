#pragma once

#include <QPointer>

#include <memory>
#include <optional>
#include <vector>

#include "controls/views/ZTTextView.h"
#include "platform/ui/drawing/Color.h"
#include "platform/ui/text/AttributedString.h"
#include "platform/ui/views/View.h"
#include "windows/text/ZTTextViewContainerDelegate.h"
#include "windows/text/ZTTextViewContainerSizeCalculator.h"

namespace ui {
class Constraint;
}

namespace windows {

// A block of rich text in a shared window: it hosts one text view, keeps the source text, and
// reports an intrinsic size measured from the text, so that constraints can size the window
// around it. Wrapping text is measured at the width of the last layout pass.
// Layout code creates the container, then calls awakeFromNib() once (which installs the text
// view); until then it only keeps its settings.
class ZTTextViewContainer : public ui::View, protected ui::TextViewDelegate {
    Q_OBJECT
public:
    explicit ZTTextViewContainer(const ui::Rect& frame = ui::Rect());
    ~ZTTextViewContainer() override;

    virtual void awakeFromNib();

    std::optional<ui::Color> bgColor() const { return m_bgColor; }
    void setBgColor(std::optional<ui::Color> color);
    ZTTextViewContainerDelegate* delegate() const { return m_delegate; }
    void setDelegate(ZTTextViewContainerDelegate* delegate) { m_delegate = delegate; } // not owned

    ZTTextViewContainerSizeCalculator& sizeCalculator() const { return *m_sizeCalculator; }
    controls::ZTTextView* textView() const { return m_textView; }
    const std::shared_ptr<ui::Constraint>& textViewWidth() const { return m_textViewWidth; }
    const std::shared_ptr<ui::Constraint>& textViewHeight() const { return m_textViewHeight; }

    bool isTextSelectionEnabled() const { return m_isTextSelectionEnabled; }
    void setTextSelectionEnabled(bool on) { m_isTextSelectionEnabled = on; }
    virtual void disableTextSelection() { m_isTextSelectionEnabled = false; }
    bool usePreferredMaxLayoutWidth() const { return m_usePreferredMaxLayoutWidth; }
    std::optional<double> preferredMaxLayoutWidth() const { return m_preferredMaxLayoutWidth; }

    std::optional<double> lineSpacing() const { return m_lineSpacing; }
    virtual void setLineSpacing(std::optional<double> spacing);
    const ui::AttributedString& text() const { return m_text; }
    virtual void setText(const ui::AttributedString& text);
    std::optional<ui::TextAttributes> linkTextAttributes() const;
    virtual void setLinkTextAttributes(const std::optional<ui::TextAttributes>& attributes);
    bool displaysLinkToolTips() const { return m_displaysLinkToolTips; }
    virtual void setDisplaysLinkToolTips(bool on);

    // The size the text needs at this width, without changing the container.
    virtual ui::Size fittingSize(double width) const;
    ui::Size intrinsicContentSize() const override;

    // What the text view may select: the proposal, or nothing at all when selection is off.
    std::vector<ui::TextRange> willChangeSelection(const std::vector<ui::TextRange>& proposed) const;
    // The text never shows a contextual menu.
    bool showsContextMenu() const { return false; }

    void setFrame(const ui::Rect& frame) override;
    void layout() override;
    void drawRect(const ui::Rect& dirtyRect) override;
    // A paragraph reads as one static text, as a label does; empty, it says nothing.
    bool isAccessibilityElement() const override;
    ui::AccessibilityRole accessibilityRole() const override;
    QString accessibilityLabel() const override;
    QVariant accessibilityValue() const override;
    std::optional<std::vector<ui::AccessibilityElement*>> accessibilityChildren() const override;

protected:
    // The text view put in place of the default one at wake, or none.
    virtual controls::ZTTextView* makeCustomTextView() { return nullptr; }
    virtual void applyText();
    virtual void resetPreferredMaxLayoutWidth();

    bool clickedOnLink(ui::TextView& view, const QUrl& link, int characterIndex) override;
    void textDidChange(ui::TextView& view) override;

private:
    std::optional<ui::Color> m_bgColor;
    ZTTextViewContainerDelegate* m_delegate = nullptr;
    std::unique_ptr<ZTTextViewContainerSizeCalculator> m_sizeCalculator;
    QPointer<controls::ZTTextView> m_textView;
    std::shared_ptr<ui::Constraint> m_textViewWidth;
    std::shared_ptr<ui::Constraint> m_textViewHeight;
    bool m_isTextSelectionEnabled = true;
    bool m_usePreferredMaxLayoutWidth = false;
    std::optional<double> m_preferredMaxLayoutWidth;
    std::optional<double> m_lineSpacing;
    ui::AttributedString m_text;
    bool m_displaysLinkToolTips = true;
    bool m_awake = false;
};

} // namespace windows
