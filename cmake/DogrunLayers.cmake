# One library per layer. A layer's headers are seen through an include root of its own in the
# build tree, which holds a link to each header of the layer's folder and nothing else, and a
# target sees only the roots of the libraries it links. So an include of a layer the target
# does not link fails to compile: "pc/pc.h" builds in screen/, "screen_manager/library.h" does not
# build in pc/, nor "pc/terminal/terminal_pc.h" in handicapper/.
#
#   dogrun_layer_headers(<target>)   in the CMakeLists.txt of the layer's folder
#
# The headers are found in the folder (not its subfolders, which are layers of their own), so a
# new header needs no line here; a new source file goes into the target's list as always.
function(dogrun_layer_headers target)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${folder})
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(header IN LISTS headers)
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${folder}/${header} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
