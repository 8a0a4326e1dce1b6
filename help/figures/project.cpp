// SPDX-FileCopyrightText: The Kubos developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "project.h"

#include "sums.h"
#include "topics.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace figures {

namespace {

// Files every translation shares with the English topics.
const char* const kShared[] = {"kubos.css", "contexts.map"};

// Reads the bytes as they are, with no conversion of line ends, so a file that is only copied
// comes out the same.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // The input stream is tested, not text: a file that could not be opened has failed here, while
    // an empty file sets the failure on text alone and is returned as an empty string.
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return text.str();
}

void Write(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    // The flush comes before the test, because an error such as a full disk may show only when the
    // buffer is written out. Left to the destructor, it would go unnoticed.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

// A failure in one file, named by its place in the topics' folder.
std::runtime_error inFile(const std::string& name, const std::string& what) {
    // The error is returned, not thrown, so that the throw stands in the caller, where the reader
    // and the compiler see that the path ends.
    return std::runtime_error(name + ": " + what);
}

// The {{...}} figures a topic asks for, sorted.
std::vector<std::string> placeholders(const std::string& text) {
    // The braces are kept in each entry, and a figure asked for twice is listed twice, so that
    // difference also notices another count. An opening "{{" without its "}}" ends the list.
    std::vector<std::string> found;
    for (std::size_t open = text.find("{{"); open != std::string::npos;
         open = text.find("{{", open + 2)) {
        const std::size_t close = text.find("}}", open);
        if (close == std::string::npos)
            break;
        found.push_back(text.substr(open, close + 2 - open));
    }
    // difference needs sorted lists. Sorting also lets a translation use its figures in another
    // order than the English topic, as its grammar may need.
    std::sort(found.begin(), found.end());
    return found;
}

// Takes the figures out before the written numbers are compared, or the 4 of "{{4.lowest}}" would
// count as one.
std::string withoutPlaceholders(std::string text) {
    for (std::size_t open; (open = text.find("{{")) != std::string::npos;) {
        const std::size_t close = text.find("}}", open);
        // A blank takes the place of the figure, so digits on its two sides do not join into a new
        // number. Without a closing "}}" the rest of the text goes, which also ends the loop.
        text.replace(open, close == std::string::npos ? std::string::npos : close + 2 - open, " ");
    }
    return text;
}

// What is in one list and not in the other, for a message.
std::string difference(const std::vector<std::string>& english,
                       const std::vector<std::string>& translated) {
    // Both lists must be sorted in the same way. Duplicates count: a number written twice in
    // English and once in the translation is missing once. For 1.871 against 1.817 the result is "
    // -1.871 +1.817", and for equal lists it is empty.
    std::vector<std::string> missing;
    std::vector<std::string> added;
    std::set_difference(english.begin(), english.end(), translated.begin(), translated.end(),
                        std::back_inserter(missing));
    std::set_difference(translated.begin(), translated.end(), english.begin(), english.end(),
                        std::back_inserter(added));
    std::string text;
    for (const std::string& n : missing) text += " -" + n;
    for (const std::string& n : added) text += " +" + n;
    return text;
}

// The topic with its figures filled in, its sums checked.
std::string expanded(const std::string& name, const std::string& text, const AllFigures& all,
                     const Language& language) {
    std::string out;
    try {
        // expandTopic does not know which file the text came from, so its error is caught and
        // thrown again with the name in front.
        out = expandTopic(text, all, language);
    } catch (const std::runtime_error& error) {
        throw inFile(name, error.what());
    }
    // The sums are checked after the figures are filled in, so a sum that uses a figure is worked
    // out with the value the reader will see.
    const std::vector<std::string> wrong = wrongSums(out, language);
    if (!wrong.empty()) {
        std::string lines;
        for (const std::string& sum : wrong) lines += "\n  " + sum;
        throw inFile(name, "sums that do not hold:" + lines);
    }
    return out;
}

// Removes what an earlier build left of topics and pictures, so none removed from the
// sources lingers in the project.
void clearTopics(const fs::path& folder) {
    // The folder must exist before it is listed, since directory_iterator throws for a missing
    // one. Nothing happens when it is already there.
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::path ext = entry.path().extension();
        if (entry.is_regular_file() && (ext == ".html" || ext == ".svg"))
            fs::remove(entry.path());
    }
}

void writePictures(const fs::path& folder, const AllFigures& all, const Language& language) {
    // all is indexed by the number of the exercise itself, from 1 to 6, not from 0.
    for (int exercise = 1; exercise <= 6; ++exercise) {
        Write(folder / pictureName(exercise),
              distributionSvg(exercise, all[static_cast<std::size_t>(exercise)], language));
    }
}

// Checks the file names in both directions first, then goes topic by topic: the figures, the
// written numbers, the sums, and only then the output. The first fault throws, so topics written
// before it stay in the output folder.
void buildTranslation(const fs::path& source, const fs::path& output, const Language& language,
                      const std::map<std::string, std::string>& englishTopics,
                      const AllFigures& all) {
    const std::string folder = language.code + "/";
    const fs::path from = source / language.code;
    const fs::path to = output / language.code;
    clearTopics(to);
    // A folder is listed in no fixed order. The sorted set makes the topics come by name, so with
    // several faulty topics the same one is reported each time.
    std::set<std::string> translated;
    for (const auto& entry : fs::directory_iterator(from)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() == ".html")
            translated.insert(file);
        else if (file != "kubos.qhp")
            throw inFile(folder + file, "a translation holds topics and its kubos.qhp only");
    }
    if (!fs::is_regular_file(from / "kubos.qhp"))
        throw inFile(folder + "kubos.qhp", "the translation has no project file");
    for (const auto& topic : englishTopics) {
        const std::string& file = topic.first;
        if (!translated.contains(file))
            throw inFile(folder + file, "missing: every English topic needs its translation");
    }
    for (const std::string& file : translated) {
        const auto original = englishTopics.find(file);
        if (original == englishTopics.end())
            throw inFile(folder + file, "there is no English topic of that name");
        const std::string text = Read(from / file);
        // The same figures, and the same numbers written in digits, as the English topic.
        const std::string asked = difference(placeholders(original->second), placeholders(text));
        if (!asked.empty())
            throw inFile(folder + file, "asks for other figures than the English topic:" + asked);
        // numbersIn returns both lists with a decimal point, each text read by the rules of its
        // own language, so "1,871" in the translation matches "1.871" in the English topic.
        const std::string written =
            difference(numbersIn(withoutPlaceholders(original->second), english()),
                       numbersIn(withoutPlaceholders(text), language));
        if (!written.empty())
            throw inFile(folder + file, "writes other numbers than the English topic:" + written);
        Write(to / file, expanded(folder + file, text, all, language));
    }
    Write(to / "kubos.qhp", Read(from / "kubos.qhp"));
    // These come from the top folder. The check above refuses a copy in the translation's folder,
    // so the two cannot drift apart.
    for (const char* shared : kShared) Write(to / shared, Read(source / shared));
    writePictures(to, all, language);
}

}  // namespace

void buildProject(const fs::path& source, const fs::path& output) {
    // The figures are worked out once and used for every language, so all show the same values.
    const AllFigures all = computeAll();
    clearTopics(output);
    std::map<std::string, std::string> englishTopics;
    // Translations are only noted during the loop and built after it. A folder may be listed
    // before some English topics, and buildTranslation needs them all.
    std::vector<const Language*> languages;
    for (const auto& entry : fs::directory_iterator(source)) {
        const std::string file = entry.path().filename().string();
        if (entry.is_directory()) {
            const Language* language = languageNamed(file);
            // "en" is refused as well, because the English topics lie in the top folder itself.
            if (language == nullptr || language == &english())
                throw inFile(file + "/", "a folder of topics in no language the help knows");
            languages.push_back(language);
            continue;
        }
        std::string text = Read(entry.path());
        if (entry.path().extension() == ".html") {
            // The text is kept before its figures are filled in, since a translation is compared
            // by the "{{...}}" it asks for.
            englishTopics.emplace(file, text);
            text = expanded(file, text, all, english());
        }
        Write(output / file, text);
    }
    writePictures(output, all, english());
    for (const Language* language : languages)
        buildTranslation(source, output, *language, englishTopics, all);
}

}  // namespace figures
