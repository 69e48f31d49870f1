#!/usr/bin/env python3
"""Sums up a test run as "N passed, N failed".

usage: count_results.py BUILD_FOLDER

A test program that failed without naming a failed test (it crashed, or ran out of time) counts as one failure.
"""

import json
import sys
from pathlib import Path


def cases_of(report):
    try:
        suites = json.loads(report.read_text(encoding="utf-8", errors="replace"))["testsuites"]
    except ValueError:  # cut short by a crash
        return []
    return [case for suite in suites for case in suite["testsuite"]]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = Path(sys.argv[1])
    log = build / "Testing/Temporary/LastTestsFailed.log"
    unexplained = {line.partition(":")[2] for line in log.read_text().splitlines()} if log.exists() else set()
    passed = failed = skipped = 0
    for report in build.glob("results/*.json"):
        for case in cases_of(report):
            if case.get("failures"):
                failed += 1
                unexplained.discard(report.stem)
            elif case.get("result") == "COMPLETED":
                passed += 1
            else:
                skipped += 1
    if skipped:
        print(f"{skipped} skipped")
    print(f"{passed} passed, {failed + len(unexplained)} failed")


if __name__ == "__main__":
    main()
