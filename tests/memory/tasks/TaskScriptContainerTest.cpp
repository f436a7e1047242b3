#include "memory/tasks/TaskScriptContainer.h"

#include <gtest/gtest.h>

namespace {
constexpr quint32 kIterations = TaskScriptContainer::kMinimumIterations;
const QByteArray kScript = "#!/bin/bash\necho task\n";
} // namespace

TEST(TaskScriptContainer, RoundTripAndEveryAlterationIsRefused)
{
    const QByteArray sealed = TaskScriptContainer::encode(kScript, "secret", kIterations);
    ASSERT_FALSE(sealed.isEmpty());
    EXPECT_FALSE(sealed.contains("echo task"));
    EXPECT_EQ(TaskScriptContainer::decode(sealed, "secret").value_or(QByteArray()), kScript);
    EXPECT_NE(TaskScriptContainer::encode(kScript, "secret", kIterations), sealed); // fresh salt and nonce

    EXPECT_FALSE(TaskScriptContainer::decode(sealed, "Secret"));
    EXPECT_FALSE(TaskScriptContainer::decode(sealed, ""));
    for (qsizetype at : {qsizetype(9), qsizetype(30), qsizetype(40), sealed.size() - 1}) { // salt, nonce, text, tag
        QByteArray altered = sealed;
        altered[at] = char(altered[at] ^ 0x01);
        EXPECT_FALSE(TaskScriptContainer::decode(altered, "secret")) << at;
    }
    EXPECT_FALSE(TaskScriptContainer::decode(sealed.left(sealed.size() - 1), "secret"));
    EXPECT_FALSE(TaskScriptContainer::decode(QByteArray("VRLC"), "secret"));
}

TEST(TaskScriptContainer, WeakIterationCountsAreRefused)
{
    QByteArray weak = TaskScriptContainer::encode(kScript, "secret", 1000);
    ASSERT_FALSE(weak.isEmpty());
    EXPECT_FALSE(TaskScriptContainer::decode(weak, "secret"));
}
