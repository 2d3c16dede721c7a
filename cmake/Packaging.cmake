# The Debian package of the program (cpack -G DEB), with the documents Debian asks every package to carry.
set(TAVIRON_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/taviron)

# Debian wants the changelog and the manual pages compressed with gzip -9n: no name or time stamp inside.
# The manual pages name the version and the site address as configured.
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)
configure_file(${packaging_dir}/changelog ${packaging_out}/changelog COPYONLY)
configure_file(${packaging_dir}/taviron.1.in ${packaging_out}/taviron.1 @ONLY)
configure_file(${packaging_dir}/taviron.ru.1.in ${packaging_out}/ru/taviron.1 @ONLY)
set(documents)
foreach(document changelog taviron.1 ru/taviron.1)
  add_custom_command(OUTPUT ${packaging_out}/${document}.gz
                     COMMAND gzip -9nc ${packaging_out}/${document} > ${packaging_out}/${document}.gz
                     DEPENDS ${packaging_out}/${document} VERBATIM)
  list(APPEND documents ${packaging_out}/${document}.gz)
endforeach()
add_custom_target(taviron_documents ALL DEPENDS ${documents})

install(FILES ${packaging_dir}/copyright ${packaging_out}/changelog.gz DESTINATION ${TAVIRON_DOC_DIR})
install(FILES ${packaging_out}/taviron.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_out}/ru/taviron.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME taviron)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR VELORIAN)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Bible quiz of twelve questions, in Russian")
# CPack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "A small desktop quiz: twelve questions on the Bible, one to a window, each
with three answers to choose from. At the end the program shows the score
with a verdict and a sheet of the right answers with their references to
Scripture.
.
Викторина по Библии: двенадцать вопросов, по одному в окне.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "VELORIAN <dev@velorian.example>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SITE_ADDRESS}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The windows are laid out for these faces (see toolkit/qt/Palette.cpp), and Qt's own strings come translated from
# qt6-translations-l10n; nothing links them, so dpkg-shlibdeps cannot know.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2, qt6-translations-l10n")
include(CPack)
