# Every target of the project builds with the same strict warnings.
function(tivora_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor -Woverloaded-virtual
                                             -Wold-style-cast -Werror)
    # g++ 12 at -O3 reports overlapping copies inside std::string concatenation that
    # cannot happen, which would fail every Release build with tests.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
        target_compile_options(${target} PRIVATE -Wno-restrict)
    endif()
endfunction()
