/*
 * Gives tests a local HTTP server, a zip builder and a throwaway defaults store. The server works
 * from socket signals, so the thread that owns it must run its event loop while a client waits.
 * Answers are set by path beforehand, and the targets asked for can be read back afterwards.
 */
#pragma once

#include "platform/core/UserDefaults.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <zip.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A loopback HTTP server with canned answers per path ("GET /feed.xml?z=…" matches "/feed.xml").
class FeedServer {
public:
    struct Answer {
        QByteArray status = "200 OK";
        // Whole header lines, each ending in "\r\n", because Content-Length is appended right
        // behind them.
        QByteArray headers;
        QByteArray body;
    };

    FeedServer()
    {
        // No port is given, so the system picks a free one, which url() reads back.
        m_server.listen(QHostAddress::LocalHost);
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->readAll();
                    // "GET /feed.xml?z=1 HTTP/1.1" split at spaces gives "/feed.xml?z=1" at index
                    // 1; value() yields an empty array if it is absent.
                    const QByteArray target = request.split(' ').value(1);
                    const QByteArray path = target.split('?').value(0);
                    // Recorded with the query, although the answer is looked up without it.
                    requests << target;
                    const Answer answer = m_answers.value(path, Answer{"404 Not Found", {}, "no"});
                    socket->write("HTTP/1.1 " + answer.status + "\r\n" + answer.headers + "Content-Length: "
                        + QByteArray::number(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body);
                    // Closes only after the written answer has been sent.
                    socket->disconnectFromHost();
                });
            }
        });
    }
    // Takes the path without a query; setting it again replaces the answer.
    void set(const QByteArray& path, Answer answer) { m_answers.insert(path, std::move(answer)); }
    QString url(const char* path, const char* host = "127.0.0.1") const
    {
        return QStringLiteral("http://%1:%2%3")
            .arg(QLatin1String(host))
            .arg(m_server.serverPort())
            .arg(QLatin1String(path));
    }
    QList<QByteArray> requests;

private:
    QTcpServer m_server;
    QHash<QByteArray, Answer> m_answers;
};

// A zip made in memory: (name, bytes) pairs; a name ending in "/" is a folder; `link` entries
// are symbolic links to their bytes.
struct ZipItem {
    QByteArray name;
    QByteArray bytes;
    bool link = false;
};

inline QByteArray makeZip(const std::vector<ZipItem>& items)
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("a.zip")));
    int error = 0;
    zip_t* archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    // libzip reads the buffers in zip_close, and the sources do not own them, so the bytes must
    // live until then.
    std::vector<QByteArray> keep;
    keep.reserve(items.size());
    for (const ZipItem& item : items) {
        if (item.name.endsWith('/')) {
            zip_dir_add(archive, item.name.constData(), ZIP_FL_ENC_UTF_8);
            continue;
        }
        keep.push_back(item.bytes);
        zip_source_t* source = zip_source_buffer(archive, keep.back().constData(), zip_uint64_t(keep.back().size()), 0);
        const zip_int64_t index = zip_file_add(archive, item.name.constData(), source, ZIP_FL_ENC_UTF_8);
        const zip_uint32_t mode = item.link ? (0120000 | 0777) : (0100000 | 0644);
        // The Unix mode sits in the upper 16 bits: 0100644 is 0x81A4, stored as 0x81A40000.
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, mode << 16);
    }
    // Writes the archive to disk; before this there is nothing to read back.
    zip_close(archive);
    QFile file(dir.filePath(QStringLiteral("a.zip")));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

struct TemporaryStore {
    QTemporaryDir dir;
    std::shared_ptr<platform::UserDefaults> store
        = std::make_shared<platform::UserDefaults>(dir.filePath(QStringLiteral("defaults.plist")));
};
