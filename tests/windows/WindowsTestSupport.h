#pragma once

#include "tests/support/TestOutput.h"

#include <QDir>
#include <QImage>
#include <QString>

#include "platform/ui/text/AttributedString.h"
#include "platform/ui/text/Font.h"

namespace windows_test {

// A fixed font, so measured sizes do not depend on the desktop's default.
inline ui::TextAttributes plainAttributes(double size = 13)
{
    ui::TextAttributes a;
    a.font = ui::Font::systemFont(size);
    return a;
}

inline ui::TextAttributes wrappingAttributes(ui::LineBreakMode mode = ui::LineBreakMode::ByWordWrapping)
{
    ui::TextAttributes a = plainAttributes();
    auto style = std::make_shared<ui::ParagraphStyle>();
    style->lineBreakMode = mode;
    a.paragraphStyle = style;
    return a;
}

using virelle::test::writeTestOutput;

} // namespace windows_test
