#!/usr/bin/env python3
"""Names the forms and printed layouts that have no picture in build/gallery after `./check gallery`.

A form is found by the name that its class gives the Screen or MainPage base; a layout is a file under reports/
outside the partials. What a test never opens or prints cannot be looked at, so this list should stay empty."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
gallery = root / "build" / "gallery"
named = re.compile(r'\b(?:Screen|MainPage)\(\s*(?:this->)?ctx\s*,\s*"([A-Za-z0-9_]+)"')

forms = set()
for source in (root / "src").rglob("*.cpp"):
    forms.update(named.findall(source.read_text(encoding="utf-8")))
layout_files = [path for path in (root / "reports").rglob("*.html") if "partials" not in path.parts]
# A layout that others include is a part of them, and is seen in their pictures.
included = set()
for path in (root / "reports").rglob("*.html"):
    included.update(re.findall(r"\{\{>\s*([A-Za-z0-9_]+)", path.read_text(encoding="utf-8")))
layouts = {path.stem for path in layout_files} - included

pictured = {path.stem.split("-")[0] for path in (gallery / "forms").glob("*.png")}
# Layouts are looked up whatever the letter case of their names, and the prints are saved in lower case.
printed = {path.stem.lower() for path in (gallery / "reports").glob("*.pdf")}

missing_forms = sorted(forms - pictured)
missing_layouts = sorted(name for name in layouts if name.lower() not in printed)
for kind, names in (("forms", missing_forms), ("layouts", missing_layouts)):
    if names:
        print(f"The gallery has no picture of these {len(names)} {kind}: " + ", ".join(names))
if not missing_forms and not missing_layouts:
    print(f"The gallery shows all {len(forms)} forms and {len(layouts)} layouts.")
sys.exit(0)
