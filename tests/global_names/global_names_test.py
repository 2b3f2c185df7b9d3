#!/usr/bin/env python3
"""Compiles each of the project's files again, with Apple's global C names declared ahead of it
(apple_global_names.h), and fails on any file where one of ours clashes with them, as it would
on macOS, where AppKit's umbrella header brings them in.

Usage: global_names_test.py COMPILE_COMMANDS SOURCE_FOLDER
Takes the files and their commands from CMake's compile_commands.json, only those under
SOURCE_FOLDER (not the build's generated ones), and checks their syntax only."""
import concurrent.futures
import json
import os
import shlex
import subprocess
import sys

# Built only on Linux, against X11, whose own headers name a type Cursor.
LINUX_ONLY = {"tools/close_window.cpp"}


def check(entry, header):
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    kept = []
    skip = False
    for argument in arguments:
        if skip:
            skip = False
        elif argument == "-o":
            skip = True
        elif argument.startswith(("-MD", "-MF", "-MT", "-MQ")) or argument == "-c":
            skip = argument in ("-MF", "-MT", "-MQ")
        else:
            kept.append(argument)
    command = kept + ["-fsyntax-only", "-include", header]
    result = subprocess.run(command, cwd=entry["directory"], capture_output=True, text=True)
    return result.returncode, result.stderr


def main():
    commands, source = sys.argv[1], os.path.realpath(sys.argv[2])
    header = os.path.join(os.path.dirname(os.path.realpath(__file__)), "apple_global_names.h")
    with open(commands) as file:
        entries = json.load(file)
    chosen = {}
    for entry in entries:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        relative = os.path.relpath(path, source)
        if relative.startswith("..") or relative.startswith("build") or relative in LINUX_ONLY:
            continue
        chosen.setdefault(relative, entry)  # a file built into two targets is checked once
    if not chosen:
        print("FAILED: no files to check in", commands)
        return 1
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        results = pool.map(lambda item: (item[0], check(item[1], header)), sorted(chosen.items()))
        for relative, (status, errors) in results:
            if status == 0:
                print("ok:", relative)
            else:
                failed += 1
                print("FAILED:", relative)
                print(errors)
    print(f"{len(chosen) - failed} of {len(chosen)} files compile beside Apple's global names")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
