# Helpers shared by every module: one library per module, one QtTest per test file.

set(SUITE_WARNINGS -Wall -Wextra -Wpedantic -Wno-unused-parameter)
if(SUITE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# suite_module(NAME SOURCES ... [LIBS ...])
function(suite_module name)
    cmake_parse_arguments(M "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${M_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_compile_options(${name} PRIVATE ${SUITE_WARNINGS})
    target_link_libraries(${name} PUBLIC ${M_LIBS})
endfunction()

# suite_program(NAME SOURCES ... [LIBS ...])
function(suite_program name)
    cmake_parse_arguments(M "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${M_SOURCES})
    target_compile_options(${name} PRIVATE ${SUITE_WARNINGS})
    target_link_libraries(${name} PRIVATE ${M_LIBS})
    add_dependencies(${name} default_resources)
endfunction()

# suite_test(NAME SOURCES ... [LIBS ...]): a QtTest executable run by ctest with its own
# home, config and temp folders so that tests never touch the user's settings.
function(suite_test name)
    cmake_parse_arguments(M "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${M_SOURCES})
    target_compile_options(${name} PRIVATE ${SUITE_WARNINGS})
    target_link_libraries(${name} PRIVATE Qt6::Test ${M_LIBS})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
    add_dependencies(${name} default_resources)
    set(home ${CMAKE_BINARY_DIR}/tests/home/${name})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;HOME=${home};XDG_CONFIG_HOME=${home}/config;XDG_DATA_HOME=${home}/data;XDG_CACHE_HOME=${home}/cache"
        FIXTURES_REQUIRED suite_test_homes)
endfunction()

# suite_glob_module(NAME [LIBS ...]): a module made of every .cpp/.h in its folder.
function(suite_glob_module name)
    cmake_parse_arguments(M "" "" "LIBS" ${ARGN})
    file(GLOB cpps CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(NOT cpps)
        # Headers only so far.
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${M_LIBS})
        return()
    endif()
    suite_module(${name} SOURCES ${sources} LIBS ${M_LIBS})
endfunction()

# suite_glob_tests([LIBS ...]): every tst_*.cpp of the folder is one test of that name;
# other .cpp/.h files of the folder are shared helpers compiled into each test.
function(suite_glob_tests)
    cmake_parse_arguments(M "" "" "LIBS" ${ARGN})
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    file(GLOB helpers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(REMOVE_ITEM helpers ${tests})
    foreach(test IN LISTS tests)
        get_filename_component(name ${test} NAME_WE)
        suite_test(${name} SOURCES ${test} ${helpers} LIBS ${M_LIBS})
        target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    endforeach()
endfunction()
