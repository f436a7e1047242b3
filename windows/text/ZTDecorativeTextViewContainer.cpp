/*
 * Hosts a decorative text view in the text container and passes tag styles, inset and text on to
 * it. The view is made with the container and handed over at wake through makeCustomTextView().
 * Text goes in with its tags, and each layout pass reapplies the tag styles.
 */
#include "windows/text/ZTDecorativeTextViewContainer.h"

#include "controls/views/ZTDecorativeTextView.h"
#include "windows/text/AttributedStringLineSpacing.h"

using namespace controls;

namespace windows {

ZTDecorativeTextViewContainer::ZTDecorativeTextViewContainer(const ui::Rect& frame)
    : ZTTextViewContainer(frame), m_decorative(new ZTDecorativeTextView(ui::Rect(0, 0, 1, 1)))
{
}

ZTDecorativeTextViewContainer::~ZTDecorativeTextViewContainer()
{
    // A view without a superview was never installed and is still owned here. Deleting it also
    // clears any QPointer the base class holds to it, so the base destructor does not delete it
    // again.
    if (m_decorative && !m_decorative->superview())
        delete m_decorative.data();
}

ZTTextView* ZTDecorativeTextViewContainer::makeCustomTextView()
{
    return m_decorative;
}

ZTDecorativeTextView* ZTDecorativeTextViewContainer::hosted() const
{
    // Asking the virtual method rather than reading m_decorative respects a subclass that supplies
    // another view; if that one is not decorative, the result is null and the callers skip it.
    return qobject_cast<ZTDecorativeTextView*>(const_cast<ZTDecorativeTextViewContainer*>(this)->makeCustomTextView());
}

void ZTDecorativeTextViewContainer::setTagStyle(const ZTDecorativeTextViewTagStyle& style, const QString& tag)
{
    if (ZTDecorativeTextView* view = hosted())
        view->setTagStyle(style, tag);
}

void ZTDecorativeTextViewContainer::setCustomTextContainerInset(ui::Size inset)
{
    if (ZTDecorativeTextView* view = hosted())
        view->setCustomTextContainerInset(inset);
}

void ZTDecorativeTextViewContainer::refreshDecorations()
{
    if (ZTDecorativeTextView* view = hosted())
        view->applyTagStyles();
}

void ZTDecorativeTextViewContainer::applyText()
{
    ZTDecorativeTextView* view = hosted();
    if (!view) {
        ZTTextViewContainer::applyText();
        return;
    }
    // A new tagged text replaces the one the view kept.
    view->setTaggedText(lineSpacing() ? withLineSpacing(text(), *lineSpacing()) : text());
}

void ZTDecorativeTextViewContainer::layout()
{
    // The base pass comes first because it updates the size constraints of the text view that the
    // decorations belong to.
    ZTTextViewContainer::layout();
    refreshDecorations();
}

} // namespace windows
