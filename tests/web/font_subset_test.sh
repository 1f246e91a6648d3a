#!/usr/bin/env bash
# The web build's font subsetter: it keeps the characters of the tables and of code literals,
# and fails, naming the table, when a table text needs a glyph the font does not have.
#   tests/web/font_subset_test.sh FONT        (exit 77 = skipped: no fontTools or no font)
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
tool="$here/../../tools/web/subset_font.py"
font="${1:-/usr/share/fonts/truetype/wqy/wqy-microhei.ttc}"
python=/usr/bin/python3
if ! "$python" -c "import fontTools" 2>/dev/null || [ ! -f "$font" ]; then
    echo "skipped: fontTools (python3-fonttools) or the font $font is missing"
    exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir -p "$work/good/tables" "$work/good/code" "$work/bad/tables"
printf 'bug_name#-#Bee#-#蜜蜂\r\n' > "$work/good/tables/语言表.txt"
printf 'const char* kName = "瓢虫"; // 注释里的字不算\n' > "$work/good/code/Names.cpp"
if ! "$python" "$tool" --font "$font" --out "$work/good.ttf" --texts "$work/good/tables" "$work/good/code" > "$work/good.log" 2>&1; then
    fail "a font for texts it can draw was refused: $(cat "$work/good.log")"
else
    "$python" - "$work/good.ttf" <<'PY' || fail "the subset lacks a character it should keep, or keeps one it should not"
import sys
from fontTools.ttLib import TTFont
cmap = TTFont(sys.argv[1]).getBestCmap()
kept = all(ord(c) in cmap for c in "蜜蜂瓢虫Bee0123456789")
dropped = ord("注") not in cmap and ord("鲸") not in cmap
sys.exit(0 if kept and dropped else 1)
PY
fi

# U+1F41E (a lady beetle emoji) is not in the font.
printf 'bug_name#-#Ladybird#-#瓢虫\xf0\x9f\x90\x9e\r\n' > "$work/bad/tables/语言表.txt"
if "$python" "$tool" --font "$font" --out "$work/bad.ttf" --texts "$work/bad/tables" > "$work/bad.log" 2>&1; then
    fail "a table text with a glyph the font lacks passed"
else
    grep -q "语言表.txt: no glyph in the font for .*U+1F41E" "$work/bad.log" || fail "the error does not name the table and the character: $(cat "$work/bad.log")"
    [ ! -e "$work/bad.ttf" ] || fail "a failed subset left a font behind"
fi

if [ "$failures" -eq 0 ]; then echo "font subset: 2 passed, 0 failed"; exit 0; fi
echo "font subset: $((2 - failures < 0 ? 0 : 2 - failures)) passed, $failures failed"
exit 1
