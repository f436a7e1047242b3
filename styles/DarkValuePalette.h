#pragma once

#include <QHash>
#include <QStringView>

#include <initializer_list>
#include <utility>

#include "platform/ui/drawing/Color.h"
#include "styles/FigmaColor.h"

namespace styles {

// Design colours as dynamic colours: the catalogue's colour in the light look and, for the
// tokens listed, a dark value of the caller's own (the catalogue has none for them).
class DarkValuePalette {
public:
    // The light look: the catalogue's colour as it is, or only its light value, so that a part
    // whose colours must change together ignores whatever dark values the catalogue carries.
    enum class Light { asCatalogued, lightValueOnly };

    DarkValuePalette(std::initializer_list<std::pair<FigmaColor::Case, QStringView>> darkValues, Light light);

    ui::Color color(FigmaColor token) const;

private:
    QHash<int, ui::Color> m_dark;
    Light m_light;
};

} // namespace styles
