#!/usr/bin/env python3
"""Compiles each of the project's files again, with clang, macOS's compiler, and with Apple's
global C names declared ahead of it (apple_global_names.h), and fails on any file where one of
ours clashes with them, as it would on macOS, where AppKit's umbrella header brings them in, or
that clang rejects where the build's g++ takes it (Objective-C declared inside a C++ namespace,
say). One compile a file: the build itself has already compiled each with g++.

Usage: clang_global_names_test.py COMPILE_COMMANDS SOURCE_FOLDER
Takes the files and their commands from CMake's compile_commands.json, only those under
SOURCE_FOLDER (not the build's generated ones), and checks their syntax only, warnings as errors
as in the build."""
import concurrent.futures
import json
import os
import shlex
import shutil
import subprocess
import sys

# Built only on Linux, against X11, whose own headers name a type Cursor: compiled with clang
# without Apple's names, which they never meet.
LINUX_ONLY = {"tools/close_window.cpp", "app/keyboard_x11.mm", "app/push_button_gnustep.mm"}
HEADER = os.path.join(os.path.dirname(os.path.realpath(__file__)), "apple_global_names.h")


def syntaxCheck(arguments, appleNames):
    """The compile command without its outputs, checking syntax only, beside Apple's names
    unless appleNames is false."""
    kept, skip = [], False
    for argument in arguments:
        if skip:
            skip = False
        elif argument in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif argument not in ("-c", "-MD"):
            kept.append(argument)
    return kept + ["-fsyntax-only"] + (["-include", HEADER] if appleNames else [])


def withClang(command, path, gccHeaders):
    """The same command with clang++. On Linux its Objective-C is GNUstep's, on the GNU runtime
    whose headers (in gccHeaders) come with g++; clang does not know some of g++'s warning names."""
    clang = ["clang++"] + command[1:] + ["-Wno-unknown-warning-option"]
    if path.endswith(".mm"):
        clang += ["-fobjc-runtime=gcc", "-isystem", gccHeaders]
    return clang


def check(entry, path, relative, gccHeaders):
    arguments = entry.get("arguments") or shlex.split(entry["command"])
    command = withClang(syntaxCheck(arguments, relative not in LINUX_ONLY), path, gccHeaders)
    result = subprocess.run(command, cwd=entry["directory"], capture_output=True, text=True)
    return [] if result.returncode == 0 else [result.stderr]


def main():
    commands, source = sys.argv[1], os.path.realpath(sys.argv[2])
    if shutil.which("clang++") is None:
        print("FAILED: clang++ is not installed")
        return 1
    gccHeaders = subprocess.run(["g++", "-print-file-name=include"], capture_output=True,
                                text=True).stdout.strip()
    with open(commands) as file:
        entries = json.load(file)
    chosen = {}
    for entry in entries:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        relative = os.path.relpath(path, source)
        if relative.startswith("..") or relative.startswith("build"):
            continue
        chosen.setdefault(relative, (entry, path))  # a file built into two targets is checked once
    if not chosen:
        print("FAILED: no files to check in", commands)
        return 1
    failed = 0
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        items = sorted(chosen.items())
        results = pool.map(lambda item: (item[0], check(*item[1], item[0], gccHeaders)), items)
        for relative, errors in results:
            if not errors:
                print("ok:", relative)
            else:
                failed += 1
                print("FAILED:", relative)
                print("\n".join(errors))
    print(f"{len(chosen) - failed} of {len(chosen)} files compile with clang beside Apple's "
          "global names")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
