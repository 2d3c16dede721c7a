// The desktop's font set narrowed to the faces the program can reach, with every rule of the desktop's kept.
//
// What it costs (callgrind, the program's start-up offscreen, Debian 12). Reading the configuration files
// is most of it, 27 M instructions, and Qt would read them anyway. Finding the faces reads fontconfig's
// cache file of every font folder and looks at each face's names: under 1 M instructions for the 34 faces
// of a desktop with only DejaVu and Liberation, 7 M for the 1,958 with Debian's Noto families, whose
// folder's cache is one 3 MiB file; the copies of the faces kept let it be unmapped again. Where a
// folder's cache is missing or older than the folder (fonts put there without fc-cache), fontconfig reads
// every font file in it instead, as it does for Qt, and writes the cache where it may: 0.6 s more for the
// Noto folder, with or without this, once; on every start where no cache folder is writable.
#include "FontSet.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace toolkit {
namespace {

struct ConfigRelease {
    void operator()(FcConfig* config) const { FcConfigDestroy(config); }
};
using Config = std::unique_ptr<FcConfig, ConfigRelease>;
struct PatternRelease {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternRelease>;
struct FontSetRelease {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
using FontSet = std::unique_ptr<FcFontSet, FontSetRelease>;

const FcChar8* Fc(const std::string& text) { return reinterpret_cast<const FcChar8*>(text.c_str()); }
std::string Text(const FcChar8* text) { return text != nullptr ? reinterpret_cast<const char*>(text) : ""; }

// A family name as fontconfig compares them (without blanks, in any case: its ASCII letters), hashed:
// every face of the desktop is looked at several times over.
using Name = std::uint64_t;
Name NameOf(const char* family) {
    Name hash = 14695981039346656037ULL;  // FNV-1a
    for (const char* c = family; *c != '\0'; ++c) {
        if (*c == ' ') continue;
        hash = (hash ^ static_cast<unsigned char>(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c)) * 1099511628211ULL;
    }
    return hash;
}
using Names = std::unordered_set<Name>;

// A face of the desktop and its family names.
struct Face {
    FcPattern* pattern;
    std::vector<Name> families;

    bool OfAny(const Names& names) const {
        for (const Name family : families)
            if (names.count(family) != 0) return true;
        return false;
    }
    int Integer(const char* object, int otherwise) const {
        int value = otherwise;
        FcPatternGetInteger(pattern, object, 0, &value);
        return value;
    }
};

std::vector<Face> FacesOf(const FcFontSet* set) {
    std::vector<Face> faces;
    faces.reserve(static_cast<std::size_t>(set->nfont));
    for (int i = 0; i < set->nfont; ++i) {
        Face face{set->fonts[i], {}};
        FcPatternIter it;
        FcPatternIterStart(face.pattern, &it);
        if (FcPatternFindIter(face.pattern, &it, FC_FAMILY)) {
            const int n = FcPatternIterValueCount(face.pattern, &it);
            face.families.reserve(static_cast<std::size_t>(n));
            for (int k = 0; k < n; ++k) {
                FcValue value;
                if (FcPatternIterGetValue(face.pattern, &it, k, &value, nullptr) == FcResultMatch &&
                    value.type == FcTypeString)
                    face.families.push_back(NameOf(reinterpret_cast<const char*>(value.u.s)));
            }
        }
        faces.push_back(std::move(face));
    }
    return faces;
}

// The user's language as fontconfig takes it from the locale.
std::string UserLanguage() {
    const Pattern pattern(FcPatternCreate());
    FcDefaultSubstitute(pattern.get());
    FcChar8* language = nullptr;
    return FcPatternGetString(pattern.get(), FC_LANG, 0, &language) == FcResultMatch ? Text(language) : "";
}

// The family Qt's default font names: the first the rules give a pattern of the user's language alone.
std::string DefaultFamily(FcConfig* config) {
    const Pattern pattern(FcPatternCreate());
    const std::string language = UserLanguage();
    if (!language.empty()) FcPatternAddString(pattern.get(), FC_LANG, Fc(language));
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcChar8* family = nullptr;
    return FcPatternGetString(pattern.get(), FC_FAMILY, 0, &family) == FcResultMatch ? Text(family) : "";
}

// The family the desktop gives a name that Qt's font database does not hold: Qt asks fontconfig with the
// name, upright, in the text's language (English for Latin script, else the user's), and takes the best
// match; a family the desktop has is its own match. The match is looked for among the faces of the
// families the rules name; that is the whole desktop's best wherever one of them is named strongly or
// writes the language, as fontconfig weighs a strong family, then the language, then a weak family.
Name ResolvedFamily(FcConfig* config, FcFontSet* desktopSet, const std::vector<Face>& desktop, const std::string& name,
                    const std::string& language) {
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, Fc(name));
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    if (!language.empty()) FcPatternAddString(pattern.get(), FC_LANG, Fc(language));
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    Names named, strong;
    FcPatternIter it;
    FcPatternIterStart(pattern.get(), &it);
    if (FcPatternFindIter(pattern.get(), &it, FC_FAMILY)) {
        for (int i = 0, n = FcPatternIterValueCount(pattern.get(), &it); i < n; ++i) {
            FcValue value;
            FcValueBinding binding = FcValueBindingWeak;
            if (FcPatternIterGetValue(pattern.get(), &it, i, &value, &binding) != FcResultMatch ||
                value.type != FcTypeString)
                continue;
            named.insert(NameOf(reinterpret_cast<const char*>(value.u.s)));
            if (binding != FcValueBindingWeak) strong.insert(NameOf(reinterpret_cast<const char*>(value.u.s)));
        }
    }
    // The set only refers to the desktop's faces.
    FontSet candidates(FcFontSetCreate());
    for (const Face& face : desktop) {
        if (!face.OfAny(named)) continue;
        FcPatternReference(face.pattern);
        FcFontSetAdd(candidates.get(), face.pattern);
    }
    FcFontSet* sets[] = {candidates.get(), desktopSet};
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontSetMatch(config, sets, 1, pattern.get(), &result));
    FcLangSet* languages = nullptr;
    FcChar8* family = nullptr;
    const bool byCandidates =
        match != nullptr && ((FcPatternGetString(match.get(), FC_FAMILY, 0, &family) == FcResultMatch &&
                              strong.count(NameOf(reinterpret_cast<const char*>(family))) != 0) ||
                             language.empty() ||
                             (FcPatternGetLangSet(match.get(), FC_LANG, 0, &languages) == FcResultMatch &&
                              FcLangSetHasLang(languages, Fc(language)) == FcLangEqual));
    if (!byCandidates) match.reset(FcFontSetMatch(config, sets + 1, 1, pattern.get(), &result));
    return match != nullptr && FcPatternGetString(match.get(), FC_FAMILY, 0, &family) == FcResultMatch
               ? NameOf(reinterpret_cast<const char*>(family))
               : 0;
}

// Of a family's faces, those Qt's font database can choose for a request: Qt takes a face of the
// request's slant over any other (italic and oblique near each other), then the nearest weight, counted
// in tens on its scale, then the first in the desktop's order among equals. So the faces of the slant are
// kept, and of them those within a few of fontconfig's weight units of the request, where any are, which
// covers every weight Qt counts as the request's own; otherwise all of them.
std::vector<const Face*> ChoosableFaces(const std::vector<const Face*>& family, const FontRequest& request) {
    auto slanted = [](const Face* face) { return face->Integer(FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN; };
    std::vector<const Face*> ofSlant;
    for (const Face* face : family)
        if (slanted(face) == request.italic) ofSlant.push_back(face);
    if (ofSlant.empty()) return family;
    const int weight = FcWeightFromOpenType(request.weight);
    std::vector<const Face*> ofWeight;
    for (const Face* face : ofSlant)
        if (std::abs(face->Integer(FC_WEIGHT, FC_WEIGHT_REGULAR) - weight) <= 3) ofWeight.push_back(face);
    return ofWeight.empty() ? ofSlant : ofWeight;
}

// Whether the family's upright regular face writes the language whole, as fontconfig's orthographies say
// (a territory's variant counts where the language itself is written).
bool Writes(const std::vector<Face>& desktop, const std::string& family, const std::string& language) {
    FcPattern* regular = nullptr;
    int closest = 1000;
    const Names named{NameOf(family.c_str())};
    for (const Face& face : desktop) {
        if (!face.OfAny(named) || face.Integer(FC_SLANT, FC_SLANT_ROMAN) != FC_SLANT_ROMAN ||
            face.Integer(FC_WIDTH, FC_WIDTH_NORMAL) != FC_WIDTH_NORMAL)
            continue;
        const int distance = std::abs(face.Integer(FC_WEIGHT, FC_WEIGHT_REGULAR) - FC_WEIGHT_REGULAR);
        if (distance >= closest) continue;
        closest = distance;
        regular = face.pattern;
    }
    FcLangSet* languages = nullptr;
    if (regular == nullptr || FcPatternGetLangSet(regular, FC_LANG, 0, &languages) != FcResultMatch) return false;
    FcChar8* normalised = FcLangNormalize(Fc(language));
    const std::string whole = Text(normalised);
    FcStrFree(normalised);
    const std::string base = whole.substr(0, whole.find('-'));
    return FcLangSetHasLang(languages, Fc(whole)) == FcLangEqual ||
           FcLangSetHasLang(languages, Fc(base)) == FcLangEqual;
}

// A copy of a face that owns all its values. The desktop's faces point into fontconfig's cache files,
// which stay mapped while anything refers to them: the big desktop's Noto folder alone is one 3 MiB file.
FcPattern* DetachedCopy(const FcPattern* face) {
    FcPattern* copy = FcPatternCreate();
    FcPatternIter it;
    FcPatternIterStart(face, &it);
    // The iterator stays on the last object once past it: the step's answer tells the end.
    for (bool more = FcPatternIterIsValid(face, &it); more; more = FcPatternIterNext(face, &it)) {
        const char* object = FcPatternIterGetObject(face, &it);
        for (int i = 0, n = FcPatternIterValueCount(face, &it); i < n; ++i) {
            FcValue value;
            FcValueBinding binding = FcValueBindingStrong;
            if (FcPatternIterGetValue(face, &it, i, &value, &binding) != FcResultMatch) continue;
            // Adding copies strings, language sets and ranges; a character set it would only refer to.
            FcCharSet* characters = nullptr;
            if (value.type == FcTypeCharSet) {
                characters = FcCharSetCreate();
                FcCharSetMerge(characters, value.u.c, nullptr);
                value.u.c = characters;
            }
            if (binding == FcValueBindingWeak)
                FcPatternAddWeak(copy, object, value, FcTrue);
            else
                FcPatternAdd(copy, object, value, FcTrue);
            if (characters != nullptr) FcCharSetDestroy(characters);
        }
    }
    return copy;
}

}  // namespace

bool NarrowFontSet(const FontNeeds& needs) {
    if (needs.families.isEmpty()) return false;
    // The desktop's configuration files, read once: the system's rules and the user's.
    Config config(FcInitLoadConfig());
    if (config == nullptr) return false;
    // Its fonts as fontconfig finds them (the caches of the configured folders and those below, the
    // configuration's own choices of fonts), taken in first as the application's set to look through.
    std::vector<std::string> folders;
    if (FcStrList* dirs = FcConfigGetFontDirs(config.get())) {
        while (const FcChar8* dir = FcStrListNext(dirs)) folders.push_back(Text(dir));
        FcStrListDone(dirs);
    }
    for (const std::string& folder : folders) FcConfigAppFontAddDir(config.get(), Fc(folder));
    FcFontSet* desktopSet = FcConfigGetFonts(config.get(), FcSetApplication);
    if (desktopSet == nullptr) return false;
    const std::vector<Face> desktop = FacesOf(desktopSet);
    // Where the desktop's set stays, it is this configuration's own, as Qt would have loaded it.
    auto keepDesktopsSet = [&config] {
        FcConfigAppFontClear(config.get());
        if (FcConfigBuildFonts(config.get())) FcConfigSetCurrent(config.get());
        return false;
    };

    Names keep;
    for (const QString& family : needs.families) {
        // Where a family is missing Qt falls back on the desktop's other fonts.
        const Name name = NameOf(family.toUtf8().constData());
        if (std::none_of(desktop.begin(), desktop.end(), [&](const Face& face) { return face.OfAny({name}); }))
            return keepDesktopsSet();
        keep.insert(name);
    }
    if (!Writes(desktop, needs.families.front().toStdString(),
                needs.language.isEmpty() ? "en" : needs.language.toStdString()))
        return keepDesktopsSet();
    std::unordered_set<const Face*> chosen;
    const std::string userLanguage = UserLanguage();
    for (const FontRequest& request : needs.requested) {
        const std::string name = request.family.isEmpty() ? DefaultFamily(config.get()) : request.family.toStdString();
        Names resolved{ResolvedFamily(config.get(), desktopSet, desktop, name, "en")};
        if (userLanguage != "en")
            resolved.insert(ResolvedFamily(config.get(), desktopSet, desktop, name, userLanguage));
        for (const Name family : resolved) {
            std::vector<const Face*> faces;
            for (const Face& face : desktop)
                if (face.OfAny({family})) faces.push_back(&face);
            for (const Face* face : ChoosableFaces(faces, request)) chosen.insert(face);
        }
    }
    // In the desktop's order, which decides between faces that Qt finds equally good.
    std::vector<FcPattern*> kept;
    for (const Face& face : desktop)
        if (face.OfAny(keep) || chosen.count(&face) != 0) kept.push_back(DetachedCopy(face.pattern));
    // Giving the desktop's faces back unmaps the cache files.
    FcConfigAppFontClear(config.get());

    // The configuration's own font set then takes none from the folders, only the copies.
    FcFontSet* set = nullptr;
    if (FcConfigParseAndLoadFromMemory(
            config.get(),
            reinterpret_cast<const FcChar8*>(
                "<fontconfig><selectfont><rejectfont><glob>*</glob></rejectfont></selectfont></fontconfig>"),
            FcFalse) &&
        FcConfigBuildFonts(config.get()))
        set = FcConfigGetFonts(config.get(), FcSetSystem);
    for (FcPattern* face : kept)
        if (set == nullptr || !FcFontSetAdd(set, face)) FcPatternDestroy(face);
    // The current configuration holds its own reference; Qt's font database gives it back at the end.
    return set != nullptr && FcConfigSetCurrent(config.get()) != FcFalse;
}

QString DesktopDefaultFamily() { return QString::fromStdString(DefaultFamily(nullptr)); }

}  // namespace toolkit
