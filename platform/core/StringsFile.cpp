#include "platform/core/StringsFile.h"

#include "platform/core/FileManager.h"
#include "platform/core/HexDigit.h"

#include <QStringDecoder>

namespace platform {
namespace {

class Parser {
public:
    explicit Parser(QString text) : m_text(std::move(text)) {}

    Result<StringsFile::Table> run()
    {
        StringsFile::Table table;
        for (;;) {
            if (!skipSpaceAndComments())
                return failure(QStringLiteral("unterminated comment"));
            if (atEnd())
                return table;
            QString key;
            if (!readString(&key))
                return failure(QStringLiteral("expected a key"));
            if (!skipSpaceAndComments())
                return failure(QStringLiteral("unterminated comment"));
            QString value = key; // `"key";` alone maps the key to itself
            if (peek() == u'=') {
                ++m_pos;
                if (!skipSpaceAndComments())
                    return failure(QStringLiteral("unterminated comment"));
                if (!readString(&value))
                    return failure(QStringLiteral("expected a value for \"%1\"").arg(key));
                if (!skipSpaceAndComments())
                    return failure(QStringLiteral("unterminated comment"));
            }
            if (peek() != u';')
                return failure(QStringLiteral("expected ';' after \"%1\"").arg(key));
            ++m_pos;
            table.insert(key, value);
        }
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }
    QChar peek(qsizetype ahead = 0) const { return m_pos + ahead < m_text.size() ? m_text.at(m_pos + ahead) : QChar(); }

    Result<StringsFile::Table> failure(const QString& what) const
    {
        const int line = int(QStringView(m_text).left(m_pos).count(u'\n')) + 1;
        return Result<StringsFile::Table>::failure(QStringLiteral("line %1: %2").arg(line).arg(what));
    }

    // False only for an unterminated block comment.
    bool skipSpaceAndComments()
    {
        while (!atEnd()) {
            const QChar c = peek();
            if (c.isSpace()) {
                ++m_pos;
            } else if (c == u'/' && peek(1) == u'*') {
                const qsizetype end = m_text.indexOf(QStringLiteral("*/"), m_pos + 2);
                if (end < 0)
                    return false;
                m_pos = end + 2;
            } else if (c == u'/' && peek(1) == u'/') {
                const qsizetype end = m_text.indexOf(u'\n', m_pos);
                m_pos = end < 0 ? m_text.size() : end + 1;
            } else {
                break;
            }
        }
        return true;
    }

    static bool isBareChar(QChar c)
    {
        return c.isLetterOrNumber() || c == u'_' || c == u'.' || c == u'-' || c == u'$' || c == u':' || c == u'/';
    }

    bool readHex(int digits, char32_t* out)
    {
        char32_t v = 0;
        for (int i = 0; i < digits; ++i) {
            const int d = QChar(peek()).isNull() ? -1 : HexDigit::value(peek());
            if (d < 0)
                return false;
            v = v * 16 + char32_t(d);
            ++m_pos;
        }
        *out = v;
        return true;
    }

    bool readString(QString* out)
    {
        out->clear();
        if (peek() != u'"') {
            while (!atEnd() && isBareChar(peek()))
                out->append(m_text.at(m_pos++));
            return !out->isEmpty();
        }
        ++m_pos;
        while (!atEnd()) {
            const QChar c = m_text.at(m_pos++);
            if (c == u'"')
                return true;
            if (c != u'\\') {
                out->append(c);
                continue;
            }
            if (atEnd())
                return false;
            const QChar e = m_text.at(m_pos++);
            switch (e.unicode()) {
            case 'n':
                out->append(u'\n');
                break;
            case 't':
                out->append(u'\t');
                break;
            case 'r':
                out->append(u'\r');
                break;
            case 'a':
                out->append(QChar(7));
                break;
            case 'b':
                out->append(QChar(8));
                break;
            case 'f':
                out->append(QChar(12));
                break;
            case 'v':
                out->append(QChar(11));
                break;
            case 'U':
            case 'u': {
                char32_t code = 0;
                if (!readHex(4, &code))
                    return false;
                out->append(QChar(char16_t(code)));
                break;
            }
            default:
                if (e >= u'0' && e <= u'7') {
                    int v = e.unicode() - '0';
                    for (int i = 0; i < 2 && peek() >= u'0' && peek() <= u'7'; ++i)
                        v = v * 8 + (m_text.at(m_pos++).unicode() - '0');
                    out->append(QChar(char16_t(v)));
                } else {
                    out->append(e); // \" \\ \' and anything else stand for themselves
                }
            }
        }
        return false;
    }

    QString m_text;
    qsizetype m_pos = 0;
};

} // namespace

Result<StringsFile::Table> StringsFile::parse(const QByteArray& bytes)
{
    QString text;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(QStringDecoder::Utf16, QStringDecoder::Flag::Stateless);
        text = decoder.decode(bytes);
        if (decoder.hasError())
            return Result<Table>::failure(QStringLiteral("invalid UTF-16"));
    } else {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = decoder.decode(bytes);
        if (decoder.hasError())
            return Result<Table>::failure(QStringLiteral("invalid UTF-8"));
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return Parser(std::move(text)).run();
}

Result<StringsFile::Table> StringsFile::read(const QString& path)
{
    auto data = FileManager::readData(path);
    if (!data)
        return Result<Table>::failure(data.error());
    auto table = parse(data.value());
    if (!table)
        return Result<Table>::failure(path + QStringLiteral(": ") + table.error());
    return table;
}

} // namespace platform
