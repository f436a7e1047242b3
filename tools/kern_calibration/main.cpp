// Refits the kern interpolation columns of the text-style tables against the faces installed
// here. Prints the table lines (nothing when every style is within 0.001 of its table value) on
// standard output, and each style's table and measured value on standard error.
#include <QApplication>
#include <QTextStream>

#include <cstdio>

#include "platform/core/Bundle.h"
#include "platform/ui/text/Font.h"
#include "styles/FigmaTextStyleKernFixer.h"
#include "styles/commoncontrols/ZTCommonCocoaControlsFigmaTextStyle.h"
#include "styles/sharedstyles/FigmaTextStyleBoilerplateString.h"

using namespace styles;

namespace {

void report(const char* title, const std::vector<KernCalibration::Result>& results)
{
    std::fprintf(stderr, "%s\n", title);
    for (const auto& r : results)
        std::fprintf(stderr, "  %-40s table %8.4f  measured %8.4f%s\n", qPrintable(r.name), double(r.shipped),
            double(r.calibrated), r.differs ? "  *" : "");
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::fprintf(stderr, "system face: %s, monospaced: %s\n", qPrintable(ui::Font::systemFamily()),
        qPrintable(ui::Font::monospacedFamily()));

    QTextStream out(stdout);
    const auto appResults = FigmaTextStyleKernFixer::calibrate();
    report("application styles", appResults);
    for (const QString& line : KernCalibration::lines(appResults))
        out << line << '\n';

    std::vector<const ZTFigmaStyles::FigmaTextStyle*> shared;
    for (const auto& style : ZTCommonCocoaControlsFigmaTextStyle::allCases())
        shared.push_back(&style);
    const auto passes = ZTFigmaStyles::FigmaTextStyleBoilerplateString::calibrate(shared);
    report("shared-window styles, system fonts", passes.systemFonts);
    report("shared-window styles, installed faces", passes.installedFonts);
    for (const QString& line :
        KernCalibration::lines(passes.systemFonts) + KernCalibration::lines(passes.installedFonts))
        out << line << '\n';
    return 0;
}
