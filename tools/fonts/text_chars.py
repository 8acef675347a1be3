"""Prints every character of the string literals in the message tables (one line, sorted)."""
import pathlib
import re
import sys

chars = set()
for path in pathlib.Path(sys.argv[1]).rglob('*.ts'):
    for match in re.finditer(r"'((?:[^'\\\n]|\\.)*)'|\"((?:[^\"\\\n]|\\.)*)\"", path.read_text(encoding='utf-8')):
        chars.update(match.group(1) or match.group(2) or '')
sys.stdout.write(''.join(sorted(c for c in chars if not c.isspace())))
