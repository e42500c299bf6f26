/*
 * Gives a test its own folder under the system's temporary path and deletes it with everything
 * inside when the object goes out of scope. Names passed to the methods are relative to that
 * folder.
 */
#pragma once
// A fresh folder per test, removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

class TempDir {
public:
    TempDir() {
        // There is a current test only while one runs, so a TempDir must not be created as a
        // global.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            // Parameterized tests have '/' in their names, which would otherwise create
            // subfolders.
            if (c == '/') c = '_';
        }
        // The counter keeps several folders in one test apart.
        static int made = 0;
        _path = std::filesystem::temp_directory_path() /
                ("marivell-io-" + std::to_string(::getpid()) + "-" + std::to_string(++made) + "-" + name);
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    ~TempDir() {
        // With an error code remove_all reports failures there and does not throw them out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // The folder with a trailing '/', or a file inside it.
    std::string path(const std::string& name = "") const { return (_path / name).string(); }

    void write(const std::string& name, const std::string& content) const {
        std::filesystem::create_directories((_path / name).parent_path());
        // The temporary stream closes at the end of the statement, so the content can be read
        // straight away.
        std::ofstream(_path / name, std::ios::binary) << content;
    }
    std::string read(const std::string& name) const {
        std::ifstream in(_path / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool exists(const std::string& name) const { return std::filesystem::exists(_path / name); }

private:
    std::filesystem::path _path;
};
