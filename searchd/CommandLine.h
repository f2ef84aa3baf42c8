// The options of the searchd command.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace searchd {

struct CommandLine {
    int port = 0;
    std::filesystem::path db;
    std::filesystem::path data;
    bool help = false;
    // Loopback unless --listen names another address.
    std::string address = "127.0.0.1";
    // Zero: keep serving however long nothing comes.
    std::chrono::seconds idleExit{0};
    size_t cacheBytes = 0;
    // Set: only check this data file and say what it holds.
    std::optional<std::filesystem::path> checkData;

    // Parses the arguments after the program name; nothing, with a message in error, when they are
    // not understood. Defaults: loopback, port 18086, the database in the user's cache folder, the shipped
    // data file, a reply cache of 64 MiB.
    static std::optional<CommandLine> Parse(const std::vector<std::string>& arguments, std::string& error);

    static std::string Usage();
};

}  // namespace searchd
