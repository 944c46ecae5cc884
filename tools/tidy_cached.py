#!/usr/bin/env python3
"""Runs clang-tidy over source files, skipping those that an earlier run found clean with the very same input.

A file's key is a hash of what clang-tidy would see: its version, the tidy configuration, the file's compile command
and the file as the preprocessor expands it, with the checkout's own folder taken out so that a clone in another
folder shares the results. Only clean results are kept, so a file with findings is checked again every time.

    tools/tidy_cached.py --build build-lint --jobs 8 FILE...
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import shlex
import subprocess
import sys
import time
from pathlib import Path

# Results not used for this long are removed, which keeps the cache bounded.
KEEP_SECONDS = 30 * 24 * 3600


def default_cache() -> Path:
    base = os.environ.get("XDG_CACHE_HOME") or os.path.join(os.path.expanduser("~"), ".cache")
    return Path(base) / "teahouse" / "tidy"


def read_commands(build: Path) -> dict:
    with open(build / "compile_commands.json", encoding="utf-8") as f:
        entries = json.load(f)
    return {os.path.realpath(e["file"]): e for e in entries}


def preprocess_command(entry: dict) -> list:
    """The file's own compile command, run through the preprocessor only, writing to standard output."""
    words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    out, skip = [], False
    for word in words:
        if skip:
            skip = False
            continue
        if word in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if word in ("-c", "-MD", "-MMD"):
            continue
        out.append(word)
    # ccache, where the build uses it as a launcher, stays out of the preprocessing.
    if out and os.path.basename(out[0]) == "ccache":
        out = out[1:]
    return out + ["-E"]


def file_key(entry: dict, root: str, salt: bytes) -> str:
    command = preprocess_command(entry)
    expanded = subprocess.run(command, cwd=entry["directory"], capture_output=True, check=True).stdout
    digest = hashlib.sha256(salt)
    digest.update(" ".join(command).replace(root, "@").encode())
    digest.update(b"\0")
    digest.update(expanded.replace(root.encode(), b"@"))
    return digest.hexdigest()


def prune(cache: Path) -> None:
    now = time.time()
    for marker in cache.glob("*/*"):
        try:
            if now - marker.stat().st_mtime > KEEP_SECONDS:
                marker.unlink()
        except FileNotFoundError:
            pass


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", required=True, type=Path, help="the build folder with compile_commands.json")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--cache", type=Path, default=default_cache())
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()

    root = os.path.realpath(os.getcwd())
    commands = read_commands(args.build)
    version = subprocess.run(["clang-tidy", "--version"], capture_output=True, check=True).stdout
    config = Path(".clang-tidy").read_bytes()
    salt = version + b"\0" + config + b"\0"
    args.cache.mkdir(parents=True, exist_ok=True)

    def check(name: str):
        entry = commands.get(os.path.realpath(name))
        if entry is None:
            return name, False, f"{name}: not in {args.build}/compile_commands.json\n"
        key = file_key(entry, root, salt)
        marker = args.cache / key[:2] / key
        if marker.exists():
            marker.touch()
            return name, True, ""
        run = subprocess.run(["clang-tidy", "-p", str(args.build), "--quiet", name], capture_output=True, text=True)
        if run.returncode == 0:
            marker.parent.mkdir(exist_ok=True)
            marker.touch()
            return name, False, ""
        return name, False, run.stdout + run.stderr

    failed, reused = 0, 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        for name, hit, report in pool.map(check, args.files):
            reused += hit
            if report:
                failed += 1
                sys.stdout.write(report)
    prune(args.cache)
    print(f"clang-tidy: {len(args.files)} files, {reused} unchanged since a clean check, {failed} with findings")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
