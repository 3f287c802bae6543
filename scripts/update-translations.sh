#!/usr/bin/env bash
# Brings the translation sources (resources/translations/*.ts) up to date with the texts of the code and
# the forms. The build only compiles them; it never rewrites them.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt5/bin/lupdate)
"$lupdate" -locations none -recursive src -ts resources/translations/pell-mark_*.ts "$@"
