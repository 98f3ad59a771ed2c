# Where an installation puts the programs' files, and the helpers that put them there.
# The programs find their read-only data from where they are (platform/Folders.h): the
# data folder is named relative to the program folder, never by an absolute prefix, so an
# installation works from any prefix and can be moved.
include(GNUInstallDirs)

# Folders an installation creates are world-readable whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(VESSANT_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/vessant3)
file(RELATIVE_PATH VESSANT_DATA_FROM_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/vessant3)

# The read-only files the programs look for in their data folders: the language modules
# and the further place lists. Either may not be in the tree yet; the glob notices when
# one arrives.
file(GLOB VESSANT_DATA_FILES CONFIGURE_DEPENDS
     ${PROJECT_SOURCE_DIR}/app/lang/Vessant3_*.lng
     ${PROJECT_SOURCE_DIR}/locations/data/locations.ini)

# vessant_program_data(<program>)
# In the build tree the data files are copied beside the program, the first folder it
# searches, so a program run from the build finds what the installed one finds.
function(vessant_program_data program)
  set(copies)
  foreach(file IN LISTS VESSANT_DATA_FILES)
    cmake_path(GET file FILENAME name)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
    add_custom_command(OUTPUT ${copy}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${file} ${copy}
      DEPENDS ${file} VERBATIM)
    list(APPEND copies ${copy})
  endforeach()
  add_custom_target(${program}_data DEPENDS ${copies})
  add_dependencies(${program} ${program}_data)
endfunction()

# vessant_icon_set(<target> <name> <svg>)
# Draws the scalable icon at the sizes desktops ask of an icon theme, compiles them into
# the target as the Qt resources :/icons/<size>/<name>.png, and installs the set with the
# SVG under hicolor. The target is a static library, so the program calls
# Q_INIT_RESOURCE(<name with each dot an underscore>) to keep the pictures linked in.
set(VESSANT_ICON_SIZES 16 22 24 32 48 64 128 256)
find_program(VESSANT_RSVG_CONVERT rsvg-convert)
function(vessant_icon_set target name svg)
  if(NOT VESSANT_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert draws the program icons; install librsvg2-bin (scripts/setup)")
  endif()
  string(MAKE_C_IDENTIFIER ${name} resource)
  set(qrc "<RCC>\n  <qresource prefix=\"/icons\">\n")
  set(pngs)
  foreach(size IN LISTS VESSANT_ICON_SIZES)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}/${name}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}
      COMMAND ${VESSANT_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${svg}
      DEPENDS ${svg} VERBATIM)
    list(APPEND pngs ${png})
    string(APPEND qrc "    <file alias=\"${size}/${name}.png\">${png}</file>\n")
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  string(APPEND qrc "  </qresource>\n</RCC>\n")
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/${resource}.qrc CONTENT "${qrc}")
  qt_add_resources(compiled ${CMAKE_CURRENT_BINARY_DIR}/${resource}.qrc)
  target_sources(${target} PRIVATE ${compiled})
  install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endfunction()
