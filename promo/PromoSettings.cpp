/*
 * Holds promotion's links and two test switches in one process-wide record guarded by a single
 * mutex. The links are worked out together, by the explicit load or by the first getter that finds
 * them missing, so a getter called early still gets an answer. The switches are read one by one at
 * first use and then kept.
 */
#include "promo/PromoSettings.h"

#include "platform/core/UserDefaults.h"
#include "promo/links/BridgedLinkManager.h"
#include "promo/links/PromoLink.h"
#include "promo/links/VirelleLink.h"

#include <mutex>

namespace promo {

namespace {

struct Data {
    std::mutex mutex;
    bool loaded = false;
    std::optional<QUrl> rate;
    std::optional<QUrl> product;
    std::optional<QUrl> tools;
    std::optional<QUrl> news;
    std::optional<QUrl> ads;
    // Empty means not read yet, which a stored 0 or false could not express.
    std::optional<qint64> diskChecks;
    std::optional<bool> calculationLog;
    platform::UserDefaults* switchStore = nullptr;
};

Data& data()
{
    static Data d;
    return d;
}

void loadLocked(Data& d)
{
    // The caller must hold the mutex. It is not recursive, so the link builders called below must
    // not call back into a getter of this class.
    if (d.loaded)
        return;
    d.rate = BridgedLinkManager::urlForLinkType(VirelleLink::downloadSite);
    d.product = BridgedLinkManager::urlForLinkType(VirelleLink::productShareTwitter);
    d.tools = PromoLink(PromoLink::tools, PromoLink::siteApp).url();
    d.news = PromoLink::getNewsLink();
    d.ads = PromoLink(PromoLink::advertisement, PromoLink::siteApp).url();
    // Set last, so that an exception from a builder leaves the record unloaded and the next call
    // starts over.
    d.loaded = true;
}

template <typename T>
T readLinked(std::optional<QUrl> Data::*member)
{
    Data& d = data();
    std::lock_guard lock(d.mutex);
    loadLocked(d);
    // The copy is made before the lock is released, so a reload on another thread cannot change it
    // halfway.
    return d.*member;
}

platform::UserDefaults& switchStore(Data& d)
{
    return d.switchStore ? *d.switchStore : platform::UserDefaults::standard();
}

} // namespace

void PromoSettings::LoadVirelleData()
{
    Data& d = data();
    std::lock_guard lock(d.mutex);
    // Clearing the flag forces the links to be worked out again even if a getter has already
    // loaded them.
    d.loaded = false;
    loadLocked(d);
}

std::optional<QUrl> PromoSettings::getRateTheAppLink()
{
    return readLinked<std::optional<QUrl>>(&Data::rate);
}

std::optional<QUrl> PromoSettings::getIthraneProductURLonZeltrano()
{
    return readLinked<std::optional<QUrl>>(&Data::product);
}

std::optional<QUrl> PromoSettings::getVendrillXMLWebURL()
{
    return readLinked<std::optional<QUrl>>(&Data::tools);
}

std::optional<QUrl> PromoSettings::getNewsXMLWebURL()
{
    return readLinked<std::optional<QUrl>>(&Data::news);
}

std::optional<QUrl> PromoSettings::getAdvertisimentXMLWebURL()
{
    return readLinked<std::optional<QUrl>>(&Data::ads);
}

qint64 PromoSettings::TIME_BETWEEN_REAL_DISK_CHECKS()
{
    Data& d = data();
    std::lock_guard lock(d.mutex);
    if (!d.diskChecks) {
        const QVariant stored = switchStore(d).object(QStringLiteral("ATEST:TIME_BETWEEN_REAL_DISK_CHECKS"));
        const bool number = stored.typeId() == QMetaType::LongLong || stored.typeId() == QMetaType::Int
            || stored.typeId() == QMetaType::Double || stored.typeId() == QMetaType::ULongLong
            || stored.typeId() == QMetaType::Bool;
        // Only a stored number or boolean counts: the text "60" is ignored and gives 432000
        // seconds, five days.
        d.diskChecks = number ? stored.toLongLong() : 432000;
    }
    return *d.diskChecks;
}

bool PromoSettings::IS_NEED_SHOW_CALCULATION_LOG()
{
    Data& d = data();
    std::lock_guard lock(d.mutex);
    if (!d.calculationLog) {
        const QVariant stored = switchStore(d).object(QStringLiteral("ATEST:IS_NEED_SHOW_CALCULATION_LOG"));
        const bool number = stored.typeId() == QMetaType::LongLong || stored.typeId() == QMetaType::Int
            || stored.typeId() == QMetaType::Double || stored.typeId() == QMetaType::ULongLong
            || stored.typeId() == QMetaType::Bool;
        // A stored 1 turns the log on and 0 leaves it off; the text "true" is not a number and
        // also leaves it off.
        d.calculationLog = number ? stored.toBool() : false;
    }
    return *d.calculationLog;
}

void PromoSettings::setTestSwitchStore(platform::UserDefaults* store)
{
    Data& d = data();
    std::lock_guard lock(d.mutex);
    // Null returns to the standard store. A switch that was already read keeps its value until
    // resetForTesting.
    d.switchStore = store;
}

void PromoSettings::resetForTesting()
{
    Data& d = data();
    std::lock_guard lock(d.mutex);
    d.loaded = false;
    d.diskChecks.reset();
    d.calculationLog.reset();
}

} // namespace promo
