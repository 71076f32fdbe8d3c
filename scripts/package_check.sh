#!/usr/bin/env bash
# Installs the Debian package into a clean Debian system in CHROOT (one debootstrap made:
# `debootstrap --variant=minbase bookworm CHROOT`) with apt, as a user would, plays the
# installed game there on the display in DISPLAY with SDL's disk audio driver and checks
# that it made a sound, then purges the package and checks that it left no file behind.
# Run as root: scripts/package_check.sh CHROOT build-deb/brukhold_VERSION_ARCH.deb
set -euo pipefail
chroot_dir="$(cd "$1" && pwd)" deb="$2"
[ -n "${DISPLAY:-}" ] || { echo "DISPLAY is not set: the game needs a display" >&2; exit 1; }
in_root() { chroot "$chroot_dir" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games \
    HOME=/root DEBIAN_FRONTEND=noninteractive "$@"; }
# What the system holds outside the package manager's and the user's own records. The
# backups of the account files (/etc/shadow- and the like) are the account tools' own,
# left when a dependency adds its system user.
system_files() {
    (cd "$chroot_dir" && find usr etc opt srv -xdev 2>/dev/null | grep -v '^etc/[a-z]*-$' | sort)
}

mounts=()
cleanup() {
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount "${mounts[i]}" || true; done
}
trap cleanup EXIT
for dir in proc dev/pts tmp/.X11-unix; do
    mkdir -p "$chroot_dir/$dir"
done
mount -t proc proc "$chroot_dir/proc" && mounts+=("$chroot_dir/proc")
mount --bind /dev/pts "$chroot_dir/dev/pts" && mounts+=("$chroot_dir/dev/pts")
mount --bind /tmp/.X11-unix "$chroot_dir/tmp/.X11-unix" && mounts+=("$chroot_dir/tmp/.X11-unix")
cp /etc/resolv.conf "$chroot_dir/etc/resolv.conf" 2>/dev/null || true

echo "== apt install ./$(basename "$deb")"
cp "$deb" "$chroot_dir/tmp/"
in_root apt-get update -qq
before="$(system_files)"
in_root apt-get install -y -q "/tmp/$(basename "$deb")" | tail -n 3
in_root dpkg -L brukhold | grep -E '^/usr/(games|lib/.*/brukhold)/'

echo "== playing the installed game with SDL's disk audio driver"
rm -f "$chroot_dir/tmp/sound.raw" "$chroot_dir/tmp/shot.png"
in_root DISPLAY="$DISPLAY" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/tmp/sound.raw \
    /usr/games/brukhold --screenshot /tmp/shot.png --after 4
log="$chroot_dir/root/.local/state/brukhold/brukhold.log"
grep -E "Sound|SDL_mixer|Window:|Fonts:" "$log" || true
bytes=$(stat -c %s "$chroot_dir/tmp/sound.raw")
loud=$(od -An -v -tx1 "$chroot_dir/tmp/sound.raw" | tr -s ' ' '\n' | grep -cv -e '^00$' -e '^$' || true)
echo "sound: $bytes bytes written, $loud of them not silence"
if [ "$loud" -eq 0 ] || grep -q "not installed" "$log"; then
    echo "the installed game was silent" >&2
    exit 1
fi

echo "== apt purge brukhold"
in_root apt-get purge -y -q brukhold | grep -v "Reading database"
in_root apt-get autoremove --purge -y -q | tail -n 1
after="$(system_files)"
left="$(comm -13 <(echo "$before") <(echo "$after"))"
if [ -n "$left" ]; then
    echo "files left behind after the purge:" >&2
    echo "$left" >&2
    exit 1
fi
echo "nothing of the package is left (the player's save and log in /root stay, as they should)"
