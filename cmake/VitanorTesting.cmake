include(GoogleTest)
find_package(GTest REQUIRED)

# vitanor_add_test(NAME name SOURCES a.cpp b.cpp LIBRARIES lib...)
# One GoogleTest binary, registered with CTest case by case and run from the build folder,
# where the resources are copied.
function(vitanor_add_test)
    cmake_parse_arguments(T "" "NAME" "SOURCES;LIBRARIES" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    vitanor_target_warnings(${T_NAME})
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBRARIES} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${T_NAME} PRIVATE
        VITANOR_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        VITANOR_RESOURCE_DIR="${PROJECT_BINARY_DIR}/resources")
    gtest_discover_tests(${T_NAME} WORKING_DIRECTORY ${PROJECT_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endfunction()
