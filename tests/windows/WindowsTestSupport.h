#pragma once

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

// Writes an image under the build's test-output folder and answers its path.
inline QString writeTestOutput(const QImage& image, const QString& name)
{
    const QString dir = QStringLiteral(VIRELLE_BUILD_DIR "/test-output");
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name;
    image.save(path);
    return path;
}

} // namespace windows_test
