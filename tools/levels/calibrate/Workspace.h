#pragma once
// A throw-away copy of the game's sources for the simulator to play: the design folder, the level
// documents generated from it, and the runtime folder the asset builder makes of them.
#include <optional>
#include <string>

class Workspace {
public:
    // Under a new temporary folder; nothing when it cannot be made.
    static std::optional<Workspace> create(std::string* error);
    Workspace(Workspace&& other) noexcept;
    Workspace& operator=(Workspace&&) = delete;
    ~Workspace();

    std::string designDir() const { return root_ + "/source/levels/design"; }
    std::string tablePath() const { return designDir() + "/levels.csv"; }
    std::string runtimeDir() const { return root_ + "/runtime"; }
    std::string workDir() const { return root_ + "/work"; }

    // Copies the repository's assets in (the design folder with them).
    bool copyAssets(std::string* error);
    // Generates the documents from the workspace's design folder and builds the runtime folder.
    bool build(std::string* error);
    // Builds the runtime folder from the repository's assets as they stand.
    bool buildFromRepository(std::string* error);

private:
    explicit Workspace(std::string root) : root_(std::move(root)) {}
    bool buildRuntime(const std::string& source, std::string* error);
    std::string root_;
};

// Runs a program with its arguments, its output kept in `log`; true on exit status 0.
bool runTool(const std::string& command, const std::string& log);
