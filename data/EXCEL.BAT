#!/bin/sh
# Opens the named file of this folder, whatever its letter case, in the desktop's spreadsheet program.
cd "$(dirname "$0")" || exit
file=$1
[ -e "$file" ] || file=$(ls | grep -ixF -m 1 -- "$1") || exit
exec xdg-open "$PWD/$file"
