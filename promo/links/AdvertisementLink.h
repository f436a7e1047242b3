#pragma once

#include "foundation/links/DescribedLink.h"

namespace promo {

// The download page of one of four sibling products on the maker's site.
class AdvertisementLink final : public foundation::DescribedLink {
public:
    enum Type { calvenorPro = 0, tarnwick = 1, sondrell = 2, marlowenFree = 3 };

    explicit AdvertisementLink(Type type) : m_type(type) {}
    // Raw values outside 0…3 give the first type.
    static AdvertisementLink withRawType(qint64 raw);
    static QString slug(Type type);

    Type type() const { return m_type; }
    QString pageText() const;
    std::optional<QUrl> url() const override;
    // The absolute address, else the page text.
    QString string() const;
    QString linkDescription() const override;

private:
    Type m_type;
};

} // namespace promo
