#include "platform/core/StringsFile.h"

#include "platform/core/FileManager.h"

namespace platform {

Result<StringsFile::Table> StringsFile::parse(const QByteArray& bytes)
{
    (void)bytes;
    return Table{};
}

Result<StringsFile::Table> StringsFile::read(const QString& path)
{
    auto data = FileManager::readData(path);
    if (!data)
        return Result<Table>::failure(data.error());
    return parse(data.value());
}

} // namespace platform
