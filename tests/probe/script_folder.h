// A private temporary folder for the fixture scripts of one test, removed with everything in it,
// and the real runner taking each inspection tool to the fixture script of its name there.
#pragma once

#include "probe/probes.h"
#include "probe/shell.h"

#include <cstdlib> // mkdtemp on glibc
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h> // mkdtemp on macOS
#include <vector>

namespace zandrel {

class ScriptFolder {
  public:
    ScriptFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zandrel_test.XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScriptFolder() { std::filesystem::remove_all(path_); }
    ScriptFolder(const ScriptFolder&) = delete;
    ScriptFolder& operator=(const ScriptFolder&) = delete;

    std::string path() const { return path_.string(); }

    // Writes `content` to the file `name` in the folder with the given mode; returns its path.
    std::string write(const std::string& name, const std::string& content, mode_t mode = 0755) {
        std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary) << content;
        chmod(file.c_str(), mode);
        return file.string();
    }

    // A /bin/sh script running `body`; returns its path.
    std::string script(const std::string& name, const std::string& body) {
        return write(name, "#!/bin/sh\n" + body + "\n");
    }

  private:
    std::filesystem::path path_;
};

// The real runner, with each inspection tool's path taken to the fixture script of the same name
// in `folder`.
inline CommandRunner fixtureTools(const ScriptFolder& folder) {
    return [&folder](const std::string& path, const std::vector<std::string>& arguments,
                     const ToolLimits& limits) {
        std::string name = path.substr(path.rfind('/') + 1);
        return shell(folder.path() + "/" + name, arguments, limits);
    };
}

} // namespace zandrel
