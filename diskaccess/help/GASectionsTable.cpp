#include "diskaccess/help/GASectionsTable.h"

#include "diskaccess/help/GASectionsTableType.h"
#include "diskaccess/help/GAStyles.h"
#include "platform/ui/drawing/GraphicsContext.h"
#include "platform/ui/text/AttributedString.h"
#include "platform/ui/text/Font.h"

#include <QPainter>

namespace diskaccess {

class GASectionsTable::ListView final : public FlippedView {
public:
    explicit ListView(GASectionsTable& owner) : FlippedView(ui::Rect(0, 0, 130, 200)), m_owner(owner) {}

    void drawRect(const ui::Rect&) override
    {
        ui::GraphicsContext* context = ui::GraphicsContext::current();
        if (!context)
            return;
        QPainter& p = context->painter();
        p.fillRect(
            QRectF(0, 0, bounds().size.width, bounds().size.height), GAStyles::sectionsBackgroundColor().toQColor());
        const auto cases = GASectionsTableTypes::allCases();
        QFont font = ui::Font::systemFont(6).qfont();
        p.setFont(font);
        for (int row = 0; row < GASectionsTableTypes::kCount; ++row) {
            const double y = row * kRowHeight;
            const bool selected = row == m_owner.selectedRow();
            if (selected)
                p.fillRect(QRectF(0, y, bounds().size.width, kRowHeight), GAStyles::selectedRowColor().toQColor());
            const ui::Image icon = GASectionsTableTypes::icon(cases[row]);
            icon.draw(*context, ui::Rect(6, y + 4, 13, 13));
            p.setPen((selected ? GAStyles::selectedTextColor() : GAStyles::textColor()).toQColor());
            p.drawText(QRectF(24, y, bounds().size.width - 28, kRowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                GASectionsTableTypes::localizedName(cases[row]));
        }
    }
    void mouseDown(const ui::Event& event) override
    {
        const ui::Point at = convertPointFromView(event.locationInWindow(), nullptr);
        m_owner.clickRow(int(at.y / kRowHeight));
        setNeedsDisplay();
    }
    // The list never scrolls.
    void scrollWheel(const ui::Event&) override {}

private:
    GASectionsTable& m_owner;
};

GASectionsTable::GASectionsTable() : m_view(new ListView(*this))
{
    m_view->setFrameSize(ui::Size(130, kRowHeight * GASectionsTableTypes::kCount));
    clickRow(GASectionsTableTypes::kSelectableRow);
}

GASectionsTable::~GASectionsTable()
{
    delete m_view.data();
}

int GASectionsTable::numberOfRows() const
{
    return GASectionsTableTypes::kCount;
}

bool GASectionsTable::shouldSelectRow(int row) const
{
    return row == GASectionsTableTypes::kSelectableRow;
}

void GASectionsTable::clickRow(int row)
{
    if (shouldSelectRow(row))
        m_selectedRow = row;
}

} // namespace diskaccess
