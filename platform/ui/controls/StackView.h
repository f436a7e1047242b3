#pragma once

#include "platform/ui/views/Geometry.h"
#include "platform/ui/views/View.h"

#include <QHash>

#include <vector>

namespace ui {

enum class UserInterfaceLayoutOrientation { Horizontal, Vertical };
// Cross-axis placement: Leading/Trailing/CenterX/Width for vertical stacks, Top/Bottom/CenterY/
// Height for horizontal ones.
enum class StackAlignment { Leading, CenterX, Trailing, Width, Top, CenterY, Bottom, Height };
enum class StackDistribution { GravityAreas, Fill, FillEqually, FillProportionally, EqualSpacing, EqualCentering };

// Lays its arranged views out in a row or a column with a spacing (negative spacing overlaps),
// from the top for vertical stacks. Hidden arranged views are detached: they take no room and
// no spacing until shown again.
class StackView : public View {
    Q_OBJECT
public:
    explicit StackView(const Rect& frame = Rect());
    ~StackView() override;

    static StackView* stackViewWithViews(const std::vector<View*>& views);

    UserInterfaceLayoutOrientation orientation() const { return m_orientation; }
    void setOrientation(UserInterfaceLayoutOrientation o);
    double spacing() const { return m_spacing; }
    void setSpacing(double spacing);
    StackAlignment alignment() const { return m_alignment; }
    void setAlignment(StackAlignment a);
    StackDistribution distribution() const { return m_distribution; }
    void setDistribution(StackDistribution d);
    EdgeInsets edgeInsets() const { return m_insets; }
    void setEdgeInsets(const EdgeInsets& insets);
    bool detachesHiddenViews() const { return m_detachesHidden; }
    void setDetachesHiddenViews(bool on);
    void setCustomSpacing(double spacing, View* afterView);
    double customSpacingAfterView(View* view) const;

    const std::vector<View*>& arrangedSubviews() const { return m_arranged; }
    void addArrangedSubview(View* view);
    void insertArrangedSubview(View* view, int index);
    // Stops arranging the view; it stays a subview, as the platform does.
    void removeArrangedSubview(View* view);
    // The arranged views that take part in the layout now.
    std::vector<View*> attachedViews() const;

    // The size the arranged views need, insets included.
    Size fittingSize() const;
    Size intrinsicContentSize() const override { return fittingSize(); }
    void layout() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Size sizeOf(View* view) const;
    void changed();

    UserInterfaceLayoutOrientation m_orientation = UserInterfaceLayoutOrientation::Horizontal;
    double m_spacing = 8;
    StackAlignment m_alignment = StackAlignment::CenterY;
    StackDistribution m_distribution = StackDistribution::GravityAreas;
    EdgeInsets m_insets;
    bool m_detachesHidden = true;
    std::vector<View*> m_arranged;
    QHash<View*, double> m_customSpacing;
    bool m_laying = false;
};

} // namespace ui
