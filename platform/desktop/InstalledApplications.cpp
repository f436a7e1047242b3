#include "platform/desktop/InstalledApplications.h"

#include "platform/core/FileWatcher.h"
#include "platform/kernel/LauncherPrograms.h"

#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace platform {

namespace {

std::string key(const QString& s)
{
    return s.toStdString();
}

QString withoutSuffix(QString id)
{
    if (id.endsWith(QLatin1String(".desktop")))
        id.chop(8);
    return id;
}

std::string_view fileNameOf(std::string_view path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

QString resolved(const QString& program)
{
    if (program.isEmpty() || program.startsWith(QLatin1Char('/')))
        return program;
    const QString found = QStandardPaths::findExecutable(program);
    return found.isEmpty() ? program : found;
}

// Looks strings up by view, without a copy.
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using TextMap = std::unordered_map<std::string, size_t, TextHash, std::equal_to<>>;

} // namespace

struct InstalledApplications::Index {
    std::vector<DesktopEntry> entries;
    std::vector<QStringList> programs;
    TextMap byId;
    TextMap byPath; // absolute program path, and its link target
    TextMap byName; // program file name (first entry wins)

    explicit Index(const QList<DesktopEntry>& given)
    {
        // The registry's order may change from one read to the next; the id order does not, so
        // a program keeps its entry. Equal ids keep their order (the first one wins).
        std::vector<DesktopEntry> all(given.begin(), given.end());
        std::stable_sort(
            all.begin(), all.end(), [](const DesktopEntry& a, const DesktopEntry& b) { return a.id < b.id; });
        for (const DesktopEntry& e : all) {
            if (byId.count(key(e.id)))
                continue;
            const size_t i = entries.size();
            entries.push_back(e);
            byId.emplace(key(e.id), i);
            QStringList mine;
            for (const QString& p : {resolved(e.execProgram()), resolved(e.tryExec)}) {
                const QString name = QFileInfo(p).fileName();
                if (p.isEmpty() || mine.contains(p) || kernel::isLauncherProgram(key(name)))
                    continue;
                mine << p;
            }
            programs.push_back(mine);
        }
        // A program that a menu entry runs is that entry's, even when a hidden handler of the same
        // program (NoDisplay) comes first.
        for (const bool displayed : {true, false})
            for (size_t i = 0; i < entries.size(); ++i)
                if (entries[i].noDisplay != displayed)
                    indexPrograms(i);
    }

    void indexPrograms(size_t i)
    {
        for (const QString& p : programs[i]) {
            if (p.startsWith(QLatin1Char('/'))) {
                byPath.emplace(key(p), i);
                const QString canonical = QFileInfo(p).canonicalFilePath();
                if (!canonical.isEmpty())
                    byPath.emplace(key(canonical), i);
            }
            byName.emplace(key(QFileInfo(p).fileName()), i);
        }
    }

    const DesktopEntry* forId(std::string_view id) const
    {
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : &entries[it->second];
    }

    const DesktopEntry* forProgram(std::string_view program) const
    {
        if (program.empty())
            return nullptr;
        if (program.front() == '/') {
            auto it = byPath.find(program);
            if (it != byPath.end())
                return &entries[it->second];
        }
        const std::string_view name = fileNameOf(program);
        if (kernel::isLauncherProgram(name))
            return nullptr;
        auto it = byName.find(name);
        return it == byName.end() ? nullptr : &entries[it->second];
    }
};

InstalledApplications::InstalledApplications(std::shared_ptr<const DesktopEntryRegistry> entries)
    : m_entries(entries ? std::move(entries) : std::make_shared<XdgDesktopEntryRegistry>())
{
    for (const QString& folder : m_entries->folders()) {
        if (!QFileInfo(folder).isDir())
            continue;
        if (!m_watcher) {
            m_watcher = std::make_unique<FileWatcher>();
            m_watcher->setHandler([this](const FileEvent&) { m_stale = true; });
        }
        (void)m_watcher->addPath(folder);
    }
}

InstalledApplications::~InstalledApplications() = default;

std::shared_ptr<InstalledApplications> InstalledApplications::shared()
{
    static const auto* instance = new std::shared_ptr<InstalledApplications>(std::make_shared<InstalledApplications>());
    return *instance;
}

std::shared_ptr<const InstalledApplications::Index> InstalledApplications::index() const
{
    quint64 build = 0;
    {
        std::lock_guard lock(m_mutex);
        const bool stale = m_stale.exchange(false);
        if (m_index && !stale)
            return m_index;
        build = ++m_builds;
    }
    // Read without the lock: a slow or odd file must not hold the callers that have an index.
    auto fresh = std::make_shared<const Index>(m_entries->allEntries());
    std::lock_guard lock(m_mutex);
    // Of two reads that overlap, the one begun last stands.
    if (build > m_installed) {
        m_installed = build;
        m_index = std::move(fresh);
        ++m_loads;
    }
    return m_index;
}

int InstalledApplications::generation() const
{
    (void)index();
    return loads();
}

void InstalledApplications::reload()
{
    m_stale = true;
}

int InstalledApplications::loads() const
{
    std::lock_guard lock(m_mutex);
    return m_loads;
}

std::optional<DesktopEntry> InstalledApplications::entry(const QString& id) const
{
    auto i = index();
    if (const DesktopEntry* e = i->forId(key(withoutSuffix(id))))
        return *e;
    return std::nullopt;
}

std::optional<DesktopEntry> InstalledApplications::entryForProgram(const QString& program) const
{
    auto i = index();
    if (const DesktopEntry* e = i->forProgram(key(program)))
        return *e;
    return std::nullopt;
}

QStringList InstalledApplications::programs(const QString& id) const
{
    auto i = index();
    auto it = i->byId.find(key(withoutSuffix(id)));
    return it == i->byId.end() ? QStringList() : i->programs[it->second];
}

bool InstalledApplications::hasApplication(std::string_view appId) const
{
    return index()->forId(appId) != nullptr;
}

std::string InstalledApplications::applicationForProgram(std::string_view program) const
{
    const DesktopEntry* e = index()->forProgram(program);
    return e ? key(e->id) : std::string();
}

} // namespace platform
