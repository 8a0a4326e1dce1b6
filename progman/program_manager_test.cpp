// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_manager.h"
#include "desktop_entry.h"
#include "progman_service.h"

#include "icon_programs_testing.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace fs = std::filesystem;
using progman::ProgramManager;

namespace {

// Reads the keys of a desktop entry, undoing the value escapes.
std::map<std::string, std::string> readEntry(const fs::path& file) {
    std::ifstream in(file);
    std::map<std::string, std::string> keys;
    std::string line;
    while (std::getline(in, line)) {
        // Only the first '=' splits, so a value may itself contain '='. Lines without one, such as
        // the group header, are passed over.
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            continue;
        }
        std::string value;
        const std::string raw = line.substr(eq + 1);
        for (std::size_t i = 0; i < raw.size(); ++i) {
            // A backslash at the very end of the value has nothing to escape and is kept as it
            // stands.
            if (raw[i] == '\\' && i + 1 < raw.size()) {
                const char e = raw[++i];
                // An escape outside the four named ones yields its own character, so two
                // backslashes read back as one.
                value += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e == 's' ? ' ' : e;
            } else {
                value += raw[i];
            }
        }
        // emplace keeps the first value and reports a repeat, so a second Exec line smuggled in
        // through a name fails the test here instead of silently replacing the real one.
        EXPECT_TRUE(keys.emplace(line.substr(0, eq), value).second) << "key twice: " << line;
    }
    return keys;
}

// A file that cannot be opened reads as an empty string, so comparisons against expected content
// fail without a separate check.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The stream is a temporary that is destroyed at the end of the statement, so the content is
// flushed and the file closed before the caller goes on to use it.
void writeFile(const fs::path& file, const std::string& content) {
    std::ofstream(file, std::ios::binary) << content;
}

// A program that records the folder it runs in, how it was started and its arguments, one
// a line.
void writeRecorder(const fs::path& file) {
    // printf repeats its format for each argument, which gives one line for the started path and
    // one for each argument. The output file comes from the environment, so the script needs no
    // knowledge of the test.
    writeFile(file, "#!/bin/sh\n{ pwd -P; printf '%s\\n' \"$0\" \"$@\"; } > \"$KUBOS_RECORD\"\n");
    // A stream creates files without execute permission, and a script without it could not be
    // launched.
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
}

// A drive table of one drive.
dos::Dos oneDrive(char letter, const fs::path& folder) {
    dos::DriveTable table;
    table.map(letter, folder);
    return dos::Dos(table);
}

// Gives the command's exit code, or -1 when the shell did not exit normally; real exit codes run
// from 0 to 255, so the two cannot be confused.
int run(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Wraps a path for the shell in single quotes. A quote inside closes the string, adds an escaped
// quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const fs::path& p) {
    std::string out = "'";
    for (const char c : p.string()) {
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return out + "'";
}

// The group's <Name> in a menu file, read by an XML parser.
std::string menuName(const fs::path& menu) {
    // Collects the Name elements in document order and expects exactly two, of which the second is
    // the group's. Another count gives an empty string, which then fails the caller's comparison.
    const std::string text = readAll(menu);
    QXmlStreamReader xml(QByteArray::fromStdString(text));
    std::vector<std::string> names;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Name") {
            names.push_back(xml.readElementText().toStdString());
        }
    }
    // The loop also ends on malformed XML, because atEnd turns true after an error, so
    // well-formedness has to be checked separately.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << "\n" << text;
    return names.size() == 2 ? names[1] : "";
}

class ProgramManagerTest : public ::testing::Test {
  protected:
    ProgramManagerTest()
        : root_(fs::temp_directory_path() / ("kubos-progman-" + std::to_string(::getpid()))),
          dos_([this] {
              fs::remove_all(root_);
              fs::create_directories(root_ / "c" / "Kubos");
              fs::create_directories(root_ / "bin");
              return oneDrive('C', root_ / "c");
          }()),
          manager_(folders(), dos_, root_ / "bin" / "winhelp") {
        // Launched entries run recorders: the help viewer and the document opener beside it.
        writeRecorder(root_ / "bin" / "winhelp");
        writeRecorder(root_ / "bin" / "opendocument");
    }
    ~ProgramManagerTest() override { fs::remove_all(root_); }

    // None of these four folders exists when a test starts; the code under test has to create them
    // when it first writes.
    progman::MenuFolders folders() const {
        return {root_ / "apps", root_ / "dirs", root_ / "menus", root_ / "icons"};
    }
    fs::path kubos() const { return root_ / "c" / "Kubos"; }

    // Lists what the manager wrote, leaving out the scripts and the drive. The prefixes are
    // compared as text, so a sibling folder whose name merely begins with c is left out too.
    std::vector<fs::path> allFiles() const {
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(root_)) {
            if (e.is_regular_file() && !e.path().string().starts_with((root_ / "bin").string()) &&
                !e.path().string().starts_with((root_ / "c").string())) {
                files.push_back(e.path());
            }
        }
        // Directory iteration has no defined order; sorting lets two snapshots be compared
        // directly.
        std::sort(files.begin(), files.end());
        return files;
    }

    // Starts an entry through GLib as a launcher does: the folder it ran in, then its
    // arguments; nothing when GLib refuses the entry.
    std::optional<std::vector<std::string>> launch(const fs::path& entry) const {
        const fs::path record = root_ / "record";
        // Without this, a program that failed to start would appear to have produced the previous
        // launch's record.
        fs::remove(record);
        // The bus address points at a socket that does not exist, which keeps the launch from
        // being handed to a running desktop session. Paths are quoted because the tests use folder
        // names full of shell characters.
        const std::string command =
            "env KUBOS_RECORD=" + quoted(record) + " PATH=" + quoted(root_ / "bin") +
            ":/usr/bin:/bin DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent " KUBOS_PYTHON3 " " +
            quoted(KUBOS_LAUNCH_ENTRY) + " " + quoted(entry) + " 2>/dev/null";
        const int code = run(command);
        // Exit code 3 is the helper's answer for an entry GLib refuses. It is kept apart from an
        // empty list, which means the entry was accepted but nothing was recorded.
        if (code == 3) {
            return std::nullopt;
        }
        EXPECT_EQ(code, 0) << command;
        std::vector<std::string> lines;
        std::ifstream in(record);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    // The product's four items, as setup sends them for a target directory.
    bool addProductItems(const std::string& dir) {
        bool ok = true;
        for (const char* item : {"\\kubos.exe,Kubos,,,", "\\kubos~su.hlp,Kubos Help,,,",
                                 "\\readme.txt,Read me,,,", "\\setup.exe,Un-Install,,,"}) {
            // Execute stands before && so that a refusal does not stop the later items. With a '%'
            // in the folder, two of the four are refused and the other two must still be added.
            ok = manager_.Execute("[AddItem(" + dir + item + ")]\r\n") && ok;
        }
        return ok;
    }

    // Members are initialized in the order declared here, and each initializer uses the ones
    // before it, so the order must stay.
    fs::path root_;
    dos::Dos dos_;
    ProgramManager manager_;
};

TEST_F(ProgramManagerTest, SetupsGroupGivesFourEntriesWithTheirIcons) {
    // The two programs carry icons of their own; help file and notes have none.
    const std::string die = icon_programs::pngOf(Qt::darkGreen);
    const std::string disk = icon_programs::pngOf(Qt::darkBlue);
    icon_programs::writeProgram(kubos() / "Kubos.exe", die);
    icon_programs::writeProgram(kubos() / "Setup.exe", disk);
    writeFile(kubos() / "Kubos~su.hlp", "help");
    writeFile(kubos() / "Readme.txt", "notes");
    ASSERT_TRUE(manager_.Execute("[CreateGroup(Kubos)]\r\n"));
    ASSERT_TRUE(addProductItems("c:\\kubos"));

    const auto items = manager_.itemsOf("kubos");
    ASSERT_EQ(items.size(), 4u);
    const char* names[] = {"Kubos", "Kubos Help", "Read me", "Un-Install"};
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto entry = readEntry(items[i]);
        EXPECT_EQ(entry["Type"], "Application");
        EXPECT_EQ(entry["Name"], names[i]);
        EXPECT_EQ(entry["Path"], kubos().string());
    }
    // The programs' own icons, as files of Program Manager's; theme icons for the others.
    const fs::path dieFile = readEntry(items[0])["Icon"];
    const fs::path diskFile = readEntry(items[3])["Icon"];
    EXPECT_EQ(dieFile.parent_path(), root_ / "icons");
    EXPECT_EQ(diskFile.parent_path(), root_ / "icons");
    EXPECT_EQ(readAll(dieFile), die);
    EXPECT_EQ(readAll(diskFile), disk);
    EXPECT_EQ(readEntry(items[1])["Icon"], "help-browser");
    EXPECT_EQ(readEntry(items[2])["Icon"], "text-x-generic");
    const fs::path menu = root_ / "menus" / "kubos-progman-kubos.menu";
    EXPECT_EQ(menuName(menu), "Kubos");
    // The launcher shows the items in the order they were added.
    const std::string text = readAll(menu);
    const auto layout = text.find("<Layout>");
    ASSERT_NE(layout, std::string::npos);
    std::size_t at = layout;
    for (const auto& item : items) {
        const auto next = text.find("<Filename>" + item.filename().string() + "</Filename>", at);
        ASSERT_NE(next, std::string::npos) << item;
        at = next;
    }
    EXPECT_EQ(readEntry(root_ / "dirs" / "kubos-progman-kubos.directory")["Name"], "Kubos");
    EXPECT_EQ(run("desktop-file-validate " + quoted(root_ / "dirs") + "/*.directory " +
                  quoted(root_ / "apps") + "/*.desktop"),
              0);

    // Deleting the group takes its icon files along: nothing of Program Manager's is left.
    ASSERT_TRUE(manager_.Execute("[DeleteGroup(KUBOS)]\r\n"));
    EXPECT_EQ(allFiles(), std::vector<fs::path>{});
    EXPECT_FALSE(fs::exists(root_ / "icons"));
    EXPECT_FALSE(manager_.activeGroup());
}

// An icon file belongs to the items showing it: shared while two do, gone with the last,
// replaced with the item that showed it, and never left by an item that failed.
TEST_F(ProgramManagerTest, IconFilesGoWithTheLastItemShowingThem) {
    const std::string die = icon_programs::pngOf(Qt::darkGreen);
    icon_programs::writeProgram(kubos() / "kubos.exe", die);
    auto iconFiles = [this] {
        std::vector<fs::path> files;
        std::error_code ec;
        for (fs::directory_iterator it(root_ / "icons", ec), end; !ec && it != end; ++it) {
            files.push_back(it->path());
        }
        return files;
    };
    ASSERT_TRUE(
        manager_.Execute("[CreateGroup(One)][AddItem(c:\\kubos\\kubos.exe,A)]"
                         "[AddItem(c:\\kubos\\kubos.exe,B)]"
                         "[CreateGroup(Two)][AddItem(c:\\kubos\\kubos.exe,C)]"));
    const auto shared = iconFiles();
    ASSERT_EQ(shared.size(), 1u);
    for (const auto& group : {"One", "Two"}) {
        for (const auto& item : manager_.itemsOf(group)) {
            EXPECT_EQ(readEntry(item)["Icon"], shared[0].string()) << item;
        }
    }
    ASSERT_TRUE(manager_.DeleteGroup("One"));
    EXPECT_EQ(iconFiles(), shared);

    // The program's icon changed: the item shows the new one, the old file goes.
    const std::string newDie = icon_programs::pngOf(Qt::red);
    icon_programs::writeProgram(kubos() / "kubos.exe.new", newDie);
    fs::rename(kubos() / "kubos.exe.new", kubos() / "kubos.exe");
    ASSERT_TRUE(manager_.Execute("[ShowGroup(Two,1)][AddItem(c:\\kubos\\kubos.exe,C)]"));
    const auto replaced = iconFiles();
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_EQ(readAll(replaced[0]), newDie);

    // An item that cannot be written leaves no icon of its own behind.
    icon_programs::writeProgram(kubos() / "other.exe", die);
    // (Its menu cannot be written: a folder stands where the new menu's text would go.)
    const fs::path blocked = root_ / "menus" / ".kubos-progman-two.menu.new";
    fs::create_directory(blocked);
    EXPECT_FALSE(manager_.Execute("[AddItem(c:\\kubos\\other.exe,D)]"));
    EXPECT_EQ(manager_.itemsOf("Two").size(), 1u);
    EXPECT_EQ(iconFiles(), replaced);
    fs::remove(blocked);

    ASSERT_TRUE(manager_.DeleteGroup("Two"));
    EXPECT_FALSE(fs::exists(root_ / "icons"));
}

// An icon path that names an icon file, a program carrying one or a PNG, gives the item
// that icon; one that names anything else, or nothing that is there, leaves its own.
TEST_F(ProgramManagerTest, AnIconPathNamingAnIconFileIsShown) {
    const std::string die = icon_programs::pngOf(Qt::darkGreen);
    const std::string disk = icon_programs::pngOf(Qt::darkBlue);
    const std::string other = icon_programs::pngOf(Qt::red);
    icon_programs::writeProgram(kubos() / "kubos.exe", die);
    icon_programs::writeProgram(kubos() / "other.exe", other);
    writeFile(kubos() / "disk.png", disk);
    writeFile(kubos() / "notes.txt", "not a picture");
    writeFile(kubos() / "help.hlp", "help");
    const std::pair<const char*, const std::string*> cases[] = {
        {"c:\\kubos\\kubos.exe,A,c:\\kubos\\disk.png,0", &disk},
        {"c:\\kubos\\kubos.exe,B,C:\\KUBOS\\OTHER.EXE,1", &other},
        {"c:\\kubos\\help.hlp,C,c:\\kubos\\disk.png", &disk},
        {"c:\\kubos\\kubos.exe,D,c:\\kubos\\notes.txt", &die},
        {"c:\\kubos\\kubos.exe,E,c:\\kubos\\missing.ico", &die},
        {"c:\\kubos\\kubos.exe,F,q:\\no-drive.png", &die},
    };
    ASSERT_TRUE(manager_.CreateGroup("Kubos"));
    for (const auto& [item, png] : cases) {
        ASSERT_TRUE(manager_.Execute(std::string("[AddItem(") + item + ")]")) << item;
        const fs::path icon = readEntry(manager_.itemsOf("Kubos").back())["Icon"];
        EXPECT_EQ(icon.parent_path(), root_ / "icons") << item;
        EXPECT_EQ(readAll(icon), *png) << item;
    }
    // The pictures are Program Manager's copies: they go with the group.
    ASSERT_TRUE(manager_.DeleteGroup("Kubos"));
    EXPECT_FALSE(fs::exists(root_ / "icons"));
    EXPECT_EQ(readAll(kubos() / "disk.png"), disk);
}

// Files without an icon of their own show the icon theme's for their kind.
TEST_F(ProgramManagerTest, FilesWithoutAnIconShowTheThemesIconForTheirType) {
    const std::pair<const char*, const char*> cases[] = {
        {"script.bat", "application-x-executable"},  // a program without an icon section
        {"kubos~su.hlp", "help-browser"},
        {"README.TXT", "text-x-generic"},
        {"letter.doc", "x-office-document"},
        {"photo.png", "image-x-generic"},
        {"data.zzq", "text-x-generic"},  // a type nobody knows
    };
    ASSERT_TRUE(manager_.CreateGroup("Kubos"));
    for (const auto& [file, icon] : cases) {
        writeFile(kubos() / file, "x");
        ASSERT_TRUE(manager_.AddItem({std::string("c:\\kubos\\") + file, file}));
        EXPECT_EQ(readEntry(manager_.itemsOf("Kubos").back())["Icon"], icon) << file;
    }
    EXPECT_FALSE(fs::exists(root_ / "icons"));
}

// Every directory setup can install into gives entries that start the right program with
// the right arguments in the right folder, as GLib reads and starts them.
TEST_F(ProgramManagerTest, EntriesStartTheirProgramsWhateverTheFolderName) {
    const char* dirs[] = {
        "my kubos",    "we$ird`;|&'x", "back\\slash", "caf\xc3\xa9 ~#*?<>", " lead", "trail ",
        "two  blanks", "100%",         "%u %f",
    };
    for (const std::string host : dirs) {
        SCOPED_TRACE(host);
        const fs::path dir = root_ / "c" / host;
        fs::create_directories(dir);
        writeRecorder(dir / "kubos.exe");
        writeRecorder(dir / "setup.exe");
        writeFile(dir / "kubos~su.hlp", "help");
        writeFile(dir / "readme.txt", "notes");
        // The DOS name of the folder: a backslash in a host name cannot be written in DOS.
        if (host.find('\\') != std::string::npos) {
            const dos::Dos drives = oneDrive('C', dir);
            ProgramManager other(folders(), drives, root_ / "bin" / "winhelp");
            ASSERT_TRUE(other.CreateGroup("Kubos"));
            ASSERT_TRUE(other.AddItem({"c:\\kubos.exe --quit", "Kubos"}));
            EXPECT_EQ(
                launch(other.itemsOf("Kubos").at(0)),
                (std::vector<std::string>{dir.string(), (dir / "kubos.exe").string(), "--quit"}));
            ASSERT_TRUE(other.DeleteGroup("Kubos"));
            continue;
        }
        ASSERT_TRUE(manager_.CreateGroup("Kubos"));
        const bool percent = host.find('%') != std::string::npos;
        // A '%' in a program's own path is what GLib cannot start: refused, not written.
        EXPECT_EQ(addProductItems("c:\\" + host), !percent);
        const auto items = manager_.itemsOf("Kubos");
        ASSERT_EQ(items.size(), percent ? 2u : 4u);
        const auto bin = root_ / "bin";
        std::vector<std::vector<std::string>> expected = {
            {dir.string(), (bin / "winhelp").string(), (dir / "kubos~su.hlp").string()},
            {dir.string(), (bin / "opendocument").string(), (dir / "readme.txt").string()},
        };
        if (!percent) {
            expected.insert(expected.begin(), {dir.string(), (dir / "kubos.exe").string()});
            expected.push_back({dir.string(), (dir / "setup.exe").string()});
        }
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_EQ(launch(items[i]), expected[i]) << readAll(items[i]);
            // Launchers hide an item whose program is gone: it names that program.
            EXPECT_EQ(readEntry(items[i])["TryExec"], expected[i][1]) << readAll(items[i]);
        }
        ASSERT_TRUE(manager_.DeleteGroup("Kubos"));
    }
}

TEST_F(ProgramManagerTest, ReinstallReplacesItemsOfTheSameName) {
    writeRecorder(kubos() / "kubos.exe");
    // The second round sends exactly the same commands, so the count must stay at four and not
    // reach eight.
    for (int install = 0; install < 2; ++install) {
        ASSERT_TRUE(manager_.Execute("[CreateGroup(Kubos)]\r\n"));
        ASSERT_TRUE(addProductItems("c:\\kubos"));
    }
    const auto items = manager_.itemsOf("Kubos");
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(readEntry(items[0])["Name"], "Kubos");
    EXPECT_EQ(readEntry(items[3])["Name"], "Un-Install");
    // Another name is another item; the same name with a new command keeps its place.
    ASSERT_TRUE(manager_.Execute("[AddItem(c:\\kubos\\readme.txt,Notes)]"));
    ASSERT_TRUE(manager_.Execute("[AddItem(c:\\kubos\\kubos.exe --quit,Kubos)]"));
    // Five is the original four plus Notes; the new command for Kubos replaced an item and added
    // none.
    ASSERT_EQ(manager_.itemsOf("Kubos").size(), 5u);
    EXPECT_EQ(manager_.itemsOf("Kubos")[0], items[0]);
    // The path of the first item is unchanged, so this shows that its file was rewritten with the
    // new command.
    EXPECT_NE(readEntry(items[0])["Exec"].find("--quit"), std::string::npos);
    const std::string menu = readAll(root_ / "menus" / "kubos-progman-kubos.menu");
    // The first occurrence of the file name must also be the last one before the layout, which
    // means the replaced item is listed there just once.
    EXPECT_EQ(menu.find(items[0].filename().string()),
              menu.rfind(items[0].filename().string(), menu.find("<Layout>")));
}

TEST_F(ProgramManagerTest, ExistingFilesAreMatchedRegardlessOfCase) {
    // The disk has "Kubos.exe" and the command says "KUBOS.EXE". Host file names are
    // case-sensitive, so the entry must carry the spelling found on disk.
    std::ofstream(kubos() / "Kubos.exe") << "x";
    ASSERT_TRUE(manager_.Execute("[CreateGroup(Kubos)][AddItem(C:\\KUBOS\\KUBOS.EXE)]"));
    auto entry = readEntry(manager_.itemsOf("Kubos").at(0));
    EXPECT_EQ(entry["Exec"], (kubos() / "Kubos.exe").string());
    EXPECT_EQ(entry["Name"], "Kubos");  // unnamed: the file name without extension
}

TEST_F(ProgramManagerTest, NamesAndPathsCannotInjectKeysOrMarkup) {
    const std::string group = "Tom & Jerry's <Games> \"2\"";
    ASSERT_TRUE(manager_.CreateGroup(group));
    // The name holds a backslash followed by n, not a line break. Written without escaping, a
    // reader would turn the pair into a line break.
    ASSERT_TRUE(manager_.Execute("[AddItem(c:\\kubos\\run.exe,\"Bad\\nExec=rm -rf ~\")]"));
    const auto items = manager_.itemsOf(group);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(readEntry(items[0])["Name"], "Bad\\nExec=rm -rf ~");
    EXPECT_EQ(readAll(items[0]).find("\nExec=rm"), std::string::npos);
    // The group name contains the characters XML reserves, and must come back from a real parser
    // exactly as given.
    EXPECT_EQ(menuName(root_ / "menus" / (progman::groupStem(group) + ".menu")), group);
    EXPECT_EQ(readEntry(root_ / "dirs" / (progman::groupStem(group) + ".directory"))["Name"],
              group);
}

// Covers refusals by syntax, by value and by path, each against a snapshot of the file list.
TEST_F(ProgramManagerTest, RefusedCommandsChangeNothing) {
    ASSERT_TRUE(manager_.Execute("[CreateGroup(Kubos)][AddItem(c:\\kubos\\kubos.exe)]"));
    const auto before = allFiles();
    // In turn: text after the closing parenthesis, a missing bracket, a show state out of range,
    // one that is no number, an unknown group, an unmapped drive, a climb above the drive's root,
    // a blank command and a '%' in the program's path. Where a CreateGroup comes first, it names
    // the existing group, so it adds no file either.
    const std::string refused[] = {
        "[ShowGroup(Kubos),2]",
        "[AddItem(c:\\kubos\\kubos.exe)",
        "[ShowGroup(Kubos,9)]",
        "[ShowGroup(Kubos,one)]",
        "[DeleteGroup(Games)]",
        "[CreateGroup(Kubos)][AddItem(f:\\kubos.exe)]",
        "[CreateGroup(Kubos)][AddItem(c:\\..\\..\\etc\\passwd)]",
        "[CreateGroup(Kubos)][AddItem(  )]",
        "[CreateGroup(Kubos)][AddItem(c:\\100%\\kubos.exe)]",
    };
    for (const auto& text : refused) {
        EXPECT_FALSE(manager_.Execute(text)) << text;
        EXPECT_EQ(allFiles(), before) << text;
    }
}

// After a group that could not be made, an item never lands in a group made before.
TEST_F(ProgramManagerTest, ItemsOnlyLandInTheGroupJustMadeOrShown) {
    EXPECT_FALSE(manager_.Execute("[AddItem(c:\\kubos\\kubos.exe)]"));  // no group yet
    ASSERT_TRUE(manager_.Execute("[CreateGroup(Kubos)]"));
    const auto before = allFiles();
    // Besides empty and blank names these are two with a slash, a byte that is not UTF-8, and
    // U+FFFF, which is valid UTF-8 but not allowed in XML.
    for (const std::string bad : {"", "   ", "Games/Kubos", "/", "caf\xe9", "a\xef\xbf\xbf"}) {
        EXPECT_FALSE(manager_.CreateGroup(bad)) << bad;
        // Kubos was active before the loop, so the first round shows that a failed creation drops
        // the old active group instead of leaving it selected.
        EXPECT_FALSE(manager_.activeGroup()) << bad;
        EXPECT_FALSE(manager_.Execute("[AddItem(c:\\kubos\\kubos.exe)]")) << bad;
        EXPECT_EQ(allFiles(), before) << bad;
    }
    EXPECT_FALSE(manager_.Execute("[ShowGroup(Games,1)][AddItem(c:\\kubos\\kubos.exe)]"));
    EXPECT_TRUE(manager_.itemsOf("Kubos").empty());

    // Showing "one" makes the first group active again, so the next item lands in One. Creating
    // "TWO" then selects the existing Two, which receives the item after it.
    ASSERT_TRUE(manager_.Execute("[CreateGroup(One)][CreateGroup(Two)][ShowGroup(one,1)]"));
    ASSERT_TRUE(manager_.Execute("[AddItem(c:\\kubos\\kubos.exe)][CreateGroup(TWO)]"));
    // The seventh field is the working folder. Given as c:\, it replaces the program's own folder
    // in the entry's Path.
    ASSERT_TRUE(manager_.Execute("[AddItem(c:\\kubos\\readme.txt,,,,,,c:\\)]"));
    EXPECT_EQ(manager_.itemsOf("One").size(), 1u);
    ASSERT_EQ(manager_.itemsOf("Two").size(), 1u);
    EXPECT_EQ(readEntry(manager_.itemsOf("Two")[0])["Path"], (root_ / "c").string());
    ASSERT_TRUE(manager_.Execute("[DeleteGroup(two)]"));
    EXPECT_FALSE(manager_.Execute("[AddItem(c:\\kubos\\kubos.exe)]"));  // active group gone
    EXPECT_EQ(manager_.itemsOf("One").size(), 1u);
}

// Names far longer than a file name still make a group whose files can be written.
TEST_F(ProgramManagerTest, LongGroupNamesGetFileNamesThatFit) {
    // Forty letters of two bytes each make a name of 80 bytes.
    std::string greek;
    for (int i = 0; i < 40; ++i) {
        greek += "\xce\xb1";  // alpha
    }
    // The second name shares the first 78 bytes and differs only in its last letter, so stems that
    // were merely cut short would collide.
    const std::string other = greek.substr(0, greek.size() - 2) + "\xce\xb2";
    for (const auto& name : {greek, other}) {
        ASSERT_TRUE(manager_.CreateGroup(name));
        ASSERT_TRUE(manager_.Execute("[AddItem(c:\\kubos\\kubos.exe)]"));
        EXPECT_EQ(menuName(root_ / "menus" / (progman::groupStem(name) + ".menu")), name);
    }
    EXPECT_NE(progman::groupStem(greek), progman::groupStem(other));
    EXPECT_LE(progman::groupStem(greek).size(), progman::kMaxStemBytes);
    EXPECT_EQ(manager_.itemsOf(greek).size(), 1u);
    EXPECT_EQ(manager_.itemsOf(other).size(), 1u);
}

// A link planted under a temporary file's name is replaced, never written through.
TEST_F(ProgramManagerTest, PlantedLinksAreNotFollowed) {
    const fs::path victim = root_ / "victim";
    writeFile(victim, "keep");
    fs::create_directories(root_ / "apps");
    fs::create_directories(root_ / "menus");
    // The planted names follow the ".<name>.new" pattern of replaceFile for the first two items
    // and the menu, so the writer is certain to meet them.
    fs::create_symlink(victim, root_ / "apps" / ".kubos-progman-kubos-1.desktop.new");
    fs::create_symlink(victim, root_ / "menus" / ".kubos-progman-kubos.menu.new");
    // This link has no target. Opening it for creation through the link would make the file
    // "nowhere", which is checked below.
    fs::create_symlink(root_ / "nowhere", root_ / "apps" / ".kubos-progman-kubos-2.desktop.new");
    ASSERT_TRUE(manager_.Execute("[CreateGroup(Kubos)]"));
    ASSERT_TRUE(addProductItems("c:\\kubos"));
    EXPECT_EQ(readAll(victim), "keep");
    EXPECT_FALSE(fs::exists(root_ / "nowhere"));
    EXPECT_EQ(manager_.itemsOf("Kubos").size(), 4u);
    // A link renamed into place, or left behind under its temporary name, would both show up here.
    for (const auto& e : fs::directory_iterator(root_ / "apps")) {
        EXPECT_FALSE(e.is_symlink()) << e.path();
    }
}

// Text that is not UTF-8 would make entries no launcher reads: such items are refused.
TEST_F(ProgramManagerTest, FoldersThatAreNotUtf8AreRefused) {
    const fs::path latin1 = root_ / "caf\xe9";
    fs::create_directories(latin1);
    const dos::Dos drives = oneDrive('D', latin1);
    ProgramManager other(folders(), drives, root_ / "bin" / "winhelp");
    ASSERT_TRUE(other.CreateGroup("Kubos"));
    const auto before = allFiles();
    EXPECT_FALSE(other.AddItem({"d:\\kubos.exe", "Kubos"}));
    EXPECT_FALSE(other.AddItem({"c:\\kubos.exe", "Kubos", "", "", "", "", "d:\\"}));
    EXPECT_EQ(allFiles(), before);

    // An icon file there could not be named in the entry: the theme's icon instead.
    icon_programs::writeProgram(kubos() / "kubos.exe", icon_programs::pngOf(Qt::red));
    progman::MenuFolders latinIcons = folders();
    latinIcons.icons = latin1 / "icons";
    ProgramManager third(latinIcons, dos_, root_ / "bin" / "winhelp");
    ASSERT_TRUE(third.Execute("[CreateGroup(Kubos)][AddItem(c:\\kubos\\kubos.exe,Kubos)]"));
    EXPECT_EQ(readEntry(third.itemsOf("Kubos").at(0))["Icon"], "application-x-executable");
    EXPECT_FALSE(fs::exists(latin1 / "icons"));
}

// A null pointer stands for an unset variable, an empty string for one that is set but blank.
// Without a usable home, both XDG folders are needed: the data folder alone leaves the
// configuration folder unknown.
TEST(MenuFolders, NeedAnAbsoluteHomeOrXdgFolders) {
    const struct {
        const char *home, *data, *config;
        bool ok;
    } cases[] = {
        {"/home/ann", nullptr, nullptr, true}, {nullptr, nullptr, nullptr, false},
        {"", nullptr, nullptr, false},         {"relative", nullptr, nullptr, false},
        {nullptr, "/d", nullptr, false},       {nullptr, "/d", "/c", true},
    };
    auto set = [](const char* name, const char* value) {
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    };
    for (const auto& test : cases) {
        set("HOME", test.home);
        set("XDG_DATA_HOME", test.data);
        set("XDG_CONFIG_HOME", test.config);
        const auto folders = progman::MenuFolders::fromEnvironment();
        EXPECT_EQ(folders.has_value(), test.ok) << (test.home ? test.home : "(unset)");
        if (folders) {
            for (const auto& f : folders->all()) {
                EXPECT_TRUE(f.is_absolute()) << f;
            }
        }
    }
}

TEST(DesktopEntry, Escapes) {
    // The value column is what escapeValue gives and execArg what quoteExecArgument gives. The
    // second leaves a line break raw inside its quotes, so its result is not yet a one-line value.
    // Only a leading blank becomes \s; blanks further in stay as they are.
    const struct {
        std::string in, value, execArg;
    } cases[] = {
        {"plain/path.exe", "plain/path.exe", "plain/path.exe"},
        {" lead", "\\slead", "\" lead\""},
        {"a\\b", "a\\\\b", "\"a\\\\b\""},
        {"line\nExec=x", "line\\nExec=x", "\"line\nExec=x\""},
        {"tab\there", "tab\\there", "\"tab\there\""},
        {"$HOME `id` \"q\"", "$HOME `id` \"q\"", "\"\\$HOME \\`id\\` \\\"q\\\"\""},
        {"100%", "100%", "100%%"},
        {"", "", "\"\""},
        // A control character reads back as a blank: quoted, it cannot split an argument.
        {"bell\a", "bell ", "\"bell\a\""},
        {"\x01lead", "\\slead", "\"\x01lead\""},
    };
    for (const auto& test : cases) {
        EXPECT_EQ(progman::escapeValue(test.in), test.value) << test.in;
        EXPECT_EQ(progman::quoteExecArgument(test.in), test.execArg) << test.in;
    }
    EXPECT_EQ(progman::xmlEscape("<a & 'b'>\""), "&lt;a &amp; &apos;b&apos;&gt;&quot;");
    // Letters are lowered, and the blank and the hyphen become an underscore with their hex codes,
    // 20 and 2d, which keeps different names apart.
    EXPECT_EQ(progman::groupStem("Kubos Games-1"), "kubos-progman-kubos_20games_2d1");
    for (const std::string good : {"", "abc", "caf\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x8e\xb2"}) {
        EXPECT_TRUE(progman::isUtf8(good)) << good;
    }
    // In turn: a lead byte with nothing after it, overlong forms of two and three bytes, a
    // surrogate, a code point above U+10FFFF, a cut-off sequence and a byte UTF-8 never uses.
    for (const std::string bad : {"caf\xe9", "\xc0\xaf", "\xe0\x80\xaf", "\xed\xa0\x80",
                                  "\xf4\x90\x80\x80", "\xc3", "\xff"}) {
        EXPECT_FALSE(progman::isUtf8(bad)) << bad;
    }
}

}  // namespace

namespace {

// The drives a client sends along with a command.
TEST(ClientDos, TakesTheClientsDrivesAndRefusesMalformedTables) {
    const fs::path root =
        fs::temp_directory_path() / ("kubos-client-" + std::to_string(::getpid()));
    // Only "work" is created, so "C:\gone" in the client's list really is missing.
    fs::create_directories(root / "c" / "work");
    fs::create_directories(root / "d");
    const QByteArray c = QByteArray::fromStdString((root / "c").string());
    const QByteArray d = QByteArray::fromStdString((root / "d").string());
    const auto cwd = fs::current_path();

    // Current directories in turn, the current drive's last; a folder gone is skipped.
    const auto dos = progman::clientDos("CD", {c, d}, {"C:\\work", "C:\\gone", "D:\\"});
    ASSERT_TRUE(dos);
    // The last directory listed is on D, so D becomes the current drive even though C comes first
    // among the letters.
    EXPECT_EQ(dos->currentDrive(), 'D');
    EXPECT_EQ(dos->toHost("c:kubos"), root / "c" / "work" / "kubos");
    EXPECT_EQ(dos->toHost("kubos"), root / "d" / "kubos");
    // Current directories belong to the returned object; the process's own must not move, or one
    // client's command would affect the next.
    EXPECT_EQ(fs::current_path(), cwd);

    // Each case breaks one rule of an otherwise usable table. The NUL case starts with a folder
    // that exists, so it would pass if the text were cut at the NUL.
    const struct {
        const char* what;
        QByteArray letters;
        QByteArrayList folders;
    } malformed[] = {
        {"more letters than folders", "CD", {c}},
        {"a letter twice", "CC", {c, d}},
        {"a lower-case letter", "c", {c}},
        {"not a letter", "1", {c}},
        {"a relative folder", "C", {"c"}},
        {"a NUL in a folder", "C", {c + QByteArray(1, '\0') + "x"}},
    };
    for (const auto& test : malformed) {
        EXPECT_FALSE(progman::clientDos(test.letters, test.folders, {})) << test.what;
    }
    fs::remove_all(root);
}

}  // namespace
