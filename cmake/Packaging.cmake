# The manual pages, in English and Russian, as Debian installs them; debian/ makes the package of the whole.
# They name the version and the site address as configured, and go in compressed with gzip -9n (no name or
# time stamp inside), as Debian asks.
set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(packaging_out ${PROJECT_BINARY_DIR}/packaging)
configure_file(${packaging_dir}/taviron.1.in ${packaging_out}/taviron.1 @ONLY)
configure_file(${packaging_dir}/taviron.ru.1.in ${packaging_out}/ru/taviron.1 @ONLY)
set(documents)
foreach(document taviron.1 ru/taviron.1)
  add_custom_command(OUTPUT ${packaging_out}/${document}.gz
                     COMMAND gzip -9nc ${packaging_out}/${document} > ${packaging_out}/${document}.gz
                     DEPENDS ${packaging_out}/${document} VERBATIM)
  list(APPEND documents ${packaging_out}/${document}.gz)
endforeach()
add_custom_target(taviron_documents ALL DEPENDS ${documents})

install(FILES ${packaging_out}/taviron.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging_out}/ru/taviron.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
