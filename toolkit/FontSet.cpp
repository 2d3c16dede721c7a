// The desktop's font set narrowed to the faces the program can reach, with every rule of the desktop's kept.
//
// What it costs (callgrind, offscreen start-up of the program, Debian 12): reading the configuration files
// is most of it and is what Qt would do anyway; finding the fonts reads fontconfig's cache file of every
// font folder, about 1 M instructions for the 34 faces of a desktop with only DejaVu and Liberation and
// 5 M for the 1,958 faces with Debian's Noto families. Where a folder's cache is missing or older than the
// folder (fonts copied in without fc-cache), fontconfig reads every font file of it instead, as it does
// for Qt, and writes the cache if it may: the big desktop's Noto folder takes about 1.5 s so, once; where no
// cache folder is writable, every start pays it. The font packages' own triggers keep the caches current.
#include "FontSet.h"

#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <initializer_list>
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

// The names of a set of families as fontconfig compares them: without blanks, in any case (ASCII letters).
class Families {
public:
    Families() = default;
    Families(std::initializer_list<std::string> names) {
        for (const std::string& name : names) Add(name);
    }
    void Add(const std::string& name) { folded_.insert(Fold(name.c_str())); }
    // Whether a face has one of the families among its names; many faces are looked at, so no name is copied.
    bool HaveFace(FcPattern* face) const {
        FcChar8* family = nullptr;
        for (int k = 0; FcPatternGetString(face, FC_FAMILY, k, &family) == FcResultMatch; ++k)
            if (folded_.count(Fold(reinterpret_cast<const char*>(family))) != 0) return true;
        return false;
    }

private:
    const std::string& Fold(const char* name) const {
        buffer_.clear();
        for (const char* c = name; *c != '\0'; ++c)
            if (*c != ' ') buffer_.push_back(*c >= 'A' && *c <= 'Z' ? static_cast<char>(*c - 'A' + 'a') : *c);
        return buffer_;
    }

    std::unordered_set<std::string> folded_;
    mutable std::string buffer_;
};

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
std::string ResolvedFamily(FcConfig* config, FcFontSet* desktop, const std::string& name, const std::string& language) {
    const Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, Fc(name));
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    if (!language.empty()) FcPatternAddString(pattern.get(), FC_LANG, Fc(language));
    FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    Families named, strong;
    FcPatternIter it;
    FcPatternIterStart(pattern.get(), &it);
    if (FcPatternFindIter(pattern.get(), &it, FC_FAMILY)) {
        for (int i = 0, n = FcPatternIterValueCount(pattern.get(), &it); i < n; ++i) {
            FcValue value;
            FcValueBinding binding = FcValueBindingWeak;
            if (FcPatternIterGetValue(pattern.get(), &it, i, &value, &binding) != FcResultMatch || value.type != FcTypeString) continue;
            named.Add(Text(value.u.s));
            if (binding != FcValueBindingWeak) strong.Add(Text(value.u.s));
        }
    }
    // The set only refers to the desktop's faces.
    FontSet candidates(FcFontSetCreate());
    for (int i = 0; i < desktop->nfont; ++i) {
        if (!named.HaveFace(desktop->fonts[i])) continue;
        FcPatternReference(desktop->fonts[i]);
        FcFontSetAdd(candidates.get(), desktop->fonts[i]);
    }
    FcFontSet* sets[] = {candidates.get(), desktop};
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontSetMatch(config, sets, 1, pattern.get(), &result));
    FcLangSet* languages = nullptr;
    const bool byCandidates = match != nullptr &&
        (strong.HaveFace(match.get()) || language.empty() ||
         (FcPatternGetLangSet(match.get(), FC_LANG, 0, &languages) == FcResultMatch && FcLangSetHasLang(languages, Fc(language)) == FcLangEqual));
    if (!byCandidates) match.reset(FcFontSetMatch(config, sets + 1, 1, pattern.get(), &result));
    FcChar8* family = nullptr;
    return match != nullptr && FcPatternGetString(match.get(), FC_FAMILY, 0, &family) == FcResultMatch ? Text(family) : "";
}

// Whether the family's upright regular face writes the language whole, as fontconfig's orthographies say
// (a territory's variant counts where the language itself is written).
bool Writes(const FcFontSet* desktop, const std::string& family, const std::string& language) {
    FcPattern* regular = nullptr;
    int closest = 1000;
    const Families named{family};
    for (int i = 0; i < desktop->nfont; ++i) {
        FcPattern* face = desktop->fonts[i];
        if (!named.HaveFace(face)) continue;
        int slant = FC_SLANT_ROMAN, weight = FC_WEIGHT_REGULAR, width = FC_WIDTH_NORMAL;
        FcPatternGetInteger(face, FC_SLANT, 0, &slant);
        FcPatternGetInteger(face, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(face, FC_WIDTH, 0, &width);
        if (slant != FC_SLANT_ROMAN || width != FC_WIDTH_NORMAL || std::abs(weight - FC_WEIGHT_REGULAR) >= closest) continue;
        closest = std::abs(weight - FC_WEIGHT_REGULAR);
        regular = face;
    }
    FcLangSet* languages = nullptr;
    if (regular == nullptr || FcPatternGetLangSet(regular, FC_LANG, 0, &languages) != FcResultMatch) return false;
    FcChar8* normalised = FcLangNormalize(Fc(language));
    const std::string whole = Text(normalised);
    FcStrFree(normalised);
    const std::string base = whole.substr(0, whole.find('-'));
    return FcLangSetHasLang(languages, Fc(whole)) == FcLangEqual || FcLangSetHasLang(languages, Fc(base)) == FcLangEqual;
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
    FcFontSet* desktop = FcConfigGetFonts(config.get(), FcSetApplication);
    if (desktop == nullptr) return false;
    // Where the desktop's set stays, it is this configuration's own, as Qt would have loaded it.
    auto keepDesktopsSet = [&config] {
        FcConfigAppFontClear(config.get());
        if (FcConfigBuildFonts(config.get())) FcConfigSetCurrent(config.get());
        return false;
    };

    Families keep;
    for (const QString& family : needs.families) {
        // Where a family is missing Qt falls back on the desktop's other fonts.
        const Families named{family.toStdString()};
        bool installed = false;
        for (int i = 0; i < desktop->nfont && !installed; ++i) installed = named.HaveFace(desktop->fonts[i]);
        if (!installed) return keepDesktopsSet();
        keep.Add(family.toStdString());
    }
    if (!Writes(desktop, needs.families.front().toStdString(), needs.language.isEmpty() ? "en" : needs.language.toStdString()))
        return keepDesktopsSet();
    const std::string userLanguage = UserLanguage();
    for (const QString& request : needs.requested) {
        const std::string name = request.isEmpty() ? DefaultFamily(config.get()) : request.toStdString();
        keep.Add(ResolvedFamily(config.get(), desktop, name, "en"));
        if (userLanguage != "en") keep.Add(ResolvedFamily(config.get(), desktop, name, userLanguage));
    }
    // In the desktop's order, which decides between faces that Qt finds equally good.
    std::vector<FcPattern*> kept;
    for (int i = 0; i < desktop->nfont; ++i)
        if (keep.HaveFace(desktop->fonts[i])) kept.push_back(DetachedCopy(desktop->fonts[i]));
    // Giving the desktop's faces back unmaps the cache files.
    FcConfigAppFontClear(config.get());

    // The configuration's own font set then takes none from the folders, only the copies.
    FcFontSet* set = nullptr;
    if (FcConfigParseAndLoadFromMemory(config.get(), reinterpret_cast<const FcChar8*>(
            "<fontconfig><selectfont><rejectfont><glob>*</glob></rejectfont></selectfont></fontconfig>"), FcFalse) &&
        FcConfigBuildFonts(config.get()))
        set = FcConfigGetFonts(config.get(), FcSetSystem);
    for (FcPattern* face : kept)
        if (set == nullptr || !FcFontSetAdd(set, face)) FcPatternDestroy(face);
    // The current configuration holds its own reference; Qt's font database gives it back at the end.
    return set != nullptr && FcConfigSetCurrent(config.get()) != FcFalse;
}

QString DesktopDefaultFamily() { return QString::fromStdString(DefaultFamily(nullptr)); }

}  // namespace toolkit
