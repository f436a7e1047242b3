#include "platform/core/UserDefaults.h"

#include "platform/core/Bundle.h"
#include "platform/core/FileManager.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/NumberBridge.h"
#include "platform/core/Paths.h"
#include "platform/core/PropertyList.h"
#include "platform/core/dispatch/Dispatch.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <limits>
#include <map>
#include <mutex>
#include <vector>

#include <cerrno>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// What the file looked like when we last read or wrote it, to notice other writers.
struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    struct timespec mtime {};

    bool operator==(const FileStamp& o) const
    {
        return exists == o.exists && device == o.device && inode == o.inode && size == o.size
            && mtime.tv_sec == o.mtime.tv_sec && mtime.tv_nsec == o.mtime.tv_nsec;
    }
};

FileStamp stampOf(const QString& path)
{
    FileStamp stamp;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        stamp.exists = true;
        stamp.device = st.st_dev;
        stamp.inode = st.st_ino;
        stamp.size = st.st_size;
        stamp.mtime = st.st_mtim;
    }
    return stamp;
}

// Where a save goes: a settings file kept as a link to a plain file (a dotfiles folder) stays a
// link, and the file it names is replaced; anything else is replaced in place.
QString saveTarget(const QString& path)
{
    const QFileInfo item(path);
    if (!item.isSymLink())
        return path;
    const QString target = item.canonicalFilePath();
    return !target.isEmpty() && QFileInfo(target).isFile() ? target : path;
}

// An exclusive flock on "<file>.lock", held across read, merge and write so that writers in
// other processes cannot slip a save in between and lose keys.
class FileLock {
public:
    FileLock() = default;
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock() { release(); }

    // `create`: make the lock file when missing (only writers do; readers skip a missing folder).
    Status acquire(const QString& storePath, bool create)
    {
        release();
        const QByteArray lockPath = QFile::encodeName(storePath + QStringLiteral(".lock"));
        const int flags = O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0);
        int fd;
        do
            fd = ::open(lockPath.constData(), flags, 0600);
        while (fd < 0 && errno == EINTR);
        if (fd < 0)
            return Status::failure(QStringLiteral("cannot open the lock %1: %2")
                                       .arg(QFile::decodeName(lockPath), QString::fromLocal8Bit(::strerror(errno))));
        int rc;
        do
            rc = ::flock(fd, LOCK_EX);
        while (rc != 0 && errno == EINTR);
        if (rc != 0) {
            const int err = errno;
            ::close(fd);
            return Status::failure(QStringLiteral("cannot lock %1: %2")
                                       .arg(QFile::decodeName(lockPath), QString::fromLocal8Bit(::strerror(err))));
        }
        m_fd = fd;
        return Status::success();
    }

    bool held() const { return m_fd >= 0; }

    void release()
    {
        if (m_fd >= 0)
            ::close(m_fd); // drops the flock
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

// How old a temporary file beside the store must be before it counts as left by a dead writer;
// a live one finishes its save well within this.
constexpr qint64 kStaleTemporarySeconds = 10 * 60;

// Removes the temporary files (".<name>.XXXXXX", see FileManager::writeDataAtomically) that
// writers killed mid-save left beside the store. Called with the store's lock held.
void removeStaleTemporaries(const QString& storePath)
{
    const QFileInfo info(storePath);
    const QString folder = info.absolutePath();
    const QString prefix = u'.' + info.fileName() + u'.';
    auto names = FileManager::contentsOfDirectory(folder);
    if (!names)
        return;
    const qint64 now = ::time(nullptr);
    for (const QString& name : names.value()) {
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            continue;
        const QStringView suffix = QStringView(name).mid(prefix.size());
        if (!std::all_of(
                suffix.begin(), suffix.end(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; }))
            continue;
        const QByteArray full = QFile::encodeName(folder + u'/' + name);
        struct stat st {};
        if (::lstat(full.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        if (now - st.st_mtim.tv_sec < kStaleTemporarySeconds)
            continue;
        if (::unlink(full.constData()) == 0)
            qInfo("UserDefaults: removed %s, left by an interrupted save", full.constData());
    }
}

// One stored form per kind, so reads do not depend on how a value was handed in.
QVariant normalized(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::LongLong:
        return QVariant(qlonglong(value.toLongLong()));
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::UShort:
    case QMetaType::ULongLong: {
        const qulonglong u = value.toULongLong();
        if (u <= qulonglong(std::numeric_limits<qlonglong>::max()))
            return QVariant(qlonglong(u));
        return QVariant(u);
    }
    case QMetaType::Float:
        return QVariant(value.toDouble());
    case QMetaType::QDateTime:
        // The file keeps milliseconds in UTC.
        return QVariant(QDateTime::fromMSecsSinceEpoch(value.toDateTime().toMSecsSinceEpoch(), QTimeZone::utc()));
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QVariantList list;
        for (const QVariant& v : value.toList())
            list.append(normalized(v));
        return list;
    }
    case QMetaType::QVariantMap: {
        QVariantMap map;
        const QVariantMap in = value.toMap();
        for (auto it = in.begin(); it != in.end(); ++it)
            map.insert(it.key(), normalized(it.value()));
        return map;
    }
    default:
        return value;
    }
}

bool isValidSuiteName(const QString& name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(u'/')
        && !name.contains(QChar(0));
}

QString mainIdentifier()
{
    QString id = Bundle::main().bundleIdentifier();
    if (id.isEmpty() && QCoreApplication::instance())
        id = QCoreApplication::applicationName();
    if (!isValidSuiteName(id))
        id = QStringLiteral("app.virelle.Virelle");
    return id;
}

std::mutex sharedMutex;
std::vector<UserDefaults*> sharedStores; // flushed when the application object goes away

void flushSharedStores()
{
    std::vector<UserDefaults*> stores;
    {
        std::lock_guard lock(sharedMutex);
        stores = sharedStores;
    }
    for (UserDefaults* store : stores)
        store->synchronize();
}

void registerShared(UserDefaults* store)
{
    std::lock_guard lock(sharedMutex);
    if (sharedStores.empty())
        qAddPostRoutine(flushSharedStores);
    sharedStores.push_back(store);
}

} // namespace

struct UserDefaults::Impl {
    struct Observer {
        QString key;
        KeyObserver callback;
        std::recursive_mutex callMutex;
        bool alive = true;
    };

    QString path;
    dispatch::Queue* saveQueue = nullptr;

    mutable std::mutex mutex; // guards the fields below
    QVariantMap values;
    QVariantMap registered;
    QSet<QString> dirty;
    bool cleared = false;
    bool saveScheduled = false;
    FileStamp stamp;
    QString loadError;
    QString damagedPath;
    QString lastSaveError;
    // Set when the file on disk could not be read or kept aside: writing would lose it.
    bool writeBlocked = false;

    std::mutex writeMutex; // one writer at a time

    std::mutex observersMutex;
    std::vector<std::shared_ptr<Observer>> observers;

    std::shared_ptr<int> lifeToken = std::make_shared<int>(0);

    // With `mutex` held: whether this change has to queue the save (one is queued at a time).
    bool claimSave()
    {
        if (!saveQueue || saveScheduled)
            return false;
        saveScheduled = true;
        return true;
    }

    // Saves on the save queue, unless the defaults are gone by then.
    void queueSave(UserDefaults* owner)
    {
        std::weak_ptr<int> alive = lifeToken;
        saveQueue->async([owner, alive] {
            if (alive.lock())
                owner->synchronize();
        });
    }

    enum class DiskState { Missing, Read, Unreadable, Damaged };
    struct DiskRead {
        DiskState state = DiskState::Missing;
        QVariantMap values;
        QString error;
        QString damagedPath;
        FileStamp stamp;
    };

    // Reads the file; a file that does not parse as a dictionary is moved aside.
    DiskRead readDisk() const
    {
        DiskRead read;
        read.stamp = stampOf(path);
        if (!read.stamp.exists)
            return read;
        // Only a plain file of a settings file's size is read (a link to one is fine): a link to a
        // device, a FIFO, a folder or a huge file in its place is damage, never waited on or loaded.
        QString reason;
        const auto kind = FileManager::attributes(path, true);
        if (kind && kind.value().type != FileType::Regular)
            reason = QStringLiteral("not a plain file");
        else if (kind && kind.value().size > quint64(UserDefaults::kMaxFileBytes))
            reason = QStringLiteral("larger than %1 bytes").arg(UserDefaults::kMaxFileBytes);
        Result<QByteArray> bytes = reason.isEmpty() ? FileManager::readData(path, UserDefaults::kMaxFileBytes)
                                                    : Result<QByteArray>(QByteArray());
        if (!bytes) {
            read.state = DiskState::Unreadable;
            read.error = bytes.error();
            return read;
        }
        // Writes replace the file whole, so an empty one was cut short by a crash or a full disk.
        if (reason.isEmpty() && bytes.value().isEmpty())
            reason = QStringLiteral("empty file");
        if (reason.isEmpty()) {
            auto decoded = PropertyList::decode(bytes.value());
            if (decoded && decoded.value().typeId() == QMetaType::QVariantMap) {
                read.state = DiskState::Read;
                read.values = decoded.value().toMap();
                return read;
            }
            reason = decoded ? QStringLiteral("not a dictionary") : decoded.error();
        }
        read.state = DiskState::Damaged;
        const QString base = path + QStringLiteral(".damaged-")
            + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
        QString aside = base;
        for (int n = 2; FileManager::existsNoFollow(aside); ++n)
            aside = base + u'-' + QString::number(n);
        Status moved = FileManager::moveItem(path, aside);
        if (moved) {
            read.damagedPath = aside;
            read.error = QStringLiteral("%1 is damaged (%2); kept as %3").arg(path, reason, aside);
        } else {
            read.error
                = QStringLiteral("%1 is damaged (%2) and could not be kept aside: %3").arg(path, reason, moved.error());
        }
        qWarning("UserDefaults: %s", qPrintable(read.error));
        read.stamp = stampOf(path);
        return read;
    }

    void observeChange(UserDefaults* owner, const QString& key, const QVariant& value)
    {
        std::vector<std::shared_ptr<Observer>> targets;
        {
            std::lock_guard lock(observersMutex);
            for (auto& o : observers)
                if (o->key.isEmpty() || o->key == key)
                    targets.push_back(o);
        }
        for (auto& o : targets) {
            std::lock_guard callLock(o->callMutex);
            if (o->alive)
                o->callback(key, value);
        }
        NotificationCenter::defaultCenter().post(QString::fromLatin1(kDidChangeNotification), owner);
    }
};

UserDefaults& UserDefaults::standard()
{
    static UserDefaults* store = [] {
        const QString id = mainIdentifier();
        auto* s = new UserDefaults(
            Paths::configHome() + u'/' + id + u'/' + id + QStringLiteral(".plist"), &dispatch::main());
        registerShared(s);
        return s;
    }();
    return *store;
}

std::shared_ptr<UserDefaults> UserDefaults::suite(const QString& suiteName)
{
    if (!isValidSuiteName(suiteName)) {
        qWarning("UserDefaults: invalid suite name '%s'", qPrintable(suiteName));
        return nullptr;
    }
    static std::mutex mutex;
    static std::map<QString, std::shared_ptr<UserDefaults>> suites;
    std::lock_guard lock(mutex);
    auto& entry = suites[suiteName];
    if (!entry) {
        entry = std::make_shared<UserDefaults>(
            Paths::configHome() + u'/' + suiteName + u'/' + suiteName + QStringLiteral(".plist"), &dispatch::main());
        registerShared(entry.get());
    }
    return entry;
}

UserDefaults::UserDefaults(QString filePath, dispatch::Queue* saveQueue) : d(std::make_unique<Impl>())
{
    d->path = std::move(filePath);
    d->saveQueue = saveQueue;
    if (d->path.isEmpty()) {
        d->writeBlocked = true;
        d->loadError = QStringLiteral("no file");
        return;
    }
    // Moving a damaged file aside must not race a writer that just replaced it.
    FileLock fileLock;
    if (FileManager::isDirectory(QFileInfo(d->path).absolutePath()))
        (void)fileLock.acquire(d->path, true);
    Impl::DiskRead read = d->readDisk();
    fileLock.release();
    d->stamp = read.stamp;
    d->values = read.values;
    d->loadError = read.error;
    d->damagedPath = read.damagedPath;
    if (read.state == Impl::DiskState::Unreadable
        || (read.state == Impl::DiskState::Damaged && read.damagedPath.isEmpty())) {
        d->writeBlocked = true;
        qWarning("UserDefaults: %s", qPrintable(read.error));
    }
}

UserDefaults::~UserDefaults()
{
    bool pending = false;
    {
        std::lock_guard lock(d->mutex);
        pending = !d->dirty.isEmpty() || d->cleared;
    }
    if (pending)
        synchronize();
    d->lifeToken.reset();
}

QString UserDefaults::filePath() const
{
    return d->path;
}

QVariant UserDefaults::object(const QString& key) const
{
    std::lock_guard lock(d->mutex);
    auto it = d->values.constFind(key);
    if (it != d->values.constEnd())
        return *it;
    return d->registered.value(key);
}

bool UserDefaults::contains(const QString& key) const
{
    return object(key).isValid();
}

bool UserDefaults::boolForKey(const QString& key) const
{
    return NumberBridge::lenientBool(object(key));
}

qint64 UserDefaults::integerForKey(const QString& key) const
{
    return NumberBridge::lenientInteger(object(key));
}

double UserDefaults::doubleForKey(const QString& key) const
{
    return NumberBridge::lenientDouble(object(key));
}

QString UserDefaults::stringForKey(const QString& key) const
{
    return NumberBridge::lenientString(object(key)).value_or(QString());
}

QByteArray UserDefaults::dataForKey(const QString& key) const
{
    return NumberBridge::exactData(object(key)).value_or(QByteArray());
}

QVariantList UserDefaults::arrayForKey(const QString& key) const
{
    return NumberBridge::exactArray(object(key)).value_or(QVariantList());
}

QVariantMap UserDefaults::dictionaryForKey(const QString& key) const
{
    return NumberBridge::exactDictionary(object(key)).value_or(QVariantMap());
}

std::optional<QDateTime> UserDefaults::dateForKey(const QString& key) const
{
    return NumberBridge::exactDate(object(key));
}

std::optional<bool> UserDefaults::boolValue(const QString& key) const
{
    return NumberBridge::exactBool(object(key));
}

std::optional<qint64> UserDefaults::integerValue(const QString& key) const
{
    return NumberBridge::exactInteger(object(key));
}

std::optional<quint64> UserDefaults::unsignedValue(const QString& key) const
{
    return NumberBridge::exactUnsigned(object(key));
}

std::optional<double> UserDefaults::doubleValue(const QString& key) const
{
    return NumberBridge::exactDouble(object(key));
}

std::optional<QString> UserDefaults::stringValue(const QString& key) const
{
    return NumberBridge::exactString(object(key));
}

bool UserDefaults::setObject(const QVariant& value, const QString& key)
{
    // Checked as it is stored, inside the file's dictionary: a level deeper than it stands alone.
    if (value.isValid() && !PropertyList::isEncodable(QVariantMap{{key, value}})) {
        qWarning("UserDefaults: refusing a value of type %s for key '%s'", value.typeName(), qPrintable(key));
        return false;
    }
    const QVariant stored = value.isValid() ? normalized(value) : QVariant();
    bool schedule = false;
    {
        std::lock_guard lock(d->mutex);
        if (stored.isValid())
            d->values.insert(key, stored);
        else
            d->values.remove(key);
        d->dirty.insert(key);
        schedule = d->claimSave();
    }
    if (schedule)
        d->queueSave(this);
    d->observeChange(this, key, stored.isValid() ? stored : object(key));
    return true;
}

void UserDefaults::setBool(bool value, const QString& key)
{
    setObject(QVariant(value), key);
}

void UserDefaults::setInteger(qint64 value, const QString& key)
{
    setObject(QVariant(qlonglong(value)), key);
}

void UserDefaults::setDouble(double value, const QString& key)
{
    setObject(QVariant(value), key);
}

void UserDefaults::setString(const QString& value, const QString& key)
{
    setObject(QVariant(value), key);
}

void UserDefaults::removeObject(const QString& key)
{
    setObject(QVariant(), key);
}

void UserDefaults::removeAllObjects()
{
    QStringList keys;
    bool schedule = false;
    {
        std::lock_guard lock(d->mutex);
        keys = d->values.keys();
        d->values.clear();
        d->dirty.clear();
        d->cleared = true;
        schedule = d->claimSave();
    }
    if (schedule)
        d->queueSave(this);
    for (const QString& key : keys)
        d->observeChange(this, key, object(key));
}

bool UserDefaults::removePersistentDomainForName(const QString& domainName)
{
    UserDefaults* store = nullptr;
    std::shared_ptr<UserDefaults> named;
    if (!domainName.isEmpty() && domainName == mainIdentifier()) {
        store = &standard();
    } else {
        named = suite(domainName);
        store = named.get();
    }
    if (!store)
        return false;
    store->removeAllObjects();
    return store->synchronize();
}

void UserDefaults::registerDefaults(const QVariantMap& defaults)
{
    std::lock_guard lock(d->mutex);
    for (auto it = defaults.begin(); it != defaults.end(); ++it) {
        if (PropertyList::isEncodable(it.value()))
            d->registered.insert(it.key(), normalized(it.value()));
        else
            qWarning("UserDefaults: cannot register a value of type %s for '%s'", it.value().typeName(),
                qPrintable(it.key()));
    }
}

QVariantMap UserDefaults::registeredDefaults() const
{
    std::lock_guard lock(d->mutex);
    return d->registered;
}

QVariantMap UserDefaults::dictionaryRepresentation() const
{
    std::lock_guard lock(d->mutex);
    QVariantMap all = d->registered;
    for (auto it = d->values.begin(); it != d->values.end(); ++it)
        all.insert(it.key(), it.value());
    return all;
}

QStringList UserDefaults::storedKeys() const
{
    std::lock_guard lock(d->mutex);
    return d->values.keys();
}

bool UserDefaults::synchronize()
{
    std::lock_guard writeLock(d->writeMutex);
    bool pending;
    {
        std::lock_guard lock(d->mutex);
        d->saveScheduled = false;
        if (d->path.isEmpty()) {
            d->lastSaveError = QStringLiteral("the store has no file");
            return false;
        }
        pending = !d->dirty.isEmpty() || d->cleared;
    }
    const QString folder = QFileInfo(d->path).absolutePath();

    // Writers hold the lock from reading the file to replacing it. A store with nothing to write
    // only takes it when the folder is there (it makes no folder just to read).
    FileLock fileLock;
    auto lockForWriting = [&]() -> bool {
        Status status = FileManager::createDirectory(folder, true, 0700);
        if (status)
            status = fileLock.acquire(d->path, true);
        if (!status) {
            std::lock_guard lock(d->mutex);
            d->lastSaveError = status.error();
            qWarning("UserDefaults: %s", qPrintable(status.error()));
            return false;
        }
        removeStaleTemporaries(d->path);
        return true;
    };
    if (pending) {
        if (!lockForWriting())
            return false;
    } else if (FileManager::isDirectory(folder)) {
        (void)fileLock.acquire(d->path, true);
    }

    for (;;) {
        // Take in what other processes wrote; our own pending keys win. A writer always reads
        // the file again under the lock: a stamp can look unchanged across a quick replace.
        const FileStamp now = stampOf(d->path);
        bool blocked;
        bool mustWrite;
        FileStamp known;
        {
            std::lock_guard lock(d->mutex);
            blocked = d->writeBlocked;
            known = d->stamp;
            mustWrite = !d->dirty.isEmpty() || d->cleared;
        }
        if (mustWrite && !fileLock.held()) {
            // A change came in after we looked: write it under the lock.
            if (!lockForWriting())
                return false;
            continue;
        }
        std::optional<Impl::DiskRead> disk;
        if (mustWrite || !(now == known) || blocked) {
            disk = d->readDisk();
            if (disk->state == Impl::DiskState::Unreadable
                || (disk->state == Impl::DiskState::Damaged && disk->damagedPath.isEmpty())) {
                std::lock_guard lock(d->mutex);
                d->writeBlocked = true;
                d->lastSaveError = disk->error;
                qWarning("UserDefaults: not writing %s: %s", qPrintable(d->path), qPrintable(disk->error));
                return false;
            }
        }

        QVariantMap snapshot;
        QSet<QString> written;
        bool wasCleared = false;
        bool needWrite = false;
        QStringList externallyChanged;
        {
            std::lock_guard lock(d->mutex);
            needWrite = !d->dirty.isEmpty() || d->cleared;
            if (needWrite && !fileLock.held())
                continue; // changed since the check above; go round and lock
            if (disk) {
                // A file damaged since we read it: what we hold is the last good copy, keep it.
                const QVariantMap& base = disk->state == Impl::DiskState::Damaged ? d->values : disk->values;
                QVariantMap merged = d->cleared ? QVariantMap() : base;
                for (const QString& key : std::as_const(d->dirty)) {
                    auto it = d->values.constFind(key);
                    if (it != d->values.constEnd())
                        merged.insert(key, *it);
                    else
                        merged.remove(key);
                }
                for (auto it = merged.begin(); it != merged.end(); ++it)
                    if (d->values.value(it.key()) != it.value())
                        externallyChanged.append(it.key());
                for (auto it = d->values.begin(); it != d->values.end(); ++it)
                    if (!merged.contains(it.key()))
                        externallyChanged.append(it.key());
                d->values = merged;
                d->writeBlocked = false;
                if (!disk->damagedPath.isEmpty()) {
                    d->damagedPath = disk->damagedPath;
                    d->loadError = disk->error;
                }
                d->stamp = disk->stamp;
            }
            if (needWrite) {
                snapshot = d->values;
                written = d->dirty;
                wasCleared = d->cleared;
                d->dirty.clear();
                d->cleared = false;
            } else {
                d->lastSaveError.clear();
            }
        }
        // Observers run after the file lock is gone: one that saves another store of this
        // file would otherwise wait for us for ever.
        auto notify = [&] {
            fileLock.release();
            for (const QString& key : std::as_const(externallyChanged))
                d->observeChange(this, key, object(key));
        };
        if (!needWrite) {
            notify();
            return true; // the file already holds what we have
        }

        const Status status = PropertyList::writeFile(saveTarget(d->path), snapshot, PropertyList::Format::Xml);
        {
            std::lock_guard lock(d->mutex);
            if (status) {
                d->stamp = stampOf(d->path);
                d->lastSaveError.clear();
            } else {
                // Keep the changes pending so a later call retries them.
                d->dirty.unite(written);
                d->cleared = d->cleared || wasCleared;
                d->lastSaveError = status.error();
                qWarning("UserDefaults: %s", qPrintable(status.error()));
            }
        }
        notify();
        return status.ok();
    }
}

QString UserDefaults::lastSaveError() const
{
    std::lock_guard lock(d->mutex);
    return d->lastSaveError;
}

QString UserDefaults::loadError() const
{
    std::lock_guard lock(d->mutex);
    return d->loadError;
}

QString UserDefaults::damagedFilePath() const
{
    std::lock_guard lock(d->mutex);
    return d->damagedPath;
}

ObserverToken UserDefaults::addObserver(const QString& key, KeyObserver observer)
{
    auto o = std::make_shared<Impl::Observer>();
    o->key = key;
    o->callback = std::move(observer);
    std::lock_guard lock(d->observersMutex);
    d->observers.push_back(o);
    return ObserverToken(o);
}

void UserDefaults::removeObserver(const ObserverToken& token)
{
    std::shared_ptr<Impl::Observer> found;
    {
        std::lock_guard lock(d->observersMutex);
        auto it = std::find_if(d->observers.begin(), d->observers.end(),
            [&](const auto& o) { return o.get() == token.registration().get(); });
        if (it == d->observers.end())
            return;
        found = *it;
        d->observers.erase(it);
    }
    std::lock_guard callLock(found->callMutex);
    found->alive = false;
}

} // namespace platform
