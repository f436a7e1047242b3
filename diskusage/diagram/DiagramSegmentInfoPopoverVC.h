#pragma once

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>

#include "diskusage/diagram/PopoverContentViewWithColoredBackground.h"
#include "foundation/text/AttributedStringGenerator.h"
#include "platform/ui/controls/TextField.h"

namespace diskusage {

// The content of a diagram segment's popover: one line of text on a view that paints the
// whole popover, arrow included, in the configured colour.
class DiagramSegmentInfoPopoverVC : public QObject {
    Q_OBJECT
public:
    struct DiagramSegmentPopoverUIConfigurator {
        double cornerRadius = 10;
        // Absent: the label is never filled.
        std::shared_ptr<const foundation::AttributedStringGenerator> labelStyle;
        std::optional<ui::Color> backgroundColor;
    };

    static constexpr double kHorizontalPadding = 10;
    static constexpr double kVerticalPadding = 5;

    explicit DiagramSegmentInfoPopoverVC(QObject* parent = nullptr);
    ~DiagramSegmentInfoPopoverVC() override;

    // The root view; the popover's frame owns it once shown, the controller until then.
    PopoverContentViewWithColoredBackground* view() const { return m_view.data(); }
    ui::TextField* sizeLabel() const { return m_sizeLabel; }

    // Shows the text in the configured style and sizes the view to it; without a style the
    // label keeps what it had.
    void configure(const QString& text);

    const std::optional<DiagramSegmentPopoverUIConfigurator>& styleConfigurator() const { return m_style; }
    void setStyleConfigurator(std::optional<DiagramSegmentPopoverUIConfigurator> style);

private:
    QPointer<PopoverContentViewWithColoredBackground> m_view;
    ui::TextField* m_sizeLabel;
    std::optional<DiagramSegmentPopoverUIConfigurator> m_style;
};

} // namespace diskusage
