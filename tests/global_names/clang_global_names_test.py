#!/usr/bin/env python3
"""Compiles each of the project's files again, with clang, macOS's compiler, and with Apple's
global C names declared ahead of it (apple_global_names.h), and fails on any file where one of
ours clashes with them, as it would on macOS, where AppKit's umbrella header brings them in, or
that clang rejects where the build's g++ takes it (Objective-C declared inside a C++ namespace,
say). One compile a file: the build itself has already compiled each with g++.

Usage: clang_global_names_test.py COMPILE_COMMANDS SOURCE_FOLDER
Takes the files and their commands from CMake's compile_commands.json, only those under
SOURCE_FOLDER (not the build's generated ones), and checks their syntax only, warnings as errors
as in the build.

Most of a file's compile is the system's headers (the standard library, GoogleTest, AppKit), the
same for every file: files compiled with the same options (their warnings and macro definitions
aside, which a precompiled header may differ in) share one precompiled header of Apple's names and
those system headers, which are then parsed once for all of them, not once a file."""
import concurrent.futures
import json
import os
import re
import shlex
import shutil
import subprocess
import sys
import tempfile

# Built only on Linux, against X11, whose own headers name a type Cursor: compiled with clang
# without Apple's names, which they never meet.
LINUX_ONLY = {"tools/close_window.cpp", "app/keyboard_x11.mm", "app/push_button_gnustep.mm"}
HEADER = os.path.join(os.path.dirname(os.path.realpath(__file__)), "apple_global_names.h")
# The standard library's headers that the project's files use most, parsed once in each group.
# A group of fewer files than SHARED_AT_LEAST gains nothing from it: they compile alone.
SHARED_AT_LEAST = 3
STANDARD_HEADERS = ["algorithm", "array", "chrono", "cstddef", "cstdint", "cstdio", "cstring",
                    "functional", "memory", "optional", "string", "string_view", "utility",
                    "vector"]
INCLUDE = re.compile(r'^\s*#\s*(?:include|import)\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def compileOptions(arguments, source):
    """The compile command without its outputs and its source file: the compiler and options."""
    kept, skip = [], False
    for argument in arguments:
        if skip:
            skip = False
        elif argument in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif argument not in ("-c", "-MD", source):
            kept.append(argument)
    return kept


def withClang(options, objectiveC, gccHeaders):
    """The same options for clang++. On Linux its Objective-C is GNUstep's, on the GNU runtime
    whose headers (in gccHeaders) come with g++; clang does not know some of g++'s warning names."""
    clang = ["clang++"] + options[1:] + ["-Wno-unknown-warning-option"]
    if objectiveC:
        clang += ["-fobjc-runtime=gcc", "-isystem", gccHeaders]
    return clang


def usesGoogleTest(path, source, seen=None):
    """Whether the file, or a header of the project's that it includes, includes GoogleTest."""
    seen = set() if seen is None else seen
    if path in seen or not os.path.isfile(path):
        return False
    seen.add(path)
    with open(path, errors="replace") as file:
        text = file.read()
    for quote, name in INCLUDE.findall(text):
        if name.startswith("gtest/"):
            return True
        if quote == '"':
            for folder in (os.path.dirname(path), source):
                if usesGoogleTest(os.path.join(folder, name), source, seen):
                    return True
    return False


def sharedHeader(objectiveC, appleNames, googleTest):
    """The text of a group's shared header: Apple's names first, as on macOS they come first."""
    lines = [f'#include "{HEADER}"'] if appleNames else []
    lines += [f"#include <{name}>" for name in STANDARD_HEADERS]
    if googleTest:
        lines.append("#include <gtest/gtest.h>")
    if objectiveC:
        lines.append("#import <AppKit/AppKit.h>")
    return "\n".join(lines) + "\n"


def run(command, directory):
    result = subprocess.run(command, cwd=directory, capture_output=True, text=True)
    return [] if result.returncode == 0 else [result.stderr]


class Group:
    """Files compiled with the same options but for warnings and macro definitions (CMake's paths
    are whole, so the folders they compile in may differ), and with the same shared header. Its precompiled header is built with the macros all
    of them define; a file's own further definitions (paths the tests are given) and warnings
    follow it, which clang allows."""

    def __init__(self, options, objectiveC, appleNames, googleTest, directory):
        self.options, self.objectiveC = options, objectiveC
        self.appleNames, self.googleTest = appleNames, googleTest
        self.directory = directory
        self.files, self.definitions, self.pch = [], None, None

    def add(self, relative, path, options, directory):
        self.files.append((relative, path, options, directory))
        definitions = [o for o in options if o.startswith("-D")]
        self.definitions = (definitions if self.definitions is None else
                            [d for d in self.definitions if d in definitions])

    def precompile(self, folder, index, gccHeaders):
        """Builds the precompiled header where enough files share it; returns its compile errors
        (none when it built or is not needed)."""
        if len(self.files) < SHARED_AT_LEAST:
            return []
        header = os.path.join(folder, f"shared-{index}.h")
        with open(header, "w") as file:
            file.write(sharedHeader(self.objectiveC, self.appleNames, self.googleTest))
        self.pch = header + ".pch"
        language = "objective-c++-header" if self.objectiveC else "c++-header"
        options = [o for o in self.options if o not in ("-x", "objective-c++")]
        command = withClang(options + self.definitions, self.objectiveC, gccHeaders)
        return run(command + ["-x", language, header, "-o", self.pch], self.directory)

    def check(self, file, gccHeaders):
        relative, path, options, directory = file
        if self.pch is not None:
            shared = ["-include-pch", self.pch]
        else:
            shared = ["-include", HEADER] if self.appleNames else []
        command = withClang(options + shared + ["-fsyntax-only", path], self.objectiveC,
                            gccHeaders)
        return run(command, directory)


def main():
    commands, source = sys.argv[1], os.path.realpath(sys.argv[2])
    if shutil.which("clang++") is None:
        print("FAILED: clang++ is not installed")
        return 1
    gccHeaders = subprocess.run(["g++", "-print-file-name=include"], capture_output=True,
                                text=True).stdout.strip()
    with open(commands) as file:
        entries = json.load(file)
    groups, chosen = {}, set()
    for entry in entries:
        path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
        relative = os.path.relpath(path, source)
        if relative.startswith("..") or relative.startswith("build") or relative in chosen:
            continue  # a file built into two targets is checked once
        chosen.add(relative)
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        # Optimisation and debugging options change no name a file declares: left out, they
        # leave more files alike.
        options = [o for o in compileOptions(arguments, entry["file"])
                   if not o.startswith(("-O", "-g"))]
        shared = [o for o in options if not o.startswith(("-D", "-W"))]
        facts = (path.endswith(".mm") or "objective-c++" in options, relative not in LINUX_ONLY,
                 usesGoogleTest(path, source))
        key = (tuple(shared),) + facts
        if key not in groups:
            groups[key] = Group(shared, *facts, entry["directory"])
        groups[key].add(relative, path, options, entry["directory"])
    if not chosen:
        print("FAILED: no files to check in", commands)
        return 1
    failed = 0
    # As many compiles at once as the processors this may run on (taskset may give it fewer than
    # the machine has).
    workers = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count()
    with tempfile.TemporaryDirectory() as folder, \
            concurrent.futures.ThreadPoolExecutor(max_workers=workers) as pool:
        groupList = list(groups.values())
        built = list(pool.map(lambda item: item[1].precompile(folder, item[0], gccHeaders),
                              enumerate(groupList)))
        files = []
        for group, errors in zip(groupList, built):
            if errors:
                names = ", ".join(file[0] for file in group.files)
                failed += len(group.files)
                print(f"FAILED: the system headers shared by {names}")
                print("\n".join(errors))
            else:
                files += [(group, file) for file in group.files]
        files.sort(key=lambda item: item[1][0])
        results = pool.map(lambda item: (item[1][0], item[0].check(item[1], gccHeaders)), files)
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
