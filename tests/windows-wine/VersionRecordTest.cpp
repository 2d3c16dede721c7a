// The .exe's version record and icon as Windows itself reads them: a Russian record in code page 1251.
#include <windows.h>

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

std::wstring program;  // the .exe under test, the first argument

std::wstring Wide(const char* utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, wide.data(), n);
    wide.resize(static_cast<std::size_t>(n - 1));
    return wide;
}

// Gives the whole version block, or an empty vector when either call fails, so a case asserts on
// that first. VerQueryValueW hands out pointers into this buffer: keep the vector alive while they
// are in use.
std::vector<char> Record() {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &ignored);
    std::vector<char> record(size);
    if (size == 0 || !GetFileVersionInfoW(program.c_str(), 0, size, record.data())) record.clear();
    return record;
}

}  // namespace

TEST(VersionRecord, FixedVersionsAndTheRussianTranslation) {
    std::vector<char> record = Record();
    ASSERT_FALSE(record.empty()) << "no version record";
    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    // The high word is the major number and the low word the minor: 0x00030000 is 3.0, and with
    // the zero below it 3.0.0.0.
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00030000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));
    struct Translation {
        WORD language, codePage;
    }* translation = nullptr;
    ASSERT_TRUE(
        VerQueryValueW(record.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation), &length));
    // The length is in bytes here; one pair of words takes 4, and fewer must stop the case before
    // the pair is read.
    ASSERT_GE(length, sizeof(Translation));
    EXPECT_EQ(translation->language, 0x0419);
    EXPECT_EQ(translation->codePage, 1251);
}

TEST(VersionRecord, EveryFieldAsWritten) {
    std::vector<char> record = Record();
    ASSERT_FALSE(record.empty()) << "no version record";
    const struct {
        const wchar_t* field;
        const char* value;
    } fields[] = {
        {L"CompanyName", "VELORIAN "},  {L"FileDescription", "Тавирон Мирелан"},
        {L"FileVersion", "3.0.0.0"},    {L"InternalName", ""},
        {L"LegalCopyright", ""},        {L"LegalTrademarks", ""},
        {L"OriginalFilename", ""},      {L"ProductName", "Выпуск 3"},
        {L"ProductVersion", "1.0.0.0"}, {L"Comments", "Для всех , кто читает Библию!"},
    };
    for (const auto& [field, value] : fields) {
        // The block's name is the language and code page in hexadecimal: 0419, then 04E3, which is
        // 1251.
        const std::wstring path = std::wstring(L"\\StringFileInfo\\041904E3\\") + field;
        wchar_t* text = nullptr;
        UINT length = 0;
        ASSERT_TRUE(VerQueryValueW(record.data(), path.c_str(), reinterpret_cast<void**>(&text), &length))
            << "no field " << std::string(field, field + wcslen(field));
        EXPECT_EQ(std::wstring(text), Wide(value)) << std::string(field, field + wcslen(field));
    }
}

TEST(ProgramIcon, ThirtyTwoPixelsSquare) {
    // Mapped for its resources only, so none of the program's code runs.
    HMODULE file = LoadLibraryExW(program.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(file, nullptr);
    auto* icon = static_cast<HICON>(LoadImageW(file, L"MAINICON", IMAGE_ICON, 32, 32, 0));
    ASSERT_NE(icon, nullptr) << "no icon of 32 by 32";
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon, &info));
    BITMAP bitmap{};
    // A colour icon and a monochrome one both have a mask, but a monochrome mask is double height,
    // so the width is what is compared.
    GetObjectW(info.hbmMask, sizeof bitmap, &bitmap);
    EXPECT_EQ(bitmap.bmWidth, 32);
    // GetIconInfo makes new bitmaps that the caller must delete; a monochrome icon has no colour
    // one.
    DeleteObject(info.hbmMask);
    if (info.hbmColor != nullptr) DeleteObject(info.hbmColor);
    DestroyIcon(icon);
    FreeLibrary(file);
}

int main(int argc, char** argv) {
    // Takes GoogleTest's own flags out of argv, so that argv[1] below is the program's path.
    testing::InitGoogleTest(&argc, argv);
    if (argc > 1) program = Wide(argv[1]);
    // Under Wine the build tree's path is a Unix one: the whole Unix file system is drive Z:.
    if (program.starts_with(L"/")) program = L"Z:" + program;
    return RUN_ALL_TESTS();
}
