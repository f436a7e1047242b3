#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <string>

// A small folder tree made by a test and removed afterwards (permissions restored first).
class TreeFixture {
public:
    TreeFixture();
    ~TreeFixture();

    QString root() const { return m_dir.path(); }
    std::string rootBytes() const { return m_dir.path().toStdString(); }
    QString path(const QString& relative) const { return root() + u'/' + relative; }

    void folder(const QString& relative) const;
    // A file holding `bytes` bytes of data.
    void file(const QString& relative, std::int64_t bytes) const;
    // A file of `logicalBytes` that holds data only in its last byte.
    void sparse(const QString& relative, std::int64_t logicalBytes) const;
    void hardLink(const QString& existing, const QString& relative) const;
    void symlink(const QString& target, const QString& relative) const;
    // Raw bytes as the name (for names that are not UTF-8), below an existing folder.
    void rawFile(const QString& folder, const QByteArray& name, std::int64_t bytes) const;
    void remove(const QString& relative) const;
    void lock(const QString& relative); // mode 000, restored at the end

    // The sum over unique inodes of allocated 512-byte blocks of every non-folder entry, as
    // find reports it, staying on the root's file system.
    static std::uint64_t findAllocatedBytes(const QString& root);

    static bool permissionsApply(); // false as root, where mode bits do not stop reading

private:
    QTemporaryDir m_dir;
    QStringList m_locked;
};
