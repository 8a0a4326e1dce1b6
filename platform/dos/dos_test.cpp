// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dos.h"
#include "clock.h"
#include "file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <map>

namespace fs = std::filesystem;
using dos::Dos;
using dos::DosError;
using dos::DriveTable;

namespace {

// A fresh folder per test, removed afterwards.
class TempFolder {
  public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "kubos-dos-XXXXXX").string();
        // mkdtemp overwrites the six X's in place and creates the folder, hence the writable
        // pattern.data().
        path_ = mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // Passing ec keeps remove_all from throwing file system errors out of a destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    // The temporary stream closes at the end of the statement, so the content is in the file when
    // the function returns.
    std::ofstream(path, std::ios::binary) << content;
}

DriveTable::Environment envOf(std::map<std::string, std::string> values) {
    // The map is captured by value because the returned function outlives the parameter. A name
    // missing from it reads as an unset variable.
    return [values](const std::string& name) -> std::optional<std::string> {
        auto it = values.find(name);
        if (it == values.end()) {
            return std::nullopt;
        }
        return it->second;
    };
}

// Runs f and returns the number of the DosError it throws. 0 means none was thrown, as no
// ErrorCode has that value; other exceptions pass through and fail the test.
int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const DosError& e) {
        return e.code();
    }
    return 0;
}

// Drive C: on <tmp>/c with Kubos/Readme.txt, D: on <tmp>/d; the process starts in C:'s root.
class DosTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(c() / "Kubos");
        fs::create_directories(d());
        writeFile(c() / "Kubos" / "Readme.txt", "notes");
        // Saved before the change so that TearDown can go back.
        saved_ = fs::current_path();
        // Has to precede the construction of Dos, whose constructor takes its current drive and
        // directory from the working folder.
        fs::current_path(c());
        DriveTable table;
        // Lower case on purpose: the table must treat 'c' and 'C' as the same drive.
        table.map('c', c());
        table.map('D', d());
        dos_.emplace(table);
    }
    // Runs before temp_ is destroyed, so the process is no longer inside the folder when it is
    // removed.
    void TearDown() override { fs::current_path(saved_); }

    fs::path c() const { return temp_.path() / "c"; }
    fs::path d() const { return temp_.path() / "d"; }

    TempFolder temp_;
    fs::path saved_;
    // Optional because Dos has no default constructor and its table needs folders that SetUp
    // creates first.
    std::optional<Dos> dos_;
};

}  // namespace

// Builds a set of candidate folders once, then runs fromEnvironment for each combination of
// variables and start folder and compares the complete drive table. The variables come from a map,
// so the real environment plays no part.
TEST(DriveTableTest, DefaultsAndSettings) {
    TempFolder temp;
    const fs::path home = temp.path() / "home";
    const fs::path disk = temp.path() / "disk";
    const fs::path other = temp.path() / "other";
    fs::create_directories(home / "kubos");
    fs::create_directories(disk);
    fs::create_directories(other);
    // An installation disk inside the home folder, as a build tree or ~/.local keeps it.
    const fs::path homeDisk = home / "src" / "build" / "disk";
    writeFile(homeDisk / dos::kDiskLabelFile, "KUBOS installation disk\n");

    // The disk as installed for the desktop, in a system data folder and in the user's.
    const fs::path share = temp.path() / "usr" / "share";
    // A disk is looked for beside a data folder named share, under lib: usr/share leads to
    // usr/lib/kubos/disk, and .local/share to .local/lib/kubos/disk.
    const fs::path systemDisk = temp.path() / "usr" / "lib" / "kubos" / "disk";
    const fs::path userDisk = home / ".local" / "lib" / "kubos" / "disk";
    writeFile(systemDisk / dos::kDiskLabelFile, "label");
    writeFile(userDisk / dos::kDiskLabelFile, "label");
    // Where an earlier layout put them: no longer looked at.
    writeFile(share / "kubos" / "disk" / dos::kDiskLabelFile, "label");
    fs::create_directories(temp.path() / "empty");
    // An existing folder without any disk. Rows use it as XDG_DATA_HOME to keep the disk under
    // .local from becoming A:.
    const std::string noDisks = (temp.path() / "empty").string();

    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        fs::path start;
        std::map<char, fs::path> expected;  // drives that must be mapped, all others unmapped
    };
    // The second and third rows differ only in XDG_DATA_HOME: without it the user's disk is found
    // and becomes A:, with it pointed at the empty folder there is no A: at all.
    const Case cases[] = {
        {"home is C:, disk folder is A:", {{"HOME", home}}, disk, {{'C', home}, {'A', disk}}},
        {"start on C: adds no A:",
         {{"HOME", home}, {"XDG_DATA_HOME", noDisks}},
         home / "kubos",
         {{'C', home}}},
        {"installed disk in the user's data folder is A:",
         {{"HOME", home}},
         home / "kubos",
         {{'C', home}, {'A', userDisk}}},
        {"installed disk in a system data folder is A:",
         {{"HOME", home},
          {"XDG_DATA_HOME", noDisks},
          {"XDG_DATA_DIRS", noDisks + ":" + share.string() + "/"}},
         home / "kubos",
         {{'C', home}, {'A', systemDisk}}},
        {"a data folder not named share has no prefix",
         {{"HOME", home},
          {"XDG_DATA_HOME", noDisks},
          {"XDG_DATA_DIRS", (temp.path() / "usr" / "data").string()}},
         home / "kubos",
         {{'C', home}}},
        {"setting overrides home",
         {{"HOME", home}, {"KUBOS_DRIVE_C", other}},
         disk,
         {{'C', other}, {'A', disk}}},
        {"A: set keeps start folder off",
         {{"HOME", home}, {"KUBOS_DRIVE_A", other}},
         disk,
         {{'C', home}, {'A', other}}},
        {"empty setting is no setting",
         {{"HOME", home}, {"KUBOS_DRIVE_D", ""}, {"XDG_DATA_HOME", noDisks}},
         home,
         {{'C', home}}},
        {"no home, no C:", {}, disk, {{'A', disk}}},
        {"labelled disk on C: is A:", {{"HOME", home}}, homeDisk, {{'C', home}, {'A', homeDisk}}},
        {"labelled disk with A: set stays on C:",
         {{"HOME", home}, {"KUBOS_DRIVE_A", other}},
         homeDisk,
         {{'C', home}, {'A', other}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto env = test.env;
        // emplace leaves an existing key alone, so a row that sets its own XDG_DATA_DIRS keeps it.
        env.emplace("XDG_DATA_DIRS", noDisks);  // never the machine's own /usr/share
        const auto table = DriveTable::fromEnvironment(envOf(env), test.start);
        // All 26 letters are checked, so a drive mapped by mistake fails as well as a missing one.
        for (char letter = 'A'; letter <= 'Z'; ++letter) {
            auto it = test.expected.find(letter);
            if (it == test.expected.end()) {
                EXPECT_FALSE(table.isMapped(letter)) << letter;
            } else {
                // The temporary folder may itself lie behind a link, so the expected path is
                // brought to the canonical form the table holds.
                EXPECT_EQ(table.folder(letter), fs::weakly_canonical(it->second)) << letter;
            }
        }
    }
}

TEST(DriveTableTest, LocateKeepsTheLinkThatLeadsOntoADrive) {
    TempFolder temp;
    const fs::path home = temp.path() / "home";
    const fs::path elsewhere = temp.path() / "opt" / "kubos";
    fs::create_directories(home / "real");
    fs::create_directories(elsewhere);
    fs::create_symlink(elsewhere, home / "link");         // an install into a link off the drives
    fs::create_symlink(home / "real", home / "inside");   // a link within the drive
    fs::create_symlink(home, temp.path() / "home-link");  // the home folder named by a link
    DriveTable table;
    table.map('C', home);

    // Resolved fully, the link leads to opt/kubos, which is on no drive; the spelling through the
    // link is what still lies on C:.
    EXPECT_EQ(table.toDos(table.locate(home / "link")), "C:\\link");
    // Here the outer link must be resolved to reach the drive while the inner one must be kept.
    EXPECT_EQ(table.toDos(table.locate(temp.path() / "home-link" / "link")), "C:\\link");
    EXPECT_EQ(table.toDos(table.locate(home / "inside")), "C:\\real");  // canonical first
    // The "." and the trailing slash must leave no trace in the DOS path.
    EXPECT_EQ(table.toDos(table.locate(home / "." / "real" / "")), "C:\\real");
    EXPECT_EQ(table.locate(elsewhere), elsewhere);  // on no drive at all

    // A program started through the link sees the installed folder on C:, not as a disk.
    const auto started = DriveTable::fromEnvironment(envOf({{"HOME", home}}), home / "link");
    EXPECT_FALSE(started.isMapped('A'));
}

// "cd ~/link && ./Setup.exe": the shell's $PWD keeps the link the kernel's folder has lost.
TEST(startedPath, KeepsTheShellsSpellingOfTheCurrentFolder) {
    TempFolder temp;
    const fs::path real = temp.path() / "opt" / "kubos";
    fs::create_directories(real);
    fs::create_symlink(real, temp.path() / "link");
    const fs::path link = temp.path() / "link";
    // The test changes the process-wide working folder and has to restore it at the end, before
    // temp removes the tree.
    const fs::path before = fs::current_path();
    fs::current_path(link);
    const fs::path here = fs::current_path();  // the real folder: the link is gone
    // link and the working folder are the same directory, so the spelling of $PWD is used.
    EXPECT_EQ(dos::startedPath("./Setup.exe", link.c_str()), link / "Setup.exe");
    // The "sub/.." pair is removed as text, so sub need not exist, and the trailing slash of $PWD
    // makes no difference.
    EXPECT_EQ(dos::startedPath("sub/../Setup.exe", (link.string() + "/").c_str()),
              link / "Setup.exe");
    // A $PWD that names another folder, or none, is not this shell's.
    EXPECT_EQ(dos::startedPath("./Setup.exe", temp.path().c_str()), here / "Setup.exe");
    EXPECT_EQ(dos::startedPath("./Setup.exe", "link"), here / "Setup.exe");
    EXPECT_EQ(dos::startedPath("./Setup.exe", nullptr), here / "Setup.exe");
    // An absolute argv[0] is only normalized; $PWD is not consulted.
    EXPECT_EQ(dos::startedPath("/usr/bin/../bin/x", link.c_str()), fs::path("/usr/bin/x"));
    EXPECT_EQ(dos::startedPath("Setup.exe", link.c_str()), fs::path());  // found on the PATH
    fs::current_path(before);
}

// The test creates none of these folders, so translation has to work on names alone. It must also
// compare whole names, or /srv/homework would pass as a folder below /srv/home.
TEST(DriveTableTest, HostPathsAsDosPaths) {
    DriveTable table;
    table.map('c', "/srv/home");
    table.map('e', "/srv/home/games");
    // The trailing slash must not end up in the results or spoil the match for
    // "/media/disk/SETUP.EXE".
    table.map('a', "/media/disk/");
    EXPECT_EQ(table.toDos("/srv/home/kubos/Setup.exe"), "C:\\kubos\\Setup.exe");
    EXPECT_EQ(table.toDos("/srv/home"), "C:\\");
    EXPECT_EQ(table.toDos("/media/disk/SETUP.EXE"), "A:\\SETUP.EXE");
    EXPECT_EQ(table.toDos("/srv/home/games/x"), "E:\\x");   // the deepest drive wins
    EXPECT_EQ(table.toDos("/srv/homework"), std::nullopt);  // not a folder of C:
    EXPECT_EQ(table.toDos("/etc/passwd"), std::nullopt);
    // A character that is no letter has to read as unmapped.
    EXPECT_FALSE(table.isMapped('1'));
}

TEST_F(DosTest, NamesMatchRegardlessOfCase) {
    // The fixture's current drive is C: and its current directory the root, so "\kubos",
    // "kubos\readme.txt" and "c:kubos" all resolve below c().
    const struct {
        const char* dos;
        fs::path host;
    } cases[] = {
        {"c:\\kubos\\readme.txt", c() / "Kubos" / "Readme.txt"},
        {"C:\\KUBOS\\README.TXT", c() / "Kubos" / "Readme.txt"},
        {"c:\\kubos\\New\\File.Dat", c() / "Kubos" / "New" / "File.Dat"},  // new names as given
        {"c:\\kubos\\", c() / "Kubos"},
        {"c:\\.\\kubos\\\\readme.txt", c() / "Kubos" / "Readme.txt"},
        {"c:\\", c()},
        {"d:\\x", d() / "x"},
        {"\\kubos", c() / "Kubos"},                           // root of the current drive
        {"kubos\\readme.txt", c() / "Kubos" / "Readme.txt"},  // relative to C:'s current dir
        {"c:kubos", c() / "Kubos"},                           // drive-relative
    };
    for (const auto& test : cases) {
        EXPECT_EQ(dos_->toHost(test.dos), test.host) << test.dos;
    }
}

TEST_F(DosTest, ExactSpellingWinsOverOtherCase) {
    // Kubos and kubos now exist side by side, which takes a case-sensitive file system.
    fs::create_directories(c() / "kubos");
    // "Kubos" comes first in sorted order, so only the exact-spelling rule can produce this
    // result.
    EXPECT_EQ(dos_->toHost("c:\\kubos"), c() / "kubos");
    EXPECT_EQ(dos_->toHost("c:\\KUBOS"), c() / "Kubos");  // first in sorted order
}

TEST_F(DosTest, PathsThatCouldLeaveTheirDriveAreRefused) {
    // The path is a std::string because one row contains a NUL: "c:\a", NUL and "b" make 6
    // characters, and a plain pointer would end after 4.
    const struct {
        std::string dos;
        int error;
    } cases[] = {
        {"c:\\..\\x", dos::errPathNotFound},
        {"c:\\kubos\\..\\..\\etc", dos::errPathNotFound},
        {"..", dos::errPathNotFound},
        {"c:\\kubos/../../etc", dos::errPathNotFound},
        {"c:\\/etc/passwd", dos::errPathNotFound},
        {std::string("c:\\a\0b", 6), dos::errPathNotFound},
        {"c:\\a\nb", dos::errPathNotFound},
        {"", dos::errPathNotFound},
        {"f:\\kubos", dos::errInvalidDrive},
        {"1:\\kubos", dos::errInvalidDrive},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(errorOf([&] { dos_->toHost(test.dos); }), test.error) << test.dos;
        // The same path must give a plain false here, since FileExists is noexcept and has to
        // absorb the error.
        EXPECT_FALSE(dos_->FileExists(test.dos));
    }
}

TEST_F(DosTest, NormalFilesOnly) {
    writeFile(c() / "Kubos" / ".hidden", "x");
    EXPECT_TRUE(dos_->FileExists("c:\\KUBOS\\README.TXT"));
    EXPECT_FALSE(dos_->FileExists("c:\\kubos\\.hidden"));
    EXPECT_FALSE(dos_->FileExists("c:\\kubos"));
    EXPECT_FALSE(dos_->FileExists("c:\\kubos\\missing.txt"));
    // "notes" is 5 bytes long.
    EXPECT_EQ(dos_->FileSizeOf("c:\\kubos\\readme.txt"), 5);
    EXPECT_EQ(errorOf([&] { dos_->FileSizeOf("c:\\kubos\\missing.txt"); }), dos::errFileNotFound);
    // The folder is missing as well, which changes the error from 2 to 3.
    EXPECT_EQ(errorOf([&] { dos_->FileSizeOf("c:\\nowhere\\x.txt"); }), dos::errPathNotFound);
}

TEST_F(DosTest, FreeSpaceAndFixedDrives) {
    EXPECT_GT(dos_->DiskFree(3), 0);
    // Other tests write to the same file system meanwhile, and may put back what they took
    // between two readings: drive 0 is C: when some reading of it matches C:'s on both sides.
    bool same = false;
    for (int attempt = 0; attempt < 200 && !same; ++attempt) {
        const std::int64_t before = dos_->DiskFree(3);
        const std::int64_t current = dos_->DiskFree(0);
        // C: is read again only when the first two readings agree; equal values on both sides show
        // that drive 0 was measured while nothing moved.
        same = current == before && dos_->DiskFree(3) == before;
    }
    EXPECT_TRUE(same) << "free space of drive 0 never matched C:'s";
    EXPECT_EQ(dos_->DiskFree(1), -1);  // A: unmapped
    // Drive numbers end at 26 for Z:.
    EXPECT_EQ(dos_->DiskFree(27), -1);
    DriveTable table;
    // A mapped drive whose folder cannot be queried must report -1 just like an unmapped one.
    table.map('E', temp_.path() / "does-not-exist");
    table.map('A', d());
    EXPECT_EQ(Dos(table).DiskFree(5), -1);

    EXPECT_FALSE(Dos(table).IsFixedDrive(1));  // A: mapped but removable
    EXPECT_FALSE(dos_->IsFixedDrive(2));
    EXPECT_TRUE(dos_->IsFixedDrive(3));
    EXPECT_TRUE(dos_->IsFixedDrive(4));
    EXPECT_FALSE(dos_->IsFixedDrive(5));  // unmapped
}

TEST_F(DosTest, Directories) {
    // SetUp left the process in the root of C:, and the constructor picked that up.
    EXPECT_EQ(dos_->GetDir(0), "C:\\");
    EXPECT_EQ(errorOf([&] { dos_->ChDir("c:\\games"); }), dos::errPathNotFound);
    // A file is no directory, and ChDir reports it with the same error as a missing path.
    EXPECT_EQ(errorOf([&] { dos_->ChDir("c:\\kubos\\readme.txt"); }), dos::errPathNotFound);

    dos_->MkDir("d:\\Games");
    EXPECT_TRUE(fs::is_directory(d() / "Games"));
    // "GAMES" resolves to the existing "Games", so it counts as already present instead of
    // becoming a second directory.
    EXPECT_EQ(errorOf([&] { dos_->MkDir("d:\\GAMES"); }), dos::errAccessDenied);
    // Only one level is created at a time: d:\a is missing, so b has no parent.
    EXPECT_EQ(errorOf([&] { dos_->MkDir("d:\\a\\b"); }), dos::errPathNotFound);

    dos_->ChDir("D:\\games");
    EXPECT_EQ(dos_->currentDrive(), 'D');
    // The path was typed as "games"; GetDir returns the spelling on the host.
    EXPECT_EQ(dos_->GetDir(0), "D:\\Games");
    // Changing to D: leaves the directory of C: as it was.
    EXPECT_EQ(dos_->GetDir(3), "C:\\");
    // Host code that opens relative names depends on the working folder following ChDir.
    EXPECT_EQ(fs::current_path(), d() / "Games");
    EXPECT_EQ(dos_->toHost("x.txt"), d() / "Games" / "x.txt");

    EXPECT_EQ(errorOf([&] { dos_->RmDir("c:\\kubos"); }), dos::errAccessDenied);  // not empty
    EXPECT_EQ(errorOf([&] { dos_->RmDir("c:\\missing"); }), dos::errPathNotFound);
    dos_->RmDir("d:\\games");  // the current directory may go; the drive falls back to its root
    EXPECT_FALSE(fs::exists(d() / "Games"));
    EXPECT_EQ(dos_->GetDir(4), "D:\\");
    // 6 is F:, which the fixture does not map.
    EXPECT_EQ(errorOf([&] { dos_->GetDir(6); }), dos::errInvalidDrive);
}

TEST_F(DosTest, ADrivesRootIsNeverRemoved) {
    // E: is an empty folder inside C:, so only the root rule keeps it.
    fs::create_directories(c() / "Kubos" / "e");
    // A copy: mapping E: here does not reach dos_.
    DriveTable table = dos_->drives();
    table.map('E', c() / "Kubos" / "e");
    Dos system(table);
    // Several spellings of a root, including the one of E: through its parent drive. A bare "e:"
    // means the current directory of E:, which is its root because none has been set.
    for (const char* root : {"e:\\.", "e:\\", "e:", "E:\\.\\", "c:\\kubos\\e", "d:\\", "d:\\."}) {
        SCOPED_TRACE(root);
        EXPECT_EQ(errorOf([&] { system.RmDir(root); }), dos::errAccessDenied);
    }
    // Refused by its ".." while the path is being resolved, before the root rule is reached, hence
    // the other error.
    EXPECT_EQ(errorOf([&] { system.RmDir("e:\\sub\\.."); }), dos::errPathNotFound);
    EXPECT_TRUE(fs::is_directory(c() / "Kubos" / "e"));
    EXPECT_TRUE(fs::is_directory(d()));
}

TEST_F(DosTest, DeleteFile) {
    EXPECT_TRUE(dos_->DeleteFile("c:\\KUBOS\\readme.txt"));
    EXPECT_FALSE(fs::exists(c() / "Kubos" / "Readme.txt"));
    // The file is gone by now, and a missing file gives false, not an exception.
    EXPECT_FALSE(dos_->DeleteFile("c:\\kubos\\readme.txt"));
    EXPECT_FALSE(dos_->DeleteFile("c:\\kubos"));  // a directory is no file
    EXPECT_TRUE(fs::exists(c() / "Kubos"));
}

TEST_F(DosTest, BlockCopy) {
    // The typed name differs in case from Readme.txt, so opening must go through the same name
    // matching as Dos.
    auto source = dos::File::openRead(*dos_, "c:\\kubos\\README.txt");
    auto target = dos::File::create(*dos_, "d:\\Copy.txt");
    EXPECT_EQ(source.FileSize(), 5);
    // Smaller than the 5-byte file, so that the reads return 4, 1 and 0 bytes.
    char buffer[4];
    EXPECT_EQ(source.BlockRead(buffer, 4), 4u);
    target.BlockWrite(buffer, 4);
    EXPECT_EQ(source.BlockRead(buffer, 4), 1u);  // short at the end, no error
    target.BlockWrite(buffer, 1);
    EXPECT_EQ(source.BlockRead(buffer, 4), 0u);
    target.Close();
    // A second Close must be accepted without an error.
    target.Close();
    std::ifstream in(d() / "Copy.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "notes");
    // Writing after Close raises the DOS error for a file that is not open.
    EXPECT_EQ(errorOf([&] { target.BlockWrite(buffer, 1); }), dos::errFileNotOpen);
}

TEST_F(DosTest, CreatedFilesReplaceAndProgramsRun) {
    writeFile(d() / "Kubos.exe", "old content");
    // The name matches the existing Kubos.exe, so that file is emptied and no second one appears
    // beside it.
    dos::File::create(*dos_, "d:\\KUBOS.EXE").Close();
    dos::File::create(*dos_, "d:\\Readme.txt").Close();
    EXPECT_EQ(fs::file_size(d() / "Kubos.exe"), 0u);
    // The old file was written by an ordinary stream, without execute permission; create has to
    // add it for a name ending in .exe, whatever the case typed.
    EXPECT_NE(fs::status(d() / "Kubos.exe").permissions() & fs::perms::owner_exec, fs::perms::none);
    EXPECT_EQ(fs::status(d() / "Readme.txt").permissions() & fs::perms::owner_exec,
              fs::perms::none);
}

TEST_F(DosTest, OpenErrorsCarryDosTexts) {
    // Missing file, missing folder, a directory in place of a file, and an unmapped drive.
    const struct {
        const char* path;
        const char* text;
    } cases[] = {
        {"c:\\kubos\\missing.exe", "File not found"},
        {"c:\\nowhere\\kubos.exe", "Path not found"},
        {"c:\\kubos", "File access denied"},
        {"g:\\kubos.exe", "Invalid drive specified"},
    };
    for (const auto& test : cases) {
        try {
            dos::File::openRead(*dos_, test.path);
            // Reached only when openRead did not throw; without it a wrongly successful open would
            // pass unnoticed.
            ADD_FAILURE() << test.path << " opened";
        } catch (const DosError& e) {
            EXPECT_STREQ(e.what(), test.text) << test.path;
        }
    }
    EXPECT_EQ(dos::errorText(dos::errDiskFull), "Disk full");
    // A number without a text of its own is shown as a number.
    EXPECT_EQ(dos::errorText(999), "I/O error 999");
}

TEST(ClockTest, DateAndTimeAreInRange) {
    const auto date = dos::GetDate();
    const auto time = dos::GetTime();
    // Also catches a year left as an offset from 1900, which would be a little over 100.
    EXPECT_GE(date.year, 2020);
    EXPECT_TRUE(date.month >= 1 && date.month <= 12);
    EXPECT_TRUE(date.day >= 1 && date.day <= 31);
    EXPECT_TRUE(date.dayOfWeek >= 0 && date.dayOfWeek <= 6);
    EXPECT_TRUE(time.hour >= 0 && time.hour <= 23);
    EXPECT_TRUE(time.minute >= 0 && time.minute <= 59);
    // tm_sec may be 60 during a leap second.
    EXPECT_TRUE(time.second >= 0 && time.second <= 60);
    EXPECT_TRUE(time.hundredths >= 0 && time.hundredths <= 99);
}
