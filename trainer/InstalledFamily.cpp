/*
 * Finds the installed family that stands in for a missing one by asking fontconfig, and rewrites
 * fonts to name it directly. A request is first tried against the installed families in the order
 * named; only when none is there does the costly ranking run, for the first family. Both kinds of
 * answer are kept in one mutex-guarded store, so a face installed later in the run is not noticed
 * for a family already asked about.
 */
#include "InstalledFamily.h"

#include <fontconfig/fontconfig.h>

#include <map>
#include <mutex>
#include <tuple>

namespace fonts {

namespace {

// The generic family Qt adds, weakly, for a style hint.
const char* genericFamily(QFont::StyleHint hint) {
    switch (hint) {
        case QFont::SansSerif:
            return "sans-serif";
        case QFont::Serif:
            return "serif";
        case QFont::TypeWriter:
        case QFont::Monospace:
            return "monospace";
        case QFont::Cursive:
            return "cursive";
        case QFont::Fantasy:
            return "fantasy";
        default:
            // With no generic family for the hint, the ranking query goes out with the asked
            // family alone.
            return nullptr;
    }
}

// Listing matches the name without applying the configuration's substitutions, so a family that
// only has an alias to another face does not count as installed.
bool listsFamily(const QString& family) {
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    const bool listed = fonts != nullptr && fonts->nfont > 0;
    if (fonts != nullptr) {
        FcFontSetDestroy(fonts);
    }
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return listed;
}

// The query Qt's fontconfig database makes for the fallbacks of a missing family, for text
// of no particular script; its first answer is the one Qt loads.
QString rankedFirst(const QString& family, QFont::StyleHint hint, QFont::Style style) {
    const QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcValue value;
    value.type = FcTypeString;
    value.u.s = reinterpret_cast<const FcChar8*>(name.constData());
    FcPatternAdd(pattern, FC_FAMILY, value, FcTrue);
    FcPatternAddInteger(pattern, FC_SLANT,
                        style == QFont::StyleItalic    ? FC_SLANT_ITALIC
                        : style == QFont::StyleOblique ? FC_SLANT_OBLIQUE
                                                       : FC_SLANT_ROMAN);
    // A throwaway pattern is filled with fontconfig's defaults just to read the default language,
    // which then becomes part of the query.
    if (!family.isEmpty()) {
        FcPattern* defaults = FcPatternCreate();
        FcDefaultSubstitute(defaults);
        FcChar8* lang = nullptr;
        if (FcPatternGetString(defaults, FC_LANG, 0, &lang) == FcResultMatch) {
            FcPatternAddString(pattern, FC_LANG, lang);
        }
        FcPatternDestroy(defaults);
    }
    if (const char* generic = genericFamily(hint)) {
        value.u.s = reinterpret_cast<const FcChar8*>(generic);
        FcPatternAddWeak(pattern, FC_FAMILY, value, FcTrue);
    }
    // The order matters: the configuration's rules are applied first, then defaults fill what is
    // still unset, and only then can the faces be sorted.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultMatch;
    FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    FcPatternDestroy(pattern);
    QString first;
    if (sorted != nullptr) {
        const QString asked = family.toCaseFolded();
        for (int i = 0; i < sorted->nfont && first.isEmpty(); ++i) {
            FcChar8* found = nullptr;
            if (FcPatternGetString(sorted->fonts[i], FC_FAMILY, 0, &found) == FcResultMatch) {
                const QString candidate = QString::fromUtf8(reinterpret_cast<const char*>(found));
                if (candidate.toCaseFolded() != asked) {
                    first = candidate;
                }
            }
        }
        FcFontSetDestroy(sorted);
    }
    return first;
}

// Remembers answers under case-folded names, so "Arial" and "arial" share one entry. The lock is
// held during the fontconfig query as well: a second thread with the same question waits for the
// answer instead of repeating the search.
class Answers {
  public:
    bool installed(const QString& family) {
        const std::lock_guard lock(mutex_);
        const auto known = installed_.find(family.toCaseFolded());
        if (known != installed_.end()) {
            return known->second;
        }
        return installed_[family.toCaseFolded()] = listsFamily(family);
    }

    QString rankedFirst(const QString& family, QFont::StyleHint hint, QFont::Style style) {
        const std::lock_guard lock(mutex_);
        const auto key = std::make_tuple(family.toCaseFolded(), int(hint), int(style));
        const auto known = rankedFirst_.find(key);
        if (known != rankedFirst_.end()) {
            return known->second;
        }
        // An empty result is kept too, so a search that found nothing is not run again. The
        // qualified name is needed because the member hides the free function.
        return rankedFirst_[key] = fonts::rankedFirst(family, hint, style);
    }

  private:
    std::mutex mutex_;
    std::map<QString, bool> installed_;
    std::map<std::tuple<QString, int, int>, QString> rankedFirst_;
};

Answers& answers() {
    static Answers kept;
    return kept;
}

}  // namespace

QString installedFamily(const FamilyRequest& request) {
    if (request.families.isEmpty() || answers().installed(request.families.first())) {
        return {};
    }
    // For "MS Sans Serif", "Liberation Sans" with only the second installed, this returns
    // "Liberation Sans" and no ranking is made.
    for (qsizetype i = 1; i < request.families.size(); ++i) {
        if (answers().installed(request.families.at(i))) {
            return request.families.at(i);
        }
    }
    return answers().rankedFirst(request.families.first(), request.styleHint, request.style);
}

QFont withInstalledFamily(QFont font) {
    QFont::StyleHint hint = font.styleHint();
    // A fixed-pitch font without a hint is looked up as a typewriter face, so that "monospace"
    // joins the query.
    if (hint == QFont::AnyStyle && font.fixedPitch()) {
        hint = QFont::TypeWriter;
    }
    const QString family = installedFamily({font.families(), hint, font.style()});
    if (!family.isEmpty()) {
        font.setFamilies({family});
    }
    return font;
}

}  // namespace fonts
