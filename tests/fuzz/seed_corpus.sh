#!/usr/bin/env bash
# Rebuilds the seed corpora from the shipped content and the tests' fixtures and scripts.
# Run from anywhere; the corpora are committed, so fuzzing never needs this script.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
corpus="$here/corpus"
rm -rf "$corpus"
mkdir -p "$corpus"/{scene,script,settings,prefs}

# Scenes as they are, and each template placed by a one-object scene.
for f in "$root"/content/scenes/*.json "$root"/tests/fixtures/*/scenes/*.json; do
  [ "$(basename "$f")" = build.json ] && continue
  cp "$f" "$corpus/scene/$(basename "$(dirname "$(dirname "$f")")")_$(basename "$f")"
done
for f in "$root"/content/templates/*.json "$root"/tests/fixtures/*/templates/*.json; do
  out="$corpus/scene/template_$(basename "$(dirname "$(dirname "$f")")")_$(basename "$f")"
  { printf '{"objects": [{"template": "fuzz", "name": "placed"}]}\n@template\n'; cat "$f"; } > "$out"
done

# Every play script of the tests and the demo.
find "$root/tests" "$root/content" -name '*.play' | while read -r f; do
  rel="${f#"$root"/}"
  rel="${rel%.play}"
  cp "$f" "$corpus/script/${rel//\//_}"
done

# Settings files alone, and each fixture's merged over the shipped one.
for f in "$root"/content/settings.json "$root"/tests/fixtures/*/settings.json "$root"/tests/fixtures/*/*settings*.json; do
  [ -f "$f" ] || continue
  name="$(basename "$(dirname "$f")")_$(basename "$f")"
  cp "$f" "$corpus/settings/$name"
  { cat "$root/content/settings.json"; printf '\n@override\n'; cat "$f"; } > "$corpus/settings/over_$name"
done

# Preference stores as the game writes them, with and without keys.
db() { rm -f "$1"; sqlite3 "$1" "PRAGMA journal_mode=DELETE; CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL); $2" > /dev/null; }
db "$corpus/prefs/empty.sqlite" ""
db "$corpus/prefs/progress.sqlite" "INSERT INTO prefs VALUES ('coin', 280), ('Level', 5), ('levelConditions', 5), ('star1', 3), ('sound', 1);"
db "$corpus/prefs/wrong_table.sqlite" "CREATE TABLE other(a); INSERT INTO other VALUES (1);"
db "$corpus/prefs/text_values.sqlite" "INSERT INTO prefs VALUES ('coin', 'many');"
head -c 2048 "$corpus/prefs/progress.sqlite" > "$corpus/prefs/truncated.sqlite"
printf 'not a database\n' > "$corpus/prefs/text.sqlite"
: > "$corpus/prefs/zero_bytes.sqlite"

# The scene dictionary: JSON's tokens and every key and short text the shipped scenes use.
python3 - "$root" "$here/dict/scene.dict" <<'PY'
import glob, json, sys
root, out = sys.argv[1], sys.argv[2]
words = set()
def walk(v):
    if isinstance(v, dict):
        for k, x in v.items():
            words.add(k)
            walk(x)
    elif isinstance(v, list):
        for x in v:
            walk(x)
    elif isinstance(v, str) and 0 < len(v) <= 24 and "/" not in v and " " not in v:
        words.add(v)
for f in glob.glob(root + "/content/**/*.json", recursive=True) + glob.glob(root + "/tests/fixtures/**/*.json", recursive=True):
    try:
        walk(json.load(open(f)))
    except Exception:
        pass
tokens = ['{', '}', '[', ']', ':', ',', 'true', 'false', 'null', '"', '\\u0000', '-1', '0', '1e39',
          '1e400', '-0', '2147483648', '4294967297', '18446744073709551615', '1e-45', '\n@template\n']
with open(out, "w") as o:
    for t in tokens:
        o.write('"%s"\n' % t.replace('\\', '\\\\').replace('"', '\\"').replace('\n', '\\x0a'))
    for w in sorted(words):
        if all(32 <= ord(c) < 127 for c in w):
            o.write('"\\"%s\\""\n' % w.replace('\\', '\\\\').replace('"', '\\"'))
PY
