#pragma once

#include <QStringList>

#include <map>
#include <optional>
#include <vector>

#include "controls/views/TaggedRange.h"
#include "controls/views/ZTDecorativeTextViewTagStyle.h"
#include "controls/views/ZTTextView.h"

namespace controls {

// Text with decorated parts marked «name»…«/name»: for each registered tag the markers go, and
// the part gets a box drawn behind it, an image in its place, spacing around it, or is kept on
// one line.
class ZTDecorativeTextView : public ZTTextView {
    Q_OBJECT
public:
    struct StyledRange {
        QString tagName;
        ui::TextRange contentRange;
    };

    explicit ZTDecorativeTextView(const ui::Rect& frame = ui::Rect());
    ~ZTDecorativeTextView() override;

    static QString openingMarker(const QString& tag)
    {
        return QStringLiteral("\u00AB") + tag + QStringLiteral("\u00BB");
    }
    static QString closingMarker(const QString& tag)
    {
        return QStringLiteral("\u00AB/") + tag + QStringLiteral("\u00BB");
    }

    const std::optional<ui::AttributedString>& cachedStringWithTags() const { return m_cachedStringWithTags; }
    const std::map<QString, ZTDecorativeTextViewTagStyle>& customAttrs() const { return m_customAttrs; }
    const std::vector<StyledRange>& styledRanges() const { return m_styledRanges; }
    ui::Size customTextContainerInset() const { return m_customTextContainerInset; }

    virtual void setTagStyle(const ZTDecorativeTextViewTagStyle& style, const QString& tag);
    // Takes effect at the next applyTagStyles().
    virtual void setCustomTextContainerInset(ui::Size inset);
    // (Re)builds the shown text from the tagged text and redraws.
    virtual void applyTagStyles();
    // The host's tagged text: replaces the text seen first, then applies the styles.
    void setTaggedText(const ui::AttributedString& text);

    // Finds the pairs of the given tags in the current text, sorted by content location,
    // descending. With removal the markers are deleted and the content ranges are those of the
    // text without markers; ranges never leave the text, nested pairs included.
    virtual std::vector<TaggedRange> findTaggedRanges(const QStringList& tags, bool removingTags);

    void drawRect(const ui::Rect& dirtyRect) override;

protected:
    virtual void insertTagImages();
    virtual void insertTagMargins();
    virtual void keepTaggedRangesUnbroken();

private:
    QStringList tagNames() const;
    void setText(const ui::AttributedString& text);
    // The text being built by applyTagStyles(), else the shown one.
    ui::AttributedString current() const;
    double layoutWidth() const;

    std::optional<ui::AttributedString> m_cachedStringWithTags;
    std::optional<ui::AttributedString> m_working;
    std::map<QString, ZTDecorativeTextViewTagStyle> m_customAttrs;
    std::vector<StyledRange> m_styledRanges;
    ui::Size m_customTextContainerInset{0, 4};
    // Images in place of parts, in the order of their attachment characters in the text, and
    // which attachment characters of the text are ours.
    std::vector<ui::Image> m_attachments;
    std::vector<bool> m_ownAttachment;
};

} // namespace controls
