#!/usr/bin/env bash
# Set-up from nothing: a minimal Debian root (debootstrap --variant=minbase) given only make
# and git, the last commit of this checkout cloned into it, and make test run there as root,
# as on a new machine. The mirror and the suites are this machine's own (its apt sources).
# The root gets what a booted machine has: /proc, /sys, /dev with its pseudo-terminals,
# /dev/shm, /run, name resolution. Run as root; the root is taken away afterwards.
#
#   fresh_machine.sh          (JOBS: make's jobs in there, 4 unless set)
set -euo pipefail
[ "$(id -u)" -eq 0 ] || { echo "$0 makes a Debian root and must run as root" >&2; exit 1; }
source_dir=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
# The commit by its hash: a checkout on no branch (CI's, a review's) is cloned as well as one
# on a branch.
commit=$(git -C "$source_dir" rev-parse HEAD)
git -C "$source_dir" diff --quiet HEAD ||
  echo "Note: what is not committed stays out; this runs ${commit:0:7}."

# This machine's Debian archives, as apt has them: "URI suite component" a line. The suite
# without a dash (bookworm, not bookworm-updates) is the one a root is made from.
archives=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' \
             'Identifier: Packages' | sort -u)
read -r mirror suite _ < <(awk '$2 !~ /-/' <<<"$archives")
[ -n "${suite:-}" ] || { echo "no Debian suite in this machine's apt sources" >&2; exit 1; }

root=$(mktemp -d /var/tmp/dogrun-fresh-machine.XXXXXX)
chmod 755 "$root"  # a root directory that every user can enter, as / is
mounts=()
# Takes away the root, its mounts first; a mount that will not go keeps the root where it is,
# so that nothing of this machine's is removed through it.
cleanup() {
  local m p
  # Whatever the tests left running in there (a server, say) ends first.
  for p in /proc/[0-9]*; do
    [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] && kill -KILL "${p#/proc/}" 2>/dev/null
  done
  sleep 1
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    m=${mounts[i]}
    umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true
  done
  if grep -q " $root[/ ]" /proc/self/mountinfo; then
    echo "Left in place, something is still mounted under it: $root" >&2
  else
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP
mountin() {  # mountin WHERE MOUNT-ARGUMENTS...
  mkdir -p "$root$1"
  mount "${@:2}" "$root$1"
  mounts+=("$root$1")
}

start=$SECONDS
echo "== debootstrap --variant=minbase $suite $mirror into $root"
debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$root.debootstrap.log" 2>&1 ||
  { tail -30 "$root.debootstrap.log"; rm -f "$root.debootstrap.log"; exit 1; }
rm -f "$root.debootstrap.log"
awk '{print "deb " $0}' <<<"$archives" >"$root/etc/apt/sources.list"
cp /etc/resolv.conf "$root/etc/resolv.conf"

# The root is a mount of its own, as / is on a machine: what the tests do with the mounts of a
# private namespace (the print server's) needs / to be one.
mount --bind "$root" "$root"
mounts+=("$root")
mountin /proc -t proc proc
mountin /sys -t sysfs -o ro sysfs
# A /dev of its own rather than this machine's, with its own pseudo-terminals.
mountin /dev -t tmpfs -o mode=0755,nosuid tmpfs
for node in "null c 1 3" "zero c 1 5" "full c 1 7" "random c 1 8" "urandom c 1 9" \
            "tty c 5 0"; do
  read -r name kind major minor <<<"$node"
  mknod -m 666 "$root/dev/$name" "$kind" "$major" "$minor"
done
ln -s /proc/self/fd "$root/dev/fd"
for fd in 0:stdin 1:stdout 2:stderr; do ln -s "/proc/self/fd/${fd%%:*}" "$root/dev/${fd#*:}"; done
mountin /dev/pts -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5 devpts
ln -s pts/ptmx "$root/dev/ptmx"
mountin /dev/shm -t tmpfs -o mode=1777,nosuid,nodev tmpfs
mountin /run -t tmpfs -o mode=0755,nosuid,nodev tmpfs

# What the machine has: a shell of root's, with nothing of this one's environment.
inside() {
  chroot "$root" /usr/bin/env -i HOME=/root \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
}
echo "== apt-get install make git"
inside sh -c 'apt-get update -q && DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q --no-install-recommends make git' >/dev/null
echo "== git clone, commit ${commit:0:7}"
git clone -q --no-checkout "$source_dir" "$root/root/dogrun2"
git -C "$root/root/dogrun2" checkout -q --detach "$commit"
echo "== set up in $((SECONDS - start)) s; make test"
tested=$SECONDS
status=0
inside sh -c "cd /root/dogrun2 && make test JOBS=${JOBS:-4}" || status=$?
echo "== make test on a fresh machine: $([ $status -eq 0 ] && echo passed || echo "failed ($status)")" \
     "in $((SECONDS - tested)) s, $((SECONDS - start)) s in all"
exit $status
