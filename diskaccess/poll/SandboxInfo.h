#pragma once

#include <QString>
#include <QStringList>

#include "foundation/system/AccessProbe.h"

namespace diskaccess {

// Whether we run inside a Flatpak or Snap sandbox, and what grants it home access. Filesystem
// grants reach a sandbox only when it starts, so a grant made now needs a restart.
struct SandboxInfo {
    enum class Kind { None, Flatpak, Snap };

    Kind kind = Kind::None;
    QString appId; // Flatpak application id or snap name; empty when unknown
    QStringList filesystems; // Flatpak [Context] filesystems= entries
    bool homeGranted = false; // the sandbox was started with home (or host) access

    bool isSandboxed() const { return kind != Kind::None; }
    // The exact command that grants home access, or empty (unsandboxed, or no usable id).
    QString grantCommand() const;
    bool needsRestartToApply() const { return isSandboxed(); }

    // A Flatpak started without home access sees an almost empty home that lists fine: the
    // report then names the home folder as not readable, so the answer stays truthful.
    void applyTo(foundation::AccessProbe::Report& report, const QString& home) const;
    // The sandbox this process runs in, read once.
    static const SandboxInfo& current();

    // Reads <root>/.flatpak-info, else $SNAP and $SNAP_NAME of the environment.
    static SandboxInfo detect(const QString& root = QStringLiteral("/"));
    static SandboxInfo detect(const QString& root, const QString& snap, const QString& snapName);
    // An id that can be shown inside a command safely: letters, digits, '.', '-', '_' only.
    static bool isPlainId(const QString& id);
};

} // namespace diskaccess
