# add_layer(<folder> MODULE <name> [USES <layer>...])
#
# A layer is an object library of every source below src/<folder>, so that the linker drops no type registration.
# MODULE is the name under which its types appear in the reflection registry.
function(add_layer layer)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "MODULE" "USES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer}/*.cpp)
    add_library(${layer} OBJECT ${sources})
    target_include_directories(${layer} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_compile_definitions(${layer} PRIVATE REFLECTION_MODULE="${arg_MODULE}")
    # Linking passes on an object library's own objects to direct users only; this passes them on to all.
    target_sources(${layer} INTERFACE $<TARGET_OBJECTS:${layer}>)
    target_link_libraries(${layer} PUBLIC ${arg_USES})
endfunction()
