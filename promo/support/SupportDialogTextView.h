#pragma once

#include <QPlainTextEdit>

#include <optional>

#include "platform/ui/text/AttributedString.h"

// The support message field: plain text that draws a placeholder while it is empty, Tab and
// Shift+Tab move the focus instead of typing a tab, and its scrollers are the thin ones. Text
// starts 16 points in and 14 down, where the placeholder sits.
class SupportDialogTextView : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr double kPlaceholderX = 16;
    static constexpr double kPlaceholderY = 14;

    explicit SupportDialogTextView(QWidget* parent = nullptr);
    ~SupportDialogTextView() override;

    bool isEmpty() const { return m_isEmpty; }
    void setIsEmpty(bool empty);
    const std::optional<ui::AttributedString>& placeholderAttrString() const { return m_placeholder; }
    void setPlaceholderAttrString(std::optional<ui::AttributedString> text);
    // Emptiness from the text now.
    void updateEmptyState();

    void setTextColor(const ui::Color& color);
    void setInsertionPointColor(const ui::Color& color);
    // Typing attributes: the font (with its kern as letter spacing) and the colour when set.
    void setTypingAttributes(const ui::TextAttributes& attributes);

    // Redraws caused by emptiness changes, for tests.
    int emptinessRedraws() const { return m_emptinessRedraws; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_isEmpty = true;
    std::optional<ui::AttributedString> m_placeholder;
    int m_emptinessRedraws = 0;
};
