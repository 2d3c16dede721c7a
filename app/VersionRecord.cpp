// The version record carried by the executable itself, in a section of its own (readelf -p .taviron.version).
#include "Version.h"

// Kept by the compiler and the linker (even with --gc-sections) although nothing reads it at run time.
[[gnu::used, gnu::retain, gnu::section(".taviron.version")]] extern const char kVersionRecord[] =
    "FileVersion(fixed)=" TAVIRON_FILE_VERSION
    "\n"
    "ProductVersion(fixed)=" TAVIRON_FILE_VERSION
    "\n"
    "Language=Russian (0419), code page 1251\n"
    "CompanyName=VELORIAN \n"
    "FileDescription=Тавирон Мирелан\n"
    "FileVersion=" TAVIRON_FILE_VERSION
    "\n"
    "InternalName=\n"
    "LegalCopyright=\n"
    "LegalTrademarks=\n"
    "OriginalFilename=\n"
    "ProductName=Выпуск 3\n"
    "ProductVersion=1.0.0.0\n"
    "Comments=Для всех , кто читает Библию!\n";
