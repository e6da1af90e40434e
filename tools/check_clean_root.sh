#!/bin/sh
# A newcomer's first run and a packager's first look, on a clean machine: a
# minimal Debian root made with debootstrap from this machine's own package
# source, a clone of this checkout's commit in root's home (mode 700, as on
# a fresh machine), and there, as root in a chroot:
#   1. sh tools/setup.sh play   (what playing installs, counted)
#   2. sh tools/test.sh         (the README's test command)
#   3. sh tools/package.sh      (the Debian packages and lintian --pedantic -I)
#   4. the packages installed with apt-get and the installed game started
# then the figures: wall times, packages installed, lintian's counts and the
# packages' sizes. Not part of the test command: it takes a while and needs
# root, mounts and the network to the package source.
#
#   sh tools/check_clean_root.sh [--keep] [WORKDIR]   (default /var/tmp/salon-clean-root)
#
# Logs go to WORKDIR/logs; the root is removed at the end unless --keep.
set -eu

keep=0
if [ "${1:-}" = --keep ]; then
    keep=1
    shift
fi
src=$(cd "$(dirname "$0")/.." && pwd)
work=${1:-/var/tmp/salon-clean-root}
root=$work/root
logs=$work/logs

[ "$(id -u)" -eq 0 ] || { echo "check: run as root (debootstrap, chroot and mounts need it)" >&2; exit 1; }

# This machine's package source: the first deb line of its apt sources.
source_file=""
mirror=""
suite=""
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    grep -Eq '^Types:(.* )?deb( |$)' "$f" || continue
    mirror=$(awk '/^URIs:/ {print $2; exit}' "$f")
    suite=$(awk '/^Suites:/ {print $2; exit}' "$f")
    source_file=$f
    break
done
if [ -z "$mirror" ] && [ -f /etc/apt/sources.list ]; then
    set -- $(awk '$1 == "deb" && $2 !~ /^\[/ {print $2, $3; exit}' /etc/apt/sources.list)
    mirror=${1:-}
    suite=${2:-}
    source_file=/etc/apt/sources.list
fi
[ -n "$mirror" ] && [ -n "$suite" ] || { echo "check: no deb line in this machine's apt sources" >&2; exit 1; }

# Every mount under the root, deepest first.
mounts_under() {
    awk -v r="$1" '$2 == r || index($2, r "/") == 1 {print $2}' /proc/self/mounts | sort -r
}
unmount_all() {
    for m in $(mounts_under "$root"); do umount "$m" 2>/dev/null || umount -l "$m"; done
}
# Removes the root only once nothing is mounted under it (a bound /dev would
# otherwise lose the machine's own device nodes).
remove_root() {
    unmount_all
    if [ -n "$(mounts_under "$root")" ]; then
        echo "check: still mounted under $root; it is left as it is" >&2
        return 1
    fi
    rm -rf "$root"
}
trap 'unmount_all' EXIT
trap 'exit 130' INT TERM

command -v debootstrap >/dev/null 2>&1 || {
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends debootstrap >/dev/null
}

mkdir -p "$work" "$logs"
[ -d "$root" ] && remove_root
now() { date +%s; }
t0=$(now)
echo "check: debootstrap $suite from $mirror into $root" >&2
debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$logs/debootstrap.log" 2>&1 || {
    tail -20 "$logs/debootstrap.log" >&2
    exit 1
}
t1=$(now)

# The same package source and apt settings as this machine (its Acquire
# options: a mirror kept as of a date may need its checks relaxed), and its
# name service.
rm -f "$root/etc/apt/sources.list"
cp "$source_file" "$root/etc/apt/sources.list.d/"
for f in /etc/apt/apt.conf.d/*; do
    grep -q '^Acquire::' "$f" 2>/dev/null && cp "$f" "$root/etc/apt/apt.conf.d/"
done
cp /etc/resolv.conf "$root/etc/resolv.conf"
# And its own certificate authorities: a network that reaches https sites
# (the npm registry) only through an inspecting proxy needs them, as the
# machine itself does; ca-certificates takes them in when it is installed.
if ls /usr/local/share/ca-certificates/*.crt >/dev/null 2>&1; then
    mkdir -p "$root/usr/local/share/ca-certificates"
    cp /usr/local/share/ca-certificates/*.crt "$root/usr/local/share/ca-certificates/"
fi

mount -t proc proc "$root/proc"
mount -t sysfs sysfs "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"

# A clone of this checkout's commit (what is committed, not the work tree).
commit=$(git -C "$src" rev-parse HEAD)
git clone -q --no-local "$src" "$root/root/salon"
git -C "$root/root/salon" checkout -q "$commit"
rm -rf "$root/root/salon/.git"
chmod 700 "$root/root"

in_root() {
    chroot "$root" /usr/bin/env -i HOME=/root USER=root LOGNAME=root TERM=dumb LANG=C.UTF-8 \
        NODE_EXTRA_CA_CERTS=/etc/ssl/certs/ca-certificates.crt \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin sh -c "cd /root/salon && $1"
}
# Installed packages, their installed size and the size of what apt has
# downloaded so far (its archive cache), in MB.
packages() {
    set -- $(chroot "$root" dpkg-query -W -f='${db:Status-Abbrev} ${Installed-Size}\n' |
        awk '$1 == "ii" {n++; kb += $2} END {printf "%d %d\n", n, kb / 1024}')
    echo "$1 $2 $(find "$root/var/cache/apt/archives" -name '*.deb' -printf '%s\n' | awk '{b += $1} END {printf "%d", b / 1048576}')"
}

set -- $(packages)
base_n=$1 base_mb=$2 base_dl=$3
step() {
    name=$1
    shift
    echo "check: $name" >&2
    s=$(now)
    status=0
    in_root "$*" >"$logs/$name.log" 2>&1 || status=$?
    eval "${name}_s=\$((\$(now) - s))"
    eval "${name}_status=$status"
    if [ "$status" -ne 0 ]; then
        tail -40 "$logs/$name.log" >&2
        echo "check: $name failed with status $status (log: $logs/$name.log)" >&2
    fi
}

step play "sh tools/setup.sh play"
set -- $(packages)
play_n=$1 play_mb=$2 play_dl=$3
step test "sh tools/test.sh"
set -- $(packages)
test_n=$1 test_mb=$2 test_dl=$3
step package "sh tools/package.sh"
step install "apt-get install -y -qq ./build-deb/*.deb && printf '%s\n' '{\"cmd\":\"show\",\"window\":\"Task\"}' '{\"cmd\":\"game\"}' | SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy /usr/games/salon --headless --data-dir /tmp/salon-data | grep -q windowTask && echo 'the installed game shows the day map' && test -f /usr/share/man/man6/salon.6.gz"
t2=$(now)

count() { grep -c "^$1: " "$logs/package.log" || true; }
echo
echo "== figures (commit $commit)"
echo "wall time: $((t2 - t0)) s in all: debootstrap $((t1 - t0)) s, setup play ${play_s} s, test.sh ${test_s} s, package.sh ${package_s} s, install ${install_s} s"
echo "packages: minimal root $base_n ($base_mb MB installed)"
echo "  setup play: +$((play_n - base_n)) packages, $((play_dl - base_dl)) MB downloaded, +$((play_mb - base_mb)) MB installed"
echo "  test.sh:    +$((test_n - play_n)) more, $((test_dl - play_dl)) MB more downloaded, +$((test_mb - play_mb)) MB more installed"
echo "  in all:     $test_n packages, $test_mb MB installed"
echo "test.sh: status $test_status; $(grep -E 'tests passed|tests failed' "$logs/test.log" | tr '\n' ';' | sed 's/;$//')"
echo "lintian --pedantic -I: $(count E) errors, $(count W) warnings, $(count I) information, $(count P) pedantic"
grep -E '^[EWIPX]: ' "$logs/package.log" | sed 's/^/  /' || true
for deb in "$root"/root/salon/build-deb/*.deb; do
    [ -f "$deb" ] || continue
    echo "package $(basename "$deb"): $(du -k "$deb" | cut -f1) KB, installed $(dpkg-deb -f "$deb" Installed-Size) KB"
done
echo "install: status $install_status; $(grep -v '^$' "$logs/install.log" | tail -2 | tr '\n' ' ')"

result=0
for s in "$play_status" "$test_status" "$package_status" "$install_status"; do [ "$s" -eq 0 ] || result=1; done
[ "$(count E)" -eq 0 ] && [ "$(count W)" -eq 0 ] || result=1
unmount_all
[ "$keep" -eq 1 ] || remove_root
exit $result
