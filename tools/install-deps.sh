#!/usr/bin/env bash
# Installs what a fresh Debian machine lacks to build the project and run
# every test: the compilers, CMake and Ninja, GoogleTest and Google Benchmark,
# Python's ezdxf (the drawing audits) and a comma-decimal locale (the tests
# that prove number text ignores the locale). Does nothing when all is there.
set -euo pipefail

packages=(cmake make ninja-build g++ clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev
          python3 python3-ezdxf locales)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done

as_root=()
if [[ $(id -u) -ne 0 ]]; then
  as_root=(sudo)
fi

if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" apt-get install -y -qq "${missing[@]}"
fi

if ! locale -a 2>/dev/null | grep -qi '^de_DE.utf8$'; then
  "${as_root[@]}" sed -i 's/^# *de_DE.UTF-8 UTF-8/de_DE.UTF-8 UTF-8/' /etc/locale.gen 2>/dev/null || true
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null ||
    echo 'de_DE.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
  "${as_root[@]}" locale-gen >/dev/null 2>&1 || true
fi
