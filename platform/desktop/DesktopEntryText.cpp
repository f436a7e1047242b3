/*
 * Turns program arguments into Exec text and back, with no state kept between calls. Writing runs
 * quoteExecArgument on each argument, then escapeValue on the whole value; reading undoes the
 * string escapes first, in the key-file reader, and then the quoting in execArguments.
 */
#include "platform/desktop/DesktopEntryText.h"

namespace platform {

QString DesktopEntryText::escapeValue(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Only a space at index 0 is escaped, so " a b" becomes "\sa b".
        if (c == u'\\')
            out += QLatin1String("\\\\");
        else if (c == u'\n')
            out += QLatin1String("\\n");
        else if (c == u'\t')
            out += QLatin1String("\\t");
        else if (c == u'\r')
            out += QLatin1String("\\r");
        else if (c == u' ' && i == 0)
            out += QLatin1String("\\s");
        else
            out += c;
    }
    return out;
}

QString DesktopEntryText::quoteExecArgument(const QString& argument)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`=");
    // An empty argument becomes a pair of quotes, or it would vanish between the separators.
    bool needsQuotes = argument.isEmpty();
    for (QChar c : argument)
        if (reserved.contains(c))
            needsQuotes = true;
    QString out;
    for (QChar c : argument) {
        // So a$b is written "a\$b", and escapeValue then doubles that backslash.
        if (needsQuotes && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            out += u'\\';
        out += c;
        if (c == u'%')
            out += u'%'; // field codes start with %
    }
    return needsQuotes ? u'"' + out + u'"' : out;
}

QStringList DesktopEntryText::execArguments(const QString& exec)
{
    QStringList words;
    QString word;
    // Set by an opening quote too, so an empty quoted argument still counts as a word.
    bool inWord = false;
    enum class Quote { None, Double, Single } quote = Quote::None;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        const QChar next = i + 1 < exec.size() ? exec[i + 1] : QChar();
        // Handled ahead of the quote state, so the pair folds inside quotes as well; a lone %
        // falls through and stays.
        if (c == u'%' && next == u'%') {
            word += u'%';
            inWord = true;
            ++i;
            continue;
        }
        switch (quote) {
        case Quote::Double:
            if (c == u'"') {
                quote = Quote::None;
            } else if (c == u'\\' && (next == u'"' || next == u'`' || next == u'$' || next == u'\\')) {
                word += next;
                ++i;
            } else {
                word += c;
            }
            break;
        case Quote::Single:
            // Not in the rules, but common in installed entries.
            if (c == u'\'')
                quote = Quote::None;
            else
                word += c;
            break;
        case Quote::None:
            if (c == u' ' || c == u'\t' || c == u'\n') {
                if (inWord)
                    words << word;
                word.clear();
                inWord = false;
                continue;
            }
            if (c == u'"')
                quote = Quote::Double;
            else if (c == u'\'')
                quote = Quote::Single;
            else if (c == u'\\' && !next.isNull()) {
                word += next;
                ++i;
            } else
                word += c;
            break;
        }
        inWord = true;
    }
    // Words already complete are dropped too, so DesktopEntry::execProgram finds no program in
    // such a line.
    if (quote != Quote::None)
        return {};
    if (inWord)
        words << word;
    return words;
}

} // namespace platform
