#include "memory/tasks/RootLoopProtocol.h"

#include <QList>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace memory {

namespace RootLoopProtocol {

QByteArray makeKey()
{
    QByteArray key(32, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), static_cast<int>(key.size())) != 1)
        return {};
    return key;
}

QByteArray mac(const QByteArray& key, quint64 sequence, const QByteArray& script)
{
    const QByteArray message = QByteArray::number(sequence) + '\n' + script;
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.constData(), static_cast<int>(key.size()),
        reinterpret_cast<const unsigned char*>(message.constData()), static_cast<size_t>(message.size()), digest,
        &length);
    return QByteArray(reinterpret_cast<const char*>(digest), static_cast<qsizetype>(length)).toHex();
}

QByteArray commandLine(const QByteArray& key, quint64 sequence, const QByteArray& script)
{
    return QByteArray::number(sequence) + ' ' + mac(key, sequence, script) + '\n';
}

std::optional<Frame> takeFrame(QByteArray& buffer)
{
    const qsizetype eol = buffer.indexOf('\n');
    if (eol < 0)
        return std::nullopt;
    const QList<QByteArray> words = buffer.left(eol).split(' ');
    Frame frame;
    bool ok = words.size() == 4 && words[0] == "ZTLOOP";
    qsizetype length = 0;
    if (ok) {
        frame.sequence = words[1].toULongLong(&ok);
        if (ok)
            length = words[3].toLongLong(&ok);
        ok = ok && length >= 0;
    }
    if (!ok) {
        buffer.remove(0, eol + 1);
        frame.refused = true;
        return frame;
    }
    if (buffer.size() < eol + 1 + length)
        return std::nullopt;
    if (words[2] == "refused") {
        frame.refused = true;
    } else {
        bool statusOk = false;
        frame.status = words[2].toInt(&statusOk);
        if (!statusOk)
            frame.refused = true;
    }
    frame.output = buffer.mid(eol + 1, length);
    buffer.remove(0, eol + 1 + length);
    return frame;
}

QString loopText()
{
    // Runs as root. It only reads in the conversation folder (the user owns it); output goes
    // back on standard output, never into a file there.
    return QStringLiteral(R"LOOP(set -u
folder=$1
owner=${PKEXEC_UID:-$(id -u)}
script="$folder/script.sh"
term="$folder/ptermflag.msgtoas"
IFS= read -r key || exit 3
[[ $key =~ ^[0-9a-f]{64}$ ]] || exit 3
ipad='' opad=''
for ((i = 0; i < 64; i++)); do
    if ((i < 32)); then b=$((16#${key:2*i:2})); else b=0; fi
    printf -v ipad '%s\\x%02x' "$ipad" $((b ^ 0x36))
    printf -v opad '%s\\x%02x' "$opad" $((b ^ 0x5c))
done
unset key
hmac() {
    local inner outer bin='' i
    inner=$({ printf "$ipad"; cat; } | /usr/bin/sha256sum)
    inner=${inner%% *}
    for ((i = 0; i < 64; i += 2)); do bin+="\\x${inner:i:2}"; done
    outer=$({ printf "$opad"; printf "$bin"; } | /usr/bin/sha256sum)
    printf '%s' "${outer%% *}"
}
last=0
# Opens script.sh once, without following a link and without waiting on a pipe, checks that
# descriptor and prints the bytes read from it; nothing is opened by path again.
read_script='use Fcntl qw(:mode O_RDONLY O_NOFOLLOW O_NONBLOCK);
my ($path, $owner, $limit) = @ARGV;
sysopen(my $fh, $path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK) or exit 1;
my @st = stat($fh) or exit 1;
exit 1 unless S_ISREG($st[2]) && $st[4] == $owner && ($st[2] & 022) == 0 && $st[7] <= $limit;
my $body = "";
while (1) {
    my $n = sysread($fh, $body, 65536, length $body);
    exit 1 unless defined $n;
    last unless $n;
    exit 1 if length $body > $limit;
}
binmode STDOUT;
print $body or exit 1;'
# Whatever the loop started ends with it.
trap 'trap "" TERM; kill -TERM -- -$$ 2>/dev/null' EXIT
while :; do
    [[ -e $term ]] && break
    if IFS=' ' read -r -t 0.2 seq mac; then
        [[ $seq =~ ^[1-9][0-9]{0,17}$ ]] || seq=0
        if ((10#$seq <= last)) || ! [[ $mac =~ ^[0-9a-f]{64}$ ]]; then
            printf 'ZTLOOP %s refused 0\n' "$seq"
            continue
        fi
        info=$(/usr/bin/stat -c '%u %a' -- "$folder" 2>/dev/null)
        if [[ $info != "$owner 700" ]]; then
            printf 'ZTLOOP %s refused 0\n' "$seq"
            continue
        fi
        # At most 1 MiB: a large file must not fill root's memory.
        if ! body=$(/usr/bin/perl -T -e "$read_script" -- "$script" "$owner" 1048576 2>/dev/null && printf x); then
            printf 'ZTLOOP %s refused 0\n' "$seq"
            continue
        fi
        body=${body%x}
        calc=$(printf '%s\n%s' "$seq" "$body" | hmac)
        if [[ $calc != "$mac" ]]; then
            printf 'ZTLOOP %s refused 0\n' "$seq"
            continue
        fi
        # Only a script that passed every check uses up its number.
        last=$((10#$seq))
        out=$(/usr/bin/mktemp) || { printf 'ZTLOOP %s 125 0\n' "$seq"; continue; }
        /bin/bash <(printf '%s' "$body") </dev/null >"$out" 2>&1
        status=$?
        printf 'ZTLOOP %s %s %s\n' "$seq" "$status" "$(/usr/bin/wc -c <"$out")"
        /usr/bin/cat -- "$out"
        /usr/bin/rm -f -- "$out"
    else
        (($? > 128)) || break
    fi
done
)LOOP");
}

} // namespace RootLoopProtocol

} // namespace memory
