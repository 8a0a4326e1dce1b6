#include "program_manager.h"
#include "desktop_entry.h"

#include <gtest/gtest.h>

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
        const auto eq = line.find('=');
        if (eq == std::string::npos) {
            continue;
        }
        std::string value;
        const std::string raw = line.substr(eq + 1);
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '\\' && i + 1 < raw.size()) {
                const char e = raw[++i];
                value += e == 'n' ? '\n' : e == 't' ? '\t' : e == 'r' ? '\r' : e == 's' ? ' ' : e;
            } else {
                value += raw[i];
            }
        }
        EXPECT_TRUE(keys.emplace(line.substr(0, eq), value).second) << "key twice: " << line;
    }
    return keys;
}

// Splits an unescaped Exec value into its arguments, as a desktop would.
std::vector<std::string> execArguments(const std::string& exec) {
    std::vector<std::string> args;
    std::string arg;
    bool quoted = false, any = false;
    for (std::size_t i = 0; i < exec.size(); ++i) {
        const char c = exec[i];
        if (quoted && c == '\\' && i + 1 < exec.size()) {
            arg += exec[++i];
        } else if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (c == ' ' && !quoted) {
            if (any || !arg.empty()) {
                args.push_back(arg);
            }
            arg.clear();
            any = false;
        } else if (c == '%' && i + 1 < exec.size() && exec[i + 1] == '%') {
            arg += exec[++i];
        } else {
            arg += c;
        }
    }
    if (any || !arg.empty()) {
        args.push_back(arg);
    }
    return args;
}

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ProgramManagerTest : public ::testing::Test {
  protected:
    ProgramManagerTest()
        : root_(fs::temp_directory_path() / ("kubos-progman-" + std::to_string(::getpid()))),
          dos_([this] {
              fs::create_directories(root_ / "c" / "Kubos");
              dos::DriveTable table;
              table.map('C', root_ / "c");
              return table;
          }()),
          manager_({root_ / "apps", root_ / "dirs", root_ / "menus"}, dos_, "/opt/kubos/winhelp") {}
    ~ProgramManagerTest() override { fs::remove_all(root_); }

    fs::path kubos() const { return root_ / "c" / "Kubos"; }

    std::vector<fs::path> allFiles() const {
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(root_)) {
            if (e.is_regular_file()) {
                files.push_back(e.path());
            }
        }
        return files;
    }

    fs::path root_;
    dos::Dos dos_;
    ProgramManager manager_;
};

TEST_F(ProgramManagerTest, SetupsGroupGivesFourEntries) {
    ASSERT_TRUE(manager_.Execute("[CreateGroup(Kubos)]\r\n"));
    ASSERT_TRUE(manager_.Execute("[AddItem(c:\\kubos\\kubos.exe,Kubos,,,)]\r\n"));
    ASSERT_TRUE(manager_.Execute("[AddItem(c:\\kubos\\kubos~su.hlp,Kubos Help,,,)]\r\n"));
    ASSERT_TRUE(manager_.Execute("[AddItem(c:\\kubos\\readme.txt,Read me,,,)]\r\n"));
    ASSERT_TRUE(manager_.Execute("[AddItem(c:\\kubos\\setup.exe,Un-Install,,,)]\r\n"));

    const auto items = manager_.itemsOf("kubos");
    ASSERT_EQ(items.size(), 4u);
    const struct {
        const char* name;
        std::vector<std::string> exec;
    } expected[] = {
        {"Kubos", {(kubos() / "kubos.exe").string()}},
        {"Kubos Help", {"/opt/kubos/winhelp", (kubos() / "kubos~su.hlp").string()}},
        {"Read me", {"xdg-open", (kubos() / "readme.txt").string()}},
        {"Un-Install", {(kubos() / "setup.exe").string()}},
    };
    for (std::size_t i = 0; i < items.size(); ++i) {
        auto entry = readEntry(items[i]);
        EXPECT_EQ(entry["Type"], "Application");
        EXPECT_EQ(entry["Name"], expected[i].name);
        EXPECT_EQ(execArguments(entry["Exec"]), expected[i].exec) << entry["Exec"];
        EXPECT_EQ(entry["Path"], kubos().string());
    }
    const std::string menu = readAll(root_ / "menus" / "kubos-progman-kubos.menu");
    EXPECT_NE(menu.find("<Name>Kubos</Name>"), std::string::npos);
    for (const auto& item : items) {
        EXPECT_NE(menu.find("<Filename>" + item.filename().string() + "</Filename>"),
                  std::string::npos);
    }
    EXPECT_EQ(readEntry(root_ / "dirs" / "kubos-progman-kubos.directory")["Name"], "Kubos");

    ASSERT_TRUE(manager_.Execute("[DeleteGroup(KUBOS)]\r\n"));
    EXPECT_TRUE(allFiles().empty());
    EXPECT_FALSE(manager_.activeGroup());
}

TEST_F(ProgramManagerTest, ExistingFilesAreMatchedRegardlessOfCase) {
    std::ofstream(kubos() / "Kubos.exe") << "x";
    ASSERT_TRUE(manager_.Execute("[CreateGroup(Kubos)][AddItem(C:\\KUBOS\\KUBOS.EXE)]"));
    auto entry = readEntry(manager_.itemsOf("Kubos").at(0));
    EXPECT_EQ(execArguments(entry["Exec"]),
              std::vector<std::string>{(kubos() / "Kubos.exe").string()});
    EXPECT_EQ(entry["Name"], "KUBOS");  // unnamed: the file name without extension
}

TEST_F(ProgramManagerTest, NamesAndPathsCannotInjectKeysOrArguments) {
    ASSERT_TRUE(manager_.Execute("[CreateGroup(\"Evil]Group\")]"));
    ASSERT_TRUE(manager_.Execute(
        "[AddItem(\"c:\\we$ird`;|&'(x)%u\\run.exe --x $HOME\",\"Bad\\nExec=rm -rf ~\",,,,,"
        "\"c:\\we$ird`;|&'(x)%u\")]"));
    const auto items = manager_.itemsOf("evil]group");
    ASSERT_EQ(items.size(), 1u);
    auto entry = readEntry(items[0]);
    EXPECT_EQ(execArguments(entry["Exec"]),
              (std::vector<std::string>{(root_ / "c" / "we$ird`;|&'(x)%u" / "run.exe").string(),
                                        "--x", "$HOME"}));
    EXPECT_EQ(entry["Name"], "Bad\\nExec=rm -rf ~");
    EXPECT_EQ(entry["Path"], (root_ / "c" / "we$ird`;|&'(x)%u").string());
    EXPECT_EQ(readAll(items[0]).find("\nExec=rm"), std::string::npos);
    const std::string menu =
        readAll(root_ / "menus" / (progman::groupStem("Evil]Group") + ".menu"));
    EXPECT_NE(menu.find("<Name>Evil]Group</Name>"), std::string::npos);
}

TEST_F(ProgramManagerTest, RefusedCommandsChangeNothing) {
    ASSERT_TRUE(manager_.Execute("[CreateGroup(Kubos)][AddItem(c:\\kubos\\kubos.exe)]"));
    const auto before = allFiles();
    const std::string refused[] = {
        "[ShowGroup(Kubos),2]",
        "[AddItem(c:\\kubos\\kubos.exe)",
        "[ShowGroup(Games,1)]",
        "[ShowGroup(Kubos,9)]",
        "[ShowGroup(Kubos,one)]",
        "[DeleteGroup(Games)]",
        "[CreateGroup()]",
        "[CreateGroup(  )]",
        "[AddItem(f:\\kubos.exe)]",
        "[AddItem(c:\\..\\..\\etc\\passwd)]",
        "[AddItem(  )]",
    };
    for (const auto& text : refused) {
        EXPECT_FALSE(manager_.Execute(text)) << text;
        EXPECT_EQ(allFiles(), before) << text;
    }
    EXPECT_EQ(manager_.activeGroup(), "Kubos");
}

TEST_F(ProgramManagerTest, ActiveGroup) {
    EXPECT_FALSE(manager_.Execute("[AddItem(c:\\kubos\\kubos.exe)]"));  // no group yet
    ASSERT_TRUE(manager_.Execute("[CreateGroup(One)][CreateGroup(Two)][ShowGroup(one,1)]"));
    ASSERT_TRUE(manager_.Execute("[AddItem(c:\\kubos\\kubos.exe)][CreateGroup(TWO)]"));
    ASSERT_TRUE(manager_.Execute("[AddItem(c:\\kubos\\readme.txt,,,,,,c:\\)]"));
    EXPECT_EQ(manager_.itemsOf("One").size(), 1u);
    ASSERT_EQ(manager_.itemsOf("Two").size(), 1u);
    EXPECT_EQ(readEntry(manager_.itemsOf("Two")[0])["Path"], (root_ / "c").string());
    ASSERT_TRUE(manager_.Execute("[DeleteGroup(two)]"));
    EXPECT_FALSE(manager_.Execute("[AddItem(c:\\kubos\\kubos.exe)]"));  // active group gone
    EXPECT_TRUE(manager_.groupExists("One"));
    EXPECT_EQ(manager_.itemsOf("One").size(), 1u);
}

TEST(DesktopEntry, Escapes) {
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
    EXPECT_EQ(progman::groupStem("Kubos Games-1"), "kubos-progman-kubos_20games_2d1");
}

}  // namespace
