/*
 * Gives one counter's texts and colours a single access point, passing each call straight to the
 * three fields of the view controller it owns. No text is cached here, so the getters read back
 * what the fields hold. The methods are virtual, so a subclass can change how a text or colour is
 * applied.
 */
#pragma once

#include <memory>

#include "platform/ui/drawing/Color.h"
#include "platform/ui/text/AttributedString.h"
#include "windows/footer/ZTFilesSizeViewController.h"

namespace windows {

// Drives one counter: its three texts and their colours.
class ZTFilesSizePresenterImpl {
public:
    // The controller is made here and never replaced, so the reference from vc() stays valid for
    // the presenter's lifetime.
    ZTFilesSizePresenterImpl() : m_vc(std::make_unique<ZTFilesSizeViewController>()) {}
    virtual ~ZTFilesSizePresenterImpl() = default;

    ZTFilesSizeViewController& vc() const { return *m_vc; }

    virtual ui::AttributedString valueAttributedString() const { return m_vc->sizeField()->attributedStringValue(); }
    virtual void setValueAttributedString(const ui::AttributedString& s)
    {
        m_vc->sizeField()->setAttributedStringValue(s);
    }
    virtual ui::AttributedString metrixAttributedString() const
    {
        return m_vc->sizeMetrixField()->attributedStringValue();
    }
    virtual void setMetrixAttributedString(const ui::AttributedString& s)
    {
        m_vc->sizeMetrixField()->setAttributedStringValue(s);
    }
    virtual ui::AttributedString stateAttributedString() const { return m_vc->stateField()->attributedStringValue(); }
    virtual void setStateAttributedString(const ui::AttributedString& s)
    {
        m_vc->stateField()->setAttributedStringValue(s);
    }
    // Has the combined effect of the two narrower setters below: value, unit and state word all
    // take the colour.
    virtual void setWithColor(const ui::Color& color)
    {
        m_vc->stateField()->setTextColor(color);
        m_vc->sizeField()->setTextColor(color);
        m_vc->sizeMetrixField()->setTextColor(color);
    }
    virtual void setValueWithColor(const ui::Color& color) { m_vc->sizeField()->setTextColor(color); }
    virtual void setDescriptionWithColor(const ui::Color& color)
    {
        m_vc->sizeMetrixField()->setTextColor(color);
        m_vc->stateField()->setTextColor(color);
    }

private:
    std::unique_ptr<ZTFilesSizeViewController> m_vc;
};

} // namespace windows
