#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// Which host folder stands for each DOS drive letter.
namespace dos {

class DriveTable {
  public:
    // Returns the value of an environment variable, or nothing when it is not set.
    using Environment = std::function<std::optional<std::string>(const std::string& name)>;

    // Drives from the platform settings KUBOS_DRIVE_A .. KUBOS_DRIVE_Z (each a host folder);
    // C: defaults to $HOME, and startFolder becomes A: when it lies on no drive and A: is free.
    static DriveTable fromEnvironment(const std::filesystem::path& startFolder);
    static DriveTable fromEnvironment(const Environment& env,
                                      const std::filesystem::path& startFolder);

    // Maps letter (either case) to folder, made absolute; other letters are ignored.
    void map(char letter, const std::filesystem::path& folder);
    void unmap(char letter);

    // The folder of a letter (either case); nothing for an unmapped or invalid letter.
    std::optional<std::filesystem::path> folder(char letter) const;
    bool isMapped(char letter) const { return folder(letter).has_value(); }

    // The upper-case letter of the drive whose folder holds host (the deepest folder wins
    // when drives nest); nothing when host lies on no drive.
    std::optional<char> driveOf(const std::filesystem::path& host) const;

    // host as a DOS path: upper-case drive letter, colon, backslashes ("C:\kubos\Setup.exe");
    // the names keep their host spelling. Nothing when host lies on no drive.
    std::optional<std::string> toDos(const std::filesystem::path& host) const;

  private:
    std::array<std::optional<std::filesystem::path>, 26> folders_;
};

}  // namespace dos
