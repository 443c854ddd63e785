#!/usr/bin/env bash
# Brings the given .ts files up to date with the texts of the sources: the
# one way they are updated, by the build's vm_lupdate target and by the
# test that checks them (on copies).
# Usage: translations/lupdate.sh <lupdate> <source folder> <file.ts>...
set -euo pipefail
LUPDATE=$1 SRC=$2
shift 2
# Tr (platform/Translate.h) is read as QCoreApplication::translate; no
# source lines in the files, which would change with every edit.
exec "$LUPDATE" -silent -locations none -tr-function-alias translate+=Tr \
  -extensions cpp,h "$SRC/game" "$SRC/platform" "$SRC/levelfile" "$SRC/editor" -ts "$@"
