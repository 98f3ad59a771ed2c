# vessant_language_modules_beside(<program-target>)
# Copies the language modules of app/lang into the folder of a program that loads them,
# so that a program run from the build tree finds them in its own folder. A module that
# changes is copied again at the next build of the program.
function(vessant_language_modules_beside program)
  file(GLOB modules CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/app/lang/*.lng)
  set(copies)
  foreach(module IN LISTS modules)
    get_filename_component(name ${module} NAME)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name})
    add_custom_command(OUTPUT ${copy}
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${module} ${copy}
      DEPENDS ${module}
      COMMENT "Language module ${name} beside ${program}")
    list(APPEND copies ${copy})
  endforeach()
  add_custom_target(${program}_language_modules DEPENDS ${copies})
  add_dependencies(${program} ${program}_language_modules)
endfunction()
