# Warnings for our own targets; zuz_target() applies them.
add_library(zuz_warnings INTERFACE)
target_compile_options(zuz_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough -Wformat=2)
if(ZUZ_WERROR)
  target_compile_options(zuz_warnings INTERFACE -Werror)
endif()

# The fuzzer needs coverage of every object it reaches, not just of the target's own sources.
if(ZUZ_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(ZUZ_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# zuz_target(NAME) gives a target of ours the warnings and the src/ include root.
function(zuz_target name)
  target_link_libraries(${name} PRIVATE zuz_warnings)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()

# zuz_qt_target(NAME) also runs moc for it.
function(zuz_qt_target name)
  zuz_target(${name})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
endfunction()
