#pragma once

#include <QPointer>

#include "controls/buttons/HoverCustomButton.h"
#include "diskusage/rows/LaunchCategoryButtonDelegate.h"
#include "platform/ui/controls/ImageView.h"
#include "platform/ui/controls/StackView.h"
#include "platform/ui/controls/TextField.h"

namespace diskusage {

// The button at the foot of an open category row. Its title is a label of its own, centred by a
// stack; the delegate hears of every press once the press is over, wherever it ended.
class LaunchCategoryButton : public controls::HoverCustomButton {
    Q_OBJECT
public:
    explicit LaunchCategoryButton(const ui::Rect& frame = ui::Rect(0, 0, 100, 32), Origin origin = Origin::Code);

    void awakeFromNib() override;

    // Held weakly through `owner`, the delegate's QObject.
    void setDelegate(QObject* owner, LaunchCategoryButtonDelegate* delegate)
    {
        m_owner = owner;
        m_delegate = delegate;
    }
    LaunchCategoryButtonDelegate* delegate() const { return m_owner ? m_delegate : nullptr; }
    ui::TextField* textField() const { return m_textField; }
    ui::StackView* stackView() const { return m_stackView; }
    ui::ImageView* imageView() const { return m_imageView; }

    // The pictures of the normal, hovered and pressed button, drawn as its background: the ends
    // keep their shape and the middle stretches to the button's width.
    void setBackgroundImages(const ImagesSet& images);
    const ImagesSet& backgroundImages() const { return m_images; }
    void drawBackground(const ui::Rect& rect) override;

    void mouseDown(const ui::Event& event) override;
    void mouseUp(const ui::Event& event) override;
    void layout() override;

private:
    QPointer<QObject> m_owner;
    LaunchCategoryButtonDelegate* m_delegate = nullptr;
    ui::StackView* m_stackView;
    ui::TextField* m_textField;
    ui::ImageView* m_imageView;
    bool m_pressTracking = false;
    ImagesSet m_images;
};

} // namespace diskusage
