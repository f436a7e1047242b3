#pragma once

#include <QPointer>

#include <functional>
#include <optional>

#include "platform/ui/controls/TextField.h"
#include "platform/ui/views/View.h"
#include "promo/rate/RateStarButton.h"

namespace platform::dispatch {
class Queue;
}

namespace promo {

// The rate dialog's content: title, message, the total freed and five stars. Four or five
// stars go to the rating page, one to three to a concern mail.
class RateDialogView : public ui::View {
    Q_OBJECT
public:
    struct Actions {
        std::function<void()> ratedGood;
        std::function<void()> ratedBad;
        std::function<void()> starClicked;
        std::function<void()> close;
    };

    explicit RateDialogView(const ui::Rect& frame = ui::Rect(0, 0, 400, 280));
    bool isFlipped() const override { return true; }

    void setActions(Actions actions) { m_actions = std::move(actions); }
    // The queue the delayed star reset runs on (the main queue by default).
    void setQueue(platform::dispatch::Queue* queue) { m_queue = queue; }

    ui::TextField* titleLabel() const { return m_pTitleLabel; }
    ui::TextField* firstTextPartLabel() const { return m_pFirstTextPartLabel; }
    ui::TextField* cleanInformationLabel() const { return m_pCleanInformationLabel; }
    RateStarButton* starButton(int stars) const; // 1 … 5

    // Fills the texts (nothing without a version).
    void awakeFromNib(quint64 cleanedSize);
    int getCountStarsFromButton(const QObject* button) const;
    void fillStarButton(RateStarButton* button, int starsCount);
    void fillStars(int starsCount);
    // How many stars are lit now.
    int litStars() const;
    void onMouseEnteredButton(RateStarButton* button);
    void onMouseExitButton(RateStarButton* button);
    void onButtonPressed(QObject* sender);
    void onRatedGood();
    void onRatedBad();

    static QString replaceTag(const QString& tag, const QString& source, const QString& value);

    void layout() override;

private:
    platform::dispatch::Queue& queue() const;

    QPointer<ui::TextField> m_pTitleLabel;
    QPointer<ui::TextField> m_pFirstTextPartLabel;
    QPointer<ui::TextField> m_pCleanInformationLabel;
    QPointer<RateStarButton> m_stars[5];
    std::optional<double> m_pMouseEnterDate;
    Actions m_actions;
    platform::dispatch::Queue* m_queue = nullptr;
};

} // namespace promo
