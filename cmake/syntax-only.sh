#!/bin/sh
# A compiler launcher that checks a source without generating its code (scripts/gcc-check): the
# compiler reports its errors and warnings, and the object it was to write is an empty one, so
# that the steps after it still find their inputs.
set -e
out= prev=
for arg in "$@"; do
  if [ "$prev" = -o ]; then out=$arg; fi
  prev=$arg
done
"$@" -fsyntax-only
if [ -n "$out" ]; then
  compiler=$1
  echo | "$compiler" -x c++ -c - -o "$out"
fi
