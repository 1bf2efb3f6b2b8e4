# zuz_kernel_complete(VAR) sets VAR when src/platform/kernel/ defines the kernel's owner, the last
# piece a program needs to link the kernel. Until then the programs that link it are not built.
function(zuz_kernel_complete var)
  file(GLOB_RECURSE sources ${PROJECT_SOURCE_DIR}/src/platform/kernel/*.cpp)
  set(found FALSE)
  foreach(source ${sources})
    file(STRINGS ${source} lines REGEX "KernelState::KernelState\\(")
    if(lines)
      set(found TRUE)
    endif()
  endforeach()
  set(${var} ${found} PARENT_SCOPE)
endfunction()
