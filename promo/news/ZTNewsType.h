/*
 * Maps each news type to the strings from which ZTNewsConfigurator builds its keys, cache folders
 * and super-news address.
 */
#pragma once

#include <QString>

namespace promo {

// The audiences of the news, with their keys, folders and super-news files.
enum class ZTNewsType { news = 0, newsPro = 1, newsSuiteFree = 2, newsSuitePro = 3, newsSuiteVLPro = 4 };

// The two suite types newsSuiteFree and newsSuitePro share suffix and file, hence one super-news
// feed and read state, but keep separate normal keys and folders.
struct ZTNewsTypeInfo {
    const char* keyPart;
    const char* superNewsSuffix;
    const char* folderSuffix;
    const char* superNewsFile;

    static ZTNewsTypeInfo of(ZTNewsType type)
    {
        switch (type) {
        case ZTNewsType::news:
            return {"news", "_not_suite", "free", "common/superNews3.xml"};
        case ZTNewsType::newsPro:
            return {"news_pro", "_not_suite_pro", "pro", "common/superNews3Pro.xml"};
        case ZTNewsType::newsSuiteFree:
            return {"news_suite_free", "_suite", "suiteFree", "calvenor-pro/superNews3.xml"};
        case ZTNewsType::newsSuitePro:
            return {"news_suite_pro", "_suite", "suitePro", "calvenor-pro/superNews3.xml"};
        case ZTNewsType::newsSuiteVLPro:
            return {"news_suite_vl_pro", "_suite_pro", "suiteVLPro", "calvenor-pro/superNews3Pro.xml"};
        }
        // Reached only by a value outside the enumerators, which is treated as news; the nested
        // call ends at once in that case.
        return of(ZTNewsType::news);
    }
};

} // namespace promo
