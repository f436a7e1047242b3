// Nothing of the running program needs root on its own (the rename goes through pkexec's own
// action for /bin/mv), so the bundle carries no polkit action and no root helper for one: no
// prompt naming Virelle can authorise text another program pipes in.
#include <QDirIterator>
#include <QFile>
#include <gtest/gtest.h>

namespace {

const QString kApp = QStringLiteral(VIRELLE_APP_DIR);

} // namespace

TEST(RootHelper, TheBundleCarriesNoPolkitActionAndNoRootHelper)
{
    ASSERT_TRUE(QFile::exists(kApp + QStringLiteral("/Contents/MacOS/Virelle")));
    QStringList found;
    QDirIterator it(kApp, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString name = it.fileName();
        if (name.endsWith(QLatin1String(".policy")) || name.startsWith(QLatin1String("root-loop")))
            found << path;
        else if (name.endsWith(QLatin1String(".sh"))) {
            QFile script(path);
            // A script naming a polkit action's program would be a helper by another name.
            if (script.open(QIODevice::ReadOnly) && script.readAll().contains("org.freedesktop.policykit"))
                found << path;
        }
    }
    EXPECT_TRUE(found.isEmpty()) << found.join(u' ').toStdString();
}
