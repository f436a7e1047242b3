#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace promo {

// One element of a descriptor: its name, all the text it contains and its child elements.
struct HTMLDownloaderXMLElement {
    QString name;
    QString text;
    std::vector<std::unique_ptr<HTMLDownloaderXMLElement>> children;
};

// A small reader over a parsed descriptor.
class HTMLDownloaderXMLReader {
public:
    // None for empty data or data that is not well-formed XML (or absurdly deep).
    static std::unique_ptr<HTMLDownloaderXMLReader> newXMLReaderWithXMLData(
        const QByteArray& data, QString* error = nullptr);

    const HTMLDownloaderXMLElement* rootXMLElement() const { return m_root.get(); }
    static const HTMLDownloaderXMLElement* childElementNamed(
        const QString& name, const HTMLDownloaderXMLElement* parent);
    static std::optional<QString> textForElement(const HTMLDownloaderXMLElement* element);

private:
    std::unique_ptr<HTMLDownloaderXMLElement> m_root;
};

} // namespace promo
