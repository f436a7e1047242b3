#include "promo/feeds/HTMLDownloaderXMLReader.h"

#include <QXmlStreamReader>

namespace promo {

namespace {

constexpr int kMaxDepth = 64;
constexpr int kMaxElements = 20000;

} // namespace

std::unique_ptr<HTMLDownloaderXMLReader> HTMLDownloaderXMLReader::newXMLReaderWithXMLData(
    const QByteArray& data, QString* error)
{
    if (data.isEmpty()) {
        if (error)
            *error = QStringLiteral("no data");
        return nullptr;
    }
    QXmlStreamReader xml(data);
    std::unique_ptr<HTMLDownloaderXMLElement> root;
    std::vector<HTMLDownloaderXMLElement*> open;
    int elements = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (open.size() >= kMaxDepth || ++elements > kMaxElements) {
                xml.raiseError(QStringLiteral("descriptor too deep or too large"));
                break;
            }
            auto element = std::make_unique<HTMLDownloaderXMLElement>();
            element->name = xml.qualifiedName().toString();
            HTMLDownloaderXMLElement* raw = element.get();
            if (open.empty()) {
                if (root) {
                    xml.raiseError(QStringLiteral("two root elements"));
                    break;
                }
                root = std::move(element);
            } else {
                open.back()->children.push_back(std::move(element));
            }
            open.push_back(raw);
        } else if (token == QXmlStreamReader::EndElement) {
            if (!open.empty())
                open.pop_back();
        } else if (token == QXmlStreamReader::Characters) {
            // Text counts for every element that contains it.
            for (HTMLDownloaderXMLElement* element : open)
                element->text += xml.text();
        }
    }
    if (xml.hasError() || !root) {
        if (error)
            *error = xml.hasError() ? xml.errorString() : QStringLiteral("no root element");
        return nullptr;
    }
    auto reader = std::unique_ptr<HTMLDownloaderXMLReader>(new HTMLDownloaderXMLReader);
    reader->m_root = std::move(root);
    return reader;
}

const HTMLDownloaderXMLElement* HTMLDownloaderXMLReader::childElementNamed(
    const QString& name, const HTMLDownloaderXMLElement* parent)
{
    if (!parent || name.isNull())
        return nullptr;
    for (const auto& child : parent->children) {
        if (child->name == name)
            return child.get();
    }
    return nullptr;
}

std::optional<QString> HTMLDownloaderXMLReader::textForElement(const HTMLDownloaderXMLElement* element)
{
    if (!element)
        return std::nullopt;
    return element->text;
}

} // namespace promo
