// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The help project built from a copy of the real topics, whole and with one fault planted
// in a translation: each fault stops the build with a message naming the file.
#include "project.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// A file that cannot be read gives an empty string, so a test that compares two files must know
// that one of them exists.
std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write(const fs::path& path, const std::string& text) {
    // The stream is a temporary: it is closed at the end of the statement, and the build that
    // follows finds the whole text on disk.
    std::ofstream(path, std::ios::binary) << text;
}

class HelpProject : public testing::Test {
  protected:
    void SetUp() override {
        // The name of the test is part of the path, so the tests of this fixture do not share a
        // folder.
        root_ = fs::temp_directory_path() /
                ("kubos-help-project-" +
                 std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // The same path can come up again in a later run, and a run that was cut short may have
        // left files there.
        fs::remove_all(root_);
        fs::create_directories(root_);
        // The tests work on a copy, so a planted fault never reaches the real topics.
        fs::copy(KUBOS_HELP_TOPICS, root_ / "topics", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Replaces the first `from` in a topic by `to`; the text must be there.
    void plant(const std::string& file, const std::string& from, const std::string& to) {
        std::string text = read(root_ / "topics" / file);
        const std::size_t at = text.find(from);
        // A fault that found no place would leave a correct topic and a misleading failure later.
        // ASSERT_NE returns from plant only, not from the test that called it.
        ASSERT_NE(at, std::string::npos) << file << ": " << from;
        write(root_ / "topics" / file, text.replace(at, from.size(), to));
    }

    // The message of the failed build; empty when it built.
    std::string build() {
        try {
            figures::buildProject(root_ / "topics", root_ / "project");
        } catch (const std::runtime_error& error) {
            return error.what();
        }
        return {};
    }

    fs::path root_;
};

}  // namespace

TEST_F(HelpProject, EveryLanguageBuildsWithItsPictures) {
    ASSERT_EQ(build(), "");
    for (const char* language : {"de", "fr", "es"}) {
        const fs::path folder = root_ / "project" / language;
        // distribution6.svg is the last picture written, and the style sheet and the context map
        // come from the English folder.
        for (const char* file : {"kubos.qhp", "kubos.css", "contexts.map", "distribution6.svg"})
            EXPECT_TRUE(fs::is_regular_file(folder / file)) << language << "/" << file;
        const std::string point = read(folder / "point4.html");
        EXPECT_EQ(point.find("{{"), std::string::npos) << language;
        // The English 12.250 with a decimal comma shows that the figure went through the
        // language's number format.
        EXPECT_NE(point.find("12,250"), std::string::npos) << language;
    }
    // The German copy is known to exist from the loop above, so this cannot pass on two empty
    // strings.
    EXPECT_EQ(read(root_ / "project" / "contexts.map"),
              read(root_ / "project" / "de" / "contexts.map"));
    // English stays as it was: its own figures, its own pictures.
    EXPECT_NE(read(root_ / "project" / "point4.html").find("12.250"), std::string::npos);
}

TEST_F(HelpProject, AFaultInATranslationStopsTheBuild) {
    // The message depends on the order of the checks: figures, then numbers in digits, then sums.
    // "onze fois 25" changes no digits, so it gets as far as the sums, where 11 times 25 is 275.
    // "font 310" is stopped by its number before any sum is worked out. The German "3.5" compares
    // equal to the English number and is reported only with the sums.
    const struct {
        const char* file;
        const char* from;
        const char* to;
        const char* message;
    } cases[] = {
        // Same numbers, a sum in words that no longer holds.
        {"fr/exercise5.html", "douze fois 25", "onze fois 25",
         "fr/exercise5.html: sums that do not hold:\n  \"onze fois 25 font 300\" works out as 275"},
        {"fr/exercise5.html", "font 300", "font 310", "fr/exercise5.html: writes other numbers"},
        {"es/glossary.html", "1,871", "1,817",
         "es/glossary.html: writes other numbers than the English topic: -1.871 +1.817"},
        {"de/point2.html", "{{2.mean}}", "42,000", "de/point2.html: asks for other figures"},
        {"de/exercise2.html", "12 &times; 3,5 = 42", "12 &times; 3.5 = 42",
         "\"3.5\" is written with a decimal point"},
        {"de/exercise4.html", "{{4.lowest}}", "{{4.lowest:2}}", "de/exercise4.html: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // The fixture is set up once for the whole test, so each case renews the copy by hand;
        // otherwise the fault of the case before would still be there.
        TearDown();
        SetUp();
        plant(c.file, c.from, c.to);
        // The second build runs only when the check fails, to show the message that came instead.
        EXPECT_NE(build().find(c.message), std::string::npos) << build();
    }
}

TEST_F(HelpProject, ATranslationHoldsEveryEnglishTopicAndNoOther) {
    fs::remove(root_ / "topics" / "de" / "point4.html");
    EXPECT_EQ(build(), "de/point4.html: missing: every English topic needs its translation");
    // The checks look at names, figures, numbers and sums but not at the prose, so the French
    // topic can fill the gap and let the build get to the next fault.
    write(root_ / "topics" / "de" / "point4.html", read(root_ / "topics" / "fr" / "point4.html"));
    write(root_ / "topics" / "es" / "extra.html", "<p>Nada</p>");
    EXPECT_EQ(build(), "es/extra.html: there is no English topic of that name");
    fs::remove(root_ / "topics" / "es" / "extra.html");
    // An empty folder is enough: its name is looked up while the top folder is read, before any
    // translation is built.
    fs::create_directory(root_ / "topics" / "nl");
    EXPECT_EQ(build(), "nl/: a folder of topics in no language the help knows");
}
