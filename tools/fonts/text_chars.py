"""Prints every character of the string literals in the client's message tables, the `messages/`
folders under the given directory, and every character of the further files named (the static
pages), on one line, sorted."""
import pathlib
import re
import sys

chars = set()
for path in pathlib.Path(sys.argv[1]).rglob('messages/*.ts'):
    if 'node_modules' in path.parts:
        continue
    for match in re.finditer(r"'((?:[^'\\\n]|\\.)*)'|\"((?:[^\"\\\n]|\\.)*)\"", path.read_text(encoding='utf-8')):
        chars.update(match.group(1) or match.group(2) or '')
for extra in sys.argv[2:]:
    chars.update(pathlib.Path(extra).read_text(encoding='utf-8'))
sys.stdout.write(''.join(sorted(c for c in chars if not c.isspace())))
