# A static library of the sources below a folder, its main.cpp apart. It is handed only the libraries in LINKS.
function(kelvantoria_library name folder)
    cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_LINKS})

    # Each library offers its headers through a folder that holds nothing else, so an include that points the wrong
    # way does not compile.
    get_filename_component(headers ${folder} ABSOLUTE)
    file(RELATIVE_PATH prefix ${PROJECT_SOURCE_DIR} ${headers})
    string(REGEX REPLACE "^(src|tools|tests)/(.*)" "\\2" prefix ${prefix})
    set(root ${PROJECT_BINARY_DIR}/include/${name})
    get_filename_component(parent ${root}/${prefix} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${headers} ${root}/${prefix} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${root})
endfunction()

# A program made of this folder's main.cpp and the libraries that follow its name.
function(kelvantoria_program name)
    add_executable(${name} main.cpp)
    target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
