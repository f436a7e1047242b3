#include "memory/tasks/BashTaskExecutionResult.h"
#include "memory/tasks/CustomBashScript.h"
#include "memory/tasks/MoveFileUsingShellBashScript.h"
#include "memory/tasks/ShellPath.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {
QString bashPrints(const QString& script)
{
    QProcess p;
    p.start(QStringLiteral("/bin/bash"), {QStringLiteral("-c"), script});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

const QString kAwkwardPaths[] = {
    QStringLiteral("/tmp/plain"),
    QStringLiteral("/tmp/with space/and  two"),
    QStringLiteral("/tmp/it's here"),
    QStringLiteral("/tmp/\"quoted\""),
    QStringLiteral("/tmp/$HOME and $(echo no) and `echo no`"),
    QStringLiteral("/tmp/back\\slash\\"),
    QStringLiteral("/tmp/new\nline*?[a]"),
};
} // namespace

TEST(ShellPath, BothQuotedFormsStayLiteralUnderBash)
{
    for (const QString& path : kAwkwardPaths) {
        ShellPath p(path);
        EXPECT_EQ(bashPrints(QStringLiteral("printf %s ") + p.doubleQuoted()), path) << path.toStdString();
        EXPECT_EQ(bashPrints(QStringLiteral("printf %s ") + p.singleQuoted()), path) << path.toStdString();
    }
    EXPECT_EQ(ShellPath(QStringLiteral("a$b")).value, QStringLiteral("a\\$b"));
    EXPECT_EQ(ShellPath(QStringLiteral("it's")).singleQuoted(), QStringLiteral("'it'\\''s'"));
}

TEST(CustomBashScript, StockScriptTexts)
{
    EXPECT_EQ(CustomBashScript::waitSeconds(QStringLiteral("2"))->buildScript(), QStringLiteral("sleep '2'"));
    EXPECT_EQ(
        CustomBashScript::open(QStringLiteral("/x/it's"))->buildScript(), QStringLiteral("xdg-open '/x/it'\\''s'"));
    EXPECT_FALSE(CustomBashScript::open(QStringLiteral("/x"))->requireAdminPrivileges());
    MoveFileUsingShellBashScript move(QStringLiteral("/a/V app.app"), QStringLiteral("/home/u/Applications"));
    EXPECT_EQ(move.buildScript(), QStringLiteral(" cp -a '/a/V app.app' '/home/u/Applications'"));
    EXPECT_FALSE(move.requireAdminPrivileges());
}

TEST(BashTaskExecutionResult, ErrorBlocks)
{
    struct Case {
        const char* name;
        const char* output;
        std::vector<std::pair<int, QString>> errors;
    } cases[] = {
        {"one block", "x\nZTERROR;1;42\nthe disk is full\nZTERROREND\ny\n", {{42, QStringLiteral("the disk is full")}}},
        {"two message lines, no end", "ZTERROR;1;7\na\nb", {{7, QStringLiteral("a\nb")}}},
        {"start line last", "ZTERROR;1;9\n", {{9, QString()}}},
        {"second piece not 1", "ZTERROR;2;42\nm\nZTERROREND\n", {}},
        {"code not a number", "ZTERROR;1;x\nm\nZTERROREND\n", {}},
        {"extra pieces", "ZTERROR;1;4;5\n", {}},
        {"empty pieces are dropped", "ZTERROR;;1;;5\nm\nZTERROREND\n", {{5, QStringLiteral("m")}}},
        {"message lines are scanned too", "ZTERROR;1;1\nZTERROR;1;2\nZTERROREND\n",
            {{1, QStringLiteral("ZTERROR;1;2")}, {2, QString()}}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        auto errors = BashTaskExecutionResult::errorsFromOutput(QString::fromUtf8(c.output));
        if (c.errors.empty()) {
            EXPECT_FALSE(errors) << c.name;
            continue;
        }
        ASSERT_TRUE(errors) << c.name;
        ASSERT_EQ(errors->size(), c.errors.size()) << c.name;
        for (size_t i = 0; i < c.errors.size(); ++i) {
            EXPECT_EQ((*errors)[i].code, c.errors[i].first) << c.name;
            EXPECT_EQ((*errors)[i].localizedDescription, c.errors[i].second) << c.name;
            EXPECT_EQ((*errors)[i].domain, QStringLiteral("com.zeltrano.bashtask"));
        }
    }
    EXPECT_FALSE(BashTaskExecutionResult::errorsFromOutputFile(QStringLiteral("/nonexistent/output.txt")));
}
