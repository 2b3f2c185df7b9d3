// A private temporary folder for the fixture scripts of one test, removed with everything in it.
#pragma once

#include <cstdlib> // mkdtemp on glibc
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h> // mkdtemp on macOS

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

} // namespace zandrel
