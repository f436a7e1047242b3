// Renders the application icon's SVG into the PNG sizes of the hicolor theme:
//   virelle-icon-png SVG OUTPUT_FOLDER NAME SIZE...
// writes OUTPUT_FOLDER/<SIZE>x<SIZE>/apps/NAME.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Returns 2 for bad arguments and 1 when the SVG cannot be used or a file cannot be written. Sizes
// are checked one at a time inside the loop, so images written before a bad size stay on disk.
int main(int argc, char** argv)
{
    // A build step: no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Reads the platform variable while being constructed, so the variable must be set first.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    // Element 0 is the program itself, so five elements mean at least one size.
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: %s SVG OUTPUT_FOLDER NAME SIZE...\n", argv[0]);
        return 2;
    }
    QSvgRenderer svg(args[1]);
    if (!svg.isValid()) {
        std::fprintf(stderr, "%s: not a usable SVG: %s\n", argv[0], qPrintable(args[1]));
        return 1;
    }
    for (const QString& text : args.mid(4)) {
        bool ok = false;
        const int size = text.toInt(&ok);
        if (!ok || size < 8 || size > 1024) {
            std::fprintf(stderr, "%s: unusable size: %s\n", argv[0], qPrintable(text));
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        svg.render(&painter);
        painter.end();
        // %2 is filled in twice: size 48 gives 48x48/apps.
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(args[2]).arg(size);
        if (!QDir().mkpath(folder) || !image.save(folder + u'/' + args[3] + QStringLiteral(".png"))) {
            std::fprintf(stderr, "%s: could not write into %s\n", argv[0], qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
