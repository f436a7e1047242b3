#include "preferences/extensions/SizeText.h"

#include "foundation/text/ByteSizeFormatter.h"

QString SizeText::stringFromSize(qint64 bytes)
{
    return ByteSizeFormatter()
        .withCountStyle(ByteSizeFormatter::CountStyle::Memory)
        .string(bytes > 0 ? quint64(bytes) : 0);
}
